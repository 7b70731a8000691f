#pragma once

// Maps laid out in one line, for the searches that find a part by its place instead of by
// asking every part (the hit test and the redraw of a group).

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"

struct Ov_Line_Axis {
    Ov_Slot_Key position;  // LEFT or TOP
    Ov_Slot_Key size;      // WIDTH or HEIGHT
};

// The axis along which a map's layout formula has placed its visible parts one after the
// other without overlapping, in the order of GRAPHICAL_PARTS: a map (a list widget's items)
// whose LAYOUT holds the vertical or horizontal layout and is up to date, with one row or
// column (no MAX_RANK or MAX_SIZE), no negative gap, and cells of the parts' own sizes or
// all of the largest part's. Null for any other group.
const Ov_Line_Axis* Ov_Laid_Out_Line(const Ov_Object& group);
