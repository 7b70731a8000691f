/*
 * Defines the default state methods of interactors and builds the prototype that carries them in
 * its slots. A continuous interactor goes from waiting to running inside, may move between outside
 * and inside, and ends through stop or abort. CURRENT_STATE records where it is, and the methods
 * test it so that the priority raise and the wish for mouse moves, both begun at the start, are
 * undone once. Ov_Make_Interactor_Prototype must run before Ov_Interactor can be used, and after
 * ROOT and Ov_Command exist.
 */
#include "interactors/Ov_Interactor.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "interactors/Ov_Inter_Basics.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Where_Tests.h"
#include "platform_windows/Ov_Input_Event.h"

// Null until Ov_Make_Interactor_Prototype has filled the prototype and assigns it as its last
// step.
constinit Ov_Object Ov_Interactor;
Ov_Input_Char Ov_Inter_Default_Start_Char;
Ov_Input_Char Ov_Inter_Default_Stop_Char;

namespace {

void Start(Ov_Object interactor, Ov_Object object, Ov_Object, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Interactor starting over ", object);
    // An interactor that is not continuous finishes in its start: it stays waiting, with no raised
    // priority and no wish for moves, so there is nothing for a stop to undo.
    if (!interactor.Get(Ov_CONTINUOUS, Ov_QUIET_READ).Is_Valid()) {
        Ov_Inter_Set_State(interactor, Ov_INTER_WAITING);
        return;
    }
    // A second start while running inside must not raise the priority again: 1 would go to 101 and
    // then 201, and the single stop would bring it back only to 101.
    if (Ov_Inter_Get_State(interactor) == Ov_INTER_RUNNING_INSIDE)
        return;
    Ov_Inter_Set_State(interactor, Ov_INTER_RUNNING_INSIDE);
    Ov_Set_Creating(interactor, Ov_INTERNAL_USER_ID, event ? event->user_id : Ov_No_Value);
    Ov_Inter_Shift_Priority(interactor, false, true);
    Ov_Inter_Note_Want_Moves(interactor, true);
}

void Running(Ov_Object interactor, Ov_Object object, Ov_Object, Ov_Input_Event*)
{
    Ov_Inter_Trace_Line(interactor, "Interactor running over ", object);
}

// Only the state changes. The raised priority and the wish for moves stay, since the interaction
// is still running and may come back inside.
void Outside(Ov_Object interactor, Ov_Object, Ov_Object, Ov_Input_Event*)
{
    Ov_Inter_Trace_Line(interactor, "Interactor outside");
    Ov_Inter_Set_State(interactor, Ov_INTER_RUNNING_OUTSIDE);
}

void Back_Inside(Ov_Object interactor, Ov_Object object, Ov_Object, Ov_Input_Event*)
{
    Ov_Inter_Trace_Line(interactor, "Interactor back inside over ", object);
    Ov_Inter_Set_State(interactor, Ov_INTER_RUNNING_INSIDE);
}

void Stop(Ov_Object interactor, Ov_Object object, Ov_Object, Ov_Input_Event*)
{
    if (!interactor.Is_Valid())
        return;
    int state = Ov_Inter_Get_State(interactor);
    // Only a running interactor has a raised priority to give back. Without this test a stop while
    // waiting would take a priority of 1 down to -99.
    if (state != Ov_INTER_RUNNING_INSIDE && state != Ov_INTER_RUNNING_OUTSIDE)
        return;
    Ov_Inter_Trace_Line(interactor, "Interactor stop over ", object);
    Ov_Inter_Set_State(interactor, Ov_INTER_WAITING);
    Ov_Inter_Shift_Priority(interactor, true, false);
    Ov_Inter_Note_Want_Moves(interactor, false);
    Ov_Set_Creating(interactor, Ov_INTERNAL_USER_ID, -2);
}

void Abort(Ov_Object interactor, Ov_Object, Ov_Object, Ov_Input_Event*)
{
    Ov_Inter_Trace_Line(interactor, "Interactor aborting");
    // Ov_Inter_Get_State turns a stored ABORTED into WAITING, so a second abort skips this block
    // and the priority is lowered once.
    if (Ov_Inter_Get_State(interactor) != Ov_INTER_WAITING) {
        Ov_Inter_Set_State(interactor, Ov_INTER_ABORTED);
        Ov_Inter_Shift_Priority(interactor, true, false);
        Ov_Inter_Note_Want_Moves(interactor, false);
    }
    // Done in a waiting interactor too, so the user id is reset whichever way the abort went.
    Ov_Set_Creating(interactor, Ov_INTERNAL_USER_ID, -2);
}

void Outside_Stop(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    Ov_Inter_Trace_Line(interactor, "Interactor outside STOP");
    // Goes through the slot instead of calling Abort directly, so an interactor with its own abort
    // method has that one run.
    Ov_Inter_Call_State_Method(interactor, Ov_INTER_ABORT_METHOD, object, window, event);
}

// A formula used for its side effect: it stores the interactor in its command's SAVED_OLD_OWNER.
// The result, 1 or 0, only says whether there was a command to write to.
int Set_Old_Owner_To_Me(Ov_Object& self)
{
    Ov_Object command = Ov_Lenient_Object(self, Ov_COMMAND);
    if (!command.Is_Valid())
        return 0;
    Ov_Set_Creating(command, Ov_SAVED_OLD_OWNER, self);
    return 1;
}

// The wrappers pair each function with its name. They are defined ahead of the method constants
// that point to them, so they are constructed first.
Ov_Inter_Internal_Method::Wrapper start_wrapper(Start, "Ov_Inter_Start_Method");
Ov_Inter_Internal_Method::Wrapper running_wrapper(Running, "Ov_Inter_Running_Method");
Ov_Inter_Internal_Method::Wrapper outside_wrapper(Outside, "Ov_Inter_Outside_Method");
Ov_Inter_Internal_Method::Wrapper back_inside_wrapper(Back_Inside, "Ov_Inter_Back_Inside_Method");
Ov_Inter_Internal_Method::Wrapper stop_wrapper(Stop, "Ov_Inter_Stop_Method");
Ov_Inter_Internal_Method::Wrapper abort_wrapper(Abort, "Ov_Inter_Abort_Method");
Ov_Inter_Internal_Method::Wrapper outside_stop_wrapper(Outside_Stop, "Ov_Inter_Outside_Stop_Method");

}  // namespace

