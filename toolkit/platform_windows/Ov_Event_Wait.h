#pragma once

// The waiting half of the main event loop: one step runs the deferred window notices, sleeps
// until a message arrives or a deadline passes, and dispatches what is queued, handing at
// most one input message per step to the window procedure so that the loop redraws between
// two input events. The sleep is WaitMessage with a one-shot multimedia timer armed for the
// deadline; the timer's callback, on the timer's thread, only posts a message that ends it.

#include <windows.h>

class Ov_Time;

// The main loop's running flag: true at the start; the quit message and the stop key clear
// it, and the loop ends after the pass under way.
extern bool Ov_Main_Loop_Running;

// One step of the main loop's wait. A deadline of 0 milliseconds means none (wait for a
// message however long it takes). Returns once an input message has been dispatched, at
// WM_QUIT (which clears the running flag and stays queued), or once the deadline has passed.
void Ov_Wait_And_Dispatch_Events(const Ov_Time& deadline);

// The same step without waiting and without a deadline.
void Ov_Dispatch_Pending_Events();

// Blocks until a message waits.
void Ov_Wait_For_Message();

// Arms the one-shot wake-up timer for that many milliseconds and waits for a message (the
// timer's own included); returns at once when no timer can be armed.
void Ov_Arm_Wake_Up_And_Wait(DWORD milliseconds);

// Repeats the step without a deadline while the running flag is set.
void Ov_Run_Event_Loop_Without_Timers();

// The id of the program's first thread, which runs the windows; the wake-up timer posts to it.
DWORD Ov_Main_Thread_Id();
