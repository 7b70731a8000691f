/*
 * Keeps an animator's velocity and duration consistent with its path length and derives the timer
 * interval from the result. The web reads its slots into a Timing, adjusts that copy for each
 * change and writes it back in one go. Two formulas stand beside it: one supplies the path length
 * the web reads, the other turns the current velocity it writes into a repeat delay.
 */
#include "animation/Ov_Timing_Web.h"

#include <cmath>

#include "animation/Ov_Animation_Method_Types.h"
#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Time.h"

namespace {

// The quantities the web keeps in step, as one computation sees them.
struct Timing {
    float velocity;
    std::uint32_t duration;
    float path_length;
    int mode;
    std::uint32_t current_duration;
    float current_velocity;
};

Timing Read_Timing(const Ov_Object& animator)
{
    Timing timing;
    timing.velocity = static_cast<float>(Ov_Anim_Number_Of(animator.Get(Ov_VELOCITY, Ov_LENIENT_READ)));
    timing.duration = Ov_Anim_Milliseconds_Of(animator.Get(Ov_DURATION, Ov_LENIENT_READ));
    timing.path_length = static_cast<float>(Ov_Anim_Number_Of(animator.Get(Ov_PATH_LENGTH, Ov_LENIENT_READ)));
    timing.mode = Ov_Anim_Int_Of(animator.Get(Ov_TIMING_MODE, Ov_LENIENT_READ));
    // The current quantities begin as copies of the fixed ones; the conversions then replace one
    // of them, or leave it when they cannot compute.
    timing.current_duration = timing.duration;
    timing.current_velocity = timing.velocity;
    return timing;
}

// The duration of the path at the velocity; nothing when the velocity is 0 or below.
void Duration_From_Velocity(Timing& timing)
{
    // A path of 200 at velocity 50 takes 1000 x 200 / 50 = 4000 ms.
    if (timing.velocity > 0)
        timing.current_duration = Ov_Anim_Truncated_Milliseconds(
            1000.0 * double(timing.path_length) / double(timing.velocity), timing.current_duration);
}

// The velocity over the path in the duration; nothing for a duration of 0.
void Velocity_From_Duration(Timing& timing)
{
    if (timing.duration == 0)
        return;
    // A path of 200 in 500 ms gives a velocity of 400. A path length that is not a number would
    // make the result NaN, and the starting value is then kept.
    float velocity = 1000.0f * timing.path_length / float(timing.duration);
    if (!std::isnan(velocity))
        timing.current_velocity = velocity;
}

// The fixed quantity stays and the other is derived again. Any mode other than
// Ov_TIMING_BY_VELOCITY is handled as duration mode.
void Path_Changed(Timing& timing)
{
    if (timing.mode == Ov_TIMING_BY_VELOCITY)
        Duration_From_Velocity(timing);
    else
        Velocity_From_Duration(timing);
}

void Write_Timing(Ov_Object& animator, const Timing& timing)
{
    animator.Set(Ov_VELOCITY, timing.velocity);
    animator.Set(Ov_DURATION, Ov_Time(timing.duration).To_Wrapper());
    animator.Set(Ov_CURRENT_VELOCITY, timing.current_velocity);
    animator.Set(Ov_CURRENT_DURATION, Ov_Time(timing.current_duration).To_Wrapper());
    animator.Set(Ov_TIMING_MODE, timing.mode);
}

bool timing_web_create_test(Ov_Slot slot)
{
    return slot.Get_Key() == Ov_CURRENT_VELOCITY;
}

void timing_web_initialize(Ov_Slot demanded, Ov_Web_Setup setup)
{
    Ov_Object animator = demanded.Get_Owner();
    for (Ov_Slot_Key key : {Ov_VELOCITY, Ov_DURATION, Ov_PATH_LENGTH, Ov_TIMING_MODE})
        setup.Add_Input(animator, key);
    // CURRENT_VELOCITY is written as well but not listed, being the slot the web is created on.
    // PATH_LENGTH is input only.
    for (Ov_Slot_Key key : {Ov_VELOCITY, Ov_DURATION, Ov_CURRENT_DURATION, Ov_TIMING_MODE})
        setup.Add_Output(animator, key);
    // No change reaches a web before it listens: the current quantities start as if the
    // path had just changed.
    Timing timing = Read_Timing(animator);
    Path_Changed(timing);
    Write_Timing(animator, timing);
}

// All changes of a batch work on one Timing, so each sees what the earlier ones did. With path
// length 200, if VELOCITY 50 and DURATION 1000 both changed and VELOCITY comes first, it gives a
// current duration of 4000 ms and zeroes the duration; the DURATION change then fails its test, so
// the first of the two decides.
void timing_web_validate(Ov_Web_Change_Iterator changes)
{
    changes.Start();
    // The animator is taken from the first changed slot, so an empty batch has nothing to work on.
    if (changes.Past_Last())
        return;
    Ov_Object animator = changes.Get_Slot().Get_Owner();
    Timing timing = Read_Timing(animator);
    for (; !changes.Past_Last(); changes.Next()) {
        Ov_Slot_Key key = changes.Get_Slot().Get_Key();
        if (key == Ov_PATH_LENGTH || key == Ov_TIMING_MODE) {
            Path_Changed(timing);
        } else if (key == Ov_VELOCITY) {
            if (timing.velocity > 0) {
                Duration_From_Velocity(timing);
                timing.duration = 0;
                timing.mode = Ov_TIMING_BY_VELOCITY;
            }
        } else if (key == Ov_DURATION) {
            if (timing.duration > 0) {
                Velocity_From_Duration(timing);
                timing.velocity = 0;
                timing.mode = Ov_TIMING_BY_DURATION;
            }
        }
    }
    Write_Timing(animator, timing);
}

float Path_Length(Ov_Object& animator)
{
    const Ov_Value start = animator.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE);
    const Ov_Value end = animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    Ov_Path_Function path = animator.Get(Ov_PATH_FUNCTION, Ov_LENIENT_READ);
    if (!start.Has_Value() || !end.Has_Value() || !path.Is_Valid())
        return 0.0f;
    // The special fraction asks the path function for the length of the way instead of a point on
    // it, so every path function used here must recognize it.
    return float(path(animator, start, end, Ov_PATH_LENGTH_FRACTION));
}

// With a minimum of 30 ms, velocity 10 gives 100 ms, while velocity 100 gives 10 ms and is raised
// to 30.
Ov_Wrapper* Repeat_Delay(Ov_Object& animator)
{
    const std::uint32_t minimum = Ov_Anim_Milliseconds_Of(animator.Get(Ov_MIN_REPEAT_DELAY, Ov_LENIENT_READ));
    const float velocity = static_cast<float>(Ov_Anim_Number_Of(animator.Get(Ov_CURRENT_VELOCITY, Ov_LENIENT_READ)));
    std::uint32_t delay = 0;
    if (velocity > 0)
        delay = Ov_Anim_Truncated_Milliseconds(1000.0 / double(velocity), 0);
    return Ov_Time(delay > minimum ? delay : minimum).To_Wrapper();
}

}  // namespace

const Ov_Web_Kind Ov_Timing_Web(timing_web_create_test, timing_web_initialize, timing_web_validate);

Ov_Formula compute_path_length(Path_Length, "compute_path_length");
Ov_Formula compute_repeat_delay(Repeat_Delay, "compute_repeat_delay");
