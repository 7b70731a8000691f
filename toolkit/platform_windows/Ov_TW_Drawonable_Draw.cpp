// Drawing on a surface: shapes, lines (solid and dashed), arcs, text, images, copies and
// background fills. Each operation takes the surface's device context for itself
// (Ov_TW_Device_Context) and draws nothing when the surface has nothing to draw on.
// Windows leaves out the right and bottom edge of a shape drawn without a pen and the last
// pixel of a line; the sizes below account for both.

#include "platform_windows/Ov_TW_Drawonable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "objects/Ov_Point_Array.h"
#include "platform_windows/Ov_Draw_Function.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_TW_Device_Context_internal.h"

namespace {

constexpr int Mask_Draw_Function = 7;

// [SECTION] Dashed lines

// A dash pattern: lengths in pixels, drawn at even positions and skipped at odd ones.
struct Dash_Pattern {
    std::vector<int> lengths;
    int first_remaining = 0;
};

// The pattern of a dashed style. Thick pens widen each dash by the pen on both ends, so the
// dashes shrink and the gaps grow by the thickness (rounded down to even).
Dash_Pattern Pattern_Of(const Ov_Style& style)
{
    const Ov_Style_Data& data = *style.Get_Data();
    int t = data.Thickness() & ~1;
    int count = data.Dash_Length();
    bool repeated = count % 2 == 1 && data.Line_Style() != 1;
    Dash_Pattern pattern;
    for (int i = 0; i < (repeated ? 2 * count : count); ++i) {
        int length = data.Dash_List()[i % count];
        pattern.lengths.push_back(i % 2 == 0 ? std::max(length - t, 1) : length + t);
    }
    // An odd list repeated starts half a pen into its first dash, so that the dashes of
    // both copies look alike.
    pattern.first_remaining = repeated ? std::max(pattern.lengths[0] - t / 2, 1) : pattern.lengths[0];
    return pattern;
}

struct Dash_Walk {
    HDC dc;
    const Dash_Pattern* pattern;
    std::size_t index = 0;
    int remaining = 0;
    bool pen_down = false;  // a drawn stretch has started with MoveToEx
};

void CALLBACK Dash_Step(int x, int y, LPARAM data)
{
    auto& walk = *reinterpret_cast<Dash_Walk*>(data);
    const std::vector<int>& lengths = walk.pattern->lengths;
    while (walk.remaining <= 0) {
        // The stretch ended before this point: a drawn one is joined up to it, so that it
        // covers all its points (LineTo stops short of its end).
        if (walk.pen_down) {
            LineTo(walk.dc, x, y);
            walk.pen_down = false;
        }
        walk.index = (walk.index + 1) % lengths.size();
        walk.remaining = lengths[walk.index];
    }
    if (walk.index % 2 == 0 && !walk.pen_down) {
        MoveToEx(walk.dc, x, y, nullptr);
        walk.pen_down = true;
    }
    --walk.remaining;
}

void Draw_Dashed_Segment(HDC dc, const Dash_Pattern& pattern, int x1, int y1, int x2, int y2)
{
    Dash_Walk walk{dc, &pattern};
    walk.remaining = pattern.first_remaining;
    LineDDA(x1, y1, x2, y2, Dash_Step, reinterpret_cast<LPARAM>(&walk));
    if (walk.pen_down)
        LineTo(dc, x2, y2);
}

bool Is_Dashed(const Ov_Style& line_style)
{
    return line_style.Get_Data()->Line_Style() != 0 && line_style.Get_Data()->Dash_Length() > 0;
}

// The segments through the points (not closed), solid or dashed.
void Draw_Open_Outline(HDC dc, const Ov_Style& line_style, const POINT* points, int count)
{
    if (count < 2)
        return;
    if (!Is_Dashed(line_style)) {
        Polyline(dc, points, count);
        return;
    }
    Dash_Pattern pattern = Pattern_Of(line_style);
    for (int i = 0; i + 1 < count; ++i)
        Draw_Dashed_Segment(dc, pattern, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}

// [SECTION] Arcs

// The point far out on the ray from the centre at `angle` (radians), measured in the
// ellipse's own proportions, that Windows' arc calls take as a start or end. Kept inside
// the coordinate range without turning the ray.
POINT Radial_Point(int center_x, int center_y, int width, int height, double scale, double angle)
{
    double dx = std::cos(angle) * width * scale / height;
    double dy = std::sin(angle) * height * scale / width;
    constexpr double Far = 1 << 28;
    double longest = std::max(std::fabs(dx), std::fabs(dy));
    if (longest > Far) {
        dx *= Far / longest;
        dy *= Far / longest;
    }
    auto clamped = [](double value) {
        return LONG(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
    };
    return POINT{clamped(center_x + std::trunc(dx)), clamped(center_y - std::trunc(dy))};
}

// Whether a box of that size is drawn at all with these styles.
bool Box_Is_Drawn(const Ov_Style& line_style, const Ov_Style& fill_style, int width, int height)
{
    return width >= 1 && height >= 1 && (line_style.Is_Valid() || fill_style.Is_Valid());
}

// What a box's far corner gains so that the box covers its whole size: Windows draws a box
// without a pen a pixel short on the right and at the bottom.
int Far_Corner_Extra(const Ov_Style& line_style)
{
    return line_style.Is_Valid() ? 0 : 1;
}

}  // namespace

// [SECTION] Shapes

void Ov_TW_Drawonable::Draw_Rectangle(const Ov_Style& line_style, const Ov_Style& fill_style, int x, int y,
                                      int rect_width, int rect_height, int draw_function)
{
    if (!Box_Is_Drawn(line_style, fill_style, rect_width, rect_height))
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    dc.Use_Line_And_Fill(line_style, fill_style, draw_function);
    int d = Far_Corner_Extra(line_style);
    const Ov_Style_Data* fill = fill_style.Get_Data();
    if (fill && fill->Fill_Style() == 2 && fill->Stipple().Is_Valid() && draw_function == 0) {
        // A transparent stipple: the first pass blacks out the pattern's cleared bits and
        // keeps the rest, the second lays the fill colour into the black.
        SetTextColor(dc.Get(), RGB(0, 0, 0));
        SetBkColor(dc.Get(), RGB(255, 255, 255));
        SetROP2(dc.Get(), R2_MASKPEN);
        Rectangle(dc.Get(), x, y, x + rect_width + d, y + rect_height + d);
        SetTextColor(dc.Get(), fill->Color());
        SetBkColor(dc.Get(), RGB(0, 0, 0));
        SetROP2(dc.Get(), R2_MERGEPEN);
    }
    Rectangle(dc.Get(), x, y, x + rect_width + d, y + rect_height + d);
}

void Ov_TW_Drawonable::Draw_Roundtangle(const Ov_Style& line_style, const Ov_Style& fill_style, int x, int y,
                                        int rect_width, int rect_height, int radius_x, int radius_y,
                                        int draw_function)
{
    if (!Box_Is_Drawn(line_style, fill_style, rect_width, rect_height))
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    dc.Use_Line_And_Fill(line_style, fill_style, draw_function);
    int d = Far_Corner_Extra(line_style);
    RoundRect(dc.Get(), x, y, x + rect_width + d, y + rect_height + d, 2 * radius_x, 2 * radius_y);
}

void Ov_TW_Drawonable::Draw_Line(const Ov_Style& line_style, int x1, int y1, int x2, int y2, int draw_function)
{
    if (!line_style.Is_Valid())
        return;
    const Ov_Style_Data& style = *line_style.Get_Data();
    int thickness = style.Thickness();
    int cap_style = style.Cap_Style();
    if (cap_style == 0 || (cap_style == 1 && thickness > 1)) {
        // Butt ends (cap 0), and thick round ends, would reach past the end points: the
        // line is shortened by half the pen (and one more pixel for butt ends) at each end.
        int dx = x2 - x1;
        int dy = y1 - y2;
        int length = int(std::sqrt(double(dx) * dx + double(dy) * dy));
        if (length == 0)
            return;
        int e = thickness / 2 + (cap_style == 0 ? 1 : 0);
        int ox = MulDiv(dx, e, length);
        int oy = MulDiv(dy, e, length);
        x1 += ox;
        y1 -= oy;
        x2 -= ox;
        y2 += oy;
    }
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    dc.Use_Line_And_Fill(line_style, Ov_Null_Style, draw_function);
    if (Is_Dashed(line_style)) {
        Draw_Dashed_Segment(dc.Get(), Pattern_Of(line_style), x1, y1, x2, y2);
        return;
    }
    MoveToEx(dc.Get(), x1, y1, nullptr);
    LineTo(dc.Get(), x2, y2);
}

namespace {

void Draw_Polygon(Ov_TW_Device_Context& dc, const Ov_Style& line_style, const Ov_Style& fill_style,
                  const POINT* points, int count, int draw_function)
{
    if (count < 1 || (!line_style.Is_Valid() && !fill_style.Is_Valid()))
        return;
    if (fill_style.Is_Valid()) {
        dc.Use_Line_And_Fill(Ov_Null_Style, fill_style, draw_function);
        SetPolyFillMode(dc.Get(), Ov_Fill_Rule_To_Poly_Fill_Mode(fill_style.Get_Data()->Fill_Rule()));
        Polygon(dc.Get(), points, count);
    }
    if (line_style.Is_Valid()) {
        dc.Use_Line_And_Fill(line_style, Ov_Null_Style, draw_function);
        Draw_Open_Outline(dc.Get(), line_style, points, count);
    }
}

}  // namespace

void Ov_TW_Drawonable::Draw_Lines(const Ov_Style& line_style, const Ov_Style& fill_style,
                                  const Ov_Point_Array& points, int draw_function)
{
    if (!points.Is_Valid())
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    // Kept between calls, so that drawing a polygon takes no new vector.
    thread_local std::vector<POINT> corners;
    corners.clear();
    for (const Ov_Int_Point& point : points.Get_Data()->Points())
        corners.push_back(POINT{point.x, point.y});
    Draw_Polygon(dc, line_style, fill_style, corners.data(), int(corners.size()), draw_function);
}

void Ov_TW_Drawonable::Draw_Triangle(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2,
                                     int y2, int x3, int y3, int draw_function)
{
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    const POINT corners[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    Draw_Polygon(dc, line_style, fill_style, corners, 3, draw_function);
}

void Ov_TW_Drawonable::Draw_Quadrilateral(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1,
                                          int x2, int y2, int x3, int y3, int x4, int y4, int draw_function)
{
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    const POINT corners[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    Draw_Polygon(dc, line_style, fill_style, corners, 4, draw_function);
}

void Ov_TW_Drawonable::Draw_Arc(const Ov_Style& line_style, const Ov_Style& fill_style, int x, int y,
                                int arc_width, int arc_height, int start_angle, int sweep_angle, int draw_function,
                                int fill_kind)
{
    if (!line_style.Is_Valid() && !fill_style.Is_Valid())
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    int right = x + arc_width;
    int bottom = y + arc_height;
    if (sweep_angle % 360 == 0) {
        dc.Use_Line_And_Fill(line_style, fill_style, draw_function);
        Ellipse(dc.Get(), x, y, right, bottom);
        return;
    }
    if (arc_width == 0 || arc_height == 0)
        return;
    int center_x = x + arc_width / 2;
    int center_y = y + arc_height / 2;
    double scale = arc_height < arc_width ? arc_width * 32767.0 / (2.0 * arc_height)
                                          : arc_height * 32767.0 / (2.0 * arc_width);
    // Degrees to radians, with pi taken as 3.14159.
    constexpr double Radians_Per_Degree = 0.017453277777777776;
    double start = start_angle * Radians_Per_Degree;
    double end = start + sweep_angle * Radians_Per_Degree;
    POINT from = Radial_Point(center_x, center_y, arc_width, arc_height, scale, start);
    POINT to = Radial_Point(center_x, center_y, arc_width, arc_height, scale, end);
    if (fill_style.Is_Valid()) {
        dc.Use_Line_And_Fill(Ov_Null_Style, fill_style, draw_function);
        if (fill_kind == 0)
            Chord(dc.Get(), x, y, right, bottom, from.x, from.y, to.x, to.y);
        else
            Pie(dc.Get(), x, y, right, bottom, from.x, from.y, to.x, to.y);
    }
    if (line_style.Is_Valid()) {
        dc.Use_Line_And_Fill(line_style, Ov_Null_Style, draw_function);
        Arc(dc.Get(), x, y, right, bottom, from.x, from.y, to.x, to.y);
    }
}

// [SECTION] Text and images

namespace {

// The two passes that lay glyphs through a pattern brush, with the glyphs as a monochrome
// source whose set bits are the text: D and (P or not S) blacks out the destination where a
// glyph meets a cleared bit of the pattern; D or (P and not S) lays the colour into it.
constexpr DWORD Black_Out_Under_Glyphs = 0x00A20329;
constexpr DWORD Colour_Under_Glyphs = 0x00BA0B09;

bool Is_Transparent_Stipple(const Ov_Style& style)
{
    const Ov_Style_Data* data = style.Get_Data();
    return data && data->Fill_Style() == 2 && data->Stipple().Is_Valid();
}

// Text in a transparent stippled style, drawn as a stippled rectangle is: the glyphs' pixels
// on the stipple's cleared bits take the style's colour and every other pixel keeps what was
// there. Windows draws text in one colour only, so the glyphs go into a monochrome bitmap
// first, which is then laid through the style's pattern brush.
void Draw_Stippled_Text(Ov_TW_Device_Context& dc, const Ov_Style& style, HFONT font, const char* text, int length,
                        int x, int y)
{
    SIZE extent{};
    TEXTMETRICA metrics{};
    if (!GetTextExtentPoint32A(dc.Get(), text, length, &extent) || !GetTextMetricsA(dc.Get(), &metrics))
        return;
    // Room on both sides for glyphs that reach past their advance (italics, overhangs).
    int margin = metrics.tmMaxCharWidth;
    int width = extent.cx + 2 * margin;
    int height = std::max(int(extent.cy), int(metrics.tmHeight));
    HBRUSH brush = style.Get_Data()->Get_Brush(dc.Get());
    HDC glyphs = CreateCompatibleDC(dc.Get());
    HBITMAP bits = glyphs && brush ? CreateBitmap(width, height, 1, 1, nullptr) : nullptr;
    if (bits) {
        HGDIOBJ old_bitmap = SelectObject(glyphs, bits);
        HGDIOBJ old_font = SelectObject(glyphs, font);
        PatBlt(glyphs, 0, 0, width, height, BLACKNESS);
        SetTextColor(glyphs, RGB(255, 255, 255));
        SetBkMode(glyphs, TRANSPARENT);
        TextOutA(glyphs, margin, 0, text, length);
        // Both the pattern's and the glyphs' cleared bits come in the text colour, their set
        // bits in the background colour.
        dc.Select(brush);
        SetTextColor(dc.Get(), RGB(0, 0, 0));
        SetBkColor(dc.Get(), RGB(255, 255, 255));
        BitBlt(dc.Get(), x - margin, y, width, height, glyphs, 0, 0, Black_Out_Under_Glyphs);
        SetTextColor(dc.Get(), style.Get_Data()->Color());
        SetBkColor(dc.Get(), RGB(0, 0, 0));
        BitBlt(dc.Get(), x - margin, y, width, height, glyphs, 0, 0, Colour_Under_Glyphs);
        SelectObject(glyphs, old_font);
        SelectObject(glyphs, old_bitmap);
        DeleteObject(bits);
    }
    if (glyphs)
        DeleteDC(glyphs);
}

}  // namespace

void Ov_TW_Drawonable::Draw_Text(const Ov_Style& line_style, const char* text, int length, const Ov_Font& font,
                                 int x, int y, int draw_function, const Ov_Style& fill_style, bool invert)
{
    if (!font.Is_Valid() || !text || length <= 0)
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    HFONT windows_font = font.Get_Data()->Get_Windows_Font(dc.Get());
    if (!windows_font)
        return;
    dc.Select(windows_font);
    // Stippled text without a background of its own (labels of inactive widgets): through
    // the stipple. Any other text in the line style's colour, as Windows draws it.
    if (draw_function == 0 && !invert && !fill_style.Is_Valid() && Is_Transparent_Stipple(line_style)) {
        Draw_Stippled_Text(dc, line_style, windows_font, text, length, x, y);
        return;
    }
    dc.Use_Text_Colors(line_style, fill_style, draw_function, invert);
    TextOutA(dc.Get(), x, y, text, length);
}

void Ov_TW_Drawonable::Draw_Image(int x, int y, int image_width, int image_height, const Ov_Image_Array& image,
                                  int source_x, int source_y, const Ov_Style& line_style, const Ov_Style& fill_style,
                                  bool draw_monochrome, int draw_function)
{
    Ov_Image_Array_Data* data = image.Get_Data();
    if (!data || !data->Get_Image_File())
        return;
    if (image_width == -1 || image_height == -1) {
        int own_width, own_height;
        data->Get_Size(own_width, own_height);
        image_width = image_width == -1 ? own_width : image_width;
        image_height = image_height == -1 ? own_height : image_height;
    }
    bool monochrome = draw_monochrome || draw_function == Mask_Draw_Function;
    bool transparent = false;
    bool line_style_missing = false;
    if (monochrome && !line_style.Is_Valid() && !fill_style.Is_Valid())
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    if (monochrome) {
        // Set bits in the line style's colour, cleared ones in the fill style's; a missing
        // style leaves its bits transparent.
        dc.Use_Text_Colors(line_style, fill_style, draw_function, false);
        if (!line_style.Is_Valid() || !fill_style.Is_Valid()) {
            transparent = true;
            line_style_missing = !line_style.Is_Valid();
        }
    }
    if (data->Get_Image_File()->Has_Transparent_Color() && fill_style.Is_Valid() && !transparent) {
        dc.Use_Line_And_Fill(Ov_Null_Style, fill_style, draw_function);
        PatBlt(dc.Get(), x, y, image_width, image_height, PATCOPY);
        transparent = true;
    }
    data->Draw(dc.Get(), source_x, source_y, x, y, image_width, image_height, transparent, monochrome,
               line_style_missing, Ov_Draw_Function_To_Raster_Op(draw_function));
}

// [SECTION] Copies and background

void Ov_TW_Drawonable::Bitblt(int x, int y, int copy_width, int copy_height, Ov_Drawonable* source, int source_x,
                              int source_y, int draw_function)
{
    if (!source)
        return;
    Ov_TW_Device_Context target(*this);
    Ov_TW_Device_Context from(*static_cast<Ov_TW_Drawonable*>(source));
    if (!target || !from)
        return;
    BitBlt(target.Get(), x, y, copy_width, copy_height, from.Get(), source_x, source_y,
           Ov_Draw_Function_To_Raster_Op(draw_function));
}

void Ov_TW_Drawonable::Clear_Area(int x, int y, int area_width, int area_height)
{
    if (!Has_Drawing_Target())
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    dc.Select(Background_Brush(dc.Get()));
    PatBlt(dc.Get(), x, y, area_width, area_height, PATCOPY);
}

void Ov_TW_Drawonable::Fill_Area(const Ov_Style& style, int x, int y, int area_width, int area_height)
{
    if (!Has_Drawing_Target() || !style.Is_Valid())
        return;
    Ov_TW_Device_Context dc(*this);
    if (!dc)
        return;
    dc.Select(style.Get_Data()->Get_Brush(dc.Get()));
    PatBlt(dc.Get(), x, y, area_width, area_height, PATCOPY);
}

void Ov_TW_Drawonable::Flush_Output()
{
    // Every operation gives its context back when it ends, which hands its pixels to the
    // display; nothing waits here.
}
