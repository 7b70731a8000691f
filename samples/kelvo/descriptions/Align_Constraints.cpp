/*
 * Turns pairs of point names into constraints on the x and y axes and works out an axis's two
 * numbers from the two constraints it ends up with. One path measures each guide at once and fills
 * Place_Constraints; the other records the pairs and their sources in a Constraint_Table. Both
 * weigh and split pairs alike and leave contests to Place_Entry, where an equal weight never
 * displaces an earlier entry, so the order of adding matters. The axes passed in are the only
 * state, and generate_points belongs after the last pair has been added.
 */
#include "descriptions/Align_Constraints.h"

#include <iostream>

#include "descriptions/Align_Reads_internal.h"
#include "descriptions/geometry/Location_Points.h"

namespace {

// Whether the name stands for one number on an axis, so that point_measure gives it.
bool Has_Single_Value(Point_Name name)
{
    // The range is tested first, so a number outside the names is turned down before the other two
    // checks are called.
    std::int32_t number = Number_Of(name);
    return number >= 1 && number <= Last_Point_Name && !is_compound(name) && !is_region(name);
}

// The guide name's measure on the location, when it has one there.
bool Measure_On(const Ov_Inter_Location& location, Point_Name name, std::int32_t& measure)
{
    // On failure measure is left untouched, so the callers keep the 0 their entry started with.
    if (!location.Is_Valid() || !Has_Single_Value(name))
        return false;
    measure = point_measure(location, name);
    return true;
}

}  // namespace

void add_axis_constraint(Axis_Constraints& axis, bool is_x, Point_Name guide_name, Point_Name object_name,
                         const Ov_Inter_Location& guide_location, int weight)
{
    Axis_Constraint constraint;
    // The part comes from the object's name but the value from the guide's: a guide's RIGHT paired
    // with an object's LEFT sets the object's start to where the guide's right is.
    constraint.role = axis_role(object_name, is_x);
    constraint.weight = weight;
    // An invalid constraint is still placed and can win by weight; only its flag tells it from a
    // measured 0.
    constraint.valid = Measure_On(guide_location, guide_name, constraint.value);
    Place_Entry(axis, constraint);
}

void add_constraint_pair(Place_Constraints& place, Point_Name guide_name, const Ov_Inter_Location& guide_location,
                         Point_Name object_name)
{
    // The weight is taken from the whole names before they are split, so both halves of a compound
    // pair compete with the same weight.
    int weight = point_weight(guide_name) + point_weight(object_name);
    if (is_compound(guide_name)) {
        add_axis_constraint(place.x, true, x_part(guide_name), x_part(object_name), guide_location, weight);
        add_axis_constraint(place.y, false, y_part(guide_name), y_part(object_name), guide_location, weight);
        return;
    }
    // The object's name alone chooses the axis; the guide's is not asked.
    bool is_x = is_x_name(object_name);
    add_axis_constraint(place.Axis(is_x), is_x, guide_name, object_name, guide_location, weight);
}

void add_table_pair(Constraint_Table& table, Point_Name guide_name, Point_Name object_name, bool ignore_directional,
                    bool directional, std::int32_t source, const Ov_Inter_Location* fixed_place)
{
    auto place = [&](bool is_x, Point_Name guide, Point_Name object, int weight) {
        Constraint_Entry entry;
        entry.role = axis_role(object, is_x);
        entry.weight = weight;
        entry.object_name = object;
        entry.guide_name = guide;
        entry.ignore_directional = ignore_directional;
        entry.directional = directional;
        entry.source = source;
        // Without a fixed place the entry keeps measured false and measure 0, and on_fixed_place
        // tells this from a measurement that failed.
        if (fixed_place) {
            entry.on_fixed_place = true;
            entry.measured = Measure_On(*fixed_place, guide, entry.measure);
        }
        Place_Entry(table.Axis(is_x), entry);
    };
    int weight = point_weight(guide_name) + point_weight(object_name);
    if (is_compound(guide_name)) {
        place(true, x_part(guide_name), x_part(object_name), weight);
        place(false, y_part(guide_name), y_part(object_name), weight);
        return;
    }
    place(is_x_name(object_name), guide_name, object_name, weight);
}

