/*
 * Turns value lists into vectors of names and back, item for item: an unreadable item still takes
 * its place, as number 0, so positions stay matched.
 */
#include "descriptions/geometry/Point_Name_List.h"

std::vector<Point_Name> Names_In(const Ov_Value_List& list)
{
    std::vector<Point_Name> names;
    names.reserve(static_cast<std::size_t>(list.Length()));
    // The list is const, so a copy does the stepping.
    Ov_Value_List walk = list;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        names.push_back(Listed_Point_Name(walk.Get()));
    return names;
}

Ov_Value_List Name_List_Of(const std::vector<Point_Name>& names)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (Point_Name name : names)
        list.Add(Point_Name_Value(name));
    return list;
}

Ov_Value_List Name_List_Of(std::initializer_list<Point_Name> names)
{
    // The explicit vector selects the other overload; passing names itself would call this
    // function again without end.
    return Name_List_Of(std::vector<Point_Name>(names));
}

void Add_Name(Ov_Value_List& list, Point_Name name)
{
    list.Add(Point_Name_Value(name));
}

// Asking for No_Point_Name finds the first item that is not a Point_Name.
bool Has_Name(const Ov_Value_List& list, Point_Name name)
{
    Ov_Value_List walk = list;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        if (Listed_Point_Name(walk.Get()) == name)
            return true;
    return false;
}

std::vector<std::pair<Point_Name, Point_Name>> Name_Pairs_Of(const Ov_Value_List& first, const Ov_Value_List& second)
{
    std::vector<Point_Name> a = Names_In(first);
    std::vector<Point_Name> b = Names_In(second);
    std::vector<std::pair<Point_Name, Point_Name>> pairs;
    // Lists of 3 and 2 names give 2 pairs; an empty list gives none.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        pairs.emplace_back(a[i], b[i]);
    return pairs;
}
