#pragma once

// What makes a timer tick. A timer (Timer_Prototype.h) holds an animation interactor that,
// while it runs, fires its command's interim method at the timer's pace; each tick flashes
// the timer, runs the behaviour taught for its Tick event and records the event with the
// undo handler. The interactor runs while the timer is switched on (ACTIVE) and the program
// is waiting for nothing: time not paused on the menu bar, the behaviour dialog asking
// nothing, and the timer not inside a ghost.
//
// The pace is the timer's DURATION, but never below 10 ms, and a timer ticks at most once
// in each pass of the main loop: a pass that comes late drops the ticks it missed, so that a
// behaviour slower than the interval cannot pile ticks up and freeze the program. DURATION
// itself is kept, shown and saved as the user gave it.

#include <cstdint>

#include "graphics/Ov_Timer_Method.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The shortest time between two ticks, in milliseconds.
inline constexpr std::uint32_t Timer_Minimum_Pace = 10;

// The Timer Controls command (command -> panel -> buttons row -> timer): "timer_do" switches
// the timer as the chosen item's VALUE says (OBJECT_MODIFIED, OLD_VALUE and VALUE kept on
// the command, so that it is recorded as a property change of ACTIVE); switching on while
// paused flashes the menu bar's PAUSE_FLASH for 300 ms. "timer_undo" and "timer_redo" set
// ACTIVE back to OLD_VALUE and again to VALUE.
extern const Ov_Object_Method timer_do;
extern const Ov_Object_Method timer_undo;
extern const Ov_Object_Method timer_redo;
// The interactor's command, on each tick: flash, the Tick behaviour, the history entry.
extern const Ov_Object_Method timer_tick_do;
// The Step button's command: flashes the timer (its event runs the behaviour).
extern const Ov_Object_Method blink_timer;
// The menu bar's ANIMATION_METHOD: ends the pause flash.
extern const Ov_Timer_Method menubar_blink_method;

// "owner_active_and_waiting" (bool), the interactor's ACTIVE: the timer is switched on, it is
// not inside a Ghost_Group, and the menu bar found above it (the first owner with a MENUBAR)
// is not PAUSED and its BEHAVIOR_CONTROL's DIALOG_NAME is 0. A slot that is missing on the
// way means "not running".
extern Ov_Formula owner_active_and_waiting;
// "start_stop_interactor" (bool), the interactor's PREV_ACTIVE: follows the interactor's
// ACTIVE, starting the interactor and adding the timer to the menu bar's TIMER_LIST when it
// turns true, aborting it and taking the timer out when it turns false.
extern Ov_Formula start_stop_interactor;
// "timer_pace" (a time), the interactor's REPEAT_DELAY: the timer's DURATION, at least
// Timer_Minimum_Pace.
extern Ov_Formula timer_pace;
// "timer_picture_ground" (a style), the FILL_STYLE of the clock picture: Ov_Red while its
// owner (the picture group) is ACTIVE, so that the red frame behind the clock shows through
// the clock's clear pixels; no style (the clock drawn opaque) while the timer is off.
extern Ov_Formula timer_picture_ground;

// The timer's Tick event: the IMPLEMENTATION_PARENT of the COMMAND of the Step button (the
// BUTTONS part of its BUTTONS part); the null object when the timer has none.
Ov_Object timer_tick_event(const Ov_Object& timer);

// The demons of a timer's interactor: an interactor made or copied has its PREV_ACTIVE read
// at every update (so that it starts and stops as its ACTIVE changes); one destroyed leaves
// the menu bar's TIMER_LIST.
void timer_interactor_create_demon(const Ov_Object& interactor);
void timer_interactor_destroy_demon(const Ov_Object& interactor);
