#pragma once

// The scrolling menu (Ov_Scrolling_Menu): a list box. A menu of its ITEMS (its ~SUB_MENU~
// part, an Ov_Menu_In_Scrolling_Menu, always drawn in the Macintosh look) inside a scrolling
// group with a vertical scroll bar. By default (HOW_SET Ov_CHOICE_LIST_TOGGLE) several items
// may be chosen: a plain press chooses the item under it, dragging chooses the range between
// the press (the anchor) and the mouse, Shift extends the range from the earlier anchor and
// Control keeps the items chosen before. A release outside the menu keeps the range reached;
// an abort restores the choice and the anchor from before the press; a click on the empty
// background below the items empties the choice. VALUE is the list of the chosen items'
// labels or IDs, kept in step both ways with the menu's VALUE. Scrolling is not recorded for
// undo; a choice runs the scrolling menu's COMMAND with the whole value.
//
// Positions in a range are the items' ~RANK~, their index in the menu's GRAPHICAL_PARTS.
// Every change of an item's SELECTED below is traced while slot settings are traced.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"

// [SECTION] List selection

// The ranges of positions a move of a range's end from `previous_end` to `new_end` selects
// and deselects, with `anchor` the range's other end; -1 where there is none. Without a
// previous end, the range from the anchor to the new end (the anchor alone without one) is
// selected.
struct Ov_List_Selection_Ranges {
    int select_first = -1, select_last = -1;
    int deselect_first = -1, deselect_last = -1;
};
Ov_List_Selection_Ranges list_selection_ranges(const Ov_Object& previous_end, const Ov_Object& new_end,
                                               const Ov_Object& anchor);

// Moves the range's end: the items leaving the range are deselected, the active items
// joining it selected (the items are those of the interactor's owner).
void extend_list_selection(const Ov_Object& interactor, const Ov_Object& previous_end, const Ov_Object& new_end,
                           const Ov_Object& anchor);
// Deselects every item of the interactor's owner.
void clear_list_selection(const Ov_Object& interactor);
// Makes SELECTED of each item true exactly when the list holds it.
void sync_list_selection(const Ov_Object& interactor, const Ov_Value_List& items, const Ov_Value_List& chosen);
// The new choice: the active items from the anchor to the new end, and with `keep` the
// active items of the old list outside that range, in the items' order; the items'
// SELECTED follow it.
Ov_Value_List list_selection_with_range(const Ov_Object& interactor, const Ov_Object& new_end,
                                        const Ov_Object& anchor, const Ov_Value_List& old_list, bool keep);

// The do methods of the menu's interactor, which replace the choice interactor's own; with
// a HOW_SET other than Ov_CHOICE_LIST_TOGGLE the menu is a one-choice list.
// "Ov_Choice_List_Start_Do": a new anchor unless Shift, the earlier choice cleared unless
// Control; the anchor kept for an abort.
extern const Ov_Object_Method Ov_Choice_List_Start_Do;
// "Ov_Choice_List_Interim_Do": the range follows the item under the mouse.
extern const Ov_Object_Method Ov_Choice_List_Interim_Do;
// "Ov_Choice_List_Abort_Do": the choice shown and the anchor are those before the press.
extern const Ov_Object_Method Ov_Choice_List_Abort_Do;
// "Ov_Choice_List_Do": the range (with the earlier choice under Control) becomes VALUE; a
// release outside ends the range at the item it last reached.
extern const Ov_Object_Method Ov_Choice_List_Do;
// "Ov_Choice_List_Outside_Stop_Method": a release outside the menu completes the choice
// instead of aborting it ("Choice List outside STOP" when the interactor is traced).
extern const Ov_Inter_Internal_Method Ov_Choice_List_Outside_Stop_Method;

// [SECTION] Placement and the background

// "scroll_menu_v_scroll_left", "scroll_menu_h_scroll_top": the bars lie 1 pixel (Motif) or
// 3 pixels (the other looks) inside the scrolling menu's edge.
extern Ov_Formula scroll_menu_v_scroll_left;
extern Ov_Formula scroll_menu_h_scroll_top;
// "scroll_sub_menu_set_old_owner": the item commands name the scrolling menu as their
// SAVED_OLD_OWNER; the number marked.
extern Ov_Formula scroll_sub_menu_set_old_owner;
// "scroll_menu_click_background", of the background interactor: the scrolling menu's VALUE
// becomes no value, which deselects every item.
extern const Ov_Object_Method scroll_menu_click_background;
