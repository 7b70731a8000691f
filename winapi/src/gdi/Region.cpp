/*
 * Does set arithmetic on areas stored as sorted, disjoint bands of rectangles. Combined answers
 * the simple cases directly; otherwise it cuts both inputs into row bands at every top and bottom,
 * sweeps the column spans of each band, and joins touching bands whose spans are equal. The
 * queries rely on the band order to find a row by binary search. The bounding box is stored beside
 * the list, so code that changes the rectangles has to end with Compute_Bounds.
 */
#include "gdi/Region_internal.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "gdi/Recycled_Blocks_internal.h"

namespace gdi {

namespace {

using Spans = Scratch_Vector<std::pair<LONG, LONG>>;

// The spans of the band of `rects` that covers the row band [top, bottom), which lies
// wholly inside one band of the region or outside all of them.
Spans Band_Spans(const Rect_List& rects, LONG top)
{
    Spans spans;
    // Bottoms never decrease along the sorted bands, which the binary search needs. With bands
    // [0,10) and [20,30), top 10 skips the first band (10 <= 10) and stops at the second.
    auto band = std::partition_point(rects.begin(), rects.end(),
                                     [top](const RECT& r) { return r.bottom <= top; });
    // The band found may start below the row, as 20 > 10 in a gap; the region then has no spans
    // here.
    if (band == rects.end() || band->top > top)
        return spans;
    for (auto r = band; r != rects.end() && r->top == band->top; ++r)
        spans.emplace_back(r->left, r->right);
    return spans;
}

// No mode keeps a point that is outside both inputs, so the gaps between spans never reach the
// result.
bool Inside(int mode, bool in_a, bool in_b)
{
    switch (mode) {
    case RGN_AND:
        return in_a && in_b;
    case RGN_OR:
        return in_a || in_b;
    case RGN_XOR:
        return in_a != in_b;
    case RGN_DIFF:
        return in_a && !in_b;
    default:
        return in_a;
    }
}

// Sweeps the edges of both span lists from the left, keeping what the mode keeps.
Spans Combined_Spans(const Spans& a, const Spans& b, int mode)
{
    Scratch_Vector<LONG> edges;
    for (auto& s : a) {
        edges.push_back(s.first);
        edges.push_back(s.second);
    }
    for (auto& s : b) {
        edges.push_back(s.first);
        edges.push_back(s.second);
    }
    // Membership can change only at an edge, so between two neighbouring distinct edges testing
    // the left one settles the whole piece. Removing duplicates avoids pieces of zero width.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    auto covers = [](const Spans& spans, LONG x) {
        for (auto& s : spans)
            if (s.first <= x && x < s.second)
                return true;
        return false;
    };
    Spans out;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (!Inside(mode, covers(a, edges[i]), covers(b, edges[i])))
            continue;
        // Joins pieces that touch, so equal areas give equal spans. For [0,10) or [5,15) the edges
        // 0, 5, 10, 15 give three kept pieces that become [0,15); RGN_XOR leaves [0,5) and
        // [10,15).
        if (!out.empty() && out.back().second == edges[i])
            out.back().second = edges[i + 1];
        else
            out.emplace_back(edges[i], edges[i + 1]);
    }
    return out;
}

}  // namespace

Region::Region(const RECT& rect)
{
    RECT r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
           std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    if (r.left < r.right && r.top < r.bottom)
        rects_.push_back(r);
    Compute_Bounds();
}

