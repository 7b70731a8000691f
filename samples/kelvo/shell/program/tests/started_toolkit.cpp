// The program's tests start the toolkit once, headless, and the whole editor in each test.

#include "Started_Toolkit_Environment.h"
#include "object_types/card_editor/Card_Editor_Module.h"

namespace {

// The program has its card editor.
[[gnu::used]] Ov_Module_Init_Entry* const* const card_editor_link = &Card_Editor_Module;

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
