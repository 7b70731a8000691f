/*
 * Builds the prototypes for text entry: the plain text field, its password and number variants,
 * and the command and interactor for tabbing. The interactor, text part and command are made first
 * and then joined into Text_Input_Widget, which also receives the drawing, layout and editing
 * methods defined elsewhere. The password and number fields are instances of that field with some
 * parts or slots replaced, so the plain field must be complete before them. The finished
 * prototypes are left in the global objects below, which are of use only after
 * Text_Widgets_Initialize has run.
 */
#include "widgets/Ov_Text_Widgets.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Interactor.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Data.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Number_Input.h"
#include "widgets/Ov_Tab_To_Next_Widget.h"
#include "widgets/Ov_Text_Input_Drawing.h"
#include "widgets/Ov_Text_Input_Values.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// With constinit these globals are set up at compile time, so no constructor can run late and
// overwrite a prototype already stored in them.
constinit Ov_Object Text_Input_Widget;
constinit Ov_Object Ov_Password_Input_Widget;
constinit Ov_Object Ov_Number_Input_Widget;
constinit Ov_Object Tab_To_Next_Widget_Cmd;
constinit Ov_Object Tab_To_Next_Widget_Interactor;

namespace {

// The fields' parts, made before the field and given to it.
struct Field_Parts {
    Ov_Object interactor;
    Ov_Object text;
    Ov_Object command;
};

// [SECTION] Steps 1 and 2: the parts

Ov_Object Make_Interactor()
{
    Ov_Object interactor = Ov_Text_Interactor.Create("inter_in_text_input");
    interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Default_Widget_Start_Char));
    interactor.Set(Ov_START_WHERE_TEST, Ov_Value(text_input_in));
    interactor.Set(Ov_INTER_START_METHOD, Ov_Value(text_input_start_method));
    // The slots taken from the owner let a user of the field set them on the field alone. The
    // interactor has no owner yet; it gets one when Make_Text_Input_Widget makes it a part of the
    // field.
    interactor.Set(Ov_WANT_PENDING_DELETE, Ov_From_Owner(Ov_WANT_PENDING_DELETE));
    interactor.Set(Ov_ACTIVE, Ov_Active_And_Active2);
    interactor.Set(Ov_TEXT_CHECK_LEGAL_METHOD, Ov_From_Owner(Ov_TEXT_CHECK_LEGAL_METHOD));
    return interactor;
}

// A text part of the prototype (Ov_Text or Ov_Hidden_Text), placed in its field's box.
Ov_Object Make_Text_Part(const Ov_Object& prototype)
{
    Ov_Object text = prototype.Create("Value Text in Text_Widget");
    text.Set(Ov_LEFT, text_widget_value_left);
    text.Set(Ov_TOP, text_widget_value_top);
    text.Set(Ov_WIDTH, text_widget_value_width);
    text.Set(Ov_FONT, Ov_From_Owner(Ov_FONT));
    text.Set(Ov_LINE_STYLE, text_widget_value_style);
    // The constraint is persistent because editing sets TEXT directly. An ordinary formula would
    // be lost at the first such Set, and the text would then stop following the field's VALUE.
    text.Set(Ov_TEXT, get_text_widget_value.Persistent_Constraint());
    return text;
}

Ov_Object Make_Command()
{
    Ov_Object command = Ov_Command.Create("Text_Input_Command");
    // The VALUE slot is made here so that the first commit finds something to move into OLD_VALUE.
    command.Set(Ov_LABEL, "Text_Input").Set(Ov_VALUE, "", Ov_SET_MAY_CREATE);
    return command;
}

// [SECTION] Step 3: the text field

