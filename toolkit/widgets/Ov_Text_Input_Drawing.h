#pragma once

// How a text input field looks and how it lays out its parts. A field is a label (a text,
// a graphical object or nothing) at its left and an entry box filling the rest of its
// width; its edited text is a text part (~TEXT_WIDGET_TEXT_OBJ~) placed inside the box. The
// Motif look keeps a two-pixel margin around everything for the key-selection ring. The
// registered methods and formulas below are what Text_Input_Widget and its text part hold.
//
// Every rectangle is left, top, width, height in surface coordinates (Ov_3D_Drawing.h).

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"

// [SECTION] The field

// "text_input_draw": the Motif key-selection ring (while KEY_SELECTED), the label (a text in
// LABEL_FONT, black, vertically centred and clipped to the field; or the label object, its
// left edge at the field's left, vertically centred), the entry box by look (Motif a sunk
// box, Windows a double 3-D edge around white, Macintosh black on white), then the text
// part. A label that is neither a text nor an object ends the program with "String slot of
// widget should have string or object value"; a look other than the three with "Unknown
// Look parameter".
extern const Ov_Draw_Method text_input_draw;
// "text_input_mask": the same shapes into a mask: the ring and texts in draw mode 7, the box
// filled with Ov_On_Bits, the label object's and the text part's own mask methods.
extern const Ov_Draw_Method text_input_mask;

// "get_text_input_height", the field's HEIGHT: the label's height (a text measured in FONT,
// an object's HEIGHT; 8 without a label) or the text part's HEIGHT + 6, whichever is more,
// each with 4 more in the Motif look; 10 while the field has no window.
extern Ov_Formula get_text_input_height;
// "text_widget_box_left", ~TEXT_WIDGET_BOX_LEFT~: where the entry box begins, relative to
// the field: the label's width (a text measured in LABEL_FONT, which is no dependency; an
// object's WIDTH; 0 without) + 2, plus the ring's 2 in the Motif look; 10 while the field has
// no window.
extern Ov_Formula text_widget_box_left;

// [SECTION] The text part, placed relative to its owner, the field

// "text_widget_value_left": 3 right of the owner's box left; 0 without owner.
extern Ov_Formula text_widget_value_left;
// "text_widget_value_top": centred in the owner's HEIGHT; 0 without owner.
extern Ov_Formula text_widget_value_top;
// "text_widget_value_width": what the box leaves inside its frame (the owner's WIDTH less the
// box left, 6 and the Motif margin); 100 without owner.
extern Ov_Formula text_widget_value_width;
// "text_widget_value_style", LINE_STYLE: black (white on a dark Motif fill) while the owner
// is ACTIVE, else the inactive stipple of that colour; black without owner. The look and the
// colours are read without dependency.
extern Ov_Formula text_widget_value_style;
