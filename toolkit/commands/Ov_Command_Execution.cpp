/*
 * Runs and registers the implementation parents of a command, finds the undo handler of an
 * interactor's window, and tells whether an object refuses a command. Slots are read quietly, so a
 * value that is not an object becomes the null object and ends the search. Ov_Command_Trace_Test,
 * null by default, picks the objects whose steps are printed.
 */
#include "commands/Ov_Command_Execution.h"

#include <iostream>

#include "commands/Ov_Command_Prototypes.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "platform_windows/Ov_Drawonable.h"

constinit Ov_Trace_Test_Procedure* Ov_Command_Trace_Test = nullptr;

namespace {

constexpr int Quietly = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

Ov_Object Object_In(const Ov_Value& value)
{
    // The tag is checked before the cast because the payload is an Ov_Object_Data only for object
    // values; a slot holding 0 gives the null object.
    if (value.Get_Tag() != Ov_OBJECT_TAG)
        return Ov_Object();
    return Ov_Object::Of(static_cast<Ov_Object_Data*>(value.Payload_Wrapper()));
}

bool Traced(const Ov_Object& object)
{
    return Ov_Command_Trace_Test && Ov_Command_Trace_Test(object);
}

void Beep_On_Screen()
{
    if (Ov_Drawonable* surface = Ov_Window_Surface_Of(Ov_Screen)) {
        surface->Beep();
        surface->Flush_Output();
    }
}

}  // namespace

Ov_Object Ov_Inter_Find_Undo_Handler(const Ov_Object& interactor)
{
    Ov_Object window = Object_In(interactor.Get(Ov_WINDOW, Quietly));
    if (!window.Is_Valid())
        return Ov_Object();
    return Object_In(window.Get(Ov_UNDO_HANDLER, Quietly));
}

void Ov_Process_All_Parent_Commands(const Ov_Object& command, const Ov_Object& undo_handler,
                                    const Ov_Register_Command_Method& register_method)
{
    // Read once, so that the command and its parents carry the same user.
    Ov_Value user = Ov_Screen.Get(Ov_LAST_USER_ID, Quietly);
    Ov_Object(command).Set(Ov_USER_ID, user, Ov_SET_MAY_CREATE);
    Ov_Object current = command;
    // The command's own DO_METHOD is not run here, nor is the command registered. With C under P1
    // under P2, P1 is run and registered, then P2, whose parent slot of 0 ends the loop.
    for (;;) {
        current = Object_In(current.Get(Ov_IMPLEMENTATION_PARENT, Quietly));
        if (!current.Is_Valid() || !current.Is_Instance_Of(Ov_Command))
            return;
        current.Set(Ov_USER_ID, user, Ov_SET_MAY_CREATE);
        const Ov_Value& do_value = current.Get(Ov_DO_METHOD, Quietly);
        if (Ov_Object_Method::Holds_Type(do_value)) {
            Ov_Object_Method do_method = do_value;
            if (do_method.Is_Valid()) {
                // Cleared first, so that a flag left from an earlier run cannot end the walk.
                current.Set(Ov_COMMAND_IS_ABORTING, false, Ov_SET_MAY_CREATE);
                if (Traced(current))
                    std::cout << "%%Executing Ov_DO_METHOD of " << current << "=" << do_method << std::endl;
                do_method(current);
                // An abort leaves this parent and those above it unregistered; parents registered
                // before it stay registered.
                if (current.Get(Ov_COMMAND_IS_ABORTING, Quietly).Is_Valid())
                    return;
            }
        }
        // Also reached by a parent that has no DO_METHOD.
        if (register_method.Is_Valid())
            register_method(undo_handler, current);
    }
}

bool Ov_Command_Allowed_On_Object(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& interactor)
{
    if (!interactor.Get(Ov_CHECK_INACTIVE_COMMANDS, Quietly).Is_Valid())
        return true;
    Ov_Object inactive = Object_In(object.Get(Ov_INACTIVE_COMMANDS, Quietly));
    if (!inactive.Is_Valid() || !inactive.Get(key, Quietly).Is_Valid())
        return true;
    if (interactor.Get(Ov_INTER_BEEP_ON_ABORT, Quietly).Is_Valid())
        Beep_On_Screen();
    if (Traced(interactor))
        std::cout << "Inter " << interactor << " aborting because Ov_SLOT_FOR_THIS_COMMAND_INACTIVE of object "
                  << object << std::endl;
    return false;
}
