#pragma once

// The timer methods of Scroll_Bar_Animator, the stepping animator that moves a scroll bar's
// VALUE while an arrow or the trough is held (Ov_Scroll_Interaction.h). Its OPERATES_ON is
// the bar and its ~INTERACTOR~ the interactor whose press started it. One press: a first
// step at once, the next after the bar's INITIAL_DELAY, then one every REPEAT_DELAY, until
// the stepping reaches its end or an ordinary set of the bar's VALUE ends it; ending it
// stops its timer. Each step's value becomes the VALUE of the bar's command and of the
// interactor's command, and the interactor's command chain runs as an intermediate step.

#include "graphics/Ov_Timer_Method.h"
#include "objects/Ov_Object_Method.h"

// "scrollbar_timer_start", the animator's START_DO_METHOD: takes the bar's INITIAL_DELAY
// and REPEAT_DELAY, registers a one-shot timer after INITIAL_DELAY on ANIMATION_METHOD
// (~FIRST_TICK~ true), and makes the first step.
extern const Ov_Object_Method scrollbar_timer_start;
// "scrollbar_timer", the animator's ANIMATION_METHOD: on the first tick registers the
// repeating timer every REPEAT_DELAY (~FIRST_TICK~ false); on every tick makes one step.
extern const Ov_Timer_Method scrollbar_timer;
