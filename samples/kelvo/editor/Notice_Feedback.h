#pragma once

// The notice outlines. While the behaviour dialog explains a difference, each window
// outlines the objects it talks about, each kind in its own pair of colours and offset so
// that several outlines on one object stay apart. make_notice_feedback gives the group
// "Notice Selection" (BEHAVIOR_CONTROL an empty object until the shell fills it,
// HIGHLIGHTED_OBJECTS an empty list, as large as its owner, the window) of six maps as large
// as the group (not sized by their parts, so that outlines come and go without measuring
// the others again) of "Notice Feedback" items (Feedback_Item.h), drawn in this order, the
// event outline on top:
//
//   map                        items                                  outer, inner   offsets
//   "card highlight feedback"  the control's MARKED_CARD_OBJECTS      yellow, red
//   "notice feedback"          NOTICED_OBJECTS                        blue, red      margin 8
//   "context feedback"         CONTEXT_OBJECTS                        orange, green
//   "secondary feedback"       SECONDARY_OBJECTS                      blue, green    shift +2
//   "primary feedback"         PRIMARY_OBJECTS                        orange, red    shift -2
//   "event feedback"           the HISTORY_EVENT's OBJECT_MODIFIED    yellow, red
//
// Each map shows the items that lie in the window, the owner of "Notice Selection" (no
// copies shown by card views).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// The maps' ITEMS, each the items_in_window (Highlight_Lists.h) of one list of the control.
extern Ov_Formula pick_out_primary_items;
extern Ov_Formula pick_out_secondary_items;
extern Ov_Formula pick_out_context_items;
extern Ov_Formula pick_out_notice_items;
extern Ov_Formula pick_out_card_items;
// The event map's ITEMS: the control's HISTORY_EVENT's OBJECT_MODIFIED as a list (one
// object becomes a list of it; no valid event, or any other value, the empty list), those
// in the window.
extern Ov_Formula pick_out_event_object;

// A new "Notice Selection" group, as described above.
Ov_Object make_notice_feedback();
