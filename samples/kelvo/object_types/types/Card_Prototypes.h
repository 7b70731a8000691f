#pragma once

// The prototypes of cards, card views, decks and page-flip controls, made once at start-up
// by init_card_prototypes and destroyed by cleanup_card_prototypes. The handles that the
// libraries below read (Card, Card_View, Deck_Proto) are declared there
// (behaviour_data/Object_Type_Services.h); init_card_prototypes fills them with the
// prototypes made here.
//
// The prototypes, in the order they are made:
//   Card_View, a drawing area whose part VIEW_LOCATION, a Visible_Region at (20, 20) of
//     100 x 150 in black on white, is what the cards show of it (VIEWER: the card);
//   Card, a group that shows, at its own place, live instances of the objects of the card
//     view in its OPERATES_ON that overlap the visible region, on a rounded background in
//     the region's colours; a new or copied card gets a view of its own;
//   Empty_Sign, the picture a deck without cards shows, known to documents as "EMPTY_SIGN";
//   Flip_Arrows_Panel ("Page_Flip"), a button panel of the two arrows "left" and "right";
//     its COMMAND is its FLIP_COMMAND part ("flip_book_switch", recorded as a change of the
//     deck's VALUE), or while RESHUFFLE_ACTIVE (the arrows then light green) its
//     RESHUFFLE_COMMAND part, a Reshuffle_Command of its deck with the application's undo
//     handler;
//   the shuffle button ("shuffle", recorded as a Shuffle_Event) and the lid button ("lid",
//     showing the open or closed lid, not recorded);
//   Page_Flip_Buttons, the row of lid, shuffle button and arrows (H_SPACING 2) that works
//     on its OPERATES_ON, a deck;
//   Page_Flip ("Page_Flip"), the stand-alone control: the row in two grey frames, following
//     its deck (follow_original) and leaving with it (remove_if_destroyed), both read at
//     every update from the moment a control is made or copied;
//   Shuffle_Sign, the "SHUFFLE" sign centred on a deck while it flashes;
//   Deck_Proto, the deck: a grey frame, a frame around the flip book, the purple drop
//     indicator, the flip book ("internal_flip_book", at 10, 10, a window group showing
//     Empty_Sign while empty), a frame around the button row, the row 10 below the flip
//     book, a Shuffle_Sign, the DROP_TARGET command (recorded as a Move_Grow_Event) and
//     INACTIVE_COMMANDS (a deck is not resized); every update reads a new or copied deck's
//     VALUE_TAMER and its flip book's ACTIVE, which keep the index and the empty sign.
//
// init_card_prototypes needs the toolkit started (widgets and the selection module), the
// events' prototypes (init_actions) and the editor's (init_editor_parts,
// init_behavior_commands). It installs the
// object types' find_selection_widget in its hook, and has the widgets on cards' faces
// measured in no window (is_on_a_card_face, Ov_Widget_Measuring.h); the cleanup puts back
// what was there.

#include "object_types/base/Object_Kinds.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Style.h"

extern Ov_Object Flip_Arrows_Panel;
extern Ov_Object Page_Flip_Buttons;

// The program's purple wide line (Ov_Line_4 in Ov_Purple's colour), the drop indicator's.
// The null style until init_card_prototypes.
extern Ov_Style Purple_Line_Style;

// Makes the prototypes above, replacing whatever their handles held, and fills Card,
// Card_View and Deck_Proto.
// The undo handler is the application's, which the arrows' reshuffle command records in.
void init_card_prototypes(const Ov_Object& undo_handler);

// Destroys the prototypes that init_card_prototypes made and empties their handles.
void cleanup_card_prototypes();
