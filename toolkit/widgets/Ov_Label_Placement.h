#pragma once

// Where a button-like widget shows its label object (its first graphical part): not at the
// label's own LEFT and TOP but at an offset (dx, dy) from the widget's top left corner that
// the widget's geometry decides, the same the drawing uses:
//   button             centred: ((WIDTH - label WIDTH) / 2, (HEIGHT - label HEIGHT) / 2);
//   check box, radio   centred in the area beside the box, BOX_WIDTH + 5 narrower and
//                      starting that much to the right when BOX_ON_LEFT;
//   menu item          (~MENU_ITEM_LEFT_OFFSET, ~MENU_ITEM_TOP_OFFSET).
// For each layout: an invalid method that reports a changed area of the label where it is
// drawn (clipped to the widget, or to the label area beside the box), a translate method,
// and the point-in-part and point-in-leaf tests that find the label where it is drawn.

#include "graphics/Ov_Graphics_Method_Types.h"

extern const Ov_Invalid_Method button_invalid;
extern const Ov_Translate_Coordinates_Method button_translate_coordinates;
extern const Ov_Point_In_Or_Self_Method button_point_in_part;
extern const Ov_Point_In_Or_Self_Method button_point_in_leaf;

extern const Ov_Invalid_Method radio_check_invalid;
extern const Ov_Translate_Coordinates_Method radio_check_translate_coordinates;
extern const Ov_Point_In_Or_Self_Method radio_check_point_in_part;
extern const Ov_Point_In_Or_Self_Method radio_check_point_in_leaf;

extern const Ov_Invalid_Method menu_item_invalid;
extern const Ov_Translate_Coordinates_Method menu_item_translate_coordinates;
extern const Ov_Point_In_Or_Self_Method menu_item_point_in_part;
extern const Ov_Point_In_Or_Self_Method menu_item_point_in_leaf;
