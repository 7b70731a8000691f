/*
 * Draws scroll arrows in three looks by computing a few points from the box's left and top and
 * handing them to the surface as lines, triangles and quadrilaterals. The four public functions
 * fix a direction and pass through one dispatcher, which picks the look, draws the box where the
 * look has one, and then the glyph over it. Glyph geometry is kept apart from colour: one function
 * returns the points for a direction, another chooses styles from the pressed and active flags. No
 * state is kept between calls.
 */
#include "widgets/Ov_Scroll_Arrows.h"

#include "graphics/Ov_Graphics_Styles.h"
#include "platform_windows/Ov_Drawonable.h"

// Every glyph is given as points relative to the box: a figure is a list of points joined by
// lines (triangles three points, quadrilaterals four, each open, filled when a fill style is
// given).

void Ov_Draw_Windows_Box(const Ov_Rect& rect, bool depressed, bool alternate,
                         const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    Ov_Rect r = rect;
    // Depressed is tested first and so overrides alternate. Raised, alternate swaps foreground and
    // highlight between the outer and inner top-left edges.
    const Ov_Style& outer_top_left = depressed ? colors.shadow : alternate ? colors.highlight : colors.foreground;
    const Ov_Style& outer_bottom_right = depressed ? colors.shadow : Ov_Black;
    Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, outer_top_left, outer_bottom_right, surface);
    Ov_Inset_Rect(r, 1);
    const Ov_Style& inner_top_left = depressed || alternate ? colors.foreground : colors.highlight;
    const Ov_Style& inner_bottom_right = depressed ? colors.foreground : colors.background;
    Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, inner_top_left, inner_bottom_right, surface);
    // After two insets of one pixel a 16 by 16 box leaves a 12 by 12 area for the fill.
    Ov_Inset_Rect(r, 1);
    surface->Draw_Rectangle(Ov_Null_Style, colors.foreground, r.left, r.top, r.width, r.height, 0);
}

void Ov_Draw_Mac_Box(const Ov_Rect& rect, bool framed, const Computed_Colors_Record_Data& colors,
                     Ov_Drawonable* surface)
{
    // The fill covers the whole box, so the lit frame has to be drawn after it.
    surface->Draw_Rectangle(Ov_Black, colors.foreground, rect.left, rect.top, rect.width, rect.height, 0);
    if (!framed)
        return;
    Ov_Rect inside = rect;
    Ov_Inset_Rect(inside, 1);
    Ov_Draw_3D_Frame(inside.left, inside.top, inside.width, inside.height, colors.highlight, colors.background,
                     surface);
}

