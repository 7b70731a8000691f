#pragma once

// The editor's own slot names. MOUSE_STATE (events) and DOWN_ARROW, LAST_ARROW, MOVE_ARROW
// (descriptions) are registered below this library and used here as they are.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key MOUSE_STATE_METHOD;  // the method of a demonstrated mouse event
extern const Ov_Slot_Key GRIDDING;            // on the menu bar: points go to a grid
extern const Ov_Slot_Key SNAPPING;            // on the menu bar: points snap
