/*
 * Builds the prototype dialogs and the standard OK, Cancel and About commands, and makes new
 * dialogs from the prototypes. An empty dialog window comes first, with prompt lines, a layout
 * group and a command; the alert, text input and choice dialogs are instances of it with their own
 * widgets added to the group. Formulas tie the parts to whichever window they end up in, so
 * instances need no wiring of their own. The exception is the commands listed in a button panel,
 * which Ov_New_Dialog replaces for each new dialog.
 */
#include "widgets/Ov_Dialog_Widgets.h"

#include <initializer_list>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_About_Orvane.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Dialog_Formulas.h"
#include "widgets/Ov_Dialog_Methods.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// With constinit these handles are set up before any code runs, so no later constructor can
// overwrite them whatever the order of source files. They stay null objects until
// Dialog_Widgets_Initialize has run.
constinit Ov_Object empty_dialog_window;
constinit Ov_Object alert_dialog;
constinit Ov_Object text_input_dialog;
constinit Ov_Object Choice_Dialog;
constinit Ov_Object Ov_Standard_OK_Command;
constinit Ov_Object Ov_Standard_Cancel_Command;
constinit Ov_Object Ov_About_Orvane_Command;

namespace {

// [SECTION] Step 1: the empty dialog

Ov_Object Make_Prompt_Map()
{
    // The prototype for one prompt line: its TEXT follows its ITEM, which starts as an empty text.
    Ov_Object line = Ov_Text.Create("Prompt_Text_Proto");
    line.Set(Ov_ITEM, "", Ov_SET_MAY_CREATE);
    line.Set(Ov_TEXT, Ov_Same_As(Ov_ITEM));
    line.Set(Ov_X_OFFSET, 0);
    Ov_Object map = Ov_Map.Create("Dialog_Prompt_Text");
    map.Set(Ov_ITEM_PROTOTYPE, line);
    map.Set(Ov_LAYOUT, Ov_Vertical_Layout);
    map.Set(Ov_V_SPACING, Ov_From_Owner(Ov_V_SPACING));
    map.Set(Ov_H_ALIGN, Ov_From_Owner(Ov_H_ALIGN));
    // The map takes its lines from the window, so setting ITEMS on a dialog is enough to change
    // its prompt.
    map.Set(Ov_ITEMS, dialog_items);
    return map;
}

// The group takes its size from its parts and its place from the window, while the window takes
// its size from the group. Giving the group a size that depends on the window would close a
// circle.
Ov_Object Make_Group()
{
    Ov_Object group = Widget_Group.Create("Group_In_Dialog");
    group.Set(Ov_LEFT, Ov_Center_X_Is_Center_Of_Owner);
    group.Set(Ov_TOP, Ov_Center_Y_Is_Center_Of_Owner);
    group.Set(Ov_WIDTH, Ov_Width_Of_Parts);
    group.Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    group.Set(Ov_LAYOUT, Ov_Vertical_Layout);
    // Passed on from the window, so that spacing, alignment or fill set on a dialog reach its
    // group, and through the group the prompt lines.
    for (Ov_Slot_Key key : {Ov_V_SPACING, Ov_H_SPACING, Ov_H_ALIGN, Ov_FILL_STYLE})
        group.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
    // Added first, so in the vertical layout the prompt stands above the widgets that each dialog
    // adds later.
    group.Add_Part(Make_Prompt_Map(), true);
    return group;
}

// Sets everything the dialogs have in common. Slots that an instance should inherit have to be set
// here, before the other dialogs are made from this window.
void Make_Empty_Dialog_Window()
{
    Ov_Object command = Ov_Command.Create("Command_In_Dialog");
    command.Set(Ov_VALUE, "", Ov_SET_MAY_CREATE);
    Ov_Object window = Ov_Window.Create("empty_dialog_window");
    window.Set(Ov_LEFT_OFFSET, 5).Set(Ov_TOP_OFFSET, 5);
    window.Set(Ov_WIDTH, width_of_layout).Set(Ov_HEIGHT, height_of_layout);
    window.Set(Ov_WIDGET_LOOK, Ov_Default_Widget_Look, Ov_SET_MAY_CREATE);
    window.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    window.Set(Ov_ITEMS, 0, Ov_SET_MAY_CREATE);
    window.Set(Ov_V_SPACING, 5).Set(Ov_H_SPACING, 10);
    window.Set(Ov_H_ALIGN, Ov_Value(Ov_CENTER_ALIGN));
    window.Set(Ov_WIDGET_START_METHOD, Ov_Value(Ov_Show_Dialog_Method), Ov_SET_MAY_CREATE);
    // Abort and stop share one method, which tells them apart by the value it receives: an abort
    // comes without a valid one.
    window.Set(Ov_WIDGET_ABORT_METHOD, Ov_Value(Ov_Finish_Dialog_Method), Ov_SET_MAY_CREATE);
    window.Set(Ov_WIDGET_STOP_METHOD, Ov_Value(Ov_Finish_Dialog_Method), Ov_SET_MAY_CREATE);
    // The formula is persistent because Finish_Dialog may set VALUE directly; the window still
    // follows its command afterwards.
    window.Set(Ov_VALUE, "", Ov_SET_MAY_CREATE).Set(Ov_VALUE, value_from_command.Persistent_Constraint());
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(Ov_Default_Pop_Up_Window_Destroy_Method));
    // Making the command a part gives it the window as owner, which the methods that end the wait
    // and value_from_text_part rely on.
    window.Set_Part(Ov_COMMAND, command, Ov_SET_MAY_CREATE);
    window.Set_Part(Ov_DIALOG_GROUP, Make_Group(), Ov_SET_MAY_CREATE);
    command.Set(Ov_VALUE, "");
    empty_dialog_window = window;
}

