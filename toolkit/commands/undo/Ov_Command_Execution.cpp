/*
 * Runs a command's DO method and then offers the command, and after it each parent command, to the
 * undo handler of the interactor's window. Control goes from Ov_Execute_Command to
 * Ov_Process_All_Parent_Commands, which climbs the IMPLEMENTATION_PARENT links. A DO method
 * reports failure through the abort flag, which ends the work at that command, while those
 * registered before it stay registered.
 */
#include "commands/undo/Ov_Command_Execution.h"

#include <iostream>

#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Reads_internal.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object_Method.h"

// Null means that no command is traced.
constinit Ov_Trace_Test_Procedure* Ov_Command_Trace_Test = nullptr;

namespace {

// The command's DO_METHOD when it holds an Ov_Object_Method; an empty method for anything
// else, a method of another type included: that is not an error here, only no DO method.
Ov_Object_Method Do_Method_Of(const Ov_Object& command)
{
    const Ov_Value& value = Ov_Quiet_Value(command, Ov_DO_METHOD);
    return Ov_Object_Method::Holds_Type(value) ? Ov_Object_Method(value) : Ov_Object_Method();
}

// Runs the DO method with ~COMMAND_IS_ABORTING~ cleared first and traced for a traced
// command; true unless the method set ~COMMAND_IS_ABORTING~.
bool Run_Do_Method(const Ov_Object& command, const Ov_Object_Method& do_method)
{
    Ov_Set_Creating(command, Ov_COMMAND_IS_ABORTING, false);
    if (Ov_Command_Traced(command))
        std::cout << "%%Executing Ov_DO_METHOD of " << command << "=" << do_method << std::endl;
    do_method(command);
    return !Ov_Quiet_Value(command, Ov_COMMAND_IS_ABORTING).Is_Valid();
}

}  // namespace

bool Ov_Command_Traced(const Ov_Object& command)
{
    return Ov_Command_Trace_Test && Ov_Command_Trace_Test(command);
}

Ov_Object Ov_Inter_Find_Undo_Handler(const Ov_Object& interactor)
{
    Ov_Object window = Ov_Quiet_Object(interactor, Ov_WINDOW);
    if (!window.Is_Valid())
        return Ov_Object();
    return Ov_Quiet_Object(window, Ov_UNDO_HANDLER);
}

// Without a DO method, after an abort, or with no handler found, it returns early and the parents
// do not run either.
void Ov_Execute_Command(const Ov_Object& command, const Ov_Object& interactor)
{
    if (!command.Is_Valid() || !Ov_Command.Is_Valid() || !command.Is_Instance_Of(Ov_Command))
        return;
    Ov_Object_Method do_method = Do_Method_Of(command);
    if (!do_method.Is_Valid() || !Run_Do_Method(command, do_method))
        return;
    Ov_Object handler = Ov_Inter_Find_Undo_Handler(interactor);
    if (!handler.Is_Valid())
        return;
    // Must come before registering, since the handler may copy the chain down the child links and
    // would take in a child left from earlier use.
    Ov_Forget_Implementation_Child(command);
    Ov_Register_Command_Method register_method = Ov_Quiet_Value(handler, Ov_REGISTER_COMMAND);
    if (register_method.Is_Valid())
        register_method(handler, command);
    // Reached even when the handler has no register method: the parents' DO methods still run, and
    // nothing is offered.
    Ov_Process_All_Parent_Commands(command, handler, register_method);
}

void Ov_Process_All_Parent_Commands(const Ov_Object& command, const Ov_Object& undo_handler,
                                    const Ov_Register_Command_Method& register_method)
{
    Ov_Value user = Ov_Quiet_Value(Ov_Screen, Ov_LAST_USER_ID);
    Ov_Set_Creating(command, Ov_USER_ID, user);
    Ov_Object current = command;
    for (;;) {
        // The link is read after the current command has run and been offered, so a DO method that
        // changes its own parent redirects the walk.
        current = Ov_Quiet_Object(current, Ov_IMPLEMENTATION_PARENT);
        if (!current.Is_Valid() || !Ov_Command.Is_Valid() || !current.Is_Instance_Of(Ov_Command))
            return;
        Ov_Set_Creating(current, Ov_USER_ID, user);
        Ov_Object_Method do_method = Do_Method_Of(current);
        if (do_method.Is_Valid() && !Run_Do_Method(current, do_method))
            return;
        if (register_method.Is_Valid())
            register_method(undo_handler, current);
    }
}
