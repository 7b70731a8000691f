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

// The location's kind, numbers and reference object: "line (x1,y1,x2,y2) in <ref>" or
// "rect (left,top,width,height) in <ref>" ("in nothing" without one), or "no location".
inline std::string Described_Location(const Ov_Inter_Location& location)
{
    if (!location.Is_Valid())
        return "no location";
    bool as_line = false;
    Ov_Object reference;
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    location.Get_Location(as_line, reference, n1, n2, n3, n4);
    std::string text = std::string(as_line ? "line (" : "rect (") + std::to_string(n1) + "," + std::to_string(n2) +
                       "," + std::to_string(n3) + "," + std::to_string(n4) + ") in ";
    return text + (reference.Is_Valid() ? Printed(reference) : std::string("nothing"));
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
