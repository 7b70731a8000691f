/*
 * Carries a finished interaction over to the command side: the interactor's own method, the same
 * slot's method of its command, then the hand-over to the undo handler and the run of the
 * command's implementation parents. Ov_Inter_Do_Commands links these steps and goes on to the
 * registration only when Ov_Call_Inter_And_Command_Method returns true. The steps share the
 * interactor's state slot: a method or a maker that aborts the interactor leaves a 3 there, which
 * is tested after the methods and after the maker. Ov_Copy_Values_To_Command stands apart, and
 * none of the other functions here calls it.
 */
#include "interactors/Ov_Interactor_Commands.h"

#include <iostream>

#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Interactor_Why_Not.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

// Whether the interactor's state says aborted (3), read as it is, not as a reader that
// turns 3 into 0.
bool Aborted(const Ov_Object& interactor)
{
    // Ov_Inter_Get_State would answer 0 for a 3 and write that 0 back, hiding the abort from later
    // tests. A state that is no integer counts as not aborted.
    const Ov_Value& state = interactor.Get(Ov_CURRENT_STATE, Ov_QUIET_READ);
    return Ov_Inter_Is_Integer_Or_Zero(state) && state.Payload_Int() == Ov_INTER_ABORTED;
}

// Calls the DO-family method in the object's slot by its kind.
void Call_Do_Family_Method(const Ov_Object& object, Ov_Slot_Key key, int x, int y, const Ov_Object& window,
                           const Ov_Input_Char& character, const Ov_Object& object_modified,
                           const Ov_Inter_Location& location)
{
    Ov_Value value = object.Get(key, Ov_QUIET_READ);
    if (!value.Is_Valid())
        return;
    if (Ov_Inter_Trace_Object_On(object))
        std::cout << "%%Executing " << Ov_Get_Slot_Name(key) << " of " << object << "=" << value << std::endl;
    if (Ov_Object_Method::Holds_Type(value)) {
        Ov_Object_Method method = value;
        method(object);
    } else if (Ov_Mouse_Event_Method::Holds_Type(value)) {
        Ov_Mouse_Event_Method method = value;
        method(object, x, y, window, character);
    } else if (Ov_Current_Location_Method::Holds_Type(value)) {
        // Only this kind of method needs a location, so callers may pass an invalid one when the
        // slot holds either of the other two.
        if (!location.Is_Valid())
            Ov_Slot_Error("Method of type Current_Location_Method but no data points", object, key);
        Ov_Current_Location_Method method = value;
        method(object, object_modified, location);
    } else {
        Ov_Slot_Error("Wrong type method: can only accept methods of types Ov_Object_Method, Ov_Mouse_Event_Method, "
                      "or Ov_Current_Location_Method.",
                      object, key);
    }
}

}  // namespace

bool Ov_Call_Inter_And_Command_Method(const Ov_Object& interactor, const Ov_Object& command, Ov_Slot_Key key, int x,
                                      int y, const Ov_Object& window, const Ov_Input_Char& character,
                                      const Ov_Object& object_modified, const Ov_Inter_Location& location)
{
    Call_Do_Family_Method(interactor, key, x, y, window, character, object_modified, location);
    // The method just called may have destroyed the interactor, so validity is tested before the
    // state is read. The answer is kept, because a reader in between could turn a 3 back into 0.
    bool aborted = !interactor.Is_Valid() || Aborted(interactor);
    // While an abort is carried out the state can already be 3, so without the exception for the
    // abort key the command's ABORT_DO_METHOD would be skipped.
    if (command.Is_Valid() && (!aborted || key == Ov_ABORT_DO_METHOD))
        Call_Do_Family_Method(command, key, x, y, window, character, object_modified, location);
    // Tested a second time because the command's method can abort or destroy the interactor too.
    if (!aborted && interactor.Is_Valid() && !Aborted(interactor))
        return true;
    Ov_Why_Not_Note_Abort(interactor, window, nullptr);
    return false;
}

void Ov_Inter_Do_Commands(const Ov_Object& interactor, const Ov_Object& command, int x, int y,
                          const Ov_Object& window, const Ov_Input_Char& character, const Ov_Object& object_modified,
                          const Ov_Inter_Location& location, Ov_Command_Maker* command_maker)
{
    if (Ov_Call_Inter_And_Command_Method(interactor, command, Ov_DO_METHOD, x, y, window, character, object_modified,
                                         location))
        Ov_Inter_Register_Commands(interactor, command, object_modified, location, command_maker);
}

void Ov_Inter_Register_Commands(const Ov_Object& interactor, const Ov_Object& command,
                                const Ov_Object& object_modified, const Ov_Inter_Location& location,
                                Ov_Command_Maker* command_maker)
{
    Ov_Object handler = Ov_Inter_Find_Undo_Handler(interactor);
    Ov_Register_Command_Method register_method;
    if (handler.Is_Valid()) {
        const Ov_Value& method = handler.Get(Ov_REGISTER_COMMAND, Ov_QUIET_READ);
        if (Ov_Register_Command_Method::Holds_Type(method))
            register_method = method;
    }
    // Without a handler, or with a handler that has no usable REGISTER_COMMAND, nothing is made or
    // registered, but the implementation parents below still run.
    if (register_method.Is_Valid()) {
        // The lowest command offered names no child: the interactor's command may still name
        // the one made at an earlier stop.
        Ov_Object made;
        if (command_maker) {
            // Only a change to aborted during the maker counts: 0 before and 3 after ends the work
            // here, while a 3 that was there already does not.
            bool aborted_before = Aborted(interactor);
            made = command_maker(interactor, object_modified, location);
            // A maker that found nothing left to record aborted the interaction: nothing is
            // registered, and no implementation chain runs.
            if (!interactor.Is_Valid() || (!aborted_before && Aborted(interactor)))
                return;
        }
        Ov_Forget_Implementation_Child(made.Is_Valid() ? made : command);
        // The made command is linked to the interactor's command and registered before it, so the
        // handler receives the lower command first and its parent second.
        if (made.Is_Valid()) {
            if (command.Is_Valid())
                Ov_Set_Creating(made, Ov_IMPLEMENTATION_PARENT, command);
            Ov_Set_Creating(made, Ov_SAVED_OLD_OWNER, interactor);
            register_method(handler, made);
        }
        if (command.Is_Valid())
            register_method(handler, command);
    }
    if (command.Is_Valid())
        Ov_Process_All_Parent_Commands(command, handler, register_method);
}

void Ov_Copy_Values_To_Command(const Ov_Object& interactor)
{
    if (!interactor.Is_Valid())
        return;
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    if (!command.Is_Valid())
        return;
    for (Ov_Slot_Key key : {Ov_VALUE, Ov_OBJECT_MODIFIED, Ov_OLD_VALUE}) {
        // Read without a dependency, so a formula that happens to be running is not tied to these
        // slots. A slot without a value still overwrites the command's, or the command would keep
        // what an earlier interaction left in it.
        const Ov_Value& value = interactor.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
        Ov_Set_Creating(command, key, value.Has_Value() ? value : Ov_No_Value);
    }
}
