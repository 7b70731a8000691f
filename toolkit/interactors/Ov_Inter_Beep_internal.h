#pragma once

// Internal to the interactors: the beep of an aborted interactor or of input a modal window
// blocks, which sounds on the screen's drawing surface.

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Window_Surface.h"
#include "platform_windows/Ov_Drawonable.h"

inline void Ov_Inter_Beep()
{
    if (Ov_Drawonable* surface = Ov_Window_Surface_Of(Ov_Screen)) {
        surface->Beep();
        surface->Flush_Output();
    }
}
