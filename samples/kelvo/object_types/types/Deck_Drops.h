#pragma once

// Dropping objects onto a deck, with undo and redo, and the two walks the drop and the
// editor share. The drop runs as the deck's drop-target command: the toolkit's selection
// widget asks DROP_TARGET_TEST while a drag hovers and runs DO_METHOD on the drop; the
// command is then recorded through its Move_Grow_Event like a move.

#include "commands/editing/Ov_Selection_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The object types' procedure of the hook find_selection_widget (through which the editor
// and the drop reach it): the SELECTION_WIDGET of the object or of its nearest owner that
// holds a valid one; the null object when none does.
Ov_Object selection_widget_of(const Ov_Object& object);

// "deck_drop_test": whether the deck (the owner of the command's OPERATES_ON, its flip book)
// takes the dragged value. Refused: an inactive deck (lid closed, guides hidden), a deck
// inside a Ghost_Group (below the nearest window group), a value that is no list, and a
// list that holds the deck, a part of it, or an object the deck lies inside (also through
// card views).
extern const Ov_Drop_Target_Interim_Do_Method deck_drop_test;
// "deck_drop_do": moves the dropped objects into the flip book before the current card,
// from the last to the first so they keep their list order, each at (0, 0). The command
// keeps the objects (OBJECT_MODIFIED), their locations before and after (OLD_VALUE,
// VALUE), the first object's former owner, its part order and, for another deck's flip book,
// the page that deck showed (OLD_OWNER, OLD_ORDER, OLD_PAGE), and the flip book with its page
// order before the drop (NEW_OWNER, NEW_ORDER). When the objects came from another selection
// widget, the first becomes the deck's selection. A value that is no list records empty
// lists and moves nothing.
extern const Ov_Drop_Target_Do_Method deck_drop_do;
// "deck_drop_undo": each object goes back to its former owner at its former place (a line
// by its ends, anything else by LEFT and TOP). An object whose former owner is gone stays in
// the deck. Part orders are not restored.
extern const Ov_Object_Method deck_drop_undo;
// "deck_drop_redo": the objects go into the flip book again, at (0, 0), first to last.
extern const Ov_Object_Method deck_drop_redo;
