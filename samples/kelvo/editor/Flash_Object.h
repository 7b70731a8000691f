#pragma once

// Making an object flash: FLASH true for 300 ms on the toolkit's timer clock, so that the
// user sees what a timer, a shuffle or a behaviour just touched. The editor installs it as
// the flash_object procedure that the libraries below call.

#include "graphics/Ov_Timer_Method.h"
#include "objects/Ov_Object.h"

// How long an object flashes, in milliseconds.
inline constexpr unsigned flash_milliseconds = 300;

// "blink_timer_done_method", the ANIMATION_METHOD of a flashing object: FLASH := false when
// the object is still valid.
extern const Ov_Timer_Method blink_timer_done_method;

// FLASH := true and ANIMATION_METHOD := blink_timer_done_method (both created when the
// object lacks them, as timers and decks lack ANIMATION_METHOD), then a one-shot timer of
// 300 ms on ANIMATION_METHOD. A second flash while the first is pending stops the pending
// timer first, so FLASH lasts 300 ms after the last call.
void editor_flash_object(const Ov_Object& object);
