// The whole toolkit, started once for the program's tests, as the program starts it.

#include "Started_Toolkit_Environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
