#pragma once

// The range of coordinates the drawing computes with. A slot may hold any 32-bit integer,
// and a document may give one at either end of that range; where coordinates, sizes and
// offsets are added up (boxes, damage areas, moved points, the calls to the drawing
// surface), the sum is taken in 64 bits and clamped into this range. It reaches far beyond
// any screen, and sums of a few values inside it stay inside 32 bits.

#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr std::int32_t Ov_COORDINATE_LIMIT = std::int32_t{1} << 29;

// The value clamped into [-Ov_COORDINATE_LIMIT, Ov_COORDINATE_LIMIT].
constexpr std::int32_t Ov_Clamped_Coordinate(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -Ov_COORDINATE_LIMIT, Ov_COORDINATE_LIMIT));
}

// The sum, taken in 64 bits and clamped into the range.
constexpr std::int32_t Ov_Coordinate_Sum(std::int64_t a, std::int64_t b, std::int64_t c = 0)
{
    return Ov_Clamped_Coordinate(a + b + c);
}

// A value computed for an integer slot (in 64 bits, or as a floating-point number that
// may lie anywhere, NaN included) kept inside the 32-bit range; NaN gives 0.
constexpr std::int32_t Ov_Clamped_Int(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
constexpr std::int32_t Ov_Clamped_Int(double value)
{
    if (!(value == value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}
