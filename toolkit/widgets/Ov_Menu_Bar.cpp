/*
 * Makes a menu bar work: formulas size the bar, place its pop-up windows and tie each top-level
 * item to a command, and an interactor's methods open pop-ups and pick items. Each bar item owns
 * one pop-up, linked both ways through SUB_MENU on the item and FOR_ITEM on the window. During an
 * interaction the interactor's SUB_MENU records the open pop-up; the where method changes it, and
 * the do and abort methods close the pop-up and clear it. The do method settles which command was
 * chosen and links the interactor's own command to it.
 */
#include "widgets/Ov_Menu_Bar.h"

#include <algorithm>
#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Is_Command(const Ov_Object& object)
{
    return object.Is_Valid() && object.Is_Instance_Of(Ov_Command);
}

Ov_Object Object_In(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(object.Get(key, Ov_GET_ERROR_VALUE));
}

// Anything that is not a list becomes an empty handle, so that callers can loop without a test of
// their own.
Ov_Value_List List_In(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

// The object in the slot when it is a command; the null object for anything else.
Ov_Object Command_In(const Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Object command = Object_In(object, key);
    return Is_Command(command) ? command : Ov_Object();
}

// [SECTION] Geometry

Ov_Widget_Look Look_Of(const Ov_Object& object)
{
    return object.Get(Ov_WIDGET_LOOK);
}

int Menu_Bar_Width(Ov_Object& bar)
{
    return bar.Get_Owner(Ov_GET_ERROR_VALUE).Get(Ov_WIDTH, Ov_LENIENT_READ);
}

// The lowest bottom edge among the parts plus the border, with 3 more for the Motif look. Parts
// ending at 24 with a border of 2 give 26, or 29 in Motif; a bar without parts has only the
// border.
int Menu_Bar_Height(Ov_Object& bar)
{
    int lowest = 0;
    Ov_Value_List parts = List_In(bar.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (part.Is_Valid())
            lowest = std::max(lowest, int(part.Get(Ov_TOP)) + int(part.Get(Ov_HEIGHT)));
    }
    return lowest + int(bar.Get(Ov_MENU_BORDER)) + (Look_Of(bar) == Ov_MOTIF_LOOK ? 3 : 0);
}

// Serves as both the x and the y offset. It is the same amount that the height adds below the
// lowest part, so the two must change together to keep the margins equal.
int Menu_Bar_Offset(Ov_Object& bar)
{
    return int(bar.Get(Ov_MENU_BORDER)) + (Look_Of(bar) == Ov_MOTIF_LOOK ? 3 : 0);
}

int Menu_Bar_H_Spacing(Ov_Object& bar)
{
    // A negative gap makes neighbouring items overlap by 4 in the Macintosh look.
    return Look_Of(bar) == Ov_MACINTOSH_LOOK ? -4 : 0;
}

// Lines the pop-up's left edge up with its bar item by taking the item's corner to screen
// coordinates; without an item the answer is 0.
int Menu_Bar_Sub_Win_Left(Ov_Object& window)
{
    Ov_Object item = Object_In(window, Ov_FOR_ITEM);
    int x = 0, y = 0;
    if (item.Is_Valid())
        Ov_Translate_Coordinates(item, 0, 0, Ov_Screen, x, y);
    return x;
}

int Menu_Bar_Sub_Win_Top(Ov_Object& window)
{
    Ov_Object item = Object_In(window, Ov_FOR_ITEM);
    Ov_Object bar = item.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!item.Is_Valid() || !bar.Is_Valid())
        return 0;
    // The pop-up hangs from the bar's bottom, not the item's, and covers the bar's last few rows.
    // With a bar 26 high and an overlap of 3, its top lies 23 below the bar's.
    int overlap = Ov_By_Look(Look_Of(bar), 5, 3, 1);
    int x = 0, y = 0;
    Ov_Translate_Coordinates(bar, 0, int(bar.Get(Ov_HEIGHT)) - overlap, Ov_Screen, x, y);
    return y;
}

// [SECTION] Items and their pop-ups