// The dialog's own group, to which its widgets are added.
Ov_Object Group_Of(const Ov_Object& dialog)
{
    return dialog.Get_Object(Ov_DIALOG_GROUP);
}

// A dialog of the empty one with its title.
Ov_Object Titled_Dialog(const char* name, const char* title)
{
    Ov_Object dialog = empty_dialog_window.Create(name);
    dialog.Set(Ov_TITLE, title).Set(Ov_ICON_TITLE, title);
    return dialog;
}

// [SECTION] Step 2: the alert

void Make_Alert_Dialog(const Ov_Input_Char& return_key)
{
    Ov_Object dialog = Titled_Dialog("alert_dialog", "Alert");
    Ov_Object ok = Button.Create("alert_dialog_ok");
    ok.Set(Ov_WIDTH, 50);
    ok.Set(Ov_FILL_STYLE, Ov_From_Owner(Ov_FILL_STYLE));
    ok.Set(Ov_WIDGET_LOOK, Ov_From_Owner(Ov_WIDGET_LOOK));
    // This command belongs to the button, not to the dialog as in the other dialogs;
    // cmd_from_dialog still finds the window, as it reads the WINDOW of the owner.
    Ov_Object command = ok.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, "OK").Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE);
    command.Set(Ov_ACCELERATOR, Ov_Value(return_key));
    // No answer is stored by this button; the window's command, reached as parent, ends the wait.
    command.Set(Ov_IMPLEMENTATION_PARENT, cmd_from_dialog);
    Group_Of(dialog).Add_Part(ok, true);
    alert_dialog = dialog;
}

// [SECTION] Steps 3 and 4: the text input and choice dialogs

// The button panel of a dialog, its buttons in a row, each as wide as the widest.
Ov_Object Button_Row(const char* name, const Ov_Object& dialog, std::initializer_list<Ov_Object> commands)
{
    // The panel only lists the commands, in the order given, while the dialog owns them.
    // Ov_New_Dialog recognises by that ownership which commands it has to replace.
    Ov_Object panel = Button_Panel.Create(name);
    panel.Set(Ov_FIXED_WIDTH, true, Ov_SET_MAY_CREATE);
    panel.Set(Ov_LAYOUT, Ov_Horizontal_Layout, Ov_SET_MAY_CREATE);
    for (Ov_Slot_Key key : {Ov_H_SPACING, Ov_FILL_STYLE, Ov_WIDGET_LOOK})
        panel.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
    Ov_Value_List items;
    for (const Ov_Object& command : commands) {
        // Owned by the dialog, the command finds its window through its owner.
        Ov_Object(dialog).Add_Part(command, false);
        items.Add(command.To_Wrapper());
    }
    panel.Set(Ov_ITEMS, items.To_Wrapper(), Ov_SET_MAY_CREATE);
    return panel;
}

// A command of a dialog's buttons that reaches the dialog's own command after it.
Ov_Object Dialog_Button_Command(const char* name, const char* label, const Ov_Object_Method& method)
{
    // The method given runs for the button and stores the answer; the implementation parent then
    // leads to the window's command, which ends the wait with it. A command that must end the wait
    // in another way should not be made here.
    Ov_Object command = Ov_Command.Create(name);
    command.Set(Ov_LABEL, label).Set(Ov_DO_METHOD, Ov_Value(method));
    command.Set(Ov_IMPLEMENTATION_PARENT, cmd_from_dialog);
    return command;
}

