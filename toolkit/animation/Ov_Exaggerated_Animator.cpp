/*
 * Splits one animation into stages that a sub-animator performs while its owner keeps the state.
 * Beginning the owner calls Ov_Exaggerator_Next_Stage, which picks a target and duration and
 * begins the sub; when the sub finishes, its DO_METHOD calls Ov_Exaggerator_Next_Stage on the
 * owner again. This loop goes on until no stage is left, and then the owner's interim method takes
 * the next queued value or finishes. The sub must have stopped before each new stage, and the
 * owner's state must be stored before the sub begins.
 */
#include "animation/Ov_Exaggerated_Animator.h"

#include <iostream>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "animation/Ov_Animator_Methods.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Value_List.h"

constinit Ov_Object Ov_Exaggerated_Animator;

namespace {

// The stages ~EXAGGERATOR_STATE~ names before the wiggles.
constexpr int Windup_Stage = -2;
// The state names the stage to run next, so it is one ahead of the running one: Motion_Stage
// during the windup, 0 during the motion and n + 1 during wiggle n.
constexpr int Motion_Stage = -1;

[[noreturn]] void Report_Short_List(const Ov_Object& animator, const Ov_Value& x, const char* what,
                                    const Ov_Value& given)
{
    std::cerr << "** Orvane_Error: " << "Exaggerated_Animator " << animator << " can't exaggerate " << x << " with the "
              << what << " " << given << std::endl;
    Ov_Fatal_Error();
}

// Item n of `value` when it is a list (which must have one), else `value` itself.
Ov_Value Item_For(const Ov_Object& animator, const Ov_Value& x, const char* what, const Ov_Value& value, int n)
{
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return value;
    Ov_Value_List items(value);
    // Only a list that is too short is an error; items beyond those of x are never looked at.
    if (n >= items.Length())
        Report_Short_List(animator, x, what, value);
    return items.Get_Nth(n);
}

void Exaggerated_Start_Do(Ov_Object animator)
{
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Exaggerated Start of " << animator << std::endl;
    // The prototype, Exaggerated_Do and Exaggerated_Abort_Do leave the state at Windup_Stage, so a
    // new animation opens with the windup.
    Ov_Exaggerator_Next_Stage(animator);
}

void Exaggerated_Sub_Do(Ov_Object sub)
{
    // Must come before the next stage: it stops the sub's timer, and in the other order it would
    // stop the timer the new stage has just registered. Ov_Finish_Animation has already cleared
    // the sub's Ov_RUNNING, so the sub can begin again.
    Ov_Animator_Do(sub);
    Ov_Exaggerator_Next_Stage(sub.Get_Owner(Ov_QUIET_READ));
}

void Exaggerated_Interim_Do(Ov_Object animator)
{
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Exaggerated Interim Do of " << animator << std::endl;
    const int phase = Ov_Anim_Int_Of(animator.Get(Ov_CURRENT_PHASE, Ov_QUIET_READ)) + 1;
    Ov_Set_Creating(animator, Ov_CURRENT_PHASE, phase);
    Ov_Value_List values(animator.Get(Ov_VALUES, Ov_QUIET_READ));
    // With VALUES (0, 100, 50) the phase has just gone from 0 to 1, and 1 < 2 makes 100 to 50 the
    // next motion. At phase 2 nothing follows and the animation finishes.
    if (phase < values.Length() - 1) {
        // The state is the motion's here: the next queued value is reached without a windup.
        animator.Set(Ov_VALUE_1, values.Get_Nth(phase));
        animator.Set(Ov_VALUE_2, values.Get_Nth(phase + 1));
        Ov_Exaggerator_Next_Stage(animator);
    } else {
        Ov_Finish_Animation(animator);
    }
    Ov_Apply_Animator_Value(animator);
}

void Exaggerated_Abort_Do(Ov_Object animator)
{
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Exaggerated Abort of " << animator << std::endl;
    const int state = Ov_Anim_Int_Of(animator.Get(Ov_EXAGGERATOR_STATE, Ov_QUIET_READ));
    // Cancelling runs the sub's ABORT_DO_METHOD and not its DO_METHOD, so no further stage is
    // started from here.
    Ov_Cancel_Animation(Ov_Quiet_Object(animator, Ov_SUB_ANIMATOR));
    // State 0 matches neither branch: an abort during the motion leaves VALUE where the motion had
    // got to.
    if (state == Motion_Stage)  // the windup was running
        animator.Set(Ov_VALUE, Ov_Value(animator.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE)));
    else if (state >= 1)  // a wiggle was running
        animator.Set(Ov_VALUE, Ov_Value(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE)));
    animator.Set(Ov_EXAGGERATOR_STATE, Windup_Stage);
}

void Exaggerated_Do(Ov_Object animator)
{
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Exaggerated Do of " << animator << std::endl;
    animator.Set(Ov_EXAGGERATOR_STATE, Windup_Stage);
    animator.Set(Ov_VALUE, Ov_Value(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE)));
}