Region Region::Combined(const Region& a, const Region& b, int mode)
{
    if (mode == RGN_COPY)
        return a;
    // The other operand is already the whole answer, bounds included. When both are empty, b is
    // returned and is empty too.
    if ((mode == RGN_OR || mode == RGN_XOR) && (a.Is_Empty() || b.Is_Empty()))
        return a.Is_Empty() ? b : a;
    if (mode == RGN_OR && a.rects_.size() == 1 && b.rects_.size() == 1) {
        // One rectangle holding the other (a window's update area growing by a part of it).
        const RECT &p = a.rects_.front(), &q = b.rects_.front();
        auto holds = [](const RECT& outer, const RECT& inner) {
            return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
                   inner.bottom <= outer.bottom;
        };
        if (holds(p, q))
            return a;
        if (holds(q, p))
            return b;
    }
    if (mode == RGN_AND && a.rects_.size() <= 1 && b.rects_.size() <= 1) {
        // The common case of contexts, a clip within a target: at most one rectangle.
        if (a.Is_Empty() || b.Is_Empty())
            return Region();
        const RECT &p = a.rects_.front(), &q = b.rects_.front();
        RECT overlap{std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
                     std::min(p.bottom, q.bottom)};
        Region out;
        if (overlap.left < overlap.right && overlap.top < overlap.bottom)
            out.rects_.push_back(overlap);
        out.Compute_Bounds();
        return out;
    }
    Scratch_Vector<LONG> rows;
    for (auto* region : {&a, &b})
        for (auto& r : region->rects_) {
            rows.push_back(r.top);
            rows.push_back(r.bottom);
        }
    // After this each pair of neighbouring rows lies wholly inside one band or outside all bands
    // of either input, as Band_Spans requires.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    Region out;
    Spans previous;
    std::size_t previous_start = 0;
    LONG previous_bottom = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        LONG top = rows[i], bottom = rows[i + 1];
        Spans spans = Combined_Spans(Band_Spans(a.rects_, top), Band_Spans(b.rects_, top), mode);
        if (spans.empty())
            continue;
        // Both tests matter: a skipped empty band leaves `previous` as it was, so equal spans at
        // rows [0,10) and [20,30) must not be joined across the gap. The first band never matches,
        // since `previous` starts empty and `spans` is not.
        if (spans == previous && previous_bottom == top) {
            // Same spans right below: grow the previous band instead of starting one.
            for (std::size_t k = previous_start; k < out.rects_.size(); ++k)
                out.rects_[k].bottom = bottom;
        } else {
            // Marks where the current band begins in the output, so that growing it changes the
            // bottom of all its rectangles together.
            previous_start = out.rects_.size();
            for (auto& s : spans)
                out.rects_.push_back(RECT{s.first, top, s.second, bottom});
            previous = std::move(spans);
        }
        previous_bottom = bottom;
    }
    out.Compute_Bounds();
    return out;
}

int Region::Complexity() const
{
    if (rects_.empty())
        return NULLREGION;
    return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(int x, int y) const
{
    bool inside = false;
    For_Each_Span_Piece(y, x, x + 1, [&](int, int) { inside = true; });
    return inside;
}

bool Region::Intersects(const RECT& rect) const
{
    // Strict comparisons suit half-open sides: rectangles that only share an edge do not
    // intersect.
    for (auto& r : rects_)
        if (r.left < rect.right && rect.left < r.right && r.top < rect.bottom &&
            rect.top < r.bottom)
            return true;
    return false;
}

RECT Region::Moved(const RECT& r, int dx, int dy)
{
    // Coordinates saturate rather than wrap, so a far offset cannot reorder the bands.
    auto moved = [](LONG v, int d) {
        std::int64_t sum = std::int64_t(v) + d;
        // The limits are half the range so that the distance between two clamped coordinates still
        // fits: 1073741823 + 1073741824 is exactly INT32_MAX.
        return LONG(std::clamp<std::int64_t>(sum, INT32_MIN / 2, INT32_MAX / 2));
    };
    return RECT{moved(r.left, dx), moved(r.top, dy), moved(r.right, dx), moved(r.bottom, dy)};
}

void Region::Offset(int dx, int dy)
{
    for (auto& r : rects_)
        r = Moved(r, dx, dy);
    // Sides pushed to the same limit leave a rectangle without area, which the list must not hold.
    rects_.keep_if([](const RECT& r) { return r.left < r.right && r.top < r.bottom; });
    Compute_Bounds();
}

bool Region::operator==(const Region& other) const
{
    // Comparing in order relies on the merged band form: the same area cut into different
    // rectangles would compare unequal. The bounds follow from the rectangles and need no test.
    if (rects_.size() != other.rects_.size())
        return false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const RECT &p = rects_[i], &q = other.rects_[i];
        if (p.left != q.left || p.top != q.top || p.right != q.right || p.bottom != q.bottom)
            return false;
    }
    return true;
}

void Region::Compute_Bounds()
{
    if (rects_.empty()) {
        bounds_ = RECT{};
        return;
    }
    // The top of the first rectangle is the smallest because the list is sorted by top; the other
    // three sides need the scan.
    bounds_ = rects_.front();
    for (auto& r : rects_) {
        bounds_.left = std::min(bounds_.left, r.left);
        bounds_.right = std::max(bounds_.right, r.right);
        bounds_.bottom = std::max(bounds_.bottom, r.bottom);
    }
}

}  // namespace gdi
