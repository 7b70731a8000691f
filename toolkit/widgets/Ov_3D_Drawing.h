#pragma once

// The drawing every 3-D widget shares: the bevelled box of the Motif look, the one-pixel
// frame, the inset of a rectangle, and the draw method of Border_Rectangle, the frame of
// panels and dialogs. Rectangles arrive already offset by the draw method's offsets; all
// drawing uses draw function 0, and the null style means no outline or no fill.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "widgets/Computed_Colors_Record.h"

class Ov_Drawonable;

// A rectangle: left, top, width, height.
struct Ov_Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The object's rectangle (LEFT, TOP, WIDTH, HEIGHT) at the draw offsets, inside the
// coordinate range (Ov_Coordinate_Range.h), so that a widget's drawing may add its edges.
Ov_Rect Ov_Widget_Area(const Ov_Object& object, int x_offset, int y_offset);

// A box with a two-pixel bevel, lit from the top left, or sunk (depressed): the whole box in
// the outer colour, the right and bottom edges twice in the edge colour, the inside in the
// inner colour (highlight, shadow, foreground; sunk: shadow, highlight, background). Below
// 4 pixels the inside covers nothing.
void Ov_Draw_Motif_Box(int left, int top, int width, int height, bool depressed,
                       const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface);

// A one-pixel frame: top and left edges in the first style, bottom and right edges in the
// second.
void Ov_Draw_3D_Frame(int left, int top, int width, int height, const Ov_Style& top_left,
                      const Ov_Style& bottom_right, Ov_Drawonable* surface);

// Moves the left and top edges in by n and shrinks width and height by 2n.
void Ov_Inset_Rect(Ov_Rect& rect, int n);

// "border_rectangle_draw", the draw method of Border_Rectangle: in the Motif look a bevelled
// box (sunk while SELECTED), in the Windows look a 3-D edge around a foreground fill, in the
// Macintosh look black on white. Any other look ends the program.
extern const Ov_Draw_Method border_rectangle_draw;