Ov_Object_Method::Wrapper start_do_wrapper(Exaggerated_Start_Do, "Ov_Exaggerated_Animator_Start_Do");
Ov_Object_Method::Wrapper abort_do_wrapper(Exaggerated_Abort_Do, "Ov_Exaggerated_Animator_Abort_Do");
Ov_Object_Method::Wrapper interim_do_wrapper(Exaggerated_Interim_Do, "Ov_Exaggerated_Animator_Interim_Do");
Ov_Object_Method::Wrapper do_wrapper(Exaggerated_Do, "Ov_Exaggerated_Animator_Do");
Ov_Object_Method::Wrapper sub_do_wrapper(Exaggerated_Sub_Do, "Ov_Exaggerated_Sub_Do");

}  // namespace

const Ov_Object_Method Ov_Exaggerated_Animator_Start_Do(&start_do_wrapper, Exaggerated_Start_Do);
const Ov_Object_Method Ov_Exaggerated_Animator_Abort_Do(&abort_do_wrapper, Exaggerated_Abort_Do);
const Ov_Object_Method Ov_Exaggerated_Animator_Interim_Do(&interim_do_wrapper, Exaggerated_Interim_Do);
const Ov_Object_Method Ov_Exaggerated_Animator_Do(&do_wrapper, Exaggerated_Do);
const Ov_Object_Method Ov_Exaggerated_Sub_Do(&sub_do_wrapper, Exaggerated_Sub_Do);

Ov_Value Ov_Exaggerate_Value(const Ov_Object& animator, const Ov_Value& x, const Ov_Value& amount, bool toward,
                             const Ov_Value& r, float m)
{
    if (Ov_Is_Whole_Number(x) || x.Get_Tag() == Ov_FLOAT_TAG || x.Get_Tag() == Ov_DOUBLE_TAG) {
        const double value = Ov_Anim_Number_Of(x);
        // The amount is scaled by m before it is added or taken away, so amount 2 with m 0.75
        // moves the value by 1.5; a whole x of 100 moved down then gives 98.
        const double moved = double(float(Ov_Anim_Number_Of(amount)) * m);
        const double reference = Ov_Anim_Number_Of(r);
        // With x equal to r, away moves up and toward moves down, so the two directions stay
        // opposite even when start and end are the same.
        const bool up = toward ? value < reference : value >= reference;
        return Ov_Anim_Number_Value(up ? value + moved : value - moved, Ov_Is_Whole_Number(x));
    }
    if (x.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Value_List items(x);
        Ov_Value_List result = Ov_Value_List::New_Empty_List();
        int n = 0;
        // Each item picks its own direction from its own reference, so one item of a list may go
        // up while another goes down.
        for (items.Start(); !items.Past_Last(); items.Next(), ++n)
            result.Add(Ov_Exaggerate_Value(animator, items.Get(), Item_For(animator, x, "amounts", amount, n), toward,
                                           Item_For(animator, x, "targets", r, n), m));
        return Ov_Value(result.To_Wrapper());
    }
    std::cerr << "** Orvane_Error: " << "Exaggerated_Animator can't handle type of " << x << std::endl;
    Ov_Fatal_Error();
}

