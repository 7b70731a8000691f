#pragma once

// Creating new objects in the drawing by rubber band. While a drawing tool is chosen in the
// tool palette, the creation interactor "create_objects" lets the user drag a rectangle (or
// a line, for the line tools) in the drawing area; at the release a new instance of the
// chosen tool's prototype takes the band's place with the current colours, and the creation
// runs as a Create_Object_Event, so that it is undone, redone and demonstrated as one step.
//
// The palette item chosen (the interactor's PALETTE's VALUE) carries TOOL_ITEM_VALUE (1
// select, 2 box-shaped objects, 3 string and number boxes, 5 lines, 6 event arrows, 8 objects
// placed by a click; 4 and 7 band as well) and ITEM_PROTOTYPE. The interactor's COLOR (the
// colour selector) carries LINE_SLOT and FILL_SLOT (styles) and GUIDE_OBJECT. Slots are read
// with plain reads: a missing one ends the program.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// "tool_is_line" (the interactor's AS_LINE): the chosen item's TOOL_ITEM_VALUE is 5.
extern Ov_Formula tool_is_line;
// "rubber_bandable_tool_is_selected" (its ACTIVE): the value is 2, 3, 4, 5, 7 or 8.
extern Ov_Formula rubber_bandable_tool_is_selected;
// "choose_feedback_object" (its FEEDBACK_OBJECT): the ~LINE_FEEDBACK_OBJECT~ of the
// interactor's owner while AS_LINE holds, else its ~RECT_FEEDBACK_OBJECT~.
extern Ov_Formula choose_feedback_object;

// "create_new_object" (interactor, band, old object): a copy of a valid old object, else a
// new instance of the chosen tool's prototype placed on the band. A band below 10 pixels
// across becomes 40 (a short line 40 long along its longer side); the object's own
// TOOL_ITEM_VALUE decides what it takes: the width only (3: its height stays, and a click
// leaves its width too), the height only (4), or both; size only while the object's GROWING
// holds; the selector's line and fill styles (where the object has those slots) and guide
// flag unless it is 3, 4 or 8.
// Unless the tool was chosen with a double click the palette goes back to its
// DEFAULT_VALUE. The object is added to the drawing area (the interactor's OPERATES_ON) and
// given back; a copy leaves palette and styles alone.
extern const Ov_Create_New_Object_Method create_new_object;

// Gives the creation interactor: an Ov_New_Points_Interactor named "create_objects" with the
// formulas above, CREATE_NEW_OBJECT_METHOD create_new_object, GRID_METHOD
// choose_grid20_method, PRIORITY 400, INTER_BEEP_ON_ABORT false, and as its command's
// IMPLEMENTATION_PARENT a new Create_Object_Event whose OBJECT_MODIFIED follows the
// command's and whose MOVED_PARTS is an empty list. The caller adds PALETTE, COLOR, MENUBAR
// and OPERATES_ON and places it in the window. init_editor_parts and the events' prototypes
// must have been made.
Ov_Object make_create_objects_interactor();
