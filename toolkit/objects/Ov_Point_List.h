#pragma once

// Ov_Point_List: an editable list of points with float coordinates (type name
// "Ov_Point_List"), the corner points that polygon objects keep in a slot. It is built like
// the value list: shared data, copy on write keeping the current point's index, and a
// current point (see Ov_Chain_Handle.h). Two distinct point-list data are never equal;
// a list equals only itself and its copies.

#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Chain_Handle.h"
#include "objects/Ov_Item_Chain.h"
#include "objects/Ov_Wrapper_Data.h"

// One point of a point list.
struct Ov_Float_Point {
    float x;
    float y;
};

// A coordinate rounded to the nearest integer, halves upwards (2.5 gives 3, -2.5 gives -2),
// kept inside the range of 32-bit integers.
std::int32_t Ov_Round_Coordinate(float coordinate);

class Ov_Point_List_Data : public Ov_Wrapper_Data<Ov_Point_List_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Point_List";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;
    using Item_Type = Ov_Float_Point;

    Ov_Point_List_Data() = default;
    Ov_Point_List_Data(const Ov_Point_List_Data& other) = default;

    Ov_Item_Chain<Ov_Float_Point>& Items() { return points; }
    const Ov_Item_Chain<Ov_Float_Point>& Items() const { return points; }

    // Writes "LIST(<count>) [", the points as "(x,y)" separated by blanks, and "]".
    void Print(std::ostream& stream) const override;

private:
    Ov_Item_Chain<Ov_Float_Point> points;
};

class Ov_Point_List : public Ov_Chain_Handle<Ov_Point_List, Ov_Point_List_Data> {
public:
    using Ov_Chain_Handle::Ov_Chain_Handle;
    using Ov_Chain_Handle::operator=;

    constexpr Ov_Point_List() noexcept = default;
    // Consecutive pairs of the numbers become points; an odd last number is ignored.
    Ov_Point_List(const int* numbers, std::int32_t length);
    Ov_Point_List(const float* numbers, std::int32_t length);

    // A value of another type ends the program with "** Tried to set a Ov_Point_List with a
    // non Ov_Point_List wrapper." as the whole message.
    [[noreturn]] static void Report_Wrong_Value(const Ov_Value& value);
    // A handle without data prints "EMPTY LIST".
    static void Print_Empty(std::ostream& stream);

    // Whether both hold the same data (or both none).
    bool operator==(const Ov_Point_List& other) const { return data == other.data; }

    // The current point; without one the program ends.
    void Get(float& x, float& y) const;
    // The current point, each coordinate rounded as Ov_Round_Coordinate does.
    void Get(int& x, int& y) const;

    // Appends the point at the tail (at_tail true) or puts it at the head; the current
    // point stays. Makes the data when there is none.
    Ov_Point_List& Add(float x, float y, bool at_tail = true, bool unique = true);
    // Puts the point after (after true) or before the current one; with no current point,
    // after puts it first and before puts it last.
    Ov_Point_List& Insert(float x, float y, bool after = true, bool unique = true);
    // Moves the current point; ends the program without one.
    Ov_Point_List& Set(float x, float y, bool unique = true);
    // Removes the current point; the one before it becomes current. Ends the program
    // without a current point.
    Ov_Point_List& Delete(bool unique = true);
    // Adds every point of the other list at the tail, in order.
    Ov_Point_List& Append(Ov_Point_List other, bool unique = true);

    // The smallest and largest rounded coordinates of all points; the outputs are left
    // alone when there are no points.
    void Bounding_Box(int& min_x, int& min_y, int& max_x, int& max_y) const;
    // Scales every point about (origin_x, origin_y). Coordinates stay finite: one that
    // would grow beyond the float range stops at its end.
    Ov_Point_List& Scale(float scale_x, float scale_y, int origin_x, int origin_y, bool unique = true);
    // Moves every point by (dx, dy), coordinates staying finite as for Scale.
    Ov_Point_List& Translate(int dx, int dy, bool unique = true);

private:
    template <typename Number>
    void Add_Pairs(const Number* numbers, std::int32_t length);
    template <typename Change>
    void Change_Every_Point(bool unique, Change change);
};
