#pragma once

// Menus and menu items in the three looks: the menu's framed box, the items with their
// labels, separators, check marks and accelerator texts, the items' sizes and the spacing
// around their labels. Menu_Item holds the item methods and formulas; the menu prototypes
// hold menu_draw and menu_mask.
//
// An item's label (~REAL_STRING_OR_OBJ~) is a text, a graphical object, or an integer or
// boolean that makes the item a separator line as high as its menu's ~MENU_LINE_HEIGHT.
// The spacing formulas give, by look, the pixels around the label; "in a bar" means that the
// item's owner is an instance of Menu_Bar.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"

// "menu_draw": the menu's frame (Motif a raised bevelled box; Windows two 3-D rings around
// a foreground fill; Macintosh a black outline on white with a 3-pixel drop shadow, one
// pixel wider around a menu bar, nothing around the menu of a scrolling menu), then its
// parts as an aggregate draws them.
extern const Ov_Draw_Method menu_draw;
// "menu_mask": the menu's whole box in Ov_On_Bits.
extern const Ov_Draw_Method menu_mask;
// "menu_item_draw": a separator line, or the highlight of a selected item, the check mark
// of CHECKED_ITEM, the label at the left and top offsets and the accelerator text ending 5
// pixels before the right side. A label of another kind ends the program, naming the item.
extern const Ov_Draw_Method menu_item_draw;

// "menu_item_width": the left offset, the label's width, the accelerator text's width with
// the accelerator offset, and the right offset; 0 for an item whose COMMAND is a
// Menu_Line_Command, 20 without a window or a label.
extern Ov_Formula menu_item_width;
// "menu_item_height": the top offset, the text's ascent (or the object's height) and the
// bottom offset; the owner's ~MENU_LINE_HEIGHT for a separator; 10 otherwise.
extern Ov_Formula menu_item_height;

// The spacing formulas (pixels, Motif / Windows / Macintosh):
// "menu_border_size"        ~MENU_BORDER of menus            2 / 3 / 1
// "menu_item_top_offset"    ~MENU_ITEM_TOP_OFFSET            5 / 3 / 2
// "menu_item_bot_offset"    ~MENU_ITEM_BOT_OFFSET            5 / 5 / 4
// "menu_item_left_offset"   ~MENU_ITEM_LEFT_OFFSET   in a bar 5 / 6 / 11, else 15 / 22 / 15
// "menu_item_accel_offset"  ~MENU_ITEM_ACCEL_OFFSET         16 / 9 / 11
// "menu_item_right_offset"  ~MENU_ITEM_RIGHT_OFFSET  in a bar 5 / 5 / 10, else 5 / 19 / 6
// Any other look ends the program with "Unknown Look parameter".
extern Ov_Formula menu_border_size;
extern Ov_Formula menu_item_top_offset;
extern Ov_Formula menu_item_bot_offset;
extern Ov_Formula menu_item_left_offset;
extern Ov_Formula menu_item_accel_offset;
extern Ov_Formula menu_item_right_offset;
