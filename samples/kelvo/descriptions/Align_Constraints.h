#pragma once

// How an alignment builds a place axis by axis. Each pair of named points (a name on a guide,
// the same kind of name on the object) becomes, per axis it speaks of, one constraint: the
// part the object's name plays on the axis (its size, start, end or centre) and the value the
// guide's name measures. An axis keeps at most two constraints of different parts, the
// heavier winning a contest, and two are enough to give the axis's two numbers.
//
// The same placing rules sort the pairs of a description without measuring anything (the
// constraint table), so that two alignments can be compared by which pairs would place them
// and where those pairs come from.

#include <array>
#include <cstdint>

#include "descriptions/geometry/Point_Name.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Value_List.h"

// One constraint of an axis. An empty place has weight -1.
struct Axis_Constraint {
    Point_Name role = No_Point_Name;  // WIDTH, LEFT, RIGHT or RECT_CENTER_X (size, start, end, centre)
    bool valid = false;               // measured on a location with data
    std::int32_t value = 0;           // the guide name's measure
    int weight = -1;                  // the two names' point weights together
};

// One entry of a constraint table: what would place the axis, and where the pair came from.
struct Constraint_Entry {
    Point_Name role = No_Point_Name;
    int weight = -1;
    Point_Name object_name = No_Point_Name;
    Point_Name guide_name = No_Point_Name;
    bool ignore_directional = false;  // the source's flag
    bool directional = true;          // whether the guide may not be taken mirrored
    // -1 for the stationary names, a Connect's position among the actions, 4 for the pairs
    // of a first Connect whose guide is a location; an empty place has No_Source.
    std::int32_t source = No_Source;
    // A pair whose guide is a location, a fixed place rather than an object or a description
    // that finds one, carries the guide name's measure there (measured false when the name
    // has no single value or the location no data): the place is part of the description.
    bool on_fixed_place = false;
    bool measured = false;
    std::int32_t measure = 0;

    static constexpr std::int32_t No_Source = -1000;
};

// The two places of an axis and how many are filled.
template <typename Entry>
struct Axis_Places {
    std::array<Entry, 2> places{};
    int count = 0;

    // Both places filled.
    bool Full() const { return count == 2; }
};

using Axis_Constraints = Axis_Places<Axis_Constraint>;
using Constraint_Axis = Axis_Places<Constraint_Entry>;

// The x and y axes of a place being built, or of a table.
template <typename Entry>
struct Axis_Pair {
    Axis_Places<Entry> x;
    Axis_Places<Entry> y;

    Axis_Places<Entry>& Axis(bool is_x) { return is_x ? x : y; }
};

using Place_Constraints = Axis_Pair<Axis_Constraint>;
using Constraint_Table = Axis_Pair<Constraint_Entry>;

// The placing rules. The first constraint takes place 1; a second of the same part replaces
// it only when heavier, one of another part takes place 2; with both places filled a heavier
// constraint replaces place 2 when its part differs from place 1's, else place 1 when its part
// differs from place 2's, else nothing changes.
template <typename Entry>
void Place_Entry(Axis_Places<Entry>& axis, const Entry& entry)
{
    auto& [first, second] = axis.places;
    switch (axis.count) {
    case 0:
        first = entry;
        axis.count = 1;
        return;
    case 1:
        if (entry.role == first.role) {
            if (entry.weight > first.weight)
                first = entry;
            return;
        }
        second = entry;
        axis.count = 2;
        return;
    default:
        if (second.weight < entry.weight && entry.role != first.role)
            second = entry;
        else if (first.weight < entry.weight && entry.role != second.role)
            first = entry;
        return;
    }
}

// Places the constraint of guide name g measured on L for the object name o with that weight.
// A guide name without a single value on an axis (a point, a region: a document or a learnt
// description may pair INSIDE or OVERLAPS here) and a location without data give an invalid
// constraint of value 0.
void add_axis_constraint(Axis_Constraints& axis, bool is_x, Point_Name guide_name, Point_Name object_name,
                         const Ov_Inter_Location& guide_location, int weight);

// Places the pair (g on L, o on the object): a compound pair by its x parts on x and its y
// parts on y, any other on the axis of the object's name; weighted by both names.
void add_constraint_pair(Place_Constraints& place, Point_Name guide_name, const Ov_Inter_Location& guide_location,
                         Point_Name object_name);

// The same for a table entry carrying the pair's source and flags, and, when the guide is a
// fixed place, the guide name's measure on it.
void add_table_pair(Constraint_Table& table, Point_Name guide_name, Point_Name object_name, bool ignore_directional,
                    bool directional, std::int32_t source, const Ov_Inter_Location* fixed_place = nullptr);

// The table of an alignment's pairs as the placing rules sort them: the stationary names
// first (source -1), then every Connect's pairs (source its position among the Connects),
// each entry with the directional flag set.
Constraint_Table constraint_table(const Ov_Value_List& stationary, const Ov_Value_List& connects);

// The axis's two numbers from its two places: for a line its ends' coordinates, for a
// rectangle its start and length (a negative length turned round). Parts without a rule (a
// place without a part) write "** Error ** generate_points bad switch" as one line on the
// standard output and give 0 for both.
void generate_points(bool as_line, std::int32_t& first, std::int32_t& second, const Axis_Constraints& axis);

// Whether the value holds a valid location.
bool Holds_Valid_Location(const Ov_Value& value);
