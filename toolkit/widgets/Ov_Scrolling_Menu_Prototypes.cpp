// Steps 24 to 27 of the "Button_Widgets" initializer: the menu of the scrolling menu, its
// background interactor, its command and the scrolling menu itself.

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Formula_Constraint.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Button_Widgets_internal.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Scrolling_Menu.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// The four handles hold no object until Ov_Make_Scrolling_Menu_Prototypes fills them at run time;
// constinit only makes sure that their empty state needs no start-up code.
constinit Ov_Object Ov_Menu_In_Scrolling_Menu;
constinit Ov_Object Scroll_menu_click_background;
constinit Ov_Object Command_In_Scrolling_Menu;
constinit Ov_Object Ov_Scrolling_Menu;

namespace {

void Make_Menu_In_Scrolling_Menu()
{
    Ov_Object menu = Menu.Create("Ov_Menu_In_Scrolling_Menu");
    // The menu runs the scrolling menu's command.
    Ov_Give_Command_Formula(menu, Ov_From_Owner(Ov_COMMAND));
    // Read from the scrolling menu, so that one setting there decides between a list of several
    // choices and a one-choice list.
    menu.Set(Ov_HOW_SET, Ov_From_Owner(Ov_HOW_SET));
    menu.Set(Ov_FIXED_WIDTH, true);
    // One half of a pair: this formula reads the owner's VALUE, and Make_Scrolling_Menu gives the
    // owner a formula reading this one. Both are persistent so that a value set on one side does
    // not remove the formula there, and a later change on the other side still arrives.
    menu.Set(Ov_VALUE, Ov_From_Owner(Ov_VALUE).Persistent_Constraint());
    menu.Set(Ov_FIXED_HEIGHT, false);
    menu.Set(Ov_FINAL_FEEDBACK_WANTED, true);
    menu.Set(Ov_ITEMS, Ov_From_Owner(Ov_ITEMS));
    // The size comes from the items and not from the visible area. The group's INNER_WIDTH and
    // INNER_HEIGHT are in turn measured from its parts, so the area to scroll grows with the list.
    menu.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    menu.Set(Ov_LAYOUT, Ov_Vertical_Layout);
    menu.Set(Ov_H_ALIGN, Ov_Value(Ov_LEFT_ALIGN));
    menu.Set(Ov_ACTIVE, Ov_From_Owner(Ov_ACTIVE)).Set(Ov_ACTIVE_2, Ov_From_Owner(Ov_ACTIVE_2));
    menu.Set(Ov_SET_COMMAND_OLD_OWNER, scroll_sub_menu_set_old_owner);
    // A list box keeps one look whatever the screen's.
    menu.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MACINTOSH_LOOK));
    Ov_Menu_In_Scrolling_Menu = menu;
}

void Make_Scroll_Menu_Click_Background()
{
    Ov_Object interactor = Ov_One_Shot_Interactor.Create("Scroll_menu_click_background");
    // The negative number ranks it behind interactors of priority zero or more. Its do method
    // empties the whole choice, so it must not take a press meant for an item.
    interactor.Set(Ov_PRIORITY, -1.0);
    interactor.Set(Ov_DO_METHOD, Ov_Value(scroll_menu_click_background));
    Scroll_menu_click_background = interactor;
}

void Make_Command_In_Scrolling_Menu()
{
    Ov_Object command = Ov_Command.Create("Command_In_Scrolling_Menu");
    command.Set(Ov_LABEL, "Scrolling_Menu_Command");
    Command_In_Scrolling_Menu = command;
}

void Make_Scrolling_Menu()
{
    Ov_Object group = Scrolling_Group.Create("Ov_Scrolling_Menu");
    group.Add(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
    group.Set(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper());
    group.Set(Ov_INNER_FILL_STYLE, Ov_White.To_Wrapper());
    group.Set(Ov_H_SCROLL_BAR, false).Set(Ov_V_SCROLL_BAR, true);
    // No items until an instance sets its own; the menu reads this slot through its ITEMS formula.
    group.Add(Ov_ITEMS, 0);
    group.Set(Ov_INNER_WIDTH, Ov_Width_Of_Parts).Set(Ov_INNER_HEIGHT, Ov_Height_Of_Parts);
    group.Set(Ov_ACTIVE, Ov_Active_From_Command).Set(Ov_ACTIVE_2, true);
    // The part has to be in place before VALUE's formula and the lookup of Ov_SUB_MENU below,
    // which both reach the menu through this key.
    group.Add_Part(Ov_SUB_MENU, Ov_Menu_In_Scrolling_Menu);
    group.Set_Part(Ov_COMMAND, Command_In_Scrolling_Menu, Ov_SET_MAY_CREATE);
    group.Add_Part(Ov_BACKGROUND_INTERACTOR, Scroll_menu_click_background);
    // VALUE and the menu's VALUE follow each other, whichever is set.
    group.Add(Ov_VALUE, Ov_From_Part(Ov_SUB_MENU, Ov_VALUE).Persistent_Constraint());

    Ov_Object menu = group.Get_Object(Ov_SUB_MENU);
    // The bars lie inside the frame, and scrolling is not recorded.
    Ov_Object v_bar = group.Get_Object(Ov_V_SCROLLER), h_bar = group.Get_Object(Ov_H_SCROLLER);
    v_bar.Set(Ov_LEFT, scroll_menu_v_scroll_left);
    h_bar.Set(Ov_TOP, scroll_menu_h_scroll_top);
    // Both bars are prepared although only the vertical one is on by default, so turning
    // H_SCROLL_BAR on needs no further set-up.
    for (Ov_Object bar : {v_bar, h_bar})
        bar.Get_Object(Ov_COMMAND).Set(Ov_IMPLEMENTATION_PARENT, -1);

    // These settings go on the item prototype, so that items made from it share them.
    Ov_Object item = menu.Get_Object(Ov_ITEM_PROTOTYPE);
    item.Set_Name("Scrolling_Menu_Item");
    item.Set(Ov_MENU_ITEM_LEFT_OFFSET, 1);
    item.Set(Ov_CHECKED_ITEM, false);
    item.Set(Ov_LEAVE_ROOM_FOR_FRINGE, false);

    Ov_Object interactor = menu.Get_Object(Ov_INTERACTOR);
    // For example, a plain press on rank 2 makes it the anchor, a drag to rank 5 selects ranks 2
    // to 5, and the release makes the active items among those four the VALUE. The four do methods
    // share the anchor and the earlier choice, so replace them together.
    interactor.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Choice_List_Start_Do), Ov_SET_MAY_CREATE);
    interactor.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Choice_List_Interim_Do));
    interactor.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Choice_List_Abort_Do));
    interactor.Set(Ov_DO_METHOD, Ov_Value(Ov_Choice_List_Do));
    interactor.Set(Ov_INTER_OUTSIDE_STOP_METHOD, Ov_Value(Ov_Choice_List_Outside_Stop_Method));
    Ov_Scrolling_Menu = group;
}

}  // namespace

// The scrolling menu comes last because it takes the three handles filled by the calls before it.
// Menu, Scrolling_Group, Ov_One_Shot_Interactor and Ov_Command must already exist, since the
// prototypes are created from them.
void Ov_Make_Scrolling_Menu_Prototypes()
{
    Make_Menu_In_Scrolling_Menu();
    Make_Scroll_Menu_Click_Background();
    Make_Command_In_Scrolling_Menu();
    Make_Scrolling_Menu();
}
