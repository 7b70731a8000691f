/*
 * Links a pop-up window, the menu inside it and the widget it was opened for, so that size,
 * colours, look, activity and undo follow the right one. Each formula walks this chain: menu to
 * window through WINDOW, then window to widget through FOR_ITEM. The reads ask for an error value,
 * and validity is tested where the result is used, with a default where one is needed. Showing and
 * hiding share state through the window's own WAITING_FOR_COMPLETION, which is written on show and
 * read on hide.
 */
#include "widgets/Ov_Pop_Up_Menus.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Only the integer 1 counts as modal; an absent, invalid or different value does not.
bool Is_Modal(const Ov_Value& waiting)
{
    return waiting.Is_Valid() && waiting == Ov_Value(1);
}

// The item's menu, or the widget its pop-up window was made for, holds false in the slot.
bool Menu_Or_For_Item_Holds_False(const Ov_Object& item, Ov_Slot_Key key)
{
    // The item's owner is its menu, which is asked first; the widget is reached only when the menu
    // does not already hold false.
    Ov_Object menu = item.Get_Owner(Ov_GET_ERROR_VALUE);
    if (menu.Is_Valid() && Ov_Widget_Holds_False(menu, key))
        return true;
    Ov_Object window = Ov_Object_In(item.Get(Ov_WINDOW, Ov_GET_ERROR_VALUE));
    Ov_Object for_item = Ov_Object_In(window.Get(Ov_FOR_ITEM, Ov_GET_ERROR_VALUE));
    // Without a widget nothing vetoes the item, so the result is false.
    return for_item.Is_Valid() && Ov_Widget_Holds_False(for_item, key);
}

int Popup_Sub_Win_Width(Ov_Object& window)
{
    return Ov_Pop_Up_Menu_Of(window).Get(Ov_WIDTH);
}

int Popup_Sub_Win_Height(Ov_Object& window)
{
    return Ov_Pop_Up_Menu_Of(window).Get(Ov_HEIGHT);
}

// Computed from the widget, not the menu, so the window matches what it was opened from.
Ov_Value Popup_Fill_From_For_Item(Ov_Object& window)
{
    Ov_Object for_item = Ov_Object_In(window.Get(Ov_FOR_ITEM, Ov_GET_ERROR_VALUE));
    const Ov_Value& fill = for_item.Get(Ov_FILL_STYLE, Ov_GET_ERROR_VALUE);
    return fill.Is_Valid() ? fill : Ov_Value(Ov_Motif_Light_Blue.To_Wrapper());
}

// Two hops are needed, widget to its window to that window's handler; if the last read gives no
// valid object the result is nullptr.
Ov_Wrapper* Popup_Sub_Win_Undo_Handler(Ov_Object& window)
{
    Ov_Object for_item = Ov_Object_In(window.Get(Ov_FOR_ITEM, Ov_GET_ERROR_VALUE));
    Ov_Object owner_window = Ov_Object_In(for_item.Get(Ov_WINDOW, Ov_GET_ERROR_VALUE));
    Ov_Object handler = Ov_Object_In(owner_window.Get(Ov_UNDO_HANDLER, Ov_GET_ERROR_VALUE));
    return handler.Is_Valid() ? handler.To_Wrapper() : nullptr;
}

Ov_Value Sub_Menu_Look_From_Win_For_Item(Ov_Object& menu)
{
    const Ov_Value& look = Ov_Pop_Up_For_Item(menu).Get(Ov_WIDGET_LOOK, Ov_GET_ERROR_VALUE);
    return look.Has_Value() ? look : Ov_Value(Ov_MOTIF_LOOK);
}

Ov_Value Sub_Menu_Font_From_Win_For_Item(Ov_Object& menu)
{
    const Ov_Value& font = Ov_Pop_Up_For_Item(menu).Get(Ov_FONT, Ov_GET_ERROR_VALUE);
    return font.Is_Valid() ? font : Ov_Value(Ov_Default_Font.To_Wrapper());
}

