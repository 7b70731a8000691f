/*
 * Builds the prototype objects of the button family when the module starts. A push button is
 * assembled first from a widget aggregate, a command part and an interactor part; check boxes,
 * radio buttons and menu items are then created from it and replace the slots in which they
 * differ, mainly drawing, label placement and width. The interactor's command carries the do and
 * undo methods that change a widget's value. The small helpers outside the unnamed namespace serve
 * the makers of panels and menus, which run last because they build on these prototypes.
 */
#include "widgets/Ov_Button_Widgets.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Accelerator_String.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Styles.h"
#include "widgets/Ov_Button_Widgets_internal.h"
#include "widgets/Ov_Checkbox_Drawing.h"
#include "widgets/Ov_Label_Placement.h"
#include "widgets/Ov_Menu_Drawing.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// constinit makes these null objects exist before any dynamic initializer runs, so no start-up
// code of another file can find them unconstructed. They stay null until Button_Widgets_Initialize
// fills them, and creating an instance from one has to wait for that.
constinit Ov_Object inter_in_button;
constinit Ov_Object Button_Command;
constinit Ov_Object Button;
constinit Ov_Object Checkbox;
constinit Ov_Object Radio_Button;
constinit Ov_Object Menu_Item;

namespace {

// [SECTION] Steps 2 to 4: the commands and the interactor

void Make_Menu_Line_Command()
{
    // The prototype is built in a local and stored in its global once its slots are set; the other
    // makers here do the same, so a global is either null or complete.
    Ov_Object separator = Ov_Command.Create("Menu_Line_Command");
    separator.Set(Ov_LABEL, "Menu_Line_Command").Set(Ov_ACTIVE, false).Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE);
    Menu_Line_Command = separator;
}

void Make_Inter_In_Button()
{
    Ov_Object interactor = Choice_Interactor_Repeat_Same.Create("inter_in_button");
    interactor.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_TOGGLE));
    interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Default_Widget_Start_Char));
    interactor.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    interactor.Set(Ov_ACTIVE, Ov_Active_And_Active2);
    interactor.Set(Ov_VALUE, get_button_widget_value.Persistent_Constraint());
    inter_in_button = interactor;
}

void Make_Button_Command()
{
    Ov_Object command = Ov_Command.Create("Button_Command");
    command.Set(Ov_LABEL, "Button").Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE);
    Button_Command = command;
}

// [SECTION] Step 5: the push button

// The methods of the widget's interactor's command, by which the press sets the values and
// undo puts them back; the one command every button-like interactor runs.
void Give_Command_Glue(const Ov_Object& interactor)
{
    // The glue goes on the interactor's command, not on the widget's own COMMAND, which
    // applications replace. IMPLEMENTATION_PARENT is a formula for the same reason: a fixed object
    // would still name the old command after such a replacement.
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set(Ov_IMPLEMENTATION_PARENT, Ov_Get_Owners_Command);
    command.Set(Ov_DO_METHOD, Ov_Value(button_inter_command_do));
    Ov_Give_Widget_Undo_Methods(command);
}

// Installs the four methods that place a label object.
void Place_Labels_With(Ov_Object& widget, const Ov_Invalid_Method& invalid,
                       const Ov_Translate_Coordinates_Method& translate, const Ov_Point_In_Or_Self_Method& in_part,
                       const Ov_Point_In_Or_Self_Method& in_leaf)
{
    // The four methods have to agree on where the label sits, or invalidation and hit testing
    // would work on another place than the drawing. A prototype with a different layout therefore
    // replaces the whole set, as Box_Button and Make_Menu_Item do over Button's.
    widget.Set(Ov_INVALID_METHOD, Ov_Value(invalid));
    widget.Set(Ov_TRANSLATE_COORDINATES_METHOD, Ov_Value(translate));
    widget.Set(Ov_POINT_IN_PART_METHOD, Ov_Value(in_part));
    widget.Set(Ov_POINT_IN_LEAF_METHOD, Ov_Value(in_leaf));
}

