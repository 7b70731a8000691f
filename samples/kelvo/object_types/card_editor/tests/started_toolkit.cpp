// The card editor's tests start the toolkit once, headless, with the card editor's module,
// and the whole editor in each test that needs it.

#include "Started_Toolkit_Environment.h"
#include "object_types/card_editor/Card_Editor_Module.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const card_editor_link = &Card_Editor_Module;

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