const Ov_Inter_Internal_Method Ov_Inter_Start_Method(&start_wrapper, Start);
const Ov_Inter_Internal_Method Ov_Inter_Running_Method(&running_wrapper, Running);
const Ov_Inter_Internal_Method Ov_Inter_Outside_Method(&outside_wrapper, Outside);
const Ov_Inter_Internal_Method Ov_Inter_Back_Inside_Method(&back_inside_wrapper, Back_Inside);
const Ov_Inter_Internal_Method Ov_Inter_Stop_Method(&stop_wrapper, Stop);
const Ov_Inter_Internal_Method Ov_Inter_Abort_Method(&abort_wrapper, Abort);
const Ov_Inter_Internal_Method Ov_Inter_Outside_Stop_Method(&outside_stop_wrapper, Outside_Stop);

Ov_Formula Ov_Set_Old_Owner_To_Me(Set_Old_Owner_To_Me, "Ov_Set_Old_Owner_To_Me");

// Reading can also write: a slot without an integer, or one holding ABORTED, is set to WAITING on
// a valid interactor. ABORTED therefore lasts only until the next call, which lets an aborted
// interactor start again. An invalid interactor gives WAITING and nothing is written.
int Ov_Inter_Get_State(const Ov_Object& interactor)
{
    const Ov_Value& value = interactor.Get(Ov_CURRENT_STATE, Ov_QUIET_READ);
    bool integer = value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
    int state = integer ? value.Payload_Int() : Ov_INTER_WAITING;
    if ((!integer || state == Ov_INTER_ABORTED) && interactor.Is_Valid()) {
        state = Ov_INTER_WAITING;
        Ov_Inter_Set_State(interactor, state);
    }
    return state;
}

void Ov_Inter_Set_State(const Ov_Object& interactor, int state)
{
    Ov_Set_Creating(interactor, Ov_CURRENT_STATE, state);
}

// Raise and lower must come in pairs. With the prototype's priority, a start gives 1 + 100 = 101
// and the stop or abort gives 101 - 100 = 1. The shift is relative, so a priority changed by the
// application during the interaction keeps that change afterwards.
void Ov_Inter_Shift_Priority(const Ov_Object& interactor, bool lower, bool raise)
{
    float priority = Ov_Inter_Float_Of(interactor.Get(Ov_PRIORITY, Ov_QUIET_READ));
    if (lower)
        priority -= 100;
    if (raise)
        priority += 100;
    Ov_Set_Creating(interactor, Ov_PRIORITY, priority);
}

void Ov_Inter_Call_State_Method(const Ov_Object& interactor, Ov_Slot_Key key, const Ov_Object& object,
                                const Ov_Object& window, Ov_Input_Event* event)
{
    // The slot is read at each call, so a method replaced in an interactor takes effect at its
    // next transition.
    Ov_Inter_Internal_Method method = interactor.Get(key, Ov_QUIET_READ);
    method(interactor, object, window, event);
}

namespace {

// An interactor destroyed while it runs (with the group or window that holds it) ends its
// interaction first, as an abort does, while its slots are still there: its feedback hidden,
// its object put back, its text restored; nothing is registered. No event would reach it
// any more to do so.
void Abort_When_Destroyed(const Ov_Object& interactor)
{
    int state = Ov_Inter_Get_State(interactor);
    // An interactor that is waiting has nothing to end, so its destruction calls no abort.
    if (state == Ov_INTER_RUNNING_INSIDE || state == Ov_INTER_RUNNING_OUTSIDE)
        Ov_Inter_Explicit_Abort(interactor, false);
}

}  // namespace

