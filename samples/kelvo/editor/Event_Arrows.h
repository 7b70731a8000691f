#pragma once

// Event arrows: to teach what a mouse gesture on an object does, the user picks an arrow in
// the arrow palette (click, double click, down, double down, drag, up) and drops it on the
// drawing. Each drop places an instance of the chosen arrow in the mouse-state holder,
// advances the holder's Mouse_State and runs the matching mouse event, whose behaviour then
// runs or is demonstrated.
//
// The nine mouse events are instances of Mouse_Event_Proto ("Mouse Event Proto", an
// Input_Event with DOWN_ARROW, LAST_ARROW and MOVE_ARROW), parts of the drop command under
// CLICK_EVENT, DBLCLICK_EVENT, DOWN_EVENT, DBLDOWN_EVENT, DRAG_EVENT, DBLDRAG_EVENT,
// UP_EVENT, DBLUP_EVENT and MOVE_EVENT and named "Mouse_Click", "Mouse_DblClick",
// "Mouse_Down", "Mouse_DblDown", "Mouse_Drag", "Mouse_DblDrag", "Mouse_Up", "Mouse_DblUp" and
// "Mouse_Move". Each acts on the arrow just dropped: its OBJECT_MODIFIED follows the
// command's DOWN_ARROW (the two down events) or LAST_ARROW (the others).
//
// Slots are read with plain reads: a missing one ends the program.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The prototype of the nine mouse events; null until make_mouse_event_prototypes.
extern Ov_Object Mouse_Event_Proto;

// "arrow_is_selected", the drop interactor's ACTIVE: the TOOL_ITEM_VALUE of the chosen item
// of its PALETTE is 6 (an event arrow).
extern Ov_Formula arrow_is_selected;

// "drop_arrow_do" (command, object, location): the holder is the owner of the command's
// interactor (it becomes the command's OPERATES_ON); a new instance of the palette's chosen
// arrow is placed at the location's first point (taken into the holder's coordinates) and
// added to the holder, and the palette goes back to its DEFAULT_VALUE. The holder's state and
// arrows go through the transition of that state and the arrow's MOUSE_STATE (arrows that
// leave the gesture are taken out of the holder); OLD_VALUE and VALUE of the command keep
// [state, down, last, move] before and after, the holder, the command and the chosen event
// get the new arrows, and the event becomes the command's IMPLEMENTATION_PARENT, so that it
// runs next. A holder in MOUSE_CLICK, or an arrow of MOUSE_MOVE, ends the program with
// "Bad switch".
extern const Ov_Current_Location_Method drop_arrow_do;
// "drop_arrow_undo", "drop_arrow_redo": the holder (the command's OPERATES_ON) goes back to
// the state and arrows of OLD_VALUE, or forward to those of VALUE; exactly the arrows of
// that state are shown in it.
extern const Ov_Object_Method drop_arrow_undo;
extern const Ov_Object_Method drop_arrow_redo;

// Makes Mouse_Event_Proto and gives the "drop_arrows" interactor: an
// Ov_New_Points_Interactor of one point, not as a line, PRIORITY 400, ACTIVE
// arrow_is_selected, GRID_METHOD choose_grid10_method, whose COMMAND "arrow_drop_command"
// holds OPERATES_ON, DOWN_ARROW, LAST_ARROW and MOVE_ARROW (empty), the nine events, the
// three methods above and an empty IMPLEMENTATION_PARENT. The caller adds OPERATES_ON (the
// drawing area), PALETTE (the arrow palette) and MENUBAR and makes it a part of the
// mouse-state holder. init_editor_parts must have run.
Ov_Object make_mouse_event_prototypes();

// Destroys Mouse_Event_Proto (with the events made from it) and empties its handle.
void cleanup_mouse_event_prototypes();
