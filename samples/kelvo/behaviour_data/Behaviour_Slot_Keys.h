#pragma once

// The program's own slot keys that behaviour data reads and writes. Program slot names have
// no fixed numbers: each is registered by name when the program's static objects are made,
// and the key it gets holds for that run only (documents name slots, never numbers). The
// shell's registry of the program's names asks for the same names and so gets the same keys.
//
// The variables are filled during static initialization: code that runs before main from
// another file must register the name itself rather than read the variable.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key ACTUAL_OBJECT;   // on a ghost: the real object it stands for
extern const Ov_Slot_Key GHOST_OBJECT;    // on a real object: its ghost during a demonstration
extern const Ov_Slot_Key REVERSE_OBJECT;  // on a reverse marker: the object it marks
extern const Ov_Slot_Key WINDOW_GROUP;    // set on the groups that show the application
extern const Ov_Slot_Key FLIP_BOOK;       // on a deck: its flip book of cards
extern const Ov_Slot_Key FILENAME;        // on a picture: the file its image came from
extern const Ov_Slot_Key CREATE_RANK;     // on an object made by a demonstration: its rank
extern const Ov_Slot_Key TOP_CARD;        // on a deck: its top card
