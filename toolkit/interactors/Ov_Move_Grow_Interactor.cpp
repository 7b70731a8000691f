/*
 * Turns the mouse events of one drag into object locations and passes them along the interactor's
 * DO chain. Start fixes the object and its initial location; while the drag runs, positions go
 * through Ov_Move_Grow_Interim_Step, which rewrites INTERIM_VALUE and calls INTERIM_DO_METHOD.
 * Going outside or aborting hands over OLD_VALUE instead, and the end of the drag goes through
 * Ov_Inter_Do_Commands with Ov_Move_Grow_Prepare_Command as the maker of the undo record. The
 * state functions share their data through the interactor's slots alone, so a DO method that
 * changes START_OBJECT or OLD_VALUE changes what the next event works with.
 */
#include "interactors/Ov_Move_Grow_Interactor.h"

#include <iostream>

#include "commands/undo/Ov_Inactive_Commands.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Event_Point_internal.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Command.h"
#include "interactors/Ov_Move_Grow_Feedback.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "platform_windows/Ov_Input_Event.h"

// Constant initialization makes this null before any dynamic initializer runs, so an early reader
// sees the null object and not an unconstructed one.
constinit Ov_Object Ov_Move_Grow_Interactor;

namespace {

bool Flag_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_QUIET_READ).Is_Valid();
}

