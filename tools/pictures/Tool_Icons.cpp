// The tool palette's icons and the mode switch's two pictures.

#include "pictures/Picture_Drawings_internal.h"
#include "pictures/Picture_Shapes.h"
#include "pictures/Pixel_Font.h"

namespace picture_drawings {

namespace {

// A one-line white field holding a short text in the tiny font.
Picture_Canvas Field_Holding(const char* text)
{
    Picture_Canvas canvas(16, 16);
    canvas.Frame_Rect(0, 3, 16, 10, Ink::Black);
    canvas.Fill_Rect(1, 4, 14, 8, Ink::White);
    Pixel_Font::Draw_Tiny_Text(canvas, (16 - Pixel_Font::Tiny_Text_Width(text) + 1) / 2, 5, text, Ink::Black);
    return canvas;
}

}  // namespace

Picture_Canvas Arrow()
{
    Picture_Canvas canvas(16, 16);
    picture_shapes::Draw_Pointer(canvas, 3, 0);
    return canvas;
}

Picture_Canvas String_Box()
{
    return Field_Holding("abc");
}

Picture_Canvas Number_Box()
{
    return Field_Holding("123");
}

Picture_Canvas Check_Box()
{
    Picture_Canvas canvas(16, 16);
    canvas.Frame_Rect(2, 2, 12, 12, Ink::Black);
    canvas.Fill_Rect(3, 3, 10, 10, Ink::White);
    // A tick two pixels thick.
    canvas.Line(4, 7, 6, 9, Ink::Black);
    canvas.Line(4, 8, 6, 10, Ink::Black);
    canvas.Line(6, 9, 11, 4, Ink::Black);
    canvas.Line(6, 10, 11, 5, Ink::Black);
    return canvas;
}

Picture_Canvas Radio_Button()
{
    Picture_Canvas canvas(16, 16);
    canvas.Disc(7, 7, 6, Ink::White);
    canvas.Circle(7, 7, 6, Ink::Black);
    canvas.Disc(7, 7, 2, Ink::Black);
    return canvas;
}

Picture_Canvas Timer()
{
    Picture_Canvas canvas(16, 16);
    // The winding knob, then the face with its rim and two hands.
    canvas.Fill_Rect(6, 0, 3, 1, Ink::Black);
    canvas.Set(7, 1, Ink::Black);
    canvas.Disc(7, 8, 6, Ink::White);
    canvas.Circle(7, 8, 6, Ink::Black);
    canvas.Line(7, 8, 7, 4, Ink::Black);
    canvas.Line(7, 8, 10, 8, Ink::Black);
    return canvas;
}

Picture_Canvas Card()
{
    Picture_Canvas canvas(16, 16);
    canvas.Rounded_Card(3, 1, 10, 14, Ink::Black, Ink::White);
    canvas.Paste_Map(6, 5, {"..r..", ".rrr.", "rrrrr", ".rrr.", "..r.."});
    return canvas;
}

Picture_Canvas Deck()
{
    Picture_Canvas canvas(16, 16);
    for (auto [x, y] : {std::pair{6, 0}, {3, 2}, {0, 4}})
        canvas.Rounded_Card(x, y, 10, 12, Ink::Black, Ink::White);
    return canvas;
}

Picture_Canvas Select_Mode()
{
    Picture_Canvas canvas(18, 18);
    // A dotted selection rectangle with the pointer over its top left part.
    canvas.Dashed_Frame(5, 6, 12, 11, 1, 1, Ink::Black);
    picture_shapes::Draw_Pointer(canvas, 2, 1);
    return canvas;
}

Picture_Canvas Mouse_Mode()
{
    Picture_Canvas canvas(18, 18);
    // The cable, leaving the body's top and curling away.
    canvas.Paste_Map(8, 0, {"...#", "..#.", ".#..", "#...", "#..."});
    // The body: a rounded white block, the two buttons split along the middle.
    canvas.Fill_Rect(4, 6, 10, 11, Ink::White);
    canvas.Line(4, 5, 13, 5, Ink::Black);
    canvas.Line(4, 17, 13, 17, Ink::Black);
    canvas.Line(3, 6, 3, 16, Ink::Black);
    canvas.Line(14, 6, 14, 16, Ink::Black);
    canvas.Line(4, 11, 13, 11, Ink::Black);
    canvas.Line(8, 6, 8, 10, Ink::Black);
    canvas.Fill_Rect(4, 6, 4, 5, Ink::Light_Grey);
    return canvas;
}

}  // namespace picture_drawings
