#include "descriptions/geometry/Shape_Overlap.h"

#include <algorithm>
#include <utility>

namespace {

// A rectangle's closed box, in 64 bits so that the slack cannot overflow.
struct Box {
    std::int64_t left, top, right, bottom;
};

Box Box_Of(const Location_Shape& rectangle, bool slack)
{
    Box box{rectangle.n[0], rectangle.n[1], rectangle.Right(), rectangle.Bottom()};
    if (slack) {
        box.left += Region_Slack;
        box.top += Region_Slack;
        box.right -= Region_Slack;
        box.bottom -= Region_Slack;
    }
    return box;
}

// A line's ends ordered into its box.
Box Span_Of(const Location_Shape& line)
{
    return {std::min(line.n[0], line.n[2]), std::min(line.n[1], line.n[3]), std::max(line.n[0], line.n[2]),
            std::max(line.n[1], line.n[3])};
}

bool Lines_Overlap(const Location_Shape& a, const Location_Shape& b)
{
    Box sa = Span_Of(a);
    Box sb = Span_Of(b);
    bool a_vertical = sa.left == sa.right;
    bool b_vertical = sb.left == sb.right;
    if (a_vertical && b_vertical && sa.left == sb.left)
        return sa.top < sb.bottom && sa.bottom > sb.top;
    bool a_horizontal = sa.top == sa.bottom;
    bool b_horizontal = sb.top == sb.bottom;
    if (a_horizontal && b_horizontal && sa.top == sb.top)
        return sa.left < sb.right && sa.right > sb.left;
    return sa.left < sb.right && sa.right > sb.left && sa.top < sb.bottom && sa.bottom > sb.top;
}

// The region code of a point: column 0 left of the rectangle, 1 across it, 2 right of it;
// plus row 0 above, 3 across, 6 below. 4 is inside.
int Region_Code(std::int64_t x, std::int64_t y, const Box& box)
{
    int column = x < box.left ? 0 : (x > box.right ? 2 : 1);
    int row = y < box.top ? 0 : (y > box.bottom ? 6 : 3);
    return column + row;
}

// The coordinate along the other axis where the segment from (a1, b1) to (a2, b2) reaches
// a = at: b1 + (b2 - b1) * (at - a1) / (a2 - a1). The differences are 32-bit numbers, their
// product is exact in 64 bits, and the quotient truncates toward zero. The callers only ask
// where a1 and a2 lie on different sides, so a2 - a1 is never 0.
std::int64_t Crossing(std::int32_t a1, std::int32_t b1, std::int32_t a2, std::int32_t b2, std::int64_t at)
{
    std::int64_t db = Wrapped_Int(std::int64_t{b2} - b1);
    std::int64_t da = Wrapped_Int(at - a1);
    std::int64_t span = Wrapped_Int(std::int64_t{a2} - a1);
    return b1 + db * da / span;
}

// The four edge tests of the code table.
enum Edge : std::uint8_t { NO_EDGE = 0, LEFT_EDGE = 1, TOP_EDGE = 2, RIGHT_EDGE = 4, BOTTOM_EDGE = 8, ANY = 16 };

// By the codes of the first and the second end: ANY when the segment meets the rectangle at
// once, else the edges whose crossing decides (one is enough), NO_EDGE when it cannot meet.
constexpr std::uint8_t edge_table[9][9] = {
    // second end: 0 .. 8
    /* 0 */ {0, 0, 0, 0, ANY, RIGHT_EDGE, 0, BOTTOM_EDGE, RIGHT_EDGE | BOTTOM_EDGE},
    /* 1 */ {0, 0, 0, TOP_EDGE, ANY, TOP_EDGE, TOP_EDGE, ANY, TOP_EDGE},
    /* 2 */ {0, 0, 0, LEFT_EDGE, ANY, 0, LEFT_EDGE | BOTTOM_EDGE, BOTTOM_EDGE, 0},
    /* 3 */ {0, LEFT_EDGE, LEFT_EDGE, 0, ANY, ANY, 0, LEFT_EDGE, LEFT_EDGE},
    /* 4 */ {ANY, ANY, ANY, ANY, ANY, ANY, ANY, ANY, ANY},
    /* 5 */ {RIGHT_EDGE, RIGHT_EDGE, 0, ANY, ANY, 0, RIGHT_EDGE, RIGHT_EDGE, 0},
    /* 6 */ {0, TOP_EDGE, TOP_EDGE | RIGHT_EDGE, 0, ANY, RIGHT_EDGE, 0, 0, 0},
    /* 7 */ {BOTTOM_EDGE, ANY, BOTTOM_EDGE, BOTTOM_EDGE, ANY, BOTTOM_EDGE, 0, 0, 0},
    /* 8 */ {LEFT_EDGE | TOP_EDGE, TOP_EDGE, 0, LEFT_EDGE, ANY, 0, 0, 0, 0},
};

}  // namespace

bool point_in_rectangle(const Location_Shape& rectangle, std::int64_t x, std::int64_t y, bool slack)
{
    if (rectangle.as_line)
        return false;
    Box box = Box_Of(rectangle, slack);
    return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom;
}

bool segment_meets_rectangle(const Location_Shape& line, const Location_Shape& rectangle)
{
    Box box = Box_Of(rectangle, false);
    const auto& [x1, y1, x2, y2] = line.n;
    std::uint8_t edges = edge_table[Region_Code(x1, y1, box)][Region_Code(x2, y2, box)];
    if (edges == ANY)
        return true;
    auto y_within = [&](std::int64_t y) { return box.top <= y && y <= box.bottom; };
    auto x_within = [&](std::int64_t x) { return box.left <= x && x <= box.right; };
    if ((edges & RIGHT_EDGE) && y_within(Crossing(x1, y1, x2, y2, box.right)))
        return true;
    if ((edges & LEFT_EDGE) && y_within(Crossing(x1, y1, x2, y2, box.left)))
        return true;
    if ((edges & TOP_EDGE) && x_within(Crossing(y1, x1, y2, x2, box.top)))
        return true;
    if ((edges & BOTTOM_EDGE) && x_within(Crossing(y1, x1, y2, x2, box.bottom)))
        return true;
    return false;
}

bool shapes_overlap(const Location_Shape& a, const Location_Shape& b, bool slack)
{
    if (a.as_line && b.as_line)
        return Lines_Overlap(a, b);
    if (a.as_line)
        return segment_meets_rectangle(a, b);
    if (b.as_line)
        return segment_meets_rectangle(b, a);
    Box ba = Box_Of(a, slack);
    Box bb = Box_Of(b, slack);
    return ba.left <= bb.right && ba.right >= bb.left && ba.top <= bb.bottom && ba.bottom >= bb.top;
}

bool boxes_touch(const Location_Shape& a, const Location_Shape& b)
{
    Box ba = a.as_line ? Span_Of(a) : Box_Of(a, false);
    Box bb = b.as_line ? Span_Of(b) : Box_Of(b, false);
    return ba.left <= bb.right && ba.right >= bb.left && ba.top <= bb.bottom && ba.bottom >= bb.top;
}
