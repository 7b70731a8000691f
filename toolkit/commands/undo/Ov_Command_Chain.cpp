#include "commands/undo/Ov_Command_Chain.h"

#include <iostream>
#include <string>

#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Reads_internal.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"

namespace {

// The integer that keeps a command from ever having a child linked into it.
constexpr int No_Child_Ever = -2;

bool Holds_No_Child_Ever(const Ov_Value& value)
{
    return (value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG) && value.Payload_Int() == No_Child_Ever;
}

// The user of the last input event, as the screen keeps it.
Ov_Value Last_User()
{
    return Ov_Quiet_Value(Ov_Screen, Ov_LAST_USER_ID);
}

// The command's child: a valid object in ~IMPLEMENTATION_CHILD~, else the null object. A
// child destroyed meanwhile ends the chain as no child does.
Ov_Object Child_Of(const Ov_Object& command)
{
    Ov_Object child = Ov_Quiet_Object(command, Ov_IMPLEMENTATION_CHILD);
    return child.Is_Valid() ? child : Ov_Object();
}

Ov_Object Parent_Of(const Ov_Object& command)
{
    Ov_Object parent = Ov_Quiet_Object(command, Ov_IMPLEMENTATION_PARENT);
    return parent.Is_Valid() ? parent : Ov_Object();
}

// A values-only copy of one command; a traced command writes
// "  Copying command obj <command> to <copy>".
Ov_Object Copy_One(const Ov_Object& command, bool trace)
{
    bool traced = trace && Ov_Command_Traced(command);
    if (traced)
        std::cout << "  Copying command obj " << command;
    Ov_Object copy = command.Copy_Without_Constraints();
    if (traced)
        std::cout << " to " << copy << std::endl;
    return copy;
}

// Copies the commands below `top_copy`, which still names the original child, linking each
// copy to the copy above it both ways and stamping each (the top too) with `user` when one
// is given. Gives the lowest copy.
Ov_Object Copy_Below(Ov_Object current, bool trace, const Ov_Value* user)
{
    for (;;) {
        if (user)
            Ov_Set_Creating(current, Ov_USER_ID, *user);
        Ov_Object child = Child_Of(current);
        if (!child.Is_Valid())
            return current;
        Ov_Object child_copy = Copy_One(child, trace);
        current.Set(Ov_IMPLEMENTATION_CHILD, child_copy);
        child_copy.Set(Ov_IMPLEMENTATION_PARENT, current);
        current = child_copy;
    }
}

bool Aborting(const Ov_Object& command)
{
    return Ov_Quiet_Value(command, Ov_COMMAND_IS_ABORTING).Is_Valid();
}

// The text the trace of a chain method names its slot by.
std::string Method_Name(Ov_Slot_Key key)
{
    switch (key) {
    case Ov_UNDO_METHOD: return "Ov_UNDO_METHOD";
    case Ov_REDO_METHOD: return "Ov_REDO_METHOD";
    case Ov_SELECTIVE_UNDO_METHOD: return "Ov_SELECTIVE_UNDO_METHOD";
    case Ov_SELECTIVE_REPEAT_SAME_METHOD: return "Ov_SELECTIVE_REPEAT_SAME_METHOD";
    case Ov_SELECTIVE_REPEAT_ON_NEW_METHOD: return "Ov_SELECTIVE_REPEAT_ON_NEW_METHOD";
    default: break;
    }
    const char* name = Ov_Get_Slot_Name(key);
    return std::string("Ov_") + (name ? name : "unnamed");
}

// Writes the end of the executing line for a traced command: "=" and the method's name, or
// " but no method".
template <typename Method>
void End_Trace_Line(bool traced, const Method& method)
{
    if (!traced)
        return;
    if (method.Is_Valid())
        std::cout << "=" << method << std::endl;
    else
        std::cout << " but no method" << std::endl;
}

// Runs the chain method of one command.
void Call_Method(const Ov_Object& command, Ov_Slot_Key key, const Ov_Value& new_selection, const Ov_Value& new_value)
{
    bool traced = Ov_Command_Traced(command);
    if (traced)
        std::cout << "%%Executing " << Method_Name(key) << " of " << command;
    if (key == Ov_SELECTIVE_REPEAT_ON_NEW_METHOD) {
        Ov_Selective_Repeat_New_Method method = Ov_Quiet_Value(command, key);
        End_Trace_Line(traced, method);
        if (method.Is_Valid())
            method(command, new_selection, new_value);
    } else {
        Ov_Object_Method method = Ov_Quiet_Value(command, key);
        End_Trace_Line(traced, method);
        if (method.Is_Valid())
            method(command);
    }
}

}  // namespace

