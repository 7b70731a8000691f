#pragma once

// Animators that differ from Ov_Animator only in their path, their timer method or a few
// slots. Each is an instance of Ov_Animator, the null object until the module
// "Anim_Constraint" makes it.
//   Ov_Stepping_Animator       adds SMALL_INCREMENT (int 5) to VALUE on every tick, toward
//                              VALUE_2 (for ever without one); its speed is the timer
//                              interval and the increment, not the timing function.
//   Ov_Style_Animator          moves between two styles (Ov_Style_Path); RGB_COLOR true
//                              interpolates red-green-blue, false hue-saturation-value.
//   Ov_Blink_Animator          switches between VALUE_1 (true) and VALUE_2 (false) every
//                              DURATION (500 ms); it starts by showing the end value and
//                              runs until it is stopped.
//   Ov_Through_List_Animator   steps through the items of LIST_OF_VALUES from VALUE_1 to
//                              VALUE_2, 100 ms per item (VELOCITY 10).
//   Ov_Object_In_Owner_Animator a named animator with no slots of its own.
//   Ov_Point_List_Animator     morphs one point list into another (Ov_Point_List_Morph.h).

#include "graphics/Ov_Timer_Method.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

extern Ov_Object Ov_Stepping_Animator;
extern Ov_Object Ov_Style_Animator;
extern Ov_Object Ov_Blink_Animator;
extern Ov_Object Ov_Through_List_Animator;
extern Ov_Object Ov_Object_In_Owner_Animator;
extern Ov_Object Ov_Point_List_Animator;

// Make each prototype as an instance of Ov_Animator and store it in its global.
void Ov_Make_Stepping_Animator();
void Ov_Make_Style_Animator();
void Ov_Make_Blink_Animator();
void Ov_Make_Through_List_Animator();
void Ov_Make_Object_In_Owner_Animator();
void Ov_Make_Point_List_Animator();
// Empties the globals (the prototypes go with Ov_Animator).
void Ov_Release_Simple_Animators();

// The timer methods of the stepping and blink animators.
extern const Ov_Timer_Method Ov_Stepping_Animator_Animation;
extern const Ov_Timer_Method Ov_Blink_Animator_Animation;

// One step of the number `current` by `step` toward `target`, stopping on it. `more` is set
// while the target is not reached, and also by a step that lands exactly on it, so that the
// segment completes on the following tick; without a target (no value) every step sets it.
// An int or long `current` gives an int (truncated), anything else a float.
Ov_Value Ov_Step_Number(const Ov_Value& current, const Ov_Value& step, const Ov_Value& target, bool& more);
// The same item by item over the lists taken side by side until one ends; without a target
// list no item has a target. `more` is set when any item sets it.
Ov_Value Ov_Step_List(const Ov_Value& current, const Ov_Value& step, const Ov_Value& target, bool& more);
