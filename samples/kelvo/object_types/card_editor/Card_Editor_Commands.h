#pragma once

// The card editor's own entries of its Edit menu, and what they and the editor's deck strip
// read of the window. Both entries work on the editor in whose menu bar they were chosen:
// the menu bar is their SAVED_OLD_OWNER, and its owner's owner is the editor window.
//   "Highlight Item" (Control-h): the selected objects of that editor change places in the
//     behaviour control's MARKED_CARD_OBJECTS: those that were marked leave it, the others
//     join it at its end. Active while something is selected; undone and redone.
//   "Shuffle Deck" ("shuffle"): shuffles the deck the editor edits, recorded as its
//     Shuffle_Event (OBJECT_MODIFIED, OLD_VALUE and VALUE follow the command's). Active only
//     in a deck editor.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// A new "Highlight Item" entry over the behaviour control, as above.
Ov_Object make_highlight_item_command(const Ov_Object& behavior_control);
// A new "Shuffle Deck" entry, as above. The event prototypes must exist.
Ov_Object make_shuffle_deck_command();

// "note_highlighted_do": OLD_VALUE := the BEHAVIOR_CONTROL's MARKED_CARD_OBJECTS; the marked
// objects that are not in the VALUE of the SELECTION_WIDGET, then the selected ones that were
// not marked, each in its list's order, become VALUE and the control's MARKED_CARD_OBJECTS.
extern const Ov_Object_Method note_highlighted_do;
// "note_highlighted_undo" and "note_highlighted_redo": MARKED_CARD_OBJECTS := OLD_VALUE, or
// VALUE.
extern const Ov_Object_Method note_highlighted_undo;
extern const Ov_Object_Method note_highlighted_redo;

// "editor_has_deck" (bool), on "Shuffle Deck": the window of the menu bar that runs it (the
// owner's owner of SAVED_OLD_OWNER) edits a deck (has a valid OPERATES_ON).
extern Ov_Formula editor_has_deck;
// "fetch_highlighted_objects" (list), for whatever lies five levels below an editor window:
// the HIGHLIGHTED_OBJECTS of the window's VALUE (the card view shown), or the empty list.
// Registered for use by name; nothing here installs it.
extern Ov_Formula fetch_highlighted_objects;
