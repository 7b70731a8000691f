#pragma once

// Internal to the graphics layer: what the shapes' draw and mask methods share. A shape is
// painted by one procedure that takes the draw mode; its draw method passes mode 0 (copy)
// and its mask method mode 7 (mask), and nothing else differs between the two.

#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Style.h"

class Ov_Drawonable;

inline constexpr int Ov_DRAW_MODE_COPY = 0;
inline constexpr int Ov_DRAW_MODE_MASK = 7;

// Paints the shape at its slots' coordinates plus the offsets, in the draw mode.
using Ov_Shape_Painter = void(const Ov_Object& shape, Ov_Drawonable* surface, int x_offset, int y_offset, int mode);

template <Ov_Shape_Painter* Paint>
void Ov_Paint_Drawn(Ov_Object shape, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Paint(shape, surface, x_offset, y_offset, Ov_DRAW_MODE_COPY);
}

template <Ov_Shape_Painter* Paint>
void Ov_Paint_Mask(Ov_Object shape, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Paint(shape, surface, x_offset, y_offset, Ov_DRAW_MODE_MASK);
}

// The style a slot holds; a value of another kind counts as no style.
inline Ov_Style Ov_Style_Slot(const Ov_Object& shape, Ov_Slot_Key key)
{
    return Ov_Handle_In<Ov_Style>(shape.Get(key));
}

// The integer slot's coordinate moved by the offset, and the integer slot's size, in the
// range the drawing computes with (Ov_Coordinate_Range.h).
inline int Ov_Drawn_Coordinate(const Ov_Object& shape, Ov_Slot_Key key, int offset)
{
    return Ov_Coordinate_Sum(int(shape.Get(key)), offset);
}
inline int Ov_Drawn_Size(const Ov_Object& shape, Ov_Slot_Key key)
{
    return Ov_Clamped_Coordinate(int(shape.Get(key)));
}
