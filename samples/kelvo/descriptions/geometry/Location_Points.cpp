/*
 * Turns a location into the numbers its names stand for. A location is first read into a
 * Location_Shape, after which one name at a time can be measured with point_measure, or the whole
 * table of named points and measures filled by location_points. The overloads that take a location
 * only do that reading and pass the shape on, so they need a location with data; fits_location is
 * the check that accepts an empty one.
 */
#include "descriptions/geometry/Location_Points.h"

#include "objects/Ov_Fatal_Error.h"

Location_Shape Location_Shape::Of(const Ov_Inter_Location& location)
{
    Location_Shape shape;
    const Ov_Inter_Location_Data* data = location.Get_Data();
    if (!data) {
        location.Is_As_Line();  // ends the program with the location's own message
        return shape;
    }
    shape.as_line = data->as_line;
    shape.n = data->numbers;
    return shape;
}

// The numbers n1 and n2 mean the same for both kinds, so the names they answer are settled first;
// only names that depend on n3 and n4 need the kind. With the numbers 10, 20, 30, 50, WIDTH is 30
// - 10 = 20 on a line but 30 on a rectangle, and RIGHT is 30 on the line but 10 + 30 = 40 on the
// rectangle.
std::int32_t point_measure(const Location_Shape& shape, Point_Name name)
{
    using enum Point_Name;
    const auto& [n1, n2, n3, n4] = shape.n;
    // The first point's numbers: left and top, or the line's start.
    switch (name) {
    case LEFT:
    case X1:
    case NOT_WIDTH:
    case NOT_DELTA_X:
    case NOT_RIGHT:
    case NOT_X2:
    case NOT_RECT_CENTER_X:
    case NOT_LINE_CENTER_X: return n1;
    case TOP:
    case Y1:
    case NOT_HEIGHT:
    case NOT_DELTA_Y:
    case NOT_BOTTOM:
    case NOT_Y2:
    case NOT_RECT_CENTER_Y:
    case NOT_LINE_CENTER_Y: return n2;
    default: break;
    }
    if (shape.as_line) {
        switch (name) {
        case WIDTH:
        case DELTA_X:
        case NOT_LEFT: return Wrapped_Int(std::int64_t{n3} - n1);
        case HEIGHT:
        case DELTA_Y:
        case NOT_TOP: return Wrapped_Int(std::int64_t{n4} - n2);
        case RIGHT:
        case X2:
        case NOT_X1: return n3;
        case BOTTOM:
        case Y2:
        case NOT_Y1: return n4;
        case RECT_CENTER_X:
        case LINE_CENTER_X: return Half_Sum(n1, n3);
        case RECT_CENTER_Y:
        case LINE_CENTER_Y: return Half_Sum(n2, n4);
        default: break;
        }
    } else {
        switch (name) {
        case WIDTH:
        case DELTA_X:
        case NOT_LEFT:
        case NOT_X1: return n3;
        case HEIGHT:
        case DELTA_Y:
        case NOT_TOP:
        case NOT_Y1: return n4;
        case RIGHT:
        case X2: return shape.Right();
        case BOTTOM:
        case Y2: return shape.Bottom();
        case RECT_CENTER_X:
        // The width is halved before left is added, so an odd width loses its half here. With left
        // -3 and width 5 this gives 2 - 3 = -1, while Half_Sum(-3, 2) in location_points gives 0.
        case LINE_CENTER_X: return Wrapped_Int(std::int64_t{n3 / 2} + n1);
        case RECT_CENTER_Y:
        case LINE_CENTER_Y: return Wrapped_Int(std::int64_t{n4 / 2} + n2);
        default: break;
        }
    }
    Ov_Fatal_Error("bad switch");
}

std::int32_t point_measure(const Ov_Inter_Location& location, Point_Name name)
{
    return point_measure(Location_Shape::Of(location), name);
}

