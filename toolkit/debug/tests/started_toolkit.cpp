// The debugging tools are tested on the whole toolkit, started once for the program.

#include "Started_Toolkit_Environment.h"
#include "debug/Ov_Inspector_Module.h"
#include "objects/Ov_Module_Init_Entry.h"

namespace {

// The inspector's module starts with the others.
[[gnu::used]] Ov_Module_Init_Entry* const* const inspector_link = &Inspector_Module;

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
