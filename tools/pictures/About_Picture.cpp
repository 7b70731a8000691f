// The toolkit's about box picture. The about window writes its version and credit lines
// over it: "4.0 Development" from (419, 120) and five lines from x 210 at y 195 to 275. So
// everything drawn stays above y 100 or left of x 200, and the rest is one plain light
// colour that any text reads on.

#include "pictures/Picture_Drawings_internal.h"
#include "pictures/Pixel_Font.h"

namespace picture_drawings {

Picture_Canvas About_Toolkit()
{
    Picture_Canvas canvas(640, 320, Ink::Cream);

    // The name in block letters with a shadow, and a rule beneath it.
    const int scale = 10;
    const int x = (640 - Pixel_Font::Text_Width("ORVANE", scale)) / 2, y = 12;
    Pixel_Font::Draw_Text(canvas, x + 4, y + 4, "ORVANE", Ink::Light_Blue, scale);
    Pixel_Font::Draw_Text(canvas, x, y, "ORVANE", Ink::Purple, scale);
    canvas.Fill_Rect(24, 92, 592, 2, Ink::Purple);

    // The emblem: a circle, a square and a triangle overlapping, as objects in a window.
    canvas.Disc(72, 176, 40, Ink::Black);
    canvas.Disc(72, 176, 38, Ink::Light_Blue);
    canvas.Fill_Rect(92, 176, 84, 84, Ink::Black);
    canvas.Fill_Rect(94, 178, 80, 80, Ink::Green);
    canvas.Fill_Polygon({{20, 300}, {70, 214}, {120, 300}}, Ink::Black);
    canvas.Fill_Polygon({{26, 297}, {70, 221}, {114, 297}}, Ink::Yellow);
    return canvas;
}

}  // namespace picture_drawings
