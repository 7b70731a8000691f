#pragma once

// Internal to winapi: the pixels of a one-pixel line, as Windows picks them. A line from A
// to B lights one pixel per step along its longer axis, from A onwards, and leaves out B
// itself (so that lines joined end to start light every joint once). On the shorter axis
// each pixel is the nearest to the exact line; where the line passes exactly halfway
// between two pixels the one with the smaller coordinate is taken, whichever way the line
// runs, so a line and its reverse light the same pixels.

#include <windows.h>

#include <cstdint>
#include <utility>

namespace gdi {

class Line_Walk {
public:
    Line_Walk(POINT from, POINT to);

    // The number of pixels: the larger of |dx| and |dy| (0 for a line of no length).
    std::int64_t Length() const { return length_; }
    // The pixel at `index` (0 .. Length() - 1) along the line.
    POINT Pixel(std::int64_t index) const;
    // The indices whose pixels lie inside `box`, as [first, last) (first == last: none).
    std::pair<std::int64_t, std::int64_t> Indices_Inside(const RECT& box) const;

private:
    // Offset along the shorter axis at `index`, as a count of steps away from the start.
    std::int64_t Minor_Steps(std::int64_t index) const;
    std::int64_t Minor_At(std::int64_t index) const;

    POINT from_;
    bool x_major_;
    std::int64_t length_;
    int major_sign_;
    int minor_sign_;
    std::int64_t minor_extent_;  // |d| along the shorter axis
};

}  // namespace gdi
