#include "widgets/Ov_Standard_Dialogs.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Dialog_Formulas.h"
#include "widgets/Ov_Dialog_Methods.h"
#include "widgets/Ov_Dialog_Widgets.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The windows of one kind of standard dialog that are not in use, the one given back last
// first.
struct Free_List {
    Ov_Value_List windows;

    // The window given back last, or a new instance of the prototype. Windows destroyed
    // meanwhile (the toolkit taken down and started again) are passed over.
    Ov_Object Take(const Ov_Object& prototype)
    {
        while (windows.Length() > 0) {
            Ov_Object window = Ov_Object_In(windows.Pop());
            if (window.Is_Valid())
                return window;
        }
        return Ov_New_Dialog(prototype);
    }
    void Give_Back(const Ov_Object& window) { windows.Add(window.To_Wrapper(), false); }
};

constinit Free_List free_alerts;
constinit Free_List free_text_inputs;
constinit Free_List free_choices;

// The window's command ends the wait with the window's answer, or cancelled.
void Give_Waiting_Methods(const Ov_Object& window)
{
    Ov_Object command = Ov_Object_In(window.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    if (!command.Is_Valid())
        return;
    command.Set(Ov_DO_METHOD, Ov_Value(do_stop_waiting_for_dialog), Ov_SET_MAY_CREATE);
    command.Set(Ov_ABORT_DO_METHOD, Ov_Value(do_abort_waiting_for_dialog), Ov_SET_MAY_CREATE);
}

// Takes a standard dialog of the kind with the prompt, ready to be shown.
Ov_Object Prepared_Dialog(Free_List& free, const Ov_Object& prototype, const Ov_Value_List& prompt_lines)
{
    Ov_Object window = free.Take(prototype);
    window.Set(Ov_ITEMS, prompt_lines.To_Wrapper());
    Give_Waiting_Methods(window);
    return window;
}

Ov_Value Answered(Free_List& free, const Ov_Object& window, bool modal);

// Puts the dialog on the screen at the place.
void Shown_At(const Ov_Object& window, int x, int y)
{
    Ov_Screen.Add_Part(window);
    Ov_Set_Dialog_Position(window, x, y);
}

// Shows the dialog at the place and waits; then takes it off the screen and gives it back.
Ov_Value Shown_And_Answered(Free_List& free, const Ov_Object& window, int x, int y, bool modal)
{
    Shown_At(window, x, y);
    return Answered(free, window, modal);
}

// Waits for the dialog shown; then takes it off the screen and gives it back.
Ov_Value Answered(Free_List& free, const Ov_Object& window, bool modal)
{
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(window, answer, modal);
    Ov_Object(window).Detach_From_Owner();
    free.Give_Back(window);
    return answer;
}

// The file name typed in a centred modal text dialog with the one prompt line; "" for an
// answer that is no text (cancelled, closed).
Ov_String Asked_File_Name(const char* prompt, const Ov_String& default_name)
{
    Ov_Value_List lines;
    lines.Add(Ov_Value(prompt));
    Ov_Value answer = Ov_Run_Text_Input_Dialog(lines, default_name, -10000, -10000, true);
    return Ov_String(answer.Get_Tag() == Ov_STRING_TAG ? answer : Ov_Value(""));
}

}  // namespace

void Ov_Run_Alert_Dialog(const Ov_Value_List& prompt_lines, int x, int y, bool modal)
{
    Ov_Object window = Prepared_Dialog(free_alerts, alert_dialog, prompt_lines);
    Shown_And_Answered(free_alerts, window, x, y, modal);
}

void Ov_Run_Alert_Dialog(const Ov_String& text, int x, int y, bool modal)
{
    Ov_Value_List lines;
    lines.Add(Ov_Value(text));
    Ov_Run_Alert_Dialog(lines, x, y, modal);
}

Ov_Value Ov_Run_Text_Input_Dialog(const Ov_Value_List& prompt_lines, const Ov_String& initial_text, int x, int y,
                                  bool modal)
{
    Ov_Value initial(initial_text.Is_Valid() ? static_cast<const char*>(initial_text) : "");
    Ov_Object window = Prepared_Dialog(free_text_inputs, text_input_dialog, prompt_lines);
    // The window's VALUE follows its command's; storing the text in the window itself would
    // leave its VALUE unbound from the command whenever that use ended without an answer, and
    // the next Return would give back the starting text.
    window.Get_Object(Ov_COMMAND).Set(Ov_VALUE, initial);
    Shown_At(window, x, y);
    Ov_Object field = window.Get_Object(Ov_DIALOG_GROUP).Get_Object(Ov_TEXT_WIDGET);
    // The field's text reads the window's VALUE without following it: a reused window's
    // field is given the new text itself.
    field.Get_Object(Ov_TEXT_WIDGET_TEXT_OBJ).Set(Ov_TEXT, initial);
    Ov_Widget_Run_Start_Method(field, initial);
    return Answered(free_text_inputs, window, modal);
}

Ov_Value Ov_Run_Choice_Dialog(const Ov_Value_List& prompt_lines, int x, int y, bool modal)
{
    Ov_Object window = Prepared_Dialog(free_choices, Choice_Dialog, prompt_lines);
    // Each time as new: no button shows as chosen from an earlier answer.
    window.Get_Object(Ov_DIALOG_GROUP).Get_Object(Ov_BUTTON_PANEL_KEY).Set(Ov_VALUE, 0);
    return Shown_And_Answered(free_choices, window, x, y, modal);
}

Ov_String Ov_Ask_File_Name_For_Read(const Ov_String& default_name)
{
    return Asked_File_Name("Type filename for Read:", default_name);
}

Ov_String Ov_Ask_File_Name_For_Write(const Ov_String& default_name)
{
    return Asked_File_Name("Type filename for Write:", default_name);
}

Ov_Value Ov_Run_Dialog_Window(const Ov_Object& window, bool modal)
{
    Give_Waiting_Methods(window);
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(window, answer, modal);
    return answer;
}
