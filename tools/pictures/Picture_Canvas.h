#pragma once

// Picture_Canvas: a picture of palette inks (Picture_Palette.h), drawn by integer routines
// only, so that it comes out the same on every machine. Coordinates are pixels from the top
// left; rectangles are given by their corner and size; whatever falls outside is dropped.

#include <windows.h>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "pictures/Picture_Palette.h"

struct Ov_Gif_Image;

class Picture_Canvas {
public:
    // A picture of that size, every pixel `fill`.
    Picture_Canvas(int width, int height, Ink fill = Ink::Background);

    int Width() const { return width; }
    int Height() const { return height; }
    // The ink at (x, y); the background outside the picture.
    Ink At(int x, int y) const;
    // Every pixel's ink, rows from the top.
    const std::vector<Ink>& Pixels() const { return pixels; }

    void Set(int x, int y, Ink ink);
    void Fill_Rect(int x, int y, int w, int h, Ink ink);
    // The one-pixel outline of the rectangle.
    void Frame_Rect(int x, int y, int w, int h, Ink ink);
    // The outline with its four corner pixels left out, and the inside filled with `inside`.
    void Rounded_Card(int x, int y, int w, int h, Ink outline, Ink inside);
    // The outline in dashes of `dash` pixels with gaps of `gap`, walked clockwise from the
    // top left corner.
    void Dashed_Frame(int x, int y, int w, int h, int dash, int gap, Ink ink);
    // A line of one pixel from (x0, y0) to (x1, y1), both ends drawn (Bresenham).
    void Line(int x0, int y0, int x1, int y1, Ink ink);
    // The outline of a circle of that radius around (cx, cy) (midpoint algorithm).
    void Circle(int cx, int cy, int radius, Ink ink);
    // Every pixel whose centre lies within `radius` of (cx, cy).
    void Disc(int cx, int cy, int radius, Ink ink);
    // Every pixel whose centre lies inside the polygon (even-odd rule); vertices are pixel
    // corners, so (0, 0), (2, 0), (2, 2), (0, 2) covers four pixels.
    void Fill_Polygon(std::initializer_list<std::pair<int, int>> corners, Ink ink);
    // A pixel map with its top left at (x, y): one string per row, one character per pixel
    // (see Ink_Of_Map_Character); with `skip_background`, '.' leaves the canvas as it is.
    void Paste_Map(int x, int y, std::initializer_list<std::string_view> rows, bool skip_background = true);
    // Another picture with its top left at (x, y); its background pixels are left out.
    void Paste(const Picture_Canvas& other, int x, int y);

    // The picture mirrored left to right.
    Picture_Canvas Mirrored() const;
    // The picture `factor` times as wide and high, each pixel a square of `factor`.
    Picture_Canvas Scaled(int factor) const;
    // The picture as the GIF writer takes it: the palette's colours, and the background
    // (index 0) as the transparent index when `transparent`.
    Ov_Gif_Image To_Gif(const std::vector<COLORREF>& palette, bool transparent) const;

private:
    int width;
    int height;
    std::vector<Ink> pixels;
};
