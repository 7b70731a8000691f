#pragma once

// The command methods of Ov_Animator, registered under these names. Each writes its trace
// line on the standard output when interactor tracing is on for the animator.

#include "animation/Ov_Animation_Method_Types.h"
#include "graphics/Ov_Timer_Method.h"
#include "objects/Ov_Object_Method.h"

// START_DO_METHOD: registers the repeating timer at REPEAT_DELAY, runs ANIMATION_METHOD at
// once with 0 ms elapsed (the first frame), and writes the value.
extern const Ov_Object_Method Ov_Animator_Start_Do;
// INTERRUPT_METHOD: an INTERRUPTIBLE animator abandons its animation and starts again from
// its VALUE toward the new value (unless they are equal); any other queues the new value in
// VALUES behind the running segment.
extern const Ov_Anim_Update_Method Ov_Animator_Interrupt;
// INTERIM_DO_METHOD, at the end of a segment: starts the next segment of VALUES with a fresh
// timer, or finishes the animation; then writes the value.
extern const Ov_Object_Method Ov_Animator_Interim_Do;
// ANIMATION_METHOD, on each tick: VALUE from the timing and path functions; a tick (never
// the first frame) that reaches the end sets VALUE to VALUE_2 exactly and runs
// INTERIM_DO_METHOD; then writes the value.
extern const Ov_Timer_Method Ov_Animator_Animation;
// ABORT_DO_METHOD: stops the timer, leaves the slot at the value reached and runs the
// COMMAND chain's ABORT_DO_METHOD.
extern const Ov_Object_Method Ov_Animator_Abort_Do;
// DO_METHOD: VALUE becomes VALUE_2, stops the timer, writes the value and runs the COMMAND
// chain's DO_METHOD.
extern const Ov_Object_Method Ov_Animator_Do;
