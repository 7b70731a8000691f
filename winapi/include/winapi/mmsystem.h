#pragma once

// Multimedia services: the millisecond clock and multimedia timers.

#include "winapi/types.h"

typedef UINT MMRESULT;

#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO 97
#define MMSYSERR_INVALPARAM 11

// timeSetEvent kinds
#define TIME_ONESHOT 0x0000
#define TIME_PERIODIC 0x0001
#define TIME_CALLBACK_FUNCTION 0x0000
#define TIME_KILL_SYNCHRONOUS 0x0100

typedef void(CALLBACK* LPTIMECALLBACK)(UINT timer_id, UINT message, DWORD_PTR user,
                                       DWORD_PTR reserved1, DWORD_PTR reserved2);

// Milliseconds since the process started, as a 32-bit count that wraps after 49.7 days.
DWORD timeGetTime();
// Calls `callback` (timer id, 0, `user`, 0, 0) on the timer thread once after `delay`
// milliseconds (TIME_ONESHOT), or every `delay` milliseconds (TIME_PERIODIC), by the
// timeGetTime clock. Returns the timer's id; 0 for a delay outside 1..1000000 or no callback.
MMRESULT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user,
                      UINT kind);
// Cancels a timer; once it returns, the callback is not running (unless the call comes from
// the callback itself) and will not run. MMSYSERR_INVALPARAM for a timer that is gone.
MMRESULT timeKillEvent(UINT timer_id);
// Timer resolution requests: every timer already fires to the millisecond.
MMRESULT timeBeginPeriod(UINT period);
MMRESULT timeEndPeriod(UINT period);
