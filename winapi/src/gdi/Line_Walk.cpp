#include "gdi/Line_Walk_internal.h"

#include <algorithm>
#include <cstdlib>

namespace gdi {

namespace {

// The first index in [first, last) where `holds` becomes true for a predicate that is false
// and then true along the range; `last` when it never holds.
template <class Predicate>
std::int64_t First_Where(std::int64_t first, std::int64_t last, Predicate holds)
{
    while (first < last) {
        std::int64_t middle = first + (last - first) / 2;
        if (holds(middle))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

}  // namespace

Line_Walk::Line_Walk(POINT from, POINT to) : from_(from)
{
    std::int64_t dx = std::int64_t(to.x) - from.x;
    std::int64_t dy = std::int64_t(to.y) - from.y;
    x_major_ = std::llabs(dx) >= std::llabs(dy);
    std::int64_t major = x_major_ ? dx : dy;
    std::int64_t minor = x_major_ ? dy : dx;
    length_ = std::llabs(major);
    major_sign_ = major < 0 ? -1 : 1;
    minor_sign_ = minor < 0 ? -1 : 1;
    minor_extent_ = std::llabs(minor);
}

std::int64_t Line_Walk::Minor_Steps(std::int64_t index) const
{
    // The exact offset is index * extent / length; rounding to nearest, a tie goes towards
    // the smaller coordinate: down in steps when the line moves up in coordinates, else up.
    return (2 * index * minor_extent_ + length_ - Tie_Down()) / (2 * length_);
}

std::int64_t Line_Walk::Minor_At(std::int64_t index) const
{
    std::int64_t start = x_major_ ? from_.y : from_.x;
    return start + minor_sign_ * Minor_Steps(index);
}

POINT Line_Walk::Pixel(std::int64_t index) const
{
    std::int64_t major = (x_major_ ? from_.x : from_.y) + major_sign_ * index;
    std::int64_t minor = Minor_At(index);
    return x_major_ ? POINT{LONG(major), LONG(minor)} : POINT{LONG(minor), LONG(major)};
}

std::pair<std::int64_t, std::int64_t> Line_Walk::Indices_Inside(const RECT& box) const
{
    if (length_ == 0)
        return {0, 0};
    std::int64_t major_low = x_major_ ? box.left : box.top;
    std::int64_t major_high = x_major_ ? box.right : box.bottom;  // exclusive
    std::int64_t minor_low = x_major_ ? box.top : box.left;
    std::int64_t minor_high = x_major_ ? box.bottom : box.right;
    std::int64_t start = x_major_ ? from_.x : from_.y;

    // Along the longer axis the coordinate is start + sign * index.
    std::int64_t first = 0, last = length_;
    if (major_sign_ > 0) {
        first = std::max(first, major_low - start);
        last = std::min(last, major_high - start);
    } else {
        first = std::max(first, start - major_high + 1);
        last = std::min(last, start - major_low + 1);
    }
    if (first >= last)
        return {0, 0};
    // Along the shorter axis the coordinate moves monotonically with the index.
    if (minor_sign_ > 0) {
        first = First_Where(first, last, [&](std::int64_t i) { return Minor_At(i) >= minor_low; });
        last = First_Where(first, last, [&](std::int64_t i) { return Minor_At(i) >= minor_high; });
    } else {
        first = First_Where(first, last, [&](std::int64_t i) { return Minor_At(i) < minor_high; });
        last = First_Where(first, last, [&](std::int64_t i) { return Minor_At(i) < minor_low; });
    }
    if (first >= last)
        return {0, 0};
    return {first, last};
}

}  // namespace gdi
