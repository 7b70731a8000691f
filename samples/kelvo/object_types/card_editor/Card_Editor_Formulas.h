#pragma once

// The formulas and methods of the card editor's window and of its drawing side, registered
// under their names. Each answers the empty result (0, false, the null object) when the
// window, the deck or the card it looks for is missing.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// "card_editor_title" (string), on the window: "Deck Editor" while its OPERATES_ON (the deck)
// is valid, else "Card Editor".
extern Ov_Formula card_editor_title;
// "fetch_drawing_area" (object): the VIEWER_OBJECT of self's sibling WINDOW_GROUP (the
// drawing holder), the card view being edited.
extern Ov_Formula fetch_drawing_area;
// "visible_region_position" (int), the LEFT of the region mirror: copies the place and the
// colours of the shown card view's visible region (its VIEW_LOCATION) to self, frames it with
// the sibling BORDER 2 pixels outside, and answers the region's left. With no card view shown
// the mirror has no size and no colours, the border is hidden, and it answers 0.
extern Ov_Formula visible_region_position;
// "watch_for_card_behavior" (int, always 0), the WATCHER of an editor window: when the deck's
// FLIP_BOOK_PARTS no longer hold the shown card it shows the deck's first card (or none);
// when the lone card shown was dropped into a deck it becomes that deck's editor, or hides
// when the deck has an open editor already.
extern Ov_Formula watch_for_card_behavior;

// "hide_editor_window", the Card menu's Close: hides the window of the menu bar that ran it
// (the owner's owner of its SAVED_OLD_OWNER).
extern const Ov_Object_Method hide_editor_window;
// "destroy_card_window", the windows' ~DESTROY_WINDOW_METHOD~: closing from the frame hides
// the window, which waits for the next card.
extern const Ov_Object_Method destroy_card_window;
