#pragma once

// The option button and the pop-up menu interactor. An option button shows the current
// choice among its ITEMS; a press opens a menu in a pop-up window (Option_Sub_Window) placed
// so that the current choice lies over the button, and a release on an item makes it the
// choice and runs the item's command, or else the button's COMMAND, with the item's label or
// ID. The pop-up menu interactor (Ov_Pop_Up_Menu_Interactor) gives any object such a menu,
// opened with its top-left corner at the mouse on the interactor's start event.
//
// Each button or interactor gets its own pop-up window the first time its ~FOR_ITEM~ is
// evaluated; the window lives hidden on the screen until its owner is destroyed. The menu in
// it (sub_menu_in_option_button) takes ITEMS and COMMAND from the window's ~FOR_ITEM~ and is
// chosen from by its own interactor (Inter_In_Option_PopUp), which serves the pop-up and the
// window of the ~FOR_ITEM~. The button's VALUE follows the menu's; a VALUE the program sets
// is passed into the menu, which selects the matching item and so the label shown.
//
// The button is the pop-up's width plus room for the pop-up mark: 28 (Motif), 16 (Windows),
// 23 (Macintosh) pixels.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// [SECTION] The pop-up window and its menu

// "create_sub_menu", the ~FOR_ITEM~ of option buttons, and "create_popup_sub_menu", that of
// pop-up menu interactors: make the object's pop-up window (its ~SUB_MENU~) and give -1. An
// object that has one already ends the program with "create_sub_menu called but already has a
// menu" ("create_popup_sub_menu ...").
extern Ov_Formula create_sub_menu;
extern Ov_Formula create_popup_sub_menu;

// "option_button_items", "command_from_for_item": the menu's ITEMS and COMMAND, those of its
// window's ~FOR_ITEM~ (ITEMS 0 without one).
extern Ov_Formula option_button_items;
extern Ov_Formula command_from_for_item;
// "option_sub_menu_set_old_owner": the menu's item commands name the ~FOR_ITEM~ as their
// SAVED_OLD_OWNER; the number marked.
extern Ov_Formula option_sub_menu_set_old_owner;
// "option_button_window_list", the MULTI_OWNERS of the menu's interactor: the pop-up and the
// window of its ~FOR_ITEM~; empty without them.
extern Ov_Formula option_button_window_list;
// "option_sub_win_left", "option_sub_win_top", of Option_Sub_Window: the screen point just
// inside the button's fringe (half the fringe size in, F), lowered so that the current
// choice's top edge lies F + 1 pixels below the button's top; 0 without a button.
extern Ov_Formula option_sub_win_left;
extern Ov_Formula option_sub_win_top;

// "option_sub_menu_do", the DO_METHOD of the menu interactor's command: the panel choice
// (Ov_Inter_For_Panel_Do), then the pop-up hides. "option_hide_sub_menu", its
// ABORT_DO_METHOD: the pop-up hides.
extern const Ov_Object_Method option_sub_menu_do;
extern const Ov_Object_Method option_hide_sub_menu;
// Hides the pop-up window whose menu's interactor owns the command.
void hide_option_popup(const Ov_Object& command);

// [SECTION] The option button

// Whether the ITEMS element can be the button's first choice, the element made into the
// value it stands for: a separator becomes true (and cannot), a command its ID or else its
// LABEL (and can while ACTIVE); any other value stays and can.
bool usable_item_value(Ov_Value& element);

// "option_button_value", the VALUE of option buttons and pop-up menu interactors (kept
// through explicit sets): the menu's VALUE when valid; else the first usable element of
// ITEMS (usable_item_value), else the first element as converted; no value without ITEMS.
extern Ov_Formula option_button_value;
// "compute_inter_value", the button's ~COMPUTE_INTER_VALUE~: passes the button's VALUE into
// its menu and gives the menu item that matches it (selecting it); 0 without a menu.
extern Ov_Formula compute_inter_value;
// "get_real_string_from_inter_val", the ~REAL_STRING_OR_OBJ~: that item's label; no value
// without one.
extern Ov_Formula get_real_string_from_inter_val;
// "option_button_width": the pop-up's width plus 28, 16 or 23 by look; another look ends
// the program with "Unknown Look parameter".
extern Ov_Formula option_button_width;
// "option_button_draw": a push-button face with the current choice's label at its left and
// a pop-up mark at its right (a small raised box on Motif, a scroll arrow's box on Windows, a
// downward triangle on Macintosh). A label that is neither a text nor an object ends the
// program, naming the button.
extern const Ov_Draw_Method option_button_draw;

// "option_button_start_do", the DO_METHOD of the button's interactor, run on the press: shows
// the pop-up and starts its menu's interactor on the current choice, as if pressed there.
extern const Ov_Object_Method option_button_start_do;
// "option_button_abort_method": aborts the menu in the pop-up, which restores its value.
extern const Ov_Object_Method option_button_abort_method;

// [SECTION] The pop-up menu interactor

// "popup_inter_start_do", its DO_METHOD: the pop-up opens with its top-left corner at the
// mouse and its menu's interactor starts; the interactor itself is aborted, so that only the
// choice made in the pop-up runs commands.
extern const Ov_Mouse_Event_Method popup_inter_start_do;

// The destroy demons: the object's pop-up window is destroyed, then the prototype's own
// destroy demon (Button's, Ov_One_Shot_Interactor's) runs.
void option_button_destroy_demon(const Ov_Object& button);
void pop_up_menu_interactor_destroy_demon(const Ov_Object& interactor);
