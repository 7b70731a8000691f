#pragma once

// What the behaviour library needs of the object types, which live above it: the handles of
// the deck, card, card-view and picture prototypes (a deck is located, and searched, through
// its flip book; top cards and group membership test for decks, cards and card views; a
// virtual deck tells pictures from other bitmaps), the walk from an object to what holds or
// shows it, and the hook through which the object types find an object's selection widget.
// The object types fill the handles and install their procedure when they make their
// prototypes (init_card_prototypes, init_object_prototypes), and put back what they found
// when they are cleaned up.

#include "objects/Ov_Object.h"

// The deck prototype: an Ov_Group whose VALUE is the current card's index, with a
// VALUE_TAMER slot, FLASH_ACTIVE (whether it flashes when shuffled), and whose FLIP_BOOK
// part, an Ov_Flip_Book_Group, holds the cards and stands for the deck's place and parts.
// Null without the object types.
extern Ov_Object Deck_Proto;

// The prototype of picture objects, an instance of Ov_Bitmap. Null without the object types.
extern Ov_Object Image_Proto;

// The card prototype: an Ov_Group whose OPERATES_ON is the object whose GRAPHICAL_PARTS are
// the card's contents. Null without the object types.
extern Ov_Object Card;
// The card-view prototype: an Ov_Group whose VIEWER is the object that shows it. Null
// without the object types.
extern Ov_Object Card_View;

// Whether walking up from `start` meets `target` before any Drawing_Group: through owners,
// and from a card view to the object that shows it (its VIEWER).
bool is_inside_or_viewed_by(const Ov_Object& start, const Ov_Object& target);

// The SELECTION_WIDGET of the object or of its nearest owner that holds a valid one; the null
// object when none does. The object types install their procedure, which knows how cards and
// decks hold their selection widgets; without them the default answers the null object.
using Find_Selection_Widget_Procedure = Ov_Object(const Ov_Object& object);
extern Find_Selection_Widget_Procedure* find_selection_widget_procedure;
Ov_Object find_selection_widget(const Ov_Object& object);
