#pragma once

// The Behavior menu's commands on the behaviours taught to the selected objects: Simplify
// Behavior puts a simplified copy in place of each chosen behaviour, Delete Behavior takes it
// away, both undoable; Print Behavior opens a behaviour display per behaviour. Also the step
// that gives copies made by Copy, Paste and Duplicate the behaviours of their originals.
//
// Where the events of a selected object are (tested in this order):
//   a button, string box, number box, check box or radio button: one event, the
//     IMPLEMENTATION_PARENT of its COMMAND ("Command:");
//   a timer: the toggle event of the COMMAND of part PART of part BUTTONS and the step event
//     of the COMMAND of part BUTTONS of part BUTTONS ("Toggle Behavior" / "Timer Toggle:",
//     "Step Behavior" / "Timer Step:");
//   a window view: the nine mouse events of the object in its MOUSE_STATE ("Click Event" ...
//     "Move Event", shown under their slot names);
//   a page-flip control: the shuffle and card-select events ("Shuffle Behavior" / "Shuffle:",
//     "Card Select Behavior" / "Page Flip:").
// A behaviour is what an event holds in ACTIONS; no object there means none.
//
// Simplify and Delete record, one entry per object they changed: OBJECT_MODIFIED (the
// objects), OLD_VALUE and VALUE (for a widget its behaviour before and after; for the others
// the list of their events' behaviours, in the order above).

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// "simplify_behavior_do" and "delete_behavior_do". When an object has several behaviours the
// "Event Select" dialog asks which to change (a cancel changes none of them, though the object
// is still recorded); with one, that one changes unasked. Objects without behaviours are
// passed over.
extern const Ov_Object_Method simplify_behavior_do;
extern const Ov_Object_Method delete_behavior_do;
// "modify_behavior_undo" puts the behaviours of OLD_VALUE back; "modify_behavior_redo" those
// of VALUE. The very behaviour objects come back, not copies.
extern const Ov_Object_Method modify_behavior_undo;
extern const Ov_Object_Method modify_behavior_redo;
// "print_behavior_do": a behaviour display for each behaviour of each selected object, in
// selection and event order.
extern const Ov_Object_Method print_behavior_do;

// "duplicate_behavior_do", above Copy, Paste and Duplicate: the copies those made (the list in
// the command's OBJECT_MODIFIED: the clipboard's contents after a copy, the new objects after
// a paste or duplicate) take the behaviours of their originals, re-pointed at the copies.
extern const Ov_Object_Method duplicate_behavior_do;