void Make_Button()
{
    Ov_Object button = Widget_Aggregate.Create("Button");
    button.Add(Ov_VALUE, 0);
    button.Add(Ov_OLD_VALUE, 0);
    // Add creates the slot with a plain false; the constraint then goes into the existing slot
    // through Set.
    button.Add(Ov_SELECTED, false).Set(Ov_SELECTED, button_sel_from_value.Persistent_Constraint());
    button.Add(Ov_ITEM_OFFSET, 0);
    button.Add(Ov_INTERIM_SELECTED, false);
    button.Add(Ov_ACTIVE, Ov_Active_From_Command);
    button.Add(Ov_ACTIVE_2, true);
    button.Add(Ov_KEY_SELECTED, false);
    button.Add(Ov_DEFAULT, Ov_Default_From_Command);
    button.Add(Ov_LEAVE_ROOM_FOR_FRINGE, true);
    button.Add(Ov_FONT, Ov_Default_Font.To_Wrapper());
    button.Add(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper());
    button.Add(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form);
    // While this is false, Ov_Read_Button_Widget_Args reports the widget as not selected whatever
    // SELECTED holds. Make_Checkbox turns it on so that the check mark stays visible after the
    // press.
    button.Add(Ov_FINAL_FEEDBACK_WANTED, false);
    button.Set(Ov_DRAW_METHOD, Ov_Value(button_draw));
    button.Set(Ov_MASK_METHOD, Ov_Value(button_mask));
    Place_Labels_With(button, button_invalid, button_translate_coordinates, button_point_in_part,
                      button_point_in_leaf);
    button.Add(Ov_REAL_STRING_OR_OBJ, Ov_Get_Real_String_Or_Obj);
    button.Set(Ov_WIDTH, button_width).Set(Ov_HEIGHT, button_height);
    button.Set(Ov_H_ALIGN, Ov_Value(Ov_CENTER_ALIGN));
    button.Add(Ov_LABEL_OR_ID, Ov_Get_Label_Or_ID);
    button.Add(Ov_SET_COMMAND_OLD_OWNER, Ov_Set_Old_Owner_To_Me);
    button.Add(Ov_ACCELERATOR_STRING, check_accel_string);
    button.Add(Ov_WIDGET_START_METHOD, Ov_Value(Ov_Standard_Widget_Start_Method));
    button.Add(Ov_WIDGET_ABORT_METHOD, Ov_Value(button_abort_method));
    button.Add(Ov_WIDGET_STOP_METHOD, Ov_Value(Ov_Standard_Widget_Stop_Method));
    button.Set_Part(Ov_COMMAND, Button_Command, Ov_SET_MAY_CREATE);
    button.Set_Part(Ov_INTERACTOR, inter_in_button, Ov_SET_MAY_CREATE);
    Give_Command_Glue(inter_in_button);
    // These are slots that shape the picture: the label, the states, the look, the font and
    // colour, the alignment and the fringe. A derived prototype that adds such a slot has to give
    // it the same bits itself, as is done for BOX_ON_LEFT and MENU_SELECTED_COLOR.
    for (Ov_Slot_Key key : {Ov_REAL_STRING_OR_OBJ, Ov_SELECTED, Ov_INTERIM_SELECTED, Ov_KEY_SELECTED, Ov_ACTIVE,
                            Ov_WIDGET_LOOK, Ov_FINAL_FEEDBACK_WANTED, Ov_DEFAULT, Ov_FONT, Ov_FILL_STYLE, Ov_H_ALIGN,
                            Ov_LEAVE_ROOM_FOR_FRINGE})
        button.Set_Demon_Bits(key, Ov_DEMON_BITS_5);
    // Each button keeps its own state, whatever its prototype's.
    for (Ov_Slot_Key key : {Ov_SELECTED, Ov_INTERIM_SELECTED, Ov_KEY_SELECTED, Ov_ACTIVE, Ov_ACTIVE_2})
        button.Set_Inherit_Rule(key, 2);
    // Working on a copy keeps the new destroy demon out of the set that Get_Demons returned;
    // Button has it only after Set_Demons.
    Ov_Demon_Set demons = button.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, button_destroy_demon);
    button.Set_Demons(demons);
    Button = button;
}

// [SECTION] Steps 6 and 7: check boxes and radio buttons

// What check boxes and radio buttons share: the box beside the label, sized by the formula.
Ov_Object Box_Button(const char* name, const Ov_Formula& box_width, const Ov_Formula& box_height,
                     const Ov_Draw_Method& draw, const Ov_Draw_Method& mask)
{
    Ov_Object widget = Button.Create(name);
    widget.Add(Ov_BOX_ON_LEFT, true);
    widget.Add(Ov_BOX_WIDTH, box_width).Add(Ov_BOX_HEIGHT, box_height);
    Place_Labels_With(widget, radio_check_invalid, radio_check_translate_coordinates, radio_check_point_in_part,
                      radio_check_point_in_leaf);
    // Radio buttons use these two formulas as well; the box size and ITEM_OFFSET they read from
    // the widget make the difference.
    widget.Set(Ov_WIDTH, checkbox_width).Set(Ov_HEIGHT, checkbox_height);
    widget.Set(Ov_H_ALIGN, Ov_Align_From_Box_On_Left);
    widget.Set(Ov_DRAW_METHOD, Ov_Value(draw)).Set(Ov_MASK_METHOD, Ov_Value(mask));
    widget.Get_Object(Ov_INTERACTOR).Set(Ov_FIRST_ONE_ONLY, true);
    widget.Set_Demon_Bits(Ov_BOX_ON_LEFT, Ov_DEMON_BITS_5);
    widget.Set_Demon_Bits(Ov_BOX_WIDTH, Ov_DEMON_BITS_9).Set_Demon_Bits(Ov_BOX_HEIGHT, Ov_DEMON_BITS_9);
    return widget;
}

