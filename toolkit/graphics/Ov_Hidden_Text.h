#pragma once

// Ov_Hidden_Text: a text that shows one replacement character (START_CHAR, '*' by default)
// for each of its characters, for passwords. Its box and its mask are still those of the
// real text.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Makes the prototype (an instance of Ov_Text named "Ov_Hidden_Text") with its slots and
// stores it in the global Ov_Hidden_Text.
void Ov_Make_Hidden_Text_Prototype();

// At most this many replacement characters are drawn.
inline constexpr int Ov_MAX_HIDDEN_CHARACTERS = 249;

// The width of the first `length` bytes of the hidden text as its cursor counts them: one
// replacement character per byte, each one pixel wider than it is drawn.
int Ov_Hidden_Text_Prefix_Width(const Ov_Object& text, int length);

// "compute_cursor_offset_for_hidden": the cursor after the replacement characters, each
// counted one pixel wider than the character.
extern Ov_Formula compute_cursor_offset_for_hidden_formula;

// "hidden_text_draw": the replacement characters, as many as the text has (up to the
// limit), where the text would be drawn.
extern const Ov_Draw_Method hidden_text_draw_method;
