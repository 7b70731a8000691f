/*
 * Holds integer points ready for drawing, made from a float point list, from a flat run of numbers
 * or from a bare count. The constructors build a vector and hand it to new shared data; reading
 * and writing one point both go through the same index check. Changes act on the shared data, so
 * they show in every handle that holds it.
 */
#include "objects/Ov_Point_Array.h"

#include <iostream>

#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Point_List.h"

namespace {

// The list's points rounded and moved, written over `points`.
void Fill_Points(std::vector<Ov_Int_Point>& points, const Ov_Point_List& list, std::int32_t dx, std::int32_t dy)
{
    // Clearing a vector keeps its room, so refilling an array with no more points than it had
    // before allocates nothing.
    points.clear();
    if (const Ov_Point_List_Data* data = list.Get_Data()) {
        points.reserve(static_cast<std::size_t>(data->Items().Count()));
        // The offset is added in 64 bits, since a coordinate rounded to 2147483647 and moved by 10
        // would overflow 32 bits before it could be clamped.
        for (const auto* node = data->Items().First(); node; node = node->next)
            points.push_back({Ov_Clamped_Int(std::int64_t{Ov_Round_Coordinate(node->item.x)} + dx),
                              Ov_Clamped_Int(std::int64_t{Ov_Round_Coordinate(node->item.y)} + dy)});
    }
}

std::vector<Ov_Int_Point> Points_Of(const Ov_Point_List& list, std::int32_t dx, std::int32_t dy)
{
    std::vector<Ov_Int_Point> points;
    Fill_Points(points, list, dx, dy);
    return points;
}

std::vector<Ov_Int_Point> Points_Of(const int* numbers, std::int32_t length)
{
    std::vector<Ov_Int_Point> points;
    // With length 5 the pairs start at 0 and 2 and the number at 4 is dropped; a length below 2
    // gives no points.
    for (std::int32_t i = 0; i + 1 < length; i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

}  // namespace

Ov_Point_Array::Ov_Point_Array(const Ov_Point_List& list, std::int32_t dx, std::int32_t dy)
    : Ov_Handle(new Ov_Point_Array_Data(Points_Of(list, dx, dy)))
{
}

Ov_Point_Array::Ov_Point_Array(const int* numbers, std::int32_t length)
    : Ov_Handle(new Ov_Point_Array_Data(Points_Of(numbers, length)))
{
}

// A negative count is taken as 0, because converted to an unsigned size it would ask for an
// enormous vector.
Ov_Point_Array::Ov_Point_Array(std::int32_t count)
    : Ov_Handle(new Ov_Point_Array_Data(std::vector<Ov_Int_Point>(count > 0 ? static_cast<std::size_t>(count) : 0)))
{
}

std::int32_t Ov_Point_Array::Length() const
{
    return data ? static_cast<std::int32_t>(data->Points().size()) : 0;
}

Ov_Int_Point& Ov_Point_Array::Checked_Point(std::int32_t index) const
{
    // A handle without data has length 0, so every index fails here and data is not dereferenced
    // below.
    if (index < 0 || index >= Length()) {
        std::cerr << "** Orvane_Error: " << (index < 0 ? "Point array index is negative" : "Point array is too short")
                  << ", len = " << Length() << " but requested " << index << std::endl;
        Ov_Fatal_Error();
    }
    return data->Points()[static_cast<std::size_t>(index)];
}

void Ov_Point_Array::Get(std::int32_t index, int& x, int& y) const
{
    const Ov_Int_Point& point = Checked_Point(index);
    x = point.x;
    y = point.y;
}

void Ov_Point_Array::Set(std::int32_t index, int x, int y)
{
    Checked_Point(index) = {x, y};
}

void Ov_Point_Array::Translate(int dx, int dy)
{
    if (!data)
        return;
    for (Ov_Int_Point& point : data->Points()) {
        point.x = Ov_Clamped_Int(std::int64_t{point.x} + dx);
        point.y = Ov_Clamped_Int(std::int64_t{point.y} + dy);
    }
}

void Ov_Point_Array::Assign(const Ov_Point_List& list, std::int32_t dx, std::int32_t dy)
{
    // Only this handle gets the new data; with data present, the points are replaced in place for
    // all its holders.
    if (!data) {
        *this = Ov_Point_Array(list, dx, dy);
        return;
    }
    Fill_Points(data->Points(), list, dx, dy);
}

// The pointer leads into the shared vector, so it must be fetched again after an Assign through
// any holder, which may move the points.
const Ov_Int_Point* Ov_Point_Array::Points() const
{
    return data ? data->Points().data() : nullptr;
}
