// The editor's tests run in the toolkit as the program starts it: the whole toolkit is
// started once for the program, with the widgets', interactors' and selection widgets'
// modules, then the program's own parts below the editor (init_behaviour_parts: descriptions,
// connections, context nodes, actions). Tests that need the editor's prototypes make them
// themselves (Scoped_Editor_Parts).

#include "Started_Toolkit_Environment.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "events/Behaviour_Start_Up.h"
#include "interactors/Ov_Inter_Basics.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const widgets_link = &Widgets_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;

class Program_Initializers : public ::testing::Environment {
public:
    void SetUp() override { init_behaviour_parts(); }
    void TearDown() override
    {
        if (!ROOT.Is_Valid())
            return;
        cleanup_behaviour_parts();
    }
};

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);
[[maybe_unused]] ::testing::Environment* const program_initializers =
    ::testing::AddGlobalTestEnvironment(new Program_Initializers);

}  // namespace
