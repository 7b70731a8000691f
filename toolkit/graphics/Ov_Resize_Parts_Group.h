#pragma once

// Ov_Resize_Parts_Group: a group that scales its parts with itself. When its WIDTH or
// HEIGHT changes, every part's position and size are multiplied by the ratio of the new
// size to the size it had at the last resize; the first resize after it is made only
// records its size. Saved documents name the prototype "Ov_RESIZE_PARTS_GROUP".

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot.h"

// The demon bit on WIDTH and HEIGHT of resize-parts groups that runs the resize demon.
inline constexpr std::uint16_t Ov_RESIZE_DEMON_BIT = 16;

// Makes the prototype (an instance of Ov_Group named "Ov_Resize_Parts_Group") with its
// slots and demons and stores it in the global Ov_Resize_Parts_Group.
void Ov_Make_Resize_Parts_Group_Prototype();

// Slot demon of resize-parts groups: writes "resize of " and the group on the standard
// output, scales the parts (unless the size before is unknown, 0) and records the new size.
void Ov_Resize_Parts_Demon(Ov_Slot slot);