Ov_Object Entry_Field()
{
    Ov_Object field = Text_Input_Widget.Create("text_input_in_dialog");
    field.Set(Ov_LEFT, Ov_Center_X_Is_Center_Of_Owner);
    // If the field is the widest part and the group comes out at 200, the window is 200 + 2 x 5 =
    // 210 wide, above the least width of 120.
    field.Set(Ov_WIDTH, 200).Set(Ov_LEFT_OFFSET, 0, Ov_SET_MAY_CREATE);
    field.Set(Ov_FILL_STYLE, Ov_From_Owner(Ov_FILL_STYLE));
    field.Set(Ov_WIDGET_LOOK, Ov_From_Owner(Ov_WIDGET_LOOK));
    // Persistent: an edit stores its text and the formula stays for the next dialog.
    field.Get_Object(Ov_TEXT_WIDGET_TEXT_OBJ).Set(Ov_TEXT, value_from_dialog.Persistent_Constraint());
    // The field shows no label of its own; the wording comes from the prompt lines.
    field.Get_Object(Ov_COMMAND).Set(Ov_LABEL, "");
    return field;
}

// Return anywhere in the text dialog answers it, while its input is valid.
Ov_Object Return_Catcher(const Ov_Input_Char& return_key)
{
    Ov_Object interactor = Ov_One_Shot_Interactor.Create("text_catch_return");
    interactor.Set(Ov_START_WHEN, Ov_Value(return_key));
    // A key comes with the pointer wherever it rests: Return works anywhere in the dialog.
    interactor.Set(Ov_START_WHERE_TEST, true);
    interactor.Set(Ov_SET_SELECTED, false);
    interactor.Set(Ov_PRIORITY, 105.0);
    // The same formula controls the OK button, so Return cannot send an input that the button
    // would refuse.
    interactor.Set(Ov_ACTIVE, valid_input);
    // This command is owned by the interactor, so both its method and its parent formula find the
    // dialog through the interactor's WINDOW.
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set(Ov_IMPLEMENTATION_PARENT, cmd_from_dialog);
    command.Set(Ov_DO_METHOD, Ov_Value(input_dialog_stop));
    return interactor;
}

void Make_Text_Input_Dialog(const Ov_Input_Char& return_key)
{
    Ov_Object dialog = Titled_Dialog("text_input_dialog", "Text Input Dialog");
    // Input counts as valid from the start; a program that checks the text sets this to false to
    // turn off OK and Return together.
    dialog.Set(Ov_VALID_INPUT, true, Ov_SET_MAY_CREATE);
    dialog.Add_Part(Return_Catcher(return_key), true);
    Ov_Object command = dialog.Get_Object(Ov_COMMAND);
    // The dialog's command follows the entry field, and the window follows the command, so the
    // window's VALUE can be read while the user is typing.
    command.Set(Ov_VALUE, "").Set(Ov_VALUE, value_from_text_part);

    // OK is the default button but gets no accelerator, because the Return catcher already handles
    // the key; the alert and the choice dialog have no catcher and use an accelerator.
    Ov_Object okay = Dialog_Button_Command("text_input_okay", "OK", input_dialog_stop);
    okay.Set(Ov_ACTIVE, valid_input).Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE);
    // Made without an implementation parent on purpose of its method: input_dialog_abort runs the
    // window's abort method itself, and a parent would also run the one that accepts the answer.
    Ov_Object cancel = Ov_Command.Create("text_input_cancel");
    cancel.Set(Ov_LABEL, "Cancel").Set(Ov_DO_METHOD, Ov_Value(input_dialog_abort));
    Ov_Object group = Group_Of(dialog);
    // Stored under the key by which value_from_text_part and the stop and abort methods look for
    // the field; under another key they would not find it.
    group.Add_Part(Ov_TEXT_WIDGET, Entry_Field());
    group.Add_Part(Ov_BUTTON_PANEL_KEY, Button_Row("buttons_in_text_dialog", dialog, {okay, cancel}));
    text_input_dialog = dialog;
}

