/*
 * Edits, measures and prints a list of float points. Adding, inserting, setting and deleting pass
 * through to the chain handle's own operations, while scaling and translating share one walk that
 * first settles who owns the data and then changes each point in turn. Coordinates stay floats in
 * the list and are rounded to integers only when they are read as such, by the integer Get and the
 * bounding box.
 */
#include "objects/Ov_Point_List.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "objects/Ov_Fatal_Error.h"

std::int32_t Ov_Round_Coordinate(float coordinate)
{
    // The sum is made in double because a float sum could itself round up: 0.49999997 + 0.5 would
    // become 1 in float, but stays below 1 here and gives 0.
    double rounded = std::floor(static_cast<double>(coordinate) + 0.5);
    // A NaN compares false with both limits, so it would pass the clamp below and reach the cast,
    // whose result is undefined for it.
    if (std::isnan(rounded))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast, which is undefined for values out of range; infinities end
    // at the limits too.
    return static_cast<std::int32_t>(rounded < lowest ? lowest : rounded > highest ? highest : rounded);
}

void Ov_Point_List_Data::Print(std::ostream& stream) const
{
    stream << "LIST(" << points.Count() << ") [";
    // The blank follows a point only when another comes after it: two points print as "LIST(2)
    // [(1,2) (3,4.5)]".
    for (const auto* node = points.First(); node; node = node->next)
        stream << "(" << node->item.x << "," << node->item.y << (node->next ? ") " : ")");
    stream << "]";
}

template <typename Number>
void Ov_Point_List::Add_Pairs(const Number* numbers, std::int32_t length)
{
    for (std::int32_t i = 0; i + 1 < length; i += 2)
        Add(static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1]));
}

Ov_Point_List::Ov_Point_List(const int* numbers, std::int32_t length)
{
    Add_Pairs(numbers, length);
}

Ov_Point_List::Ov_Point_List(const float* numbers, std::int32_t length)
{
    Add_Pairs(numbers, length);
}

void Ov_Point_List::Report_Wrong_Value(const Ov_Value&)
{
    Report_Wrong_Wrapper();
}

void Ov_Point_List::Print_Empty(std::ostream& stream)
{
    stream << "EMPTY LIST";
}

void Ov_Point_List::Get(float& x, float& y) const
{
    const Ov_Float_Point& point = Current_Node("Get")->item;
    x = point.x;
    y = point.y;
}

void Ov_Point_List::Get(int& x, int& y) const
{
    const Ov_Float_Point& point = Current_Node("Get")->item;
    x = Ov_Round_Coordinate(point.x);
    y = Ov_Round_Coordinate(point.y);
}

Ov_Point_List& Ov_Point_List::Add(float x, float y, bool at_tail, bool unique)
{
    Add_Item({x, y}, at_tail, unique);
    return *this;
}

Ov_Point_List& Ov_Point_List::Insert(float x, float y, bool after, bool unique)
{
    Insert_Item({x, y}, after, unique);
    return *this;
}

Ov_Point_List& Ov_Point_List::Set(float x, float y, bool unique)
{
    Item_To_Set(unique) = {x, y};
    return *this;
}

Ov_Point_List& Ov_Point_List::Delete(bool unique)
{
    Delete_Current(unique);
    return *this;
}

Ov_Point_List& Ov_Point_List::Append(Ov_Point_List other, bool unique)
{
    Append_Items(other, unique);
    return *this;
}

void Ov_Point_List::Bounding_Box(int& min_x, int& min_y, int& max_x, int& max_y) const
{
    if (Empty())
        return;
    const auto* node = data->Items().First();
    // The box starts from the first point rather than from zero, so the points (5,5) and (7,9)
    // give 5, 5, 7, 9 and the origin is not drawn in.
    min_x = max_x = Ov_Round_Coordinate(node->item.x);
    min_y = max_y = Ov_Round_Coordinate(node->item.y);
    for (node = node->next; node; node = node->next) {
        int x = Ov_Round_Coordinate(node->item.x);
        int y = Ov_Round_Coordinate(node->item.y);
        min_x = x < min_x ? x : min_x;
        max_x = x > max_x ? x : max_x;
        min_y = y < min_y ? y : min_y;
        max_y = y > max_y ? y : max_y;
    }
}

template <typename Change>
void Ov_Point_List::Change_Every_Point(bool unique, Change change)
{
    if (!data)
        return;
    // This must come before the first node is taken: copy on write may give the handle new data,
    // and a node fetched earlier would belong to the old one.
    Apply_Unique(unique);
    for (auto* node = data->Items().First(); node; node = node->next)
        change(node->item);
}

namespace {

// A moved or scaled coordinate stays a finite number, however far the points lie: one at
// infinity could not be measured, drawn or saved.
float Finite(float coordinate)
{
    constexpr float largest = std::numeric_limits<float>::max();
    // NaN needs its own test, since std::clamp would hand it back unchanged.
    return std::isnan(coordinate) ? 0.0f : std::clamp(coordinate, -largest, largest);
}

}  // namespace

Ov_Point_List& Ov_Point_List::Scale(float scale_x, float scale_y, int origin_x, int origin_y, bool unique)
{
    auto ox = static_cast<float>(origin_x);
    auto oy = static_cast<float>(origin_y);
    // The distance from the origin is what is scaled: with origin 10 and scale 2, a coordinate of
    // 14 becomes 10 + 4 * 2 = 18, and one at 10 stays.
    Change_Every_Point(unique, [&](Ov_Float_Point& point) {
        point.x = Finite(ox + (point.x - ox) * scale_x);
        point.y = Finite(oy + (point.y - oy) * scale_y);
    });
    return *this;
}

Ov_Point_List& Ov_Point_List::Translate(int dx, int dy, bool unique)
{
    Change_Every_Point(unique, [&](Ov_Float_Point& point) {
        point.x = Finite(point.x + static_cast<float>(dx));
        point.y = Finite(point.y + static_cast<float>(dy));
    });
    return *this;
}