Ov_Value Menu_Bar_Copy_Item_To_Command(Ov_Object& item)
{
    Ov_Value value = item.Get(Ov_ITEM, Ov_GET_ERROR_VALUE);
    if (!Is_Command(Ov_Object_In(value))) {
        // RANK counts from 0, so the message adds 1 and calls the first item number 1. The text is
        // flushed before the abort below.
        std::cerr << "** Orvane_Error: " << "In a menu_bar, the top-level items must be\n"
                  << "command objects, but for " << item << " item # "
                  << int(item.Get(Ov_RANK, Ov_LENIENT_READ)) + 1 << " is " << value << std::endl;
        Ov_Object_Abort(item, Ov_ITEM);
    }
    set_command_from_item(item, value);
    // Only the slot's type is asked, and without a dependency, as this formula fills the slot
    // itself. When the command changes later, the existing pop-up is kept.
    if (item.Get_Slot_Type(Ov_SUB_MENU, Ov_GET_NO_DEPENDENCY) != Ov_OBJECT_TAG)
        create_menu_bar_sub_window(item);
    return value;
}

Ov_Value Sub_Menu_Items(Ov_Object& menu)
{
    // Goes from the menu to the bar item its pop-up serves, then to the command in that item's
    // ITEM, whose ITEMS list the entries.
    Ov_Object top = Object_In(Ov_Pop_Up_For_Item(menu), Ov_ITEM);
    const Ov_Value& items = top.Get(Ov_ITEMS, Ov_GET_ERROR_VALUE);
    // A command without ITEMS gives the integer 0 instead of an invalid value.
    return items.Is_Valid() ? items : Ov_Value(0);
}

// Hands the commands of the menu's entries the bar as their old owner, in place of the pop-up they
// are shown in; 0 when the bar item has no owner.
int Sub_Menu_Set_Old_Owner(Ov_Object& menu)
{
    Ov_Object bar = Ov_Pop_Up_For_Item(menu).Get_Owner(Ov_GET_ERROR_VALUE);
    if (!bar.Is_Valid())
        return 0;
    return set_parts_commands_old_owner(List_In(menu.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE)), bar);
}

// [SECTION] The interactor

// The pop-up window the interactor has open; the null object for none.
Ov_Object Open_Pop_Up(const Ov_Object& interactor)
{
    // On the interactor this slot means the pop-up now open; on a bar item the same slot means
    // that item's own pop-up, open or not.
    return Object_In(interactor, Ov_SUB_MENU);
}

void Close_Open_Pop_Up(Ov_Object& interactor, const Ov_Object& bar_window)
{
    Ov_Object open = Open_Pop_Up(interactor);
    if (open.Is_Valid())
        show_popup_for_item(open, false, bar_window);
    // Cleared even when nothing was open. A stale entry would make In_Menu_Bar_Item take the
    // pop-up for open and not show it the next time.
    interactor.Set(Ov_SUB_MENU, Ov_Object(), Ov_SET_MAY_CREATE);
}

Ov_Object Bar_Window(const Ov_Object& interactor)
{
    return Object_In(interactor.Get_Owner(Ov_GET_ERROR_VALUE), Ov_WINDOW);
}

// Finds the item under the pointer, in the bar's window or in a pop-up, and switches pop-ups as
// the pointer moves along the bar. It is thus more than a test: calling it can open and close
// windows.
Ov_Object In_Menu_Bar_Item(Ov_Object interactor, Ov_Object bar, Ov_Object window, int x, int y)
{
    Ov_Object open = Open_Pop_Up(interactor);
    Ov_Object bar_window = Object_In(bar, Ov_WINDOW);
    if (window == bar_window) {
        Ov_Object hit = Ov_Point_In_Part(bar, x, y, window, false, true);
        if (hit.Is_Valid()) {
            Ov_Object pop_up = Object_In(hit, Ov_SUB_MENU);
            // Staying on the same item changes nothing, and a gap between items leaves the open
            // pop-up as it is. On another item the old pop-up is hidden before the new one is
            // shown and recorded.
            if (pop_up.Is_Valid() && pop_up != open) {
                if (open.Is_Valid())
                    show_popup_for_item(open, false, bar_window);
                show_popup_for_item(pop_up, true, bar_window);
                interactor.Set(Ov_SUB_MENU, pop_up, Ov_SET_MAY_CREATE);
            }
        }
        return hit;
    }
    Ov_Object menu = Ov_Pop_Up_Menu_Of(window);
    Ov_Object hit = menu.Is_Valid() ? Ov_Point_In_Part(menu, x, y, window, false, true) : Ov_Object();
    // An inactive entry in a pop-up counts as no hit. Bar items are returned above without this
    // test, so Menu_Bar_Inter_Do checks ACTIVE again.
    return hit.Is_Valid() && Ov_Widget_Holds_False(hit, Ov_ACTIVE) ? Ov_Object() : hit;
}

