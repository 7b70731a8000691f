#include "commands/undo/Ov_Undo_Handlers.h"

#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Command_Reads_internal.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"

namespace {

// Reads that record a dependency when a formula runs, for the allowed formulas.
constexpr int Watched = Ov_LENIENT_READ;

// The handler's history made its own and shared with the handle returned, so that changes
// through the handle (with unique false) change COMMAND in place; a list without data while
// COMMAND holds none. Another holder of the list (a menu showing it) keeps what it had.
Ov_Value_List Own_History(const Ov_Object& handler)
{
    handler.Unshared_Copy(Ov_COMMAND);
    return Ov_List_In(Ov_Quiet_Value(handler, Ov_COMMAND));
}

// Adds the entry at the head of the history and announces the change of COMMAND.
void Add_At_Head(const Ov_Object& handler, const Ov_Object& entry)
{
    Ov_Value_List history = Own_History(handler);
    if (!history.Has_Data()) {
        history = Ov_Value_List::New_Empty_List();
        history.Add(Ov_Value(entry.To_Wrapper()));
        Ov_Object(handler).Set(Ov_COMMAND, Ov_Value(history.To_Wrapper()));
        return;
    }
    history.Add(Ov_Value(entry.To_Wrapper()), false, false);
    Ov_Object(handler).Note_Changed(Ov_COMMAND);
}

// Stores the entry (or 0 for none) as LAST_UNDONE_COMMAND, then destroys the chain kept
// there before.
void Replace_Last_Undone(const Ov_Object& handler, const Ov_Object& entry)
{
    Ov_Object previous = Ov_Quiet_Object(handler, Ov_LAST_UNDONE_COMMAND);
    if (entry.Is_Valid())
        Ov_Set_Creating(handler, Ov_LAST_UNDONE_COMMAND, Ov_Value(entry.To_Wrapper()));
    else if (Ov_Quiet_Value(handler, Ov_LAST_UNDONE_COMMAND).Is_Valid())
        Ov_Set_Creating(handler, Ov_LAST_UNDONE_COMMAND, 0);
    if (previous.Is_Valid())
        Ov_Destroy_Command_Chain(previous);
}

bool Single_Register(Ov_Object handler, Ov_Object command)
{
    if (!command.Is_Valid() || Ov_Link_To_Implementation_Parent(command))
        return false;
    // The copy is made before the last entry goes, in case the command given is part of it.
    Ov_Object entry = Ov_Copy_Command_Chain(command);
    Ov_Object previous = Ov_Quiet_Object(handler, Ov_COMMAND);
    Ov_Set_Creating(handler, Ov_COMMAND, Ov_Value(entry.To_Wrapper()));
    if (previous.Is_Valid())
        Ov_Destroy_Command_Chain(previous);
    return true;
}

bool Multiple_Register(Ov_Object handler, Ov_Object command)
{
    if (!command.Is_Valid() || Ov_Link_To_Implementation_Parent(command))
        return false;
    Ov_Push_History_Entry(handler, command, true);
    return true;
}

// The single handler's entry for undo or redo; the program ends with the message without one.
Ov_Object Single_Entry(const Ov_Object& handler, const char* message)
{
    Ov_Object entry = Ov_Quiet_Object(handler, Ov_COMMAND);
    if (!entry.Is_Valid())
        Ov_Fatal_Error(message);
    return entry;
}

void Single_Undo(Ov_Object handler)
{
    Ov_Object entry = Single_Entry(handler, "No last command to undo for Single Undo Handler");
    Ov_Call_Chain_Method(entry, Ov_UNDO_METHOD, false, Ov_No_Value, Ov_No_Value, false);
}

void Single_Redo(Ov_Object handler)
{
    Ov_Object entry = Single_Entry(handler, "No last command to Redo for Single Redo Handler");
    Ov_Call_Chain_Method(entry, Ov_REDO_METHOD, false, Ov_No_Value, Ov_No_Value, false);
}

void Multiple_Undo(Ov_Object handler)
{
    Ov_Value_List history = Own_History(handler);
    if (!history.Is_Valid())
        Ov_Fatal_Error("Command list is empty for Multiple Undo Handler");
    Ov_Object entry = Ov_Object_In(history.Pop(false));
    Ov_Call_Chain_Method(entry, Ov_UNDO_METHOD, false, Ov_No_Value, Ov_No_Value, false);
    Replace_Last_Undone(handler, entry);
    handler.Note_Changed(Ov_COMMAND);
}

void Multiple_Redo(Ov_Object handler)
{
    Ov_Object entry = Ov_Quiet_Object(handler, Ov_LAST_UNDONE_COMMAND);
    if (!entry.Is_Valid())
        Ov_Fatal_Error("No last command to Redo for Multiple Redo Handler");
    Ov_Call_Chain_Method(entry, Ov_REDO_METHOD, false, Ov_No_Value, Ov_No_Value, false);
    Add_At_Head(handler, entry);
    // The entry is back in the history: it is not destroyed with the slot's old content.
    Ov_Set_Creating(handler, Ov_LAST_UNDONE_COMMAND, 0);
}

Ov_Value Object_Or_Nothing(const Ov_Object& object)
{
    return object.Is_Valid() ? Ov_Value(object.To_Wrapper()) : Ov_No_Value;
}

Ov_Value Single_Undo_Allowed(Ov_Object& handler)
{
    return Object_Or_Nothing(Ov_Object_In(handler.Get(Ov_COMMAND, Watched)));
}

Ov_Value Multiple_Undo_Allowed(Ov_Object& handler)
{
    Ov_Value_List history = Ov_List_In(handler.Get(Ov_COMMAND, Watched));
    return history.Is_Valid() ? Object_Or_Nothing(Ov_Object_In(history.Get_First())) : Ov_No_Value;
}

Ov_Value Multiple_Redo_Allowed(Ov_Object& handler)
{
    return Object_Or_Nothing(Ov_Object_In(handler.Get(Ov_LAST_UNDONE_COMMAND, Watched)));
}

Ov_Register_Command_Method::Wrapper single_register_wrapper(Single_Register, "single_undo_register_command");
Ov_Register_Command_Method::Wrapper multiple_register_wrapper(Multiple_Register, "multiple_undo_register_command");
Ov_Object_Method::Wrapper single_undo_wrapper(Single_Undo, "single_perform_undo");
Ov_Object_Method::Wrapper single_redo_wrapper(Single_Redo, "single_perform_redo");
Ov_Object_Method::Wrapper multiple_undo_wrapper(Multiple_Undo, "multiple_perform_undo");
Ov_Object_Method::Wrapper multiple_redo_wrapper(Multiple_Redo, "multiple_perform_redo");

}  // namespace

