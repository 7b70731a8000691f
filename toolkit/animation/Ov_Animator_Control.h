#pragma once

// Driving an animator from program code. An animator (an instance of Ov_Animator, see
// Ov_Animator.h) moves a value from VALUE_1 to VALUE_2 on a toolkit timer and writes every
// intermediate value into the slot, or list of slots, SLOT_TO_ANIMATE of the object in
// OPERATES_ON. These operations hold no state of their own: all of it lives in the
// animator's slots, and each reads ~RUNNING~ with a plain read.

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"

// Flags of a set that steer animation (they travel to the slot's constraints with the set):
// animate even when the animator is not ACTIVE, never animate, and an animator's own write,
// which animation constraints ignore.
inline constexpr int Ov_SET_ANIMATE_ALWAYS = 0x40000;
inline constexpr int Ov_SET_NO_ANIMATION = 0x20000;
inline constexpr int Ov_SET_ANIMATOR_WRITE = 0x80000;

// Starts an animation unless one is running: ~RUNNING~ becomes true; a start value (anything
// but NONE) becomes VALUE_1 and VALUE and is written at once; an end value (anything but
// NONE) becomes VALUE_2; then START_DO_METHOD runs when it holds a method.
void Ov_Begin_Animation(const Ov_Object& animator, const Ov_Value& start, const Ov_Value& end);

// Gives a running animator a new end value through its INTERRUPT_METHOD (when that holds a
// method); nothing for an animator that is not running.
void Ov_Redirect_Animation(const Ov_Object& animator, const Ov_Value& new_end);

// Abandons a running animation: ~RUNNING~ becomes false, then ABORT_DO_METHOD runs (when it
// holds a method). Nothing for an animator that is not running.
void Ov_Cancel_Animation(const Ov_Object& animator);

// Ends a running animation normally: ~RUNNING~ becomes false, then DO_METHOD runs (when it
// holds a method). Nothing for an animator that is not running.
void Ov_Finish_Animation(const Ov_Object& animator);

// Writes VALUE into the animated slot, or item i of a VALUE list into slot i of a
// SLOT_TO_ANIMATE list (up to the end of the shorter). Nothing when VALUE holds no value or
// OPERATES_ON is no valid object. An animator driven by a living animation constraint (the
// one its ANIM_CONSTRAINT names, Animation_Constraint.h) writes on the constraint's behalf,
// so that dependents hear of the change and the constraint ignores it; one without sets the
// slot keeping its constraints and marked as an animator's write (0x90000).
void Ov_Apply_Animator_Value(const Ov_Object& animator);

// Runs the DO-family slot `method_key` along a chain of commands: from the command `command`
// holds (from its IMPLEMENTATION_PARENT with `skip_first`), up the IMPLEMENTATION_PARENT
// links while they lead to instances of Ov_Command. Each command whose slot holds an object
// method gets ~COMMAND_IS_ABORTING~ false and SAVED_OLD_OWNER the animator before its method
// runs; the walk stops after a method that sets ~COMMAND_IS_ABORTING~ true.
void Ov_Run_Animator_Command_Chain(const Ov_Value& command, Ov_Slot_Key method_key, const Ov_Object& animator,
                                   bool skip_first);
