// The program's start: splitting the command line, the entry's limit of arguments, the
// toolkit's directory, and the debug console.

#include <windows.h>
#include <winapi_testing.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Ov_Test_Support.h"
#include "Scoped_Environment_Variable.h"
#include "Winapi_Test_State.h"
#include "platform_windows/Ov_Debug_Console.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "platform_windows/Ov_Win_Main.h"

namespace {

// The arguments the split finds in the line (the program's path left out), and the count.
struct Split {
    // Counts the program's path too, so below the limit it is one more than the size of arguments.
    int count = 0;
    std::vector<std::string> arguments;
};

// The splitter is given a writable, null-terminated buffer, hence the copy of the line. The words
// are copied into strings before that buffer goes, so the result stands on its own.
Split Split_Line(const std::string& line)
{
    std::vector<char> text(line.begin(), line.end());
    text.push_back('\0');
    char* arguments[Ov_Max_Command_Line_Arguments] = {};
    Split split;
    split.count = Ov_Split_Command_Line(GetModuleHandleA(nullptr), text.data(), arguments);
    // Entry 0 is the program's path and is skipped. The second condition keeps the loop inside the
    // array whatever count comes back.
    for (int i = 1; i < split.count && i < Ov_Max_Command_Line_Arguments; ++i)
        split.arguments.push_back(arguments[i]);
    return split;
}

// Words(3) gives "w0 w1 w2 ", so the last word is numbered one below the count. The blank at the
// end adds no argument.
std::string Words(int count)
{
    std::string line;
    for (int i = 0; i < count; ++i)
        line += "w" + std::to_string(i) + " ";
    return line;
}

// Sets or unsets ORVANE_DIR for one test.
struct Toolkit_Directory_Setting : ov_test::Scoped_Environment_Variable {
    explicit Toolkit_Directory_Setting(const char* value) : Scoped_Environment_Variable("ORVANE_DIR", value) {}
};

// Recording_Main leaves what it was given here for the test to read once Ov_Win_Main has returned;
// -1 would mean it was never called.
int Count_Seen = -1;
std::vector<std::string> Arguments_Seen;

// The arguments are copied as strings, the path at index 0 included. The result 7 is easy to
// recognize when Ov_Win_Main hands it back.
int Recording_Main(int count, char** arguments)
{
    Count_Seen = count;
    Arguments_Seen.assign(arguments, arguments + count);
    return 7;
}

TEST(CommandLine, SplitsAtBlanksAndTabsKeepingQuotesAndBackslashes)
{
    struct Case {
        const char* line;
        std::vector<std::string> arguments;
    };
    // Written without the C++ escapes, the sixth line is "say \" it" next, with the backslash kept
    // in the argument. The one that ends with a backslash stops inside an open quote, and the
    // backslash is still part of the argument.
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"one", {"one"}},
        {" one\ttwo  three ", {"one", "two", "three"}},
        // The quoted pair stays one argument, quotes and blank included.
        {"first \"middle pair\" last", {"first", "\"middle pair\"", "last"}},
        // A backslash-quote inside quotes does not close them.
        {"\"say \\\" it\" next", {"\"say \\\" it\"", "next"}},
        // A closing quote does not end the argument; a blank does.
        {"a\"b c\"d e", {"a\"b c\"d", "e"}},
        // An unterminated quote runs to the end of the line.
        {"\"open to the end", {"\"open to the end"}},
        {"x \"ends with a backslash\\", {"x", "\"ends with a backslash\\"}},
        // Outside quotes a backslash is an ordinary character.
        {"c:\\dir\\file", {"c:\\dir\\file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Split split = Split_Line(c.line);
        // The extra one is the program's path, so an empty or blank line gives a count of 1.
        EXPECT_EQ(split.count, int(c.arguments.size()) + 1);
        EXPECT_EQ(split.arguments, c.arguments);
    }
}

TEST(CommandLine, TheFirstArgumentIsTheProgramsPath)
{
    char line[] = "x";
    char* arguments[Ov_Max_Command_Line_Arguments] = {};
    Ov_Split_Command_Line(GetModuleHandleA(nullptr), line, arguments);
    char path[256];
    GetModuleFileNameA(GetModuleHandleA(nullptr), path, sizeof path);
    EXPECT_STREQ(arguments[0], path);
}

// The path and 62 words make 63 entries, the last being w61. With one word more the count equals
// the limit, and 200 words give the same number, so a count at the limit means too many and does
// not tell how many there were.
TEST(CommandLine, SixtyTwoArgumentsFitAndSixtyThreeDoNot)
{
    EXPECT_EQ(Split_Line(Words(62)).count, 63);
    EXPECT_EQ(Split_Line(Words(62)).arguments.back(), "w61");
    EXPECT_EQ(Split_Line(Words(63)).count, Ov_Max_Command_Line_Arguments);
    EXPECT_EQ(Split_Line(Words(200)).count, Ov_Max_Command_Line_Arguments);
}

// The path at index 0 is left out, so a count of 1 gives an empty line. No quotes are added, so
// "two words" would be split in two again, and the empty last argument shows only as the blank at
// the end.
TEST(CommandLine, ArgumentsAreJoinedByBlanksIntoTheLine)
{
    const char* arguments[] = {"/path/kelvo", "first", "two words", ""};
    EXPECT_EQ(Ov_Join_Command_Line(4, arguments), "first two words ");
    EXPECT_EQ(Ov_Join_Command_Line(1, arguments), "");
}

// Runs the entry against a headless window system. The root surface is destroyed before the window
// system is finished, while what it belongs to is still up.
class Entry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ov_test::Start_Headless_Window_System());
    }
    void TearDown() override
    {
        Ov_Get_Root_Drawonable(nullptr)->Destroy();
        ov_test::Finish_Window_System();
    }
};

