#pragma once

// The main event loop as the graphics layer drives it. Its running flag is the event
// wait's (Ov_Main_Loop_Running, platform_windows/Ov_Event_Wait.h), which the quit message
// and the stop key clear too.

// Clears the running flag: the main loop ends after the pass under way.
void Ov_Stop_Main_Loop();
// Whether the main loop keeps running.
bool Ov_Main_Loop_Is_Running();
