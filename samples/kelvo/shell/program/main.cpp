// The program's start. Until the application shell is built, the program runs the toolkit's
// start-up and its own (descriptions, connections, context nodes, actions, the editor's
// prototypes, the shell's command prototypes, the card, deck and page-flip prototypes), one
// pass of the event loop and the clean-ups, and ends.

#include <windows.h>

#include <iostream>
#include <string>

#include "animation/Ov_Anim_Constraint_Module.h"
#include "animation/Ov_Inter_Anim_Module.h"
#include "behaviour_data/Context_Nodes.h"
#include "debug/Ov_Inspector_Module.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "editing/Ov_Editing_Commands.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Prototypes.h"
#include "editing/Ov_Selection_Widgets.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Inter_Basics.h"
#include "object_types/Card_Prototypes.h"
#include "object_types/Object_Prototypes.h"
#include "widgets/Ov_Widgets_Basics.h"
#include "platform_windows/Ov_Win_Main.h"
#include "shell/Command_Prototypes.h"

namespace {

// The toolkit's modules start from their entries in the program's list; linking the
// interactors' entry brings them, with the choice, move/grow and text interactors they link,
// and the widgets' entry the widgets.
[[gnu::used]] Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const widgets_link = &Widgets_Basics_Module;
// The animation interactor's module and the animators'.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_anim_link = &Inter_Anim_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const anim_constraint_link = &Anim_Constraint_Module;
// The selection-handles widget's module.
[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;
// The editing commands' module.
[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;
// The debugging tools' module.
[[gnu::used]] Ov_Module_Init_Entry* const* const inspector_link = &Inspector_Module;

// The program's own main function, called by the entry once the window system is ready.
int Kelvo_Main(int, char**)
{
    Ov_Initialize();
    // The program's own start-up, after the toolkit's; its clean-up runs first.
    init_descriptions();
    init_connects();
    Init_Context_Nodes();
    init_actions();
    init_editor_parts();
    init_behavior_commands();
    init_command_prototypes();
    // No window has an undo handler yet, so the arrows' commands get none.
    init_card_prototypes(Ov_Object());
    init_object_prototypes();
    Ov_Handle_Events_Once(false);
    cleanup_object_prototypes();
    cleanup_card_prototypes();
    cleanup_command_prototypes();
    cleanup_behavior_commands();
    cleanup_editor_parts();
    cleanup_actions();
    Cleanup_Context_Nodes();
    cleanup_descriptions();
    Ov_Cleanup();
    std::cout << "Kelvo: the toolkit started and stopped; the application itself is not built yet." << std::endl;
    return 0;
}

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
