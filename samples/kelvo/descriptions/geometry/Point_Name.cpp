/*
 * Keeps what is known of the point names in constant tables and answers questions about them from
 * there. The rows table gives each number its text, axis, shape, weight, parts and roles;
 * negations and opposites relate a negated name to the measures it leaves and to its counterpart.
 * Lookups by name go through Row_Of, so a number without a name gets harmless default answers
 * instead of reading outside the table. Point_Name_Tag registers the handler that prints and
 * parses names, and the value functions wrap and unwrap numbers under that tag.
 */
#include "descriptions/geometry/Point_Name.h"

#include <ostream>
#include <string_view>

#include "objects/Ov_Enum_Type.h"
#include "objects/Ov_Type_Handler.h"

namespace {

using enum Point_Name;

// Which shapes a name has a value on.
enum Fits : std::uint8_t { FITS_NONE = 0, FITS_RECTANGLE = 1, FITS_LINE = 2, FITS_BOTH = 3 };

// Everything the tables know of one name.
struct Name_Row {
    const char* text;
    bool x;             // a measure of the x axis
    bool negated;       // NOT_...
    bool line;          // a name of lines
    Fits fits;          // the shapes it has a value on
    // 2 for corners, the rectangle's centre, line ends and the two compound sizes; 1 for side
    // midpoints and LINE_CENTER; 0 for names of a single axis, negated names and regions.
    int weight;         // strength as a point
    // Set together with y_part or not at all; is_compound tests only this one.
    Point_Name x_part;  // of a compound name
    Point_Name y_part;
    // Differs from role_y only in compound names: TOP_RIGHT is END on x and START on y.
    Point_Name role_x;  // role on the x axis
    Point_Name role_y;  // role on the y axis
};

constexpr Point_Name N = No_Point_Name;
constexpr Point_Name SIZE = WIDTH;  // the roles, written as x-axis rectangle names
constexpr Point_Name START = LEFT;
constexpr Point_Name END = RIGHT;
constexpr Point_Name CENTRE = RECT_CENTER_X;

// Indexed by number, 0 to 48.
constexpr std::array<Name_Row, Last_Point_Name + 1> rows = {{
    {"ERROR", false, false, false, FITS_NONE, 0, N, N, N, N},
    {"TOP_LEFT", false, false, false, FITS_RECTANGLE, 2, LEFT, TOP, START, START},
    {"MID_TOP", false, false, false, FITS_RECTANGLE, 1, RECT_CENTER_X, TOP, CENTRE, START},
    {"TOP_RIGHT", false, false, false, FITS_RECTANGLE, 2, RIGHT, TOP, END, START},
    {"MID_LEFT", false, false, false, FITS_RECTANGLE, 1, LEFT, RECT_CENTER_Y, START, CENTRE},
    {"RECT_CENTER", false, false, false, FITS_RECTANGLE, 2, RECT_CENTER_X, RECT_CENTER_Y, CENTRE, CENTRE},
    {"MID_RIGHT", false, false, false, FITS_RECTANGLE, 1, RIGHT, RECT_CENTER_Y, END, CENTRE},
    {"BOTTOM_LEFT", false, false, false, FITS_RECTANGLE, 2, LEFT, BOTTOM, START, END},
    {"MID_BOTTOM", false, false, false, FITS_RECTANGLE, 1, RECT_CENTER_X, BOTTOM, CENTRE, END},
    {"BOTTOM_RIGHT", false, false, false, FITS_RECTANGLE, 2, RIGHT, BOTTOM, END, END},
    {"START_LINE", false, false, true, FITS_LINE, 2, X1, Y1, START, START},
    {"END_LINE", false, false, true, FITS_LINE, 2, X2, Y2, END, END},
    {"WIDTH", true, false, false, FITS_RECTANGLE, 0, N, N, SIZE, SIZE},
    {"HEIGHT", false, false, false, FITS_RECTANGLE, 0, N, N, SIZE, SIZE},
    {"DELTA_X", true, false, true, FITS_LINE, 0, N, N, SIZE, SIZE},
    {"DELTA_Y", false, false, true, FITS_LINE, 0, N, N, SIZE, SIZE},
    {"LEFT", true, false, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"TOP", false, false, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"RIGHT", true, false, false, FITS_RECTANGLE, 0, N, N, END, END},
    {"BOTTOM", false, false, false, FITS_RECTANGLE, 0, N, N, END, END},
    {"X1", true, false, true, FITS_LINE, 0, N, N, START, START},
    {"Y1", false, false, true, FITS_LINE, 0, N, N, START, START},
    {"X2", true, false, true, FITS_LINE, 0, N, N, END, END},
    {"Y2", false, false, true, FITS_LINE, 0, N, N, END, END},
    {"RECT_CENTER_Y", false, false, false, FITS_RECTANGLE, 0, N, N, CENTRE, CENTRE},
    {"RECT_CENTER_X", true, false, false, FITS_RECTANGLE, 0, N, N, CENTRE, CENTRE},
    {"NOT_WIDTH", true, true, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"NOT_HEIGHT", false, true, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"NOT_DELTA_X", true, true, true, FITS_LINE, 0, N, N, START, START},
    {"NOT_DELTA_Y", false, true, true, FITS_LINE, 0, N, N, START, START},
    {"NOT_LEFT", true, true, false, FITS_BOTH, 0, N, N, SIZE, SIZE},
    {"NOT_TOP", false, true, false, FITS_RECTANGLE, 0, N, N, SIZE, SIZE},
    {"NOT_RIGHT", true, true, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"NOT_BOTTOM", false, true, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"NOT_X1", true, true, true, FITS_LINE, 0, N, N, END, END},
    {"NOT_Y1", false, true, true, FITS_LINE, 0, N, N, END, END},
    {"NOT_X2", true, true, true, FITS_LINE, 0, N, N, START, START},
    {"NOT_Y2", false, true, true, FITS_LINE, 0, N, N, START, START},
    {"NOT_RECT_CENTER_Y", false, true, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"NOT_RECT_CENTER_X", true, true, false, FITS_RECTANGLE, 0, N, N, START, START},
    {"RECT_SIZE", false, false, false, FITS_RECTANGLE, 2, WIDTH, HEIGHT, SIZE, SIZE},
    {"LINE_SIZE", false, false, true, FITS_LINE, 2, DELTA_X, DELTA_Y, SIZE, SIZE},
    {"INSIDE", false, false, false, FITS_BOTH, 0, N, N, N, N},
    {"OVERLAPS", false, false, false, FITS_BOTH, 0, N, N, N, N},
    {"LINE_CENTER", false, false, true, FITS_LINE, 1, LINE_CENTER_X, LINE_CENTER_Y, CENTRE, CENTRE},
    {"LINE_CENTER_X", true, false, true, FITS_LINE, 0, N, N, CENTRE, CENTRE},
    {"LINE_CENTER_Y", false, false, true, FITS_LINE, 0, N, N, CENTRE, CENTRE},
    {"NOT_LINE_CENTER_X", true, true, true, FITS_LINE, 0, N, N, START, START},
    {"NOT_LINE_CENTER_Y", false, true, true, FITS_LINE, 0, N, N, START, START},
}};

// The row of a named number, or the row of 0 (no name) for any other number.
const Name_Row& Row_Of(Point_Name name)
{
    // Names can be made from unchecked numbers, so anything outside 1 to Last_Point_Name, negative
    // numbers included, gets row 0: text ERROR, no shape, no parts, weight 0.
    std::int32_t number = Number_Of(name);
    return rows[number >= 1 && number <= Last_Point_Name ? number : 0];
}

// The negated names with their alternatives in rectangle form and in line form.
struct Negation {
    Point_Name rectangle_name;
    Point_Name line_name;
    std::array<Point_Name, 3> rectangle_form;
    std::array<Point_Name, 3> line_form;
};

// An axis has four measures: its two ends, its centre and its size. Each negation lists the three
// other than its own, so NOT_WIDTH leaves LEFT, RIGHT and RECT_CENTER_X. The two forms keep
// matching measures in matching places, LEFT with X1 and WIDTH with DELTA_X.
constexpr std::array<Negation, 8> negations = {{
    {NOT_WIDTH, NOT_DELTA_X, {LEFT, RIGHT, RECT_CENTER_X}, {X1, X2, LINE_CENTER_X}},
    {NOT_HEIGHT, NOT_DELTA_Y, {TOP, BOTTOM, RECT_CENTER_Y}, {Y1, Y2, LINE_CENTER_Y}},
    {NOT_LEFT, NOT_X1, {RIGHT, RECT_CENTER_X, WIDTH}, {X2, LINE_CENTER_X, DELTA_X}},
    {NOT_TOP, NOT_Y1, {BOTTOM, RECT_CENTER_Y, HEIGHT}, {Y2, LINE_CENTER_Y, DELTA_Y}},
    {NOT_RIGHT, NOT_X2, {LEFT, RECT_CENTER_X, WIDTH}, {X1, LINE_CENTER_X, DELTA_X}},
    {NOT_BOTTOM, NOT_Y2, {TOP, RECT_CENTER_Y, HEIGHT}, {Y1, LINE_CENTER_Y, DELTA_Y}},
    {NOT_RECT_CENTER_X, NOT_LINE_CENTER_X, {LEFT, RIGHT, WIDTH}, {X1, X2, DELTA_X}},
    {NOT_RECT_CENTER_Y, NOT_LINE_CENTER_Y, {TOP, BOTTOM, HEIGHT}, {Y1, Y2, DELTA_Y}},
}};

// The measures with their negations: {rectangle measure, line measure, rectangle
// negation, line negation}. Either measure, or either negation, has the opposite of its
// column's other kind in the form asked for.
struct Opposites {
    Point_Name rectangle_measure;
    Point_Name line_measure;
    Point_Name rectangle_negation;
    Point_Name line_negation;
};

constexpr std::array<Opposites, 8> opposites = {{
    {WIDTH, DELTA_X, NOT_WIDTH, NOT_DELTA_X},
    {HEIGHT, DELTA_Y, NOT_HEIGHT, NOT_DELTA_Y},
    {LEFT, X1, NOT_LEFT, NOT_X1},
    {TOP, Y1, NOT_TOP, NOT_Y1},
    {RIGHT, X2, NOT_RIGHT, NOT_X2},
    {BOTTOM, Y2, NOT_BOTTOM, NOT_Y2},
    {RECT_CENTER_Y, LINE_CENTER_Y, NOT_RECT_CENTER_Y, NOT_LINE_CENTER_Y},
    {RECT_CENTER_X, LINE_CENTER_X, NOT_RECT_CENTER_X, NOT_LINE_CENTER_X},
}};

// Prints and names values by their names, "ERROR" for numbers without one (documents hold
// names unchecked, so any number may turn up).
class Point_Name_Handler final : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override
    {
        stream << As_Text(value);
    }
    const char* As_Text(const Ov_Value& value) const override
    {
        return Point_Name_Text(Point_Name{value.Payload_Int()});
    }
    Ov_Value From_Text(const char* text) const override
    {
        // The comparison below builds a string_view from the pointer, which is undefined for null,
        // so null is answered first.
        if (!text)
            return Ov_No_Value;
        // Starts at 1 so that the text ERROR is not read back as a name; a number printed as ERROR
        // therefore does not survive the round trip. The match is exact, including case.
        for (std::int32_t number = 1; number <= Last_Point_Name; ++number)
            if (std::string_view(text) == rows[number].text)
                return Point_Name_Value(Point_Name{number});
        return Ov_No_Value;
    }
};

}  // namespace

