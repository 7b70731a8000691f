#pragma once

// The feedback items that outline marked objects (the highlight marks and the notice
// outlines): groups that the marking maps make one per item, each with ITEM (the marked
// object or Ov_Inter_Location), AS_LINE (item_is_a_line), TEXT_OFFSET (a shift of the
// outline, 0) and ITEM_OFFSET (the margin round the item, 5), as large as their parts, laid
// out by set_feedback_position in LAYOUT. Their parts:
//   ~RECT_FEEDBACK_OBJECT~, a group shown unless the item is a line, of two unfilled
//     rectangles (the lower one and the upper one drawn over it);
//   ~LINE_FEEDBACK_OBJECT~, a group with the line's ends X1, Y1, X2, Y2, shown for a line,
//     of two unfilled polygons round the line (create_polygon_from_line_coord), the lower
//     one under the part key SIBLING.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Style.h"

// A feedback item's AS_LINE: its ITEM is an object whose TOOL_ITEM_VALUE is 5 (a line), or
// a location of a line; false for anything else.
extern Ov_Formula item_is_a_line;
// The rectangle feedback's VISIBLE: its owner's AS_LINE is false.
extern Ov_Formula not_a_line;
// A feedback item's LAYOUT (0): places the outline round its ITEM's location, taken in the
// item's owner's coordinates. A line's ends go to the line feedback; a box goes to the
// rectangle feedback, grown by ITEM_OFFSET on every side and shifted by TEXT_OFFSET.
// Anything that is neither object nor location leaves the outline alone.
extern Ov_Formula set_feedback_position;
// A line feedback polygon's POINT_LIST: the closed outline of a rectangle reaching
// ITEM_OFFSET (of the feedback item) beyond each end of its owner's line and to each side;
// for a line shorter than 1, the square round its box grown by ITEM_OFFSET.
extern Ov_Formula create_polygon_from_line_coord;

// How a feedback item's two outlines are drawn.
struct Feedback_Look {
    // Fixed line styles for the lower and upper outlines; when both are null, the item gets
    // its own FILL_STYLE (blue) and LINE_STYLE (red, thickness 0), and the lower outlines
    // draw with the FILL_STYLE, the upper ones with the LINE_STYLE.
    Ov_Style lower, upper;
    // Whether the upper rectangle sits one pixel lower and is 2 smaller than its group
    // (else both rectangles are as large as their group).
    bool inset_upper;
};

// A new feedback item of that name and look.
Ov_Object make_feedback_item(const char* name, const char* rect_name, const char* line_name,
                             const Feedback_Look& look);
