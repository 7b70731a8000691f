#pragma once

// The timing functions of animators: how far along its path an animator is after the time
// elapsed in the current segment, as a fraction (1.0 or more: the end is reached).

#include "animation/Ov_Animation_Method_Types.h"

// elapsed / CURRENT_DURATION, and 1.0 from the duration on (at once for a duration of 0).
extern const Ov_Timing_Function Ov_Linear_Timing;
// 0.0 until INITIAL_DELAY (a slot the animator must have), then linear over the rest.
extern const Ov_Timing_Function Ov_Delayed_Timing;
// Slow at both ends and fastest where (s1 + s2) x t = s1, for the linear fraction t and the
// sharpness values SHARPNESS_1 and SHARPNESS_2 (slots the animator must have):
// (atan((s1 + s2) t - s1) + atan(s1)) / (atan(s1) + atan(s2)). Sharpness values whose
// arctangents cancel (both 0, or s2 = -s1) would divide by 0: the fraction is then t. A
// segment ends where t reaches 1, whatever the rounding of the arctangents.
extern const Ov_Timing_Function Ov_Slow_In_Slow_Out;
