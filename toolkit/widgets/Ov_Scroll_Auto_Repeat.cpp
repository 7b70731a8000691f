#include "widgets/Ov_Scroll_Auto_Repeat.h"

#include <algorithm>

#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Simple_Animators.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Time.h"
#include "widgets/Ov_Scroll_Interaction.h"
#include "widgets/Ov_Scroll_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// A delay as the bar keeps it: a time, or a number of milliseconds (none below 0).
Ov_Time Delay_Of(const Ov_Value& value)
{
    if (Ov_Time::Holds_Type(value))
        return Ov_Time(value);
    const int milliseconds = value.Get_Tag() == Ov_INT_TAG ? value.Payload_Int() : 0;
    return Ov_Time(std::uint32_t(std::max(milliseconds, 0)));
}

// One step of the stepping animator, which writes the new value into the bar; the value
// then goes to the commands, and the interactor's chain runs as an intermediate step.
void Step(const Ov_Object& animator, Ov_Time elapsed)
{
    Ov_Timer_Method step = Ov_Stepping_Animator.Get(Ov_ANIMATION_METHOD);
    step(animator, elapsed);
    Ov_Object interactor = Ov_Object_In(animator.Get(Ov_INTERACTOR, Ov_GET_ERROR_VALUE));
    if (!interactor.Is_Valid())
        return;
    Ov_Object bar = Ov_Object_In(animator.Get(Ov_OPERATES_ON, Ov_GET_ERROR_VALUE));
    Ov_Object inter_command = Ov_Object_In(interactor.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    Ov_Scroll_Set_Value(animator.Get(Ov_VALUE, Ov_GET_ERROR_VALUE), bar, Ov_Scroll_Command_Of(bar), inter_command,
                        false);
    Ov_Inter_Register_Commands(interactor, inter_command, Ov_Object(), Ov_Inter_Location(), nullptr);
}

void Scrollbar_Timer_Start(Ov_Object animator)
{
    Ov_Object bar = Ov_Object_In(animator.Get(Ov_OPERATES_ON, Ov_GET_ERROR_VALUE));
    if (bar.Is_Valid()) {
        animator.Set(Ov_INITIAL_DELAY, bar.Get(Ov_INITIAL_DELAY, Ov_GET_ERROR_VALUE), Ov_SET_MAY_CREATE);
        animator.Set(Ov_REPEAT_DELAY, bar.Get(Ov_REPEAT_DELAY, Ov_GET_ERROR_VALUE), Ov_SET_MAY_CREATE);
    }
    const Ov_Time initial_delay = Delay_Of(animator.Get(Ov_INITIAL_DELAY, Ov_GET_ERROR_VALUE));
    Ov_Register_Timer(initial_delay, animator, Ov_ANIMATION_METHOD, true);
    animator.Set(Ov_FIRST_TICK, true, Ov_SET_MAY_CREATE);
    // The stepping animator takes no step for no time elapsed (its start's own frame): the
    // first step of a press comes at once even without an initial delay.
    Step(animator, initial_delay.Is_Zero() ? Ov_Time(1u) : initial_delay);
}

void Scrollbar_Timer(Ov_Object animator, Ov_Time& elapsed)
{
    if (animator.Get(Ov_FIRST_TICK, Ov_GET_ERROR_VALUE).Is_Valid()) {
        Ov_Register_Timer(Delay_Of(animator.Get(Ov_REPEAT_DELAY, Ov_GET_ERROR_VALUE)), animator, Ov_ANIMATION_METHOD,
                          false);
        animator.Set(Ov_FIRST_TICK, false);
    }
    Step(animator, elapsed);
}

Ov_Object_Method::Wrapper timer_start_wrapper(Scrollbar_Timer_Start, "scrollbar_timer_start");
Ov_Timer_Method::Wrapper timer_wrapper(Scrollbar_Timer, "scrollbar_timer");

}  // namespace

const Ov_Object_Method scrollbar_timer_start(&timer_start_wrapper, Scrollbar_Timer_Start);
const Ov_Timer_Method scrollbar_timer(&timer_wrapper, Scrollbar_Timer);
