#pragma once

// The drawing area's drop target: what happens when selected objects are dragged onto the
// drawing's background. The move interactor asks the test when the drag enters the target's
// owner; a test answering 1 takes the drag over (the feedback hides, a drop there is refused
// with a beep), 0 lets the move go on.

#include "commands/editing/Ov_Selection_Method_Types.h"
#include "objects/Ov_Object.h"

// Whether the object is a window view (an instance of Visible_Region) or holds one among its
// graphical parts at any depth, searched depth first in list order.
bool is_or_contains_window_view(const Ov_Object& object);

// "background_drop_test" (command, location, dragged value), the DROP_TARGET_TEST of
// Background_Drop_Target:
//   - a value that is no list, or an empty list: 0;
//   - it records the orders for the move: when the dragged objects come from another owner
//     (the first one's owner), NEW_ORDER := a copy of the target owner's parts, OLD_ORDER :=
//     a copy of the old owner's pages (a flip book) or parts, OLD_OWNER := the old owner,
//     OLD_PAGE := the page its deck shows when it is a deck's flip book (page_shown);
//     otherwise both orders empty, OLD_OWNER the null object and no OLD_PAGE;
//   - objects that already lie in the target's owner: 0;
//   - in a card editor's drawing (its DIALOG set): 1 as soon as a card or deck contains or
//     shows the drawing (is_inside_or_viewed_by), or another object is or holds a window
//     view; else 0;
//   - elsewhere: 1 as soon as an object is or holds a window view; else 0.
extern const Ov_Drop_Target_Background_Interim_Do_Method background_drop_test;