bool Ov_Link_To_Implementation_Parent(const Ov_Object& command)
{
    const Ov_Value& parent_value = Ov_Quiet_Value(command, Ov_IMPLEMENTATION_PARENT);
    bool has_parent = parent_value.Is_Valid();
    Ov_Object parent = Ov_Object_In(parent_value);
    if (parent.Is_Valid() && Ov_Command.Is_Valid() && parent.Is_Instance_Of(Ov_Command) &&
        !Holds_No_Child_Ever(Ov_Quiet_Value(parent, Ov_IMPLEMENTATION_CHILD)))
        parent.Set(Ov_IMPLEMENTATION_CHILD, command);
    return has_parent;
}

void Ov_Forget_Implementation_Child(const Ov_Object& command)
{
    const Ov_Value& child = Ov_Quiet_Value(command, Ov_IMPLEMENTATION_CHILD);
    if (child.Is_Valid() && !Holds_No_Child_Ever(child))
        Ov_Set_Creating(command, Ov_IMPLEMENTATION_CHILD, 0);
}

void modify_label_name(const Ov_Object& command, Ov_Slot_Key key)
{
    const char* prefix = nullptr;
    if (key == Ov_SELECTIVE_UNDO_METHOD)
        prefix = "Undo ";
    else if (key == Ov_SELECTIVE_REPEAT_SAME_METHOD || key == Ov_SELECTIVE_REPEAT_ON_NEW_METHOD)
        prefix = "Repeat ";
    else
        Ov_Fatal_Error("Bad slot in modify_label_name");
    Ov_Slot_Key label_key = Ov_Quiet_Value(command, Ov_SHORT_LABEL).Is_Valid() ? Ov_SHORT_LABEL : Ov_LABEL;
    const Ov_Value& label = Ov_Quiet_Value(command, label_key);
    if (label.Get_Tag() != Ov_STRING_TAG)
        return;
    const char* text = Ov_String(label);
    Ov_Set_Creating(command, label_key, (std::string(prefix) + (text ? text : "")).c_str());
}

Ov_Object Ov_Copy_Command_Chain(const Ov_Object& command)
{
    // The copy of the null object would be a root.
    if (!command.Is_Valid())
        return Ov_Object();
    Ov_Value user = Last_User();
    Ov_Object top = command.Copy_Without_Constraints();
    Copy_Below(top, false, &user);
    return top;
}

void Ov_Destroy_Command_Chain(const Ov_Object& command)
{
    Ov_Object current = command;
    while (current.Is_Valid()) {
        Ov_Object child = Child_Of(current);
        current.Destroy();
        current = child;
    }
}

Ov_Object Ov_Call_Chain_Method(const Ov_Object& command, Ov_Slot_Key key, bool copy, const Ov_Value& new_selection,
                               const Ov_Value& new_value, bool relabel)
{
    if (!command.Is_Valid())
        return Ov_Object();
    Ov_Value user = Last_User();
    Ov_Object top = command;
    Ov_Object lowest;
    if (copy) {
        top = Copy_One(command, true);
        if (relabel)
            modify_label_name(top, key);
        lowest = Copy_Below(top, true, nullptr);
        // The copies start unaborted whatever the commands copied held, so that an abort
        // afterwards is one of the methods run below.
        for (Ov_Object current = top; current.Is_Valid(); current = Child_Of(current))
            if (Aborting(current))
                Ov_Set_Creating(current, Ov_COMMAND_IS_ABORTING, false);
    } else {
        lowest = top;
        for (Ov_Object child = Child_Of(lowest); child.Is_Valid(); child = Child_Of(lowest))
            lowest = child;
    }
    // Each parent is read before the method runs, so that a method that changes or destroys
    // its own command does not end the walk.
    for (Ov_Object current = lowest; current.Is_Valid();) {
        Ov_Object parent = Parent_Of(current);
        Ov_Set_Creating(current, Ov_USER_ID, user);
        Call_Method(current, key, new_selection, new_value);
        // A copy's method that refuses to repeat (a creation at a place of no size) aborts
        // it, as a DO method aborts: the commands above it do not run.
        if (copy && Aborting(current))
            break;
        current = parent;
    }
    return top;
}

bool Ov_Command_Chain_Aborted(const Ov_Object& command)
{
    for (Ov_Object current = command; current.Is_Valid(); current = Child_Of(current))
        if (Aborting(current))
            return true;
    return false;
}
