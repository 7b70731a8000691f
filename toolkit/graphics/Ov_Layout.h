#pragma once

// The layout formulas of groups: put into a group's LAYOUT, they place the group's visible
// parts (their LEFT and TOP) in rows or columns, and give 0. The group's slots say how:
//   LEFT_OFFSET, TOP_OFFSET    where the first row or column starts;
//   H_SPACING, V_SPACING       the gaps between parts and between rows or columns;
//   FIXED_WIDTH, FIXED_HEIGHT  the cell size: 0 or false each part its own size, 1 or true
//                              the largest visible part's, any other integer that many pixels;
//   H_ALIGN, V_ALIGN           where a part sits in its cell or row (Ov_Alignment);
//   INDENT                     an extra offset of every row or column after the first;
//   MAX_RANK                   an integer: at most that many parts per row or column;
//   MAX_SIZE                   an integer: a row or column ends before a part would reach
//                              that coordinate (a part too large for any row gets its own).
// Invisible parts are neither placed nor counted; items of GRAPHICAL_PARTS that are not
// objects are passed over. An alignment that does not fit its axis ends the program.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// Rows, filled left to right, top to bottom.
extern Ov_Formula Ov_Horizontal_Layout;
// Columns, filled top to bottom, left to right.
extern Ov_Formula Ov_Vertical_Layout;

// Adds the layout slots to a prototype of windows or groups, with no layout: margins, gaps,
// fixed sizes and indent 0, both alignments centred, no limits (false).
void Ov_Add_Layout_Slots(Ov_Object& prototype);
