#pragma once

// Flip books and page flipping: the formula that keeps a deck's flip book consistent (the
// empty sign, the index), the flip, lid and shuffle controls of a row of page-flip buttons,
// the switch of the arrows to reshuffling, and the stand-alone page-flip control that
// follows its deck. The deck of a button's command is found the same way everywhere: the
// command's owner is the button (or the arrows panel), whose owner is the row, whose
// OPERATES_ON is the deck.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// "flip_book_parts_watcher" (bool), the ACTIVE of a deck's flip book: true while it has a
// card to flip. Without cards the empty sign (kept in EMPTY_PART) becomes the only page and
// VALUE becomes 0; once cards come, the sign leaves the pages and waits in EMPTY_PART as a
// plain value; an index past the last page becomes 0. False when EMPTY_PART holds nothing.
extern Ov_Formula flip_book_parts_watcher;
// "flip_book_active" (bool), the ACTIVE of the flip command: the ACTIVE of the flip book of
// its row's deck; false without a row.
extern Ov_Formula flip_book_active;
// "lid_is_open" (object), the LABEL of the lid's command: its VALUE_1 (the open lid) while the
// deck is ACTIVE, else its VALUE_2 (the closed lid).
extern Ov_Formula lid_is_open;
// "select_flip_color" (style), the FILL_STYLE of the flip arrows: Ov_Motif_Light_Green while
// their RESHUFFLE_ACTIVE is true, else Ov_Motif_Gray.
extern Ov_Formula select_flip_color;
// "select_flip_command" (object), the COMMAND of the flip arrows: their RESHUFFLE_COMMAND part
// while RESHUFFLE_ACTIVE is true, else their FLIP_COMMAND part (the null object when the part
// is missing).
extern Ov_Formula select_flip_command;
// "satellite_cut_inactive" (bool), on the arrows' inactive-commands object: whether the
// SATELLITE_OBJECT of the arrows' OPERATES_ON is the arrows panel itself.
extern Ov_Formula satellite_cut_inactive;
// "expand_shuffle_size" (int), the ITEM_OFFSET of the shuffle button: 2 in the Windows look,
// else 1.
extern Ov_Formula expand_shuffle_size;
// "merge_flip_visible" (bool), the VISIBLE of a stand-alone control: its PARENT_VISIBLE and
// SUB_VISIBLE.
extern Ov_Formula merge_flip_visible;
// "follow_original" (int), the LEFT of a stand-alone control: keeps the control in its deck's
// window group, directly below the deck in stacking order, 5 pixels under the deck with the
// right edges aligned (it sets TOP and PARENT_VISIBLE and answers LEFT). A control shown on
// a card's face (VIEWER_OBJECT), or one without an owner, keeps its prototype's LEFT; 0 when
// the deck or its window group is missing.
extern Ov_Formula follow_original;
// "remove_if_destroyed" (bool, always false), the SATELLITE_REMOVER of a stand-alone control:
// takes the control out of its owner when its deck has left every window group, and puts it
// back into the deck's window group when the deck returns and still names it as its
// SATELLITE_OBJECT. A control on a card's face stays put.
extern Ov_Formula remove_if_destroyed;

// The flip command's methods: "flip_book_do" turns the deck one page, "left" (an arrow whose
// VALUE is true) to the next index and "right" to the one before, wrapping around; the
// command keeps the deck, the old and the new index. "flip_book_undo" and "flip_book_redo"
// give the deck its old or new index again.
extern const Ov_Object_Method flip_book_do;
extern const Ov_Object_Method flip_book_undo;
extern const Ov_Object_Method flip_book_redo;
// "toggle_lid": opens or closes the deck's lid (negates its ACTIVE_2); not undoable.
extern const Ov_Object_Method toggle_lid;

// The nearest owner of the object whose WINDOW_GROUP is true; the null object when none is.
Ov_Object find_window_group(const Ov_Object& object);
