#pragma once

// The menu bar: a horizontal menu across the top of its window or group (Menu_Bar). Its
// ITEMS are commands, one per menu, left to right; each bar item gets a pop-up window
// (Sub_Menu_Window) whose menu holds that command's ITEMS: strings, graphical objects or
// commands, and separators (Menu_Line_Command). One interactor (inter_in_menu_bar) serves
// the bar and every pop-up of it: a press on a bar item opens its pop-up below it, moving
// along the bar switches the pop-up, moving into the pop-up highlights its active items,
// and a release on an item runs the item's own command with its ~LABEL_OR_ID~, or else the
// top-level command with that value. The undo handler of the bar's window records it.
//
// Geometry (pixels; the border is the menu's ~MENU_BORDER, Motif 2, Windows 3, Macintosh 1):
// the bar spans its owner; items start the border in (3 more on Motif), all as tall as the
// tallest, each as wide as it needs, 4 pixels overlapping on Macintosh; the bar is as tall
// as its items, the border and 3 more on Motif below them. A pop-up starts at its item's
// left edge and overlaps the bar's bottom by 5 (Motif), 3 (Windows) or 1 (Macintosh).

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// [SECTION] Geometry

// "menu_bar_width", "menu_bar_height": the bar's WIDTH (its owner's) and HEIGHT.
extern Ov_Formula menu_bar_width;
extern Ov_Formula menu_bar_height;
// "menu_bar_x_offset", "menu_bar_y_offset", "menu_bar_h_spacing": where its items start and
// how far apart they are.
extern Ov_Formula menu_bar_x_offset;
extern Ov_Formula menu_bar_y_offset;
extern Ov_Formula menu_bar_h_spacing;
// "menu_bar_sub_win_left", "menu_bar_sub_win_top", of Sub_Menu_Window: the screen point of
// its bar item's left edge and of the bar's bottom less the overlap; 0 without an item. An
// unknown look ends the program with "Unknown Look parameter".
extern Ov_Formula menu_bar_sub_win_left;
extern Ov_Formula menu_bar_sub_win_top;

// [SECTION] Items and their pop-ups

// "menu_bar_copy_item_to_command", the ~ITEM_TO_COMMAND~ of bar items: installs the item's
// command (set_command_from_item) and makes the item's pop-up window on first use. An ITEM
// that is no command ends the program, numbering the items from 1.
extern Ov_Formula menu_bar_copy_item_to_command;
// Makes the bar item's pop-up window: hidden, on the screen, its ~FOR_ITEM~ the item.
void create_menu_bar_sub_window(const Ov_Object& bar_item);

// "sub_menu_items", the ITEMS of a bar item's menu: its top-level command's ITEMS, or 0.
extern Ov_Formula sub_menu_items;
// "sub_menu_set_old_owner": the sub-items' commands name the bar as their SAVED_OLD_OWNER;
// the number marked.
extern Ov_Formula sub_menu_set_old_owner;

// [SECTION] The interactor

// "in_menu_bar_item", the where-test of the bar's interactor. In the bar's window: the bar
// item under the point (also an inactive one), whose pop-up replaces the one open. In a
// pop-up: the active item of its menu under the point.
extern const Ov_Where_Method in_menu_bar_item;
// "menu_bar_window_list", the MULTI_OWNERS of the bar's interactor: the bar's window and
// every pop-up of its items.
extern Ov_Formula menu_bar_window_list;
// "menu_bar_inter_interim_do": the item under the mouse is highlighted, and the sub-item it
// left no longer is (bar items keep their highlight while their pop-up is open).
extern const Ov_Object_Method menu_bar_inter_interim_do;
// "menu_bar_inter_abort": every highlight taken away, the pop-up closed.
extern const Ov_Object_Method menu_bar_inter_abort;
// "menu_bar_inter_do": closes the pop-up, then, unless the item is inactive (which aborts),
// clears the highlights, chooses the item and makes the command to run the implementation
// parent of the interactor's command.
extern const Ov_Object_Method menu_bar_inter_do;
// Takes the highlight off the item and off the bar item whose pop-up holds it; gives that
// bar item (the item itself when it is in the bar's window, the null object for none).
Ov_Object clear_menu_bar_selection(const Ov_Object& item, const Ov_Object& bar_window);

// The destroy demon of menu bars: destroys the pop-up windows of its items, then runs the
// menus' destroy demon.
void menu_bar_destroy_demon(const Ov_Object& bar);
