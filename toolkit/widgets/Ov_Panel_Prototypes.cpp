// Steps 9 to 15 of the "Button_Widgets" initializer: the panels and the menu.

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Formula_Constraint.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Button_Panels.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Button_Widgets_internal.h"
#include "widgets/Ov_Checkbox_Drawing.h"
#include "widgets/Ov_Menu_Drawing.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

constinit Ov_Object Command_In_Button_Panel;
constinit Ov_Object Button_In_Panel_Proto;
constinit Ov_Object inter_in_button_panel;
constinit Ov_Object Button_Panel;
constinit Ov_Object Radio_Button_In_Panel_Proto;
constinit Ov_Object Radio_Button_Panel;
constinit Ov_Object Checkbox_In_Panel_Proto;
constinit Ov_Object Checkbox_Panel;
constinit Ov_Object Item_In_Menu_Proto;
constinit Ov_Object Menu;

namespace {

// What every item prototype takes from its panel and how it sizes itself there: its
// natural size from the formulas given, its size in the panel, its activity and its looks.
void Make_Panel_Item(Ov_Object& item, const Ov_Formula& real_width, const Ov_Formula& real_height)
{
    item.Add(Ov_REAL_WIDTH, real_width).Add(Ov_REAL_HEIGHT, real_height);
    item.Set(Ov_WIDTH, panel_item_width).Set(Ov_HEIGHT, panel_item_height);
    item.Set(Ov_ACTIVE, active_from_command_panel);
    item.Set(Ov_SELECTED, false);
    item.Set(Ov_WIDGET_LOOK, look_from_owner);
    item.Set(Ov_FONT, Ov_Font_From_Owner);
    item.Set(Ov_ITEM_OFFSET, Ov_From_Owner(Ov_ITEM_OFFSET));
    item.Set(Ov_FILL_STYLE, Ov_From_Owner(Ov_FILL_STYLE));
    item.Set(Ov_FINAL_FEEDBACK_WANTED, final_feedback_from_owner);
    item.Set(Ov_SET_COMMAND_OLD_OWNER, 0);
}

// The item stands for its element of the panel's ITEMS: ITEM starts as its own command,
// and the formula copies every new ITEM into COMMAND. The formula is validated whenever
// ITEM changes, so that a panel given new ITEMS relabels the items it keeps.
void Give_Item_Command(Ov_Object& item)
{
    Ov_Drop_Own_Interactor(item);
    item.Add(Ov_ITEM, item.Get_Object(Ov_COMMAND));
    item.Add(Ov_ITEM_TO_COMMAND, Ov_Copy_Item_To_Command).Set_Demon_Bits(Ov_ITEM_TO_COMMAND, Ov_VALIDATE_DEMON_BIT);
}

// [SECTION] Steps 9 to 11: the panel's command, item and interactor

void Make_Command_In_Button_Panel()
{
    Ov_Object command = Ov_Command.Create("Command_In_Button_Panel");
    command.Set(Ov_LABEL, "Panel Button");
    Command_In_Button_Panel = command;
}

void Make_Button_In_Panel_Proto()
{
    Ov_Object item = Button.Create("Button_In_Panel_Proto");
    Make_Panel_Item(item, button_width, button_height);
    item.Set(Ov_LEAVE_ROOM_FOR_FRINGE, Ov_From_Owner(Ov_LEAVE_ROOM_FOR_FRINGE));
    Button_In_Panel_Proto = item;
}

void Make_Inter_In_Button_Panel()
{
    Ov_Object interactor = Choice_Interactor_Repeat_Same.Create("inter_in_button_panel");
    interactor.Set(Ov_HOW_SET, Ov_How_Set_From_Owner);
    interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Default_Widget_Start_Char));
    interactor.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_In_Active_Widget_Part));
    interactor.Set(Ov_ACTIVE, Ov_Active_And_Active2);
    interactor.Set(Ov_VALUE, inter_value_from_panel_value.Persistent_Constraint());
    inter_in_button_panel = interactor;
}

// [SECTION] Step 12: the button panel

