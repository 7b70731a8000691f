/*
 * Drives an animator through its own slots. Ov_RUNNING is the gate: each transition flips it first
 * and then calls the method held in the matching slot, START_DO_METHOD for a begin,
 * ABORT_DO_METHOD for a cancel and DO_METHOD for a finish, so a replaced method takes part without
 * changes here. Ov_Apply_Animator_Value copies VALUE into the animated slots, and the command
 * chain functions walk parent links and run one method on each command that has it.
 */
#include "animation/Ov_Animator_Control.h"

#include <iostream>

#include "animation/Animation_Constraint.h"

#include "animation/Ov_Animation_Chain_internal.h"
#include "animation/Ov_Animation_Method_Types.h"
#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"

namespace {

bool Running(const Ov_Object& animator)
{
    return bool(animator.Get(Ov_RUNNING));
}

// Writes one animated slot, on behalf of the constraint when there is one.
void Write_Animated_Slot(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, Ov_Constraint* constraint)
{
    if (constraint) {
        Ov_Slot slot = object.Get_Slot(key);
        slot.Set(value, constraint);
        slot.Invalidate(constraint);
    } else {
        Ov_Object(object).Set(key, value, Ov_SET_KEEP_CONSTRAINTS | Ov_SET_ANIMATOR_WRITE);
    }
}

}  // namespace

void Ov_Begin_Animation(const Ov_Object& animator, const Ov_Value& start, const Ov_Value& end)
{
    if (Running(animator))
        return;
    Ov_Object started = animator;
    // Set before START_DO_METHOD runs, because Ov_Finish_Animation and Ov_Cancel_Animation return
    // early for an animator that is not running; a start method could otherwise not end the
    // animation at once.
    started.Set(Ov_RUNNING, true);
    if (start != Ov_No_Value) {
        started.Set(Ov_VALUE_1, start);
        started.Set(Ov_VALUE, start);
        Ov_Apply_Animator_Value(animator);
    }
    if (end != Ov_No_Value)
        started.Set(Ov_VALUE_2, end);
    Ov_Anim_Call_Object_Method(animator, Ov_START_DO_METHOD);
}

void Ov_Redirect_Animation(const Ov_Object& animator, const Ov_Value& new_end)
{
    if (!Running(animator))
        return;
    Ov_Anim_Update_Method method = animator.Get(Ov_INTERRUPT_METHOD, Ov_QUIET_READ);
    if (method.Is_Valid())
        method(animator, new_end);
}

void Ov_Cancel_Animation(const Ov_Object& animator)
{
    if (!Running(animator))
        return;
    // Cleared before the method runs, so a command in the chain can begin a new animation on this
    // animator, and a nested cancel or finish does nothing.
    Ov_Object(animator).Set(Ov_RUNNING, false);
    Ov_Anim_Call_Object_Method(animator, Ov_ABORT_DO_METHOD);
}

void Ov_Finish_Animation(const Ov_Object& animator)
{
    if (!Running(animator))
        return;
    Ov_Object(animator).Set(Ov_RUNNING, false);
    Ov_Anim_Call_Object_Method(animator, Ov_DO_METHOD);
}

void Ov_Apply_Animator_Value(const Ov_Object& animator)
{
    const Ov_Value slots = animator.Get(Ov_SLOT_TO_ANIMATE, Ov_QUIET_READ);
    const Ov_Value value = animator.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    Ov_Constraint* constraint = Animation_Constraint::Of_Animator(animator);
    Ov_Object object = Ov_Quiet_Object(animator, Ov_OPERATES_ON);
    if (!value.Has_Value() || !object.Is_Valid())
        return;
    // A single slot takes VALUE whole, even when VALUE is itself a list; only a list of slots
    // spreads the items. Two slots and VALUE (10, 20, 30) write 10 and 20 and leave 30 unused.
    if (slots.Get_Tag() != Ov_VALUE_LIST_TAG) {
        Write_Animated_Slot(object, Ov_Slot_Key(std::uint16_t(Ov_Anim_Int_Of(slots))), value, constraint);
        return;
    }
    Ov_Value_List keys(slots);
    Ov_Value_List values(value);
    for (keys.Start(), values.Start(); !keys.Past_Last() && !values.Past_Last(); keys.Next(), values.Next())
        Write_Animated_Slot(object, Ov_Slot_Key(std::uint16_t(Ov_Anim_Int_Of(keys.Get()))), values.Get(), constraint);
}

void Ov_Run_Animator_Command_Chain(const Ov_Value& command, Ov_Slot_Key method_key, const Ov_Object& animator,
                                   bool skip_first)
{
    Ov_Run_Command_Chain(command, method_key, animator, skip_first, nullptr);
}

void Ov_Run_Command_Chain(const Ov_Value& command, Ov_Slot_Key method_key, const Ov_Object& owner, bool skip_first,
                          const Ov_Time* elapsed)
{
    Ov_Object current = Ov_Object_In(command);
    if (skip_first && current.Is_Valid())
        current = Ov_Quiet_Object(current, Ov_IMPLEMENTATION_PARENT);
    // Each step reads the next link after the method ran: a method may change the chain above it.
    for (; current.Is_Valid() && current.Is_Instance_Of(Ov_Command);
         current = Ov_Quiet_Object(current, Ov_IMPLEMENTATION_PARENT)) {
        const Ov_Value method_value = current.Get(method_key, Ov_GET_ERROR_VALUE);
        // A command without the method is passed over and does not end the walk: continue still
        // moves to its parent.
        if (!Ov_Object_Method::Holds_Type(method_value))
            continue;
        // Reset for each command, since a true left from an earlier run would end the walk after a
        // method that did not ask for it.
        Ov_Set_Creating(current, Ov_COMMAND_IS_ABORTING, false);
        Ov_Set_Creating(current, Ov_SAVED_OLD_OWNER, owner);
        if (elapsed)
            Ov_Set_Creating(current, Ov_ELAPSED_TIME, Ov_Value(elapsed->To_Wrapper()));
        if (Ov_Inter_Trace_Object_On(owner)) {
            std::cout << "%%Animator " << owner << " executing " << unsigned(method_key) << " of " << current << "="
                      << method_value;
            if (elapsed)
                std::cout << " at elapsedtime " << *elapsed;
            std::cout << std::endl;
        }
        Ov_Object_Method method = method_value;
        method(current);
        // Tested after the method, so the command that sets it has already run. In a chain A, B, C
        // where B sets it, A and B run and C does not.
        if (current.Get(Ov_COMMAND_IS_ABORTING, Ov_QUIET_READ).Is_Valid())
            break;
    }
}
