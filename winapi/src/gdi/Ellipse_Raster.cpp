#include "gdi/Ellipse_Raster_internal.h"

#include "gdi/Polygon_Fill_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace gdi {

namespace {

using Wide = std::int64_t;

// Beyond this many pixels across, an ellipse is no longer traced pixel by pixel (the walk
// would take long and its error terms would not fit 64 bits) but drawn as a polygon of
// many points, which lies within a pixel or two of the traced curve.
constexpr int Traced_Limit = 1 << 18;
constexpr int Approximation_Points = 8192;

void Append(Scratch_Vector<POINT>& points, Wide x, Wide y)
{
    POINT p{LONG(x), LONG(y)};
    if (points.empty() || points.back().x != p.x || points.back().y != p.y)
        points.push_back(p);
}

// The bottom-right quadrant of a width x height ellipse as offsets from the pixel right
// of (and below) its centre, from the widest point to the tallest. The walk follows the
// sign of the curve's error term, stepping in x, in y or in both, and finishes the tips of
// very flat ellipses that the error steps stop short of.
Scratch_Vector<POINT> Traced_Quadrant(int width, int height)
{
    Scratch_Vector<POINT> points;
    Wide a = width - 1, b = height - 1, b_odd = b & 1;
    Wide step_x = 4 * (1 - a) * b * b;
    Wide step_y = 4 * (b_odd + 1) * a * a;
    Wide error = step_x + step_y + b_odd * a * a;
    Wide left = 0, right = a;
    Wide lower = (b + 1) / 2, upper = lower - b_odd;
    Wide grow_y = 8 * a * a, grow_x = 8 * b * b;
    Wide center_x = width / 2, center_y = height / 2;
    do {
        Append(points, right - center_x, lower - center_y);
        Wide twice = 2 * error;
        if (twice <= step_y) {
            ++lower;
            --upper;
            step_y += grow_y;
            error += step_y;
        }
        if (twice >= step_x || 2 * error > step_y) {
            ++left;
            --right;
            step_x += grow_x;
            error += step_x;
        }
    } while (left <= right);
    while (lower - upper < b) {
        Append(points, right + 1 - center_x, lower - center_y);
        ++lower;
        --upper;
    }
    return points;
}

// The same quadrant sampled along the exact curve, for ellipses too large to trace.
Scratch_Vector<POINT> Sampled_Quadrant(int width, int height)
{
    Scratch_Vector<POINT> points;
    double radius_x = (width - 1) / 2.0, radius_y = (height - 1) / 2.0;
    for (int i = 0; i <= Approximation_Points; ++i) {
        double angle = std::numbers::pi / 2 * i / Approximation_Points;
        // Offsets from the pixel right of the centre: the exact centre lies half a pixel
        // left of it (above it) on a side of even length.
        Wide x = Wide(std::floor(radius_x + radius_x * std::cos(angle) + 0.5)) - width / 2;
        Wide y = Wide(std::floor(radius_y + radius_y * std::sin(angle) + 0.5)) - height / 2;
        Append(points, std::max<Wide>(x, 0), std::max<Wide>(y, 0));
    }
    return points;
}

}  // namespace

Ellipse_Raster::Ellipse_Raster(const RECT& box, int corner_width, int corner_height) : box_(box)
{
    Wide width = Wide(box.right) - box.left, height = Wide(box.bottom) - box.top;
    corner_width_ = int(std::clamp<Wide>(std::abs(Wide(corner_width)), 0, width));
    corner_height_ = int(std::clamp<Wide>(std::abs(Wide(corner_height)), 0, height));
    if (corner_width_ < 1 || corner_height_ < 1)
        return;  // a plain rectangle
    approximate_ = corner_width_ > Traced_Limit || corner_height_ > Traced_Limit;
    quadrant_ = approximate_ ? Sampled_Quadrant(corner_width_, corner_height_)
                             : Traced_Quadrant(corner_width_, corner_height_);
}

Ellipse_Raster Ellipse_Raster::Round_Rect(const RECT& box, int corner_width, int corner_height)
{
    return Ellipse_Raster(box, corner_width, corner_height);
}

Ellipse_Raster Ellipse_Raster::Ellipse(const RECT& box)
{
    return Ellipse_Raster(box, box.right - box.left, box.bottom - box.top);
}

POINT Ellipse_Raster::Corner_Point(int quarter, POINT offset) const
{
    int center_x = corner_width_ / 2, center_y = corner_height_ / 2;
    // On a side of even length the mirrored half starts one pixel before the centre.
    int even_x = corner_width_ % 2 == 0 ? 1 : 0, even_y = corner_height_ % 2 == 0 ? 1 : 0;
    bool right = quarter == 0 || quarter == 3;
    bool bottom = quarter >= 2;
    Wide x = right ? Wide(box_.right) - corner_width_ + center_x + offset.x
                   : Wide(box_.left) + center_x - offset.x - even_x;
    Wide y = bottom ? Wide(box_.bottom) - corner_height_ + center_y + offset.y
                    : Wide(box_.top) + center_y - offset.y - even_y;
    return POINT{LONG(x), LONG(y)};
}

