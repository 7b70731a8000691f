/*
 * Carries one animation from start to end with methods that reach each other through the
 * animator's slots. The start method registers a repeating timer and computes a first frame; each
 * tick turns the elapsed time into a fraction, the fraction into a value, and writes it. A tick
 * that reaches the end runs the interim method, which starts the next queued segment or finishes
 * through the do method. Value, queue and phase live in the animator's slots, not in this code.
 */
#include "animation/Ov_Animator_Methods.h"

#include <iostream>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Value_List.h"

namespace {

bool Traced(const Ov_Object& animator)
{
    return Ov_Inter_Trace_Object_On(animator);
}

void Start_Do(Ov_Object animator)
{
    const Ov_Time delay = Ov_Anim_Timer_Interval(animator.Get(Ov_REPEAT_DELAY));
    if (Traced(animator))
        std::cout << "Animator Start of " << animator << " delay = " << delay << std::endl;
    // Registered before the first frame, so that an animation method that ends the animation at
    // once has a timer to stop. In the other order the timer would be registered after the end and
    // keep ticking.
    Ov_Register_Timer(delay, animator, Ov_ANIMATION_METHOD, false);
    Ov_Timer_Method animation = animator.Get(Ov_ANIMATION_METHOD, Ov_QUIET_READ);
    if (animation.Is_Valid()) {
        Ov_Time first_frame(0u);
        animation(animator, first_frame);
    }
    Ov_Apply_Animator_Value(animator);
}

void Interrupt(Ov_Object animator, Ov_Value new_value)
{
    if (animator.Get(Ov_INTERRUPTIBLE, Ov_QUIET_READ).Is_Valid()) {
        // Read before the cancel, because an abort method may move VALUE, as Exaggerated_Abort_Do
        // does.
        const Ov_Value current = animator.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
        if (Traced(animator))
            std::cout << "Animator Interrupt of " << animator << "; restarting from value " << current
                      << " towards new value " << new_value << std::endl;
        // The restart needs this cancel, as Ov_Begin_Animation ignores a running animator. When
        // VALUE already equals the new end, the animator just stays stopped.
        Ov_Cancel_Animation(animator);
        if (current != new_value)
            Ov_Begin_Animation(animator, current, new_value);
        return;
    }
    if (Traced(animator))
        std::cout << "Animator Interrupt of " << animator << "(running uninterrupted); got new value " << new_value
                  << std::endl;
    Ov_Value_List values(animator.Get(Ov_VALUES, Ov_QUIET_READ));
    int phase = Ov_Anim_Int_Of(animator.Get(Ov_CURRENT_PHASE, Ov_QUIET_READ));
    // Segment p runs from item p to item p + 1, so a queue of n items is in use only for phases 0
    // to n - 2.
    if (phase < 0 || phase >= values.Length() - 1) {
        // No queue in use: the running segment becomes the start of a new one.
        values = Ov_Value_List::New_Empty_List();
        values.Add(animator.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE));
        values.Add(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE));
        Ov_Set_Creating(animator, Ov_CURRENT_PHASE, 0);
    }
    // If 0 to 100 is running with no queue and 50 arrives, VALUES becomes (0, 100, 50) with phase
    // 0.
    values.Add(new_value);
    Ov_Set_Creating(animator, Ov_VALUES, Ov_Value(values.To_Wrapper()));
    Ov_Apply_Animator_Value(animator);
}

void Interim_Do(Ov_Object animator)
{
    if (Traced(animator))
        std::cout << "Animator Interim Do of " << animator << std::endl;
    Ov_Value_List values(animator.Get(Ov_VALUES, Ov_QUIET_READ));
    int phase = Ov_Anim_Int_Of(animator.Get(Ov_CURRENT_PHASE, Ov_QUIET_READ));
    const int last_start = values.Length() - 1;
    // With (0, 100, 50) last_start is 2. The end of the first segment moves the phase from 0 to 1
    // and starts 100 to 50; the end of the second moves it to 2 and finishes. Phase 2 also tells
    // Interrupt that this queue is used up.
    if (phase < last_start) {
        ++phase;
        Ov_Set_Creating(animator, Ov_CURRENT_PHASE, phase);
    }
    if (phase < last_start) {
        // The next queued value follows: a fresh timer, so the new segment's time starts at 0.
        Ov_Stop_Timer(animator, Ov_ANIMATION_METHOD);
        animator.Set(Ov_VALUE_1, values.Get_Nth(phase));
        animator.Set(Ov_VALUE_2, values.Get_Nth(phase + 1));
        // Called directly, since Ov_RUNNING is still true here and Ov_Begin_Animation would return
        // without starting the segment.
        Ov_Anim_Call_Object_Method(animator, Ov_START_DO_METHOD);
    } else {
        Ov_Finish_Animation(animator);
    }
    Ov_Apply_Animator_Value(animator);
}

