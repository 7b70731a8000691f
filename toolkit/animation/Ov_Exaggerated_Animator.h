#pragma once

// Ov_Exaggerated_Animator: moves a value the way a cartoon does. Its sub-animator (the part
// SUB_ANIMATOR, which writes straight into the slots its owner animates) performs the
// stages one after the other: a windup of WINDUP_AMOUNT away from the end in WINDUP_DELAY,
// the motion to the end in the animator's own duration, and WIGGLES wiggles of
// WIGGLE_DELAY each around the end that die down (beyond it, short of it, beyond, ...,
// from WIGGLE_AMOUNT down to a quarter of it for four). ~EXAGGERATOR_STATE~ names the next
// stage: -2 windup, -1 motion, n >= 0 wiggle n. The animator's VALUE follows the sub's.
//
// The animator registers no timer of its own; a new end value while it runs starts a new
// windup from where the slot is (it is interruptible like any animator).

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// The prototype, an instance of Ov_Animator; the null object until the module makes it.
extern Ov_Object Ov_Exaggerated_Animator;

// Makes Ov_Exaggerated_Sub_Animator, then Ov_Exaggerated_Animator with it as SUB_ANIMATOR.
void Ov_Make_Exaggerated_Animator();
// Empties the global (the prototype goes with Ov_Animator).
void Ov_Release_Exaggerated_Animator();

// The value moved by amount x m: away from r (toward false) or toward it (toward true). An
// int or long gives an int (truncated toward zero), a float or double a float, a list the
// list of its items exaggerated one by one with the items of `amount` and `r` where those
// are lists (a number applies to every item). Any other value, or a list `amount` or `r`
// with fewer items than x, ends the program with a message naming the animator.
Ov_Value Ov_Exaggerate_Value(const Ov_Object& animator, const Ov_Value& x, const Ov_Value& amount, bool toward,
                             const Ov_Value& r, float m);

// Starts the sub-animator on the stage ~EXAGGERATOR_STATE~ names, or, after the last wiggle
// (or when another queued value follows), sets VALUE to VALUE_2 and runs INTERIM_DO_METHOD.
void Ov_Exaggerator_Next_Stage(const Ov_Object& animator);

// START_DO_METHOD: the first stage. ABORT_DO_METHOD: abandons the sub-animation, VALUE
// becomes VALUE_1 during the windup and VALUE_2 during a wiggle, and the next animation
// starts with a windup. INTERIM_DO_METHOD: the next queued value by a motion without windup,
// or the end. DO_METHOD: VALUE becomes VALUE_2; no command chain runs.
extern const Ov_Object_Method Ov_Exaggerated_Animator_Start_Do;
extern const Ov_Object_Method Ov_Exaggerated_Animator_Abort_Do;
extern const Ov_Object_Method Ov_Exaggerated_Animator_Interim_Do;
extern const Ov_Object_Method Ov_Exaggerated_Animator_Do;
// The sub-animator's DO_METHOD: ends its stage as any animator does, then starts the next.
extern const Ov_Object_Method Ov_Exaggerated_Sub_Do;
