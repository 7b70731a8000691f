/*
 * Checks that both version queries report an NT platform.
 */
#include <windows.h>

#include <gtest/gtest.h>

TEST(Version, ReportsWindowsNtSoNoWin32sPathRuns)
{
    EXPECT_EQ(GetVersion() & 0x80000000u, 0u);
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
    // Three bytes match no OSVERSIONINFO layout, so the call must fail.
    info.dwOSVersionInfoSize = 3;
    EXPECT_FALSE(GetVersionExA(&info));
}
