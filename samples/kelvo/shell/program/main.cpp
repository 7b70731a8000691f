// The program's start: the entry from the window system calls the program's main function,
// which runs the editor until Quit.

#include <windows.h>

#include <iostream>
#include <string>

#include "object_types/card_editor/Card_Editor_Module.h"
#include "platform_windows/Ov_Win_Main.h"
#include "shell/Editor_Start_Up.h"

namespace {

// The card editor sits above the shell, which reaches it through hooks that its module
// installs; linking the module gives the program its card editor.
[[gnu::used]] Ov_Module_Init_Entry* const* const card_editor_link = &Card_Editor_Module;

}  // namespace

int main(int argument_count, char** arguments)
{
    if (!Winapi_Display_Present()) {
        std::cerr << "Kelvo: no display to show its windows on. Start it on a desktop, or set DISPLAY to an X "
                     "display (for example under xvfb-run)."
                  << std::endl;
        return 1;
    }
    std::string command_line = Ov_Join_Command_Line(argument_count, arguments);
    return Ov_Win_Main(GetModuleHandleA(nullptr), command_line.data(), Kelvo_Main);
}
