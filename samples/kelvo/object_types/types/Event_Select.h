#pragma once

// The event selection dialog: a modal window, "Choose Events", that asks which of a set of
// named events to include in an operation. The caller sets the window's OPERATES_ON to the
// event names (strings) and its VALUE to a list of bools of the same length, true for each
// name offered; pops the window up and waits (Ov_Pop_Up_Window_And_Wait). The answer is a
// list of bools as long as OPERATES_ON, true for each name offered and still ticked, or no
// value when the user cancelled (Cancel or the window frame). Return answers as OK does.
//
// Event_Select, an Ov_Window laid out top to bottom, as wide as the wider of its framed
// panel and its buttons:
//   part PART, a bevelled frame 10 pixels round part PART, a Checkbox_Panel of the
//     offered names, all ticked at first;
//   the buttons "  OK  " and "Cancel".

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The dialog, registered as "Event Select"; the null object until make_event_select.
extern Ov_Object Event_Select;

// "fetch_event_names", the panel's ITEMS and VALUE: the names of the window's OPERATES_ON
// (the panel's owner's owner) whose flag in the window's VALUE is true, walking both lists
// together until VALUE ends.
extern Ov_Formula fetch_event_names;
// "maximum_of_min_widths", the window's WIDTH: the largest over its parts of the part's
// MIN_WIDTH when that holds a value, else its WIDTH; 0 without parts.
extern Ov_Formula maximum_of_min_widths;

// "event_okay_do": ends the wait of the command's window with one bool per name, true when
// the name is among the ticked labels.
extern const Ov_Object_Method event_okay_do;
// "event_cancel_do": ends the wait of Event_Select with no value; also the window's
// ~DESTROY_WINDOW_METHOD~.
extern const Ov_Object_Method event_cancel_do;

// Builds Event_Select, invisible and off the screen (the wait puts it there). Needs the
// toolkit started with the widgets.
void make_event_select();
// Destroys Event_Select; the handle is emptied.
void cleanup_event_select();
