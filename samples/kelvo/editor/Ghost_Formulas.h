#pragma once

// The formulas of ghosts. A ghost (an instance of Ghost_Group) shows, faded, how an object
// looked at another moment of a behaviour: its guts part (OPERATES_ON) holds a copy of the
// object at the object's own coordinates, and the guts' OPERATES_ON is the object shown.
// The guts are shifted by minus the object's position, so the copy is drawn at the group's
// origin; the group sits at the object's position, 20 pixels right and down while INDENT is
// true. A ghost answers hit tests, line geometry and the tool kind like the object it shows.
// Each formula is registered under its name; every read records a dependency.

#include "objects/Ov_Formula.h"

// "ghost_guts_left", "ghost_guts_top", of the guts: minus the shown object's LEFT, TOP.
extern Ov_Formula ghost_guts_left;
extern Ov_Formula ghost_guts_top;
// "ghost_group_left", "ghost_group_top", "ghost_group_x1" .. "ghost_group_y2", of the
// group: the shown object's slot, plus 20 while the group's INDENT is true.
extern Ov_Formula ghost_group_left;
extern Ov_Formula ghost_group_top;
extern Ov_Formula ghost_group_x1;
extern Ov_Formula ghost_group_y1;
extern Ov_Formula ghost_group_x2;
extern Ov_Formula ghost_group_y2;
// "ghost_group_directional" (bool), "ghost_group_line" (the style), "ghost_group_hit" (int),
// "ghost_group_point" (the method), "ghost_tool_item_value" (int): the shown object's
// DIRECTIONAL, LINE_STYLE, HIT_THRESHOLD, ~POINT_IN_OBJ_METHOD~, TOOL_ITEM_VALUE.
extern Ov_Formula ghost_group_directional;
extern Ov_Formula ghost_group_line;
extern Ov_Formula ghost_group_hit;
extern Ov_Formula ghost_group_point;
extern Ov_Formula ghost_tool_item_value;
// "ghost_as_line" (bool): the group's TOOL_ITEM_VALUE is 5 (a line).
extern Ov_Formula ghost_as_line;
