#pragma once

// What the benchmarks of whole interactions share: the toolkit started on the headless
// screen, and the delivery of what the window system has queued.

#include <windows.h>
#include <winapi_testing.h>

#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Dispatch.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Input_Event.h"

namespace bench {

// Delivers the window system's messages and notices (the first paint of a window).
inline void Settle()
{
    for (int round = 0; round < 10; ++round) {
        Ov_Dispatch_Pending_Events();
        Ov_Update_Windows();
    }
}

// The whole toolkit on the headless screen, started once for the program.
inline void Start_Toolkit()
{
    static const bool started = [] {
        Winapi_Use_Headless_Back_End();
        Ov_Initialize();
        return true;
    }();
    (void)started;
}

// Hands the character to the window's interactors at a point of the window, then updates.
inline void Send_At(const Ov_Object& window, const Ov_Input_Char& character, int x, int y)
{
    Ov_Input_Event event;
    event.input_char = character;
    event.x = x;
    event.y = y;
    Ov_Dispatch_Window_Event(window, event);
    Ov_Update_Windows();
}

}  // namespace bench
