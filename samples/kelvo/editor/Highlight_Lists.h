#pragma once

// The lists of marked objects and what a mark implies. The user marks objects that matter
// for a question (the behaviour control's HIGHLIGHTED_OBJECTS, most recent first); marking
// a deck marks its top card as well, and marking a card marks the objects marked on it
// (its drawing's control's MARKED_CARD_OBJECTS). A marked item is an object or an
// Ov_Inter_Location (a place in a window: points and a reference object).
//
// A ghost group stands for the ghost it shows (its GHOST_OBJECT) wherever these take an
// object; a Reverse_Marker stands for the object it reverses when the items of a window
// are picked out.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// What marking the object marks: nothing (the null object) for a delete marker or a part of
// one, the ghost a ghost group shows, else the object itself.
Ov_Object marked_object_of(const Ov_Object& object);

// The deck's current card: item VALUE of its flip book's FLIP_BOOK_PARTS while the flip
// book is ACTIVE, else the null object. An index outside the cards (too big or negative)
// writes "** Error ** top index greater than number of cards" on the standard output and
// gives the null object.
Ov_Object top_card_of_deck(const Ov_Object& deck);

// What a card implies: the objects marked on the drawing the card shows (through the
// real card when the card is a ghost, with each object replaced by its ghost then) that
// lie in that drawing. The empty list for anything but a card.
Ov_Value_List card_objects_of(const Ov_Object& card);

// Puts the object at the head of the list unless the list holds it, and then what it
// implies (a deck's top card, a card's objects), recursively. Nothing for a null object.
void add_highlighted_object(const Ov_Object& object, Ov_Value_List& list);
// Deletes the object from the list when the list holds it, and then what it implies.
void remove_highlighted_object(const Ov_Object& object, Ov_Value_List& list);

// The editor's procedures of the behaviour library's expand_highlighted_cards and
// expand_highlighted_card_list hooks (installed by init_editor_parts).
// The first walks the list from its last item to its first and adds at the head what each
// deck and card implies; what it adds is reached later by the same walk, so nested decks
// and cards expand too, but each deck and card expands once per call (a card that holds a
// deck whose top card is that card ends).
void editor_expand_highlighted_cards(Ov_Value_List& list);
// The second deletes from the list every item that the list's own decks and cards imply
// (one level, in list order).
void editor_expand_highlighted_card_list(Ov_Value_List& list);

// Whether the object can be seen in the window: it is the window, or walking up its owners
// reaches the window, every flip book on the way showing the page that holds it.
bool shown_in_window(const Ov_Object& object, const Ov_Object& window);

// The items of the value (a list, or one object or location) that are shown in the window,
// in order: objects shown there, and locations whose reference object is. A Reverse_Marker
// is replaced by its REVERSE_OBJECT, in the test and in the result. A new list.
Ov_Value_List items_in_window(const Ov_Value& value, const Ov_Object& window);

// Appends to the list the copies of its objects that card views show: for an object whose
// drawing (its nearest Drawing_Group, or itself) has a VIEWER, the parts of
// VIEWER.VIEWER.VIEWER that are instances of the object, and when that viewer's ghost is
// shown, the parts of the ghost's VIEWER.VIEWER whose SOURCE_OF_COPY is an instance of it.
void add_viewer_copies(Ov_Value_List& list);