void Make_Choice_Dialog(const Ov_Input_Char& return_key)
{
    Ov_Object dialog = Titled_Dialog("Choice_Dialog", "Choice Dialog");
    Ov_Object okay = Dialog_Button_Command("choice_okay", "OK", choice_dialog_stop);
    okay.Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE).Set(Ov_ACCELERATOR, Ov_Value(return_key));
    // Cancel uses the same method and parent as OK, so it is an answer like any other: the wait
    // ends with "Cancel", not with the 0 of an abort.
    Ov_Object cancel = Dialog_Button_Command("choice_cancel", "Cancel", choice_dialog_stop);
    Group_Of(dialog).Add_Part(Ov_BUTTON_PANEL_KEY, Button_Row("buttons_in_choice_dialog", dialog, {okay, cancel}));
    Choice_Dialog = dialog;
}

// [SECTION] Step 5: the standard commands

void Make_Standard_Commands(const Ov_Input_Char& return_key)
{
    // The standard commands belong to no dialog made here; they find their window when they run,
    // through SAVED_OLD_OWNER, so one command can serve several windows.
    Ov_Object ok = Ov_Command.Create("Ov_Standard_OK_Command");
    ok.Set(Ov_VALUE, true, Ov_SET_MAY_CREATE).Set(Ov_DO_METHOD, Ov_Value(standard_ok_method));
    ok.Set(Ov_LABEL, "OK").Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE);
    ok.Set(Ov_ACCELERATOR, Ov_Value(return_key));
    Ov_Standard_OK_Command = ok;

    Ov_Object cancel = Ov_Command.Create("Ov_Standard_Cancel_Command");
    cancel.Set(Ov_VALUE, Ov_No_Value, Ov_SET_MAY_CREATE).Set(Ov_DO_METHOD, Ov_Value(standard_cancel_method));
    cancel.Set(Ov_LABEL, "Cancel");
    Ov_Standard_Cancel_Command = cancel;

    Ov_Object about = Ov_Command.Create("Ov_About_Orvane_Command");
    about.Set(Ov_VALUE, Ov_No_Value, Ov_SET_MAY_CREATE).Set(Ov_DO_METHOD, Ov_Value(standard_about_orvane_method));
    about.Set(Ov_LABEL, "About Orvane").Set(Ov_IMPLEMENTATION_PARENT, true);
    Ov_About_Orvane_Command = about;
}

}  // namespace

// The empty dialog must be made first, since the three dialogs after it are created from it. The
// standard commands depend on none of them. One Return key description is shared by all that react
// to it.
void Dialog_Widgets_Initialize()
{
    const Ov_Input_Char return_key("RETURN", true);
    Make_Empty_Dialog_Window();
    Make_Alert_Dialog(return_key);
    Make_Text_Input_Dialog(return_key);
    Make_Choice_Dialog(return_key);
    Make_Standard_Commands(return_key);
}

// A plain instance would still list the prototype's commands, which are owned by the prototype and
// would look for their window there. Each of these is therefore replaced by an instance owned by
// the new dialog.
Ov_Object Ov_New_Dialog(const Ov_Object& prototype)
{
    Ov_Object dialog = prototype.Create();
    // The alert keeps its button outside this key, so it has no panel to treat and is returned as
    // created.
    Ov_Object panel = Group_Of(dialog).Get_Object(Ov_BUTTON_PANEL_KEY, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    if (!panel.Is_Valid())
        return dialog;
    const Ov_Value& items_value = panel.Get(Ov_ITEMS, Ov_GET_ERROR_VALUE);
    if (!Ov_Value_List::Holds_Type(items_value))
        return dialog;
    Ov_Value_List items(items_value);
    Ov_Value_List own;
    for (items.Start(); !items.Past_Last(); items.Next()) {
        Ov_Object command = Ov_Object(items.Get());
        // Commands with another owner, such as a standard command put in the list by a program,
        // stay shared. From {okay, cancel, shared} the new list gets two new commands and the same
        // third one.
        if (command.Is_Valid() && command.Get_Owner(Ov_GET_ERROR_VALUE) == prototype) {
            command = command.Create();
            dialog.Add_Part(command, false);
        }
        own.Add(command.To_Wrapper());
    }
    // The new list keeps the order of the old one and is set on the new dialog's panel only, so
    // the prototype's buttons stay as they are.
    panel.Set(Ov_ITEMS, own.To_Wrapper());
    return dialog;
}

// Hands the initialiser over by name instead of calling it here; the prototypes can be used only
// after it has run.
Ov_Module_Init_Entry* const Dialog_Widgets_Module =
    new Ov_Module_Init_Entry("Dialog_Widgets", Dialog_Widgets_Initialize, 5.6f);
