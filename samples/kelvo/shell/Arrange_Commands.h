#pragma once

// The program's own part of the Arrange menu: stepping the selected objects one place down
// or up the stacking order past the nearest object they overlap, with undo and redo; the
// bookkeeping that lets To Top, To Bottom, Group and Ungroup be recorded as demonstrable
// events; and the labels of the Gridding and Snapping toggles.
//
// Stacking order is an owner's GRAPHICAL_PARTS, bottom first; each part's ~RANK~ is its index.
// Lower and Raise Selected keep on their command OBJECT_MODIFIED (the objects moved),
// SAVED_OLD_OBJECT_OWNER (their owner) and OLD_VALUE and VALUE (the owner's order before and
// after, each object replaced by its place value, which still finds it after ghosts and
// delete markers were made again).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// "gridding_label": "Gridding Off" while the GRIDDING of the command's OPERATES_ON is true,
// else "Gridding On". "snapping_label": the same with SNAPPING, "Snapping Off" and "Snapping On".
extern Ov_Formula gridding_label;
extern Ov_Formula snapping_label;

// "fetch_prior_order_do", before To Top and To Bottom run: the command's OLD_VALUE becomes
// (a copy of) the GRAPHICAL_PARTS of the first selected object's owner.
extern const Ov_Object_Method fetch_prior_order_do;
// "fetch_current_order_do", on their event, after they ran: its VALUE becomes the
// GRAPHICAL_PARTS of the owner of the first object of its OBJECT_MODIFIED.
extern const Ov_Object_Method fetch_current_order_do;

// "store_selected_positions", before Group: each selected object's OLD_VALUE becomes its
// location in its owner. "store_parts_positions", before Ungroup: the same for every part of
// every selected object.
extern const Ov_Object_Method store_selected_positions;
extern const Ov_Object_Method store_parts_positions;

// "combine_ungrouped_parts" (value list), MOVED_PARTS of Ungroup's event: for a list of
// groups in OBJECT_MODIFIED the list of their ~OBJECT_MODIFIED_PLACES~ (the parts each
// released); for one group its own list; else the empty list.
extern Ov_Formula combine_ungrouped_parts;

// "non_delete_selected" (bool): the selection holds an object that is no delete marker.
extern Ov_Formula non_delete_selected;

// "lower_selected_do": each selected object (delete markers left out) goes just below the
// nearest part beneath it that it overlaps, that part and the unselected parts between
// them going above it; with no such part beneath it, below every unselected part beneath
// it. "raise_selected_do" is its mirror image.
extern const Ov_Object_Method lower_selected_do;
extern const Ov_Object_Method raise_selected_do;
// "shift_selected_undo" and "shift_selected_redo": the owner's order becomes the one
// recorded before (OLD_VALUE) or after (VALUE). A recorded object that is no part of the
// owner any more leaves a gap, filled by the parts that the record does not know, in their
// order; what fills no gap goes on top, so that no part is lost.
extern const Ov_Object_Method shift_selected_undo;
extern const Ov_Object_Method shift_selected_redo;
