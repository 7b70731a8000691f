#pragma once

// Button panels: a map (Widget_Map) that shows one button for each element of its ITEMS, lays
// them out in a column or a row, and lets the user choose among them with one interactor,
// its ~INTERACTOR~ part. The panel's VALUE is the ~LABEL_OR_ID~ of the chosen item (a value
// list of them when HOW_SET is Ov_CHOICE_LIST_TOGGLE, 0 for none); the interactor's VALUE
// holds the chosen item objects themselves, and each item's SELECTED shows whether it is
// chosen. The two are kept in step both ways: a value set by the program selects the items
// that match (inter_value_from_panel_value), and a choice by the user writes the panel's
// value (Ov_Inter_For_Panel_Do).
//
// Items take their looks from the panel through the owner formulas below, which read the
// panel's slots with errors reported (an item made outside a panel ends the program on its
// first read). Menus are panels of menu items in a framed box; their sizes are here too.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "widgets/Ov_Widget_Run_Methods.h"

// [SECTION] What items take from their panel

// "look_from_owner": the owner's WIDGET_LOOK.
extern Ov_Formula look_from_owner;
// "Ov_Font_From_Owner": the owner's FONT.
extern Ov_Formula Ov_Font_From_Owner;
// "final_feedback_from_owner": the owner's FINAL_FEEDBACK_WANTED, as a bool.
extern Ov_Formula final_feedback_from_owner;
// "Ov_How_Set_From_Owner", of the panel's interactor: the owner's HOW_SET.
extern Ov_Formula Ov_How_Set_From_Owner;
// "box_on_left_from_owner" (bool), "box_width_from_owner", "box_height_from_owner" (int):
// the owner's BOX_ON_LEFT, BOX_WIDTH, BOX_HEIGHT, for the items of the box panels.
extern Ov_Formula box_on_left_from_owner;
extern Ov_Formula box_width_from_owner;
extern Ov_Formula box_height_from_owner;
// "Ov_Left_From_Owner", "Ov_Top_From_Owner", "Ov_Width_From_Owner", "Ov_Height_From_Owner":
// the owner's LEFT, TOP, WIDTH, HEIGHT; registered for applications, used by no prototype.
extern Ov_Formula Ov_Left_From_Owner;
extern Ov_Formula Ov_Top_From_Owner;
extern Ov_Formula Ov_Width_From_Owner;
extern Ov_Formula Ov_Height_From_Owner;

// "active_from_command_panel", the ACTIVE of items: false inside a panel whose ACTIVE is
// false; else the ACTIVE of the item's command object; true without one.
extern Ov_Formula active_from_command_panel;

// [SECTION] Sizes

// "panel_item_width", the WIDTH of items: by the panel's FIXED_WIDTH, the item's own
// ~REAL_WIDTH~ (false or 0), the panel's MAX_WIDTH (true or 1) or that many pixels (another
// integer); the item's own width outside a panel. Any other FIXED_WIDTH ends the program
// with "Ov_Panel_Item_Width: wrong type for Ov_FIXED_WIDTH slot." (the item and the key).
extern Ov_Formula panel_item_width;
// "panel_item_height": the same with FIXED_HEIGHT, MAX_HEIGHT and ~REAL_HEIGHT~, except that
// a FIXED_HEIGHT holding no value gives the item's own height; another type ends the
// program with "Ov_Panel_Item_Height: wrong type for owner's Ov_FIXED_HEIGHT slot" (the
// panel and the key).
extern Ov_Formula panel_item_height;
// "max_item_width", "max_item_height", the panel's MAX_WIDTH and MAX_HEIGHT: the largest
// natural size (~REAL_WIDTH~ when it holds an integer, else WIDTH) of the visible parts; 0
// without any. The natural size keeps the maximum free of the size the panel imposes.
extern Ov_Formula max_item_width;
extern Ov_Formula max_item_height;

// "menu_width", "menu_height": the furthest right (bottom) edge of the menu's visible parts,
// plus its ~MENU_BORDER, plus 1 in the Macintosh look (the shadow's side).
extern Ov_Formula menu_width;
extern Ov_Formula menu_height;
// "menu_line_height", the menu's ~MENU_LINE_HEIGHT: a separator is 2, 9 or 16 high (Motif,
// Windows, Macintosh); another look ends the program with "Unknown Look parameter".
extern Ov_Formula menu_line_height;

// [SECTION] Choosing

// "Ov_In_Active_Widget_Part", the start test of the panel's interactor: the panel's part
// under the point, or the null object when the point lies outside an owner of the panel or
// on an item whose ACTIVE is false.
extern const Ov_Where_Method Ov_In_Active_Widget_Part;

// "inter_value_from_panel_value", the VALUE of the panel's interactor (kept through explicit
// sets): the items that match the panel's VALUE (panel_items_from_value); no value without
// a panel.
extern Ov_Formula inter_value_from_panel_value;

// Selects the panel's items whose ~LABEL_OR_ID~ equals the value (or, for a value list,
// occurs in it) and deselects the others. The result becomes the matching item (the last
// one when several match), or 0; for a list, the list of the matching items. A panel
// without a valid GRAPHICAL_PARTS leaves the result alone.
void panel_items_from_value(const Ov_Value& value, const Ov_Object& panel, Ov_Value& result);

// Sets the panel's VALUE from its interactor's chosen items: their ~LABEL_OR_ID~ (a new list
// of them for a list), else 0. While the tracing of slot settings is on, writes
// "++ Panel DO method setting the Ov_VALUE of <panel> to <value>".
void set_panel_value_from_inter(const Ov_Object& interactor);

// "Ov_Inter_For_Panel_Do", the DO_METHOD of the panel interactor's command: the panel's
// OLD_VALUE and VALUE follow the choice, the command takes them too, and the command to run
// becomes the command's IMPLEMENTATION_PARENT with its new VALUE: the chosen item's own
// command with the item's ~LABEL_OR_ID~ (0 when the choice switched the item off), else the
// panel's COMMAND with the panel's whole value. A menu inside a scrolling menu always runs
// its panel's command. When neither is a command, nothing runs above the interactor's
// command, which is recorded itself, so that undo still restores the panel's value. Writes
// the "++ DO method setting the Ov_VALUE of ..." lines while slot settings are traced.
extern const Ov_Object_Method Ov_Inter_For_Panel_Do;

// Whether the interactor's VALUE is the item or a list holding it.
bool panel_value_has_item(const Ov_Object& interactor, const Ov_Object& item);

// [SECTION] Run methods

// "button_panel_abort_method": aborts the panel's interactor, then puts the panel's
// OLD_VALUE back into its VALUE.
extern const Ov_Object_Method button_panel_abort_method;
// "widget_first_member_start_method": a valid value becomes the panel's VALUE, then its
// interactor starts on the first of its GRAPHICAL_PARTS, as if pressed there.
extern const Ov_Explicit_Widget_Run_Method widget_first_member_start_method;
