#pragma once

// The scroll bars of a scrolling group (its parts ~V_SCROLLER~ and ~H_SCROLLER~,
// Ov_Scrolling_Group.h) and the commands by which they scroll it. A bar's place, size,
// visibility, activity and range are formulas over the group (the bar's owner); its VALUE
// is the group's offset (Y_OFFSET for the vertical bar, X_OFFSET for the horizontal one),
// from 0 to the largest offset. The two follow each other both ways: the bar's command
// (its COMMAND part) sets the offset from the bar, and a formula of the bar sets the bar
// from the offset without animating it, so that a scroll by program or by undo moves the
// indicator at once.
//
// Scrolls are undoable when the group's COMMAND is a command object: the bar's command has
// it as implementation parent and is recorded beneath it. The default COMMAND -1 keeps
// scrolls out of the history. Below, m is 2 for a bar in the Motif look (its outer ring
// lies under the group's border) and 0 otherwise, and "border" is the group's border
// (Ov_Scroll_Group_Border).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Method.h"

// [SECTION] Formulas of the group

// "h_scroll_jump_page", H_LARGE_INCREMENT: the group's WIDTH less 10.
extern Ov_Formula h_scroll_jump_page;
// "v_scroll_jump_page", V_LARGE_INCREMENT: the group's HEIGHT less 10.
extern Ov_Formula v_scroll_jump_page;

// [SECTION] Formulas of the vertical bar (and across, of the horizontal one)

// "v_scroll_left": -m on the left (V_SCROLL_BAR_ON_LEFT), else the group's WIDTH + m less
// the bar's WIDTH. "h_scroll_left": the group's ~CLIP_LEFT~ - m - border.
extern Ov_Formula v_scroll_left;
extern Ov_Formula h_scroll_left;
// "v_scroll_top": the group's ~CLIP_TOP~ - m - border. "h_scroll_top": -m on top
// (H_SCROLL_BAR_ON_TOP), else the group's HEIGHT + m less the bar's HEIGHT.
extern Ov_Formula v_scroll_top;
extern Ov_Formula h_scroll_top;
// "v_scroll_height" / "h_scroll_width": the clip's height / width + 2m + 2 x border.
extern Ov_Formula v_scroll_height;
extern Ov_Formula h_scroll_width;
// "v_scroll_visible" / "h_scroll_visible": the group is VISIBLE and shows the bar
// (V_SCROLL_BAR / H_SCROLL_BAR).
extern Ov_Formula v_scroll_visible;
extern Ov_Formula h_scroll_visible;
// "v_scroll_active" / "h_scroll_active": the group is ACTIVE and its inner height / width
// is at least the clip's. Otherwise false, and the group is scrolled back to 0 (the offset
// and the VALUE of the bar's command set to 0): content that fits does not scroll.
extern Ov_Formula v_scroll_active;
extern Ov_Formula h_scroll_active;
// "v_scroll_value_2" / "h_scroll_value_2", VALUE_2: the largest offset, the inner extent
// less the clip's, or 1 when that is 0 or less.
extern Ov_Formula v_scroll_value_2;
extern Ov_Formula h_scroll_value_2;
// "v_scroll_percent_visible" / "h_scroll_percent_visible", PERCENT_VISIBLE: the clip's
// extent over the inner one (an inner extent of 0 taken as 1), at most 1.0.
extern Ov_Formula v_scroll_percent_visible;
extern Ov_Formula h_scroll_percent_visible;
// "set_v_scroller_value_from_y_offset" / "set_h_scroller_value_from_x_offset", kept in
// the bar's Y1 / X1 for their effect: the group's offset becomes the bar's VALUE with the
// set flag the bar's animation ignores; gives the offset.
extern Ov_Formula set_v_scroller_value_from_y_offset;
extern Ov_Formula set_h_scroller_value_from_x_offset;

// [SECTION] The scroll commands (the bars' COMMAND; owner the bar, whose owner is the group)

// "get_impl_parent_from_group", IMPLEMENTATION_PARENT of a bar's command: the group's
// COMMAND; -1 without a group.
extern Ov_Formula get_impl_parent_from_group;

// "scroll_group_v_do" / "scroll_group_h_do", DO_METHOD: the group's offset becomes the
// bar's VALUE.
extern const Ov_Object_Method scroll_group_v_do;
extern const Ov_Object_Method scroll_group_h_do;

// The undo family, on the command (or its copy in the history) whose SAVED_OLD_OWNER is the
// bar; nothing when the bar has no group. Each sets the command's OLD_VALUE and VALUE and
// scrolls the group to the new VALUE:
// "scroll_group_v_undo" / "scroll_group_h_undo", UNDO_METHOD and REDO_METHOD: VALUE and
// OLD_VALUE swap;
extern const Ov_Object_Method scroll_group_v_undo;
extern const Ov_Object_Method scroll_group_h_undo;
// "scroll_group_v_selective_undo" / "scroll_group_h_selective_undo": the new VALUE is the
// command's OLD_VALUE, the new OLD_VALUE the bar's VALUE now;
extern const Ov_Object_Method scroll_group_v_selective_undo;
extern const Ov_Object_Method scroll_group_h_selective_undo;
// "scroll_group_v_selective_repeat" / "scroll_group_h_selective_repeat" (on the same group):
// VALUE stays, the new OLD_VALUE is the bar's VALUE now.
extern const Ov_Object_Method scroll_group_v_selective_repeat;
extern const Ov_Object_Method scroll_group_h_selective_repeat;

// "scroll_group_v_inter_abort_do" / "scroll_group_h_inter_abort_do", ABORT_DO_METHOD of
// the command of a bar's indicator interactor: closes the undo bracket and puts the bar
// command's OLD_VALUE back into both the group's offset and the bar's VALUE.
extern const Ov_Object_Method scroll_group_v_inter_abort_do;
extern const Ov_Object_Method scroll_group_h_inter_abort_do;
