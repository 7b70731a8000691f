// The shell's tests run in the program as it starts: the whole toolkit with the widgets, the
// selection and editing modules, the animation modules and the inspector, then the program's
// own initializers (descriptions, connections, context nodes, actions, the editor's prototypes
// and behaviour commands, the card and object prototypes); all of it once for the program,
// taken down in reverse order at its end.

#include "Started_Toolkit_Environment.h"
#include "animation/Ov_Anim_Constraint_Module.h"
#include "animation/Ov_Inter_Anim_Module.h"
#include "behaviour_data/Context_Nodes.h"
#include "debug/Ov_Inspector_Module.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "editing/Ov_Editing_Commands.h"
#include "editing/Ov_Selection_Widgets.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Prototypes.h"
#include "events/Event_Prototypes.h"
#include "interactors/Ov_Inter_Basics.h"
#include "object_types/Card_Prototypes.h"
#include "object_types/Object_Prototypes.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const widgets_link = &Widgets_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_anim_link = &Inter_Anim_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const anim_constraint_link = &Anim_Constraint_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const inspector_link = &Inspector_Module;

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
        init_object_prototypes();
    }
    void TearDown() override
    {
        if (!ROOT.Is_Valid())
            return;
        cleanup_object_prototypes();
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
