/*
 * Builds the prototypes of several simple animators and supplies the two timer methods that work
 * out VALUE themselves instead of asking a timing function. Each Make function creates an instance
 * of Ov_Animator, so that prototype must exist first, and stores the result in a global. On a tick
 * the stepping method passes VALUE to Ov_Step_Number or Ov_Step_List, and the blink method swaps
 * between two values; both write VALUE back and apply it. The remaining prototypes set no timer
 * method here and differ by path function and slots.
 */
#include "animation/Ov_Simple_Animators.h"

#include <iostream>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "animation/Ov_Path_Functions.h"
#include "animation/Ov_Point_List_Morph.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"

// constinit guarantees constant initialization, so these handles are already null objects before
// any startup code runs.
constinit Ov_Object Ov_Stepping_Animator;
constinit Ov_Object Ov_Style_Animator;
constinit Ov_Object Ov_Blink_Animator;
constinit Ov_Object Ov_Through_List_Animator;
constinit Ov_Object Ov_Object_In_Owner_Animator;
constinit Ov_Object Ov_Point_List_Animator;

namespace {

// With VALUE 0, increment 5 and VALUE_2 12, the ticks give 5, 10 and 12, and the clamped last step
// runs INTERIM_DO_METHOD at once. With VALUE_2 10 they give 5 and 10, and only a third tick, which
// leaves 10 unchanged, runs it.
void Stepping_Animation(Ov_Object animator, Ov_Time& elapsed)
{
    animator.Set(Ov_ELAPSED_TIME, elapsed.To_Wrapper());
    // The start's own call shows the start value: the first step waits for the timer.
    if (elapsed.Is_Zero())
        return;
    const Ov_Value current = animator.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    const Ov_Value step = animator.Get(Ov_SMALL_INCREMENT, Ov_GET_ERROR_VALUE);
    const Ov_Value target = animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    bool more = false;
    const Ov_Value stepped = current.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Step_List(current, step, target, more)
                                                                     : Ov_Step_Number(current, step, target, more);
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Stepper Animation " << animator << " new value " << stepped << std::endl;
    // VALUE is stored before INTERIM_DO_METHOD runs, so that method sees the final number;
    // applying comes last and so follows whatever the method did to the animator.
    animator.Set(Ov_VALUE, stepped);
    if (!more)
        Ov_Anim_Call_Object_Method(animator, Ov_INTERIM_DO_METHOD);
    Ov_Apply_Animator_Value(animator);
}

// The state is VALUE itself: equal to VALUE_1 it becomes VALUE_2, and anything else, even a value
// that is neither, becomes VALUE_1. Elapsed time zero is not skipped, so the starting call already
// switches once.
void Blink_Animation(Ov_Object animator, Ov_Time& elapsed)
{
    animator.Set(Ov_ELAPSED_TIME, elapsed.To_Wrapper());
    const Ov_Value first = animator.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE);
    const bool showing_first = animator.Get(Ov_VALUE, Ov_GET_ERROR_VALUE) == first;
    animator.Set(Ov_VALUE, showing_first ? Ov_Value(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE)) : first);
    Ov_Apply_Animator_Value(animator);
}

// The wrappers stand before the methods that take their addresses, because objects in one file are
// initialized in the order of their definitions.
Ov_Timer_Method::Wrapper stepping_wrapper(Stepping_Animation, "Ov_Stepping_Animator_Animation");
Ov_Timer_Method::Wrapper blink_wrapper(Blink_Animation, "Ov_Blink_Animator_Animation");

}  // namespace

const Ov_Timer_Method Ov_Stepping_Animator_Animation(&stepping_wrapper, Stepping_Animation);
const Ov_Timer_Method Ov_Blink_Animator_Animation(&blink_wrapper, Blink_Animation);

// `more` is only ever set to true here, so the caller must clear it first; Ov_Step_List relies on
// this to gather one answer over many items. The type of the result follows `current` alone: int 3
// stepped by 1.5 gives 4.
Ov_Value Ov_Step_Number(const Ov_Value& current, const Ov_Value& step, const Ov_Value& target, bool& more)
{
    const bool integer = Ov_Is_Whole_Number(current);
    float value = float(current);
    const float increment = float(step);
    if (!target.Has_Value()) {
        more = true;
        return Ov_Anim_Number_Value(value + increment, integer);
    }
    const float goal = float(target);
    // With a target the step is a distance and the comparison picks the direction: 12 toward 0 by
    // 5 gives 7, 2, 0. Without one the sign of the step decides.
    if (value < goal) {
        value += increment;
        if (value > goal)
            value = goal;
        else
            more = true;
    } else if (value > goal) {
        value -= increment;
        if (value < goal)
            value = goal;
        else
            more = true;
    }
    return Ov_Anim_Number_Value(value, integer);
}

