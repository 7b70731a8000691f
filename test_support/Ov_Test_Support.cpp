/*
 * Builds the exact texts that fatal-error tests expect, ends standard input for their child
 * processes, and finds and lists test folders.
 */
#include "Ov_Test_Support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ov_test {

void Close_Standard_Input()
{
    if (!std::freopen("/dev/null", "r", stdin))
        std::fclose(stdin);
}

std::string Fatal_Text(const std::string& message)
{
    return "** Orvane Error: " + message + "\n" + Fatal_Frame;
}

std::string Fatal_Text_After(const std::string& lines)
{
    return lines + Fatal_Frame;
}

std::filesystem::path Source_Dir()
{
    return ORVANE_SOURCE_DIR;
}

std::filesystem::path Test_Data_Dir()
{
    std::filesystem::path dir;
    // A set variable wins even when its folder is missing: the shared folder is then not tried.
    if (const char* from_environment = std::getenv("ORVANE_TEST_DATA"))
        dir = from_environment;
    else
        dir = Source_Dir().parent_path() / "shared" / "testdata";
    // With an error code, a failed check counts as absent instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(dir, error) ? dir : std::filesystem::path();
}

std::vector<std::string> Names_In_Folder(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order; sorting makes lists comparable, with "B" before
    // "a".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ov_test
