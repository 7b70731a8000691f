/*
 * Turns one point list into another in two stages. The formula Point_Lists classifies how VALUE_1
 * and VALUE_2 differ and has Ov_Match_Point_Lists make a start and an end list of the same length,
 * kept in POINT_VALUE_1 and POINT_VALUE_2. Point_List_Path then moves the points pair by pair for
 * each fraction. It pairs them by position and stops at the shorter list, so points without a
 * partner would vanish; the matching stage exists to prevent that.
 */
#include "animation/Ov_Point_List_Morph.h"

#include <cmath>
#include <iostream>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"

namespace {

struct Point {
    float x, y;
    // The comparison is exact, so a coordinate that differs only by rounding makes two points
    // different.
    bool operator==(const Point&) const = default;
};

Point Current(const Ov_Point_List& list)
{
    Point point{};
    list.Get(point.x, point.y);
    return point;
}

// A list with data and no points: what a morph of empty lists holds.
Ov_Point_List No_Points()
{
    return Ov_Point_List(new Ov_Point_List_Data());
}

// Takes the list by value because Start moves its current position.
Point First(Ov_Point_List list)
{
    list.Start();
    return Current(list);
}

// The value as a point list; one that is not valid is a list without points.
Ov_Point_List Points_In(const Ov_Value& value, const char* which)
{
    if (!value.Is_Valid())
        return No_Points();
    if (!Ov_Point_List::Holds_Type(value)) {
        std::cerr << "** Orvane_Error: " << which << " value not a list, = " << value << std::endl;
        Ov_Fatal_Error();
    }
    return Ov_Point_List(value);
}

Ov_Wrapper* Point_Lists(Ov_Object& animator)
{
    const Ov_Point_List old_list = Points_In(animator.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE), "Old");
    const Ov_Point_List new_list = Points_In(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE), "New");
    int index = -1;
    const Ov_Point_Change change = Ov_Classify_Point_Change(old_list, new_list, index);
    Ov_Point_List start, end;
    Ov_Match_Point_Lists(old_list, new_list, change, index, start, end);
    // One calculation yields both lists but a formula returns a single value, so the end is stored
    // from here and the start is returned.
    animator.Set(Ov_POINT_VALUE_2, end.To_Wrapper());
    return start.To_Wrapper();
}

