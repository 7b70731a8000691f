#pragma once

// The slot names that the card editor registers.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key PART2;    // on the editor's layout group: the tool panel area
extern const Ov_Slot_Key WATCHER;  // on an editor window: follows its card into and out of decks
