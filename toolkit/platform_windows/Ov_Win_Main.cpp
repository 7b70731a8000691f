#include "platform_windows/Ov_Win_Main.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "objects/Ov_Fatal_Error.h"
#include "platform_windows/Ov_Debug_Console.h"
#include "platform_windows/Ov_Disk_Files.h"
#include "platform_windows/Ov_TW_Drawonable.h"

HINSTANCE Ov_Instance_Handle = nullptr;

namespace {

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t';
}

// The position just past the argument that starts at `text`.
char* End_Of_Argument(char* text)
{
    bool quoted = false;
    for (; *text; ++text) {
        if (*text == '"') {
            quoted = !quoted;
        } else if (quoted && *text == '\\') {
            // The escaped character belongs to the quoted stretch whatever it is; a
            // backslash at the very end leaves nothing to escape.
            if (!text[1])
                return text + 1;
            ++text;
        } else if (!quoted && Is_Blank(*text)) {
            break;
        }
    }
    return text;
}

// The executable's full path, however long.
std::string Executable_Path()
{
    std::string path(256, '\0');
    for (;;) {
        DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

bool Is_Project_Root(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "CMakeLists.txt", error) &&
           std::filesystem::is_directory(folder / "toolkit" / "platform_windows", error);
}

// Where the toolkit's files are on disk: the project's root above the executable (the build
// folders lie inside it); else the folder an install put beside it (<prefix>/bin/program and
// <prefix>/share/orvane); else the source folder the build recorded, when it is still there,
// so that a program built or copied outside the source folder finds its files too; else the
// executable's folder.
std::filesystem::path Toolkit_Folder_On_Disk()
{
    const std::filesystem::path executable = Ov_Disk_Path(Executable_Path().c_str()).value_or("");
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (Is_Project_Root(folder))
            return folder;
        if (folder == folder.root_path())
            break;
    }
    std::error_code error;
    if (!executable.empty()) {
        const std::filesystem::path installed = executable.parent_path().parent_path() / "share" / "orvane";
        if (std::filesystem::is_directory(installed, error))
            return installed;
    }
#ifdef ORVANE_SOURCE_DIR
    if (Is_Project_Root(ORVANE_SOURCE_DIR))
        return ORVANE_SOURCE_DIR;
#endif
    return executable.empty() ? std::filesystem::path(".") : executable.parent_path();
}

// The toolkit's folder as the program's text, found once (the executable does not move
// while it runs).
const std::string& Installed_Toolkit_Directory()
{
    static const std::string directory = Ov_Program_File_Name(Toolkit_Folder_On_Disk());
    return directory;
}

}  // namespace

int Ov_Split_Command_Line(HINSTANCE instance, char* command_line, char** arguments)
{
    // The path stays valid for the whole run: the argument vector points at it.
    static char program_path[256];
    GetModuleFileNameA(instance, program_path, sizeof program_path);
    arguments[0] = program_path;
    int count = 1;
    char* text = command_line;
    for (;;) {
        while (Is_Blank(*text))
            *text++ = '\0';
        if (!*text)
            return count;
        if (count == Ov_Max_Command_Line_Arguments)
            return Ov_Max_Command_Line_Arguments;
        arguments[count++] = text;
        text = End_Of_Argument(text);
    }
}

std::string Ov_Join_Command_Line(int argument_count, const char* const* arguments)
{
    std::string line;
    for (int i = 1; i < argument_count; ++i) {
        if (i > 1)
            line += ' ';
        line += arguments[i];
    }
    return line;
}

std::optional<std::string> Ov_Environment_Text(const char* name)
{
    const DWORD needed = GetEnvironmentVariableA(name, nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::string value(needed, '\0');
    const DWORD length = GetEnvironmentVariableA(name, value.data(), needed);
    value.resize(length < needed ? length : 0);
    return value;
}

std::string Ov_Get_Toolkit_Directory()
{
    const std::optional<std::string> directory = Ov_Environment_Text("ORVANE_DIR");
    return directory && !directory->empty() ? *directory : Installed_Toolkit_Directory();
}

std::string Ov_Toolkit_File_Path(const char* relative_path)
{
    return Ov_Get_Toolkit_Directory() + "/" + (relative_path ? relative_path : "");
}

void Ov_Sleep(DWORD milliseconds)
{
    Sleep(milliseconds);
}

int Ov_Win_Main(HINSTANCE instance, char* command_line, Ov_Program_Main* program_main)
{
    Ov_Debug_Console::Get();
    Ov_Instance_Handle = instance;
    Ov_Get_Root_Drawonable(nullptr);

    char* arguments[Ov_Max_Command_Line_Arguments] = {};
    char empty_line[] = "";
    int count = Ov_Split_Command_Line(instance, command_line ? command_line : empty_line, arguments);
    if (count == Ov_Max_Command_Line_Arguments) {
        std::cerr << "** Orvane_Error: " << "Too many command line arguments: limit is "
                  << Ov_Max_Command_Line_Arguments << std::endl;
        Ov_Fatal_Error();
    }
    return program_main(count, arguments);
}
