#include "widgets/Ov_Standard_Dialogs.h"

#include "commands/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Dialog_Formulas.h"
#include "widgets/Ov_Dialog_Methods.h"
#include "widgets/Ov_Dialog_Widgets.h"
#include "widgets/Ov_Widget_Reads_internal.h"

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
            Ov_Object window = Ov_Widget_Object_In(windows.Pop());
            if (window.Is_Valid())
                return window;
        }
        return prototype.Create();
    }
    void Give_Back(const Ov_Object& window) { windows.Add(window.To_Wrapper(), false); }
};

constinit Free_List free_alerts;

// The window's command ends the wait with the window's answer, or cancelled.
void Give_Waiting_Methods(const Ov_Object& window)
{
    Ov_Object command = Ov_Widget_Object_In(window.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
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

// Shows the dialog at the place and waits; then takes it off the screen and gives it back.
Ov_Value Shown_And_Answered(Free_List& free, const Ov_Object& window, int x, int y, bool modal)
{
    Ov_Screen.Add_Part(window);
    Ov_Set_Dialog_Position(window, x, y);
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(window, answer, modal);
    Ov_Object(window).Detach_From_Owner();
    free.Give_Back(window);
    return answer;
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

Ov_Value Ov_Run_Dialog_Window(const Ov_Object& window, bool modal)
{
    Give_Waiting_Methods(window);
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(window, answer, modal);
    return answer;
}

Ov_String Ov_Ask_File_Name_For_Read(const Ov_String&)
{
    return Ov_String("");
}

Ov_String Ov_Ask_File_Name_For_Write(const Ov_String&)
{
    return Ov_String("");
}
