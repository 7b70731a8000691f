/*
 * Undoes, redoes and repeats a recorded choice by moving an interactor from one choice to another.
 * Five thin methods each hand a fixed set of flags to Ov_Choice_Command_Undo_Family, which picks
 * the choice to leave and the choice to take, moves SELECTED from the objects of the one to those
 * of the other, and then stores the result. The state lives in slots of the command and of the
 * interactor found through its SAVED_OLD_OWNER, so the methods themselves keep nothing between
 * calls.
 */
#include "interactors/Ov_Choice_Command.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "interactors/Ov_Choice_Interactor_internal.h"
#include "interactors/Ov_Inter_Lost_Objects.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Type_Tags.h"

// Being constinit, this is a null object before any dynamic initializer runs, so code that reads
// it early finds null and not an unbuilt object.
constinit Ov_Object Ov_Choice_Command;

namespace {

// Gives the objects of the choice SELECTED `selected` (with set_selected; a choice of
// nothing has none). A choice of another kind ends the program naming the slot it came from.
void Mark_Choice(const Ov_Object& interactor, const Ov_Value& choice, bool selected, bool set_selected,
                 const Ov_Object& command, const char* slot_name)
{
    if (!choice.Is_Valid())
        return;
    if (Ov_Choice_Holds_Object(choice)) {
        // The flag is tested inside each branch and not up front, so that a choice of the wrong
        // kind is caught even when no object is to be marked.
        if (set_selected)
            Ov_Choice_Mark(interactor, Ov_Object_In(choice), true, selected);
    } else if (Ov_Choice_Holds_List(choice)) {
        if (set_selected)
            for (const Ov_Object& member : Ov_Choice_Objects_Of(Ov_Value_List(choice)))
                Ov_Choice_Mark(interactor, member, true, selected);
    } else {
        std::cerr << "** Orvane Error: Bad type ";
        Ov_Print_Type_Name(std::cerr, choice.Get_Tag());
        std::cerr << " in " << slot_name << " of command " << command << std::endl;
        Ov_Fatal_Error();
    }
}

void Trace_Setting(const Ov_Object& interactor, Ov_Slot_Key key, const Ov_Object& object, const Ov_Value& value)
{
    std::cout << "++ Object " << interactor << " setting ";
    // A key without a registered name is traced by its number.
    if (const char* name = Ov_Get_Slot_Name(key))
        std::cout << name;
    else
        std::cout << key.number;
    std::cout << " of " << object << " to " << value << std::endl;
}

// Serves as redo too. With VALUE B and OLD_VALUE A the first call leaves VALUE A and OLD_VALUE B;
// the second puts B and A back.
void Undo(Ov_Object command)
{
    Ov_Choice_Command_Undo_Family(command, true, false, false, Ov_No_Value);
}

// With VALUE B, OLD_VALUE A and an interactor that has since moved on to C, this goes from C to A.
// The command ends with OLD_VALUE C and VALUE A, so B is in neither slot any more.
void Selective_Undo(Ov_Object command)
{
    Ov_Choice_Command_Undo_Family(command, true, true, false, Ov_No_Value);
}

// From the same start (VALUE B, OLD_VALUE A, interactor at C) this goes from C to B: OLD_VALUE
// becomes C and VALUE stays B.
void Repeat_Same(Ov_Object command)
{
    Ov_Choice_Command_Undo_Family(command, false, true, false, Ov_No_Value);
}

// The choice of the objects is the new selection itself.
void Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ov_Choice_Command_Undo_Family(command, false, true, true, new_selection);
}

// Drops both values and passes the same flags as Repeat_Same; the parameters are there only to fit
// Ov_Selective_Repeat_New_Method.
void Repeat_New_As_Same(Ov_Object command, Ov_Value, Ov_Value)
{
    Ov_Choice_Command_Undo_Family(command, false, true, false, Ov_No_Value);
}

// The wrappers stand before the constants that take their addresses: objects of one source file
// are constructed in the order of their definitions.
Ov_Object_Method::Wrapper undo_wrapper(Undo, "Ov_Choice_Command_Undo");
Ov_Object_Method::Wrapper selective_undo_wrapper(Selective_Undo, "Ov_Choice_Command_Selective_Undo");
Ov_Object_Method::Wrapper repeat_same_wrapper(Repeat_Same, "Ov_Choice_Command_Repeat_Same");
Ov_Selective_Repeat_New_Method::Wrapper repeat_new_wrapper(Repeat_New, "Ov_Choice_Command_Repeat_New");
Ov_Selective_Repeat_New_Method::Wrapper repeat_new_as_same_wrapper(Repeat_New_As_Same,
                                                                  "Ov_Choice_Command_Repeat_New_As_Same");

}  // namespace

