/*
 * Supplies the methods and formulas of two commands: one stops the main loop and adapts its label
 * and accelerator to the look of the widget that ran it, the other steps an index through a list
 * of labels. For the cycling command, the label formula stores the index it shows in
 * COMPUTE_INTER_VALUE, and the DO method steps on from that index, not from VALUE. The undo and
 * repeat methods are thin calls that pick flags for Ov_Cycle_Value_Undo_Repeat, where the values
 * are exchanged.
 */
#include "commands/editing/Ov_Quit_Cycle_Commands.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "graphics/Ov_Main_Loop.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Type_Tags.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Quit

void Quit_No_Ask(Ov_Object)
{
    Ov_Stop_Main_Loop();
}

// A command without a valid SAVED_OLD_OWNER counts as outside the Windows look, and so gets "Quit"
// and CONTROL_q.
bool Ran_In_Windows_Look(const Ov_Object& command)
{
    Ov_Object runner = Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER);
    if (!runner.Is_Valid())
        return false;
    const Ov_Value& look = runner.Get(Ov_WIDGET_LOOK, Ov_QUIET_READ);
    // The tag is tested before the conversion, so a WIDGET_LOOK that is absent or of another type
    // gives false.
    return look.Get_Tag() == Ov_Widget_Look::Type_Tag() && Ov_Widget_Look(look) == Ov_WINDOWS_LOOK;
}

Ov_Value Quit_Or_Exit(Ov_Object& command)
{
    return Ov_Value(Ran_In_Windows_Look(command) ? "Exit" : "Quit");
}

Ov_Value Control_Q_Or_None(Ov_Object& command)
{
    if (Ran_In_Windows_Look(command))
        return Ov_No_Value;
    return Ov_Input_Char("CONTROL_q", true);
}

// [SECTION] Cycle_Value

int Label_Count(const Ov_Object& command)
{
    return Ov_List_In(command.Get(Ov_LABEL_LIST, Ov_QUIET_READ)).Length();
}

void Cycle_Value_Do(Ov_Object command)
{
    int count = Label_Count(command);
    int shown = int(command.Get(Ov_COMPUTE_INTER_VALUE, Ov_QUIET_READ));
    // Keeps the index shown before the step, which is what an undo puts back.
    command.Set(Ov_OLD_VALUE, shown);
    // With three labels, 0 leads to 1, 1 to 2, and 2 back to 0.
    command.Set(Ov_VALUE, count == 0 || shown + 1 >= count ? 0 : shown + 1);
}

void Cycle_Value_Undo(Ov_Object command)
{
    // Without the selective flag the undo flag has no effect: the call swaps the two values.
    // Running it twice restores the start, so the same method can serve as redo.
    Ov_Cycle_Value_Undo_Repeat(command, true, false, false, 0);
}

void Cycle_Value_Sel_Undo(Ov_Object command)
{
    Ov_Cycle_Value_Undo_Repeat(command, true, true, false, 0);
}

void Cycle_Value_Sel_Repeat(Ov_Object command)
{
    Ov_Cycle_Value_Undo_Repeat(command, false, true, false, 0);
}

void Cycle_Value_Repeat_New(Ov_Object command, Ov_Value, Ov_Value new_value)
{
    // The index is not checked against the list here; one outside it shows up as "**ERROR**" in
    // the label.
    Ov_Cycle_Value_Undo_Repeat(command, false, true, true, int(new_value));
}

Ov_Value Cycle_Value_Get_String(Ov_Object& command)
{
    const Ov_Value& value = command.Get(Ov_VALUE, Ov_LENIENT_READ);
    if (value.Get_Tag() != Ov_INT_TAG)
        return Ov_No_Value;
    int index = int(value);
    // Stored before the range test, so the slot follows VALUE even when the index has no label.
    Ov_Set_Creating(command, Ov_COMPUTE_INTER_VALUE, index);
    Ov_Value_List labels = Ov_List_In(command.Get(Ov_LABEL_LIST, Ov_LENIENT_READ));
    if (index < 0 || index >= labels.Length())
        return Ov_Value("**ERROR**");
    return labels.Get_Nth(index);
}

Ov_Object_Method::Wrapper quit_no_ask_wrapper(Quit_No_Ask, "quit_no_ask");
Ov_Object_Method::Wrapper cycle_value_do_wrapper(Cycle_Value_Do, "cycle_value_do");
Ov_Object_Method::Wrapper cycle_value_undo_wrapper(Cycle_Value_Undo, "cycle_value_undo");
Ov_Object_Method::Wrapper cycle_value_sel_undo_wrapper(Cycle_Value_Sel_Undo, "cycle_value_sel_undo");
Ov_Object_Method::Wrapper cycle_value_sel_repeat_wrapper(Cycle_Value_Sel_Repeat, "cycle_value_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper cycle_value_repeat_new_wrapper(Cycle_Value_Repeat_New,
                                                                       "cycle_value_repeat_new");

}  // namespace

const Ov_Object_Method quit_no_ask(&quit_no_ask_wrapper, Quit_No_Ask);
Ov_Formula quit_or_exit(Quit_Or_Exit, "quit_or_exit");
Ov_Formula control_q_or_none(Control_Q_Or_None, "control_q_or_none");
const Ov_Object_Method cycle_value_do(&cycle_value_do_wrapper, Cycle_Value_Do);
const Ov_Object_Method cycle_value_undo(&cycle_value_undo_wrapper, Cycle_Value_Undo);
const Ov_Object_Method cycle_value_sel_undo(&cycle_value_sel_undo_wrapper, Cycle_Value_Sel_Undo);
const Ov_Object_Method cycle_value_sel_repeat(&cycle_value_sel_repeat_wrapper, Cycle_Value_Sel_Repeat);
const Ov_Selective_Repeat_New_Method cycle_value_repeat_new(&cycle_value_repeat_new_wrapper, Cycle_Value_Repeat_New);
Ov_Formula cycle_value_get_string(Cycle_Value_Get_String, "cycle_value_get_string");

void Ov_Cycle_Value_Undo_Repeat(const Ov_Object& command, bool undo, bool selective, bool use_new, int new_index)
{
    Ov_Object source = Ov_Quiet_Object(command, SOURCE_OF_COPY);
    Ov_Value old_value;
    Ov_Value new_value;
    if (selective) {
        // The value being replaced is the one the source shows now, which may have moved on since
        // this command ran; without a source, 0 stands in.
        old_value = source.Is_Valid() ? Ov_Value(source.Get(Ov_VALUE, Ov_QUIET_READ)) : Ov_Value(0);
        if (undo)
            new_value = command.Get(Ov_OLD_VALUE, Ov_QUIET_READ);
        else if (!use_new)
            new_value = command.Get(Ov_VALUE, Ov_QUIET_READ);
        else
            new_value = Ov_Value(new_index);
    } else {
        old_value = command.Get(Ov_VALUE, Ov_QUIET_READ);
        new_value = command.Get(Ov_OLD_VALUE, Ov_QUIET_READ);
    }
    Ov_Object target = command;
    // Both values were read above, because these sets overwrite the slots they came from. For
    // example, a selective undo with OLD_VALUE 1, VALUE 2 and a source at 4 leaves OLD_VALUE 4 and
    // VALUE 1, and the source at 1.
    target.Set(Ov_OLD_VALUE, old_value);
    target.Set(Ov_VALUE, new_value);
    // The source gets the new index in the plain swap too; its own OLD_VALUE is left alone.
    if (source.Is_Valid())
        source.Set(Ov_VALUE, new_value);
}
