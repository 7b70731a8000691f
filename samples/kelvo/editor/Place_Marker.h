#pragma once

// The kind of substitute a place value names while a behaviour is shown: the ghost of a
// real object, or the marker left where it was deleted. Assigned from a value of another
// type it ends the program with "** Tried to assign a Place_Marker enum with a non
// Place_Marker wrapper: " and the value.

#include "objects/Ov_Enum_Type.h"

OV_DECLARE_ENUM_TYPE(Place_Marker, "GHOST_PLACE DELETE_PLACE");

inline constexpr Place_Marker GHOST_PLACE{0};
inline constexpr Place_Marker DELETE_PLACE{1};
