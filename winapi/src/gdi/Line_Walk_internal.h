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
    // Calls visit(x, y, index) for the pixels of indices [first, last), in order, stepping
    // from one pixel to the next without dividing.
    template <class Visit>
    void For_Each_Pixel(std::int64_t first, std::int64_t last, Visit&& visit) const
    {
        if (first >= last)
            return;
        std::int64_t period = 2 * length_;
        std::int64_t numerator = 2 * first * minor_extent_ + length_ - Tie_Down();
        std::int64_t steps = numerator / period, remainder = numerator % period;
        std::int64_t major = (x_major_ ? from_.x : from_.y) + major_sign_ * first;
        std::int64_t minor_start = x_major_ ? from_.y : from_.x;
        for (std::int64_t t = first; t < last; ++t) {
            std::int64_t minor = minor_start + minor_sign_ * steps;
            if (x_major_)
                visit(int(major), int(minor), t);
            else
                visit(int(minor), int(major), t);
            major += major_sign_;
            remainder += 2 * minor_extent_;
            if (remainder >= period) {
                remainder -= period;
                ++steps;
            }
        }
    }

private:
    // 1 when a tie rounds to fewer steps along the shorter axis (see the rule above).
    std::int64_t Tie_Down() const { return minor_sign_ > 0 ? 1 : 0; }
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
