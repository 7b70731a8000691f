// The animation tests run on the whole toolkit, started once for the program with the
// animation modules among the others.

#include "Started_Toolkit_Environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

}  // namespace
