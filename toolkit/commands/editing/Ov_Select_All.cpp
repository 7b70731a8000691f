/*
 * Selects the savable parts of a selection widget's OPERATES_ON group in one command, and undoes
 * or repeats that by exchanging lists between the command and the widget. The DO method saves the
 * widget's earlier VALUE in the command's OLD_VALUE and the full list in VALUE; Exchange later
 * works from these two slots. Ov_Make_Select_All_Command builds the command object and ties the
 * methods to it, so it has to run before Select_All_Command is used.
 */
#include "commands/editing/Ov_Select_All.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Parts_To_Save.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// Holds the null object until Ov_Make_Select_All_Command assigns it. With constinit the initial
// value is set at compile time, so no start-up code can run late and wipe an assigned command.
constinit Ov_Object Select_All_Command;

namespace {

// A slot's value as it is, no value when it cannot be read.
Ov_Value Value_Or_None(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_GET_ERROR_VALUE);
    return value.Has_Value() ? value : Ov_No_Value;
}

void Select_All_Do(Ov_Object command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Object group = widget.Is_Valid() ? Ov_Lenient_Object(widget, Ov_OPERATES_ON) : Ov_Object();
    // Without a widget or a group, the command's own slots are left untouched as well.
    if (!group.Is_Valid())
        return;
    // Every part a document would hold: what a program shows among them for a while and never
    // keeps (its hook leaves that out of documents) is no object of the user's to select.
    Ov_Value all(Ov_Parts_To_Save(group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ)).To_Wrapper());
    // Has to come before the widget's VALUE is set, or OLD_VALUE would hold the full list and an
    // undo would change nothing.
    command.Set(Ov_OLD_VALUE, Value_Or_None(widget, Ov_VALUE), Ov_SET_MAY_CREATE);
    command.Set(Ov_VALUE, all, Ov_SET_MAY_CREATE);
    widget.Set(Ov_VALUE, all);
    command.Set(Ov_OBJECT_MODIFIED, Ov_Object(), Ov_SET_MAY_CREATE);
}

// Undo puts OLD_VALUE back, a repeat VALUE again; a selective one takes the widget's present
// selection as the value left. The widget is the command's own, found as the DO found it.
void Exchange(Ov_Object command, bool undo, bool selective)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    // A plain undo leaves the command's own VALUE, so the two slots swap and a second run brings
    // them back.
    Ov_Value left = selective ? (widget.Is_Valid() ? Value_Or_None(widget, Ov_VALUE) : Ov_No_Value)
                              : Value_Or_None(command, Ov_VALUE);
    // Read before the sets below overwrite both slots. Say OLD_VALUE is A, VALUE is A, B, C and
    // the widget now has B selected: a selective undo selects A, a selective repeat selects A, B,
    // C, and either one leaves B in OLD_VALUE.
    Ov_Value put = Value_Or_None(command, undo ? Ov_OLD_VALUE : Ov_VALUE);
    command.Set(Ov_OLD_VALUE, left, Ov_SET_MAY_CREATE);
    command.Set(Ov_VALUE, put, Ov_SET_MAY_CREATE);
    // The command's slots are already exchanged at this point, even when there is no widget to
    // update.
    if (!widget.Is_Valid())
        return;
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
        std::cout << "++ " << (selective ? "selective " : "") << (undo ? "undo " : "repeat ")
                  << "setting the Ov_VALUE of " << widget << " to " << put << std::endl;
    widget.Set(Ov_VALUE, put);
}

void Select_All_Undo(Ov_Object command)
{
    Exchange(command, true, false);
}

void Select_All_Selective_Undo(Ov_Object command)
{
    Exchange(command, true, true);
}

void Select_All_Selective_Repeat(Ov_Object command)
{
    Exchange(command, false, true);
}

// Hands on the IMPLEMENTATION_PARENT of the widget's own COMMAND, so that Select All is passed to
// the same place as the widget's pointer selections. There is no value while the widget or its
// command is absent.
Ov_Value Get_Sel_Widgets_Impl_Parent(Ov_Object& command)
{
    Ov_Object widget = Ov_Lenient_Object(command, Ov_SELECTION_WIDGET);
    Ov_Object widget_command = widget.Is_Valid() ? Ov_Lenient_Object(widget, Ov_COMMAND) : Ov_Object();
    if (!widget_command.Is_Valid())
        return Ov_No_Value;
    return Value_Or_None(widget_command, Ov_IMPLEMENTATION_PARENT);
}

Ov_Object_Method::Wrapper do_wrapper(Select_All_Do, "select_all_do");
Ov_Object_Method::Wrapper undo_wrapper(Select_All_Undo, "select_all_undo");
Ov_Object_Method::Wrapper selective_undo_wrapper(Select_All_Selective_Undo, "select_all_selective_undo");
Ov_Object_Method::Wrapper selective_repeat_wrapper(Select_All_Selective_Repeat, "select_all_selective_repeat");

}  // namespace

const Ov_Object_Method select_all_do(&do_wrapper, Select_All_Do);
const Ov_Object_Method select_all_undo(&undo_wrapper, Select_All_Undo);
const Ov_Object_Method select_all_selective_undo(&selective_undo_wrapper, Select_All_Selective_Undo);
const Ov_Object_Method select_all_selective_repeat(&selective_repeat_wrapper, Select_All_Selective_Repeat);
Ov_Formula get_sel_widgets_impl_parent(Get_Sel_Widgets_Impl_Parent, "get_sel_widgets_impl_parent");

void Ov_Make_Select_All_Command()
{
    Ov_Object command = Ov_Select_Command.Create("Select_All_Command");
    command.Set(Ov_LABEL, "Select All");
    // Starts with 0, which is no object, so the implementation parent formula gives no value until
    // a widget is put here.
    command.Add(Ov_SELECTION_WIDGET, 0);
    command.Set(Ov_DO_METHOD, Ov_Value(select_all_do));
    command.Set(Ov_UNDO_METHOD, Ov_Value(select_all_undo));
    // The undo method doubles as redo because the plain exchange is its own inverse.
    command.Set(Ov_REDO_METHOD, Ov_Value(select_all_undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(select_all_selective_undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(select_all_selective_repeat));
    // Holds 0 in place of a method: the parts come from the widget's OPERATES_ON, and none of the
    // methods here takes a new selection.
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, 0);
    command.Set(Ov_IMPLEMENTATION_PARENT, get_sel_widgets_impl_parent);
    command.Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char("CONTROL_a", true)), Ov_SET_MAY_CREATE);
    Select_All_Command = command;
}
