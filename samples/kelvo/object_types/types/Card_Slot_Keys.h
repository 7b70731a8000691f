#pragma once

// The slot keys of cards, decks and their page-flip controls. Program slot names have no
// fixed numbers: each is registered by name while the program's static objects are made,
// and registering a name that exists gives its existing key, so a library that asks for the
// same name shares the key. FLASH, DIALOG, TOOL_ITEM_VALUE, PART, MARKED_CARD_OBJECTS and
// RESHUFFLE_ACTIVE are the editor's (editor/Editor_Slot_Keys.h), FLASH_ACTIVE and EMPTY_PART
// the behaviour data's (behaviour_data/Behaviour_Slot_Keys.h).

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key SHUFFLE;            // on a row of page-flip buttons: its shuffle button
extern const Ov_Slot_Key PAGE_FLIP;          // on a deck: its row of page-flip buttons; on a row: the flip arrows
extern const Ov_Slot_Key PARENT_VISIBLE;     // on a stand-alone control: its deck's VISIBLE
extern const Ov_Slot_Key RESHUFFLE_COMMAND;  // on the flip arrows: the reshuffle command
extern const Ov_Slot_Key FLIP_COMMAND;       // on the flip arrows: the flip command
extern const Ov_Slot_Key BORDER;             // used by the card and deck editor
extern const Ov_Slot_Key SATELLITE_REMOVER;  // on a stand-alone control: takes it out with its deck

extern const Ov_Slot_Key SUB_VISIBLE;          // on a deck: whether its guides show
extern const Ov_Slot_Key VIEWER_OBJECT;        // true on the instances shown on a card's face
extern const Ov_Slot_Key CONTENTS;             // on a card: the objects of its view that it shows
extern const Ov_Slot_Key VIEW_LOCATION;        // on a card view: its visible region
