#pragma once

// Selecting in the drawing area. In select mode the user selects, moves, resizes and drops
// objects of the drawing with the toolkit's selection-handles widget; this is how the
// program configures it: which press selects what (ghosts are looked through, and presses
// inside an active widget's working area are left to the widget), which objects a rubber
// band takes, where dropped objects land (only decks take them), how a move is recorded as
// a demonstrable Move_Grow_Event with the drop target's ordering, the centre marks over
// selected objects, and the double click that opens the property editor of a selected
// object.
//
// Reads that may meet missing slots in the where-tests are made without error; the others
// (MENUBAR, BEHAVIOR_CONTROL, DIALOG_NAME, PALETTE, TOOL_ITEM_VALUE, a widget's BOX_WIDTH,
// LABEL and ~TEXT_WIDGET_BOX_LEFT~, a deck's FLIP_BOOK and PAGE_FLIP) are plain reads, and
// a missing slot ends the program.

#include "commands/editing/Ov_Selection_Method_Types.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// "in_part_but_not_ghost", the widget's START_WHERE_TEST (interactor, object, window, x, y):
// the part of the drawing under the point that a press selects, or the empty object. Nothing
// while the event arrows of a demonstration are shown under the point (the mouse-state
// holder of the widget's owner is active and no behaviour dialog is up), on a ghost with
// nothing real below it, on a deck's shuffle or empty sign, inside the working area of an
// active widget (a button, page-flip control, check box, radio button, timer or text input
// leaves its press to the widget except near its edge) or on a deck's page-flip control.
// Elsewhere on an active deck, the part of its flip book under the point when there is one.
extern const Ov_Where_Method in_part_but_not_ghost;
// "select_parts_inside", the widget's REGION_WHERE_TEST (widget, group, band): the group's
// parts, ghosts left out, whose whole place lies inside the band, in the order of the parts.
extern const Ov_In_Region_Method select_parts_inside;
// "in_drop_target", the widget's DROP_TARGET_TEST (interactor, object, window, x, y): the
// deck (or the innermost deck in its flip book) whose flip book lies under the point, nearest
// to the leaf under it; the empty object anywhere else, where a drop is a plain move.
extern const Ov_Where_Method in_drop_target;
// "transfer_ordering", the DO_METHOD of the move/grow event: copies OLD_ORDER, NEW_ORDER,
// OLD_OWNER and OLD_PAGE from the DROP_TARGET of the moved object's owner when it has a valid
// one (else OLD_OWNER is that owner), and sets NEW_OWNER to the owner.
extern const Ov_Object_Method transfer_ordering;
// "select_tool_is_selected", the widget's ACTIVE: the chosen item of its PALETTE has
// TOOL_ITEM_VALUE 1.
extern Ov_Formula select_tool_is_selected;

// "in_leaf_but_not_ghost", the START_WHERE_TEST of "edit prop": the innermost leaf under the
// point of a part (ghosts looked through) of the VIEWER_OBJECT of the interactor's owner,
// when that part is selected in the interactor's SELECTION_WIDGET (whose VALUE is a list:
// anything else selects nothing); else the empty object.
extern const Ov_Where_Method in_leaf_but_not_ghost;
// "edit_prop_click_do": opens the property editor of the command's VALUE.
extern const Ov_Object_Method edit_prop_click_do;

// The shell's procedure that opens the property editor of an object. The shell installs it
// at start-up (the property editors are the object types'); without it the default opens
// nothing.
using Open_Property_Editor_Procedure = void(const Ov_Object& object);
extern Open_Property_Editor_Procedure* open_property_editor_procedure;

// Gives the selection widget, an Ov_Selection_Widget named "selection" with the tests above,
// GRID_METHOD choose_grid10_method, ACTIVE select_tool_is_selected, empty MENUBAR and
// TOOLBAR, MULTI_SELECTIONS from the MENUBAR's, a Move_Grow_Event (transfer_ordering, the
// command's objects and values) as its move/grow command's IMPLEMENTATION_PARENT, the
// PRIORITY of its ~SELECT_OUTSIDE_INTERACTOR~ -200, and a map of centre marks (a small white
// and black cross on the centre of each selected object). The caller sets OPERATES_ON,
// PALETTE and the ~BACKGROUND_INTERACTOR~'s PRIORITY. init_editor_parts must have run.
Ov_Object make_selection_widget();

// Gives the "edit prop" interactor: an Ov_One_Shot_Interactor on "DOUBLE_LEFT_DOWN",
// START_WHERE_TEST in_leaf_but_not_ghost, PRIORITY 300, HOW_SET Ov_CHOICE_SET, SET_SELECTED
// false, an empty SELECTION_WIDGET, its command running edit_prop_click_do and never
// recorded (IMPLEMENTATION_PARENT true).
Ov_Object make_edit_prop_interactor();