bool fits_location(const Ov_Inter_Location& location, Point_Name name)
{
    // Is_Valid has to come first, since && then keeps Get_Data() from being dereferenced for an
    // empty location.
    return location.Is_Valid() && fits_shape(location.Get_Data()->as_line, name);
}

namespace {

void Add_Point(Location_Points& points, Point_Name name, std::int32_t x, std::int32_t y)
{
    // Nothing checks the bounds. A full rectangle uses all 10 places for points and all 8 for
    // measures, so another entry needs larger arrays in Location_Points.
    points.points[points.point_count++] = {name, x, y};
}

void Add_Measure(Location_Points& points, Point_Name name, std::int32_t value)
{
    points.measures[points.measure_count++] = {name, value};
}

}  // namespace

Location_Points location_points(const Location_Shape& shape, bool every_rectangle_entry)
{
    using enum Point_Name;
    Location_Points points;
    const auto& [n1, n2, n3, n4] = shape.n;
    if (shape.as_line) {
        std::int32_t dx = Wrapped_Int(std::int64_t{n3} - n1);
        std::int32_t dy = Wrapped_Int(std::int64_t{n4} - n2);
        std::int32_t mx = Half_Sum(n1, n3);
        std::int32_t my = Half_Sum(n2, n4);
        Add_Point(points, START_LINE, n1, n2);
        Add_Point(points, END_LINE, n3, n4);
        Add_Point(points, LINE_CENTER, mx, my);
        Add_Point(points, LINE_SIZE, dx, dy);
        Add_Measure(points, DELTA_X, dx);
        Add_Measure(points, DELTA_Y, dy);
        Add_Measure(points, X1, n1);
        Add_Measure(points, Y1, n2);
        Add_Measure(points, X2, n3);
        Add_Measure(points, Y2, n4);
        Add_Measure(points, LINE_CENTER_X, mx);
        Add_Measure(points, LINE_CENTER_Y, my);
        return points;
    }
    // With no size, the corners, middles and centre would all be the same point, and a caller
    // matching by value would find each of them again. Callers that compare two tables by index
    // need every entry and pass true.
    if (shape.Is_Point() && !every_rectangle_entry) {
        Add_Point(points, TOP_LEFT, n1, n2);
        Add_Measure(points, LEFT, n1);
        Add_Measure(points, TOP, n2);
        return points;
    }
    std::int32_t right = shape.Right();
    std::int32_t bottom = shape.Bottom();
    std::int32_t mx = Half_Sum(n1, right);
    std::int32_t my = Half_Sum(n2, bottom);
    // The order of the entries is part of the result: callers that compare two tables by index or
    // keep the first match depend on it. For 10, 20, 30, 40 the bottom right is (40, 60), the
    // centre (25, 40) and the size (30, 40).
    Add_Point(points, TOP_LEFT, n1, n2);
    Add_Point(points, BOTTOM_RIGHT, right, bottom);
    Add_Point(points, TOP_RIGHT, right, n2);
    Add_Point(points, BOTTOM_LEFT, n1, bottom);
    Add_Point(points, RECT_CENTER, mx, my);
    Add_Point(points, MID_TOP, mx, n2);
    Add_Point(points, MID_LEFT, n1, my);
    Add_Point(points, MID_RIGHT, right, my);
    Add_Point(points, MID_BOTTOM, mx, bottom);
    Add_Point(points, RECT_SIZE, n3, n4);
    Add_Measure(points, WIDTH, n3);
    Add_Measure(points, HEIGHT, n4);
    Add_Measure(points, LEFT, n1);
    Add_Measure(points, TOP, n2);
    Add_Measure(points, RIGHT, right);
    Add_Measure(points, BOTTOM, bottom);
    Add_Measure(points, RECT_CENTER_X, mx);
    Add_Measure(points, RECT_CENTER_Y, my);
    return points;
}

Location_Points location_points(const Ov_Inter_Location& location)
{
    return location_points(Location_Shape::Of(location));
}
