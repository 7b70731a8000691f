#include "pictures/Picture_Shapes.h"

namespace picture_shapes {

void Draw_Pointer(Picture_Canvas& canvas, int x, int y)
{
    canvas.Paste_Map(x, y,
                     {
                         "#.........",
                         "##........",
                         "#o#.......",
                         "#oo#......",
                         "#ooo#.....",
                         "#oooo#....",
                         "#ooooo#...",
                         "#oooooo#..",
                         "#ooooooo#.",
                         "#ooooo####",
                         "#oo#oo#...",
                         "#o#.#oo#..",
                         "##..#oo#..",
                         "#....#oo#.",
                         ".....#oo#.",
                         "......##..",
                     });
}

void Draw_Page(Picture_Canvas& canvas, int x, int y, int w, int h, int fold)
{
    const int right = x + w - 1, bottom = y + h - 1, fold_x = right - fold;
    // The page less the triangle cut off the corner: a pixel (column, row) of the top
    // `fold` rows is on the page while column - fold_x <= row - y.
    for (int row = y; row <= bottom; ++row)
        for (int column = x; column <= right; ++column)
            if (row - y >= fold || column - fold_x <= row - y)
                canvas.Set(column, row, Ink::White);
    canvas.Line(x, y, fold_x, y, Ink::Black);
    canvas.Line(x, y, x, bottom, Ink::Black);
    canvas.Line(x, bottom, right, bottom, Ink::Black);
    canvas.Line(right, y + fold, right, bottom, Ink::Black);
    canvas.Line(fold_x, y, right, y + fold, Ink::Black);
    // The folded flap: its two edges meet at the corner's fold point.
    for (int row = y + 1; row < y + fold; ++row)
        for (int column = fold_x + 1; column - fold_x < row - y; ++column)
            canvas.Set(column, row, Ink::Light_Grey);
    canvas.Line(fold_x, y, fold_x, y + fold, Ink::Black);
    canvas.Line(fold_x, y + fold, right, y + fold, Ink::Black);
}

void Draw_Right_Triangle(Picture_Canvas& canvas, int x, int y, int h, Ink ink)
{
    for (int row = 0; row < h; ++row) {
        const int from_edge = row < h - 1 - row ? row : h - 1 - row;
        canvas.Fill_Rect(x, y + row, from_edge + 1, 1, ink);
    }
}

}  // namespace picture_shapes
