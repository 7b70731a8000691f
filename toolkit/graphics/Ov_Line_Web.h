#pragma once

// The webs that keep a line's end points and its bounding box in step, one per axis: the
// x web ties X1 and X2 to LEFT and WIDTH, the y web Y1 and Y2 to TOP and HEIGHT. Setting an
// end point moves the box around the two ends; moving or resizing the box moves the ends
// to its edges, the first end staying on the side it was on. The box reaches past the ends
// by the line's thickness, and for arrow lines also by the size of the head.

#include "objects/Ov_Web_Kind.h"

class Ov_Style;

// How far a line's box reaches past its ends: `left` before the smaller end, `right` after
// the larger one, and `total` in all, counting the pixel of the line itself.
struct Ov_Line_Pads {
    int left;
    int right;
    int total;
};

// The pads of a line drawn with the style: none for the null style (total 1); for a thickness
// t (0 counts as 1), t on both sides (total 2t) with projecting ends (cap style 3), else
// t / 2 before and (t + 1) / 2 after (total t).
Ov_Line_Pads Ov_Line_Thickness_Offsets(const Ov_Style& line_style);

// The web kinds, each carried by X1 (the x webs) or Y1 (the y webs). Inputs: the two end
// points, the box's start and size and LINE_STYLE, and for arrow lines HEAD_LENGTH and
// HEAD_WIDTH; outputs: the second end point, the box's start and size. A new web sets the
// box around the end points the line has by then.
extern const Ov_Web_Kind line_x_web;        // validate: "line_x_validate"
extern const Ov_Web_Kind line_y_web;        // validate: "line_y_validate"
extern const Ov_Web_Kind arrow_line_x_web;  // validate: "arrow_line_x_validate"
extern const Ov_Web_Kind arrow_line_y_web;  // validate: "arrow_line_y_validate"
