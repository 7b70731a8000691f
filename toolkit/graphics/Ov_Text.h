#pragma once

// Ov_Text: one line of text in a font, with an optional cursor bar and horizontal
// scrolling. Its size follows its TEXT and FONT; two more formulas place the cursor and
// scroll the text so that the cursor stays in the box:
//   TEXT           the string shown (one line; bytes, a double-byte character counting two);
//   CURSOR_INDEX   the byte index the cursor bar stands before, negative for no cursor;
//   CURSOR_OFFSET  the cursor's x in pixels from the left end of the text;
//   X_OFFSET       how many pixels the text is scrolled to the left inside its box;
//   LINE_STYLE     the colour of the text and of the cursor; FILL_STYLE its background
//                  (none by default); INVERT swaps the two.
// Sizes are measured on the screen's surface, so they are known before the text is shown.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;
class Ov_String;

// Makes the prototype (an instance of Ov_Graphical_Object named "Ov_Text") with its slots
// and stores it in the global Ov_Text. The standard styles and the default font must exist.
void Ov_Make_Text_Prototype();

// "compute_string_width": the text's width, at least 10 (an empty text is 10 wide).
extern Ov_Formula compute_string_width_formula;
// "compute_string_height": the font's ascent + descent.
extern Ov_Formula compute_string_height_formula;
// "compute_cursor_offset": the width of the text before the cursor (the index clamped to
// the text), one less at the end of a non-empty text; 0 without a cursor.
extern Ov_Formula compute_cursor_offset_formula;
// "compute_string_offset": the scroll that keeps the cursor inside the box, and that takes
// back whatever scroll a shortened text no longer needs.
extern Ov_Formula compute_string_offset_formula;

// "text_draw" and "text_mask": the text clipped to its box, shifted by X_OFFSET, with the
// cursor bar when there is a cursor; nothing when TEXT holds no string.
extern const Ov_Draw_Method text_draw_method;
extern const Ov_Draw_Method text_mask_method;

// How text objects draw a string in place of their TEXT (hidden texts draw stars): the
// text's box, scroll, styles and cursor with that string, in the draw mode.
void Ov_Draw_Text_Object(const Ov_Object& text, Ov_Drawonable* surface, int x_offset, int y_offset,
                         const char* shown, int length, int mode);

// What the cursor formulas share: the width (by `prefix_width`) of the part of TEXT before
// CURSOR_INDEX, the index clamped to the text and the result one less at the end of a
// non-empty text; 0 without a cursor. TEXT holding no string ends the program.
int Ov_Text_Cursor_Offset(Ov_Object& text, int (*prefix_width)(Ov_Object& text, const Ov_String& string, int length));