Ov_Value Ov_Step_List(const Ov_Value& current, const Ov_Value& step, const Ov_Value& target, bool& more)
{
    Ov_Value_List values(current), steps(step);
    // A target that is not a list counts as none, so the items then step without end.
    const bool targeted = target.Get_Tag() == Ov_VALUE_LIST_TAG;
    Ov_Value_List targets = targeted ? Ov_Value_List(target) : Ov_Value_List();
    Ov_Value_List stepped = Ov_Value_List::New_Empty_List();
    values.Start();
    steps.Start();
    targets.Start();
    // Values (0, 10) stepped by (5, 5) toward (5, 20) give (5, 15). The result is as long as the
    // shortest list taking part, and surplus values are dropped.
    for (; !values.Past_Last() && !steps.Past_Last() && !(targeted && targets.Past_Last());
         values.Next(), steps.Next(), targets.Next())
        stepped.Add(Ov_Step_Number(values.Get(), steps.Get(), targeted ? targets.Get() : Ov_No_Value, more));
    return Ov_Value(stepped.To_Wrapper());
}

void Ov_Make_Stepping_Animator()
{
    Ov_Object animator = Ov_Animator.Create("Ov_Stepping_Animator");
    animator.Set(Ov_ANIMATION_METHOD, Ov_Value(Ov_Stepping_Animator_Animation));
    animator.Add(Ov_SMALL_INCREMENT, 5);
    // The global is filled last, so it never refers to a half-configured prototype.
    Ov_Stepping_Animator = animator;
}

void Ov_Make_Style_Animator()
{
    Ov_Object animator = Ov_Animator.Create("Ov_Style_Animator");
    animator.Set(Ov_PATH_FUNCTION, Ov_Value(Ov_Style_Path));
    animator.Add(Ov_RGB_COLOR, true);
    Ov_Style_Animator = animator;
}

void Ov_Make_Blink_Animator()
{
    Ov_Object animator = Ov_Animator.Create("Ov_Blink_Animator");
    animator.Set(Ov_PATH_FUNCTION, Ov_Value(Ov_Step_Path));
    animator.Set(Ov_ANIMATION_METHOD, Ov_Value(Ov_Blink_Animator_Animation));
    // Through the timing web, a path length of 1 in 500 ms gives a current velocity of 2, hence a
    // repeat delay of 1000 / 2 = 500 ms.
    animator.Set(Ov_DURATION, Ov_Anim_Time_Value(500));
    animator.Set(Ov_VALUE_1, true);
    animator.Set(Ov_VALUE_2, false);
    Ov_Blink_Animator = animator;
}

void Ov_Make_Through_List_Animator()
{
    Ov_Object animator = Ov_Animator.Create("Ov_Through_List_Animator");
    animator.Set(Ov_PATH_FUNCTION, Ov_Value(Ov_Through_List_Path));
    // The int 0 only fills the slot; an instance has to put its own list here.
    animator.Add(Ov_LIST_OF_VALUES, 0);
    animator.Add(Ov_CURRENT_PATH, compute_list_path);
    animator.Set(Ov_PATH_LENGTH, compute_list_path_length);
    animator.Set(Ov_VELOCITY, 10);
    Ov_Through_List_Animator = animator;
}

void Ov_Make_Object_In_Owner_Animator()
{
    Ov_Object_In_Owner_Animator = Ov_Animator.Create("Ov_Object_In_Owner_Animator");
}

void Ov_Make_Point_List_Animator()
{
    Ov_Object animator = Ov_Animator.Create("Ov_Point_List_Animator");
    animator.Add(Ov_POINT_VALUE_1, compute_point_lists);
    animator.Add(Ov_POINT_VALUE_2, 0);
    animator.Set(Ov_PATH_FUNCTION, Ov_Value(Ov_Point_List_Path));
    Ov_Point_List_Animator = animator;
}

// Assigning null objects drops the handles without destroying anything explicitly, and running it
// again changes nothing.
void Ov_Release_Simple_Animators()
{
    for (Ov_Object* prototype : {&Ov_Stepping_Animator, &Ov_Style_Animator, &Ov_Blink_Animator,
                                 &Ov_Through_List_Animator, &Ov_Object_In_Owner_Animator, &Ov_Point_List_Animator})
        *prototype = Ov_Object();
}