// The veto of menu and widget comes before the command, so an active command cannot enable an item
// in an inactive menu. A COMMAND that is not an Ov_Command instance leaves the item active.
bool Menu_Bar_Sub_Item_Active(Ov_Object& item)
{
    if (Menu_Or_For_Item_Holds_False(item, Ov_ACTIVE))
        return false;
    Ov_Object command = Ov_Object_In(item.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    if (command.Is_Valid() && command.Is_Instance_Of(Ov_Command))
        return command.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid();
    return true;
}

bool Menu_Bar_Sub_Item_Active_2(Ov_Object& item)
{
    return !Menu_Or_For_Item_Holds_False(item, Ov_ACTIVE_2);
}

}  // namespace

// The functions above are local to this file; other code reaches them through these named
// formulas.
Ov_Formula popup_sub_win_width(Popup_Sub_Win_Width, "popup_sub_win_width");
Ov_Formula popup_sub_win_height(Popup_Sub_Win_Height, "popup_sub_win_height");
Ov_Formula popup_fill_from_for_item(Popup_Fill_From_For_Item, "popup_fill_from_for_item");
Ov_Formula popup_sub_win_undo_handler(Popup_Sub_Win_Undo_Handler, "popup_sub_win_undo_handler");
Ov_Formula sub_menu_look_from_win_for_item(Sub_Menu_Look_From_Win_For_Item, "sub_menu_look_from_win_for_item");
Ov_Formula sub_menu_font_from_win_for_item(Sub_Menu_Font_From_Win_For_Item, "sub_menu_font_from_win_for_item");
Ov_Formula menu_bar_sub_item_active(Menu_Bar_Sub_Item_Active, "menu_bar_sub_item_active");
Ov_Formula menu_bar_sub_item_active_2(Menu_Bar_Sub_Item_Active_2, "menu_bar_sub_item_active_2");

void show_popup_window(const Ov_Object& window, bool show, const Ov_Object& reference_window)
{
    Ov_Object popup = window;
    popup.Set(Ov_VISIBLE, show);
    if (show) {
        Ov_To_Top(popup);
        Ov_Value waiting = reference_window.Get(Ov_WAITING_FOR_COMPLETION, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
        // The popup keeps its own copy of the flag, because hiding may come without a reference
        // window. If the opener holds 1, the popup stores 1 and is added here; on hiding, that
        // stored 1 makes it be removed again.
        popup.Set(Ov_WAITING_FOR_COMPLETION, waiting, Ov_SET_MAY_CREATE);
        if (Is_Modal(waiting))
            Ov_Add_Modal_Window(popup);
    } else if (Is_Modal(popup.Get(Ov_WAITING_FOR_COMPLETION, Ov_GET_ERROR_VALUE))) {
        Ov_Remove_Modal_Window(popup);
    }
}

// The highlight follows the same flag as the window, so hiding also clears it; a window without a
// valid FOR_ITEM is just shown or hidden.
void show_popup_for_item(const Ov_Object& window, bool show, const Ov_Object& reference_window)
{
    show_popup_window(window, show, reference_window);
    Ov_Object for_item = Ov_Object_In(window.Get(Ov_FOR_ITEM, Ov_GET_ERROR_VALUE));
    if (for_item.Is_Valid())
        for_item.Set(Ov_INTERIM_SELECTED, show, Ov_SET_MAY_CREATE);
}

Ov_Object Ov_Pop_Up_Menu_Of(const Ov_Object& window)
{
    return Ov_Object_In(window.Get(Ov_SUB_MENU, Ov_GET_ERROR_VALUE));
}

// The inverse path to Ov_Pop_Up_Menu_Of: up from the menu to its window, then across to the
// widget.
Ov_Object Ov_Pop_Up_For_Item(const Ov_Object& menu)
{
    Ov_Object window = Ov_Object_In(menu.Get(Ov_WINDOW, Ov_GET_ERROR_VALUE));
    return Ov_Object_In(window.Get(Ov_FOR_ITEM, Ov_GET_ERROR_VALUE));
}