void Give_Field_Slots(Ov_Object& field)
{
    // Add creates the slot and Set then puts the formula in it. This is the other half of the pair
    // begun in Make_Text_Part: VALUE reads the text's TEXT, and TEXT reads VALUE.
    field.Add(Ov_VALUE, "").Set(Ov_VALUE, get_text_part_value.Persistent_Constraint());
    field.Add(Ov_ACTIVE, Ov_Active_From_Command);
    field.Add(Ov_ACTIVE_2, true);
    field.Add(Ov_KEY_SELECTED, false);
    field.Add(Ov_FONT, Ov_Default_Font.To_Wrapper());
    // Zero stands for no check method here. The number field puts its filter in this slot, and the
    // interactor picks it up through its owner.
    field.Add(Ov_TEXT_CHECK_LEGAL_METHOD, 0);
    field.Add(Ov_LABEL_FONT, Ov_Font(0, true, false, false, 1).To_Wrapper());
    field.Add(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper());
    field.Add(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form);
    field.Set(Ov_DRAW_METHOD, Ov_Value(text_input_draw));
    field.Set(Ov_MASK_METHOD, Ov_Value(text_input_mask));
    field.Set(Ov_WIDTH, 150);
    field.Set(Ov_HEIGHT, get_text_input_height);
    field.Add(Ov_WANT_PENDING_DELETE, true);
    field.Add(Ov_TEXT_WIDGET_BOX_LEFT, text_widget_box_left);
    field.Add(Ov_SET_COMMAND_OLD_OWNER, Ov_Set_Old_Owner_To_Me);
    field.Add(Ov_WIDGET_START_METHOD, Ov_Value(text_widget_start_method));
    field.Add(Ov_WIDGET_ABORT_METHOD, Ov_Value(Ov_Standard_Widget_Abort_Method));
    field.Add(Ov_WIDGET_STOP_METHOD, Ov_Value(Ov_Standard_Widget_Stop_Method));
}

void Give_Interactor_Command_Methods(const Ov_Object& interactor)
{
    // Two commands are in play. This one belongs to the interactor and runs when an edit ends; the
    // field's own COMMAND holds the value and is reached from here as the implementation parent.
    // The methods set below copy values between the field and that parent.
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set_Name("Command_In_Text_Input_Widget");
    command.Set(Ov_IMPLEMENTATION_PARENT, Ov_Get_Owners_Command);
    command.Set(Ov_DO_METHOD, Ov_Value(text_input_command_inter_do));
    command.Set(Ov_UNDO_METHOD, Ov_Value(text_input_command_inter_undo));
    command.Set(Ov_REDO_METHOD, Ov_Value(text_input_command_inter_redo));
}

void Make_Text_Input_Widget(const Field_Parts& parts)
{
    Ov_Object field = Widget_Aggregate.Create("Text_Input_Widget");
    Give_Field_Slots(field);
    field.Set_Part(Ov_COMMAND, parts.command, Ov_SET_MAY_CREATE);
    field.Add_Part(Ov_TEXT_WIDGET_TEXT_OBJ, parts.text);
    field.Set_Part(Ov_INTERACTOR, parts.interactor, Ov_SET_MAY_CREATE);
    field.Add(Ov_REAL_STRING_OR_OBJ, Ov_Get_Real_String_Or_Obj);
    Give_Interactor_Command_Methods(parts.interactor);
    // A change of any of these redraws the field where it is.
    for (Ov_Slot_Key key : {Ov_REAL_STRING_OR_OBJ, Ov_KEY_SELECTED, Ov_ACTIVE, Ov_WIDGET_LOOK, Ov_FONT, Ov_FILL_STYLE})
        field.Set_Demon_Bits(key, Ov_DEMON_BITS_5);
    // Each field keeps its own state, whatever its prototype's.
    for (Ov_Slot_Key key : {Ov_KEY_SELECTED, Ov_ACTIVE, Ov_ACTIVE_2})
        field.Set_Inherit_Rule(key, 2);
    // The formula on VALUE is persistent, so this stores a starting value and leaves the formula
    // in place.
    field.Set(Ov_VALUE, "");
    Text_Input_Widget = field;
}

// [SECTION] Steps 4 and 5: the password and number fields

void Make_Password_Input_Widget()
{
    Ov_Object field = Text_Input_Widget.Create("Ov_Password_Input_Widget");
    // The instance comes with a text part of its own. It is fetched before Remove_Part, after
    // which the slot no longer leads to it, and is destroyed because nothing owns it any more. The
    // hidden text goes in under the same key, so the formulas and methods that look up
    // TEXT_WIDGET_TEXT_OBJ work on it unchanged.
    Ov_Object plain = field.Get_Object(Ov_TEXT_WIDGET_TEXT_OBJ);
    field.Remove_Part(Ov_TEXT_WIDGET_TEXT_OBJ);
    plain.Destroy();
    field.Add_Part(Ov_TEXT_WIDGET_TEXT_OBJ, Make_Text_Part(Ov_Hidden_Text));
    Ov_Object command = field.Get_Object(Ov_COMMAND);
    command.Set_Name("Password_Input_Command");
    command.Set(Ov_LABEL, "Password");
    // The password stays in the field: the command keeps no copy of it and, never recorded,
    // puts none into the undo history either.
    command.Set(Ov_IMPLEMENTATION_PARENT, -1);
    // Without its methods the interactor's command does nothing at the end of an edit. The
    // inherited do method would copy the field's VALUE into COMMAND and move the earlier one to
    // OLD_VALUE.
    Ov_Object inter_command = field.Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND);
    for (Ov_Slot_Key key : {Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD})
        inter_command.Set(key, 0);
    Ov_Password_Input_Widget = field;
}

