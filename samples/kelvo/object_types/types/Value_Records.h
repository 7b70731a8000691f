#pragma once

// The document records of the program's shared values. After the "D" line and the type
// name, each field is one complete value:
//
//   FONT   family (int 0..6), bold, italic, underline (bools), size code (int 0..3 or
//          16..19). Fonts come from the font table (Font_Table.h): the same attributes
//          load as the same font, the default font's as Ov_Default_Font itself.
//   TIME   the milliseconds, a long (not negative).
//   COLOR  a style the colour code combined: its base style, then the style whose colour
//          it takes (usually stock styles, written by name). Loading the same pair again
//          gives the same style. A null base gives the null style; a null colour the base
//          in black.
//   STYLE  any other style, by its attributes: red, green and blue (floats); thickness,
//          cap, join and line style (ints); the dash list (a list of ints); fill style and
//          fill rule (ints); the stipple as a list of its 8 rows (ints, the leftmost pixel
//          in the high bit), or N for none. Loading it makes an equal new style.
//
// The loaders check every field (Record_Reader.h) and never end the program.

#include "objects/Ov_Load_Save_Context.h"

extern const Ov_Save_Method save_font_method;   // "save_font"
extern const Ov_Load_Method load_font_method;   // "load_font"
extern const Ov_Save_Method save_time_method;   // "save_time"
extern const Ov_Load_Method load_time_method;   // "load_time"
extern const Ov_Save_Method save_color_method;  // "save_color": COLOR or STYLE
extern const Ov_Load_Method load_color_method;  // "load_color"
extern const Ov_Load_Method load_style_method;  // "load_style"

// Puts Ov_Default_Font into the font table and registers the FONT loader and the font
// saver with the context.
void add_font_records(Ov_Load_Save_Context& context);
// Registers the TIME loader and the time saver.
void add_time_records(Ov_Load_Save_Context& context);
// Registers the COLOR and STYLE loaders and the style saver (the colour dialog's start-up
// does it for the program).
void add_color_records(Ov_Load_Save_Context& context);
