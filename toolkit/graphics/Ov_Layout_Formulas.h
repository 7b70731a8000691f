#pragma once

// Ready-made formulas that place and size objects: a part filling the space its owner
// leaves, a group as large as its parts, an object centred on its owner or on another
// object, an object against its owner's right or bottom edge. Each is a named formula
// giving an integer; every slot it reads becomes a dependency. The formulas that lay out
// all parts of a group are in Ov_Layout.h.
//
// Groups carry their margins in LEFT_OFFSET, TOP_OFFSET, RIGHT_OFFSET, BOTTOM_OFFSET and the
// gaps between parts in H_SPACING, V_SPACING.

#include "objects/Ov_Formula.h"

// For HEIGHT: the owner's HEIGHT - own TOP - the owner's BOTTOM_OFFSET; 0 without owner.
extern Ov_Formula Ov_Fill_To_Bottom;
// For WIDTH: the owner's WIDTH - own LEFT - the owner's RIGHT_OFFSET; 0 without owner.
extern Ov_Formula Ov_Fill_To_Right;
// For WIDTH: what the owner's width leaves after its margins, its other parts (visible or
// not) and the gaps between all its parts. The object must have an owner.
extern Ov_Formula Ov_Fill_To_Rest_Of_Width;
// For HEIGHT: the same on the vertical axis.
extern Ov_Formula Ov_Fill_To_Rest_Of_Height;
// For a group's WIDTH: the largest LEFT + WIDTH of its visible parts (0 without any), plus
// its RIGHT_OFFSET when it has one.
extern Ov_Formula Ov_Width_Of_Parts;
// For a group's HEIGHT: the largest TOP + HEIGHT of its visible parts, plus BOTTOM_OFFSET.
extern Ov_Formula Ov_Height_Of_Parts;
// For LEFT: centred on the object in its CENTER_X_OBJECT (in whichever group or window
// that one is); 0 without one.
extern Ov_Formula Ov_Center_X_Is_Center_Of;
// For TOP: centred on the object in its CENTER_Y_OBJECT; 0 without one.
extern Ov_Formula Ov_Center_Y_Is_Center_Of;
// For LEFT: centred on its owner, (owner's WIDTH - own WIDTH) / 2; 0 without owner.
extern Ov_Formula Ov_Center_X_Is_Center_Of_Owner;
// For TOP: the same on the vertical axis.
extern Ov_Formula Ov_Center_Y_Is_Center_Of_Owner;
// For LEFT: against the owner's right margin; 0 without owner.
extern Ov_Formula Ov_Right_Is_Right_Of_Owner;
// For TOP: against the owner's bottom margin; 0 without owner.
extern Ov_Formula Ov_Bottom_Is_Bottom_Of_Owner;