// Whether the interactor is gone or aborted (state 3, read as it stands): a DO method may
// abort it, and then the interaction goes no further.
bool Gone_Or_Aborted(const Ov_Object& interactor)
{
    // The read registers no dependency, and a missing value counts as gone. The tag test has to
    // stay in front of Payload_Int, which is only meaningful for an integer.
    const Ov_Value& state = interactor.Get(Ov_CURRENT_STATE, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
    return !state.Has_Value() || (Ov_Inter_Is_Integer_Or_Zero(state) && state.Payload_Int() == Ov_INTER_ABORTED);
}

// Calls a DO-family slot through the DO chain with the location at the start of the drag.
void Call_With_Old_Value(const Ov_Object& interactor, Ov_Slot_Key key, const Ov_Object& window,
                         const Ov_Inter_Event_Point& point)
{
    // The object passed on is START_OBJECT, not the object argument of the state method, so the DO
    // methods hear about the same object throughout the drag. Both slots are read at the time of
    // the call, after the general state method has run, and that method must therefore leave them
    // in place.
    Ov_Call_Inter_And_Command_Method(interactor, Ov_Quiet_Object(interactor, Ov_COMMAND), key, point.x,
                                     point.y, window, point.character,
                                     Ov_Quiet_Object(interactor, Ov_START_OBJECT),
                                     Ov_Location_In_Slot(interactor, Ov_OLD_VALUE));
}

// An interim step for the event's position, over the object the drag started on.
Ov_Inter_Location Interim_Step_For(const Ov_Object& interactor, const Ov_Object& window,
                                   const Ov_Inter_Event_Point& point)
{
    return Ov_Move_Grow_Interim_Step(interactor, Ov_Quiet_Object(interactor, Ov_COMMAND),
                                     Ov_Quiet_Object(interactor, Ov_START_OBJECT), point.x, point.y, window,
                                     point.character);
}

// The order matters: permission, general start, initial location, OBJECT_MODIFIED,
// START_DO_METHOD, first interim step. The DO methods can run arbitrary code, so the state is
// tested again after each of them before the interaction goes further.
void Start(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Event_Point point(event);
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    Ov_Inter_Trace_Line(interactor, "Move_Grow starting over ", object);
    // One flag picks the question: with GROWING set the object is asked for GROW_INACTIVE,
    // otherwise for MOVE_INACTIVE.
    Ov_Slot_Key inactive = Flag_Slot(interactor, Ov_GROWING) ? Ov_GROW_INACTIVE : Ov_MOVE_INACTIVE;
    // A refusal returns before the general start method is called, so no slot has been set here
    // and no DO method has heard of the press.
    if (!Ov_Command_Allowed_On_Object(object, inactive, interactor))
        return;
    Ov_Inter_Start_Method(interactor, object, window, event);
    Ov_Inter_Location location = Ov_Move_Grow_Initial_Location(interactor, object, point.x, point.y, window);
    // Set ahead of the DO chain so that START_DO_METHOD can already read which object is being
    // changed.
    Ov_Set_Creating(interactor, Ov_OBJECT_MODIFIED, object);
    Ov_Call_Inter_And_Command_Method(interactor, command, Ov_START_DO_METHOD, point.x, point.y, window,
                                     point.character, object, location);
    if (Gone_Or_Aborted(interactor))
        return;
    // The press itself counts as the first drag position, so feedback is right before the mouse
    // has moved.
    Ov_Inter_Location interim =
        Ov_Move_Grow_Interim_Step(interactor, command, object, point.x, point.y, window, point.character);
    // An interactor that is not continuous does all of its work on the press.
    if (!Flag_Slot(interactor, Ov_CONTINUOUS) && !Gone_Or_Aborted(interactor))
        Ov_Inter_Do_Commands(interactor, command, point.x, point.y, window, point.character, object, interim,
                             Ov_Move_Grow_Prepare_Command);
}

void Running(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Running_Method(interactor, object, window, event);
    Ov_Inter_Trace_Line(interactor, "Move_Grow running over ", Ov_Quiet_Object(interactor, Ov_START_OBJECT));
    Interim_Step_For(interactor, window, Ov_Inter_Event_Point(event));
}

void Outside(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Outside_Method(interactor, object, window, event);
    Ov_Inter_Trace_Line(interactor, "Move_Grow Outside");
    // INTERIM_VALUE keeps the last position inside; only the location given to the DO methods goes
    // back to the start.
    Call_With_Old_Value(interactor, Ov_ABORT_DO_METHOD, window, Ov_Inter_Event_Point(event));
}

void Back_Inside(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Back_Inside_Method(interactor, object, window, event);
    Ov_Inter_Event_Point point(event);
    Ov_Inter_Trace_Line(interactor, "Move_Grow back inside over ", Ov_Quiet_Object(interactor, Ov_START_OBJECT));
    // The restart comes first, from the old location, because Outside has ended the feedback with
    // ABORT_DO_METHOD. The interim step then brings it from there to the mouse.
    Call_With_Old_Value(interactor, Ov_START_DO_METHOD, window, point);
    Interim_Step_For(interactor, window, point);
}

void Abort(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Abort_Method(interactor, object, window, event);
    Ov_Inter_Trace_Line(interactor, "Move_Grow Aborting");
    Call_With_Old_Value(interactor, Ov_ABORT_DO_METHOD, window, Ov_Inter_Event_Point(event));
}

// Here the general method runs last, unlike in Running, Outside, Back_Inside and Abort: the final
// interim step and the DO step belong to the interaction while it is still going on.
void Stop(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Event_Point point(event);
    // Object and command are taken before the interim step, so the DO step gets these two even
    // when INTERIM_DO_METHOD changes the slots.
    Ov_Object start = Ov_Quiet_Object(interactor, Ov_START_OBJECT);
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    Ov_Inter_Trace_Line(interactor, "Move_Grow stopping over ", start);
    Ov_Inter_Location location = Interim_Step_For(interactor, window, point);
    Ov_Inter_Do_Commands(interactor, command, point.x, point.y, window, point.character, start, location,
                         Ov_Move_Grow_Prepare_Command);
    Ov_Inter_Stop_Method(interactor, object, window, event);
}

bool start_obj_as_line(Ov_Object& self)
{
    Ov_Object start = Ov_Lenient_Object(self, Ov_START_OBJECT);
    if (!start.Is_Valid())
        return false;
    // Read without a dependency: a later change of AS_LINE in the same start object does not make
    // the formula compute again, while a new START_OBJECT does.
    const Ov_Value& as_line = start.Get(Ov_AS_LINE, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
    Ov_ID_Tag tag = as_line.Get_Tag();
    // Only integer and bool tags have their payload tested. An integer 2 gives true, 0 gives
    // false, and a value of another kind, such as an error value, gives false.
    if (tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_BOOL_TAG)
        return as_line.Payload_Int() != 0;
    return false;
}

// The wrappers must stay above the method constants that take their addresses: objects with
// dynamic initialization in one source file are built from top to bottom.
Ov_Inter_Internal_Method::Wrapper start_wrapper(Start, "Ov_Move_Grow_Start_Method");
Ov_Inter_Internal_Method::Wrapper running_wrapper(Running, "Ov_Move_Grow_Running_Method");
Ov_Inter_Internal_Method::Wrapper outside_wrapper(Outside, "Ov_Move_Grow_Outside_Method");
Ov_Inter_Internal_Method::Wrapper back_inside_wrapper(Back_Inside, "Ov_Move_Grow_Back_Inside_Method");
Ov_Inter_Internal_Method::Wrapper abort_wrapper(Abort, "Ov_Move_Grow_Abort_Method");
Ov_Inter_Internal_Method::Wrapper stop_wrapper(Stop, "Ov_Move_Grow_Stop_Method");

}  // namespace

const Ov_Inter_Internal_Method Ov_Move_Grow_Start_Method(&start_wrapper, Start);
const Ov_Inter_Internal_Method Ov_Move_Grow_Running_Method(&running_wrapper, Running);
const Ov_Inter_Internal_Method Ov_Move_Grow_Outside_Method(&outside_wrapper, Outside);
const Ov_Inter_Internal_Method Ov_Move_Grow_Back_Inside_Method(&back_inside_wrapper, Back_Inside);
const Ov_Inter_Internal_Method Ov_Move_Grow_Abort_Method(&abort_wrapper, Abort);
const Ov_Inter_Internal_Method Ov_Move_Grow_Stop_Method(&stop_wrapper, Stop);

Ov_Formula start_obj_as_line_formula(start_obj_as_line, "start_obj_as_line_formula");

Ov_Inter_Location Ov_Move_Grow_Interim_Step(const Ov_Object& interactor, const Ov_Object& command,
                                            const Ov_Object& object, int x, int y, const Ov_Object& window,
                                            const Ov_Input_Char& character)
{
    // The hot path of a drag: the data in INTERIM_VALUE is recomputed where it is.
    Ov_Inter_Location interim = Ov_Location_In_Slot(interactor, Ov_INTERIM_VALUE);
    // The first step of an interactor without a stored location builds one and puts it in the
    // slot; later steps find it valid and overwrite its numbers.
    bool fresh = !interim.Is_Valid();
    if (fresh)
        interim = Ov_Inter_Location(false, Ov_Object(), 0, 0, 0, 0);
    Ov_Move_Grow_Compute_Location(interactor, object, x, y, window, interim);
    if (fresh)
        Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, Ov_Value(interim.To_Wrapper()));
    else
        Ov_Object(interactor).Note_Changed(Ov_INTERIM_VALUE);
    Ov_Call_Inter_And_Command_Method(interactor, command, Ov_INTERIM_DO_METHOD, x, y, window, character, object,
                                     interim);
    return interim;
}

