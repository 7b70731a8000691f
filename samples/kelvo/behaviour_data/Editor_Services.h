#pragma once

// What the behaviour library needs of the demonstration editor, which lives above it: the
// handles of the editor's prototypes that the slot-access layer and the descriptions test
// instances against or stop at in owner walks, the ghost look-ups, and the hooks of the
// editor's services that objects and actions call. The editor fills the handles and
// installs its procedures when it makes its prototypes (init_editor_parts), and puts the
// defaults back when it is cleaned up; the connections' start-up fills Reverse_Marker.
//
// While the user demonstrates, the editor shows a ghost in place of each object the
// demonstration changes; a ghost's ACTUAL_OBJECT is the real object and the real object's
// GHOST_OBJECT its ghost.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The prototype of the drawing's top group, which shows the application's objects; an owner
// walk stops there. Null without an editor.
extern Ov_Object Drawing_Group;
// The prototype of the markers that stand for an object reversed by a demonstration
// (their REVERSE_OBJECT is that object); null until the connections' start-up makes it.
extern Ov_Object Reverse_Marker;

// The prototype of the groups that show ghosts (with a GHOST_OBJECT slot); null without an
// editor.
extern Ov_Object Ghost_Group;
// The prototype of the markers the editor leaves where objects were deleted, which the
// searches for candidate objects skip; null without an editor.
extern Ov_Object Delete_Marker;
// The prototype of event arrows, with a WINDOW_GROUP slot; the groups that hold arrows
// carry WINDOW_GROUP too. Null without an editor.
extern Ov_Object Arrow_Proto;

// Makes the object flash for a moment, so that the user sees what changed (timers, deck
// shuffles and the shuffle action call it). The editor installs its procedure; without an
// editor nothing is shown and the default does nothing.
using Flash_Object_Procedure = void(const Ov_Object& object);
extern Flash_Object_Procedure* flash_object_procedure;
void flash_object(const Ov_Object& object);

// The ghost look-ups only read slots, so they need no hook: the ghosts the editor makes
// (editor/Demonstration_Ghosts.h) answer them.
//
// Whether the object is a ghost standing for a real object: its ACTUAL_OBJECT, read under
// the default slot-access context without error or dependency, is set.
bool has_actual_object(const Ov_Object& object);
// Whether the object has a ghost: the same for its GHOST_OBJECT.
bool has_ghost_object(const Ov_Object& object);
// The real object a ghost stands for, its ACTUAL_OBJECT read as has_actual_object reads it
// (a revision's slot-access layer reads a ghost as its real object, whose own ACTUAL_OBJECT
// is empty); any other object itself. Null for a ghost whose real object is gone.
Ov_Object actual_object_of(const Ov_Object& object);

// For an object of the drawing, its ghost when the ghost is still shown: its GHOST_OBJECT
// when some owner of that ghost (of the marked object, for a Reverse_Marker ghost) has a
// set WINDOW_GROUP, climbing the owners as the current slot-access context reads them and
// no higher than a document nests; otherwise the object itself.
Ov_Object ghost_or_object(const Ov_Object& object);

// The card expansion of highlighted objects (a deck implies its top card, a card the
// objects marked on it). expand_highlighted_cards adds, at the head of the list, what its
// objects imply, and what those imply in turn; expand_highlighted_card_list removes from
// the list the objects its own decks and cards imply. Both change the list in place. The
// editor installs its procedures, which know the cards' marks; without an editor nothing is
// marked and the defaults change nothing.
using Expand_Highlighted_Procedure = void(Ov_Value_List& objects);
extern Expand_Highlighted_Procedure* expand_highlighted_cards_procedure;
extern Expand_Highlighted_Procedure* expand_highlighted_card_list_procedure;
void expand_highlighted_card_list(Ov_Value_List& objects);
void expand_highlighted_cards(Ov_Value_List& objects);