// The bar's own window and each item's pop-up, in a new list on each evaluation. These are the
// windows In_Menu_Bar_Item can tell apart.
Ov_Value Menu_Bar_Window_List(Ov_Object& interactor)
{
    Ov_Object bar = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Value_List windows = Ov_Value_List::New_Empty_List();
    Ov_Object bar_window = Object_In(bar, Ov_WINDOW);
    if (bar_window.Is_Valid())
        windows.Add(Ov_Value(bar_window.To_Wrapper()));
    Ov_Value_List parts = List_In(bar.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object pop_up = Object_In(Ov_Object_In(parts.Get()), Ov_SUB_MENU);
        if (pop_up.Is_Valid())
            windows.Add(Ov_Value(pop_up.To_Wrapper()));
    }
    return Ov_Value(windows.To_Wrapper());
}

void Menu_Bar_Inter_Interim_Do(Ov_Object interactor)
{
    Ov_Object bar_window = Bar_Window(interactor);
    Ov_Object now = Object_In(interactor, Ov_INTERIM_VALUE);
    if (now.Is_Valid())
        now.Set(Ov_INTERIM_SELECTED, true, Ov_SET_MAY_CREATE);
    Ov_Object before = Object_In(interactor, Ov_OLD_INTERIM_VALUE);
    // Only an item in a pop-up loses its highlight here. The bar item keeps its own while the
    // pointer moves down into its menu.
    if (before.Is_Valid() && Object_In(before, Ov_WINDOW) != bar_window)
        before.Set(Ov_INTERIM_SELECTED, false, Ov_SET_MAY_CREATE);
}

void Menu_Bar_Inter_Abort(Ov_Object interactor)
{
    Ov_Object bar_window = Bar_Window(interactor);
    // Both the earlier and the current item are cleared, as either may still be highlighted; a
    // null object is accepted, and an item in a pop-up clears its bar item too.
    clear_menu_bar_selection(Object_In(interactor, Ov_OLD_INTERIM_VALUE), bar_window);
    clear_menu_bar_selection(Object_In(interactor, Ov_INTERIM_VALUE), bar_window);
    Close_Open_Pop_Up(interactor, bar_window);
}

void Menu_Bar_Inter_Do(Ov_Object interactor)
{
    Ov_Object chosen_item = Object_In(interactor, Ov_INTERIM_VALUE);
    Ov_Object bar_window = Bar_Window(interactor);
    // The pop-up closes before the choice is examined, so it is gone on each way out of this
    // method.
    Close_Open_Pop_Up(interactor, bar_window);
    // An inactive item, such as a bar item that the where method let through, turns the
    // interaction into an abort, and no value or command is set.
    if (chosen_item.Is_Valid() && Ov_Widget_Holds_False(chosen_item, Ov_ACTIVE)) {
        Ov_Inter_Explicit_Abort(interactor, true);
        return;
    }
    Ov_Object top = clear_menu_bar_selection(chosen_item, bar_window);
    Ov_Choice_Set_Value(interactor, true);
    interactor.Set(Ov_OBJECT_MODIFIED, chosen_item, Ov_SET_MAY_CREATE);
    Ov_Object item_command = Command_In(chosen_item, Ov_COMMAND);
    // The entry's own command wins; an entry that is not a command falls back to that of the bar
    // item above it. For a bar item chosen directly, top is the item itself.
    Ov_Object chosen = item_command.Is_Valid() ? item_command : Command_In(top, Ov_COMMAND);
    // Every bar item holds a command; an item chosen outside any bar item runs nothing.
    if (!chosen.Is_Valid())
        return;
    // The command's value is set to tell which entry was chosen, before the interactor's own
    // command is linked to it. This matters when several plain entries share the bar item's
    // command.
    set_value_to_label_or_id(chosen, chosen_item);
    Ov_Object own_command = Command_In(interactor, Ov_COMMAND);
    if (own_command.Is_Valid())
        own_command.Set(Ov_IMPLEMENTATION_PARENT, chosen, Ov_SET_MAY_CREATE);
}

Ov_Where_Method::Wrapper in_menu_bar_item_wrapper(In_Menu_Bar_Item, "in_menu_bar_item");
Ov_Object_Method::Wrapper interim_do_wrapper(Menu_Bar_Inter_Interim_Do, "menu_bar_inter_interim_do");
Ov_Object_Method::Wrapper abort_wrapper(Menu_Bar_Inter_Abort, "menu_bar_inter_abort");
Ov_Object_Method::Wrapper do_wrapper(Menu_Bar_Inter_Do, "menu_bar_inter_do");

}  // namespace

