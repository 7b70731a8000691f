#include "object_types/types/Timer_Methods.h"

#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Behaviour_Engine.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

// How long the pause flag and the TICK word show.
constexpr std::uint32_t Flash_Milliseconds = 300;

// The timer of a Timer Controls command or of the Step button's command: three owners up.
Ov_Object Timer_Above(const Ov_Object& command)
{
    return command.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ);
}

// The list without destroyed objects and without `removed`, with `added` at its end
// unless it is there already. A new list, so that whatever reads the slot sees the change.
Ov_Value Timers_Changed(const Ov_Value_List& list, const Ov_Object& removed, const Ov_Object& added)
{
    Ov_Value_List changed = Ov_Value_List::New_Empty_List();
    bool has_added = false;
    for (const Ov_Object& timer : Ov_Objects_In(list)) {
        if (!timer.Is_Valid() || timer == removed)
            continue;
        has_added = has_added || timer == added;
        changed.Add(Ov_Value(timer.To_Wrapper()));
    }
    if (added.Is_Valid() && !has_added)
        changed.Add(Ov_Value(added.To_Wrapper()));
    return Ov_Value(changed.To_Wrapper());
}

void Change_Timer_List(Ov_Object menubar, const Ov_Object& removed, const Ov_Object& added)
{
    if (!menubar.Is_Valid())
        return;
    menubar.Set(TIMER_LIST, Timers_Changed(Ov_Quiet_List(menubar, TIMER_LIST), removed, added),
                Ov_SET_MAY_CREATE);
}

// [SECTION] Switching on and off

void Timer_Do(Ov_Object command)
{
    const bool on = Whole_Or_Object_Truth(Ov_Lenient_Object(command, Ov_VALUE), Ov_VALUE);
    command.Set(Ov_VALUE, on, Ov_SET_MAY_CREATE);
    Ov_Object timer = Timer_Above(command);
    if (!timer.Is_Valid())
        return;
    command.Set(Ov_OBJECT_MODIFIED, timer, Ov_SET_MAY_CREATE);
    command.Set(Ov_OLD_VALUE, Whole_Or_Object_Truth(timer, Ov_ACTIVE), Ov_SET_MAY_CREATE);
    timer.Set(Ov_ACTIVE, on);
    Ov_Object menubar = Ov_Lenient_Object(command, MENUBAR);
    if (on && Whole_Or_Object_Truth(menubar, PAUSED)) {
        menubar.Set(PAUSE_FLASH, true, Ov_SET_MAY_CREATE);
        Ov_Register_Timer(Ov_Time(Flash_Milliseconds), menubar, Ov_ANIMATION_METHOD, true);
    }
}

void Set_Active_From(const Ov_Object& command, Ov_Slot_Key key)
{
    Ov_Object timer = Ov_Lenient_Object(command, Ov_OBJECT_MODIFIED);
    if (timer.Is_Valid())
        timer.Set(Ov_ACTIVE, Whole_Or_Object_Truth(command, key));
}

void Timer_Undo(Ov_Object command)
{
    Set_Active_From(command, Ov_OLD_VALUE);
}

void Timer_Redo(Ov_Object command)
{
    Set_Active_From(command, Ov_VALUE);
}

void Menubar_Blink(Ov_Object menubar, Ov_Time&)
{
    menubar.Set(PAUSE_FLASH, false, Ov_SET_MAY_CREATE);
}

// [SECTION] Ticks

