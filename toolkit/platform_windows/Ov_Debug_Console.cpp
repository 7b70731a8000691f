#include "platform_windows/Ov_Debug_Console.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include <unistd.h>

#include <windows.h>

#include "platform_windows/Ov_Disk_Files.h"

Ov_Debug_Console& Ov_Debug_Console::Get()
{
    static Ov_Debug_Console console;
    return console;
}

Ov_Debug_Console::Ov_Debug_Console()
{
    AllocConsole();
    SetConsoleScreenBufferSize(GetStdHandle(STD_OUTPUT_HANDLE), COORD{80, 25});
}

Ov_Debug_Console::~Ov_Debug_Console()
{
    FreeConsole();
}

bool Ov_Debug_Console::Redirect_To_File(const char* file_name)
{
    const std::optional<std::filesystem::path> path = Ov_Disk_Path(file_name);
    if (!path)
        return false;
    std::cout.flush();
    std::cerr.flush();
    bool output = std::freopen(path->c_str(), "w", stdout) != nullptr;
    if (output)
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // Reopening the error stream on the file by name would give it a position of its own,
    // and its lines would overwrite the output's; it shares the output's file instead.
    bool error = output && dup2(fileno(stdout), fileno(stderr)) >= 0;
    // Opened after the output, which makes the file when it is missing.
    bool input = std::freopen(path->c_str(), "r", stdin) != nullptr;
    std::cin.clear();
    return input && output && error;
}