void Make_Number_Input_Widget()
{
    Ov_Object field = Text_Input_Widget.Create("Ov_Number_Input_Widget");
    field.Add(Ov_VALUE_1, Ov_No_Value);
    field.Add(Ov_VALUE_2, Ov_No_Value);
    field.Add(Ov_USE_ERROR_DIALOG, true);
    // Setting the filter on the field is enough, since the interactor's slot of the same name
    // reads its owner's.
    field.Set(Ov_TEXT_CHECK_LEGAL_METHOD, Ov_Value(Ov_Number_Input_Filter_Method));
    // The value is a plain slot that the filter sets, not the text's formula.
    field.Disinherit_Slot(Ov_VALUE);
    // Disinheriting has taken the slot away, so Set must be allowed to create it. The text part
    // keeps its own formula and shows this value printed, as the digit 0.
    field.Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE);
    Ov_Object command = field.Get_Object(Ov_COMMAND);
    command.Set_Name("Number_Input_Command");
    // The command starts from the same number as the field, so the first commit records a number
    // as the old value: once the filter has set VALUE to 7, the commit leaves OLD_VALUE 0 and
    // VALUE 7.
    command.Set(Ov_LABEL, "Number_Input").Set(Ov_VALUE, 0);
    Ov_Number_Input_Widget = field;
}

// [SECTION] Step 6: tabbing

void Make_Tab_To_Next_Widget()
{
    Ov_Object command = Ov_Command.Create("Tab_To_Next_Widget_Cmd");
    command.Set(Ov_LABEL, "To Next Widget").Set(Ov_ACTIVE, true).Set(Ov_ACCELERATOR, 0, Ov_SET_MAY_CREATE);
    command.Set(Ov_DO_METHOD, Ov_Value(tab_to_next_widget));
    // The same setting as in the password field keeps this command out of the undo history: moving
    // to another field is no edit to take back.
    command.Set(Ov_IMPLEMENTATION_PARENT, -1);
    Tab_To_Next_Widget_Cmd = command;

    Ov_Object interactor = Ov_One_Shot_Interactor.Create("Tab_To_Next_Widget_Interactor");
    interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("ANY_TAB", true)));
    // A key comes with the pointer wherever it rests: Tab works anywhere in the owner's window.
    interactor.Set(Ov_START_WHERE_TEST, true);
    interactor.Set(Ov_SET_SELECTED, false);
    interactor.Set(Ov_PRIORITY, 105.0);
    interactor.Add(Ov_LIST_OF_TEXT_WIDGETS, generate_list_of_text_widgets);
    // The interactor gets an instance of the command, so Tab_To_Next_Widget_Cmd stays a free
    // prototype, and the field started last is remembered on the command in use.
    interactor.Set_Part(Ov_COMMAND, command.Create(), Ov_SET_MAY_CREATE);
    Tab_To_Next_Widget_Interactor = interactor;
}

}  // namespace

// The order matters: the parts must exist before the field that takes them, and Text_Input_Widget
// before the two variants created from it. The tabbing objects use none of the fields while they
// are built.
void Text_Widgets_Initialize()
{
    Field_Parts parts;
    parts.interactor = Make_Interactor();
    parts.text = Make_Text_Part(Ov_Text);
    parts.command = Make_Command();
    Make_Text_Input_Widget(parts);
    Make_Password_Input_Widget();
    Make_Number_Input_Widget();
    Make_Tab_To_Next_Widget();
}

// The entry is given the function and does not call it here. The function creates instances of
// Widget_Aggregate, Ov_Text, Ov_Command and other prototypes, so it must not run before the
// modules that make those.
Ov_Module_Init_Entry* const Text_Widgets_Module =
    new Ov_Module_Init_Entry("Text_Widgets", Text_Widgets_Initialize, 5.3f);
