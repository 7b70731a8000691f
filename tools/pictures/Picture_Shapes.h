#pragma once

// Shapes that several pictures share, so that they stay alike: the selection pointer, a
// page with a folded corner, and the media-control triangles and bars.

#include "pictures/Picture_Canvas.h"

namespace picture_shapes {

// The selection pointer, 10 x 16: black outline, white inside, its tip at (x, y).
void Draw_Pointer(Picture_Canvas& canvas, int x, int y);
inline constexpr int Pointer_Width = 10;
inline constexpr int Pointer_Height = 16;

// A white page with a black outline whose top right corner is folded down by `fold` pixels.
void Draw_Page(Picture_Canvas& canvas, int x, int y, int w, int h, int fold);

// A filled triangle pointing right whose left side runs from (x, y) down `h` pixels; it is
// (h + 1) / 2 pixels wide.
void Draw_Right_Triangle(Picture_Canvas& canvas, int x, int y, int h, Ink ink);

}  // namespace picture_shapes
