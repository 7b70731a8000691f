/*
 * Draws shapes into a row-major array of inks and hands the result over as GIF pixel indices. The
 * shape routines all end in Set, which does the bounds check, so a shape may hang over an edge and
 * lose just the part outside. Later calls overwrite earlier ones, so callers draw from back to
 * front. Mirrored and Scaled leave this canvas alone and return a new one.
 */
#include "pictures/Picture_Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform_windows/Ov_Gif_Writer.h"

// Neither size may be negative: converted to size_t it would become huge.
Picture_Canvas::Picture_Canvas(int width, int height, Ink fill)
    : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), fill)
{
}

Ink Picture_Canvas::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Ink::Background;
    // On a canvas 16 wide, (3, 2) is element 2 * 16 + 3 = 35. x needs its own check above, since
    // (16, 2) would otherwise read the first pixel of row 3.
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

void Picture_Canvas::Set(int x, int y, Ink ink)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = ink;
}

void Picture_Canvas::Fill_Rect(int x, int y, int w, int h, Ink ink)
{
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            Set(column, row, ink);
}

void Picture_Canvas::Frame_Rect(int x, int y, int w, int h, Ink ink)
{
    Fill_Rect(x, y, w, 1, ink);
    Fill_Rect(x, y + h - 1, w, 1, ink);
    Fill_Rect(x, y, 1, h, ink);
    Fill_Rect(x + w - 1, y, 1, h, ink);
}

void Picture_Canvas::Rounded_Card(int x, int y, int w, int h, Ink outline, Ink inside)
{
    // The sides stop one pixel short at both ends, so the corners keep whatever was drawn there
    // before.
    Fill_Rect(x + 1, y + 1, w - 2, h - 2, inside);
    Fill_Rect(x + 1, y, w - 2, 1, outline);
    Fill_Rect(x + 1, y + h - 1, w - 2, 1, outline);
    Fill_Rect(x, y + 1, 1, h - 2, outline);
    Fill_Rect(x + w - 1, y + 1, 1, h - 2, outline);
}

void Picture_Canvas::Dashed_Frame(int x, int y, int w, int h, int dash, int gap, Ink ink)
{
    // The outline's pixels in clockwise order, each once.
    std::vector<std::pair<int, int>> walk;
    // Each side leaves its last corner to the next side, so a 4 x 3 frame gives 3 + 2 + 3 + 2 = 10
    // pixels.
    for (int column = x; column < x + w - 1; ++column)
        walk.push_back({column, y});
    for (int row = y; row < y + h - 1; ++row)
        walk.push_back({x + w - 1, row});
    for (int column = x + w - 1; column > x; --column)
        walk.push_back({column, y + h - 1});
    for (int row = y + h - 1; row > y; --row)
        walk.push_back({x, row});
    // The pattern runs on round the corners. With dash 2 and gap 1, positions 0, 1, 3, 4 are inked
    // and 2, 5 skipped; dash + gap must not be zero, as it is the divisor.
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (int(i % std::size_t(dash + gap)) < dash)
            Set(walk[i].first, walk[i].second, ink);
}

void Picture_Canvas::Line(int x0, int y0, int x1, int y1, Ink ink)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int step_x = x0 < x1 ? 1 : -1, step_y = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, ink);
        if (x0 == x1 && y0 == y1)
            return;
        // Both tests use the error from before either step, so one round can move diagonally: (0,
        // 0) to (2, 1) draws (0, 0), (1, 1), (2, 1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += step_x;
        }
        if (twice <= dx) {
            error += dx;
            y0 += step_y;
        }
    }
}

void Picture_Canvas::Circle(int cx, int cy, int radius, Ink ink)
{
    // Walks one eighth of the circle from (radius, 0) until y passes x, mirroring each point
    // eightfold. Radius 2 visits (2, 0) and (2, 1), then x drops to 1 and the loop ends; radius 0
    // inks the centre alone.
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        for (auto [px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            Set(cx + px, cy + py, ink);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void Picture_Canvas::Disc(int cx, int cy, int radius, Ink ink)
{
    // Within the radius: dx^2 + dy^2 <= r^2 + r, which rounds the edge as the circle does.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius)
                Set(cx + dx, cy + dy, ink);
}

void Picture_Canvas::Fill_Polygon(std::initializer_list<std::pair<int, int>> corners, Ink ink)
{
    const std::vector<std::pair<int, int>> points(corners);
    if (points.size() < 3)
        return;
    // Pixel centres in doubled coordinates (2x + 1, 2y + 1), so every test stays integral.
    for (int row = 0; row < height; ++row) {
        const long long center_y = 2LL * row + 1;
        for (int column = 0; column < width; ++column) {
            const long long center_x = 2LL * column + 1;
            bool inside = false;
            // j trails i and starts at the last corner, which closes the polygon.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const long long xi = 2LL * points[i].first, yi = 2LL * points[i].second;
                const long long xj = 2LL * points[j].first, yj = 2LL * points[j].second;
                // Doubled corners are even and centres odd, so no corner lies on the tested row.
                // Horizontal edges are skipped here too, which keeps yj - yi from being zero
                // below.
                if ((yi > center_y) == (yj > center_y))
                    continue;
                // The edge crosses the centre's row left of the centre when
                // xi + (center_y - yi) * (xj - xi) / (yj - yi) > center_x.
                const long long left = (center_x - xi) * (yj - yi), right = (center_y - yi) * (xj - xi);
                // Each crossing right of the centre flips the result. The division is multiplied
                // out, and a negative yj - yi turns the inequality round, hence two comparisons.
                if (yj > yi ? right > left : right < left)
                    inside = !inside;
            }
            if (inside)
                Set(column, row, ink);
        }
    }
}

void Picture_Canvas::Paste_Map(int x, int y, std::initializer_list<std::string_view> rows, bool skip_background)
{
    int row_index = 0;
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Ink ink = Ink_Of_Map_Character(row[i]);
            if (ink != Ink::Background || !skip_background)
                Set(x + int(i), y + row_index, ink);
        }
        ++row_index;
    }
}

void Picture_Canvas::Paste(const Picture_Canvas& other, int x, int y)
{
    for (int row = 0; row < other.height; ++row)
        for (int column = 0; column < other.width; ++column)
            if (other.At(column, row) != Ink::Background)
                Set(x + column, y + row, other.At(column, row));
}

Picture_Canvas Picture_Canvas::Mirrored() const
{
    Picture_Canvas mirror(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            mirror.Set(width - 1 - column, row, At(column, row));
    return mirror;
}

Picture_Canvas Picture_Canvas::Scaled(int factor) const
{
    Picture_Canvas scaled(width * factor, height * factor);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            scaled.Fill_Rect(column * factor, row * factor, factor, factor, At(column, row));
    return scaled;
}

Ov_Gif_Image Picture_Canvas::To_Gif(const std::vector<COLORREF>& palette, bool transparent) const
{
    Ov_Gif_Image image;
    image.width = width;
    image.height = height;
    image.colors = palette;
    image.transparent_index = transparent ? int(Ink::Background) : -1;
    image.indices.reserve(pixels.size());
    // An ink's numeric value is its palette index, so the palette must be in Ink order.
    for (Ink ink : pixels)
        image.indices.push_back(BYTE(ink));
    return image;
}