TEST_F(Entry, TheProgramsMainGetsTheArgumentsAndItsResultIsReturned)
{
    std::string line = Words(62);
    EXPECT_EQ(Ov_Win_Main(GetModuleHandleA(nullptr), line.data(), Recording_Main), 7);
    EXPECT_EQ(Count_Seen, 63);
    EXPECT_EQ(Arguments_Seen[1], "w0");
    EXPECT_EQ(Arguments_Seen[62], "w61");
    EXPECT_EQ(Ov_Instance_Handle, GetModuleHandleA(nullptr));
    // The window classes are there for the program's windows.
    WNDCLASSA record{};
    EXPECT_TRUE(GetClassInfoA(Ov_Instance_Handle, "Ov_TW_Window", &record));
    EXPECT_TRUE(GetClassInfoA(Ov_Instance_Handle, "Ov_TW_SBt_Window", &record));
    // The second GetClassInfoA call has overwritten the record, so this is the style of
    // Ov_TW_SBt_Window.
    EXPECT_EQ(record.style, UINT(CS_DBLCLKS | CS_SAVEBITS));
}

// With the path, 63 words make 64 entries, the number the message names, and the entry ends the
// program instead of dropping words.
TEST_F(Entry, SixtyThreeArgumentsEndTheProgram)
{
    std::string line = Words(63);
    EXPECT_OV_FATAL(Ov_Win_Main(GetModuleHandleA(nullptr), line.data(), Recording_Main),
                    ov_test::Fatal_Text_After(
                        "** Orvane_Error: Too many command line arguments: limit is 64\n"));
}

TEST(ToolkitDirectory, IsOrvaneDirWhenSet)
{
    Toolkit_Directory_Setting setting("/opt/orvane");
    EXPECT_EQ(Ov_Get_Toolkit_Directory(), "/opt/orvane");
    EXPECT_EQ(Ov_Toolkit_File_Path("lib/images/about.bmp"), "/opt/orvane/lib/images/about.bmp");
}

TEST(ToolkitDirectory, IsTheProjectsRootAboveTheExecutableWhenUnsetOrEmpty)
{
    // Null and the empty string must act alike. The cast gives both items of the list one type,
    // without which the loop would not compile.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        Toolkit_Directory_Setting setting(value);
        EXPECT_EQ(std::filesystem::path(Ov_Get_Toolkit_Directory()), ov_test::Source_Dir());
        EXPECT_EQ(std::filesystem::path(Ov_Toolkit_File_Path("toolkit/platform_windows/CMakeLists.txt")),
                  ov_test::Source_Dir() / "toolkit/platform_windows/CMakeLists.txt");
    }
}

TEST(ToolkitDirectory, LongValuesAreKeptWhole)
{
    // At 601 characters this is well past the 260 of Windows' MAX_PATH, so a buffer of that size
    // would cut it short.
    std::string long_directory = "/" + std::string(600, 'd');
    Toolkit_Directory_Setting setting(long_directory.c_str());
    EXPECT_EQ(Ov_Toolkit_File_Path("x"), long_directory + "/x");
}

TEST(DebugConsole, TheStandardStreamsStayUsable)
{
    // The console is set up before the capture begins, so the capture works on the streams as the
    // console left them.
    Ov_Debug_Console::Get();
    testing::internal::CaptureStderr();
    std::cerr << "after the console" << std::endl;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after the console\n");
}

TEST(DebugConsole, RedirectionSendsOutputAndErrorsToOneFileInOrder)
{
    // The process number keeps test runs going on at the same time from sharing a file, and
    // removing an old file ensures that the text read is from this run.
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                  ("console_redirect-" + std::to_string(getpid()) + ".txt");
    std::filesystem::remove(file);
    // The redirection happens in a child process, so the test program keeps its own streams. Exit
    // code 1 tells a failed redirection from success. _Exit skips the usual flushing at exit, so
    // each line relies on std::endl to reach the file. Switching between cout and cerr shows that
    // the order is kept across the two streams.
    EXPECT_EXIT(
        {
            if (!Ov_Debug_Console::Get().Redirect_To_File(file.c_str()))
                std::_Exit(1);
            std::cout << "out 1" << std::endl;
            std::cerr << "err 2" << std::endl;
            std::cout << "out 3" << std::endl;
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "out 1\nerr 2\nout 3\n");
}

}  // namespace
