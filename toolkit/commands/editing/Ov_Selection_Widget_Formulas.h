#pragma once

// The formulas by which the selection-handles widget (Ov_Selection_Widgets.h) wires its
// parts to itself, and the small ones of the widget itself. Each is a named formula (or,
// for the where-test, a method) registered under its name. "The widget" of an interactor or
// a command is the object that owns it (for a command, the owner of its interactor); a part
// without one gets the answer given for that case.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// [SECTION] The widget's own

// "width_from_owner_or_zero", "height_from_owner_or_zero": the widget covers its owner: the
// owner's INNER_WIDTH (INNER_HEIGHT) when the owner is a scrolling group, else its WIDTH
// (HEIGHT); 0 without an owner.
extern Ov_Formula width_from_owner_or_zero;
extern Ov_Formula height_from_owner_or_zero;

// "set_command_and_move_old_owner", of ~SET_COMMAND_OLD_OWNER~: makes the widget the
// SAVED_OLD_OWNER of the commands in its COMMAND and Ov_MOVE_GROW_COMMAND (created when
// missing), also of a command put there later; gives 1.
extern Ov_Formula set_command_and_move_old_owner;

// "remove_from_value_if_invalid", of LAYOUT (it lays nothing out; gives 0): keeps VALUE to
// the selected objects that can be seen. When an item is not visible up to the screen, or
// is no object at all, VALUE is made the widget's own and private, and every such item is
// deleted from it in place (and the change announced). Depends on VALUE and on the VISIBLE and OWNER of
// each selected object and of its owners up to the screen, and on its LEFT, so that hiding
// an object or a group above it, or taking it out of its group, takes it out of the selection.
extern Ov_Formula remove_from_value_if_invalid;

// [SECTION] Wiring the parts

// "return_move_inter", of RUN_ALSO: the widget's ~MOVE_INTERACTOR~, so that the move
// interactor sees the press that selected; 0 when there is none.
extern Ov_Formula return_move_inter;

// "owner_start_where_operates_on" (interactor, widget, window, x, y): the widget's
// START_WHERE_TEST applied to its OPERATES_ON (the object of the group under the point by
// default); the null object while OPERATES_ON holds no object.
extern const Ov_Where_Method owner_start_where_operates_on;

// "compute_click_start_when", "compute_drag_start_when", "compute_mg_start_when": the
// widget's START_WHEN (an input character, its name, or a list of either) as a list of
// input characters made into clicks, into drags, or into plain presses for growing (no
// shift or any-modifier, a down state for any state, a single click for any count).
// Without a widget: "LEFT_CLICK", "LEFT_DRAG", "LEFT_DOWN". A START_WHEN of any other kind
// ends the program with "Ov_START_WHEN slot has wrong type".
extern Ov_Formula compute_click_start_when;
extern Ov_Formula compute_drag_start_when;
extern Ov_Formula compute_mg_start_when;

// "ov_drag_drop_on", of ALL_WINDOWS: whether the widget's DROP_TARGET_TEST holds a value.
extern Ov_Formula ov_drag_drop_on;
// "ov_operates_list", of MULTI_OWNERS: the OPERATES_ON of every widget in the widget's
// MULTI_SELECTIONS, in order, when that is a list; else an empty list.
extern Ov_Formula ov_operates_list;

// "get_owners_move_grow_command", of the move and grow commands' IMPLEMENTATION_PARENT: the
// widget's Ov_MOVE_GROW_COMMAND when it is a command; else the null object.
extern Ov_Formula get_owners_move_grow_command;
// "move_or_grow_label", of Move_Grow_Command's LABEL: "Grow" while its GROWING holds, else "Move".
extern Ov_Formula move_or_grow_label;

// "grow_grid_x_from_owner", "grow_grid_y_from_owner", "grow_grid_method_from_owner", of the
// grow interactor's grid: the widget's SELECT_GRID_GROW_X (_Y, _METHOD) while it holds a
// value, else its GRID_X (GRID_Y, GRID_METHOD); integers for the two grids (0 without a
// widget), the value itself for the method.
extern Ov_Formula grow_grid_x_from_owner;
extern Ov_Formula grow_grid_y_from_owner;
extern Ov_Formula grow_grid_method_from_owner;
