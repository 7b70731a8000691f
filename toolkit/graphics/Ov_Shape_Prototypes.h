#pragma once

// The makers of the six plain shapes, each an instance of Ov_Graphical_Object (the arrow line
// of Ov_Line) stored in its global of Ov_Graphics_Prototypes.h. They put the standard styles
// into slots, so the styles (Ov_Graphics_Styles.h) and Ov_Graphical_Object come first.

// Makes Ov_Line: a line from (X1, Y1) to (X2, Y2), black, its box kept around the ends.
void Ov_Make_Line_Prototype();
// Makes Ov_Arrow_Line from Ov_Line: a head of HEAD_LENGTH 5 and HEAD_WIDTH 3 at (X2, Y2).
void Ov_Make_Arrow_Line_Prototype();
// Makes Ov_Rectangle: black outline, black fill.
void Ov_Make_Rectangle_Prototype();
// Makes Ov_Arc: a whole ellipse (ANGLE1 0, ANGLE2 360), black outline and fill.
void Ov_Make_Arc_Prototype();
// Makes Ov_Roundtangle: small corners (RADIUS -1), black outline and fill.
void Ov_Make_Roundtangle_Prototype();
// Makes Ov_Polygon: no points yet, black outline and fill, its box kept around the points.
void Ov_Make_Polygon_Prototype();

// Makes the six in that order.
void Ov_Make_Shape_Prototypes();
