#pragma once

// The "Progress" window: "Working..." over a red bar that fills from left to right while a
// long computation (the learner's) works through its steps. It is modal while shown, so
// that the user starts nothing else meanwhile. The operations that show, move and hide it,
// with their nesting count, are the learner's (behaviour_data/Progress_Bar_Service.h);
// make_progress_bar installs this window under them.
//
// Progress_Bar, an Ov_Window laid out top to bottom, 10 pixels from each edge:
//   VALUE the work remaining, VALUE_2 the total; VISIBLE false until shown;
//   the text "Working..." (fixed family, bold, large);
//   the bar, a group 250 x 30 of a white rectangle, the red rectangle whose WIDTH is
//   progress_bar_width, and a two-pixel black frame.
// Closing it from its frame only hides it (the nesting count and the modal list stay).
//
// Updating is cheap where nothing shows: the window takes every remaining count, but
// handles pending events (and so redraws) only when the red bar's width in pixels changes,
// or when 50 ms have passed since it last did.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The window; the null object until make_progress_bar.
extern Ov_Object Progress_Bar;

// "progress_bar_width" (int), the red rectangle's WIDTH: W x (T - R) / T, W the owner's WIDTH,
// R the window's VALUE and T its VALUE_2 (the window is the owner's owner), in 64-bit
// integers, truncated toward zero, and kept within 0 to W. A total of 0 or less gives the
// whole bar; a missing window gives 0.
extern Ov_Formula progress_bar_width;
// "progress_destroy", the window's ~DESTROY_WINDOW_METHOD~: hides Progress_Bar.
extern const Ov_Object_Method progress_destroy;

// Builds Progress_Bar (neither placed nor put on the screen: its maker does that) and
// installs it under the progress-bar operations. Needs the toolkit started.
void make_progress_bar();
// Takes the window out from under the operations and destroys it; the handle is emptied.
void cleanup_progress_bar();
