// The kernel services the window system's users call: environment, module path, profile,
// console and thread ids.

#include <windows.h>
#include <winapi_testing.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Scoped_Environment_Variable.h"
#include "Winapi_Test_State.h"

// Checks kernel calls against the real process: its environment, its executable, files on disk and
// its threads. Most checks concern the size rules for caller buffers, which differ from call to
// call, and what is returned when a value is missing. Tests that need files write them to the
// temporary folder and point the profile calls at them through scoped helpers, which are gone
// again before the files are removed.
TEST(UserKernel, EnvironmentVariablesAreCopiedOrMeasured)
{
    ov_test::Scoped_Environment_Variable variable("USER_KERNEL_TEST", "value");
    char buffer[16];
    EXPECT_EQ(GetEnvironmentVariableA("USER_KERNEL_TEST", buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "value");
    // The value needs 5 characters and a NUL. When that does not fit, the result is the size
    // needed, 6, and not the length 5.
    EXPECT_EQ(GetEnvironmentVariableA("USER_KERNEL_TEST", buffer, 5), 6u);  // no room for the NUL
    unsetenv("USER_KERNEL_TEST");
    EXPECT_EQ(GetEnvironmentVariableA("USER_KERNEL_TEST", buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ENVVAR_NOT_FOUND));
}

TEST(UserKernel, TheModuleFileNameIsTheExecutablesPath)
{
    char path[4096];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::filesystem::path(path), std::filesystem::canonical("/proc/self/exe"));
    char small[5];
    // Unlike the environment call, this one fills the buffer and returns the buffer's size: 4
    // characters of the path and a NUL.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), DWORD(sizeof small));
    EXPECT_EQ(std::strlen(small), 4u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), path, sizeof path), length);
}

TEST(UserKernel, ProfileKeysAreReadByCaselessSectionAndName)
{
    // The thread id in the name keeps test processes that run at the same time from sharing a
    // file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("user_kernel_" + std::to_string(GetCurrentThreadId()) + ".ini");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the first read. Line ends are mixed on purpose, with both \n and \r\n.
    std::ofstream(file) << "; a comment\n[Other]\nNumber=1\n[Windows]\r\nNumber = 42\r\nNegative=-5\r\n"
                           "Text = \"quoted value\"\nWord=12abc\nEmpty=\n";
    const char* path = file.c_str();
    EXPECT_EQ(GetPrivateProfileIntA("windows", "number", 7, path), 42u);
    // A negative number reads as 0, not as the default of 7; the default is only for a missing key
    // or file.
    EXPECT_EQ(GetPrivateProfileIntA("WINDOWS", "Negative", 7, path), 0u);
    EXPECT_EQ(GetPrivateProfileIntA("windows", "Word", 7, path), 12u);
    EXPECT_EQ(GetPrivateProfileIntA("windows", "Empty", 7, path), 0u);
    EXPECT_EQ(GetPrivateProfileIntA("windows", "Missing", 7, path), 7u);
    EXPECT_EQ(GetPrivateProfileIntA("windows", "Number", 7, "/nonexistent/file.ini"), 7u);
    char text[8];
    EXPECT_EQ(GetPrivateProfileStringA("windows", "text", "", text, sizeof text, path), 7u);
    // The quotes are dropped, and the 12 characters inside are cut to the 7 that fit beside the
    // NUL.
    EXPECT_STREQ(text, "quoted ");
    // The default is cut in the same way: "fallback" has 8 characters, of which 7 fit.
    EXPECT_EQ(GetPrivateProfileStringA("windows", "nothing", "fallback", text, sizeof text, path), 7u);
    {
        ov_test::Scoped_Profile_File profile(path);
        EXPECT_EQ(GetProfileIntA("Other", "Number", 0), 1u);
    }
    std::filesystem::remove(file);
}

TEST(UserKernel, TheUsersProfileIsWinIniInTheConfigurationFolder)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("user_kernel_config_" + std::to_string(GetCurrentThreadId()));
    std::filesystem::create_directories(folder / "kelvo");
    std::ofstream(folder / "kelvo" / "win.ini") << "[windows]\nDoubleClickSpeed=321\n";
    {
        // The folder is set as XDG_CONFIG_HOME, below which kelvo/win.ini is looked up. Reading
        // 321 and not the default 250 shows that the file was found.
        ov_test::Scoped_Environment_Variable configuration("XDG_CONFIG_HOME", folder.c_str());
        EXPECT_EQ(GetProfileIntA("windows", "DoubleClickSpeed", 250), 321u);
    }
    std::filesystem::remove_all(folder);
}

TEST(UserKernel, TheConsoleIsTheTerminal)
{
    EXPECT_TRUE(AllocConsole());
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    EXPECT_NE(output, INVALID_HANDLE_VALUE);
    EXPECT_NE(output, GetStdHandle(STD_ERROR_HANDLE));
    EXPECT_TRUE(SetConsoleScreenBufferSize(output, COORD{80, 25}));
    EXPECT_FALSE(SetConsoleScreenBufferSize(output, COORD{0, 25}));
    EXPECT_EQ(GetStdHandle(42), INVALID_HANDLE_VALUE);
    EXPECT_TRUE(FreeConsole());
}

TEST(UserKernel, ThreadIdsDifferBetweenThreads)
{
    const DWORD mine = GetCurrentThreadId();
    EXPECT_EQ(GetCurrentThreadId(), mine);
    DWORD other = mine;
    // Joining first makes it certain that the other thread has written its id before it is
    // compared.
    std::thread([&] { other = GetCurrentThreadId(); }).join();
    EXPECT_NE(other, mine);
    EXPECT_NE(mine, 0u);
}
