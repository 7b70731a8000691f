// The pictures of timers, decks, the behaviour display and broken document pictures.

#include "pictures/Picture_Drawings_internal.h"
#include "pictures/Picture_Shapes.h"
#include "pictures/Pixel_Font.h"

namespace picture_drawings {

namespace {

// The sine and minus the cosine of each hour's angle, in thousandths: the direction from
// a dial's centre to the hour, y growing downwards.
constexpr int Hour_Directions[12][2] = {
    {0, -1000}, {500, -866}, {866, -500}, {1000, 0},  {866, 500},   {500, 866},
    {0, 1000},  {-500, 866}, {-866, 500}, {-1000, 0}, {-866, -500}, {-500, -866},
};

// value * thousandths / 1000, rounded half away from zero.
int Scaled(int value, int thousandths)
{
    const int product = value * thousandths;
    return product >= 0 ? (product + 500) / 1000 : -((-product + 500) / 1000);
}

// A hand two pixels wide from the centre to `length` along the direction.
void Hand(Picture_Canvas& canvas, int cx, int cy, int dx, int dy, int length)
{
    const int x = cx + Scaled(length, dx), y = cy + Scaled(length, dy);
    canvas.Line(cx, cy, x, y, Ink::Black);
    canvas.Line(cx + 1, cy, x + 1, y, Ink::Black);
}

// A box of ochre wood whose body fills rows 6..11.
Picture_Canvas Box_Body()
{
    Picture_Canvas canvas(16, 12);
    canvas.Fill_Rect(2, 6, 12, 6, Ink::Ochre);
    canvas.Frame_Rect(2, 6, 12, 6, Ink::Black);
    canvas.Line(4, 8, 11, 8, Ink::Brown);
    return canvas;
}

}  // namespace

Picture_Canvas Clock()
{
    Picture_Canvas canvas(32, 32);
    const int c = 15;
    // The rim, two pixels wide, around the white dial.
    canvas.Disc(c, c, 14, Ink::Black);
    canvas.Disc(c, c, 12, Ink::White);
    for (int hour = 0; hour < 12; ++hour) {
        const int dx = Hour_Directions[hour][0], dy = Hour_Directions[hour][1];
        const int inner = hour % 3 == 0 ? 8 : 10;
        canvas.Line(c + Scaled(inner, dx), c + Scaled(inner, dy), c + Scaled(11, dx), c + Scaled(11, dy), Ink::Black);
    }
    // Ten past ten: the hour hand a sixth of the way from ten to eleven, the minute hand at two.
    Hand(canvas, c, c, -819, -574, 6);
    Hand(canvas, c, c, Hour_Directions[2][0], Hour_Directions[2][1], 10);
    canvas.Disc(c, c, 1, Ink::Black);
    return canvas;
}

Picture_Canvas Small_Step()
{
    Picture_Canvas canvas(12, 12);
    picture_shapes::Draw_Right_Triangle(canvas, 2, 2, 9, Ink::Black);
    canvas.Fill_Rect(8, 2, 2, 9, Ink::Black);
    return canvas;
}

Picture_Canvas Small_Stop()
{
    Picture_Canvas canvas(12, 12);
    canvas.Fill_Rect(3, 3, 6, 6, Ink::Black);
    return canvas;
}

Picture_Canvas Right_Arrow()
{
    Picture_Canvas canvas(12, 12);
    picture_shapes::Draw_Right_Triangle(canvas, 4, 1, 11, Ink::Black);
    return canvas;
}

Picture_Canvas Left_Arrow()
{
    return Right_Arrow().Mirrored();
}

Picture_Canvas Open_Lid()
{
    Picture_Canvas canvas = Box_Body();
    // The lid swung up about the box's back edge.
    canvas.Fill_Polygon({{1, 5}, {11, 0}, {13, 2}, {3, 7}}, Ink::Yellow);
    canvas.Line(1, 5, 11, 0, Ink::Black);
    canvas.Line(3, 6, 12, 2, Ink::Black);
    canvas.Line(11, 0, 12, 1, Ink::Black);
    return canvas;
}

Picture_Canvas Close_Lid()
{
    Picture_Canvas canvas = Box_Body();
    canvas.Fill_Rect(1, 3, 14, 4, Ink::Yellow);
    canvas.Frame_Rect(1, 3, 14, 4, Ink::Black);
    return canvas;
}

Picture_Canvas Empty_Deck()
{
    Picture_Canvas canvas(100, 150);
    canvas.Dashed_Frame(2, 2, 96, 146, 6, 4, Ink::Black);
    const int scale = 2;
    const int width = Pixel_Font::Text_Width("EMPTY", scale), height = Pixel_Font::Glyph_Height * scale;
    Pixel_Font::Draw_Text(canvas, (100 - width) / 2, (150 - height) / 2, "EMPTY", Ink::Black, scale);
    return canvas;
}

Picture_Canvas Play()
{
    Picture_Canvas canvas(9, 9);
    picture_shapes::Draw_Right_Triangle(canvas, 2, 0, 9, Ink::Black);
    return canvas;
}

Picture_Canvas Down()
{
    // The play triangle turned about the diagonal: it points down.
    const Picture_Canvas play = Play();
    Picture_Canvas canvas(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            canvas.Set(x, y, play.At(y, x));
    return canvas;
}

Picture_Canvas Broken_Picture()
{
    Picture_Canvas canvas(32, 32, Ink::White);
    canvas.Frame_Rect(0, 0, 32, 32, Ink::Mid_Grey);
    canvas.Frame_Rect(1, 1, 30, 30, Ink::Mid_Grey);
    // A red cross, three pixels thick.
    for (int offset = -1; offset <= 1; ++offset) {
        canvas.Line(8 + offset, 8, 23 + offset, 23, Ink::Red);
        canvas.Line(23 + offset, 8, 8 + offset, 23, Ink::Red);
    }
    return canvas;
}

}  // namespace picture_drawings
