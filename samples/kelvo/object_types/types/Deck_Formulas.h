#pragma once

// The formulas that keep a deck consistent and lay it out, and the card's top card. Each is
// a registered formula, found by its name; none ends the program on a missing slot or a
// null object (they give the empty result instead).

#include "objects/Ov_Formula.h"

// "value_wrap_around" (int, always 0), the deck's VALUE_TAMER: brings the deck's VALUE
// between 0 and the number of pages of its flip book less one (0 without pages), setting it
// only when it changes. A remainder, so a huge index costs no more than a small one.
extern Ov_Formula value_wrap_around;
// "deck_is_active" (bool): the deck's ACTIVE_2 and SUB_VISIBLE.
extern Ov_Formula deck_is_active;
// "guides_are_visible" (bool): from the deck's owner up, the first object that has a
// SELECTION_WIDGET slot decides: the GUIDE_OBJECT of its selection widget's MENUBAR. False
// when no owner has one, or the widget or its menu bar is missing.
extern Ov_Formula guides_are_visible;
// "width_of_deck" (int): the flip book's right edge, or the button row's when guides show
// and it is further right, plus 10.
extern Ov_Formula width_of_deck;
// "height_of_deck" (int): the bottom of the button row when guides show, else of the flip
// book, plus 10.
extern Ov_Formula height_of_deck;
// "shuffle_sign_visible" (bool), on the shuffle sign: its deck's FLASH and SUB_VISIBLE.
extern Ov_Formula shuffle_sign_visible;
// "red_line_is_on" (bool), on the drop indicator: false while the deck's guides are hidden,
// true while it flashes, else the INTERIM_SELECTED of its DROP_TARGET command (a drag with an
// acceptable load hovers over it).
extern Ov_Formula red_line_is_on;
// "top_card" (object): the first object of the card's CONTENTS, or the null object.
extern Ov_Formula top_card;