void Timer_Tick_Do(Ov_Object command)
{
    Ov_Object interactor = command.Get_Owner(Ov_LENIENT_READ);
    Ov_Object timer = interactor.Get_Owner(Ov_LENIENT_READ);
    if (!timer.Is_Valid())
        return;
    // Every firing of one pass of the main loop reports the same elapsed time: the firings
    // after the first are ticks the pass came too late for, and are dropped.
    const Ov_Value& elapsed_value = command.Get(Ov_ELAPSED_TIME, Ov_LENIENT_READ);
    const long elapsed = Ov_Time::Holds_Type(elapsed_value) ? long(Ov_Time(elapsed_value).Get_Milliseconds()) : -1;
    const Ov_Value& last = command.Get(LAST_TICK, Ov_LENIENT_READ);
    if (elapsed >= 0 && last.Get_Tag() == Ov_LONG_TAG && long(last) == elapsed)
        return;
    command.Set(LAST_TICK, Ov_Value(elapsed), Ov_SET_MAY_CREATE);

    flash_object(timer);
    Ov_Object event = timer_tick_event(timer);
    if (!event.Is_Valid())
        return;
    // The timer's ACTIONS is the behaviour holder taught for its Tick event (passed up from
    // the Step button); the timer itself holds no behaviour.
    run_event_behavior(event, Ov_Lenient_Object(timer, ACTIONS));
    Ov_Object handler = Ov_Lenient_Object(interactor, Ov_UNDO_HANDLER);
    if (!handler.Is_Valid())
        return;
    const Ov_Value& method = handler.Get(Ov_REGISTER_COMMAND, Ov_LENIENT_READ);
    if (Ov_Register_Command_Method::Holds_Type(method)) {
        Ov_Register_Command_Method registering = method;
        if (registering.Is_Valid())
            registering(handler, event);
    }
}

void Blink_Timer(Ov_Object command)
{
    Ov_Object timer = Timer_Above(command);
    if (timer.Is_Valid())
        flash_object(timer);
}

// [SECTION] When a timer runs

// Whether the value is there at all: a missing slot reads as ZERO or an error.
bool Present(const Ov_Value& value)
{
    return value.Has_Value() && value.Get_Tag() != Ov_ZERO_TAG;
}

Ov_Value Owner_Active_And_Waiting(Ov_Object& interactor)
{
    Ov_Object timer = Ov_Lenient_Object(interactor, Ov_OWNER);
    if (!Whole_Or_Object_Truth(timer, Ov_ACTIVE))
        return false;
    Ov_Object holder = timer;
    while (holder.Is_Valid() && !Present(holder.Get(MENUBAR, Ov_LENIENT_READ))) {
        if (Ghost_Group.Is_Valid() && holder.Is_Instance_Of(Ghost_Group))
            return false;
        holder = Ov_Lenient_Object(holder, Ov_OWNER);
    }
    if (!holder.Is_Valid() || (Ghost_Group.Is_Valid() && holder.Is_Instance_Of(Ghost_Group)))
        return false;
    Ov_Object menubar = Ov_Lenient_Object(holder, MENUBAR);
    if (!menubar.Is_Valid() || Whole_Or_Object_Truth(menubar, PAUSED))
        return false;
    Ov_Object control = Ov_Lenient_Object(menubar, BEHAVIOR_CONTROL);
    const Ov_Value& dialog = control.Is_Valid() ? control.Get(DIALOG_NAME, Ov_LENIENT_READ) : Ov_Value();
    return (dialog.Get_Tag() == Ov_INT_TAG || dialog.Get_Tag() == Ov_LONG_TAG) && dialog.Payload_Int() == 0;
}

Ov_Value Start_Stop_Interactor(Ov_Object& interactor)
{
    const bool active = Whole_Or_Object_Truth(interactor, Ov_ACTIVE);
    const bool was_active = Whole_Or_Object_Truth(interactor, TIMER_RUNNING, Ov_GET_NO_DEPENDENCY);
    if (active == was_active)
        return active;
    interactor.Set(TIMER_RUNNING, active, Ov_SET_MAY_CREATE);
    Ov_Object timer = Ov_Quiet_Object(interactor, Ov_OWNER);
    Ov_Object menubar = Ov_Quiet_Object(interactor, MENUBAR);
    if (active) {
        Change_Timer_List(menubar, Ov_Object(), timer);
        // A fresh run: its first tick is never taken for a late one.
        Ov_Object command = Ov_Quiet_Object(interactor, Ov_COMMAND);
        if (command.Is_Valid())
            command.Set(LAST_TICK, Ov_Value(-1L), Ov_SET_MAY_CREATE);
        Ov_Inter_Explicit_Start(interactor, Ov_Object(), Ov_Inter_Default_Start_Char, Ov_Object(), 0, 0, false);
    } else {
        Change_Timer_List(menubar, timer, Ov_Object());
        Ov_Inter_Explicit_Abort(interactor, false);
    }
    return active;
}

