#pragma once

// Controls of the Windows stand-in that tests use. Not part of the Windows API: code of the
// toolkit and the program never includes this header.

#include <windows.h>

// [SECTION] Clock
// Makes timeGetTime a manual clock that reads `now` until advanced (to test timing and
// wrapping at 2^32 without waiting).
void Winapi_Use_Manual_Clock(DWORD now);
// Moves the manual clock forward by `milliseconds` (wrapping as the real count does).
void Winapi_Advance_Clock(DWORD milliseconds);
// Returns timeGetTime to the real clock.
void Winapi_Use_Real_Clock();

// [SECTION] Screen
// Replaces the headless screen (1280 x 1024 at the start) by a black one of that size; what
// GetDC(NULL) and GetDeviceCaps answer from then on. Contexts made before keep drawing on
// the old screen.
void Winapi_Set_Screen_Size(int width, int height);
