#pragma once

// How an animator's speed, duration and timer interval follow from one another.
//
// The timing web, carried by CURRENT_VELOCITY, watches VELOCITY, DURATION, PATH_LENGTH and
// ~TIMING_MODE~. Setting VELOCITY switches to velocity mode (~TIMING_MODE~ 253) and clears
// DURATION; setting DURATION switches to duration mode (254) and sets VELOCITY to 0; either
// way the other current quantity (CURRENT_DURATION, an Ov_Time, or CURRENT_VELOCITY, a
// float) follows from the path length: duration = 1000 x length / velocity. A VELOCITY or
// DURATION of 0 or below changes no mode, and nothing is ever divided by it: the quantity it
// would give keeps the value the computation starts from (CURRENT_DURATION = DURATION,
// CURRENT_VELOCITY = VELOCITY). Durations are truncated to whole milliseconds and kept at
// most 2^31 - 1 ms, the longest the timer service takes. When the web starts listening it
// computes the current quantities once from the path length in the mode it finds.
//
// REPEAT_DELAY (compute_repeat_delay) is 1000 / CURRENT_VELOCITY ms, truncated, at least
// MIN_REPEAT_DELAY: about one tick per path unit. A current velocity of 0 or below gives
// MIN_REPEAT_DELAY; a tiny one gives at most 2^31 - 1 ms.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Web_Kind.h"

// The modes of ~TIMING_MODE~: the keys of the quantity the user fixed last.
inline constexpr int Ov_TIMING_BY_VELOCITY = 253;
inline constexpr int Ov_TIMING_BY_DURATION = 254;

// The web's kind (timing_web_create_test, timing_web_initialize, timing_web_validate).
extern const Ov_Web_Kind Ov_Timing_Web;

// PATH_LENGTH, float: the PATH_FUNCTION's length of the way from VALUE_1 to VALUE_2; 0 when
// either holds no value or there is no path function.
extern Ov_Formula compute_path_length;
// REPEAT_DELAY, an Ov_Time, as told above.
extern Ov_Formula compute_repeat_delay;
