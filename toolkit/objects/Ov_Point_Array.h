#pragma once

// Ov_Point_Array: a fixed-length array of integer points (type name "Ov_Point_Array"),
// made by the drawing methods of polygons from their point list. Copies share the data and
// nothing copies it on write: Set and Translate change the shared points for every holder.
// Two distinct point-array data are never equal.

#include <cstdint>
#include <vector>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Wrapper_Data.h"

class Ov_Point_List;

// One point of a point array.
struct Ov_Int_Point {
    std::int32_t x;
    std::int32_t y;
};

class Ov_Point_Array_Data : public Ov_Wrapper_Data<Ov_Point_Array_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Point_Array";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    explicit Ov_Point_Array_Data(std::vector<Ov_Int_Point> points) : points(std::move(points)) {}

    std::vector<Ov_Int_Point>& Points() { return points; }
    const std::vector<Ov_Int_Point>& Points() const { return points; }

private:
    std::vector<Ov_Int_Point> points;
};

class Ov_Point_Array : public Ov_Handle<Ov_Point_Array, Ov_Point_Array_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    constexpr Ov_Point_Array() noexcept = default;
    // The list's points rounded (as Ov_Round_Coordinate does) and moved by (dx, dy).
    explicit Ov_Point_Array(const Ov_Point_List& list, std::int32_t dx = 0, std::int32_t dy = 0);
    // Consecutive pairs of the numbers become points; an odd last number is ignored.
    Ov_Point_Array(const int* numbers, std::int32_t length);
    // An array of `count` points at (0, 0).
    explicit Ov_Point_Array(std::int32_t count);

    // The number of points; 0 for an empty handle.
    std::int32_t Length() const;
    // Point `index` (from 0). An index outside 0 .. Length() - 1 ends the program.
    void Get(std::int32_t index, int& x, int& y) const;
    // Changes point `index` in the shared data. An index outside 0 .. Length() - 1 ends
    // the program.
    void Set(std::int32_t index, int x, int y);
    // Moves every point of the shared data by (dx, dy).
    void Translate(int dx, int dy);
    // Replaces the points of the shared data by the list's, made as the list constructor
    // makes them; a handle without data gets new data.
    void Assign(const Ov_Point_List& list, std::int32_t dx = 0, std::int32_t dy = 0);
    // The points, for drawing; null for an empty handle.
    const Ov_Int_Point* Points() const;

private:
    Ov_Int_Point& Checked_Point(std::int32_t index) const;
};
