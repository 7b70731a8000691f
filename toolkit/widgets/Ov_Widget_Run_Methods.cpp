/*
 * Lets program code drive a widget through procedures kept in the widget's own slots. The run
 * functions look up the start or stop slot and call what it holds; the standard procedures put the
 * value in the widget and then work its interactor explicitly. Aborting also accepts a command or
 * a bare interactor, and traces a command back to the object that produced it.
 */
#include "widgets/Ov_Widget_Run_Methods.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Object Interactor_Of(const Ov_Object& widget)
{
    return widget.Get_Object(Ov_INTERACTOR);
}

// Neither no value nor false counts as valid, so either one leaves VALUE as it was. The widget is
// a const reference, so the slot is set through a copy of the handle, which names the same object.
void Set_Value_If_Valid(const Ov_Object& widget, const Ov_Value& value)
{
    if (value.Is_Valid())
        Ov_Object(widget).Set(Ov_VALUE, value);
}

void Standard_Start(Ov_Object widget, Ov_Value value)
{
    // VALUE is set first, so it is already in place when the interactor starts.
    Set_Value_If_Valid(widget, value);
    Ov_Inter_Explicit_Start(Interactor_Of(widget), Ov_Object(), Ov_Inter_Default_Start_Char, Ov_Object(), 0, 0, true);
}

void Standard_Stop(Ov_Object widget, Ov_Value value)
{
    Set_Value_If_Valid(widget, value);
    Ov_Inter_Explicit_Stop(Interactor_Of(widget), Ov_Object(), Ov_Inter_Default_Stop_Char, Ov_Object(), 0, 0, true);
}

void Standard_Abort(Ov_Object widget)
{
    Ov_Inter_Explicit_Abort(Interactor_Of(widget), true);
}

Ov_Explicit_Widget_Run_Method::Wrapper standard_start_wrapper(Standard_Start, "Ov_Standard_Widget_Start_Method");
Ov_Explicit_Widget_Run_Method::Wrapper standard_stop_wrapper(Standard_Stop, "Ov_Standard_Widget_Stop_Method");
Ov_Object_Method::Wrapper standard_abort_wrapper(Standard_Abort, "Ov_Standard_Widget_Abort_Method");

}  // namespace

const Ov_Explicit_Widget_Run_Method Ov_Standard_Widget_Start_Method(&standard_start_wrapper, Standard_Start);
const Ov_Explicit_Widget_Run_Method Ov_Standard_Widget_Stop_Method(&standard_stop_wrapper, Standard_Stop);
const Ov_Object_Method Ov_Standard_Widget_Abort_Method(&standard_abort_wrapper, Standard_Abort);

void Ov_Widget_Run_Start_Method(const Ov_Object& widget, const Ov_Value& initial_value)
{
    // Read leniently, so that a missing slot reaches the message below, which names the widget.
    const Ov_Value& method_value = widget.Get(Ov_WIDGET_START_METHOD, Ov_GET_ERROR_VALUE);
    if (!method_value.Is_Valid()) {
        std::cerr << "** Orvane_Error: " << "Widget " << widget << " has no start method" << std::endl;
        Ov_Fatal_Error();
    }
    Ov_Explicit_Widget_Run_Method method = method_value;
    method(widget, initial_value);
}

void Ov_Widget_Run_Stop_Method(const Ov_Object& widget, const Ov_Value& final_value)
{
    const Ov_Value& method_value = widget.Get(Ov_WIDGET_STOP_METHOD, Ov_GET_ERROR_VALUE);
    if (!method_value.Is_Valid())
        return;
    Ov_Explicit_Widget_Run_Method method = method_value;
    method(widget, final_value);
}

void Ov_Abort_Widget_Or_Interactor(const Ov_Object& object)
{
    // Stays a null object unless a command was given, which the last step tests.
    Ov_Object command;
    Ov_Object target = object;
    if (object.Is_Instance_Of(Ov_Command)) {
        command = object;
        // A command with no saved owner leaves the target invalid: nothing is aborted, but the
        // command is still marked.
        target = object.Get_Object(Ov_SAVED_OLD_OWNER, Ov_GET_ERROR_VALUE);
    }
    if (target.Is_Valid()) {
        if (target.Is_Instance_Of(Ov_Interactor)) {
            Ov_Inter_Explicit_Abort(target, true);
        } else {
            Ov_Value method = target.Get(Ov_WIDGET_ABORT_METHOD, Ov_GET_ERROR_VALUE);
            if (Ov_Object_Method::Holds_Type(method)) {
                Ov_Object_Method abort = method;
                abort(target);
            } else if (Ov_Explicit_Widget_Run_Method::Holds_Type(method)) {
                Ov_Explicit_Widget_Run_Method finish = method;
                // With the standard stop method in this slot, for example, no value leaves VALUE
                // alone and the interactor just stops.
                finish(target, Ov_No_Value);
            }
        }
    }
    if (command.Is_Valid())
        command.Set(Ov_COMMAND_IS_ABORTING, true, Ov_SET_MAY_CREATE);
}
