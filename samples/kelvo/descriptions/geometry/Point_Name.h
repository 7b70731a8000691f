#pragma once

// Point_Name: the named points and measures of a location, by which alignment, connection
// and chain descriptions say how an object's place relates to others' ("the object's
// TOP_LEFT lies on the guide's BOTTOM_RIGHT", "the object keeps its WIDTH"). Values carry
// the tag registered as "Point_Name" in the enumeration class; the numbers are stored in
// documents and in the point lists of descriptions, so they never change.
//
// A location is a line (x1, y1, x2, y2) or a rectangle (left, top, width, height). Names are
// points (a place on the shape), size points (a width and height taken as a point),
// measures (one number on one axis), negated measures (one of three other measures of the
// axis, see not_alternatives) and the two regions INSIDE and OVERLAPS.
//
// Every table below answers any 32-bit number: a number without a name has no parts, no
// role, no opposite, weight 0, fits no shape and counts as a y name.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

enum class Point_Name : std::int32_t {
    TOP_LEFT = 1,
    MID_TOP = 2,
    TOP_RIGHT = 3,
    MID_LEFT = 4,
    RECT_CENTER = 5,
    MID_RIGHT = 6,
    BOTTOM_LEFT = 7,
    MID_BOTTOM = 8,
    BOTTOM_RIGHT = 9,
    START_LINE = 10,
    END_LINE = 11,
    WIDTH = 12,
    HEIGHT = 13,
    DELTA_X = 14,
    DELTA_Y = 15,
    LEFT = 16,
    TOP = 17,
    RIGHT = 18,
    BOTTOM = 19,
    X1 = 20,
    Y1 = 21,
    X2 = 22,
    Y2 = 23,
    RECT_CENTER_Y = 24,
    RECT_CENTER_X = 25,
    NOT_WIDTH = 26,
    NOT_HEIGHT = 27,
    NOT_DELTA_X = 28,
    NOT_DELTA_Y = 29,
    NOT_LEFT = 30,
    NOT_TOP = 31,
    NOT_RIGHT = 32,
    NOT_BOTTOM = 33,
    NOT_X1 = 34,
    NOT_Y1 = 35,
    NOT_X2 = 36,
    NOT_Y2 = 37,
    NOT_RECT_CENTER_Y = 38,
    NOT_RECT_CENTER_X = 39,
    RECT_SIZE = 40,
    LINE_SIZE = 41,
    INSIDE = 42,
    OVERLAPS = 43,
    LINE_CENTER = 44,
    LINE_CENTER_X = 45,
    LINE_CENTER_Y = 46,
    NOT_LINE_CENTER_X = 47,
    NOT_LINE_CENTER_Y = 48,
};

// Number 0: no name, what a table gives where it has nothing.
inline constexpr Point_Name No_Point_Name{};

// The largest number that has a name.
inline constexpr std::int32_t Last_Point_Name = 48;

// The name's number.
constexpr std::int32_t Number_Of(Point_Name name)
{
    return static_cast<std::int32_t>(name);
}

// [SECTION] Values

// The tag of Point_Name values, registered with its printer on first use.
Ov_ID_Tag Point_Name_Tag();
// The value holding the name (its number as the payload).
Ov_Value Point_Name_Value(Point_Name name);
// Whether the value holds a Point_Name.
bool Holds_Point_Name(const Ov_Value& value);
// The name a value holds: a Point_Name's number, 0 for ZERO. Any other value (no value
// included) writes "** Tried to assign a Point_Name enum with a non Point_Name wrapper: "
// and the value on the error stream and ends the program.
Point_Name Point_Name_Of(const Ov_Value& value);
// The name of a list item: a Point_Name's number, no name for anything else, so that a
// damaged list is read as names that fit nothing rather than ending the program.
Point_Name Listed_Point_Name(const Ov_Value& item);

// The name's text ("RECT_CENTER"), "ERROR" for a number without one.
const char* Point_Name_Text(Point_Name name);
// Writes Point_Name_Text.
std::ostream& operator<<(std::ostream& stream, Point_Name name);

// [SECTION] Table lookups

// The form in which a negated name is read (see not_alternatives).
enum class Point_Form { RECTANGLE, LINE };

// Whether the name is a measure on the x axis (every other number counts as a y name).
bool is_x_name(Point_Name name);
// Whether the name is a point or a size point, which has an x part and a y part.
bool is_compound(Point_Name name);
// The x part and the y part of a compound name; no name for any other.
Point_Name x_part(Point_Name name);
Point_Name y_part(Point_Name name);
// Whether the name is INSIDE or OVERLAPS.
bool is_region(Point_Name name);
// Whether the name is a negated measure (NOT_...).
bool is_negated(Point_Name name);
// Whether the name belongs to lines (a list of names is of line kind when its first is).
bool is_line_name(Point_Name name);
// Whether the name has a value on a line (as_line) or on a rectangle.
bool fits_shape(bool as_line, Point_Name name);
// How strong the name is as a point: 2 for corners, centres, ends and sizes, 1 for the
// middles of sides and the line centre, 0 otherwise.
int point_weight(Point_Name name);
// The part the name plays on the axis when a place is built from two constraints, written
// as WIDTH (a size), LEFT (the start), RIGHT (the end) or RECT_CENTER_X (the centre),
// whatever the axis; no name for a region or a number without a name.
Point_Name axis_role(Point_Name name, bool is_x);
// The three names of the axis a negated name stands for, in order, in the form asked for;
// three times no name for a name that is not negated.
std::array<Point_Name, 3> not_alternatives(Point_Name negated, Point_Form form);
// The form in which a negated name is read by itself: lines for the NOT_ names of line
// measures, rectangles for the others.
Point_Form own_form(Point_Name negated);
// Whether the negated name stands for the other name: it is one of its alternatives in its
// own form. False whenever the first is not negated.
bool not_implies(Point_Name negated, Point_Name name);
// The measure's negation or the negation's measure, in line form (as_line) or rectangle
// form; no name for names without one.
Point_Name opposite_point_name(Point_Name name, bool as_line);
// The name of the same point or measure on the line taken from its end to its start
// (START_LINE and END_LINE exchange, DELTA_X stays); no name for names of rectangles.
Point_Name mirror_line_name(Point_Name name);
