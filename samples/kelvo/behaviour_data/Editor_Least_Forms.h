#pragma once

// Least form until the demonstration editor lands: the editor's ghost look-ups and the
// prototypes of its drawing group, ghost groups, deletion markers and event arrows, which the
// slot-access layer and the descriptions need first (in instance tests and owner walks).
// While the user demonstrates, the editor shows a ghost in place of each object the
// demonstration changes; a ghost's ACTUAL_OBJECT is the real object and the real object's
// GHOST_OBJECT its ghost. The editor's module extends these when it lands, and fills the
// prototype handles with its real prototypes at start-up (the connections' start-up fills
// Reverse_Marker).

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The prototype of the drawing's top group (an Ov_Group with no slots of its own), which
// shows the application's objects; null until Make_Drawing_Group_Prototype.
extern Ov_Object Drawing_Group;
// The prototype of the markers that stand for an object reversed by a demonstration
// (their REVERSE_OBJECT is that object); null until the connections' start-up makes it.
extern Ov_Object Reverse_Marker;

// The prototype of the groups that show ghosts (its GHOST_OBJECT the null object); null
// until Make_Editor_Prototypes.
extern Ov_Object Ghost_Group;
// The prototype of the markers the editor leaves where objects were deleted, which the
// searches for candidate objects skip; null until Make_Editor_Prototypes.
extern Ov_Object Delete_Marker;
// The prototype of event arrows, an Ov_Bitmap with a WINDOW_GROUP slot (the null object);
// the groups that hold arrows carry WINDOW_GROUP too. Null until Make_Editor_Prototypes.
extern Ov_Object Arrow_Proto;

// Makes Drawing_Group, an instance of Ov_Group named "Drawing_Group", unless it exists.
// The graphics prototypes must have been made.
void Make_Drawing_Group_Prototype();
// Makes each of Drawing_Group, Ghost_Group (an Ov_Group), Delete_Marker (an Ov_Rectangle)
// and Arrow_Proto that does not exist yet, named after its handle. The graphics prototypes
// must have been made.
void Make_Editor_Prototypes();

// Makes the object flash for a moment, so that the user sees what changed (timers, deck
// shuffles and the shuffle action call it). The editor installs its procedure at start-up;
// the least default, until then, does nothing.
using Flash_Object_Procedure = void(const Ov_Object& object);
extern Flash_Object_Procedure* flash_object_procedure;
void flash_object(const Ov_Object& object);

// The ghost look-ups below only read slots, so they are the editor's own procedures, not
// least forms: the ghosts the editor makes (editor/Demonstration_Ghosts.h) answer them.
//
// Whether the object is a ghost standing for a real object: its ACTUAL_OBJECT, read under
// the default slot-access context without error or dependency, is set.
bool has_actual_object(const Ov_Object& object);
// Whether the object has a ghost: the same for its GHOST_OBJECT.
bool has_ghost_object(const Ov_Object& object);

// For an object of the drawing, its ghost when the ghost is still shown: its GHOST_OBJECT
// when some owner of that ghost (of the marked object, for a Reverse_Marker ghost) has a
// set WINDOW_GROUP; otherwise the object itself.
Ov_Object ghost_or_object(const Ov_Object& object);

// The card expansion of highlighted objects (a deck implies its top card, a card the
// objects marked on it). expand_highlighted_cards adds, at the head of the list, what its
// objects imply, and what those imply in turn; expand_highlighted_card_list removes from
// the list the objects its own decks and cards imply. Both change the list in place. The
// editor installs its procedures at start-up; the least defaults change nothing.
using Expand_Highlighted_Procedure = void(Ov_Value_List& objects);
extern Expand_Highlighted_Procedure* expand_highlighted_cards_procedure;
extern Expand_Highlighted_Procedure* expand_highlighted_card_list_procedure;
void expand_highlighted_card_list(Ov_Value_List& objects);
void expand_highlighted_cards(Ov_Value_List& objects);
