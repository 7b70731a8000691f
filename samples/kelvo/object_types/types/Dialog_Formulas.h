#pragma once

// The formulas of the colour and highlight dialogs (Color_Dialog.h, Highlight_Dialog.h),
// registered by name. Each reads slots of the object it is stored in; a chooser's choice is
// the map item in its VALUE. A read that finds no object or no slot gives 0, false or no
// value rather than ending the program.

#include "objects/Ov_Formula.h"

// "feedback_left", "feedback_top", "feedback_width", "feedback_height" (int), of a selection
// feedback: LEFT, TOP, WIDTH, HEIGHT of the item chosen by the chooser in its OPERATES_ON.
extern Ov_Formula feedback_left;
extern Ov_Formula feedback_top;
extern Ov_Formula feedback_width;
extern Ov_Formula feedback_height;
// "feedback_inside_width", "feedback_inside_height" (int): the owner's WIDTH, HEIGHT minus 4.
extern Ov_Formula feedback_inside_width;
extern Ov_Formula feedback_inside_height;

// "fetch_color" (style), of a palette's chooser: the FILL_STYLE of the chosen square.
extern Ov_Formula fetch_color;
// "fetch_item", of a pattern, line-style or colour map's chooser: the chosen item's ITEM.
extern Ov_Formula fetch_item;

// "apply_active" (bool), the ACTIVE of an Apply command: something is selected (VALUE of
// SELECTION_WIDGET) besides objects whose TOOL_ITEM_VALUE is 8 (placed by a click: buttons,
// check boxes, timers) or 0 (none).
extern Ov_Formula apply_active;

// Registered for other windows; no object of the two dialogs uses them.
// "fetch_line_style", "fetch_fill_style": LINE_SLOT, FILL_SLOT of VALUE;
// "fetch_guide_object" (bool): GUIDE_OBJECT of VALUE;
// "button_height_plus" (int): HEIGHT of the owner's part DIALOG, plus 15.
extern Ov_Formula fetch_line_style;
extern Ov_Formula fetch_fill_style;
extern Ov_Formula fetch_guide_object;
extern Ov_Formula button_height_plus;

// The TOOL_ITEM_VALUE of the object, 0 when it has none. Apply skips objects by it.
int tool_kind_of(const Ov_Object& object);
