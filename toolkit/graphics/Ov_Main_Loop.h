#pragma once

// The main event loop's running flag, as the graphics layer sees it.

// Clears the running flag: the main loop ends after the pass under way.
void Ov_Stop_Main_Loop();
// Whether the main loop keeps running.
bool Ov_Main_Loop_Is_Running();