void Make_Checkbox()
{
    Ov_Object checkbox = Box_Button("Checkbox", checkbox_box_width, checkbox_box_height, checkbox_draw, checkbox_mask);
    checkbox.Set(Ov_FINAL_FEEDBACK_WANTED, true);
    Checkbox = checkbox;
}

void Make_Radio_Button()
{
    // One formula serves as both width and height, so the circle's box is square.
    Ov_Object radio = Box_Button("Radio_Button", radio_button_diameter, radio_button_diameter, radio_button_draw,
                                 radio_button_mask);
    // The size formulas count the offset on both sides, so 3 makes a radio button 6 pixels wider
    // and higher than an offset of 0 would.
    radio.Set(Ov_ITEM_OFFSET, 3);
    Radio_Button = radio;
}

// [SECTION] Step 8: menu items

void Make_Menu_Item()
{
    // HEIGHT is not replaced here, so a menu item keeps Button's height formula while its width
    // comes from its own.
    Ov_Object item = Button.Create("Menu_Item");
    item.Set(Ov_WIDTH, menu_item_width);
    item.Set(Ov_DRAW_METHOD, Ov_Value(menu_item_draw));
    Place_Labels_With(item, menu_item_invalid, menu_item_translate_coordinates, menu_item_point_in_part,
                      menu_item_point_in_leaf);
    item.Add(Ov_MENU_ITEM_LEFT_OFFSET, menu_item_left_offset);
    item.Add(Ov_MENU_ITEM_ACCEL_OFFSET, menu_item_accel_offset);
    item.Add(Ov_MENU_ITEM_RIGHT_OFFSET, menu_item_right_offset);
    item.Add(Ov_MENU_ITEM_TOP_OFFSET, menu_item_top_offset);
    item.Add(Ov_MENU_ITEM_BOT_OFFSET, menu_item_bot_offset);
    item.Add(Ov_CHECKED_ITEM, ov_checked_from_command);
    item.Add(Ov_MENU_SELECTED_COLOR, Ov_Yellow.To_Wrapper());
    item.Set_Demon_Bits(Ov_MENU_SELECTED_COLOR, Ov_DEMON_BITS_5);
    Menu_Item = item;
}

}  // namespace

void Ov_Give_Widget_Undo_Methods(Ov_Object& command)
{
    // Undo and redo can share one method because it exchanges the current and the old value: with
    // 1 current and 0 old, undo leaves 0 and 1, and running it again restores 1 and 0.
    command.Set(Ov_UNDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Undo));
    command.Set(Ov_REDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Selective_Undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(Ov_Widget_Inter_Command_Selective_Repeat));
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, 0);
}

void Ov_Drop_Own_Interactor(Ov_Object& item_prototype)
{
    // The interactor is fetched before it is removed, since afterwards the slot no longer leads to
    // it and it could not be destroyed.
    Ov_Object interactor = item_prototype.Get_Object(Ov_INTERACTOR);
    item_prototype.Remove_Part(Ov_INTERACTOR);
    interactor.Destroy();
}

void Ov_Give_Command_Formula(Ov_Object& menu, const Ov_Formula& formula)
{
    Ov_Object own_command = menu.Get_Object(Ov_COMMAND);
    menu.Remove_Part(Ov_COMMAND);
    own_command.Destroy();
    // The old part has to be gone by now, because Add makes COMMAND anew as an ordinary slot. The
    // inherit rule belongs to that new slot and so can only be set after it.
    menu.Add(Ov_COMMAND, formula).Set_Inherit_Rule(Ov_COMMAND, 1);
}

void Button_Widgets_Initialize()
{
    // The order matters: Make_Button installs the interactor and command made just before it, and
    // the check box, radio button and menu item are created from Button. Moving one of them ahead
    // of Make_Button would create it from a null object.
    Ov_Make_Check_Mark_Lines();
    Make_Menu_Line_Command();
    Make_Inter_In_Button();
    Make_Button_Command();
    Make_Button();
    Make_Checkbox();
    Make_Radio_Button();
    Make_Menu_Item();
    Ov_Make_Panel_Prototypes();
    Ov_Make_Menu_Bar_Prototypes();
    Ov_Make_Option_Prototypes();
    Ov_Make_Scrolling_Menu_Prototypes();
}

// Constructing the entry at static initialization makes no prototypes; it just hands over the
// initializer's address, to be run later according to the priority.
Ov_Module_Init_Entry* const Button_Widgets_Module =
    new Ov_Module_Init_Entry("Button_Widgets", Button_Widgets_Initialize, 5.2f);