Ov_Value Timer_Pace(Ov_Object& interactor)
{
    const Ov_Value& duration = Ov_Lenient_Object(interactor, Ov_OWNER).Get(Ov_DURATION, Ov_LENIENT_READ);
    std::uint32_t milliseconds = Ov_Time::Holds_Type(duration) ? Ov_Time(duration).Get_Milliseconds() : 1000;
    if (milliseconds < Timer_Minimum_Pace)
        milliseconds = Timer_Minimum_Pace;
    return Ov_Value(Ov_Time(milliseconds).To_Wrapper());
}

// The frame behind the clock is exactly the clock's size, and a picture without a ground is
// drawn opaque, its clear pixels included: while the timer is on, the clock gets the frame's
// red as its ground, so that the frame shows around the dial.
Ov_Wrapper* Timer_Picture_Ground(Ov_Object& picture)
{
    const bool on = Whole_Or_Object_Truth(Ov_Lenient_Object(picture, Ov_OWNER), Ov_ACTIVE);
    return (on ? Ov_Red : Ov_Null_Style).To_Wrapper();
}

Ov_Object_Method::Wrapper timer_do_wrapper(Timer_Do, "timer_do");
Ov_Object_Method::Wrapper timer_undo_wrapper(Timer_Undo, "timer_undo");
Ov_Object_Method::Wrapper timer_redo_wrapper(Timer_Redo, "timer_redo");
Ov_Object_Method::Wrapper timer_tick_do_wrapper(Timer_Tick_Do, "timer_tick_do");
Ov_Object_Method::Wrapper blink_timer_wrapper(Blink_Timer, "blink_timer");
Ov_Timer_Method::Wrapper menubar_blink_wrapper(Menubar_Blink, "menubar_blink_method");

}  // namespace

const Ov_Object_Method timer_do(&timer_do_wrapper, Timer_Do);
const Ov_Object_Method timer_undo(&timer_undo_wrapper, Timer_Undo);
const Ov_Object_Method timer_redo(&timer_redo_wrapper, Timer_Redo);
const Ov_Object_Method timer_tick_do(&timer_tick_do_wrapper, Timer_Tick_Do);
const Ov_Object_Method blink_timer(&blink_timer_wrapper, Blink_Timer);
const Ov_Timer_Method menubar_blink_method(&menubar_blink_wrapper, Menubar_Blink);

Ov_Formula owner_active_and_waiting(Owner_Active_And_Waiting, "owner_active_and_waiting");
Ov_Formula start_stop_interactor(Start_Stop_Interactor, "start_stop_interactor");
Ov_Formula timer_pace(Timer_Pace, "timer_pace");
Ov_Formula timer_picture_ground(Timer_Picture_Ground, "timer_picture_ground");

Ov_Object timer_tick_event(const Ov_Object& timer)
{
    Ov_Object step = Ov_Quiet_Object(Ov_Quiet_Object(timer, BUTTONS), BUTTONS);
    return Ov_Quiet_Object(Ov_Quiet_Object(step, Ov_COMMAND), Ov_IMPLEMENTATION_PARENT);
}

void timer_interactor_create_demon(const Ov_Object& interactor)
{
    Ov_Register_Eager_Slot(interactor, PREV_ACTIVE);
}

void timer_interactor_destroy_demon(const Ov_Object& interactor)
{
    Ov_Stop_Timer(interactor, Ov_ANIMATION_METHOD);
    Ov_Unregister_Eager_Slots(interactor);
    if (Whole_Or_Object_Truth(interactor, TIMER_RUNNING, Ov_GET_NO_DEPENDENCY))
        Change_Timer_List(Ov_Quiet_Object(interactor, MENUBAR),
                          Ov_Quiet_Object(interactor, Ov_OWNER), Ov_Object());
}
