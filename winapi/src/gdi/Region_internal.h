#pragma once

// Internal to winapi: an area of the plane as y-x banded rectangles, the shape Windows
// gives its regions. Rectangles are [left, right) x [top, bottom); they are disjoint,
// sorted by top then left, every rectangle of a band shares its top and bottom, and no two
// touching bands hold the same spans (they are merged).

#include <windows.h>

#include <algorithm>
#include <vector>

namespace gdi {

class Region {
public:
    // The empty region.
    Region() = default;
    // The rectangle's area; empty for a rectangle with no area (sides are put in order).
    explicit Region(const RECT& rect);

    // a `mode` b for RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF (RGN_COPY gives a).
    [[nodiscard]] static Region Combined(const Region& a, const Region& b, int mode);

    bool Is_Empty() const { return rects_.empty(); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    // The bounding box; all zero when empty.
    const RECT& Bounds() const { return bounds_; }
    const std::vector<RECT>& Rects() const { return rects_; }
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rect) const;
    void Offset(int dx, int dy);
    bool operator==(const Region& other) const;

    // Calls piece(left, right) for each part of [x0, x1) on row y inside the region, from
    // the left.
    template <class Piece>
    void For_Each_Span_Piece(int y, int x0, int x1, Piece&& piece) const
    {
        auto band = std::partition_point(rects_.begin(), rects_.end(),
                                         [y](const RECT& r) { return r.bottom <= y; });
        if (band == rects_.end() || band->top > y)
            return;
        LONG top = band->top;
        for (auto r = band; r != rects_.end() && r->top == top; ++r) {
            if (r->left >= x1)
                break;
            LONG left = std::max<LONG>(r->left, x0);
            LONG right = std::min<LONG>(r->right, x1);
            if (left < right)
                piece(int(left), int(right));
        }
    }

private:
    void Compute_Bounds();

    std::vector<RECT> rects_;
    RECT bounds_{};
};

}  // namespace gdi
