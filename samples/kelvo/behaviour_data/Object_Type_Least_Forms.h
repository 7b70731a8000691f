#pragma once

// Least form until the object types land: the deck prototype, which the descriptions need
// first (a deck is located, and searched, through its flip book). The object types' module
// fills the handle with its real prototype at start-up.

#include "objects/Ov_Object.h"

// The deck prototype: an Ov_Group whose VALUE is the current card's index and whose
// FLIP_BOOK part, an Ov_Flip_Book_Group, holds the cards and stands for the deck's place and
// parts. Null until Make_Deck_Prototype.
extern Ov_Object Deck_Proto;

// Makes Deck_Proto, named "Deck_Proto", unless it exists. The graphics prototypes must have
// been made.
void Make_Deck_Prototype();