Scratch_Vector<POINT> Ellipse_Raster::Outline() const
{
    if (quadrant_.empty()) {
        LONG right = box_.right - 1, bottom = box_.bottom - 1;
        return {{right, box_.top}, {box_.left, box_.top}, {box_.left, bottom}, {right, bottom}};
    }
    Scratch_Vector<POINT> points;
    std::size_t n = quadrant_.size();
    points.reserve(4 * n);
    for (int quarter = 0; quarter < 4; ++quarter)
        for (std::size_t j = 0; j < n; ++j) {
            // Quarters 0 and 2 run from the widest point, 1 and 3 from the tallest.
            std::size_t k = quarter % 2 == 0 ? j : n - 1 - j;
            points.push_back(Corner_Point(quarter, quadrant_[k]));
        }
    return points;
}

POINT Ellipse_Raster::Center() const
{
    return POINT{LONG(box_.left + (Wide(box_.right) - box_.left) / 2),
                 LONG(box_.top + (Wide(box_.bottom) - box_.top) / 2)};
}

std::size_t Ellipse_Raster::Ray_Position(POINT through) const
{
    POINT center = Center();
    // Mathematical orientation: x to the right, y upwards; offsets are magnitudes.
    Wide x = Wide(through.x) - center.x, y = Wide(center.y) - through.y;
    Wide ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    std::size_t n = quadrant_.size();
    // In the ray's quarter, the first point counter-clockwise that lies at or past the ray.
    // A point exactly on the ray counts as past it in the upper half of the ellipse and as
    // short of it in the lower half, as Windows decides.
    auto first = [&](bool reversed, auto past) {
        std::size_t j = 0;
        while (j < n && !past(quadrant_[reversed ? n - 1 - j : j]))
            ++j;
        return j;
    };
    if (y >= 0 && x >= 0)  // right-top: from the widest point up
        return first(false, [&](POINT q) { return Wide(q.y) * ax >= ay * q.x; });
    if (y >= 0)  // left-top: from the tallest point left
        return n + first(true, [&](POINT q) { return Wide(q.y) * ax <= ay * q.x; });
    if (x < 0)  // left-bottom: from the widest point down
        return 2 * n + first(false, [&](POINT q) { return Wide(q.y) * ax > ay * q.x; });
    // right-bottom: from the tallest point right
    return 3 * n + first(true, [&](POINT q) { return Wide(q.y) * ax < ay * q.x; });
}

Scratch_Vector<POINT> Ellipse_Raster::Arc(POINT start, POINT end) const
{
    Scratch_Vector<POINT> outline = Outline();
    if (quadrant_.empty())
        return outline;
    std::size_t count = outline.size();
    std::size_t from = Ray_Position(start), to = Ray_Position(end);
    if (to <= from)
        to += count;
    Scratch_Vector<POINT> arc;
    arc.reserve(to - from);
    for (std::size_t i = from; i < to; ++i)
        arc.push_back(outline[i % count]);
    return arc;
}

void Ellipse_Raster::Add_Area(Span_Set& area) const
{
    if (quadrant_.empty()) {
        area.Add_Rect(box_.left, box_.top, box_.right, box_.bottom);
        return;
    }
    if (approximate_) {
        // Sampled points may skip rows: fill the outline as a polygon and add its edge.
        Scratch_Vector<POINT> outline = Outline();
        Add_Polygon_Area(area, outline.data(), outline.size(), WINDING);
        for (std::size_t i = 0; i < outline.size(); ++i)
            area.Add(outline[i].y, outline[i].x, Wide(outline[i].x) + 1);
        return;
    }
    // Each row of a corner runs from the leftmost to the rightmost outline point on it;
    // the first point of a row in the quadrant is its widest.
    for (std::size_t j = 0; j < quadrant_.size(); ++j) {
        POINT offset = quadrant_[j];
        if (j > 0 && quadrant_[j - 1].y == offset.y)
            continue;
        POINT top_left = Corner_Point(1, offset), bottom_right = Corner_Point(3, offset);
        area.Add(top_left.y, top_left.x, Wide(bottom_right.x) + 1);
        area.Add(bottom_right.y, top_left.x, Wide(bottom_right.x) + 1);
    }
    // Between the corners every row is full.
    POINT top_left = Corner_Point(1, quadrant_.front());
    POINT bottom_right = Corner_Point(3, quadrant_.front());
    area.Add_Rect(box_.left, Wide(top_left.y) + 1, box_.right, bottom_right.y);
}

}  // namespace gdi