Ov_Object Ov_Move_Grow_Prepare_Command(const Ov_Object& interactor, const Ov_Object& object,
                                       const Ov_Inter_Location& location)
{
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_IMPLEMENTATION_COMMAND);
    // Without an IMPLEMENTATION_COMMAND there is nothing to fill, and the null object goes back
    // before the dragged object is even looked at.
    if (!command.Is_Valid())
        return command;
    // The object was destroyed while it was dragged (by a DO method, a demon, a behaviour):
    // there is nothing left to record, and the interaction is aborted instead.
    if (!object.Is_Valid()) {
        Ov_Inter_Explicit_Abort(interactor, false);
        return Ov_Object();
    }
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED, object);
    Ov_Set_Creating(command, Ov_GROWING, Flag_Slot(interactor, Ov_GROWING));
    // The translation is applied to in_owner, which becomes VALUE. OLD_VALUE is handed on below as
    // the interactor holds it, with the reference object it already has.
    Ov_Inter_Location in_owner = location;
    // A location that cannot be expressed in the owner's coordinates would make the recorded
    // command place the object wrongly, so failure ends the program instead of recording it.
    if (!in_owner.Translate_To(object.Get_Owner(Ov_QUIET_READ))) {
        std::cerr << "** Orvane_Error: " << "Can't translate data to owner of " << object << std::endl;
        Ov_Fatal_Error();
    }
    Ov_Store_Location_In_Slot(command, Ov_VALUE, in_owner);
    Ov_Set_Creating(command, Ov_OLD_VALUE, interactor.Get(Ov_OLD_VALUE, Ov_QUIET_READ));
    return command;
}