Constraint_Table constraint_table(const Ov_Value_List& stationary, const Ov_Value_List& connects)
{
    Constraint_Table table;
    // Stationary names are paired with themselves and go in first, so a Connect's pair for the
    // same part must be strictly heavier to replace one: at weight 4 against 4 the stationary name
    // stays.
    for (Point_Name name : Names_In(stationary))
        add_table_pair(table, name, name, false, true, Stationary_Source);
    std::vector<Connect> all = Connects_In(connects);
    // The source counts from 0, and all pairs of one Connect share its number.
    for (std::size_t k = 0; k < all.size(); ++k)
        for (auto [guide_name, object_name] : Point_Pairs(all[k]))
            add_table_pair(table, guide_name, object_name, all[k].Get_Ignore_Directional(), true,
                           static_cast<std::int32_t>(k));
    return table;
}

namespace {

enum class Role { NONE, SIZE, START, END, CENTRE };

Role Role_Of(Point_Name role)
{
    // These names serve both axes, since axis_role has already turned the object's name into a
    // part.
    switch (role) {
    case Point_Name::WIDTH: return Role::SIZE;
    case Point_Name::LEFT: return Role::START;
    case Point_Name::RIGHT: return Role::END;
    case Point_Name::RECT_CENTER_X: return Role::CENTRE;
    default: return Role::NONE;
    }
}

}  // namespace

void generate_points(bool as_line, std::int32_t& first, std::int32_t& second, const Axis_Constraints& axis)
{
    // Coordinates are worked in 64 bits and brought back as 32-bit arithmetic would leave them.
    const std::int64_t u = axis.places[0].value;
    // Neither count nor valid is looked at here, so an invalid constraint enters the sums as 0.
    const std::int64_t w = axis.places[1].value;
    std::int64_t a = 0;
    std::int64_t b = 0;
    using enum Role;
    Role role1 = Role_Of(axis.places[0].role);
    Role role2 = Role_Of(axis.places[1].role);
    // The order of the parts counts, because u always belongs to the first place and w to the
    // second.
    auto rule = [&](Role r1, Role r2) { return role1 == r1 && role2 == r2; };
    if (rule(SIZE, START)) {
        a = w, b = a + u;
    } else if (rule(SIZE, END)) {
        b = w, a = b - u;
    } else if (rule(SIZE, CENTRE)) {
        // The end is reckoned from the start, so an odd size survives the halving: size 5 around
        // centre 20 gives 20 - 2 = 18 and 18 + 5 = 23.
        a = w - u / 2, b = a + u;
    } else if (rule(START, SIZE)) {
        a = u, b = a + w;
    } else if (rule(START, END)) {
        a = u, b = w;
    } else if (rule(START, CENTRE)) {
        // The centre lies midway, so the end mirrors the start: start 10 and centre 30 give 60 -
        // 10 = 50.
        a = u, b = 2 * w - a;
    } else if (rule(END, SIZE)) {
        a = u - w, b = u;
    } else if (rule(END, START)) {
        a = w, b = u;
    } else if (rule(END, CENTRE)) {
        b = u, a = 2 * w - b;
    } else if (rule(CENTRE, SIZE)) {
        a = u - w / 2, b = a + w;
    } else if (rule(CENTRE, START)) {
        a = w, b = 2 * u - a;
    } else if (rule(CENTRE, END)) {
        b = w, a = 2 * u - b;
    } else {
        // An axis with only one place filled ends here too, as its empty place has no part; a and
        // b are then still 0.
        std::cout << "** Error ** generate_points bad switch" << std::endl;
    }
    std::int32_t start = Wrapped_Int(a);
    std::int32_t end = Wrapped_Int(b);
    // A line keeps its direction. Start 50 and end 10 stay 50 and 10 for a line, but become start
    // 10 and length 40 for a rectangle.
    if (as_line) {
        first = start;
        second = end;
    } else if (end < start) {
        first = end;
        // The difference of two 32-bit numbers may not fit in 32 bits, so it is taken in 64 and
        // then wrapped.
        second = Wrapped_Int(std::int64_t{start} - end);
    } else {
        first = start;
        second = Wrapped_Int(std::int64_t{end} - start);
    }
}

bool Holds_Valid_Location(const Ov_Value& value)
{
    // The type is tested before the value is converted, so a value of another type simply gives
    // false.
    return Ov_Inter_Location::Holds_Type(value) && Ov_Inter_Location(value).Is_Valid();
}
