#pragma once

// The boxes and arrow glyphs of scroll bars, as plain functions: the scroll arrows draw
// with them, and so do other widgets that show an arrow (the option button's down arrow).
// Rectangles arrive already offset; a rectangle is left, top, width, height. Nothing here
// clips or checks sizes: a box smaller than its glyph draws overlapping pieces.

#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Widget_Look.h"

class Ov_Drawonable;

// A two-pixel Windows 3-D box: an outer and an inner one-pixel frame, the rest filled with
// the foreground. Raised, its outer frame is foreground (highlight when alternate) top-left
// and black bottom-right, its inner frame highlight (foreground when alternate) and
// background; depressed, both frames are flat: shadow outside, foreground inside.
void Ov_Draw_Windows_Box(const Ov_Rect& rect, bool depressed, bool alternate,
                         const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface);

// A Macintosh box: outlined in black and filled with the foreground; when framed, lit one
// pixel inside (highlight top-left, background bottom-right).
void Ov_Draw_Mac_Box(const Ov_Rect& rect, bool framed, const Computed_Colors_Record_Data& colors,
                     Ov_Drawonable* surface);

// An arrow in its box, pointing up, down, left or right, drawn in the look: in the Motif look
// a bevelled triangle (sunk when pressed); in the Windows look a Windows box with a black
// glyph, box flat and glyph one pixel right and down when pressed; in the Macintosh look a
// Macintosh box (framed when active) with a head-and-stem glyph, grey when inactive, black
// when pressed. Any other look ends the program with "Unknown Look parameter". The down
// arrow's `alternate` is passed on to the Windows box; only the down arrow centres its
// Windows glyph vertically in a box taller than 16.
void Ov_Draw_Arrow_Up(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                      const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface);
void Ov_Draw_Arrow_Down(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                        bool alternate, const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface);
void Ov_Draw_Arrow_Left(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                        const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface);
void Ov_Draw_Arrow_Right(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                         const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface);
