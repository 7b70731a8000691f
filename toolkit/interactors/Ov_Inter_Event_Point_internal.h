#pragma once

// Internal to the interactors: what the state methods of the specific interactors take from
// the event they are given.

#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_Input_Event.h"

// The position and character of the event; (0, 0) and no character without one (an
// explicit abort comes without an event).
struct Ov_Inter_Event_Point {
    explicit Ov_Inter_Event_Point(const Ov_Input_Event* event)
    {
        if (event) {
            x = event->x;
            y = event->y;
            character = event->input_char;
        }
    }
    int x = 0, y = 0;
    Ov_Input_Char character;
};
