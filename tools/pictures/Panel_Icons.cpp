// The tool panel's icons, 20 x 20: file, clipboard, property and font commands, the frame
// window, and the time controls.

#include "pictures/Picture_Drawings_internal.h"
#include "pictures/Picture_Shapes.h"

namespace picture_drawings {

namespace {

constexpr int Side = 20;

}  // namespace

Picture_Canvas New_Page()
{
    Picture_Canvas canvas(Side, Side);
    picture_shapes::Draw_Page(canvas, 4, 1, 12, 18, 4);
    return canvas;
}

Picture_Canvas Open_Folder()
{
    Picture_Canvas canvas(Side, Side);
    // The folder's back with its tab, then its front swinging open towards the viewer.
    canvas.Fill_Polygon({{1, 4}, {7, 4}, {8, 6}, {15, 6}, {15, 17}, {1, 17}}, Ink::Ochre);
    canvas.Line(1, 4, 7, 4, Ink::Black);
    canvas.Line(7, 4, 8, 5, Ink::Black);
    canvas.Line(8, 5, 14, 5, Ink::Black);
    canvas.Line(14, 5, 14, 8, Ink::Black);
    canvas.Line(0, 4, 0, 16, Ink::Black);
    canvas.Fill_Polygon({{1, 17}, {5, 9}, {20, 9}, {15, 17}}, Ink::Yellow);
    canvas.Line(5, 9, 19, 9, Ink::Black);
    canvas.Line(5, 9, 1, 16, Ink::Black);
    canvas.Line(19, 9, 15, 16, Ink::Black);
    canvas.Line(0, 17, 15, 17, Ink::Black);
    return canvas;
}

Picture_Canvas Save_Disk()
{
    Picture_Canvas canvas(Side, Side);
    // The body with its cut corner, the metal shutter with its window, the white label.
    canvas.Fill_Polygon({{2, 2}, {16, 2}, {18, 4}, {18, 18}, {2, 18}}, Ink::Navy);
    canvas.Line(2, 2, 15, 2, Ink::Black);
    canvas.Line(15, 2, 17, 4, Ink::Black);
    canvas.Line(17, 4, 17, 17, Ink::Black);
    canvas.Line(2, 17, 17, 17, Ink::Black);
    canvas.Line(2, 2, 2, 17, Ink::Black);
    canvas.Fill_Rect(6, 3, 8, 5, Ink::Light_Grey);
    canvas.Fill_Rect(10, 4, 2, 3, Ink::Navy);
    canvas.Fill_Rect(5, 10, 10, 7, Ink::White);
    canvas.Line(6, 12, 13, 12, Ink::Light_Blue);
    canvas.Line(6, 14, 13, 14, Ink::Light_Blue);
    return canvas;
}

Picture_Canvas Cut_Scissors()
{
    Picture_Canvas canvas(Side, Side);
    // Two blades crossing at the pivot, each ending in a ring handle.
    canvas.Line(6, 1, 11, 12, Ink::Dark_Grey);
    canvas.Line(7, 1, 12, 12, Ink::Dark_Grey);
    canvas.Line(13, 1, 8, 12, Ink::Dark_Grey);
    canvas.Line(12, 1, 7, 12, Ink::Dark_Grey);
    canvas.Set(9, 9, Ink::Black);
    canvas.Set(10, 9, Ink::Black);
    for (int x : {6, 13}) {
        canvas.Circle(x, 15, 3, Ink::Red);
        canvas.Circle(x, 15, 2, Ink::Red);
    }
    return canvas;
}

Picture_Canvas Duplicate()
{
    Picture_Canvas canvas(Side, Side);
    for (int at : {2, 7}) {
        canvas.Fill_Rect(at, at, 11, 11, Ink::Light_Blue);
        canvas.Frame_Rect(at, at, 11, 11, Ink::Black);
    }
    return canvas;
}

Picture_Canvas Copy_Pages()
{
    Picture_Canvas canvas(Side, Side);
    picture_shapes::Draw_Page(canvas, 2, 1, 11, 14, 3);
    picture_shapes::Draw_Page(canvas, 7, 5, 11, 14, 3);
    return canvas;
}

Picture_Canvas Paste_Clipboard()
{
    Picture_Canvas canvas(Side, Side);
    // The board, its clip, and a page lying on it.
    canvas.Fill_Rect(2, 3, 13, 16, Ink::Brown);
    canvas.Frame_Rect(2, 3, 13, 16, Ink::Black);
    canvas.Fill_Rect(6, 1, 5, 4, Ink::Light_Grey);
    canvas.Frame_Rect(6, 1, 5, 4, Ink::Black);
    picture_shapes::Draw_Page(canvas, 8, 7, 11, 12, 3);
    return canvas;
}

Picture_Canvas Properties_Sheet()
{
    Picture_Canvas canvas(Side, Side);
    canvas.Fill_Rect(2, 1, 16, 18, Ink::White);
    canvas.Frame_Rect(2, 1, 16, 18, Ink::Black);
    // Three rows, each a label line and the field beside it.
    for (int y : {4, 9, 14}) {
        canvas.Line(4, y + 1, 7, y + 1, Ink::Black);
        canvas.Frame_Rect(9, y - 1, 7, 4, Ink::Black);
    }
    return canvas;
}

Picture_Canvas Font_Letter()
{
    Picture_Canvas canvas(Side, Side);
    // A serif capital A: a thin left stroke, a thick right one, the bar, and the feet.
    canvas.Line(3, 16, 9, 1, Ink::Black);
    for (int offset = 0; offset < 3; ++offset)
        canvas.Line(9 + offset, 1, 14 + offset, 16, Ink::Black);
    canvas.Line(6, 11, 14, 11, Ink::Black);
    canvas.Line(1, 17, 6, 17, Ink::Black);
    canvas.Line(12, 17, 19, 17, Ink::Black);
    return canvas;
}

Picture_Canvas Frame_Window()
{
    Picture_Canvas canvas(Side, Side);
    canvas.Fill_Rect(1, 2, 18, 16, Ink::White);
    canvas.Fill_Rect(1, 2, 18, 4, Ink::Navy);
    canvas.Frame_Rect(1, 2, 18, 16, Ink::Black);
    canvas.Fill_Rect(14, 3, 3, 2, Ink::White);
    return canvas;
}

Picture_Canvas Reverse()
{
    return Forward().Mirrored();
}

Picture_Canvas Stop()
{
    Picture_Canvas canvas(Side, Side);
    canvas.Fill_Rect(5, 5, 10, 10, Ink::Black);
    return canvas;
}

Picture_Canvas Forward()
{
    Picture_Canvas canvas(Side, Side);
    picture_shapes::Draw_Right_Triangle(canvas, 6, 4, 12, Ink::Black);
    canvas.Fill_Rect(13, 4, 3, 12, Ink::Black);
    return canvas;
}

Picture_Canvas Pause()
{
    Picture_Canvas canvas(Side, Side);
    canvas.Fill_Rect(5, 4, 3, 12, Ink::Black);
    canvas.Fill_Rect(12, 4, 3, 12, Ink::Black);
    return canvas;
}

}  // namespace picture_drawings
