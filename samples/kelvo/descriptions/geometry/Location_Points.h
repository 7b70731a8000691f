#pragma once

// The values of named points and measures on a location, and the shape read from a
// location once so that the comparisons of many names need no further look-ups.
//
// Coordinates are 32-bit integers. Sums and differences (left + width, x2 - x1) are taken
// in 64 bits and brought back into 32 bits as 32-bit arithmetic would give them, so that a
// document with extreme numbers gives wrapped numbers, never undefined behaviour; halves are
// taken of the exact sum and truncate toward zero.

#include <array>
#include <cstdint>

#include "descriptions/geometry/Point_Name.h"
#include "interactors/Ov_Inter_Location.h"

// The number as 32-bit arithmetic would leave it.
constexpr std::int32_t Wrapped_Int(std::int64_t number)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}

// The half of the exact sum, truncated toward zero.
constexpr std::int32_t Half_Sum(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

// A location's kind and numbers: x1, y1, x2, y2 for a line, left, top, width, height
// otherwise.
struct Location_Shape {
    bool as_line = false;
    std::array<std::int32_t, 4> n{};

    // Read from a location with data (an empty location ends the program: check first).
    static Location_Shape Of(const Ov_Inter_Location& location);

    // For a rectangle: left + width and top + height.
    std::int32_t Right() const { return Wrapped_Int(std::int64_t{n[0]} + n[2]); }
    std::int32_t Bottom() const { return Wrapped_Int(std::int64_t{n[1]} + n[3]); }
    // Whether it is a rectangle of width and height 0, which counts as a single point.
    bool Is_Point() const { return !as_line && n[2] == 0 && n[3] == 0; }
};

// The value of a measure or negated name on the shape. Any other name (a point, a size
// point, a region, a number without a name) is the program's misuse: "bad switch", fatal.
std::int32_t point_measure(const Location_Shape& shape, Point_Name name);
// The same on a location with data.
std::int32_t point_measure(const Ov_Inter_Location& location, Point_Name name);

// Whether the name has a value on the location's shape; false for an empty location.
bool fits_location(const Ov_Inter_Location& location, Point_Name name);

// A named point of a location, and a named measure. Two point entries coincide when their
// x and y are equal, two measure entries when their values are (names are not compared).
struct Point_Entry {
    Point_Name name;
    std::int32_t x;
    std::int32_t y;
};
struct Measure_Entry {
    Point_Name name;
    std::int32_t value;
};

// The named points and measures of a location, in a fixed order, without heap memory.
struct Location_Points {
    std::array<Point_Entry, 10> points{};
    int point_count = 0;
    std::array<Measure_Entry, 8> measures{};
    int measure_count = 0;
};

// A line: START_LINE, END_LINE, LINE_CENTER, LINE_SIZE, then DELTA_X, DELTA_Y, X1, Y1, X2,
// Y2, LINE_CENTER_X, LINE_CENTER_Y. A rectangle: TOP_LEFT, BOTTOM_RIGHT, TOP_RIGHT,
// BOTTOM_LEFT, RECT_CENTER, MID_TOP, MID_LEFT, MID_RIGHT, MID_BOTTOM, RECT_SIZE, then WIDTH,
// HEIGHT, LEFT, TOP, RIGHT, BOTTOM, RECT_CENTER_X, RECT_CENTER_Y. A point (a rectangle of
// width and height 0) only TOP_LEFT, LEFT and TOP unless every_rectangle_entry asks for all.
// Middles here are (left + right) / 2, which differs from point_measure's left + width / 2
// by one for some negative numbers.
Location_Points location_points(const Location_Shape& shape, bool every_rectangle_entry = false);
// The same of a location with data.
Location_Points location_points(const Ov_Inter_Location& location);
