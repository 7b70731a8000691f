/*
 * Tests integer points against lines and polygon edges. Each distance test first rejects points
 * outside the segment's box widened by the threshold, because the formula that follows measures to
 * the endless line. Ov_Polygon_Hit walks the edges, returns at the first one near the point and
 * otherwise sums Ov_Edge_Crossing for the inside rule. The functions keep no state; callers pass
 * in the threshold, which Ov_Hit_Threshold can derive from a style.
 */
#include "graphics/Ov_Shape_Hit_Tests.h"

#include <algorithm>

#include "platform_windows/Ov_Style.h"

namespace {

bool Within_Box(int x, int y, int x1, int y1, int x2, int y2, int threshold)
{
    // Widened to 64 bits so that an end near the limits of int plus the threshold cannot overflow.
    // Ends 20 and 10 with threshold 3 accept x from 7 to 23, whichever end comes first.
    std::int64_t t = threshold;
    return std::int64_t(std::min(x1, x2)) - t <= x && x <= std::int64_t(std::max(x1, x2)) + t &&
           std::int64_t(std::min(y1, y2)) - t <= y && y <= std::int64_t(std::max(y1, y2)) + t;
}

}  // namespace

int Ov_Relative_Coordinate(std::int64_t coordinate, std::int64_t origin)
{
    // The difference is taken in 64 bits and must fit there; only the result is clamped, so
    // 3000000000 against origin 0 gives 2147483647.
    return int(std::clamp<std::int64_t>(coordinate - origin, INT32_MIN, INT32_MAX));
}

int Ov_Hit_Threshold(int hit_threshold, const Ov_Style& line_style)
{
    int thickness = 0;
    if (line_style.Is_Valid()) {
        thickness = line_style.Get_Data()->Thickness();
        if (thickness == 0)
            thickness = 1;
    }
    // Thickness 5 gives 3 and thickness 1 gives 1, which the next line raises to 2. With no valid
    // style and a hit_threshold of 0 the result stays 0.
    int threshold = std::max(hit_threshold, (thickness + 1) / 2);
    return threshold == 1 ? 2 : threshold;
}

bool Ov_Line_Hit(int x, int y, int x1, int y1, int x2, int y2, int threshold)
{
    if (!Within_Box(x, y, x1, y1, x2, y2, threshold))
        return false;
    // P is the point's distance from the line times the line's length, R the length
    // squared: the distance squared is P * P / R.
    double dy = double(y1) - y2;
    double dx = double(x2) - x1;
    // For the line (0, 0) to (10, 0) and the point (5, 2), p is 20 and r is 100, so the squared
    // distance is 4 and a threshold of 2 just hits.
    double p = double(x) * dy + double(y) * dx + double(y2) * x1 - double(y1) * x2;
    double r = dy * dy + dx * dx;
    if (r == 0)
        return false;  // coincident ends: no line to be near
    float distance_squared = float(p) * float(p) / float(r);
    return float(double(threshold) * threshold) >= distance_squared;
}

bool Ov_Near_Edge(int x, int y, int x1, int y1, int x2, int y2, int threshold)
{
    if (!Within_Box(x, y, x1, y1, x2, y2, threshold))
        return false;
    double a = double(y1) - y2;
    double b = double(x2) - x1;
    double c = double(x1) * y2 - double(x2) * y1;
    float d = float(a * x + b * y) + float(c);
    // Both sides are multiplied by the squared length, so nothing is divided. With coincident ends
    // both sides are 0 and the box test alone decides.
    return double(threshold) * threshold * (a * a + b * b) >= double(d * d);
}

int Ov_Edge_Crossing(int x, int y, int x1, int y1, int x2, int y2)
{
    double to_first_x = double(x1) - x, to_first_y = double(y1) - y;
    double to_second_x = double(x2) - x, to_second_y = double(y2) - y;
    // Only an edge to the right of the point counts. For the point (5, 5), the edge (8, 0) to (8,
    // 10) compares -15 < 15 and gives 1; the same edge at x 2 compares 15 < -15 and gives 0.
    if (y1 < y && y < y2)
        return to_second_x * to_first_y < to_first_x * to_second_y ? 1 : 0;
    if (y2 < y && y < y1)
        return to_first_x * to_second_y < to_second_x * to_first_y ? -1 : 0;
    return 0;
}

bool Ov_Polygon_Hit(int x, int y, const std::vector<Ov_Int_Point>& corners, int threshold,
                    Ov_Polygon_Hit_Rules rules)
{
    // Must come first: with no corners, size() - 1 would wrap around to a huge edge count.
    if (corners.empty())
        return false;
    int count = 0;
    // Three corners give two edges for an outline and three otherwise. A single corner has no
    // outline edge, so it is never hit that way.
    std::size_t edges = rules.outline_only ? corners.size() - 1 : corners.size();
    for (std::size_t i = 0; i < edges; ++i) {
        // The last edge, outline excepted, closes the polygon from the last corner back to the first.
        const Ov_Int_Point& from = corners[i];
        const Ov_Int_Point& to = corners[(i + 1) % corners.size()];
        if (Ov_Near_Edge(x, y, from.x, from.y, to.x, to.y, threshold))
            return true;
        count += Ov_Edge_Crossing(x, y, from.x, from.y, to.x, to.y);
    }
    if (rules.outline_only)
        return false;
    // An area wound twice in the same direction counts 2: inside for full_interior, outside for
    // even-odd. Comparing with 0 also handles negative odd counts, whose remainder is -1.
    return rules.full_interior ? count != 0 : count % 2 != 0;
}
