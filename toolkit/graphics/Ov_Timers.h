#pragma once

// The toolkit's one timer service. An object asks that one of its method slots (holding an
// Ov_Timer_Method) be called after an interval, once or repeatedly; the main loop fires the
// due timers in each pass and sleeps no longer than the earliest remaining deadline. Timers
// fire only inside Ov_Fire_Timers, on the GUI thread.
//
// The service keeps its own clock so that the debugging tools can freeze every timer-driven
// behaviour: while paused, time stands still for the timers; on running again every timer
// is shifted by the time spent paused, so no firing is owed for it and elapsed times leave
// the pause out. Single stepping fires one pass of due timers and pauses again.
//
// The service lays the readings of the millisecond clock, which wraps after 2^32 ms, on a
// line of its own that does not wrap, so timers keep their order and their pace across the
// wrap, and due times compare as they are however far apart they lie: a timer of the longest
// interval beside one that fell behind. Its passes must read the clock less than 2^31 ms
// (about 24 days) apart. Deadlines handed back are readings of the millisecond clock.

#include <cstdint>

#include "graphics/Ov_Timer_Method.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Time.h"

// The states of the service.
inline constexpr int Ov_TIMERS_RUNNING = 0;
inline constexpr int Ov_TIMERS_PAUSED = 1;
inline constexpr int Ov_TIMERS_SINGLE_STEP = 2;

// Registers a timer that calls the object's method in the slot `method_key` one interval
// from now, then every interval unless `once`. Registering the same object and key twice
// gives two timers. A repeating timer of interval 0 fires once in each Ov_Fire_Timers.
void Ov_Register_Timer(const Ov_Time& interval, const Ov_Object& object, Ov_Slot_Key method_key, bool once);

// Removes the first timer (in firing order) of the object and key; nothing when there is none.
void Ov_Stop_Timer(const Ov_Object& object, Ov_Slot_Key method_key);

// Makes the elapsed time of the first timer of the object and key start again from now; its
// next firing does not move. A timer not registered ends the program with
// "** Orvane_Error: Ov_Reset_Timer_Start on <object> slot <key> but hasn't been registered".
void Ov_Reset_Timer_Start(const Ov_Object& object, Ov_Slot_Key method_key);

// Runs (Ov_TIMERS_RUNNING), pauses (Ov_TIMERS_PAUSED) or single-steps (Ov_TIMERS_SINGLE_STEP)
// every timer; leaving a pause shifts every timer by its length.
void Ov_Set_Timer_State(int state);

// The state last set (Ov_TIMERS_RUNNING at the start).
int Ov_Get_Timer_State();

// Fires every due timer, each method with the time elapsed since its timer started, and
// gives the next-fire time of the earliest remaining timer: the deadline of the main loop's
// wait. 0 milliseconds (no deadline) when paused or when no timer is registered. A repeating
// timer that fell several intervals behind fires once per missed interval in this call.
Ov_Time Ov_Fire_Timers();
// The same, giving the deadline as its count of milliseconds: a time is data on the heap,
// and a pass that does not wait (an event handled at every mouse move) has no use for it.
std::uint32_t Ov_Fire_Due_Timers();

// The timer clock now: the millisecond clock, or while paused the reading taken last.
Ov_Time Ov_Timer_Clock();
