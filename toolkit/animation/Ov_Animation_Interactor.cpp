/*
 * Drives animation commands from a timer that follows the states of an interactor. The state
 * methods combine the default transition with the DO-family slots of the interactor and its
 * COMMAND, and the interactor's own methods in those slots register or stop the timer. Each tick
 * then runs INTERIM_DO_METHOD along the command chain. The timer is registered and stopped by the
 * same pair, the interactor and ANIMATION_METHOD, so both calls must keep using it.
 */
#include "animation/Ov_Animation_Interactor.h"

#include <iostream>

#include "animation/Ov_Animation_Chain_internal.h"
#include "animation/Ov_Animation_Commands.h"
#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Inter_Anim_Module.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "platform_windows/Ov_Input_Event.h"

// Constant initialization makes this a null handle before any dynamic initializer runs, so code
// running that early can test it.
constinit Ov_Object Ov_Animation_Interactor;

namespace {

// [SECTION] State methods

// Runs the DO-family slot of the interactor and then of its COMMAND for the event.
void Run_Slot(const Ov_Object& interactor, Ov_Slot_Key key, const Ov_Object& window, const Ov_Input_Event* event,
              const Ov_Object& object)
{
    // The event may be null; the position is then 0, 0 and the character a default-built one.
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    Ov_Call_Inter_And_Command_Method(interactor, command, key, event ? event->x : 0, event ? event->y : 0, window,
                                     event ? event->input_char : Ov_Input_Char(), object, Ov_No_Location);
}

// The outside, back-inside and abort methods ignore the object passed to them and use this one, so
// their default methods and commands work on the object the interaction started over, not on
// whatever lies under the pointer.
Ov_Object Start_Object(const Ov_Object& interactor)
{
    return Ov_Quiet_Object(interactor, Ov_START_OBJECT);
}

void Start(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Animation starting over ", object);
    // The default method goes first, so its work is done before any DO method or command runs.
    Ov_Inter_Start_Method(interactor, object, window, event);
    Run_Slot(interactor, Ov_START_DO_METHOD, window, event, object);
}

void Outside(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Animation Outside");
    Ov_Object object = Start_Object(interactor);
    Ov_Inter_Outside_Method(interactor, object, window, event);
    // The abort slot serves as a pause here: the interactor's method in it stops the timer, and
    // Back_Inside runs the start slot, which registers a new one.
    Run_Slot(interactor, Ov_ABORT_DO_METHOD, window, event, object);
}

void Back_Inside(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Object object = Start_Object(interactor);
    Ov_Inter_Trace_Line(interactor, "Animation back inside over ", object);
    Ov_Inter_Back_Inside_Method(interactor, object, window, event);
    Run_Slot(interactor, Ov_START_DO_METHOD, window, event, object);
}

void Abort(Ov_Object interactor, Ov_Object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Animation Aborting");
    Ov_Object object = Start_Object(interactor);
    Ov_Inter_Abort_Method(interactor, object, window, event);
    Run_Slot(interactor, Ov_ABORT_DO_METHOD, window, event, object);
}

// The order is the reverse of the other state methods: the DO step, which stops the timer and runs
// the commands, comes before the default stop. The commands get START_OBJECT, while the trace line
// and the default stop get the object passed in.
void Stop(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Animation stopping ", object);
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    Ov_Inter_Do_Commands(interactor, command, event ? event->x : 0, event ? event->y : 0, window,
                         event ? event->input_char : Ov_Input_Char(), Start_Object(interactor), Ov_No_Location,
                         nullptr);
    Ov_Inter_Stop_Method(interactor, object, window, event);
}

Ov_Inter_Internal_Method::Wrapper start_wrapper(Start, "Ov_Animation_Start_Method");
Ov_Inter_Internal_Method::Wrapper outside_wrapper(Outside, "Ov_Animation_Outside_Method");
Ov_Inter_Internal_Method::Wrapper back_inside_wrapper(Back_Inside, "Ov_Animation_Back_Inside_Method");
Ov_Inter_Internal_Method::Wrapper abort_wrapper(Abort, "Ov_Animation_Abort_Method");
Ov_Inter_Internal_Method::Wrapper stop_wrapper(Stop, "Ov_Animation_Stop_Method");

// [SECTION] Timer and chain

void Start_Do(Ov_Object interactor)
{
    const bool once = !interactor.Get(Ov_CONTINUOUS, Ov_QUIET_READ).Is_Valid();
    // REPEAT_DELAY may hold a time or a plain number of milliseconds: 99.9 gives 99 ms, -5 gives
    // 0, and a larger number than the timer service takes is cut to 2147483647.
    const Ov_Time delay = Ov_Anim_Timer_Interval(interactor.Get(Ov_REPEAT_DELAY));
    Ov_Register_Timer(delay, interactor, Ov_ANIMATION_METHOD, once);
}

// Stops the ticks and runs the slot along the chain above the interactor's COMMAND.
void Stop_Ticks_And_Run(const Ov_Object& interactor, Ov_Slot_Key key)
{
    // The timer is stopped before the command is looked up, so the ticks end even when there is no
    // COMMAND and the method returns early.
    Ov_Stop_Timer(interactor, Ov_ANIMATION_METHOD);
    Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
    if (!command.Is_Valid())
        return;
    const Ov_Time no_time(0u);
    // The walk begins at the COMMAND's parent because the interactor machinery runs the COMMAND's
    // own method; beginning at the COMMAND would run that one twice.
    Ov_Run_Command_Chain(command.Get(Ov_IMPLEMENTATION_PARENT, Ov_QUIET_READ), key, interactor, false, &no_time);
}

void Abort_Do(Ov_Object interactor)
{
    Stop_Ticks_And_Run(interactor, Ov_ABORT_DO_METHOD);
}

void Stop_Do(Ov_Object interactor)
{
    Stop_Ticks_And_Run(interactor, Ov_DO_METHOD);
}

// Unlike the abort and stop walks, this one begins at the COMMAND itself: a tick comes straight
// from the timer, not through the interactor machinery that would run the COMMAND's own method.
void Timer_Method(Ov_Object interactor, Ov_Time& elapsed)
{
    Ov_Run_Command_Chain(interactor.Get(Ov_COMMAND, Ov_QUIET_READ), Ov_INTERIM_DO_METHOD, interactor, false, &elapsed);
}

Ov_Object_Method::Wrapper start_do_wrapper(Start_Do, "Ov_Animation_Start_Do");
Ov_Object_Method::Wrapper abort_do_wrapper(Abort_Do, "Ov_Animation_Abort_Do");
Ov_Object_Method::Wrapper stop_do_wrapper(Stop_Do, "Ov_Animation_Stop_Do");
Ov_Timer_Method::Wrapper timer_wrapper(Timer_Method, "animation_timer_method");

Ov_Value Get_Inter_Object(Ov_Object& command)
{
    // The lenient read lets the formula be evaluated on a command that has no interactor yet; the
    // result is then the zero constant.
    Ov_Object interactor = Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER);
    if (!interactor.Is_Valid())
        return Ov_Zero_Constant;
    const Ov_Value& object = interactor.Get(Ov_START_OBJECT, Ov_LENIENT_READ);
    // A START_OBJECT holding something other than an object, such as a bool, also becomes the zero
    // constant, so a reader sees either an object or null.
    return object.Get_Tag() == Ov_OBJECT_TAG ? object : Ov_Zero_Constant;
}

}  // namespace

