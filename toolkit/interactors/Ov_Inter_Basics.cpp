/*
 * Starts and stops the common part of the interactors and hooks it into the window and command
 * layers through three function pointers. The module entry hands the initialize and cleanup
 * functions to the program's module list. Start-up makes the connections last, and cleanup empties
 * the pending work first and disconnects last.
 */
#include "interactors/Ov_Inter_Basics.h"

#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Window_Demons.h"
#include "graphics/Ov_Window_Event_Handler.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Inter_Choice.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "interactors/Ov_New_Points_Interactor.h"
#include "interactors/Ov_Text_Interactor.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Module_Init_Entry.h"

void Ov_Connect_Interactors()
{
    Ov_Window_Input_Dispatch = Ov_Dispatch_Window_Event;
    Ov_Command_Trace_Test = Ov_Inter_Trace_Object_On;
    Ov_Window_Inter_List_Release = Ov_Release_Window_Inter_List;
}

void Ov_Disconnect_Interactors()
{
    Ov_Window_Input_Dispatch = nullptr;
    Ov_Command_Trace_Test = nullptr;
    Ov_Window_Inter_List_Release = nullptr;
}

void Inter_Basics_Initialize()
{
    // The connections wait until the keys, types, global list and prototype exist, since from then
    // on window input can reach the dispatch.
    Ov_Register_Interactor_Slot_Keys();
    Ov_Register_Interactor_Types();
    Ov_Make_Inter_Global_List();
    Ov_Make_Interactor_Prototype();
    Ov_Connect_Interactors();
}

void Inter_Basics_Cleanup()
{
    // Pending starts hold interactors and windows and lower a count on their window when dropped,
    // so they go before the prototypes are destroyed.
    Ov_Clear_Deferred_Starts();
    Ov_Clear_Modal_Windows();
    Ov_Forget_And_Destroy(Ov_Interactor);
    Ov_Destroy_Command_Prototypes();
    Ov_Release_Inter_Global_List();
    Ov_Disconnect_Interactors();
}

Ov_Module_Init_Entry* const Inter_Basics_Module =
    new Ov_Module_Init_Entry("Inter_Basics", Inter_Basics_Initialize, 3.2f, Inter_Basics_Cleanup);

namespace {

// The modules of the specific interactors come with this one: a program that links the
// interactors starts them all, though nothing calls them by name.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_choice_link = &Inter_Choice_Module;
// The address of the module pointer is taken, not its value, because the order in which separate
// source files initialize their globals is not fixed.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_move_grow_link = &Inter_Move_Grow_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_new_points_link = &Inter_New_Points_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_text_link = &Inter_Text_Module;

}  // namespace
