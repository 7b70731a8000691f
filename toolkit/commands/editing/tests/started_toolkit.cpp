// The selection tests run in the toolkit as the program starts it: the whole toolkit is
// started once for the program, the selection widgets' and the editing commands' modules with it.

#include "Started_Toolkit_Environment.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "objects/Ov_Module_Init_Entry.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