void Ov_Make_Interactor_Prototype()
{
    Ov_Inter_Default_Start_Char = Ov_Input_Char(Ov_CODE_LEFT, false, false, false, Ov_STATE_DOWN, Ov_ANY_CLICK_COUNT);
    Ov_Inter_Default_Stop_Char = Ov_Input_Char("ANY_MOUSE_UP", true);

    Ov_Object proto = ROOT.Create("Ov_Interactor");
    // The demon is put into a copy, so the set that the prototype received at its creation is not
    // itself altered.
    Ov_Demon_Set demons = proto.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, Abort_When_Destroyed);
    proto.Set_Demons(demons);
    // Uses the default start character, which is why both defaults are assigned at the top of this
    // function.
    proto.Add(Ov_START_WHEN, Ov_Value(Ov_Inter_Default_Start_Char));
    proto.Add(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Object_Or_Part));
    proto.Add(Ov_INTER_START_METHOD, Ov_Value(Ov_Inter_Start_Method));
    proto.Add(Ov_ABORT_WHEN, Ov_Value(Ov_Input_Char("CONTROL_g", true)));
    proto.Add(Ov_RUNNING_WHERE_TEST, true);
    proto.Add(Ov_INTER_RUNNING_METHOD, Ov_Value(Ov_Inter_Running_Method));
    proto.Add(Ov_INTER_ABORT_METHOD, Ov_Value(Ov_Inter_Abort_Method));
    proto.Add(Ov_STOP_WHEN, Ov_Value(Ov_Inter_Default_Stop_Char));
    proto.Add(Ov_INTER_STOP_METHOD, Ov_Value(Ov_Inter_Stop_Method));
    proto.Add(Ov_INTER_OUTSIDE_METHOD, Ov_Value(Ov_Inter_Outside_Method));
    proto.Add(Ov_INTER_OUTSIDE_STOP_METHOD, Ov_Value(Ov_Inter_Outside_Stop_Method));
    proto.Add(Ov_INTER_BACK_INSIDE_METHOD, Ov_Value(Ov_Inter_Back_Inside_Method));
    // Zero stands for no method in these four, which an application fills in to add its own
    // actions to the transitions.
    for (Ov_Slot_Key key : {Ov_START_DO_METHOD, Ov_INTERIM_DO_METHOD, Ov_ABORT_DO_METHOD, Ov_DO_METHOD})
        proto.Add(key, 0);
    proto.Add(Ov_CONTINUOUS, true);
    proto.Add(Ov_RUN_ALSO, false);
    proto.Add(Ov_ACTIVE, true);
    proto.Add(Ov_PRIORITY, 1.0);
    proto.Add(Ov_CURRENT_STATE, 0);
    proto.Add(Ov_OWNER_DEPTH, -1);
    for (Ov_Slot_Key key : {Ov_LAST_WINDOW, Ov_MULTI_OWNERS, Ov_MULTI_FEEDBACK_OWNERS})
        proto.Add(key, 0);
    proto.Add(Ov_ALL_WINDOWS, false);
    proto.Add(Ov_LAST_WINDOWS, 0);
    proto.Add(Ov_INTER_LIST, 0);
    proto.Add(Ov_DEPENDS_ON_PRIORITY, maintain_inter_to_window_list_priority_formula);
    proto.Add(Ov_DEPENDS_ON_RANK_DEPTH, maintain_inter_to_window_list_rank_formula);
    proto.Add(Ov_DEPENDS_ON_MULTI_OWNERS, maintain_inter_for_multi_owners_formula);
    // Each interactor's command is a part in this slot; Set_Old_Owner_To_Me looks it up there.
    proto.Add_Part(Ov_COMMAND, Ov_Command.Create("Ov_Command_in_Interactor"));
    for (Ov_Slot_Key key : {Ov_START_OBJECT, Ov_START_CHAR, Ov_FIRST_X, Ov_FIRST_Y, Ov_INTERIM_X, Ov_INTERIM_Y,
                            Ov_WINDOW, Ov_CURRENT_OBJECT, Ov_VALUE, Ov_OLD_VALUE, Ov_INTERIM_VALUE,
                            Ov_OLD_INTERIM_VALUE, Ov_OBJECT_MODIFIED})
        proto.Add(key, 0);
    proto.Add(Ov_SET_COMMAND_OLD_OWNER, Ov_Set_Old_Owner_To_Me);
    proto.Add(Ov_INTER_BEEP_ON_ABORT, true);
    proto.Add(Ov_CHECK_INACTIVE_COMMANDS, true);
    proto.Add(Ov_USER_ID, -2);
    // The same -2 that Stop and Abort write back when an interaction ends.
    proto.Add(Ov_INTERNAL_USER_ID, -2);
    // An instance never reads its prototype's state.
    for (Ov_Slot_Key key : {Ov_LAST_WINDOW, Ov_LAST_WINDOWS, Ov_CURRENT_STATE, Ov_OLD_VALUE, Ov_INTERNAL_USER_ID})
        proto.Set_Inherit_Rule(key, 0);
    Ov_Interactor = proto;
}

namespace {

// Linking the prototype links its module, though nothing calls the module by name.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_basics_link = &Inter_Basics_Module;

}  // namespace