const Ov_Object_Method Ov_Choice_Command_Undo(&undo_wrapper, Undo);
const Ov_Object_Method Ov_Choice_Command_Selective_Undo(&selective_undo_wrapper, Selective_Undo);
const Ov_Object_Method Ov_Choice_Command_Repeat_Same(&repeat_same_wrapper, Repeat_Same);
const Ov_Selective_Repeat_New_Method Ov_Choice_Command_Repeat_New(&repeat_new_wrapper, Repeat_New);
const Ov_Selective_Repeat_New_Method Ov_Choice_Command_Repeat_New_As_Same(&repeat_new_as_same_wrapper,
                                                                          Repeat_New_As_Same);

void Ov_Choice_Command_Undo_Family(const Ov_Object& command, bool undo, bool selective, bool use_new_value,
                                   const Ov_Value& new_value)
{
    // The interactor may be null. Then set_selected is false, no object is marked, and only the
    // command's own slots are written.
    Ov_Object interactor = Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
    bool set_selected = interactor.Is_Valid() && interactor.Get(Ov_SET_SELECTED, Ov_QUIET_READ).Is_Valid();
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "Repeat") << " of command " << command
                  << std::endl;

    // Copies: the slots they come from are about to change.
    Ov_Value left;
    if (!selective)
        left = command.Get(Ov_VALUE, Ov_QUIET_READ);
    else if (interactor.Is_Valid())
        left = interactor.Get(Ov_VALUE, Ov_QUIET_READ);
    // The flag use_new_value counts only when undo is false; an undo takes OLD_VALUE whatever
    // new_value holds.
    Ov_Value taken = undo ? command.Get(Ov_OLD_VALUE, Ov_QUIET_READ)
                          : use_new_value ? new_value : command.Get(Ov_VALUE, Ov_QUIET_READ);
    // A choice of objects destroyed since cannot be swapped back or made again: the command
    // and the selection stay as they are.
    if (Ov_Inter_Holds_Destroyed_Object(taken) || Ov_Inter_Slot_Holds_Destroyed_Object(command, Ov_VALUE) ||
        Ov_Inter_Slot_Holds_Destroyed_Object(command, Ov_OLD_VALUE))
        return;

    // The choice left is cleared before the choice taken is marked, because an object can be in
    // both. Going from a list of A and B to a list of B and C sets B to false and then to true;
    // the other order would leave B unselected. The return above comes before the first mark, so a
    // refused command changes no slot.
    Mark_Choice(interactor, left, false, set_selected, command, "VALUE");
    if (set_selected)
        Mark_Choice(interactor, taken, true, set_selected, command, "OLD_VALUE");

    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS)) {
        Trace_Setting(interactor, Ov_OLD_VALUE, command, left);
        Trace_Setting(interactor, Ov_VALUE, command, taken);
        Trace_Setting(interactor, Ov_VALUE, interactor, taken);
    }
    Ov_Set_Creating(command, Ov_OLD_VALUE, left);
    Ov_Set_Creating(command, Ov_VALUE, taken);
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED, taken);
    if (interactor.Is_Valid())
        Ov_Set_Creating(interactor, Ov_VALUE, taken);
}

void Ov_Make_Choice_Command_Prototype()
{
    Ov_Object command = Ov_Command.Create("Ov_Choice_Command");
    command.Set(Ov_LABEL, "Choice");
    command.Set(Ov_UNDO_METHOD, Ov_Value(Ov_Choice_Command_Undo));
    command.Set(Ov_REDO_METHOD, Ov_Value(Ov_Choice_Command_Undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(Ov_Choice_Command_Selective_Undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(Ov_Choice_Command_Repeat_Same));
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(Ov_Choice_Command_Repeat_New));
    // Assigned last, so the global stays null until the prototype has all its methods.
    Ov_Choice_Command = command;
}

void Ov_Release_Choice_Command_Prototype()
{
    Ov_Choice_Command = Ov_Object();
}