Ov_Formula menu_bar_width(Menu_Bar_Width, "menu_bar_width");
Ov_Formula menu_bar_height(Menu_Bar_Height, "menu_bar_height");
// Two formulas over one function, so the horizontal and vertical margins stay equal.
Ov_Formula menu_bar_x_offset(Menu_Bar_Offset, "menu_bar_x_offset");
Ov_Formula menu_bar_y_offset(Menu_Bar_Offset, "menu_bar_y_offset");
Ov_Formula menu_bar_h_spacing(Menu_Bar_H_Spacing, "menu_bar_h_spacing");
Ov_Formula menu_bar_sub_win_left(Menu_Bar_Sub_Win_Left, "menu_bar_sub_win_left");
Ov_Formula menu_bar_sub_win_top(Menu_Bar_Sub_Win_Top, "menu_bar_sub_win_top");
Ov_Formula menu_bar_copy_item_to_command(Menu_Bar_Copy_Item_To_Command, "menu_bar_copy_item_to_command");
Ov_Formula sub_menu_items(Sub_Menu_Items, "sub_menu_items");
Ov_Formula sub_menu_set_old_owner(Sub_Menu_Set_Old_Owner, "sub_menu_set_old_owner");
Ov_Formula menu_bar_window_list(Menu_Bar_Window_List, "menu_bar_window_list");

const Ov_Where_Method in_menu_bar_item(&in_menu_bar_item_wrapper, In_Menu_Bar_Item);
const Ov_Object_Method menu_bar_inter_interim_do(&interim_do_wrapper, Menu_Bar_Inter_Interim_Do);
const Ov_Object_Method menu_bar_inter_abort(&abort_wrapper, Menu_Bar_Inter_Abort);
const Ov_Object_Method menu_bar_inter_do(&do_wrapper, Menu_Bar_Inter_Do);

void create_menu_bar_sub_window(const Ov_Object& bar_item)
{
    Ov_Object window = Sub_Menu_Window.Create();
    // Set before the window joins the screen, because the position formulas find the bar item
    // through it; without it the left edge would be 0.
    window.Set(Ov_FOR_ITEM, bar_item);
    Ov_Screen.Add_Part(window);
    // Set needs a handle that is not const, so a temporary one is made; it refers to the same bar
    // item.
    Ov_Object(bar_item).Set(Ov_SUB_MENU, window, Ov_SET_MAY_CREATE);
}

Ov_Object clear_menu_bar_selection(const Ov_Object& item, const Ov_Object& bar_window)
{
    if (!item.Is_Valid())
        return Ov_Object();
    Ov_Object(item).Set(Ov_INTERIM_SELECTED, false, Ov_SET_MAY_CREATE);
    Ov_Object window = Object_In(item, Ov_WINDOW);
    // An item in the bar's window, or in none, is its own top-level item. For one in a pop-up, the
    // bar item is reached through the window's FOR_ITEM, cleared as well and returned.
    if (!window.Is_Valid() || window == bar_window)
        return item;
    Ov_Object top = Object_In(window, Ov_FOR_ITEM);
    if (top.Is_Valid())
        top.Set(Ov_INTERIM_SELECTED, false, Ov_SET_MAY_CREATE);
    return top;
}

// The pop-ups are parts of the screen, not of the bar, so they have to be destroyed explicitly.
// This is done before the general destroy demon runs, while the bar's parts can still be read.
void menu_bar_destroy_demon(const Ov_Object& bar)
{
    Ov_Value_List parts = List_In(bar.Get(Ov_GRAPHICAL_PARTS, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    // Destroying a window touches neither the bar nor its list of parts.
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object pop_up = Ov_Object_In(Ov_Object_In(parts.Get()).Get(Ov_SUB_MENU, Ov_WIDGET_QUIET_KEEPING_ERRORS));
        if (pop_up.Is_Valid())
            pop_up.Destroy();
    }
    // While the toolkit shuts down the menu's handle is empty already; its destroy demon is
    // the graphical objects' own.
    Ov_Object_Demon menu_destroy =
        Menu.Is_Valid() ? Menu.Get_Demons().Get_Object_Demon(Ov_DESTROY_DEMON) : Ov_Graphic_Destroy_Demon;
    if (menu_destroy)
        menu_destroy(bar);
}
