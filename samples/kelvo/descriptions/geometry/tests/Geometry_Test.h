#pragma once

// What the geometry tests share: locations and name lists written shortly, and their
// printed forms.

#include <initializer_list>
#include <string>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/tests/Object_Test.h"

namespace geometry_test {

using enum Point_Name;

using ov_test::Printed;

// A rectangle location and a line location in no object's coordinates.
inline Ov_Inter_Location Rect(int left, int top, int width, int height)
{
    return Ov_Inter_Location(false, Ov_Object(), left, top, width, height);
}
inline Ov_Inter_Location Line(int x1, int y1, int x2, int y2, bool directional = true)
{
    return Ov_Inter_Location(true, Ov_Object(), x1, y1, x2, y2, true, directional);
}

// A list of the names.
inline Ov_Value_List Names(std::initializer_list<Point_Name> names)
{
    return Name_List_Of(names);
}

// The names of the list, blank-separated ("LEFT TOP").
inline std::string Text(const Ov_Value_List& names)
{
    std::string text;
    for (Point_Name name : Names_In(names))
        text += (text.empty() ? "" : " ") + std::string(Point_Name_Text(name));
    return text;
}

// The object system started, for tests of values alone.
class Geometry_Test : public ::testing::Test {
protected:
    Geometry_Test() { Start_Objects_For_Test(); }
};

}  // namespace geometry_test
