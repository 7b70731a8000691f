// The object types' tests run in the program as it starts: the whole toolkit with the
// widgets and the selection module, the descriptions, the context nodes, the events' and the
// editor's prototypes, then the card, deck and page-flip prototypes; all of it once for the program,
// taken down in reverse order at its end.

#include "Started_Toolkit_Environment.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "editing/Ov_Selection_Widgets.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Prototypes.h"
#include "events/Event_Prototypes.h"
#include "interactors/Ov_Inter_Basics.h"
#include "object_types/Card_Prototypes.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const widgets_link = &Widgets_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;

class Started_Program : public ov_test::Started_Toolkit_Environment {
public:
    void SetUp() override
    {
        Started_Toolkit_Environment::SetUp();
        init_descriptions();
        init_connects();
        Init_Context_Nodes();
        init_actions();
        init_editor_parts();
        init_behavior_commands();
        init_card_prototypes(Ov_Object());
    }
    void TearDown() override
    {
        cleanup_card_prototypes();
        cleanup_behavior_commands();
        cleanup_editor_parts();
        cleanup_actions();
        Cleanup_Context_Nodes();
        cleanup_descriptions();
        Started_Toolkit_Environment::TearDown();
    }
};

[[maybe_unused]] ::testing::Environment* const started_program =
    ::testing::AddGlobalTestEnvironment(new Started_Program);

}  // namespace
