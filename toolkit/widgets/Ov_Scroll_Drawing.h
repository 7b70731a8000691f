#pragma once

// The draw methods of the scroll bar's pieces: its two arrows, its indicator (the thumb) and
// the bar itself, which draws its trough and then its parts. Each reads its object's
// LEFT, TOP, WIDTH, HEIGHT (offset by the draw offsets), WIDGET_LOOK and colours
// (~STYLE_RECORD~); nothing clips or checks sizes.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "platform_windows/Ov_Image_Array.h"

// The 8 x 8 stipple of the Macintosh trough: even rows set, odd rows clear (the bytes
// FF 00 00 00 four times, read as eight rows of two bytes). Empty until
// Ov_Make_Mac_Scroll_Stipple makes it.
extern Ov_Image_Array Ov_Mac_Scroll_Stipple;
void Ov_Make_Mac_Scroll_Stipple();

// "scroll_arrow_draw", of the arrows: the arrow of ARROW_DIRECTION (0 up, 1 down, 2 left,
// 3 right) drawn pressed while INTERIM_SELECTED, in the look, framed (Macintosh) while
// ACTIVE. A look other than the three ends the program with "Illegal look detected in
// scroll_arrow_draw", another direction with "Bad Ov_Scroll_Arrow_Direction in arrow object".
extern const Ov_Draw_Method scroll_arrow_draw;

// "v_scroll_indicator_draw" and "h_scroll_indicator_draw", of the indicator: a raised Motif
// box, a raised Windows box, or in the Macintosh look (only while the indicator is ACTIVE)
// a 16-pixel grip lying across the bar. Another look ends the program with "Unknown Look
// parameter".
extern const Ov_Draw_Method v_scroll_indicator_draw;
extern const Ov_Draw_Method h_scroll_indicator_draw;

// "scroll_draw", of the bar: the trough (Motif: sunk inside a KEY_SELECTED ring; Windows: a
// flat highlight2 fill; Macintosh: black-framed foreground, stippled in the shadow's colour
// while ACTIVE), then the parts as an aggregate draws them, arrows first and the indicator
// last. Another look ends the program with "Illegal look detected in scroll_draw".
extern const Ov_Draw_Method scroll_draw;
