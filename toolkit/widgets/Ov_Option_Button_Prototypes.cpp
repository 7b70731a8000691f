// Steps 20 to 23 of the "Button_Widgets" initializer: the option button's pop-up window and
// the interactor of its menu, the option button, and the pop-up menu interactor with its
// window.

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Demon_Set.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Button_Widgets_internal.h"
#include "widgets/Ov_Menu_Drawing.h"
#include "widgets/Ov_Option_Button.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// Builds the prototypes from which option buttons and pop-up menu interactors are made, by taking
// existing widgets and replacing some slots with the formulas and methods of the option button.
// The pop-up window comes first, since the second window is an instance of it and the owners'
// formulas create instances of both. Owners do not hold a window at the start: they get a formula
// that makes one on first use and a destroy demon that removes it. The finished prototypes are
// kept in these globals, which are invalid objects until Ov_Make_Option_Prototypes has run.
constinit Ov_Object Option_Sub_Window;
constinit Ov_Object Inter_In_Option_PopUp;
constinit Ov_Object Option_Button;
constinit Ov_Object Pop_Up_Menu_Sub_Window;
constinit Ov_Object Ov_Pop_Up_Menu_Interactor;

namespace {

// The object keeps its own pop-up window, made when its ~FOR_ITEM~ formula first runs, and
// destroys it with itself.
void Give_Own_Pop_Up(Ov_Object& object, const Ov_Formula& create, Ov_Object_Demon destroy_demon)
{
    object.Add(Ov_FOR_ITEM, create);
    // 0 is no object, so the check in Create_Pop_Up passes the first time; the window is stored
    // here afterwards.
    object.Add(Ov_SUB_MENU, 0).Set_Inherit_Rule(Ov_SUB_MENU, 0);
    // The demon set is copied before the change, so that the new destroy demon does not end up in
    // a set shared with the prototype.
    Ov_Demon_Set demons = object.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, destroy_demon);
    object.Set_Demons(demons);
}

void Make_Option_Sub_Window()
{
    Ov_Object window = Pop_Up_Menu_From_Widget.Create("Option_Sub_Window");
    // The prototype window serves no widget, so its position formulas give 0 and its menu's ITEMS
    // is 0. Create_Pop_Up puts the owner here in each instance.
    window.Set(Ov_FOR_ITEM, 0);
    window.Set(Ov_LEFT, option_sub_win_left).Set(Ov_TOP, option_sub_win_top);
    window.Set(Ov_VISIBLE, false);

    Ov_Object interactor = Button_Panel.Get_Object(Ov_INTERACTOR).Create("Inter_In_Option_PopUp");
    // On the window SUB_MENU is the menu itself, whereas on a button or interactor the same key
    // holds the window.
    Ov_Object menu = window.Get_Object(Ov_SUB_MENU);
    menu.Set(Ov_ITEMS, option_button_items);
    menu.Set_Name("sub_menu_in_option_button");
    menu.Set(Ov_SET_COMMAND_OLD_OWNER, option_sub_menu_set_old_owner);
    menu.Set_Part(Ov_INTERACTOR, interactor, Ov_SET_MAY_CREATE);
    // The interactor has to work in the pop-up and in the button's window too, since the press
    // that opens the menu happens in the latter.
    interactor.Set(Ov_MULTI_OWNERS, option_button_window_list);
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    // Both ways of ending, a choice and an abort, must hide the window; a replacement for either
    // method has to do so as well.
    command.Set(Ov_DO_METHOD, Ov_Value(option_sub_menu_do));
    command.Set(Ov_ABORT_DO_METHOD, Ov_Value(option_hide_sub_menu), Ov_SET_MAY_CREATE);
    // The menu runs the command of the widget it pops up for.
    Ov_Give_Command_Formula(menu, command_from_for_item);
    Inter_In_Option_PopUp = interactor;
    Option_Sub_Window = window;
}

