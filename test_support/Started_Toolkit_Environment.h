#pragma once

// For test programs that test the toolkit as the program starts it: the whole toolkit
// started once on the headless display, with no user profile, and taken down at the
// program's end unless a test of the clean-up already did. A program registers it with
// ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment).

#include <gtest/gtest.h>
#include <winapi_testing.h>

#include "graphics/Ov_Initialize.h"
#include "objects/Ov_Object.h"

namespace ov_test {

class Started_Toolkit_Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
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
