// The editor's tests run in the toolkit as the program starts it: the whole toolkit is
// started once for the program.

#include "Started_Toolkit_Environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
