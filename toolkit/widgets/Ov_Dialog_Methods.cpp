/*
 * Carries a dialog from a pressed button to the end of its modal wait. A button's command writes
 * its answer into the window's command, whose VALUE the window follows; only then may the window's
 * command finish the wait, since it hands over the window's VALUE as it stands at that moment. The
 * standard commands take a shorter way and finish the wait themselves, finding the window through
 * the widget they were attached to. Start, stop and abort from program code go through the
 * window's own methods.
 */
#include "widgets/Ov_Dialog_Methods.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Fatal_Error.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Object Object_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Is_Valid() ? Ov_Object_In(object.Get(key, Ov_GET_ERROR_VALUE)) : Ov_Object();
}

// [SECTION] The window's command

void Stop_Waiting(Ov_Object command)
{
    // The window's command is a part of the window, so its owner is the window whose wait ends.
    Ov_Object window = command.Get_Owner(Ov_GET_ERROR_VALUE);
    if (window.Is_Valid())
        Ov_Finish_Pop_Up_Waiting(window, Ov_Value(window.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)));
}

// Differs from Stop_Waiting only in the completion value: the 0 replaces the answer, and the
// window's VALUE stays as it was.
void Abort_Waiting(Ov_Object command)
{
    Ov_Object window = command.Get_Owner(Ov_GET_ERROR_VALUE);
    if (window.Is_Valid())
        Ov_Finish_Pop_Up_Waiting(window, Ov_Value(0));
}

// [SECTION] The dialogs' commands

// The dialog window the command runs in, and its own command.
struct Dialog_Of {
    // Must stay declared before command: members are initialised in the order of declaration, and
    // command is looked up in window.
    Ov_Object window;
    Ov_Object command;

    explicit Dialog_Of(const Ov_Object& running)
        : window(Object_Slot(running.Get_Owner(Ov_GET_ERROR_VALUE), Ov_WINDOW)),
          command(Object_Slot(window, Ov_COMMAND))
    {
    }
    // Goes through the group because the entry field and the button panel are stored there, not in
    // the window; a missing group or part gives the null object.
    Ov_Object Part(Ov_Slot_Key key) const { return Object_Slot(Object_Slot(window, Ov_DIALOG_GROUP), key); }
};

// Only stores the answer and does not end the wait; that is left to the window's command, reached
// as implementation parent. Without a command or a field nothing is stored.
void Input_Dialog_Stop(Ov_Object command)
{
    Dialog_Of dialog(command);
    Ov_Object field = dialog.Part(Ov_TEXT_WIDGET);
    if (dialog.command.Is_Valid() && field.Is_Valid())
        dialog.command.Set(Ov_VALUE, Ov_Value(field.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)));
}

void Choice_Dialog_Stop(Ov_Object command)
{
    Dialog_Of dialog(command);
    if (!dialog.command.Is_Valid())
        return;
    // An ID lets a button answer with something other than its visible text; a button labelled
    // "Cancel" without an ID answers "Cancel".
    Ov_Value answer = command.Get(Ov_ID, Ov_GET_ERROR_VALUE);
    if (!answer.Is_Valid())
        answer = command.Get(Ov_LABEL, Ov_GET_ERROR_VALUE);
    dialog.command.Set(Ov_VALUE, answer);
}

// Calls the abort method itself because the text dialog's Cancel command has no implementation
// parent. With one, the window's DO_METHOD would run and end the wait with the answer instead of
// 0.
void Input_Dialog_Abort(Ov_Object command)
{
    Dialog_Of dialog(command);
    Ov_Object field = dialog.Part(Ov_TEXT_WIDGET);
    if (field.Is_Valid())
        Ov_Abort_Widget_Or_Interactor(field);
    if (!dialog.command.Is_Valid())
        return;
    const Ov_Value& method = dialog.command.Get(Ov_ABORT_DO_METHOD, Ov_GET_ERROR_VALUE);
    // A slot that holds no method, or an empty one, is passed over, and the wait is then not ended
    // here.
    if (Ov_Object_Method::Holds_Type(method) && method.Is_Valid()) {
        Ov_Object_Method abort = method;
        // The method gets the window's command, not the button's, since Abort_Waiting takes the
        // owner of its argument as the window.
        abort(dialog.command);
    }
}

// [SECTION] The standard commands