const Ov_Register_Command_Method single_undo_register_command(&single_register_wrapper, Single_Register);
const Ov_Register_Command_Method multiple_undo_register_command(&multiple_register_wrapper, Multiple_Register);
const Ov_Object_Method single_perform_undo(&single_undo_wrapper, Single_Undo);
const Ov_Object_Method single_perform_redo(&single_redo_wrapper, Single_Redo);
const Ov_Object_Method multiple_perform_undo(&multiple_undo_wrapper, Multiple_Undo);
const Ov_Object_Method multiple_perform_redo(&multiple_redo_wrapper, Multiple_Redo);

Ov_Formula single_undo_allowed_form(Single_Undo_Allowed, "single_undo_allowed_form");
Ov_Formula multiple_undo_allowed_form(Multiple_Undo_Allowed, "multiple_undo_allowed_form");
Ov_Formula multiple_redo_allowed_form(Multiple_Redo_Allowed, "multiple_redo_allowed_form");

void Ov_Undo_Handler_Destroy_Demon(const Ov_Object& handler)
{
    Ov_Value record = Ov_Quiet_Value(handler, Ov_COMMAND);
    Ov_Object last_undone = Ov_Quiet_Object(handler, Ov_LAST_UNDONE_COMMAND);
    Ov_Value_List entries = Ov_List_In(record);
    for (entries.Start(); !entries.Past_Last(); entries.Next())
        Ov_Destroy_Command_Chain(Ov_Object_In(entries.Get()));
    Ov_Destroy_Command_Chain(Ov_Object_In(record));
    Ov_Destroy_Command_Chain(last_undone);
}

void Ov_Push_History_Entry(const Ov_Object& handler, const Ov_Object& command, bool copy)
{
    Ov_Object entry = copy ? Ov_Copy_Command_Chain(command) : command;
    if (!entry.Is_Valid())
        return;
    Add_At_Head(handler, entry);
    Replace_Last_Undone(handler, Ov_Object());
}
