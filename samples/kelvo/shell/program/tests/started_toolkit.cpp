// The program's tests start the toolkit once, headless, and the whole editor in each test.

#include "Started_Toolkit_Environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
