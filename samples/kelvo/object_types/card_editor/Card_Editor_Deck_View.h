#pragma once

// The deck area along the bottom of a card editor window: while the window edits a deck (its
// OPERATES_ON), a strip of the deck's cards in order, each miniature a Card showing the very
// card view of its card (no view of its own), a purple frame round the card being edited (the
// window's SELECTED), and yellow and green boxes round the cards the behaviour control holds
// in HIGHLIGHTED_OBJECTS. A click on a miniature edits its card; a right click toggles its
// highlight while the behaviour dialog is up. With no deck the area is hidden and 0 high.
//
// The area is made to be a part of the window's layout group, which is a part of the window:
// the area finds the window as its owner's owner, the strip five owners up (strip, deck view,
// deck column, deck area, layout group). The layout:
//   the deck area, an Ov_Group: WIDTH from owner, HEIGHT deck_editor_height, VISIBLE
//     deck_exists; parts: a grey Border_Rectangle as large as the area and, under PART, the
//     deck column, an Ov_Group as large as the area (vertical layout, offsets 3, 2, 3, 3)
//     holding an Ov_Text "The Deck" and
//   the deck view, a Scrolling_Group "deck view" filling the rest of the column, as large
//     inside as its parts, which are
//     under PART, the card strip, an Ov_Map laid out left to right (offsets and spacing 5)
//       with ITEMS get_deck_contents, SELECTED get_selected_card and as ITEM_PROTOTYPE a
//       Card whose OPERATES_ON is fetch_item_contents; its parts are the interactors
//       "select card" (select_card_from_deck) and "highlight card" (a right press,
//       highlight_card_from_deck, ACTIVE local_control_not_waiting), neither recorded;
//     the selected-card frame, an unfilled Ov_Rectangle in the purple wide line placed by
//       set_card_selected_position over its OPERATES_ON, the strip;
//     the highlight strip, an Ov_Map over find_highlighted_cards whose items are boxes 4
//       pixels outside their miniature: a yellow line 4 wide with a green one 2 wide inside.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// A new deck area as above, whose strip and highlight strip read the behaviour control's
// HIGHLIGHTED_OBJECTS and DIALOG_NAME. The card prototypes must exist.
Ov_Object make_card_editor_deck_area(const Ov_Object& behavior_control);

// The editor window that the object lies five levels below (as the deck area's strip does):
// its owner five levels up, or the null object.
Ov_Object editor_window_of_strip(const Ov_Object& strip);

// [SECTION] Formulas, registered by name. None ends the program on a missing window, deck or
// card: they answer the empty list, 0, false or the null object.

// "deck_exists" (bool), on the deck area: its window (owner's owner) has a valid OPERATES_ON.
extern Ov_Formula deck_exists;
// "deck_editor_height" (int), on the deck area: 150 while it is VISIBLE, else 0.
extern Ov_Formula deck_editor_height;
// "get_deck_contents" (list), on the strip: the FLIP_BOOK_PARTS of the window's deck, or the
// empty list.
extern Ov_Formula get_deck_contents;
// "get_selected_card" (object), on the strip: the window's SELECTED.
extern Ov_Formula get_selected_card;
// "fetch_item_contents" (object), on a miniature: the card view (OPERATES_ON) of its ITEM
// when that is a Card, else the ITEM itself.
extern Ov_Formula fetch_item_contents;
// "set_card_selected_position" (int), the frame's LEFT: when the strip's SELECTED is among
// its ITEMS, shows the frame 5 pixels round that item's miniature (setting TOP, WIDTH,
// HEIGHT and VISIBLE) and answers its left; otherwise hides the frame and answers 0.
extern Ov_Formula set_card_selected_position;
// "find_highlighted_cards" (list), on the highlight strip: the miniatures of the strip (its
// OPERATES_ON) whose items are in the BEHAVIOR_CONTROL's HIGHLIGHTED_OBJECTS, in the order
// of that list.
extern Ov_Formula find_highlighted_cards;
// "local_control_not_waiting" (bool): the DIALOG_NAME of self's BEHAVIOR_CONTROL is not 0.
extern Ov_Formula local_control_not_waiting;

// [SECTION] The strip's commands, registered by name

// "select_card_from_deck": the command's VALUE is the miniature clicked; when it is a part
// of the strip (the command's owner's owner) whose item is a Card, the window shows that card.
extern const Ov_Object_Method select_card_from_deck;
// "highlight_card_from_deck": toggles the clicked miniature's card, with what it implies (its
// marked objects), in the HIGHLIGHTED_OBJECTS of the command's BEHAVIOR_CONTROL.
extern const Ov_Object_Method highlight_card_from_deck;