void Inter_Move_Grow_Initialize()
{
    // Has to come first, because an instance of this command prototype becomes the
    // IMPLEMENTATION_COMMAND part below.
    Ov_Make_Move_Grow_Command_Prototype();
    Ov_Object proto = Ov_Interactor.Create("Ov_Move_Grow_Interactor");
    // Slots the general interactor has already are replaced with Set; those that moving and
    // growing bring along are introduced with Add further down.
    proto.Set(Ov_INTER_START_METHOD, Ov_Value(Ov_Move_Grow_Start_Method));
    proto.Set(Ov_INTER_ABORT_METHOD, Ov_Value(Ov_Move_Grow_Abort_Method));
    proto.Set(Ov_INTER_OUTSIDE_METHOD, Ov_Value(Ov_Move_Grow_Outside_Method));
    proto.Set(Ov_INTER_BACK_INSIDE_METHOD, Ov_Value(Ov_Move_Grow_Back_Inside_Method));
    proto.Set(Ov_INTER_RUNNING_METHOD, Ov_Value(Ov_Move_Grow_Running_Method));
    proto.Set(Ov_INTER_STOP_METHOD, Ov_Value(Ov_Move_Grow_Stop_Method));
    proto.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Move_Grow_Start_Do));
    proto.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Move_Grow_Interim_Do));
    proto.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Move_Grow_Abort_Do));
    proto.Set(Ov_DO_METHOD, Ov_Value(Ov_Move_Grow_Do));
    // Zero means unset for these: no grid method, and offsets of 0 until a start chooses them.
    for (Ov_Slot_Key key : {Ov_GRID_METHOD, Ov_GRID_X, Ov_GRID_Y, Ov_GRID_ORIGIN_X, Ov_GRID_ORIGIN_Y, Ov_X_OFFSET,
                            Ov_Y_OFFSET})
        proto.Add(key, 0);
    proto.Add(Ov_WHERE_ATTACH, Ov_Value(Ov_ATTACH_WHERE_HIT));
    for (Ov_Slot_Key key : {Ov_MINIMUM_WIDTH, Ov_MINIMUM_HEIGHT, Ov_MINIMUM_LENGTH, Ov_GROWING})
        proto.Add(key, 0);
    proto.Add(Ov_AS_LINE, start_obj_as_line_formula);
    proto.Add(Ov_FEEDBACK_OBJECT, 0);
    proto.Add_Part(Ov_IMPLEMENTATION_COMMAND, Ov_Move_Grow_Command_Prototype.Create("Move_Grow_Internal_Command"));
    Ov_Object command = proto.Get_Object(Ov_COMMAND);
    Ov_Set_Creating(command, Ov_LABEL, "Move_Grow");
    command.Set_Name("Ov_Command_in_Move_Grow");
    // The global is assigned last, so code that finds it non-null finds a prototype with all its
    // slots and parts.
    Ov_Move_Grow_Interactor = proto;
}

Ov_Module_Init_Entry* const Inter_Move_Grow_Module =
    new Ov_Module_Init_Entry("Inter_Move_Grow", Inter_Move_Grow_Initialize, 3.3f);