void Animation(Ov_Object animator, Ov_Time& elapsed)
{
    animator.Set(Ov_ELAPSED_TIME, elapsed.To_Wrapper());
    Ov_Timing_Function timing = animator.Get(Ov_TIMING_FUNCTION);
    const float fraction = timing(animator, elapsed);
    const Ov_Value start = animator.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE);
    const Ov_Value end = animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    Ov_Path_Function path = animator.Get(Ov_PATH_FUNCTION);
    animator.Set(Ov_VALUE, path(animator, start, end, fraction));
    if (Traced(animator))
        std::cout << "Animator Animation of " << animator << ", time=" << elapsed
                  << ", duration=" << animator.Get(Ov_CURRENT_DURATION, Ov_QUIET_READ)
                  << ", val=" << animator.Get(Ov_VALUE, Ov_QUIET_READ) << std::endl;
    // A fraction of 1 in the first frame has to wait for a later tick, so that the animation does
    // not end while Start_Do is still running.
    if (fraction >= 1.0f && !elapsed.Is_Zero()) {
        // The path function may have settled the end (a list path moves it onto its list):
        // the slot's end is the one reached.
        animator.Set(Ov_VALUE, Ov_Value(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE)));
        Ov_Anim_Call_Object_Method(animator, Ov_INTERIM_DO_METHOD);
    }
    // Also reached after the interim method has ended the animation, so VALUE must by then hold
    // what the slot is to keep.
    Ov_Apply_Animator_Value(animator);
}

void Abort_Do(Ov_Object animator)
{
    if (Traced(animator))
        std::cout << "Animator Abort of " << animator << std::endl;
    // Stopped before the chain runs, so that a command which starts this animator again keeps its
    // new timer.
    Ov_Stop_Timer(animator, Ov_ANIMATION_METHOD);
    Ov_Apply_Animator_Value(animator);
    Ov_Run_Animator_Command_Chain(animator.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE), Ov_ABORT_DO_METHOD, animator, false);
}

void Do(Ov_Object animator)
{
    const Ov_Value end = animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    if (Traced(animator))
        std::cout << "Animator Do of " << animator << " setting value to " << end << std::endl;
    // A finish called partway jumps to the end: 0 to 100 finished at 40 writes 100.
    animator.Set(Ov_VALUE, end);
    Ov_Stop_Timer(animator, Ov_ANIMATION_METHOD);
    Ov_Apply_Animator_Value(animator);
    Ov_Run_Animator_Command_Chain(animator.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE), Ov_DO_METHOD, animator, false);
}

Ov_Object_Method::Wrapper start_do_wrapper(Start_Do, "Ov_Animator_Start_Do");
Ov_Anim_Update_Method::Wrapper interrupt_wrapper(Interrupt, "Ov_Animator_Interrupt");
Ov_Object_Method::Wrapper interim_do_wrapper(Interim_Do, "Ov_Animator_Interim_Do");
Ov_Timer_Method::Wrapper animation_wrapper(Animation, "Ov_Animator_Animation");
Ov_Object_Method::Wrapper abort_do_wrapper(Abort_Do, "Ov_Animator_Abort_Do");
Ov_Object_Method::Wrapper do_wrapper(Do, "Ov_Animator_Do");

}  // namespace

const Ov_Object_Method Ov_Animator_Start_Do(&start_do_wrapper, Start_Do);
const Ov_Anim_Update_Method Ov_Animator_Interrupt(&interrupt_wrapper, Interrupt);
const Ov_Object_Method Ov_Animator_Interim_Do(&interim_do_wrapper, Interim_Do);
const Ov_Timer_Method Ov_Animator_Animation(&animation_wrapper, Animation);
const Ov_Object_Method Ov_Animator_Abort_Do(&abort_do_wrapper, Abort_Do);
const Ov_Object_Method Ov_Animator_Do(&do_wrapper, Do);
