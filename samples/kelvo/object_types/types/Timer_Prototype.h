#pragma once

// Timers: objects that make things happen repeatedly. While switched on, a timer fires its
// "Tick" event at its interval (DURATION, an Ov_Time, 1000 ms at first) and the behaviour the
// user taught for that event runs, as if the user had caused it (Timer_Methods.h).
//
// Timer_Proto, an Ov_Group laid out top to bottom:
//   part LABEL, the "picture" group: a red frame shown while the timer is on (ACTIVE), the
//     clock picture, and the cyan word TICK shown while FLASH (300 ms at each tick);
//   part BUTTONS, a row of the "Step" button (part BUTTONS; its COMMAND's implementation
//     parent is the Tick event, a Trigger_Event labelled "Tick" whose ACTIONS hold the
//     behaviour) and the "Timer Controls" panel of "stop" and "play" (part PART; its command,
//     recorded as a property change of ACTIVE, switches the timer with undo);
//   part ~INTERACTOR~, "timer inter", the animation interactor that ticks.
// A timer is a guide object (shown only while the menu bar shows guides), placed by a
// click, not resized, and off when made or loaded. Its interval is edited through
// Edit_Time_Prop ("Interval (in msec):") in whole milliseconds.
//
// Document record (after the type name TIMER): LEFT, TOP, DURATION (a TIME value), the
// behaviour of the Tick event (an object, or N). A timer whose width or height is its own
// (a behaviour's move wrote a size over its parts' size) is written as TIMER1, which after
// TOP has a flag for each of WIDTH and HEIGHT, each followed by the size when it is true.
// "TIMER_TYPE" names the prototype.

#include "objects/Ov_Load_Save_Context.h"
#include "object_types/base/Object_Kinds.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Save_Object_Method.h"

// The property entry of time slots: LABEL "property:", SLOT_FOR_VALUE 0, text_to_time and
// time_to_text.
extern Ov_Object Edit_Time_Prop;

extern const Ov_Save_Object_Method save_timer;  // "save_timer"
extern const Ov_Load_Method load_timer_method;   // "load_timer"
extern const Ov_Load_Method load_timer1_method;  // "load_timer1"

// Makes Edit_Time_Prop and Timer_Proto for the menu bar (the object that holds the program's
// state slots; its TIMER_LIST lists the running timers) and the application's undo handler
// (which records every tick), and registers "TIMER", "TIMER1" and "TIMER_TYPE" with the
// default context. Needs the toolkit started with the animation and widget modules, the events'
// prototypes and the editor's.
void init_timer_prototype(const Ov_Object& menubar, const Ov_Object& undo_handler);
// Destroys what init_timer_prototype made and empties the handles.
void cleanup_timer_prototype();