namespace {

enum class Direction { Up, Down, Left, Right };

struct Point {
    int x, y;
};

void Line(Ov_Drawonable* surface, const Ov_Style& style, Point from, Point to)
{
    surface->Draw_Line(style, from.x, from.y, to.x, to.y, 0);
}

// Taking the array by reference fixes its length at three, so a list of another length does not
// compile.
void Triangle(Ov_Drawonable* surface, const Ov_Style& line, const Ov_Style& fill, const Point (&p)[3])
{
    surface->Draw_Triangle(line, fill, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, 0);
}

void Quadrilateral(Ov_Drawonable* surface, const Ov_Style& line, const Ov_Style& fill, const Point (&p)[4])
{
    surface->Draw_Quadrilateral(line, fill, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, 0);
}

// [SECTION] The Motif look: a triangle with a lit and a shaded edge, and one inside it

struct Motif_Glyph {
    Point outer[3];
    // The side from the last outer point back to the first, which the open triangle leaves
    // undrawn; it gets the opposite shade.
    Point edge[2];
    Point inner[3];
    Point inner_edge[2];
};

Motif_Glyph Motif_Glyph_Of(Direction direction, int l, int t, int w, int h)
{
    // Halves are rounded down: a width of 15 or 14 both put the middle at left + 7.
    const int mx = l + w / 2, my = t + h / 2;
    switch (direction) {
    case Direction::Up:
        // In a 16 by 16 box at 0, 0 the outer points are (8, 0), (14, 14) and (0, 14); the outline
        // draws the right and bottom sides, and the edge the left one. The inner triangle lies one
        // pixel inside.
        return {{{mx, t}, {l + w - 2, t + h - 2}, {l, t + h - 2}},
                {{mx, t}, {l, t + h - 2}},
                {{mx, t + 1}, {l + w - 3, t + h - 3}, {l + 1, t + h - 3}},
                {{mx, t + 1}, {l + 1, t + h - 3}}};
    case Direction::Down:
        return {{{mx, t + h - 1}, {l + 1, t}, {l + w - 1, t}},
                {{l + w - 1, t}, {mx, t + h - 1}},
                {{mx, t + h - 2}, {l + 2, t + 1}, {l + w - 2, t + 1}},
                {{l + w - 2, t + 1}, {mx, t + h - 2}}};
    case Direction::Left: {
        // With a height of 2 or more, m + 1 is the same row as my: height 16 gives 7 + 1 = 8,
        // midway between the corners at rows 1 and 15.
        const int m = t + (h - 2) / 2;
        return {{{l, m + 1}, {l + w - 2, t + h - 1}, {l + w - 2, t + 1}},
                {{l, m + 1}, {l + w - 2, t + 1}},
                {{l + 1, m + 1}, {l + w - 3, t + h - 2}, {l + w - 3, t + 2}},
                {{l + 1, m + 1}, {l + w - 3, t + 2}}};
    }
    case Direction::Right:
        break;
    }
    // Right leaves the switch and is answered here, so every path returns a glyph.
    return {{{l, t + h - 1}, {l, t + 1}, {l + w - 1, my}},
            {{l, t + h - 1}, {l + w - 1, my}},
            {{l + 1, t + h - 2}, {l + 1, t + 2}, {l + w - 2, my}},
            {{l + 1, t + h - 2}, {l + w - 2, my}}};
}

void Draw_Motif_Arrow(Direction direction, int l, int t, int w, int h, bool pressed,
                      const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    // The light falls from the top left: the edges facing it are lit, the others shaded,
    // and pressing turns them around.
    const bool faces_light = direction == Direction::Up || direction == Direction::Left;
    // An up arrow not pressed gives true == false, so its right and bottom sides are shadow and
    // its left edge highlight. A down arrow not pressed gives false == false, so its left and top
    // sides are highlight. Pressing reverses both.
    const bool lit_outline = faces_light == pressed;
    const Ov_Style& outline = lit_outline ? colors.highlight : colors.shadow;
    const Ov_Style& edge = lit_outline ? colors.shadow : colors.highlight;
    const Ov_Style& fill = pressed ? colors.background : colors.foreground;
    const Motif_Glyph glyph = Motif_Glyph_Of(direction, l, t, w, h);
    Triangle(surface, outline, Ov_Null_Style, glyph.outer);
    Line(surface, edge, glyph.edge[0], glyph.edge[1]);
    // Only the inner triangle is filled; its edge follows so that the fill cannot cover it.
    Triangle(surface, outline, fill, glyph.inner);
    Line(surface, edge, glyph.inner_edge[0], glyph.inner_edge[1]);
}

// [SECTION] The Windows look: four black lines, narrowing to the point

void Draw_Windows_Arrow(Direction direction, int l, int t, int h, bool pressed, const Ov_Style& color,
                        Ov_Drawonable* surface)
{
    const int p = pressed ? 1 : 0;
    // Extra height is halved: a box 20 high moves the down glyph by 2, one of 16 or 17 by 0.
    const int d = h > 16 ? (h - 16) / 2 : 0;
    for (int i = 0; i < 4; ++i) {
        switch (direction) {
        case Direction::Up:
            // Unpressed, the ends run from x 7 to 7 in row 6 out to x 4 to 10 in row 9, widening
            // downwards from the tip.
            Line(surface, color, {l + 7 + p - i, t + 6 + p + i}, {l + 7 + p + i, t + 6 + p + i});
            break;
        case Direction::Down:
            // The reverse of the up arrow: x 4 to 10 in the first row, closing to x 7 in the
            // fourth.
            Line(surface, color, {l + 4 + p + i, t + 6 + p + i + d}, {l + 10 + p - i, t + 6 + p + i + d});
            break;
        case Direction::Left:
            Line(surface, color, {l + 5 + p + i, t + 7 + p - i}, {l + 5 + p + i, t + 7 + p + i});
            break;
        case Direction::Right:
            Line(surface, color, {l + 6 + p + i, t + 4 + p + i}, {l + 6 + p + i, t + 10 + p - i});
            break;
        }
    }
}

// [SECTION] The Macintosh look: a hollow arrow of a head and a stem

struct Mac_Glyph {
    // The first point is repeated as the fourth, which closes the triangle in a figure that is
    // otherwise left open.
    Point head[4];
    // Three sides only; the open side lies on the base of the head.
    Point stem[4];
    // The part of the head's base between the stem's walls. For the up arrow the walls are at x 5
    // and 9, so the seam runs from 6 to 8 in row 8.
    Point seam[2];
};

// Offsets are fixed between 2 and 12, so the glyph neither grows nor centres with the box.
Mac_Glyph Mac_Glyph_Of(Direction direction, int l, int t)
{
    switch (direction) {
    case Direction::Up:
        return {{{l + 2, t + 8}, {l + 12, t + 8}, {l + 7, t + 3}, {l + 2, t + 8}},
                {{l + 5, t + 8}, {l + 5, t + 12}, {l + 9, t + 12}, {l + 9, t + 8}},
                {{l + 6, t + 8}, {l + 8, t + 8}}};
    case Direction::Down:
        return {{{l + 2, t + 7}, {l + 12, t + 7}, {l + 7, t + 12}, {l + 2, t + 7}},
                {{l + 5, t + 7}, {l + 5, t + 3}, {l + 9, t + 3}, {l + 9, t + 7}},
                {{l + 6, t + 7}, {l + 8, t + 7}}};
    case Direction::Left:
        return {{{l + 8, t + 2}, {l + 8, t + 12}, {l + 3, t + 7}, {l + 8, t + 2}},
                {{l + 8, t + 5}, {l + 12, t + 5}, {l + 12, t + 9}, {l + 8, t + 9}},
                {{l + 8, t + 6}, {l + 8, t + 8}}};
    case Direction::Right:
        break;
    }
    return {{{l + 7, t + 2}, {l + 7, t + 12}, {l + 12, t + 7}, {l + 7, t + 2}},
            {{l + 7, t + 5}, {l + 3, t + 5}, {l + 3, t + 9}, {l + 7, t + 9}},
            {{l + 7, t + 6}, {l + 7, t + 8}}};
}

void Draw_Mac_Arrow(Direction direction, int l, int t, bool pressed, bool active,
                    const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    // Inactive is tested first, so a pressed but inactive arrow still gets the foreground.
    const Ov_Style& inside = !active ? colors.foreground : pressed ? Ov_Black : colors.background;
    const Mac_Glyph glyph = Mac_Glyph_Of(direction, l, t);
    Quadrilateral(surface, colors.shadow, inside, glyph.head);
    Quadrilateral(surface, colors.shadow, inside, glyph.stem);
    // Drawn last, in the inside style, to erase the outline between head and stem and make them
    // one shape.
    Line(surface, inside, glyph.seam[0], glyph.seam[1]);
}

// The box must come before the glyph, since it fills the whole rectangle. The Motif look draws no
// box, and active matters only in the Macintosh look.
void Draw_Arrow(Direction direction, int l, int t, int w, int h, Ov_Widget_Look look, bool pressed, bool active,
                bool alternate, const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    if (look == Ov_MOTIF_LOOK) {
        Draw_Motif_Arrow(direction, l, t, w, h, pressed, colors, surface);
    } else if (look == Ov_WINDOWS_LOOK) {
        Ov_Draw_Windows_Box({l, t, w, h}, pressed, alternate, colors, surface);
        Draw_Windows_Arrow(direction, l, t, h, pressed, Ov_Black, surface);
    } else if (look == Ov_MACINTOSH_LOOK) {
        Ov_Draw_Mac_Box({l, t, w, h}, active, colors, surface);
        Draw_Mac_Arrow(direction, l, t, pressed, active, colors, surface);
    } else {
        Ov_Unknown_Look();
    }
}

}  // namespace

void Ov_Draw_Arrow_Up(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                      const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    // The constant false is the alternate flag, which the up, left and right arrows do not offer.
    Draw_Arrow(Direction::Up, left, top, width, height, look, pressed, active, false, colors, surface);
}

void Ov_Draw_Arrow_Down(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                        bool alternate, const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    Draw_Arrow(Direction::Down, left, top, width, height, look, pressed, active, alternate, colors, surface);
}

// Width moves the tip in none of the looks: unpressed, it stays at left in Motif, left + 5 in
// Windows and left + 3 in Macintosh.
void Ov_Draw_Arrow_Left(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                        const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    Draw_Arrow(Direction::Left, left, top, width, height, look, pressed, active, false, colors, surface);
}

// Here width matters to the Motif tip, at left + width - 1; the unpressed Windows and Macintosh
// tips stay at left + 9 and left + 12.
void Ov_Draw_Arrow_Right(int left, int top, int width, int height, Ov_Widget_Look look, bool pressed, bool active,
                         const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    Draw_Arrow(Direction::Right, left, top, width, height, look, pressed, active, false, colors, surface);
}