void Make_Option_Button()
{
    Ov_Object button = Button.Create("Option_Button");
    button.Add(Ov_ITEMS, 0);
    button.Set(Ov_WIDTH, option_button_width).Set(Ov_HEIGHT, button_height);
    button.Set(Ov_DRAW_METHOD, Ov_Value(option_button_draw));
    Give_Own_Pop_Up(button, create_sub_menu, option_button_destroy_demon);
    button.Add(Ov_MENU_ITEM_LEFT_OFFSET, menu_item_left_offset);
    // The label shown is the end of a chain: VALUE is passed into the menu here, the menu gives
    // the matching item, and REAL_STRING_OR_OBJ takes that item's label.
    button.Add(Ov_COMPUTE_INTER_VALUE, compute_inter_value);
    button.Set(Ov_REAL_STRING_OR_OBJ, get_real_string_from_inter_val);
    button.Set(Ov_WIDGET_ABORT_METHOD, Ov_Value(option_button_abort_method));

    // The press opens the pop-up at once; the press itself is never recorded.
    Ov_Object interactor = button.Get_Object(Ov_INTERACTOR);
    // Not continuous, so the interactor is done with the press and leaves the following mouse
    // events to the menu's interactor.
    interactor.Set(Ov_CONTINUOUS, false);
    interactor.Set(Ov_DO_METHOD, Ov_Value(option_button_start_do));
    interactor.Set_Name("inter_in_option_button");
    // The command is fetched before the part is removed, as it could not be reached through the
    // slot afterwards. The slot is then made again with 0, so the press runs no command; the
    // menu's command does the work.
    Ov_Object interactor_command = interactor.Get_Object(Ov_COMMAND);
    interactor.Remove_Part(Ov_COMMAND);
    interactor_command.Destroy();
    interactor.Set(Ov_COMMAND, 0, Ov_SET_MAY_CREATE);
    interactor.Get_Object(Ov_IMPLEMENTATION_COMMAND).Set(Ov_IMPLEMENTATION_PARENT, -1, Ov_SET_MAY_CREATE);
    // A persistent constraint stays when the program sets VALUE, so later choices in the menu
    // still reach the button.
    button.Set(Ov_VALUE, option_button_value.Persistent_Constraint());
    Option_Button = button;
}

void Make_Pop_Up_Menu_Sub_Window()
{
    Ov_Object window = Option_Sub_Window.Create("Pop_Up_Menu_Sub_Window");
    // Plain numbers replace the formulas that align the window with a button; popup_inter_start_do
    // sets both at each opening. The menu, its interactor and its commands come from
    // Option_Sub_Window.
    window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0);
    Pop_Up_Menu_Sub_Window = window;
}

void Make_Pop_Up_Menu_Interactor()
{
    Ov_Object interactor = Ov_One_Shot_Interactor.Create("Ov_Pop_Up_Menu_Interactor");
    interactor.Add(Ov_ITEMS, 0);
    Give_Own_Pop_Up(interactor, create_popup_sub_menu, pop_up_menu_interactor_destroy_demon);
    interactor.Add(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper());
    interactor.Add(Ov_WIDGET_LOOK, Ov_Default_Widget_Look);
    // The same formula as the button's, so VALUE is the menu's choice or, before one is made, the
    // first usable item.
    interactor.Set(Ov_VALUE, option_button_value.Persistent_Constraint());
    interactor.Set(Ov_DO_METHOD, Ov_Value(popup_inter_start_do));
    interactor.Add(Ov_REAL_STRING_OR_OBJ, get_real_string_from_inter_val);
    Ov_Pop_Up_Menu_Interactor = interactor;
}

}  // namespace

void Ov_Make_Option_Prototypes()
{
    // The demons are read from Button and Ov_One_Shot_Interactor themselves, not from the new
    // prototypes, whose own demons call the remembered ones.
    Ov_Remember_Option_Prototype_Demons(Button.Get_Demons().Get_Object_Demon(Ov_DESTROY_DEMON),
                                        Ov_One_Shot_Interactor.Get_Demons().Get_Object_Demon(Ov_DESTROY_DEMON));
    Make_Option_Sub_Window();
    Make_Option_Button();
    Make_Pop_Up_Menu_Sub_Window();
    Make_Pop_Up_Menu_Interactor();
}
