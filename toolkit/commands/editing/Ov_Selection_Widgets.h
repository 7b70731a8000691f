#pragma once

// The module "Selection_Widgets" (priority 5.4, after the button and text widgets; no
// cleanup: its prototypes descend from the graphics', interactors' and commands' and go with
// them). It registers the names of the selection keys (Ov_Selection_Slot_Keys.h) and the
// selection method types, then makes, in this order:
//   1. Ov_One_Selection_Handle, the prototype of handle sets (Ov_Selection_Handles.h);
//   2. the keys that move the selection: right arrow, left arrow, Home and End, any modifiers;
//   3. Selection_Handles, the map of handle sets, one per selected object;
//   4. the drag feedback objects: Sel_Rect_Feedback (a dashed rectangle, also the rubber
//      band), Sel_Line_Feedback (a dashed line) and Fake_group (an invisible rectangle that
//      stands for a selection of several objects while it is dragged);
//   5. Ov_Selection_Widget with its slots, its six interactors and its two commands.
//
// A selection-handles widget lets the user pick graphical objects of one group, marks each
// with handles, and drags them to move or resize them. It is a group that covers its owner
// and draws nothing but the handles. An application makes an instance, sets its OPERATES_ON
// (the group whose parts can be selected) and adds it to the owner of that group, above it;
// it reads and writes VALUE, the list of selected objects in the order they were selected
// (writing it records nothing; the handles follow). What else it may set, with its default:
//   START_WHEN          "ANY_LEFT_DOWN": the press that selects; clicks, drags and the grow
//                       press are derived from it (Ov_Selection_Widget_Formulas.h)
//   START_WHERE_TEST    Ov_Inter_In_Part: finds the object under the pointer in OPERATES_ON
//   REGION_WHERE_TEST   Ov_Group_Parts_Inside: the objects a rubber band selects
//   ACTIVE              true: all the widget's interactors follow it
//   FILL_STYLE          Ov_Black: the handles' style
//   GRID_X, GRID_Y, GRID_METHOD  0, 0, false: the grid of moving, and of growing unless
//                       SELECT_GRID_GROW_X, _Y, _METHOD hold values (no value)
//   MULTI_SELECTIONS    false, or a list of widgets sharing one selection
//   DROP_TARGET_TEST    false, or the where-test of drop targets
//   SELECT_CLOSEST_POINT_STYLE   0, or the style of the handle nearest the last press;
//                       SELECT_CLOSEST_POINT_METHOD (Ov_Default_Closest_Select_Point) records it
//                       in SELECT_CLOSEST_POINT_OBJ and SELECT_CLOSEST_POINT_WHERE
//   SPECIAL_HANDLE      no value, or an object drawn in place of each handle (its size the
//                       handles')
//   SELECT_CENTER_DOT   false: a dot in the middle of each selected object
//   Ov_SELECTION_MOVE_CHARS  the keys that move the selection
//   the IMPLEMENTATION_PARENT of its COMMAND (Selection_Command) and Ov_MOVE_GROW_COMMAND
//                       (Move_Grow_Command): -1 keeps selections out of the undo history (any
//                       other value than an object or nothing does), 0 records them; moves and
//                       resizes are recorded with Move_Grow_Command at the top of their chain.
// Its parts: FEEDBACK_OBJECT the map; ~INTERACTOR~ inter_in_sel_widget (selects by a press,
// Ov_Pointer_Selection.h); ~MOVE_INTERACTOR~ move_inter_in_handle (drags the selection);
// ~SELECT_OUTSIDE_INTERACTOR~ sel_widget_background (a click on empty space);
// ~BACKGROUND_INTERACTOR~ drag_in_background (the rubber band);
// ~Ov_MOVE_SEL_FOR_BACK_INTERACTOR~ sel_forward_backwards (the keys); ~GROW_INTERACTOR~
// grow_inter_in_handle (resizes by a handle); COMMAND Selection_Command; Ov_MOVE_GROW_COMMAND
// Move_Grow_Command. Commands put into COMMAND or Ov_MOVE_GROW_COMMAND get the widget as their
// SAVED_OLD_OWNER; each instance drags with feedback objects of its own. Moving the selection
// is Ov_Selection_Moving.h's, moving it by keys Ov_Keyboard_Selection.h's.

#include "objects/Ov_Object.h"

class Ov_Module_Init_Entry;

// [SECTION] Prototypes (null objects until the module starts)

extern Ov_Object Ov_One_Selection_Handle;
extern Ov_Object Ov_Selection_Widget;

// The module's initializer: the steps above in their order.
void Selection_Widgets_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Selection_Widgets_Module;
