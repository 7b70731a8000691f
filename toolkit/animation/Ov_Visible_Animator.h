#pragma once

// Ov_Visible_Animator: animates the VISIBLE slot of an object by moving, resizing and
// optionally fading it in or out, VISIBLE staying true while it moves. Each of its own
// LEFT, TOP, WIDTH and HEIGHT that holds an int names the object's place or size when
// hidden (a place at most just off the screen); FADE_WITH_VALUE (key 268) true also moves
// the object's VALUE from 0 (shown) to 100 (hidden). Its sub-animator (SUB_ANIMATOR, 500 ms)
// does the motion over the list of those slots, from VISIBLE_LOCATION to
// INVISIBLE_LOCATION or back; at the end the object gets its visible place, size and fade
// back and VISIBLE takes its final value.
//
// A new value while it runs turns the motion around from where it is; the value it is
// already heading for ends it at once in its final state.

#include "animation/Ov_Animation_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The prototype, an instance of Ov_Animator; the null object until the module makes it.
extern Ov_Object Ov_Visible_Animator;

// Makes Ov_Visible_Sub_Animator, then Ov_Visible_Animator with it as SUB_ANIMATOR.
void Ov_Make_Visible_Animator();
// Empties the global (the prototype goes with Ov_Animator).
void Ov_Release_Visible_Animator();

// START_DO_METHOD: computes both locations and starts the sub-animator; VALUE (what VISIBLE
// shows) becomes true.
extern const Ov_Object_Method Ov_Visible_Animator_Start_Do;
// INTERRUPT_METHOD: queues the value when not INTERRUPTIBLE; ends the animation for the
// value it heads for; else turns the motion around.
extern const Ov_Anim_Update_Method Ov_Visible_Animator_Interrupt;
// ABORT_DO_METHOD: abandons the motion and ends as DO_METHOD does.
extern const Ov_Object_Method Ov_Visible_Animator_Abort_Do;
// DO_METHOD: the object back at its visible place, then VISIBLE at VALUE_2.
extern const Ov_Object_Method Ov_Visible_Animator_Do;
// The sub-animator's DO_METHOD: ends its motion, then finishes its owner's animation.
extern const Ov_Object_Method Ov_Visible_Sub_Do;
