// Steps 16 to 19 of the "Button_Widgets" initializer: the menu in a pop-up window, the
// pop-up windows and the menu bar.

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Layout.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Demon_Set.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Button_Widgets_internal.h"
#include "widgets/Ov_Menu_Bar.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

constinit Ov_Object Sub_Menu;
constinit Ov_Object Pop_Up_Menu_From_Widget;
constinit Ov_Object Sub_Menu_Window;
constinit Ov_Object Menu_Bar;

namespace {

// Sub_Menu stays a null handle until the last line here. Its items, look and font are formulas, so
// one prototype serves the menu of whichever bar item its window belongs to.
void Make_Sub_Menu()
{
    Ov_Object menu = Menu.Create("Sub_Menu");
    menu.Set(Ov_ITEMS, sub_menu_items);
    menu.Set(Ov_FILL_STYLE, Ov_From_Owner(Ov_FILL_STYLE));
    menu.Set(Ov_WIDGET_LOOK, sub_menu_look_from_win_for_item);
    menu.Set(Ov_FONT, sub_menu_font_from_win_for_item);
    menu.Set(Ov_SET_COMMAND_OLD_OWNER, sub_menu_set_old_owner);
    Sub_Menu = menu;
}

void Make_Pop_Up_Menu_From_Widget()
{
    Ov_Object window = Ov_Window.Create("Pop_Up_Menu_From_Widget");
    window.Set(Ov_OMIT_TITLE_BAR, true);
    window.Set(Ov_SAVE_UNDER, true);
    // Null in the prototype. A window made for a bar item gets that item here, and the window's
    // formulas start from it.
    window.Add(Ov_FOR_ITEM, Ov_Object());
    window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0);
    window.Set(Ov_WIDTH, popup_sub_win_width.Persistent_Constraint());
    window.Set(Ov_HEIGHT, popup_sub_win_height.Persistent_Constraint());
    window.Set(Ov_VISIBLE, false);
    window.Set(Ov_FILL_STYLE, popup_fill_from_for_item);
    window.Set(Ov_UNDO_HANDLER, popup_sub_win_undo_handler);
    window.Add_Part(Ov_SUB_MENU, Sub_Menu);
    // The menu bar's interactor serves the menu.
    Ov_Drop_Own_Interactor(Sub_Menu);
    // The settings go on Sub_Menu's own item prototype, after Sub_Menu has become a part of the
    // window, so they concern items in pop-ups and not those of plain menus.
    Ov_Object item = Sub_Menu.Get_Object(Ov_ITEM_PROTOTYPE);
    item.Set_Name("popup_sub_item");
    item.Set(Ov_ACTIVE_2, menu_bar_sub_item_active_2);
    item.Set(Ov_ACTIVE, menu_bar_sub_item_active);
    Pop_Up_Menu_From_Widget = window;
}

void Make_Sub_Menu_Window()
{
    Ov_Object window = Pop_Up_Menu_From_Widget.Create("Sub_Menu_Window");
    // These formulas replace the constant 0 positions of the parent window, so the pop-up follows
    // its bar item and the bar.
    window.Set(Ov_LEFT, menu_bar_sub_win_left.Persistent_Constraint());
    window.Set(Ov_TOP, menu_bar_sub_win_top.Persistent_Constraint());
    Sub_Menu_Window = window;
}

void Make_Menu_Bar()
{
    Ov_Object bar = Menu.Create("Menu_Bar");
    bar.Set(Ov_WIDTH, menu_bar_width).Set(Ov_HEIGHT, menu_bar_height);
    bar.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    bar.Set(Ov_FIXED_WIDTH, false).Set(Ov_FIXED_HEIGHT, true);
    bar.Set(Ov_LEFT_OFFSET, menu_bar_x_offset).Set(Ov_TOP_OFFSET, menu_bar_y_offset);
    bar.Set(Ov_LAYOUT, Ov_Horizontal_Layout);
    bar.Set(Ov_H_SPACING, menu_bar_h_spacing);
    bar.Set(Ov_ITEMS, 0);
    bar.Add(Ov_SELECTION_WIDGET, Ov_Object());
    bar.Set_Demon_Bits(Ov_FILL_STYLE, Ov_DEMON_BITS_5);
    // The demon set is copied before the change. Changing the set as fetched could also alter
    // objects that share it with the bar.
    Ov_Demon_Set demons = bar.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, menu_bar_destroy_demon);
    bar.Set_Demons(demons);

    Ov_Object item = bar.Get_Object(Ov_ITEM_PROTOTYPE);
    // The slot is removed and then made anew, which is why the Set needs Ov_SET_MAY_CREATE and why
    // its demon bit is given again.
    item.Remove_Slot(Ov_ITEM_TO_COMMAND);
    // Validated whenever ITEM changes, as every item's copying formula is.
    item.Set(Ov_ITEM_TO_COMMAND, menu_bar_copy_item_to_command, Ov_SET_MAY_CREATE)
        .Set_Demon_Bits(Ov_ITEM_TO_COMMAND, Ov_VALIDATE_DEMON_BIT);
    item.Add(Ov_SUB_MENU, Ov_Object()).Set_Inherit_Rule(Ov_SUB_MENU, 0);

    Ov_Object interactor = bar.Get_Object(Ov_INTERACTOR);
    // The where-test and the three methods work as a set: the test opens pop-ups, and the do and
    // abort methods close them. Replacing one alone can leave a pop-up open.
    interactor.Set(Ov_START_WHERE_TEST, Ov_Value(in_menu_bar_item));
    interactor.Set(Ov_MULTI_OWNERS, menu_bar_window_list);
    interactor.Set(Ov_INTERIM_DO_METHOD, Ov_Value(menu_bar_inter_interim_do));
    interactor.Set(Ov_ABORT_DO_METHOD, Ov_Value(menu_bar_inter_abort));
    interactor.Set(Ov_DO_METHOD, Ov_Value(menu_bar_inter_do));
    interactor.Set_Name("inter_in_menu_bar");
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    // The interactor's own command does no work itself. menu_bar_inter_do makes the chosen item's
    // command its implementation parent, and that one acts.
    for (Ov_Slot_Key key : {Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD, Ov_SELECTIVE_UNDO_METHOD,
                            Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD})
        command.Set(key, 0);
    Menu_Bar = bar;
}

}  // namespace

// The order matters: the pop-up window takes Sub_Menu as a part, and Sub_Menu_Window is created
// from the pop-up window. Menu must exist before the first step.
void Ov_Make_Menu_Bar_Prototypes()
{
    Make_Sub_Menu();
    Make_Pop_Up_Menu_From_Widget();
    Make_Sub_Menu_Window();
    Make_Menu_Bar();
}
