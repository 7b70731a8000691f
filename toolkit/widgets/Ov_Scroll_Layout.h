#pragma once

// The formulas that size and place the pieces of a scroll bar and map its value onto the
// indicator's place. A bar's two arrows sit at its ends, square across the bar, and the
// indicator moves in the trough between them: SCROLL_AREA_MIN is the first coordinate it
// takes, SCROLL_AREA_SIZE the trough's length and SCROLL_AREA_MAX its last place. VALUE_1
// is the value at the first arrow and VALUE_2 the one at the second, whichever is larger.
// In the Motif look the pieces sit 4 pixels in from the bar's edge (b below), inside its
// sunken trough; in the other looks b is 0.

#include "objects/Ov_Formula.h"

// "scroll_narrow_side_size", the WIDTH of a vertical bar and HEIGHT of a horizontal one:
// 20 in the Motif look, 16 in the Windows and Macintosh looks. Another look ends the program
// with "Unknown Look parameter".
extern Ov_Formula scroll_narrow_side_size;

// "v_scroll_layout_formula", the LAYOUT of a vertical bar, 0. With s = WIDTH - 2b: the
// arrows are s x s at (b, b) and (b, HEIGHT - s - b); SCROLL_AREA_MIN is s + b and
// SCROLL_AREA_SIZE HEIGHT - 2s - 2b (in the Motif look one more and two less); the
// indicator, when the bar has one, is at LEFT b and WIDTH - 2b wide. It sets those slots.
extern Ov_Formula v_scroll_layout_formula;
// "h_scroll_layout_formula": the same across a horizontal bar (s = HEIGHT - 2b, the
// second arrow at (WIDTH - s - b, b), the indicator's TOP and HEIGHT).
extern Ov_Formula h_scroll_layout_formula;

// "v_scroll_area_max" / "h_scroll_area_max": SCROLL_AREA_MIN + SCROLL_AREA_SIZE less the
// indicator's HEIGHT / WIDTH (nothing less without an indicator).
extern Ov_Formula v_scroll_area_max;
extern Ov_Formula h_scroll_area_max;

// "scroll_indicator_size", the indicator's length along its bar (its owner): 16 in the
// Macintosh look, else SCROLL_AREA_SIZE x PERCENT_VISIBLE (at most 1.0) truncated, at least
// 6; 10 without an owner.
extern Ov_Formula scroll_indicator_size;

// "scroll_indicator_pos", the indicator's TOP or LEFT: the bar's VALUE mapped from
// VALUE_1..VALUE_2 onto SCROLL_AREA_MIN..SCROLL_AREA_MAX, clipped at both ends, in integers
// when the three values are integers, else in floats truncated; 10 without an owner.
extern Ov_Formula scroll_indicator_pos;

// "just_arrows_height", the HEIGHT of the up-down counter (two arrows, no trough): twice
// WIDTH, less 8 in the Motif look.
extern Ov_Formula just_arrows_height;
