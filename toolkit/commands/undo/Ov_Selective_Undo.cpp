/*
 * Performs selective undo, repeat and repeat on a new selection for one history entry, and decides
 * whether each may be offered. The three performing procedures differ only in the method key and
 * arguments they hand to Perform, which runs the methods on a copy and records it. The three
 * handler tests share Chain_Allows, which goes down the entry's implementation children and asks
 * the test each command holds. At the end every procedure is paired with a name and exported as a
 * method constant, ready to be stored in a slot.
 */
#include "commands/undo/Ov_Selective_Undo.h"

#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Command_Reads_internal.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Inactive_Commands.h"
#include "commands/undo/Ov_Undo_Handlers.h"
#include "objects/Ov_Object_Method.h"

namespace {

// [SECTION] Performing

Ov_Object Perform(const Ov_Object& handler, const Ov_Object& entry, Ov_Slot_Key key, const Ov_Value& new_selection,
                  const Ov_Value& new_value)
{
    // An entry taken from the history has no parent; a command below one is run without
    // being recorded, as it was when it first ran.
    bool has_parent = Ov_Quiet_Value(entry, Ov_IMPLEMENTATION_PARENT).Is_Valid();
    // The methods run on a copy, so the entry keeps its own state and place. The new selection and
    // value carry Ov_No_Value except for repeat on new.
    Ov_Object copy = Ov_Call_Chain_Method(entry, key, true, new_selection, new_value, !has_parent);
    // An aborted operation is not recorded, as an aborted DO chain is not: a later undo of
    // its copy would undo what the entry itself did.
    if (Ov_Command_Chain_Aborted(copy)) {
        // The copy was made for this operation and is not in the history, so it is destroyed here,
        // and the caller gets the null object instead of a handle to it.
        Ov_Destroy_Command_Chain(copy);
        return Ov_Object();
    }
    // For an entry at the top of its chain, a history of 3 entries becomes 4, with the copy at the
    // head. For an entry with a parent the history stays as it is and the copy is only returned.
    if (!has_parent && copy.Is_Valid())
        Ov_Push_History_Entry(handler, copy, false);
    return copy;
}

Ov_Object Perform_Undo(Ov_Object handler, Ov_Object entry)
{
    return Perform(handler, entry, Ov_SELECTIVE_UNDO_METHOD, Ov_No_Value, Ov_No_Value);
}

Ov_Object Perform_Repeat(Ov_Object handler, Ov_Object entry)
{
    return Perform(handler, entry, Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_No_Value, Ov_No_Value);
}

Ov_Object Perform_Repeat_On_New(Ov_Object handler, Ov_Object entry, Ov_Value new_selection, Ov_Value new_value)
{
    return Perform(handler, entry, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, new_selection, new_value);
}

// [SECTION] The handlers' allowed walk

// Walks down the entry's chain: a command whose allowed test (called by `ask`) says no
// refuses, the first command holding a method of type Method allows, a chain that ends
// first refuses.
template <typename Method, typename Ask>
bool Chain_Allows(const Ov_Object& entry, Ov_Slot_Key allowed_key, Ov_Slot_Key method_key, Ask ask)
{
    // Take a top command A without the method, its child B with it, and C below B. A is asked,
    // then B, and the walk ends with true; C is not consulted. If A's test refuses, the answer is
    // false even though B could do the work. An invalid entry skips the loop and is refused.
    for (Ov_Object current = entry; current.Is_Valid();
         current = Ov_Quiet_Object(current, Ov_IMPLEMENTATION_CHILD)) {
        if (!ask(current, Ov_Quiet_Value(current, allowed_key)))
            return false;
        // The command's own test has already passed here, so holding the method is not enough by
        // itself. Method must be the type stored under method_key, because reading a method of
        // another type through it ends the program.
        Method method = Ov_Quiet_Value(current, method_key);
        if (method.Is_Valid())
            return true;
    }
    return false;
}

// Whether the command's allowed test, if it has one, allows.
bool Allowed_By(const Ov_Object& command, const Ov_Value& test_value)
{
    // An empty test slot does not refuse; the walk then depends on whether a method is found.
    Ov_Selective_Allowed_Method test = test_value;
    return !test.Is_Valid() || test(command);
}

bool Undo_Allowed(Ov_Object entry)
{
    return Chain_Allows<Ov_Object_Method>(entry, Ov_SELECTIVE_UNDO_ALLOWED, Ov_SELECTIVE_UNDO_METHOD, Allowed_By);
}

bool Repeat_Same_Allowed(Ov_Object entry)
{
    return Chain_Allows<Ov_Object_Method>(entry, Ov_SELECTIVE_REPEAT_SAME_ALLOWED, Ov_SELECTIVE_REPEAT_SAME_METHOD,
                                          Allowed_By);
}

bool Repeat_New_Allowed(Ov_Object entry, Ov_Value new_selection, Ov_Value new_value)
{
    // This test also needs the selection and value, which Allowed_By cannot pass on. Capturing
    // them by reference is sound because the lambda is used only during the Chain_Allows call
    // below.
    auto ask = [&](const Ov_Object& command, const Ov_Value& test_value) {
        Ov_Selective_New_Allowed_Method test = test_value;
        return !test.Is_Valid() || test(command, new_selection, new_value);
    };
    return Chain_Allows<Ov_Selective_Repeat_New_Method>(entry, Ov_SELECTIVE_REPEAT_NEW_ALLOWED,
                                                        Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, ask);
}

// [SECTION] The commands' standard and constant tests

bool Standard_Allowed(Ov_Object command)
{
    // Passing true asks for objects visible up to the screen, so a command whose object has since
    // been taken out of its group is refused. A command that works on removed objects needs a test
    // of its own.
    return command.Is_Valid() && Ov_Objects_Still_Valid(Ov_Quiet_Value(command, Ov_OBJECT_MODIFIED), true);
}

bool Standard_New_Allowed(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    // The new value is ignored. Existence is checked first, so the flags of objects that are gone
    // are not read. A selection that tests false passes both checks; otherwise it has to be an
    // object or a list once the command names a flag.
    return Ov_Objects_Still_Valid(new_selection, true) && Ov_Command_Active_On_Value_For(new_selection, command);
}

bool Return_True(Ov_Object)
{
    return true;
}

bool Return_False(Ov_Object)
{
    return false;
}

// A second pair of constant tests is needed because a method type fixes its signature, and tests
// for repeat on new take three arguments.
bool New_Return_True(Ov_Object, Ov_Value, Ov_Value)
{
    return true;
}

bool New_Return_False(Ov_Object, Ov_Value, Ov_Value)
{
    return false;
}

// Each wrapper ties a procedure to the name shown when the method is printed. The wrappers stand
// above the constants that take their addresses, since objects in one file are initialized in
// order of definition.
Ov_Handler_Selective_Undo_Method::Wrapper perform_undo_wrapper(Perform_Undo, "handler_perform_selective_undo");
Ov_Handler_Selective_Undo_Method::Wrapper perform_repeat_wrapper(Perform_Repeat, "handler_perform_selective_repeat");
Ov_Handler_Selective_Repeat_New_Method::Wrapper perform_repeat_on_new_wrapper(
    Perform_Repeat_On_New, "handler_perform_selective_repeat_on_new");
Ov_Selective_Allowed_Method::Wrapper undo_allowed_wrapper(Undo_Allowed, "handler_selective_undo_allowed");
Ov_Selective_Allowed_Method::Wrapper repeat_same_allowed_wrapper(Repeat_Same_Allowed,
                                                                 "handler_selective_repeat_same_allowed");
Ov_Selective_New_Allowed_Method::Wrapper repeat_new_allowed_wrapper(Repeat_New_Allowed,
                                                                    "handler_selective_new_allowed");
Ov_Selective_Allowed_Method::Wrapper standard_wrapper(Standard_Allowed, "Ov_Standard_Selective_Allowed");
Ov_Selective_New_Allowed_Method::Wrapper standard_new_wrapper(Standard_New_Allowed,
                                                              "Ov_Standard_Selective_New_Allowed");
Ov_Selective_Allowed_Method::Wrapper return_true_wrapper(Return_True, "Ov_Selective_Allowed_Return_True");
Ov_Selective_Allowed_Method::Wrapper return_false_wrapper(Return_False, "Ov_Selective_Allowed_Return_False");
Ov_Selective_New_Allowed_Method::Wrapper new_return_true_wrapper(New_Return_True,
                                                                 "Ov_Selective_New_Allowed_Return_True");
Ov_Selective_New_Allowed_Method::Wrapper new_return_false_wrapper(New_Return_False,
                                                                  "Ov_Selective_New_Allowed_Return_False");

}  // namespace

