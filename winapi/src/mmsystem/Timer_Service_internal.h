#pragma once

// Internal to winapi: what the multimedia timers need from the clock and give the tests.

namespace mmsystem {

// True while timeGetTime is the tests' manual clock.
bool Clock_Is_Manual();
// Tells the timers that the clock jumped or changed kind, so that due timers fire.
void Notify_Clock_Changed();
// Cancels every timer (a test's fresh start).
void Kill_All_Timers();

}  // namespace mmsystem