void Make_Button_Panel()
{
    Ov_Object panel = Widget_Map.Create("Button Panel");
    panel.Add(Ov_VALUE, 0).Add(Ov_OLD_VALUE, 0);
    panel.Add(Ov_ITEM_OFFSET, 0);
    panel.Set(Ov_FIXED_WIDTH, true).Set(Ov_FIXED_HEIGHT, false);
    panel.Add(Ov_KEY_SELECTED, false);
    panel.Add(Ov_MAX_WIDTH, max_item_width).Add(Ov_MAX_HEIGHT, max_item_height);
    panel.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    panel.Add(Ov_ACTIVE, Ov_Active_From_Command).Add(Ov_ACTIVE_2, true);
    panel.Add(Ov_FONT, Ov_Default_Font.To_Wrapper());
    panel.Add(Ov_LEAVE_ROOM_FOR_FRINGE, false);
    panel.Add(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper());
    panel.Add(Ov_FINAL_FEEDBACK_WANTED, false);
    panel.Add(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    panel.Set(Ov_LAYOUT, Ov_Vertical_Layout);
    panel.Set(Ov_H_ALIGN, Ov_Value(Ov_LEFT_ALIGN));
    panel.Set(Ov_ITEMS, 0);
    // Kept up to date, so that new items' commands name the panel.
    panel.Add(Ov_SET_COMMAND_OLD_OWNER, Ov_Panel_Set_Old_Owner_To_Me)
        .Set_Demon_Bits(Ov_SET_COMMAND_OLD_OWNER, Ov_VALIDATE_DEMON_BIT);
    panel.Add(Ov_WIDGET_START_METHOD, Ov_Value(widget_first_member_start_method));
    panel.Add(Ov_WIDGET_ABORT_METHOD, Ov_Value(button_panel_abort_method));
    panel.Add(Ov_WIDGET_STOP_METHOD, Ov_Value(Ov_Standard_Widget_Stop_Method));
    panel.Set_Part(Ov_INTERACTOR, inter_in_button_panel, Ov_SET_MAY_CREATE);
    panel.Set_Part(Ov_ITEM_PROTOTYPE, Button_In_Panel_Proto);
    panel.Set_Part(Ov_COMMAND, Command_In_Button_Panel, Ov_SET_MAY_CREATE);

    Ov_Object command = inter_in_button_panel.Get_Object(Ov_COMMAND);
    command.Set(Ov_DO_METHOD, Ov_Value(Ov_Inter_For_Panel_Do));
    Ov_Give_Widget_Undo_Methods(command);
    command.Set_Name("Command_In_Button_Inter");
    Give_Item_Command(Button_In_Panel_Proto);
    Button_Panel = panel;
}

// [SECTION] Steps 13 and 14: the panels of radio buttons and check boxes

// The item prototype of a box panel, made from the box widget: its box follows the panel's.
Ov_Object Box_Panel_Item(const Ov_Object& widget, const char* name)
{
    Ov_Object item = widget.Create(name);
    Make_Panel_Item(item, checkbox_width, checkbox_height);
    item.Set(Ov_BOX_ON_LEFT, box_on_left_from_owner);
    item.Set(Ov_BOX_WIDTH, box_width_from_owner).Set(Ov_BOX_HEIGHT, box_height_from_owner);
    return item;
}

// A panel of boxes beside their labels, one under the other, each item as wide as it needs.
Ov_Object Box_Panel(const char* name, const Ov_Object& item, const Ov_Formula& box_width,
                    const Ov_Formula& box_height)
{
    Ov_Object panel = Button_Panel.Create(name);
    panel.Add(Ov_BOX_ON_LEFT, true);
    panel.Add(Ov_BOX_HEIGHT, box_height).Add(Ov_BOX_WIDTH, box_width);
    panel.Set(Ov_ITEM_OFFSET, 3);
    panel.Set(Ov_H_ALIGN, Ov_Align_From_Box_On_Left);
    panel.Set(Ov_V_SPACING, 0);
    panel.Set(Ov_FIXED_WIDTH, false);
    panel.Set(Ov_FINAL_FEEDBACK_WANTED, true);
    panel.Set_Part(Ov_ITEM_PROTOTYPE, item);
    panel.Get_Object(Ov_INTERACTOR).Set(Ov_FIRST_ONE_ONLY, true);
    Ov_Object own_item = item;
    Give_Item_Command(own_item);
    return panel;
}

void Make_Radio_Button_Panel()
{
    Radio_Button_In_Panel_Proto = Box_Panel_Item(Radio_Button, "Radio_Button_In_Panel_Proto");
    Radio_Button_Panel = Box_Panel("Radio button Panel", Radio_Button_In_Panel_Proto, radio_button_diameter,
                                   radio_button_diameter);
}

void Make_Checkbox_Panel()
{
    Checkbox_In_Panel_Proto = Box_Panel_Item(Checkbox, "Checkbox_In_Panel_Proto");
    Ov_Object panel =
        Box_Panel("Checkbox Panel", Checkbox_In_Panel_Proto, checkbox_box_width, checkbox_box_height);
    panel.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
    Checkbox_Panel = panel;
}

// [SECTION] Step 15: the menu

void Make_Menu()
{
    Ov_Object item = Menu_Item.Create("Item_In_Menu_Proto");
    Make_Panel_Item(item, menu_item_width, menu_item_height);
    item.Set(Ov_ACTIVE_2, Ov_From_Owner(Ov_ACTIVE_2));
    Item_In_Menu_Proto = item;

    Ov_Object menu = Button_Panel.Create("Menu");
    menu.Set(Ov_WIDTH, menu_width).Set(Ov_HEIGHT, menu_height);
    menu.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    menu.Add(Ov_MENU_BORDER, menu_border_size);
    menu.Set(Ov_LEFT_OFFSET, Ov_Same_As(Ov_MENU_BORDER)).Set(Ov_TOP_OFFSET, Ov_Same_As(Ov_MENU_BORDER));
    menu.Set(Ov_V_SPACING, 0);
    menu.Add(Ov_MENU_LINE_HEIGHT, menu_line_height);
    menu.Set(Ov_KEY_SELECTED, false);
    menu.Set(Ov_FINAL_FEEDBACK_WANTED, false);
    menu.Add(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form);
    menu.Set(Ov_DRAW_METHOD, Ov_Value(menu_draw)).Set(Ov_MASK_METHOD, Ov_Value(menu_mask));
    menu.Set_Part(Ov_ITEM_PROTOTYPE, item);
    Give_Item_Command(item);
    Menu = menu;
}

}  // namespace

void Ov_Make_Panel_Prototypes()
{
    Make_Command_In_Button_Panel();
    Make_Button_In_Panel_Proto();
    Make_Inter_In_Button_Panel();
    Make_Button_Panel();
    Make_Radio_Button_Panel();
    Make_Checkbox_Panel();
    Make_Menu();
}