void Standard_OK(Ov_Object command)
{
    Ov_Object widget = Object_Slot(command, Ov_SAVED_OLD_OWNER);
    if (!widget.Is_Valid())
        Ov_Fatal_Error("Lost widget");
    Ov_Object window = Object_Slot(widget, Ov_WINDOW);
    if (!window.Is_Valid())
        Ov_Fatal_Error("Lost window");
    Ov_Finish_Pop_Up_Waiting(window, Ov_Value(command.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)));
}

// One check covers a missing widget and a missing window, as the null object passes through both
// lookups. Unlike OK, Cancel then simply does nothing.
void Standard_Cancel(Ov_Object command)
{
    Ov_Object window = Object_Slot(Object_Slot(command, Ov_SAVED_OLD_OWNER), Ov_WINDOW);
    if (window.Is_Valid())
        Ov_Finish_Pop_Up_Waiting(window, Ov_No_Value);
}

// [SECTION] The window's own methods

void Closed_From_Title_Bar(Ov_Object window)
{
    Ov_Finish_Pop_Up_Waiting(window, Ov_No_Value);
}

void Finish_Dialog(Ov_Object window, Ov_Value value)
{
    if (!window.Is_Valid())
        return;
    // Stored before the wait ends, so that the code resumed by it finds the new answer in the
    // window. An abort brings no valid value and leaves the old one in place.
    if (value.Is_Valid())
        window.Set(Ov_VALUE, value);
    Ov_Object waiting = Object_Slot(window, Ov_WINDOW);
    // The completion value is false even after a stop with a value; the answer itself has to be
    // read from the window's VALUE.
    if (waiting.Is_Valid())
        Ov_Finish_Pop_Up_Waiting(waiting, Ov_Value(false));
}

// The value given at the start is ignored, so it does not preset the answer. The call comes back
// only when one of the methods above has finished the wait.
void Show_Dialog(Ov_Object window, Ov_Value)
{
    Ov_Value ignored;
    Ov_Pop_Up_Window_And_Wait(window, ignored, false);
}

// Each wrapper ties a function to its registered name. They are defined ahead of the constants
// below, which take their addresses, and objects in one source file are initialised in order of
// definition.
Ov_Object_Method::Wrapper stop_waiting_wrapper(Stop_Waiting, "do_stop_waiting_for_dialog");
Ov_Object_Method::Wrapper abort_waiting_wrapper(Abort_Waiting, "do_abort_waiting_for_dialog");
Ov_Object_Method::Wrapper input_stop_wrapper(Input_Dialog_Stop, "input_dialog_stop");
Ov_Object_Method::Wrapper choice_stop_wrapper(Choice_Dialog_Stop, "choice_dialog_stop");
Ov_Object_Method::Wrapper input_abort_wrapper(Input_Dialog_Abort, "input_dialog_abort");
Ov_Object_Method::Wrapper ok_wrapper(Standard_OK, "standard_ok_method");
Ov_Object_Method::Wrapper cancel_wrapper(Standard_Cancel, "standard_cancel_method");
Ov_Object_Method::Wrapper destroy_wrapper(Closed_From_Title_Bar, "Ov_Default_Pop_Up_Window_Destroy_Method");
Ov_Explicit_Widget_Run_Method::Wrapper finish_wrapper(Finish_Dialog, "Ov_Finish_Dialog_Method");
Ov_Explicit_Widget_Run_Method::Wrapper show_wrapper(Show_Dialog, "Ov_Show_Dialog_Method");

}  // namespace

// Constants at namespace scope are local to their source file by default; the extern declarations
// in the included header make these visible to others.
const Ov_Object_Method do_stop_waiting_for_dialog(&stop_waiting_wrapper, Stop_Waiting);
const Ov_Object_Method do_abort_waiting_for_dialog(&abort_waiting_wrapper, Abort_Waiting);
const Ov_Object_Method input_dialog_stop(&input_stop_wrapper, Input_Dialog_Stop);
const Ov_Object_Method choice_dialog_stop(&choice_stop_wrapper, Choice_Dialog_Stop);
const Ov_Object_Method input_dialog_abort(&input_abort_wrapper, Input_Dialog_Abort);
const Ov_Object_Method standard_ok_method(&ok_wrapper, Standard_OK);
const Ov_Object_Method standard_cancel_method(&cancel_wrapper, Standard_Cancel);
const Ov_Object_Method Ov_Default_Pop_Up_Window_Destroy_Method(&destroy_wrapper, Closed_From_Title_Bar);
const Ov_Explicit_Widget_Run_Method Ov_Finish_Dialog_Method(&finish_wrapper, Finish_Dialog);
const Ov_Explicit_Widget_Run_Method Ov_Show_Dialog_Method(&show_wrapper, Show_Dialog);