void Ov_Exaggerator_Next_Stage(const Ov_Object& animator)
{
    Ov_Object exaggerated = animator;
    Ov_Object sub = Ov_Quiet_Object(exaggerated, Ov_SUB_ANIMATOR);
    if (!exaggerated.Is_Valid() || !sub.Is_Valid())
        return;
    const int state = Ov_Anim_Int_Of(exaggerated.Get(Ov_EXAGGERATOR_STATE, Ov_QUIET_READ));
    const Ov_Value start = exaggerated.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE);
    const Ov_Value end = exaggerated.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    // The stage starts where the last one left the slot; a sub-animator that never ran
    // starts at the animation's start. (A value of 0 counts: it is where the slot is.)
    Ov_Value current = sub.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    if (!current.Has_Value())
        current = start;
    std::uint32_t duration = 0;
    Ov_Value target;
    int next = 0;
    if (state == Windup_Stage) {
        duration = Ov_Anim_Milliseconds_Of(exaggerated.Get(Ov_WINDUP_DELAY, Ov_QUIET_READ));
        // The reference is the end, so the windup goes away from it: 0 to 100 with amount 5 winds
        // up to -5, and 100 to 0 winds up to 105.
        target = Ov_Exaggerate_Value(exaggerated, start, exaggerated.Get(Ov_WINDUP_AMOUNT, Ov_QUIET_READ), false, end,
                                     1.0f);
        next = Motion_Stage;
    } else if (state == Motion_Stage) {
        duration = Ov_Anim_Milliseconds_Of(exaggerated.Get(Ov_CURRENT_DURATION, Ov_QUIET_READ));
        target = end;
        // Stored even when WIGGLES is 0; the next call then finds 0 >= 0 and ends the animation.
        next = 0;
    } else {
        const int wiggles = Ov_Anim_Int_Of(exaggerated.Get(Ov_WIGGLES, Ov_QUIET_READ));
        const int phase = Ov_Anim_Int_Of(exaggerated.Get(Ov_CURRENT_PHASE, Ov_QUIET_READ));
        const int queued = Ov_Value_List(exaggerated.Get(Ov_VALUES, Ov_QUIET_READ)).Length();
        // A queued value cuts the wiggles short: with VALUES (0, 100, 50) and phase 0, 1 < 2 holds
        // and the motion to 50 comes next. The last test also keeps a WIGGLES of 0 away from the
        // division below.
        if (phase + 1 < queued - 1 || state < 0 || state >= wiggles) {
            // The sub-animator rests at the end too: it writes its value once more as its
            // last tick returns, after this stage's end has been written.
            sub.Set(Ov_VALUE, end);
            exaggerated.Set(Ov_VALUE, end);
            // Lets a queued value start with its motion; if the animation finishes instead,
            // Exaggerated_Do puts the windup back.
            exaggerated.Set(Ov_EXAGGERATOR_STATE, Motion_Stage);
            Ov_Anim_Call_Object_Method(exaggerated, Ov_INTERIM_DO_METHOD);
            // The interim method may already have begun the sub on the next motion, so nothing
            // below may run.
            return;
        }
        // For 0 to 100 in whole numbers with amount 2 and four wiggles, the factors 1, 0.75, 0.5
        // and 0.25 give the targets 102, 98, 101 and 99.
        duration = Ov_Anim_Milliseconds_Of(exaggerated.Get(Ov_WIGGLE_DELAY, Ov_QUIET_READ));
        // Even wiggles overshoot the end, odd ones fall short of it, each smaller.
        target = Ov_Exaggerate_Value(exaggerated, end, exaggerated.Get(Ov_WIGGLE_AMOUNT, Ov_QUIET_READ), state % 2 == 1,
                                     start, 1.0f - float(state) / float(wiggles));
        next = state + 1;
    }
    // Stored before the sub begins, because the end of the sub's stage leads back here and reads
    // it.
    exaggerated.Set(Ov_EXAGGERATOR_STATE, next);
    // Set before the begin, since the sub's start method reads REPEAT_DELAY, which follows from
    // the speed, for its timer.
    sub.Set(Ov_DURATION, Ov_Anim_Time_Value(duration));
    Ov_Begin_Animation(sub, current, target);
}

void Ov_Make_Exaggerated_Animator()
{
    Ov_Object sub = Ov_Animator.Create("Ov_Exaggerated_Sub_Animator");
    // This method links the stages; with the plain do method the sub would stop after the windup.
    sub.Set(Ov_DO_METHOD, Ov_Value(Ov_Exaggerated_Sub_Do));
    // It writes straight into what its owner animates, with the animator-write flags that
    // the owner's constraint ignores.
    sub.Set(Ov_SLOT_TO_ANIMATE, Ov_From_Owner(Ov_SLOT_TO_ANIMATE));
    sub.Set(Ov_OPERATES_ON, Ov_From_Owner(Ov_OPERATES_ON));

    Ov_Object animator = Ov_Animator.Create("Ov_Exaggerated_Animator");
    animator.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Start_Do));
    animator.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Abort_Do));
    animator.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Interim_Do));
    animator.Set(Ov_DO_METHOD, Ov_Value(Ov_Exaggerated_Animator_Do));
    // With these defaults the windup and four wiggles add about 200 + 4 x 100 = 600 ms to the
    // motion's own duration.
    animator.Add(Ov_WINDUP_DELAY, Ov_Anim_Time_Value(200));
    animator.Add(Ov_WINDUP_AMOUNT, 5);
    animator.Add(Ov_WIGGLE_DELAY, Ov_Anim_Time_Value(100));
    animator.Add(Ov_WIGGLE_AMOUNT, 2);
    animator.Add(Ov_WIGGLES, 4);
    animator.Add(Ov_EXAGGERATOR_STATE, Windup_Stage);
    // Makes the animator the sub's owner, which the two owner formulas above and
    // Exaggerated_Sub_Do depend on.
    animator.Add_Part(Ov_SUB_ANIMATOR, sub);
    // The owner's VALUE follows the sub's through this formula, while the stage, abort and do
    // methods also set it directly.
    animator.Set(Ov_VALUE, Ov_From_Part(Ov_SUB_ANIMATOR, Ov_VALUE).Persistent_Constraint());
    Ov_Exaggerated_Animator = animator;
}

void Ov_Release_Exaggerated_Animator()
{
    Ov_Exaggerated_Animator = Ov_Object();
}
