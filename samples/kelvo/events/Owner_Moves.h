#pragma once

// What moving an object among owners shares: the object a move really changes, the ghost
// that stands for a real object, and a recorded card order and page given to a ghost deck.

class Context_Slot_Access;

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// The object whose place a move changes: the object itself when its owner shows the
// application (has a valid WINDOW_GROUP), is a deck's flip book (a card), has no frame (no
// group) or is none; otherwise the highest group below such an owner (or below the top, when
// none has one).
Ov_Object moved_ancestor(const Ov_Object& object);

// The object that represents a real object among the ghosts: a drawing group itself; an
// object with a ghost (GHOST_OBJECT set) that ghost; else, when its owner is represented by
// something else, the part of that counterpart (flip-book parts for a flip book) copied
// from the object; otherwise the object itself.
Ov_Object ghost_counterpart(const Ov_Object& object);

// The ghost deck's flip book gets the recorded order, each real card replaced by the
// ghost's card copied from it, whether that is one of the book's pages or one of its other
// parts (nothing for a value that is no list or a ghost without book). An order that leaves
// the book no page gives it its empty sign as its only page.
void apply_flip_book_order(const Ov_Object& ghost, const Ov_Value& recorded);

// The page a deck shows (its VALUE) for an owner that is a deck or a deck's flip book; no
// value for any other owner. Read it before a card leaves: a deck that loses the card it
// shows last wraps round to its first, and afterwards nothing tells which card it showed.
Ov_Value page_shown(const Ov_Object& owner);
// The ghost deck shows the recorded page (nothing for no page or no ghost).
void show_page(const Ov_Object& ghost, const Ov_Value& page);
// Records in the history the page the deck showed before a card left it, when the deck shows
// another page now (it lost the card it showed last and wrapped round to its first). A deck
// still on its page is left unrecorded: the learner takes a recorded VALUE for one the
// demonstration changed, and looks for what explains the change.
void record_page_in_history(Context_Slot_Access& history, const Ov_Object& deck, const Ov_Value& page);

// Records in the history the owner's GRAPHICAL_PARTS as read through it, with the object
// taken out, then put last when `append` is set.
void record_parts_in_history(Context_Slot_Access& history, const Ov_Object& owner, const Ov_Object& object,
                             bool append);
