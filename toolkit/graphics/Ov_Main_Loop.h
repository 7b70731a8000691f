#pragma once

// The main event loop and the update. Each pass of the loop fires the toolkit timers that
// are due, updates, and sleeps in the event wait until a message arrives or the next timer
// is due; it never polls. The event wait hands at most one input message to the window
// procedure per pass, so every input event is followed by an update before the next one.
//
// The running flag is the event wait's (Ov_Main_Loop_Running, platform_windows/
// Ov_Event_Wait.h): true at the start, cleared by Ov_Stop_Main_Loop, the quit message, the
// stop key and the windows' destroy methods; once cleared it stays cleared until someone
// sets it again (the debugging tools do, before they re-enter the loop).

// The update: reads the eager slots (Ov_Eager_Slots.h); runs the pending demons; then, holding back demons that this queues (they
// run in the next update), reports the changed objects' old and new areas and lets every
// changed window draw itself, in the order the windows first changed. A window whose
// earlier draw never came back is skipped, with "** Draw on window <window> but crashed
// last time, so skipping it." on the error stream, each time it is met.
void Ov_Update_Windows();

// Runs passes until the running flag is cleared; the pass under way is finished first.
void Ov_Run_Main_Loop();

// One pass for callers that keep their own loop (modal waits, progress windows): timers,
// update, then the events that arrive within about 100 ms (`wait`) or those already queued
// (never waiting), and an update of what they changed. Returns the running flag.
bool Ov_Handle_Events_Once(bool wait);

// Blocks until a message waits.
void Ov_Wait_For_Next_Message();

// Clears the running flag: the main loop ends after the pass under way.
void Ov_Stop_Main_Loop();
// Whether the main loop keeps running.
bool Ov_Main_Loop_Is_Running();