// These point to the wrappers above and must stay below them, since initialization follows the
// order of definition.
const Ov_Inter_Internal_Method Ov_Animation_Start_Method(&start_wrapper, Start);
const Ov_Inter_Internal_Method Ov_Animation_Outside_Method(&outside_wrapper, Outside);
const Ov_Inter_Internal_Method Ov_Animation_Back_Inside_Method(&back_inside_wrapper, Back_Inside);
const Ov_Inter_Internal_Method Ov_Animation_Abort_Method(&abort_wrapper, Abort);
const Ov_Inter_Internal_Method Ov_Animation_Stop_Method(&stop_wrapper, Stop);

const Ov_Object_Method Ov_Animation_Start_Do(&start_do_wrapper, Start_Do);
const Ov_Object_Method Ov_Animation_Abort_Do(&abort_do_wrapper, Abort_Do);
const Ov_Object_Method Ov_Animation_Stop_Do(&stop_do_wrapper, Stop_Do);
const Ov_Timer_Method animation_timer_method(&timer_wrapper, Timer_Method);

Ov_Formula Ov_Get_Inter_Object(Get_Inter_Object, "Ov_Get_Inter_Object");

void Ov_Make_Animation_Interactor()
{
    Ov_Object interactor = Ov_Interactor.Create("Ov_Animation_Interactor");
    interactor.Set(Ov_INTER_START_METHOD, Ov_Value(Ov_Animation_Start_Method));
    interactor.Set(Ov_INTER_ABORT_METHOD, Ov_Value(Ov_Animation_Abort_Method));
    interactor.Set(Ov_INTER_OUTSIDE_METHOD, Ov_Value(Ov_Animation_Outside_Method));
    interactor.Set(Ov_INTER_BACK_INSIDE_METHOD, Ov_Value(Ov_Animation_Back_Inside_Method));
    interactor.Set(Ov_INTER_STOP_METHOD, Ov_Value(Ov_Animation_Stop_Method));
    // These three tie the timer to the states: the state methods run the slots by key through
    // Run_Slot or the DO step, so replacing one in an instance without registering or stopping the
    // timer breaks its ticking.
    interactor.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Animation_Start_Do));
    interactor.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Animation_Abort_Do));
    interactor.Set(Ov_DO_METHOD, Ov_Value(Ov_Animation_Stop_Do));
    // Start_Do passes this key to the timer, not the method itself, and reads the delay from the
    // slot added next.
    interactor.Add(Ov_ANIMATION_METHOD, Ov_Value(animation_timer_method));
    interactor.Add(Ov_REPEAT_DELAY, Ov_Anim_Time_Value(100));
    // Start_Do reads this at each start, so a change made while the timer runs takes effect at the
    // next start or return inside.
    interactor.Set(Ov_CONTINUOUS, true);
    interactor.Set(Ov_STOP_WHEN, false);
    interactor.Set_Part(Ov_COMMAND, Animation_Command);
    Ov_Animation_Interactor = interactor;
}

void Ov_Stop_Animation_Interactor_Of(const Ov_Object& command)
{
    // A command with no valid interactor in SAVED_OLD_OWNER makes this a no-op. The explicit stop
    // is used rather than stopping the timer alone, so that the interactor itself ends too.
    Ov_Object interactor = Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
    if (interactor.Is_Valid())
        Ov_Inter_Explicit_Stop(interactor, Ov_Object(), Ov_Inter_Default_Stop_Char, Ov_Object(), 0, 0, true);
}

namespace {

// Linking the interactor links its module, though nothing calls the module by name.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_anim_link = &Inter_Anim_Module;

}  // namespace
