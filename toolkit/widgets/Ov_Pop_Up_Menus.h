#pragma once

// Pop-up menu windows: borderless top-level windows (Pop_Up_Menu_From_Widget), each holding
// a menu (a Sub_Menu, its ~SUB_MENU~ part) and made for one widget, its ~FOR_ITEM~: a bar
// item of a menu bar, an option button or a pop-up menu interactor. The window is as large
// as its menu, takes its fill from that widget, and records the commands chosen in it with
// the undo handler of that widget's window; the menu takes its look and font from the widget,
// and its items are inactive while the widget is. A window made for a widget lives, hidden,
// on the screen until the widget goes.
//
// Shown, a pop-up is raised above the other windows without taking the keyboard focus. One
// opened from a window that waits modally (~WAITING_FOR_COMPLETION~ 1) joins the front of the
// modal windows while it is shown, so that it receives the clicks.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// Shows or hides the pop-up window; the reference window is the one it is opened from (it
// may be the null object when hiding).
void show_popup_window(const Ov_Object& window, bool show, const Ov_Object& reference_window);
// The same, and the window's ~FOR_ITEM~ is highlighted (INTERIM_SELECTED) while it shows.
void show_popup_for_item(const Ov_Object& window, bool show, const Ov_Object& reference_window);

// "popup_sub_win_width", "popup_sub_win_height": the window's size, its menu's WIDTH and
// HEIGHT.
extern Ov_Formula popup_sub_win_width;
extern Ov_Formula popup_sub_win_height;
// "popup_fill_from_for_item", the window's FILL_STYLE: its ~FOR_ITEM~'s, Ov_Motif_Light_Blue
// without one.
extern Ov_Formula popup_fill_from_for_item;
// "popup_sub_win_undo_handler", the window's UNDO_HANDLER: the one of its ~FOR_ITEM~'s
// window; the null object without one.
extern Ov_Formula popup_sub_win_undo_handler;

// "sub_menu_look_from_win_for_item", "sub_menu_font_from_win_for_item": the menu's
// WIDGET_LOOK and FONT from its window's ~FOR_ITEM~; Ov_MOTIF_LOOK and Ov_Default_Font
// without one.
extern Ov_Formula sub_menu_look_from_win_for_item;
extern Ov_Formula sub_menu_font_from_win_for_item;

// "menu_bar_sub_item_active", the ACTIVE of a pop-up menu's items: false while the menu or
// its window's ~FOR_ITEM~ is inactive, else the ACTIVE of the item's command object (true
// without one).
extern Ov_Formula menu_bar_sub_item_active;
// "menu_bar_sub_item_active_2", their ACTIVE_2 (which lets their accelerators work): false
// when the menu's or the ~FOR_ITEM~'s ACTIVE_2 is false.
extern Ov_Formula menu_bar_sub_item_active_2;

// The menu in the pop-up window (its ~SUB_MENU~ part); the null object for anything else.
Ov_Object Ov_Pop_Up_Menu_Of(const Ov_Object& window);
// The ~FOR_ITEM~ of the menu's window; the null object without one.
Ov_Object Ov_Pop_Up_For_Item(const Ov_Object& menu);
