#pragma once

// The card, deck and page-flip control as objects a user puts into an application, on the
// card prototypes (Card_Prototypes.h), made by init_object_prototypes:
//   Card_Proto, a Card placed by a click, operating on Real_Card_Proto (a card view, saved
//     as its prototype only; every card gets its own, made by the card's create demon; a
//     save fails at contents that lie anywhere but with their card, whose place, size and
//     parts no record keeps);
//   Page_Flip_Proto, a stand-alone page-flip control, a guide object placed by a click;
//   and Deck_Proto gets its creation kind 7, its VALUE as value slot and its record.
//
// Document records:
//   CARD3      LEFT, TOP, the card's contents (its OPERATES_ON, a Real_Card_Proto instance),
//              the contents' GRAPHICAL_PARTS (a list of objects), its VIEW_LOCATION (a
//              Visible_Region): a card whose size is its view's.
//   CARD4      a card with a size of its own (resized by the user): LEFT, TOP, a flag and
//              WIDTH when the width is its own, a flag and HEIGHT when the height is, then as
//              CARD3. CARD2, CARD1 and CARD are older and only read: CARD1 has
//              LEFT, TOP, the parts and the view location; CARD2 adds a list of objects to
//              be marked (kept in MARKED_CARD_OBJECTS of the contents' behaviour control,
//              or dropped without one); CARD has an object, discarded, after TOP.
//   DECK       LEFT, TOP, a flag and WIDTH and HEIGHT when the width is the deck's own,
//              ACTIVE_2, SATELLITE_OBJECT, its cards (empty when its flip book is not
//              active), VALUE.
//   DECK1      a deck with only one of its width and height its own: LEFT, TOP, a flag and
//              WIDTH when the width is its own, a flag and HEIGHT when the height is, then
//              as DECK from ACTIVE_2.
//   PAGE_FLIP  a flag and LEFT and TOP when its place is its own, OPERATES_ON (a deck, or N).
//   PAGE_FLIP1 a control with a size of its own (a learnt move wrote it over its buttons'):
//              as PAGE_FLIP with a flag and WIDTH when the width is its own, a flag and
//              HEIGHT when the height is, before OPERATES_ON.
// A list item must be an object that belongs to nothing yet and is not the record's own
// object or one of its owners.

#include "objects/Ov_Load_Save_Context.h"
#include "object_types/base/Object_Kinds.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Save_Object_Method.h"

extern Ov_Object Page_Flip_Proto;
// The VIEW_LOCATION of Real_Card_Proto, known to documents as "CARD_VIEW1".
extern Ov_Object Card_View_Location;

extern const Ov_Save_Object_Method save_card;       // "save_card"
extern const Ov_Save_Object_Method save_deck;       // "save_deck"
extern const Ov_Save_Object_Method save_page_flip;  // "save_page_flip"

// Makes the prototypes above and registers, in order, "REAL_CARD", "CARD_VIEW",
// "CARD_VIEW1", "CARD_GROUP", "CARD_AGG", "CARD_CONTENTS", the CARD, CARD1, CARD2, CARD3 and
// CARD4 records, "CARD_TYPE", the PAGE_FLIP and PAGE_FLIP1 records and "PAGE_FLIP_TYPE", the
// DECK and DECK1 records and "DECK_TYPE" with the context. The card prototypes must exist.
void make_card_object_prototypes(Ov_Load_Save_Context& context);
// Destroys what make_card_object_prototypes made and takes its slots off Deck_Proto.
void cleanup_card_object_prototypes();
