#pragma once

// For test programs that test the toolkit as the program starts it: the whole toolkit
// started once on the headless display, with no user profile, and taken down at the
// program's end unless a test of the clean-up already did. A program registers it with
// ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment).
// With ORVANE_DISPLAY_TESTS set (a ctest test running the program under a virtual X server)
// the toolkit starts on that display instead, through the SDL back end; tests that compare
// what a display shows look at Winapi_Display_Present().

#include <gtest/gtest.h>
#include <winapi_testing.h>

#include <cstdlib>

#include "graphics/Ov_Initialize.h"
#include "objects/Ov_Object.h"

namespace ov_test {

class Started_Toolkit_Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (std::getenv("ORVANE_DISPLAY_TESTS"))
            ASSERT_TRUE(Winapi_Display_Present()) << "ORVANE_DISPLAY_TESTS is set, but no display could be opened";
        else
            ASSERT_TRUE(Winapi_Use_Headless_Back_End());
        Winapi_Set_Profile_File("/nonexistent/win.ini");
        Ov_Initialize();
    }
    void TearDown() override
    {
        if (ROOT.Is_Valid())
            Ov_Cleanup();
    }
};

}  // namespace ov_test