// [SECTION] Values

Ov_ID_Tag Point_Name_Tag()
{
    // Made once and never destroyed: values are printed until the very end.
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Point_Name", new Point_Name_Handler, Ov_ENUM_CLASS);
    return tag;
}

Ov_Value Point_Name_Value(Point_Name name)
{
    return Ov_Value(Number_Of(name), Point_Name_Tag());
}

bool Holds_Point_Name(const Ov_Value& value)
{
    // Tests the type only; the number may still be one without a name.
    return value.Get_Tag() == Point_Name_Tag();
}

Point_Name Point_Name_Of(const Ov_Value& value)
{
    return Point_Name{Ov_Checked_Enum_Index(value, Point_Name_Tag(), "Point_Name", "assign")};
}

Point_Name Listed_Point_Name(const Ov_Value& item)
{
    // Suits lists that may hold other things: an item of another type becomes No_Point_Name, while
    // a Point_Name value passes with its number unchecked.
    return Holds_Point_Name(item) ? Point_Name{item.Payload_Int()} : No_Point_Name;
}

const char* Point_Name_Text(Point_Name name)
{
    return Row_Of(name).text;
}

std::ostream& operator<<(std::ostream& stream, Point_Name name)
{
    return stream << Point_Name_Text(name);
}

// [SECTION] Table lookups

