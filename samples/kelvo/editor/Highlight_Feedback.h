#pragma once

// The highlight marks. While a behaviour dialog is up (DIALOG_NAME not 0), a right click on
// an object of the drawing (or among the event arrows) toggles its mark in the behaviour
// control's HIGHLIGHTED_OBJECTS, with what the mark implies (Highlight_Lists.h); every
// window that shows a marked object, or a copy of it in a card view, draws a yellow and
// green outline round it.
//
// make_highlight_feedback gives the group "Highlight Selection": BEHAVIOR_CONTROL (an empty
// object until the shell fills it; the shell also sets OPERATES_ON to the objects a right
// click marks in, [mouse-state holder, drawing area]), START_WHERE_TEST Ov_Inter_In_Leaf
// (the innermost object under the mouse), as large as its owner (the window), which are
//   ~INTERACTOR~, the one-shot interactor "highlight" started by any right press
//     (operates_start_where_or_none, active while control_not_waiting), whose command runs
//     highlight_do and is kept out of the undo history;
//   the map "highlight feedback" of "Highlight Feedback" items (Feedback_Item.h: a yellow
//     outline 4 thick under a green one 2 thick, one pixel inside it) over
//     pick_out_highlight_items, as large as the group.
// The group and the map take their owner's size rather than their parts': sized by their
// parts, every outline added or removed would measure all the others again.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The marking command's DO method: toggles the command's VALUE (a ghost group's ghost for
// the group) in the HIGHLIGHTED_OBJECTS of the BEHAVIOR_CONTROL of the interactor's owner,
// storing a changed copy of the list. Nothing for an invalid VALUE, nor for a delete marker
// or one of its brackets (marked_object_of).
void highlight_do(Ov_Object command);
extern const Ov_Object_Method highlight_do_method;

// The marking map's ITEMS: the owner's control's HIGHLIGHTED_OBJECTS with the copies card
// views show, those shown in the owner's WINDOW.
extern Ov_Formula pick_out_highlight_items;
// The marking interactor's ACTIVE: its owner's control's DIALOG_NAME is not 0.
extern Ov_Formula control_not_waiting;

// A where-test over the owner's OPERATES_ON (one object or a list of them): for a target
// under the point (inside it and all its owners), what the owner's START_WHERE_TEST finds
// in it; for a list, the first such result that is valid and not the target itself. The
// null object otherwise.
Ov_Object operates_start_where_or_none(Ov_Object interactor, Ov_Object owner, Ov_Object window, int x, int y);
extern const Ov_Where_Method operates_start_where_or_none_method;

// A new "Highlight Selection" group, as described above.
Ov_Object make_highlight_feedback();
