#pragma once

// Shuffling a deck: the shuffle button of its page-flip row and the card editor's menu item
// run it through their commands, with undo and redo. The order comes from the program's one
// pseudo-random generator, so a fresh run shuffles the same way every time.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// Shuffles the deck's cards: starts it flashing, then the command keeps the deck
// (OBJECT_MODIFIED), the page order before (OLD_VALUE, which keeps that order) and after
// (VALUE), and the flip book shows the new order. A deck without a flip book is left alone.
void shuffle_deck(Ov_Object command, Ov_Object deck);

// "shuffle_deck_do": shuffles the deck of the button's row (the OPERATES_ON of the
// command's owner's owner).
extern const Ov_Object_Method shuffle_deck_do;
// "shuffle_menu_do": shuffles the deck of the menu item that ran the command (the
// OPERATES_ON of the owner's owner of its SAVED_OLD_OWNER).
extern const Ov_Object_Method shuffle_menu_do;
// "shuffle_deck_undo", "shuffle_deck_redo": give the deck's flip book the order before
// (OLD_VALUE) or after (VALUE) again, without flashing.
extern const Ov_Object_Method shuffle_deck_undo;
extern const Ov_Object_Method shuffle_deck_redo;
