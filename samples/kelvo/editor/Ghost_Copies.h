#pragma once

// The ghosts of a demonstration (Demonstration_Ghosts.h): copying, linking, trimming,
// placing and unlinking them.
//
// The ghost of an object e of the drawing is the part that stands for e in a copy of t, the
// highest object above e whose owner shows the application (has a set WINDOW_GROUP: the
// drawing area, a window, a deck's flip book). Every level of the copy is linked with the
// level it copies: the copy's ACTUAL_OBJECT is the real object and the real object's
// GHOST_OBJECT the copy (so are their reverse markers). Each level of the ghost's own chain
// has in GHOST_OWNER the real owner it is to be shown in.
//
// All these procedures read and write slots as they are stored; the callers run them under
// the default slot-access context.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The object itself when its owner has a set WINDOW_GROUP, else the same of its owner; the
// topmost owner when none has one (for a ghost, the top of its copy).
Ov_Object top_below_window_group(const Ov_Object& object);

// Links each level of a copy with the level it was copied from (SOURCE_OF_COPY), going into
// the parts of resize-parts groups and the cards of decks: the copy's ACTUAL_OBJECT and the
// source's GHOST_OBJECT, and for a source with a reverse marker a marker of the copy's own
// linked to it the same way. A copy is no real object: a GHOST_OBJECT it took over from its
// source is cleared.
void link_ghost_copy(const Ov_Object& copy);
// Undoes the links of a ghost (and of the levels link_ghost_copy goes into): its
// ACTUAL_OBJECT and that object's GHOST_OBJECT, its reverse marker's links.
void unlink_ghost_tree(const Ov_Object& ghost);

// The ghosts of the objects, in their order: an object's valid ghost is kept (its ACTUAL_OBJECT
// names the object); otherwise a new one is copied. A ghost not among `old_ghosts` is taken
// back through the actions (restore_ghost_through_actions) and then trimmed: at the first
// level whose real owner differs from its GHOST_OWNER, that level is detached from the copy
// and the copy above it destroyed (a card in a deck's ghost only leaves it, and stays when
// its GHOST_OWNER is where it lies). The decks are taken first, so that a card that left a
// deck goes back into the deck's ghost. Objects that are not valid graphical objects are
// passed over.
Ov_Value_List generate_ghost_list(const Ov_Value_List& objects, const Ov_Value_List& actions,
                                  const Ov_Value_List& old_ghosts);

// The groups that show the ghosts: the old groups (`old_groups`) whose ghost is still among
// `ghosts` are kept, the others are unlinked and destroyed; the top of each ghost copy not
// shown yet goes into its GHOST_OWNER, directly when that is a flip book (a card: on the page
// where the book lists the real card, which is no part of it, else where a new part goes),
// else in a new Ghost_Group, stacked where the real object stood before the actions: above
// the ghost (or object) of the part just below it in the owner's original order, at the
// bottom when it was first; with no original order known, just below the real object.
Ov_Value_List generate_ghost_group_list(const Ov_Value_List& ghosts, const Ov_Value_List& actions,
                                        const Ov_Value_List& old_groups);
