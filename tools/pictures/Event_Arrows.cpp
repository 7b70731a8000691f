// The event arrows: the selection pointer with its tip at (0, 0), where an arrow's LEFT and
// TOP put the event's point, and the gesture's sign in the free lower right corner.

#include "pictures/Picture_Drawings_internal.h"
#include "pictures/Picture_Shapes.h"

namespace picture_drawings {

namespace {

Picture_Canvas Pointer_Canvas()
{
    Picture_Canvas canvas(20, 20);
    picture_shapes::Draw_Pointer(canvas, 0, 0);
    return canvas;
}

// A filled arrowhead pointing down (or up) whose wide side, `half` * 2 + 1 pixels, has its
// middle at (x, y).
void Arrowhead(Picture_Canvas& canvas, int x, int y, int half, bool down)
{
    for (int row = 0; row <= half; ++row)
        canvas.Fill_Rect(x - half + row, down ? y + row : y - row, 2 * (half - row) + 1, 1, Ink::Black);
}

}  // namespace

Picture_Canvas Mouse_Click()
{
    Picture_Canvas canvas = Pointer_Canvas();
    canvas.Circle(15, 15, 3, Ink::Black);
    return canvas;
}

Picture_Canvas Mouse_Double_Click()
{
    Picture_Canvas canvas = Pointer_Canvas();
    canvas.Circle(12, 16, 2, Ink::Black);
    canvas.Circle(17, 12, 2, Ink::Black);
    return canvas;
}

Picture_Canvas Mouse_Down()
{
    Picture_Canvas canvas = Pointer_Canvas();
    Arrowhead(canvas, 15, 12, 4, true);
    return canvas;
}

Picture_Canvas Mouse_Double_Down()
{
    Picture_Canvas canvas = Pointer_Canvas();
    Arrowhead(canvas, 15, 10, 3, true);
    Arrowhead(canvas, 15, 15, 3, true);
    return canvas;
}

Picture_Canvas Mouse_Drag()
{
    Picture_Canvas canvas = Pointer_Canvas();
    // Dots of 2 x 2 pixels trailing away from the pointer.
    for (auto [x, y] : {std::pair{9, 17}, {12, 15}, {15, 14}, {18, 12}})
        canvas.Fill_Rect(x, y, 2, 2, Ink::Black);
    return canvas;
}

Picture_Canvas Mouse_Up()
{
    Picture_Canvas canvas = Pointer_Canvas();
    Arrowhead(canvas, 15, 16, 4, false);
    return canvas;
}

}  // namespace picture_drawings
