#pragma once

// The scrolling group: a group that shows a window, the clip rectangle, onto a larger inner
// area of INNER_WIDTH x INNER_HEIGHT. Its graphical parts live in inner coordinates and are
// drawn clipped to the clip rectangle and shifted by X_OFFSET and Y_OFFSET, the inner
// coordinates shown at the clip rectangle's left and top edges. A border of LINE_STYLE's
// thickness frames the clip rectangle, whose background is INNER_FILL_STYLE (FILL_STYLE
// when that holds no style). Beside it stand the group's scroll bars, the parts
// ~V_SCROLLER~ and ~H_SCROLLER~ (shown while V_SCROLL_BAR and H_SCROLL_BAR, at the right
// and bottom unless V_SCROLL_BAR_ON_LEFT and H_SCROLL_BAR_ON_TOP); they are kept out of
// GRAPHICAL_PARTS and live in the group's own coordinates, as a plain group's parts do.
//
// The clip rectangle is ~CLIP_LEFT~, ~CLIP_TOP~, ~CLIP_WIDTH~, ~CLIP_HEIGHT~, relative to
// the group's LEFT and TOP. Below, "border" is the thickness of LINE_STYLE (at least 1; 0
// without a style), and a bar takes its width plus 2 from the clip, less 4 when the bar is
// in the Motif look (the Motif bar's outer ring lies under the border).

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// [SECTION] The clip rectangle

// "scroll_clip_left": border, and the vertical bar's room when it is shown on the left.
extern Ov_Formula scroll_clip_left;
// "scroll_clip_top": border, and the horizontal bar's room when it is shown on top.
extern Ov_Formula scroll_clip_top;
// "scroll_clip_width": WIDTH less twice the border and the vertical bar's room when shown.
extern Ov_Formula scroll_clip_width;
// "scroll_clip_height": HEIGHT less twice the border and the horizontal bar's room when shown.
extern Ov_Formula scroll_clip_height;

// The thickness of the group's border: LINE_STYLE's line thickness, at least 1; 0 when
// LINE_STYLE holds no style. Inside a formula the read is a dependency.
int Ov_Scroll_Group_Border(const Ov_Object& group);

// [SECTION] The graphics methods

// "scroll_group_translate_coordinates": a point of the part into the group's owner; a part
// other than the bars is in inner coordinates, which the clip origin and the offsets move.
extern const Ov_Translate_Coordinates_Method scroll_group_translate_coordinates;
// "scroll_group_point_in_obj": the group when it is visible, has an owner and the point
// lies in its box.
extern const Ov_Point_In_Method scroll_group_point_in_obj;
// "scroll_group_point_in_part": for a point inside the clip rectangle, the topmost part
// under it (a group with parts only when want_groups); else, with want_self, the group
// itself (when it is no group with parts, or want_groups). Points outside the clip (the
// border, the bars) find nothing.
extern const Ov_Point_In_Or_Self_Method scroll_group_point_in_part;
// "scroll_group_point_in_leaf": the same, looking into the parts for the deepest object; a
// group that pretends to be a leaf is hit whole.
extern const Ov_Point_In_Or_Self_Method scroll_group_point_in_leaf;
// "scrolling_group_draw": the shown bars, the border and background of the clip
// rectangle, then the parts, each only when its last drawn area meets the clip. A group
// with no width or height draws nothing.
extern const Ov_Draw_Method scrolling_group_draw;
// "scrolling_group_invalid": a changed area of a bar is clipped to the group's box, one of
// a part (in inner coordinates) moved by the offsets and clipped to the clip rectangle;
// what is left goes to the group's owner.
extern const Ov_Invalid_Method scrolling_group_invalid;