bool is_x_name(Point_Name name)
{
    // False does not mean a y name: compound names, regions and numbers without a name answer
    // false too, which is why Split tests is_compound first.
    return Row_Of(name).x;
}

bool is_compound(Point_Name name)
{
    return Row_Of(name).x_part != No_Point_Name;
}

Point_Name x_part(Point_Name name)
{
    return Row_Of(name).x_part;
}

Point_Name y_part(Point_Name name)
{
    return Row_Of(name).y_part;
}

bool is_region(Point_Name name)
{
    return name == INSIDE || name == OVERLAPS;
}

bool is_negated(Point_Name name)
{
    return Row_Of(name).negated;
}

bool is_line_name(Point_Name name)
{
    return Row_Of(name).line;
}

bool fits_shape(bool as_line, Point_Name name)
{
    return (Row_Of(name).fits & (as_line ? FITS_LINE : FITS_RECTANGLE)) != 0;
}

int point_weight(Point_Name name)
{
    return Row_Of(name).weight;
}

Point_Name axis_role(Point_Name name, bool is_x)
{
    // The role is written as an x-axis rectangle name on either axis: TOP asked for y returns
    // LEFT, meaning the start. A single-axis name returns the same role whichever axis is asked,
    // so is_x is not checked against the name.
    return is_x ? Row_Of(name).role_x : Row_Of(name).role_y;
}

