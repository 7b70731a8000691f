/*
 * Turns the time elapsed in a segment into a fraction of the path. All three curves start from the
 * same clamped linear fraction, which one shifts by a delay and another bends with arctangents.
 */
#include "animation/Ov_Timing_Functions.h"

#include <cmath>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"

namespace {

float Linear_Fraction(const Ov_Object& animator, std::uint32_t elapsed)
{
    const std::uint32_t duration = Ov_Anim_Milliseconds_Of(animator.Get(Ov_CURRENT_DURATION, Ov_QUIET_READ));
    // This also catches a duration of 0, so the division below never sees it.
    if (elapsed >= duration)
        return 1.0f;
    return float(elapsed) / float(duration);
}

float Linear_Timing(Ov_Object animator, Ov_Time elapsed)
{
    return Linear_Fraction(animator, elapsed.Get_Milliseconds());
}

float Delayed_Timing(Ov_Object animator, Ov_Time elapsed)
{
    const std::uint32_t delay = Ov_Anim_Milliseconds_Of(animator.Get(Ov_INITIAL_DELAY));
    const std::uint32_t milliseconds = elapsed.Get_Milliseconds();
    // The test must precede the subtraction, which would wrap round in unsigned arithmetic. With
    // delay 200 and duration 1000, 700 ms gives 0.5 and the end comes at 1200 ms.
    if (milliseconds < delay)
        return 0.0f;
    return Linear_Fraction(animator, milliseconds - delay);
}

float Slow_In_Slow_Out(Ov_Object animator, Ov_Time elapsed)
{
    const float t = Linear_Fraction(animator, elapsed.Get_Milliseconds());
    const double s1 = float(animator.Get(Ov_SHARPNESS_1));
    const double s2 = float(animator.Get(Ov_SHARPNESS_2));
    const double whole = std::atan(s1) + std::atan(s2);
    if (t >= 1.0f || whole == 0.0)
        return t;
    // With both sharpness values 1, t = 0.25 gives (atan(-0.5) + atan(1)) / (2 atan(1)), about
    // 0.20.
    return float((std::atan((s1 + s2) * t - s1) + std::atan(s1)) / whole);
}

Ov_Timing_Function::Wrapper linear_wrapper(Linear_Timing, "Ov_Linear_Timing");
Ov_Timing_Function::Wrapper delayed_wrapper(Delayed_Timing, "Ov_Delayed_Timing");
Ov_Timing_Function::Wrapper slow_wrapper(Slow_In_Slow_Out, "Ov_Slow_In_Slow_Out");

}  // namespace

const Ov_Timing_Function Ov_Linear_Timing(&linear_wrapper, Linear_Timing);
const Ov_Timing_Function Ov_Delayed_Timing(&delayed_wrapper, Delayed_Timing);
const Ov_Timing_Function Ov_Slow_In_Slow_Out(&slow_wrapper, Slow_In_Slow_Out);
