// The names of files on disk: a file name in the program's text (CP932) goes to the file
// system in UTF-8 and a name read from it comes back as CP932; what CP932 cannot hold comes
// back escaped and goes to disk again unchanged.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Scoped_Environment_Variable.h"

namespace {

// The conversion's whole result, measured first; nothing when it gives none.
template <typename Conversion>
std::optional<std::string> Whole(Conversion convert, const std::string& name)
{
    const DWORD needed = convert(name.c_str(), nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::string converted(needed, '\0');
    EXPECT_EQ(convert(name.c_str(), converted.data(), needed), needed - 1);
    converted.resize(needed - 1);
    return converted;
}

std::optional<std::string> On_Disk(const std::string& program_name)
{
    return Whole(Winapi_Disk_File_Name, program_name);
}

std::string In_Program(const std::string& disk_name)
{
    return Whole(Winapi_Program_File_Name, disk_name).value_or("(none)");
}

}  // namespace

TEST(FileNames, NamesOfTheProgramGoToDiskInUtf8AndComeBackAsTheyWere)
{
    struct Case {
        const char* what;
        std::string program, disk;
    };
    const Case cases[] = {
        {"ASCII", "games/ball.kvo", "games/ball.kvo"},
        {"Japanese", "jeu \x83\x51\x81\x5B\x83\x80.kvo", "jeu \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0.kvo"},
        {"half-width katakana", "\xB1\xB2.kvo", "\xEF\xBD\xB1\xEF\xBD\xB2.kvo"},
        {"a trail byte that is a backslash in ASCII", "\x83\x5C", "\xE3\x82\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(On_Disk(c.program), c.disk);
        EXPECT_EQ(In_Program(c.disk), c.program);
    }
}

TEST(FileNames, BytesThatAreNoCp932TextHaveNoNameOnDisk)
{
    // A lead byte at the end, one before a byte that cannot trail it (a blank, a slash), an
    // unassigned code, single bytes CP932 leaves unassigned.
    for (const std::string bytes : {"name\x83", "\x81 x", "\x83/a", "\x85\x40", "\x80", "\xA0", "\xFD", "a\xFF"}) {
        SetLastError(0);
        EXPECT_EQ(Winapi_Disk_File_Name(bytes.c_str(), nullptr, 0), 0u) << bytes;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_UNICODE_TRANSLATION)) << bytes;
    }
    EXPECT_EQ(Winapi_Disk_File_Name("", nullptr, 0), 0u);
}

TEST(FileNames, NamesOnDiskThatCp932CannotHoldComeBackEscapedAndGoToDiskUnchanged)
{
    // An accented letter CP932 lacks, bytes that are no UTF-8, a character whose CP932 form
    // is an escape, and one just past the escapes.
    for (const std::string disk_name : {"Caf\xC3\xA9/ok", "x\xFF\xC3(\x80", "\xEE\x80\x80\xEE\x81\xBF", "\xEE\x82\x80"}) {
        const std::string program_name = In_Program(disk_name);
        EXPECT_EQ(On_Disk(program_name), disk_name) << program_name;
    }
    // é (C3 A9) stands as two characters of CP932's user-defined area; U+E080 is one of them
    // itself.
    EXPECT_EQ(In_Program("Caf\xC3\xA9"), "Caf\xF0\x84\xF0\x69");
    EXPECT_EQ(In_Program("\xEE\x82\x80"), "\xF0\xC1");
}

TEST(FileNames, EnvironmentValuesAndTheModulePathComeInAsCp932)
{
    ov_test::Scoped_Environment_Variable variable("FILE_NAMES_TEST", "/tmp/\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");
    char buffer[32];
    ASSERT_EQ(GetEnvironmentVariableA("FILE_NAMES_TEST", buffer, sizeof buffer), 11u);
    EXPECT_STREQ(buffer, "/tmp/\x83\x51\x81\x5B\x83\x80");
    char path[4096];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(On_Disk(path), std::string(std::filesystem::canonical("/proc/self/exe")));
}
