#pragma once

// The editor's own slot names. MOUSE_STATE (events) and DOWN_ARROW, LAST_ARROW, MOVE_ARROW
// (descriptions) are registered below this library and used here as they are.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key MOUSE_STATE_METHOD;  // the method of a demonstrated mouse event
extern const Ov_Slot_Key GRIDDING;            // on the menu bar: points go to a grid
extern const Ov_Slot_Key SNAPPING;            // on the menu bar: points snap
extern const Ov_Slot_Key SATELLITE_FINDER;     // on the drawing area: find_satellite_objects
extern const Ov_Slot_Key SATELLITE_OBJECT;     // on the drawing area: its parts with satellites; on such a part, its satellite
extern const Ov_Slot_Key SATELLITE_GENERATOR;  // on the drawing area: generate_satellites
extern const Ov_Slot_Key SATELLITE_PROTOTYPE;  // on a part: the object to copy as its satellite
extern const Ov_Slot_Key GHOST_INDENTER;       // on the drawing area: indent_ghosts
