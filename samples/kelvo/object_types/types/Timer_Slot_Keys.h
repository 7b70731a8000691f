#pragma once

// The slot names of timers and of the menu bar state they read (PAUSED is the editor's,
// editor/Editor_Slot_Keys.h). Registered by name, so the shell, asking for the same names,
// gets the same keys.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key PAUSE_FLASH;  // on the menu bar: true for a moment after a timer was switched on while paused
extern const Ov_Slot_Key PREV_ACTIVE;  // on a timer's interactor: whether it ran, kept by start_stop_interactor
extern const Ov_Slot_Key TIMER_LIST;   // on the menu bar: the running timers, in the order they started
extern const Ov_Slot_Key BUTTONS;      // on a timer: its row of buttons; on the row: the Step button
extern const Ov_Slot_Key TIMER_RUNNING;  // on a timer's interactor: whether start_stop_interactor last started it
extern const Ov_Slot_Key LAST_TICK;    // on a timer's tick command: the timer's elapsed time at the last tick
