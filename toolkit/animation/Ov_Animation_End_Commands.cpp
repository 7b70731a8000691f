/*
 * Restarts an animator whose motion has just ended, either in the same direction or reversed. The
 * DO methods take the animator from the command's SAVED_OLD_OWNER and share one routine, which
 * picks the two ends from the animator's queue or from two slots. The abort method reaches the
 * animator as the command's owner instead and empties that queue, so a later restart falls back to
 * the two slots.
 */
#include "animation/Ov_Animation_End_Commands.h"

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"

constinit Ov_Object Ov_Animation_Wrap_Command;
constinit Ov_Object Ov_Animation_Bounce_Command;

namespace {

// Starts the animator again over its queue from phase 0 (reversed first when asked), or
// between its two ends, from `from` to `to`.
void Start_Again(const Ov_Object& animator, bool backwards, Ov_Slot_Key from, Ov_Slot_Key to)
{
    if (!animator.Is_Valid())
        return;
    const Ov_Value queued = animator.Get(Ov_VALUES, Ov_QUIET_READ);
    // Fewer than two values give no segment to run, so such a list counts as no queue. With 10,
    // 20, 30 queued, a wrap runs from 10 to 20; a bounce stores 30, 20, 10 and runs from 30 to 20.
    if (queued.Get_Tag() == Ov_VALUE_LIST_TAG && Ov_Value_List(queued).Length() >= 2) {
        Ov_Value_List values(queued);
        if (backwards) {
            values = Ov_Reverse_Value_List(values);
            // The reversed list is stored back, so the next bounce reverses it again and restores
            // the first order.
            Ov_Set_Creating(animator, Ov_VALUES, Ov_Value(values.To_Wrapper()));
        }
        Ov_Set_Creating(animator, Ov_CURRENT_PHASE, 0);
        Ov_Begin_Animation(animator, values.Get_Nth(0), values.Get_Nth(1));
        return;
    }
    Ov_Begin_Animation(animator, Ov_Value(animator.Get(from, Ov_GET_ERROR_VALUE)),
                       Ov_Value(animator.Get(to, Ov_GET_ERROR_VALUE)));
}

void Wrap_Do(Ov_Object command)
{
    Start_Again(Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER), false, Ov_VALUE_1, Ov_VALUE_2);
}

void Bounce_Do(Ov_Object command)
{
    Start_Again(Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER), true, Ov_VALUE_2, Ov_VALUE_1);
}

void Discard_Intermediate_Values(Ov_Object command)
{
    Ov_Object animator = command.Get_Owner(Ov_QUIET_READ);
    if (animator.Is_Valid())
        Ov_Set_Creating(animator, Ov_VALUES, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
}

Ov_Object_Method::Wrapper wrap_do_wrapper(Wrap_Do, "wrap_do");
Ov_Object_Method::Wrapper bounce_do_wrapper(Bounce_Do, "bounce_do");
Ov_Object_Method::Wrapper discard_wrapper(Discard_Intermediate_Values, "discard_intermediate_values");

Ov_Object Make_End_Command(const char* name, const Ov_Object_Method& end)
{
    Ov_Object command = Ov_Command.Create(name);
    command.Set(Ov_DO_METHOD, Ov_Value(end));
    command.Set(Ov_ABORT_DO_METHOD, Ov_Value(discard_intermediate_values));
    return command;
}

}  // namespace

// Defined after the wrappers they point to, because static objects in one file are initialized in
// order of definition.
const Ov_Object_Method wrap_do(&wrap_do_wrapper, Wrap_Do);
const Ov_Object_Method bounce_do(&bounce_do_wrapper, Bounce_Do);
const Ov_Object_Method discard_intermediate_values(&discard_wrapper, Discard_Intermediate_Values);

Ov_Value_List Ov_Reverse_Value_List(const Ov_Value_List& list)
{
    // No data is not the same as empty: an empty list gives a new empty list.
    if (!list.Has_Data())
        return Ov_Value_List();
    Ov_Value_List reversed = Ov_Value_List::New_Empty_List();
    Ov_Value_List walked = list;
    // Each value goes in front of the earlier ones: 1, 2, 3 grows as 1, then 2 1, then 3 2 1.
    for (walked.Start(); !walked.Past_Last(); walked.Next())
        reversed.Add(walked.Get(), false);
    return reversed;
}

void Ov_Make_Animation_End_Commands()
{
    Ov_Animation_Wrap_Command = Make_End_Command("Ov_Animation_Wrap_Command", wrap_do);
    Ov_Animation_Bounce_Command = Make_End_Command("Ov_Animation_Bounce_Command", bounce_do);
}

void Ov_Release_Animation_End_Commands()
{
    Ov_Animation_Wrap_Command = Ov_Object();
    Ov_Animation_Bounce_Command = Ov_Object();
}
