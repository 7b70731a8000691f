#pragma once

// The small commands behind the File, View and Behavior menus: ending the program, flipping
// a boolean setting with undo, stopping every running timer with undo, the labels that name
// the setting a toggle would change, and the formula that picks the selection the editing
// commands work on. Each is a named, static method or formula, stored in a command's slot by
// the menus and the command prototypes.
//
// A toggle command carries OPERATES_ON (the object holding the setting: the menu bar),
// SLOT_FOR_VALUE (the int key of the boolean setting), VALUE and OLD_VALUE (bools). The stop
// command carries MENUBAR and, after it ran, OBJECT_MODIFIED (the timers it stopped); the
// menu bar's TIMER_LIST lists the running timers and PAUSED holds them.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// Ends the main loop at the end of the pass under way; the program then shuts down. Nothing
// is asked, whether or not the document has unsaved changes. The menu bar is not read.
void quit_program(const Ov_Object& menubar);

// "menu_quit": quit_program with the command's MENUBAR.
extern const Ov_Object_Method menu_quit;

// "toggle_do": the setting becomes the opposite of its truth value; OLD_VALUE records the
// old value, VALUE the new. "toggle_undo" writes OLD_VALUE back, "toggle_redo" VALUE.
extern const Ov_Object_Method toggle_do;
extern const Ov_Object_Method toggle_undo;
extern const Ov_Object_Method toggle_redo;

// "stop_timer_do": switches off every timer of the menu bar's TIMER_LIST, records them in
// OBJECT_MODIFIED and empties the list. "stop_timer_undo" switches them on again, gives the
// list back and pauses them (PAUSED true); "stop_timer_redo" switches them off again.
extern const Ov_Object_Method stop_timer_do;
extern const Ov_Object_Method stop_timer_undo;
extern const Ov_Object_Method stop_timer_redo;

// The labels of the View and Behavior menus' toggles, following the setting of the toggle's
// OPERATES_ON object:
//   "guide_hiding_label"        GUIDE_OBJECT  "Hide Guide Objects" / "Show Guide Objects"
//   "create_mark_hiding_label"  CREATE_MARK   "Hide Create/Delete Marks" / "Show Create/Delete Marks"
//   "pause_timer_label"         PAUSED        "Restart Timers" / "Pause All Timers"
// (the first label while the setting is true).
extern Ov_Formula guide_hiding_label;
extern Ov_Formula create_mark_hiding_label;
extern Ov_Formula pause_timer_label;

// "find_selected_widget" (object), on the menu bar: the first selection widget of its
// MULTI_SELECTIONS whose VALUE lists objects, else its DEFAULT_SELECTION.
extern Ov_Formula find_selected_widget;
