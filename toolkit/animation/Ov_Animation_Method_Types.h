#pragma once

// The method types of animators, each registered under its own name in the method class:
// what an animator calls to follow a new end value, to turn elapsed time into progress and
// progress into a value. Assigning a method of another type to one of them ends the program
// with "** Tried to assign a <type> method with a non <type> wrapper: " and the value.

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value.h"

// INTERRUPT_METHOD, ANIM_UPDATE_METHOD: the animator is given a new end value.
OV_DECLARE_METHOD_TYPE(Ov_Anim_Update_Method, void(Ov_Object animator, Ov_Value new_value));
// TIMING_FUNCTION: the fraction of the path covered after the elapsed time; 1.0 or more
// means the end is reached.
OV_DECLARE_METHOD_TYPE(Ov_Timing_Function, float(Ov_Object animator, Ov_Time elapsed));
// PATH_FUNCTION: the value at the fraction of the way from start to end; for the fraction
// -1.0, the length of the path as a number.
OV_DECLARE_METHOD_TYPE(Ov_Path_Function, Ov_Value(Ov_Object animator, Ov_Value start, Ov_Value end, float fraction));

// The fraction that asks a path function for the length of its path.
inline constexpr float Ov_PATH_LENGTH_FRACTION = -1.0f;

// Allocates the tags of the three types above and then that of Animation_Constraint, in
// this order; a tag asked for earlier keeps its number. Runs during static initialization too, so that the tags exist before any
// module starts.
void Ov_Register_Animation_Types();
