/*
 * Runs nested event loops for pop-up windows and keeps the list that decides which windows get
 * input. A wait and its finish meet in two slots of the window: the loop polls the waiting slot
 * after each pass, and the finish, called from inside a pass, clears it and leaves the value the
 * loop then picks up. The list is separate state that only filters input, so emptying it ends no
 * wait. Both sides take the window off the list, and whichever comes second finds nothing to
 * remove.
 */
#include "interactors/Ov_Modal_Wait.h"

#include <iostream>

#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

// The modal windows, newest first.
constinit Ov_Value_List modal_windows;

// False while the screen object does not exist yet, so the owner walk below then runs to the top.
bool Is_Screen(const Ov_Object& object)
{
    return Ov_Screen.Is_Valid() && object.Is_Instance_Of(Ov_Screen);
}

// Is_Valid serves as a truth test: 1 (modal) and 2 (not modal) both count as waiting, 0 does not.
bool Waiting(const Ov_Object& window)
{
    return window.Get(Ov_WAITING_FOR_COMPLETION, Ov_QUIET_READ).Is_Valid();
}

}  // namespace

void Ov_Add_Modal_Window(const Ov_Object& window)
{
    // False adds at the head, which keeps the newest window where Get_First finds it.
    modal_windows.Add(window.To_Wrapper(), false);
}

void Ov_Remove_Modal_Window(const Ov_Object& window)
{
    // A window that is not listed changes nothing; one listed twice stays listed once. The loop is
    // left right after Delete, so it never steps on from a deleted element.
    for (modal_windows.Start(); !modal_windows.Past_Last(); modal_windows.Next()) {
        if (Ov_Object_In(modal_windows.Get()) == window) {
            modal_windows.Delete();
            return;
        }
    }
}

Ov_Object Ov_Front_Modal_Window()
{
    // A modal window destroyed without its wait being finished (by program code that put it
    // on the list itself) would otherwise block every other window for good.
    while (modal_windows.Length() > 0) {
        Ov_Object front = Ov_Object_In(modal_windows.Get_First());
        if (front.Is_Valid())
            return front;
        // Delete works at the list's current position, so that is set to the head first. Destroyed
        // windows further back stay until they reach the front.
        modal_windows.Start();
        modal_windows.Delete();
    }
    return Ov_Object();
}

void Ov_Clear_Modal_Windows()
{
    modal_windows = Ov_Value_List();
}

bool Ov_Modal_Blocks_Window(const Ov_Object& window, const Ov_Input_Event& event)
{
    Ov_Object front = Ov_Front_Modal_Window();
    if (!front.Is_Valid() || window == front)
        return false;
    // Climbs from the window through its owners: a panel inside a window inside the front dialog
    // reaches the dialog in two steps and is let through. A window directly under the screen stops
    // at once and is blocked.
    for (Ov_Object owner = Ov_Quiet_Object(window, Ov_OWNER); owner.Is_Valid() && !Is_Screen(owner);
         owner = Ov_Quiet_Object(owner, Ov_OWNER))
        if (owner == front)
            return false;
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_PRIORITIES))
        std::cout << "----Input for window " << window << " ignored\n"
                  << "----  because the modal window " << front << " is blocking input" << std::endl;
    if (event.input_char.Button_State() == Ov_STATE_DOWN || event.input_char.Click_Count() == 0)
        Ov_Beep(Ov_Object());
    return true;
}

void Ov_Pop_Up_Window_And_Wait(const Ov_Object& window, Ov_Value& completion_value, bool modal)
{
    // Tested before anything changes: two waits on one window would share its two slots, and one
    // finish would end both.
    if (Waiting(window)) {
        std::cerr << "** Orvane Error: Window " << window
                  << " already popped up but called Ov_Pop_Up_Window_And_Wait on it again\n";
        Ov_Object_Abort(window, Ov_WAITING_FOR_COMPLETION);
    }
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SHORT))
        std::cout << "<>popup on " << window << " Modal " << modal << std::endl;
    Ov_Object shown = window;
    shown.Set(Ov_VISIBLE, true);
    if (Ov_Quiet_Object(window, Ov_OWNER).Is_Valid())
        Ov_To_Top(window);
    else
        Ov_Screen.Add_Part(window);
    // Clears the answer of an earlier wait, which would otherwise be returned if the loop stops
    // before this one is finished.
    Ov_Set_Creating(window, Ov_COMPLETION_VALUE, 0);
    Ov_Set_Creating(window, Ov_WAITING_FOR_COMPLETION, modal ? 1 : 2);
    if (modal)
        Ov_Add_Modal_Window(window);

    // The order matters: a pass may destroy the window, so its validity is tested before its slot
    // is read.
    while (Ov_Handle_Events_Once(true) && window.Is_Valid() && Waiting(window)) {
    }

    // A wait that ended without being finished (the window destroyed, the loop stopped)
    // must not leave the window blocking the input of all others.
    if (modal)
        Ov_Remove_Modal_Window(window);
    completion_value = window.Is_Valid() ? Ov_Value(window.Get(Ov_COMPLETION_VALUE, Ov_GET_ERROR_VALUE)) : Ov_Value();
}

void Ov_Finish_Pop_Up_Waiting(const Ov_Object& window, const Ov_Value& completion_value)
{
    if (!Waiting(window))
        std::cerr << "**ORVANE Warning: Called Ov_Finish_Pop_Up_Waiting on " << window
                  << " without prior Ov_Pop_Up_Window_And_Wait; continuing.\n";
    if (Ov_Inter_Trace_Object_On(window))
        std::cout << "<>Ov_Finish_Pop_Up_Waiting on " << window << std::endl;
    Ov_Remove_Modal_Window(window);
    // The waiting loop looks at this slot only after the current pass, so the value set next is in
    // place before it is read.
    Ov_Set_Creating(window, Ov_WAITING_FOR_COMPLETION, 0);
    Ov_Set_Creating(window, Ov_COMPLETION_VALUE, completion_value);
    Ov_Object(window).Set(Ov_VISIBLE, false);
}