std::array<Point_Name, 3> not_alternatives(Point_Name negated, Point_Form form)
{
    // Either name of a row finds it and the form alone picks the column, so NOT_LEFT asked in line
    // form gives X2, LINE_CENTER_X, DELTA_X. A name that is not negated gives No_Point_Name three
    // times.
    for (const Negation& negation : negations)
        if (negated == negation.rectangle_name || negated == negation.line_name)
            return form == Point_Form::LINE ? negation.line_form : negation.rectangle_form;
    return {N, N, N};
}

Point_Form own_form(Point_Name negated)
{
    // Names that are not negated count as rectangle form, X1 included.
    return is_negated(negated) && is_line_name(negated) ? Point_Form::LINE : Point_Form::RECTANGLE;
}

bool not_implies(Point_Name negated, Point_Name name)
{
    // Without this test a plain name would get three No_Point_Name alternatives and seem to imply
    // No_Point_Name.
    if (!is_negated(negated))
        return false;
    // Only the negated name's own form is searched: NOT_LEFT implies RIGHT but not X2, though both
    // stand in the same row.
    for (Point_Name alternative : not_alternatives(negated, own_form(negated)))
        if (alternative == name)
            return true;
    return false;
}

Point_Name opposite_point_name(Point_Name name, bool as_line)
{
    // The flag picks the column of the answer whatever the form of the input: LEFT as a line gives
    // NOT_X1, and NOT_X1 as a rectangle gives LEFT. Compound names and regions match no row and
    // give No_Point_Name.
    for (const Opposites& row : opposites) {
        if (name == row.rectangle_measure || name == row.line_measure)
            return as_line ? row.line_negation : row.rectangle_negation;
        if (name == row.rectangle_negation || name == row.line_negation)
            return as_line ? row.line_measure : row.rectangle_measure;
    }
    return N;
}

Point_Name mirror_line_name(Point_Name name)
{
    // Start and end trade places, so mirroring a line name twice returns the name itself.
    switch (name) {
    case START_LINE: return END_LINE;
    case END_LINE: return START_LINE;
    case X1: return X2;
    case X2: return X1;
    case Y1: return Y2;
    case Y2: return Y1;
    case NOT_X1: return NOT_X2;
    case NOT_X2: return NOT_X1;
    case NOT_Y1: return NOT_Y2;
    case NOT_Y2: return NOT_Y1;
    // Sizes and centres belong to neither end and keep their names.
    case DELTA_X:
    case DELTA_Y:
    case NOT_DELTA_X:
    case NOT_DELTA_Y:
    case LINE_SIZE:
    case LINE_CENTER:
    case LINE_CENTER_X:
    case LINE_CENTER_Y:
    case NOT_LINE_CENTER_X:
    case NOT_LINE_CENTER_Y: return name;
    // Rectangle names, regions and numbers without a name have no mirrored form.
    default: return N;
    }
}