Ov_Value Point_List_Path(Ov_Object animator, Ov_Value, Ov_Value, float fraction)
{
    // POINT_VALUE_1 is read first, because the formula behind it is what sets POINT_VALUE_2.
    Ov_Point_List from(animator.Get(Ov_POINT_VALUE_1, Ov_QUIET_READ));
    Ov_Point_List to(animator.Get(Ov_POINT_VALUE_2, Ov_QUIET_READ));
    const bool length = fraction == Ov_PATH_LENGTH_FRACTION;
    float longest = 0;
    Ov_Point_List made = No_Points();
    for (from.Start(), to.Start(); !from.Past_Last() && !to.Past_Last(); from.Next(), to.Next()) {
        const Point a = Current(from), b = Current(to);
        // Squares are compared and the root is taken once after the loop: points travelling (3, 4)
        // and (0, 2) give 25 and 4, so the length is 5.
        if (length)
            longest = std::fmax(longest, (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        else
            made.Add((1 - fraction) * a.x + fraction * b.x, (1 - fraction) * a.y + fraction * b.y);
    }
    if (length)
        return Ov_Value(std::sqrt(longest));
    return Ov_Value(made.To_Wrapper());
}

Ov_Path_Function::Wrapper point_list_wrapper(Point_List_Path, "Ov_Point_List_Path");

}  // namespace

Ov_Formula compute_point_lists(Point_Lists, "compute_point_lists");
const Ov_Path_Function Ov_Point_List_Path(&point_list_wrapper, Point_List_Path);

Ov_Point_Change Ov_Classify_Point_Change(const Ov_Point_List& old_list, const Ov_Point_List& new_list, int& index)
{
    index = -1;
    if (old_list == new_list)
        return Ov_POINTS_EQUAL;
    // The tests for empty lists precede the length comparison; otherwise going from no points to
    // one would count as an insertion, and an empty list has no edge to split.
    if (old_list.Length() == 0)
        return Ov_POINTS_FROM_NONE;
    if (new_list.Length() == 0)
        return Ov_POINTS_TO_NONE;
    if (new_list.Length() == old_list.Length() + 1)
        index = Ov_Find_Inserted_Point(old_list, new_list);
    else if (old_list.Length() == new_list.Length() + 1)
        index = Ov_Find_Inserted_Point(new_list, old_list);
    else
        return Ov_POINTS_OTHER;
    if (index < 0)
        return Ov_POINTS_OTHER;
    return new_list.Length() > old_list.Length() ? Ov_POINT_INSERTED : Ov_POINT_DELETED;
}

// Walks both lists together and allows one mismatch. For A, B, C against A, X, B, C the mismatch
// at position 1 is noted, the long list moves one ahead, and the rest agrees, giving 1. The caller
// ensures that the long list has exactly one point more, since points left over after the walk are
// not examined.
int Ov_Find_Inserted_Point(const Ov_Point_List& short_list, const Ov_Point_List& long_list)
{
    Ov_Point_List shorter = short_list, longer = long_list;
    int found = -1;
    int count = 0;
    for (shorter.Start(), longer.Start(); !shorter.Past_Last(); shorter.Next(), longer.Next(), ++count) {
        if (longer.Past_Last())
            return -1;
        if (Current(shorter) == Current(longer))
            continue;
        if (found >= 0)
            return -1;
        // The long list's extra point: this point must match the one after it.
        found = count;
        longer.Next();
        if (longer.Past_Last() || !(Current(shorter) == Current(longer)))
            return -1;
    }
    // Without any mismatch the extra point is the last one, and count has reached the short list's
    // length.
    return found >= 0 ? found : count;
}

void Ov_Match_Point_Lists(const Ov_Point_List& old_list, const Ov_Point_List& new_list, Ov_Point_Change change,
                          int index, Ov_Point_List& start, Ov_Point_List& end)
{
    // Both ends begin as the real lists; a case below replaces at most one of them, the side that
    // lacks points.
    start = old_list;
    end = new_list;
    switch (change) {
    case Ov_POINTS_EQUAL:
        break;
    case Ov_POINTS_FROM_NONE:
        start = Ov_Collapse_Point_List(new_list);
        break;
    case Ov_POINTS_TO_NONE:
        end = Ov_Collapse_Point_List(old_list);
        break;
    case Ov_POINT_INSERTED:
        start = Ov_Insert_Split_Point(old_list, index);
        break;
    case Ov_POINT_DELETED:
        end = Ov_Insert_Split_Point(new_list, index);
        break;
    case Ov_POINTS_OTHER:
        // Lists of equal length but different points need no padding and are paired as they stand.
        if (new_list.Length() > old_list.Length())
            start = Ov_Pad_Point_List(old_list, new_list.Length() - old_list.Length());
        else if (old_list.Length() > new_list.Length())
            end = Ov_Pad_Point_List(new_list, old_list.Length() - new_list.Length());
        break;
    }
}

Ov_Point_List Ov_Collapse_Point_List(const Ov_Point_List& list)
{
    int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    list.Bounding_Box(min_x, min_y, max_x, max_y);
    // Integer halves are cut off: a box from 10 to 15 has its centre at 12.
    const float x = float((max_x - min_x) / 2 + min_x);
    const float y = float((max_y - min_y) / 2 + min_y);
    Ov_Point_List collapsed = No_Points();
    for (int count = list.Length(); count > 0; --count)
        collapsed.Add(x, y);
    return collapsed;
}

// Splitting (0, 0), (10, 0), (10, 10) at 1 puts (5, 0) between the first two points, on the
// existing edge, so the drawn shape is unchanged when the morph begins or ends there.
Ov_Point_List Ov_Insert_Split_Point(const Ov_Point_List& list, int index)
{
    Ov_Point_List copy = No_Points();
    Ov_Point_List walk = list;
    int position = 0;
    Point previous{};
    for (walk.Start(); !walk.Past_Last(); walk.Next(), ++position) {
        const Point point = Current(walk);
        // At index 0 there is no previous point yet, only the zero initial value, so the first
        // point is doubled instead.
        if (position == index)
            copy.Add(index == 0 ? point.x : (previous.x + point.x) / 2, index == 0 ? point.y : (previous.y + point.y) / 2);
        copy.Add(point.x, point.y);
        previous = point;
    }
    // After the loop, position equals the length, so this covers an extra point behind the last
    // one; an empty list stays empty.
    if (index >= position && position > 0)
        copy.Add(previous.x, previous.y);
    return copy;
}

Ov_Point_List Ov_Pad_Point_List(const Ov_Point_List& list, int count)
{
    Ov_Point_List padded = No_Points();
    padded.Append(list);
    // An empty list has no first point to copy, so it is returned without padding, whatever the
    // count.
    if (list.Length() == 0)
        return padded;
    const Point first = First(list);
    // The final argument false adds at the front: A, B with a count of 2 becomes A, A, A, B.
    for (; count > 0; --count)
        padded.Add(first.x, first.y, false);
    return padded;
}
