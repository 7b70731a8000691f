#pragma once

// What the shape tests share: the graphics prototypes and the six shapes on the headless
// window system, whose root surface measures polygons as the real screen would, a recording
// surface for the calls a shape's methods make, and makers of shapes by their geometry (for
// any test that wants a few shapes in a window).

#include <string>
#include <vector>

#include "Real_Surface_Test.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "objects/Ov_Point_List.h"

namespace shape_test {

// A line from (x1, y1) to (x2, y2).
inline Ov_Object Make_Line(int x1, int y1, int x2, int y2, const Ov_Object& prototype = Ov_Line)
{
    Ov_Object line = prototype.Create();
    line.Set(Ov_X1, x1).Set(Ov_Y1, y1).Set(Ov_X2, x2).Set(Ov_Y2, y2);
    return line;
}

// A rectangle, arc or roundtangle (or any shape with a plain box) of that box.
inline Ov_Object Make_Boxed(const Ov_Object& prototype, int left, int top, int width, int height)
{
    Ov_Object shape = prototype.Create();
    shape.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    return shape;
}

// A polygon through the corners, given as x, y, x, y, ...
inline Ov_Object Make_Polygon(std::initializer_list<int> corners)
{
    Ov_Object polygon = Ov_Polygon.Create();
    std::vector<int> numbers(corners);
    polygon.Set(Ov_POINT_LIST, Ov_Point_List(numbers.data(), std::int32_t(numbers.size())).To_Wrapper());
    return polygon;
}

// The root prototypes on the headless root surface (Real_Surface_Test) and the six shapes;
// all destroyed at the end of the test.
class Shape_Test : public graphics_test::Real_Surface_Test {
protected:
    Shape_Test()
    {
        Ov_Make_Shape_Prototypes();
        recorder = new graphics_test::Fake_Surface("rec", 0, 0, 1000, 1000);
        graphics_test::surface_log.clear();
    }
    ~Shape_Test() override
    {
        recorder->Destroy();
        for (Ov_Object* prototype : {&Ov_Polygon, &Ov_Roundtangle, &Ov_Arc, &Ov_Rectangle, &Ov_Arrow_Line, &Ov_Line}) {
            Ov_Object doomed = *prototype;
            if (doomed.Is_Valid())
                doomed.Destroy();
            *prototype = Ov_Object();
        }
    }

    // What the shape's draw method (mask method) asks of a surface, drawn at the offsets:
    // one line per call, without the surface's name.
    std::vector<std::string> Drawn(const Ov_Object& shape, int x_offset = 0, int y_offset = 0)
    {
        return Calls(shape, Ov_DRAW_METHOD, x_offset, y_offset);
    }
    std::vector<std::string> Masked(const Ov_Object& shape, int x_offset = 0, int y_offset = 0)
    {
        return Calls(shape, Ov_MASK_METHOD, x_offset, y_offset);
    }

    graphics_test::Fake_Surface* recorder = nullptr;

private:
    std::vector<std::string> Calls(const Ov_Object& shape, Ov_Slot_Key method_key, int x_offset, int y_offset)
    {
        graphics_test::surface_log.clear();
        Ov_Draw_Method method = shape.Get(method_key);
        method(shape, recorder, x_offset, y_offset);
        std::vector<std::string> calls;
        for (const std::string& line : graphics_test::surface_log)
            calls.push_back(line.substr(line.find(' ') + 1));
        return calls;
    }
};

}  // namespace shape_test