// Each constant repeats the procedure its wrapper was built with; the two must stay the same, or
// the printed name would belong to a different procedure from the one called.
const Ov_Handler_Selective_Undo_Method handler_perform_selective_undo(&perform_undo_wrapper, Perform_Undo);
const Ov_Handler_Selective_Undo_Method handler_perform_selective_repeat(&perform_repeat_wrapper, Perform_Repeat);
const Ov_Handler_Selective_Repeat_New_Method handler_perform_selective_repeat_on_new(&perform_repeat_on_new_wrapper,
                                                                                     Perform_Repeat_On_New);
// The handler's tests receive the entry, not the handler, and so share their types with the
// commands' own tests. The slot keys are shared as well: these belong in a handler's slots, the
// standard ones below in a command's.
const Ov_Selective_Allowed_Method handler_selective_undo_allowed(&undo_allowed_wrapper, Undo_Allowed);
const Ov_Selective_Allowed_Method handler_selective_repeat_same_allowed(&repeat_same_allowed_wrapper,
                                                                        Repeat_Same_Allowed);
const Ov_Selective_New_Allowed_Method handler_selective_new_allowed(&repeat_new_allowed_wrapper, Repeat_New_Allowed);
const Ov_Selective_Allowed_Method Ov_Standard_Selective_Allowed(&standard_wrapper, Standard_Allowed);
const Ov_Selective_New_Allowed_Method Ov_Standard_Selective_New_Allowed(&standard_new_wrapper, Standard_New_Allowed);
// Return_True only lets the walk go on: a command in the chain must still hold the method.
// Return_False ends it with a refusal, whatever the commands further down hold.
const Ov_Selective_Allowed_Method Ov_Selective_Allowed_Return_True(&return_true_wrapper, Return_True);
const Ov_Selective_Allowed_Method Ov_Selective_Allowed_Return_False(&return_false_wrapper, Return_False);
const Ov_Selective_New_Allowed_Method Ov_Selective_New_Allowed_Return_True(&new_return_true_wrapper, New_Return_True);
const Ov_Selective_New_Allowed_Method Ov_Selective_New_Allowed_Return_False(&new_return_false_wrapper,
                                                                             New_Return_False);
