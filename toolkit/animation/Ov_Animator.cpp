/*
 * Builds the prototype animator with its default slots, methods and command part, and takes it
 * down again. The timing slots depend on one another through constraints, so the defaults are all
 * added before the first read that brings the timing web up. Animators created or copied later get
 * that same read from demons. The command prototype is made first because the animator takes it as
 * a part.
 */
#include "animation/Ov_Animator.h"

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator_Methods.h"
#include "animation/Ov_Anim_Constraint_Module.h"
#include "animation/Ov_Path_Functions.h"
#include "animation/Ov_Timing_Functions.h"
#include "animation/Ov_Timing_Web.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Value_List.h"

constinit Ov_Object Ov_Animator;
constinit Ov_Object Ov_Animator_Command;

namespace {

// Brings the new animator's timing web up, so that it hears every later change of the
// speed, the duration and the path.
void Start_Timing_Web(const Ov_Object& animator)
{
    // The result is dropped on purpose: reading the slot evaluates the constraint in it, and that
    // brings the web up.
    animator.Get(Ov_CURRENT_VELOCITY, Ov_QUIET_READ);
}

}  // namespace

void Ov_Make_Animator_Prototype()
{
    Ov_Animator_Command = Ov_Command.Create("Ov_Animator_Command");

    Ov_Object animator = ROOT.Create("Ov_Animator");
    animator.Add(Ov_ANIM_CONSTRAINT, 0);
    animator.Add(Ov_SLOT_TO_ANIMATE, 0);
    animator.Add(Ov_OPERATES_ON, 0);
    animator.Add(Ov_START_DO_METHOD, Ov_Value(Ov_Animator_Start_Do));
    animator.Add(Ov_INTERRUPT_METHOD, Ov_Value(Ov_Animator_Interrupt));
    animator.Add(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Animator_Abort_Do));
    animator.Add(Ov_ANIMATION_METHOD, Ov_Value(Ov_Animator_Animation));
    animator.Add(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Animator_Interim_Do));
    animator.Add(Ov_DO_METHOD, Ov_Value(Ov_Animator_Do));
    animator.Add(Ov_RUNNING, false);
    animator.Add(Ov_ACTIVE, true);
    animator.Add(Ov_ELAPSED_TIME, Ov_Anim_Time_Value(0));
    animator.Add(Ov_VALUE, Ov_No_Value);
    animator.Add(Ov_VALUE_1, Ov_No_Value);
    animator.Add(Ov_VALUE_2, Ov_No_Value);
    // An empty queue makes a wrap or bounce run between VALUE_1 and VALUE_2 until at least two
    // values are stored here.
    animator.Add(Ov_VALUES, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    animator.Add(Ov_CURRENT_PHASE, 0);
    animator.Add(Ov_INTERRUPTIBLE, true);
    animator.Add(Ov_PATH_FUNCTION, Ov_Value(Ov_Linear_Path));
    animator.Add(Ov_PATH_LENGTH, compute_path_length);
    animator.Add(Ov_TIMING_MODE, Ov_TIMING_BY_VELOCITY);
    animator.Add(Ov_VELOCITY, 200);
    animator.Add(Ov_DURATION, Ov_Anim_Time_Value(0));
    // The web is attached to this slot, which is why Start_Timing_Web reads this one and not
    // CURRENT_DURATION.
    animator.Add(Ov_CURRENT_VELOCITY, Ov_Timing_Web.To_Constraint());
    animator.Add(Ov_CURRENT_DURATION, 0);
    animator.Add(Ov_REPEAT_DELAY, compute_repeat_delay);
    animator.Add(Ov_MIN_REPEAT_DELAY, Ov_Anim_Time_Value(25));
    animator.Add(Ov_TIMING_FUNCTION, Ov_Value(Ov_Linear_Timing));
    animator.Add_Part(Ov_COMMAND, Ov_Animator_Command);

    // The set is copied before it is changed, so the two demons do not reach other objects using
    // the same set.
    Ov_Demon_Set demons = animator.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_CREATE_DEMON, Start_Timing_Web);
    demons.Set_Object_Demon(Ov_COPY_DEMON, Start_Timing_Web);
    animator.Set_Demons(demons);
    // The prototype was created before its demons were set, so its web has to be started by hand.
    Start_Timing_Web(animator);
    Ov_Animator = animator;
}

void Ov_Destroy_Animator_Prototype()
{
    Ov_Animator_Command = Ov_Object();
    Ov_Forget_And_Destroy(Ov_Animator);
}

namespace {

// Linking the prototype links its module, though nothing calls the module by name.
[[gnu::used]] Ov_Module_Init_Entry* const* const anim_constraint_link = &Anim_Constraint_Module;

}  // namespace
