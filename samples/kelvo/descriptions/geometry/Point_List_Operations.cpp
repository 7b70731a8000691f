/*
 * Works out what a list of point names leaves fixed on each axis, and trims connected point pairs
 * and Connect values to match. Merging, negating and normalising share one path: Names_In turns
 * the value list into a vector, Split sorts it into x and y names, a helper treats one axis at a
 * time, and Joined puts the x names before the y names. The pair functions test guide names
 * through Fixes, which rests on not_implies. Apart from the expansions remembered by
 * expand_point_names, no state lasts between calls.
 */
#include "descriptions/geometry/Point_List_Operations.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/geometry/Point_Name_List.h"

namespace {

using enum Point_Name;
using Names = std::vector<Point_Name>;

struct Axes {
    Names x;
    Names y;
};

Axes Split(const Names& names)
{
    Axes axes;
    for (Point_Name name : names) {
        // Compound names have to be caught first, because is_x_name is false for them and they
        // would land whole in the y list.
        if (is_compound(name)) {
            axes.x.push_back(x_part(name));
            axes.y.push_back(y_part(name));
        } else {
            (is_x_name(name) ? axes.x : axes.y).push_back(name);
        }
    }
    return axes;
}

Names Joined(Names x, const Names& y)
{
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

// The pair of negated names that says the axis of `name` is fully fixed; the line pair
// when either name belongs to lines.
Names Fully_Fixed(Point_Name name, Point_Name other)
{
    bool line = is_line_name(name) || is_line_name(other);
    // Only the first name decides the axis, so both names must belong to the same one. LEFT with
    // RIGHT gives NOT_LEFT, NOT_WIDTH; LEFT with X2 gives NOT_X1, NOT_X2.
    if (is_x_name(name))
        return line ? Names{NOT_X1, NOT_X2} : Names{NOT_LEFT, NOT_WIDTH};
    return line ? Names{NOT_Y1, NOT_Y2} : Names{NOT_TOP, NOT_HEIGHT};
}

// The later repeats removed, then the first names while more than two remain.
Names Cleaned(const Names& names)
{
    Names cleaned;
    for (Point_Name name : names)
        if (std::find(cleaned.begin(), cleaned.end(), name) == cleaned.end())
            cleaned.push_back(name);
    // Axis_Merge takes a list of exactly two as fully fixed, so a longer one is cut to its last
    // two: LEFT, RIGHT, WIDTH becomes RIGHT, WIDTH.
    if (cleaned.size() > 2)
        cleaned.erase(cleaned.begin(), cleaned.end() - 2);
    return cleaned;
}

// What both of two lists of one axis allow.
Names Axis_Merge(const Names& a, const Names& b)
{
    if (b.empty() || a.size() == 2)
        return a;
    if (b.size() == 2 || a.empty())
        return b;
    Point_Name p = a.front();
    Point_Name q = b.front();
    // A negated name stands for its three alternatives and wins over any of them: NOT_LEFT merged
    // with RIGHT stays NOT_LEFT. LEFT merged with RIGHT passes neither test and falls through to
    // the fully fixed pair.
    if (p == q || not_implies(p, q))
        return {p};
    if (not_implies(q, p))
        return {q};
    return Fully_Fixed(p, q);
}

// One axis reduced to its representative name, or to its fully fixed pair.
Names Axis_Reduced(const Names& names)
{
    if (names.empty())
        return {};
    Point_Name current = names.front();
    // One name is carried along and gives way only to a negated name that implies it: RIGHT,
    // NOT_LEFT ends as NOT_LEFT. The first two names that do not imply each other settle the axis,
    // and later ones are not read. A canonical pair comes out unchanged.
    for (std::size_t i = 1; i < names.size(); ++i) {
        Point_Name name = names[i];
        if (name == current || not_implies(current, name))
            continue;
        if (not_implies(name, current)) {
            current = name;
            continue;
        }
        return Fully_Fixed(current, name);
    }
    return {current};
}

Names Normalized(const Names& names)
{
    Axes axes = Split(names);
    return Joined(Axis_Reduced(axes.x), Axis_Reduced(axes.y));
}

// The names with the parts of every compound name before it, normalised; none when any
// name is a region.
std::optional<Names> Expanded(const Names& names)
{
    Names collected;
    for (Point_Name name : names) {
        if (is_region(name))
            return std::nullopt;
        if (is_compound(name)) {
            collected.push_back(x_part(name));
            collected.push_back(y_part(name));
        }
        // Normalized splits the compound name again, which only repeats parts already collected,
        // so TOP_LEFT comes out as LEFT, TOP and no compound name survives.
        collected.push_back(name);
    }
    return Normalized(collected);
}

// The axis negated: nothing known becomes fully fixed, one name its opposite.
Names Axis_Negated(const Names& names, bool as_line, bool x_axis)
{
    if (names.empty()) {
        if (x_axis)
            return as_line ? Names{NOT_X1, NOT_X2} : Names{NOT_LEFT, NOT_WIDTH};
        return as_line ? Names{NOT_Y1, NOT_Y2} : Names{NOT_TOP, NOT_HEIGHT};
    }
    if (names.size() == 1) {
        Point_Name opposite = opposite_point_name(names.front(), as_line);
        if (opposite != No_Point_Name)
            return {opposite};
    }
    return {};
}

// Whether the fixed name is the name or stands for it.
bool Fixes(Point_Name fixed, Point_Name name)
{
    return fixed == name || not_implies(fixed, name);
}

bool Any_Fixes(const Names& fixed, Point_Name name)
{
    return std::any_of(fixed.begin(), fixed.end(), [name](Point_Name f) { return Fixes(f, name); });
}

}  // namespace

void split_by_axis(const Ov_Value_List& names, Ov_Value_List& x_names, Ov_Value_List& y_names)
{
    Axes axes = Split(Names_In(names));
    for (Point_Name name : axes.x)
        Add_Name(x_names, name);
    for (Point_Name name : axes.y)
        Add_Name(y_names, name);
}

void intersect_point_names(Ov_Value_List& a, const Ov_Value_List& b)
{
    Axes axes_a = Split(Names_In(a));
    Axes axes_b = Split(Names_In(b));
    // TOP_LEFT merged with TOP_RIGHT gives NOT_LEFT, NOT_WIDTH, TOP: the x names differ and fix
    // that axis fully, while the y names agree. Both inputs are read before A is overwritten.
    a = Name_List_Of(Joined(Axis_Merge(axes_a.x, Cleaned(axes_b.x)), Axis_Merge(axes_a.y, Cleaned(axes_b.y))));
}

void negate_point_names(Ov_Value_List& result, bool as_line, const Ov_Value_List& names)
{
    Axes axes = Split(Names_In(names));
    // An axis the input does not mention is negated too: LEFT alone, in rectangle form, gives
    // NOT_LEFT, NOT_TOP, NOT_HEIGHT.
    result = Name_List_Of(Joined(Axis_Negated(axes.x, as_line, true), Axis_Negated(axes.y, as_line, false)));
}

void expand_point_names(Ov_Value_List& result, const Ov_Value_List& names)
{
    // The tests of a chain of connections each expand the names of every guide along it: the
    // same few lists over and over. Their expansions are kept, by the names (none for a
    // region); the few hundred lists there are stay far below the bound.
    static std::map<Names, std::optional<Names>> expansions;
    Names given = Names_In(names);
    auto found = expansions.find(given);
    if (found == expansions.end()) {
        std::optional<Names> expanded = Expanded(given);
        // Dropping the entries costs only recomputing them. It has to come before emplace, since
        // clearing afterwards would leave found pointing at a destroyed entry.
        if (expansions.size() >= 4096)
            expansions.clear();
        found = expansions.emplace(std::move(given), std::move(expanded)).first;
    }
    result = found->second ? Name_List_Of(*found->second) : Ov_Value_List::New_Empty_List();
}

void normalize_point_names(Ov_Value_List& names)
{
    names = Name_List_Of(Normalized(Names_In(names)));
}

void restrict_point_pairs(const Ov_Value_List& fixed, Ov_Value_List& guide_points, Ov_Value_List& object_points)
{
    Names fixed_names = Names_In(fixed);
    Names kept_guide;
    Names kept_object;
    for (const auto& [guide, object] : Name_Pairs_Of(guide_points, object_points)) {
        for (Point_Name f : fixed_names) {
            // A negated guide name is narrowed to the alternatives the fixed name supports, and
            // the object's own name is dropped for them. With NOT_RIGHT fixed, a NOT_WIDTH guide
            // gives LEFT and RECT_CENTER_X but not RIGHT.
            if (is_negated(guide)) {
                for (Point_Name alternative : not_alternatives(guide, own_form(guide))) {
                    if (Fixes(f, alternative)) {
                        kept_guide.push_back(alternative);
                        kept_object.push_back(alternative);
                    }
                }
            } else if (Fixes(f, guide)) {
                kept_guide.push_back(guide);
                kept_object.push_back(object);
            }
        }
    }
    guide_points = Name_List_Of(kept_guide);
    object_points = Name_List_Of(kept_object);
}

void filter_free_point_pairs(const Ov_Value_List& fixed, Ov_Value_List& guide_points, Ov_Value_List& object_points)
{
    Names fixed_names = Names_In(fixed);
    Names kept_guide;
    Names kept_object;
    for (const auto& [guide, object] : Name_Pairs_Of(guide_points, object_points)) {
        // One fixed part is enough to drop a compound pair: with LEFT fixed, a TOP_LEFT guide
        // goes. The fixed names are not split here, so they must arrive as single-axis names; a
        // fixed TOP_LEFT would match neither LEFT nor TOP.
        bool already_fixed = is_compound(guide)
                                 ? Any_Fixes(fixed_names, x_part(guide)) || Any_Fixes(fixed_names, y_part(guide))
                                 : Any_Fixes(fixed_names, guide);
        if (already_fixed)
            continue;
        kept_guide.push_back(guide);
        kept_object.push_back(object);
    }
    guide_points = Name_List_Of(kept_guide);
    object_points = Name_List_Of(kept_object);
}

void restrict_connects(Ov_Value_List& connects, const Ov_Value_List& new_points, const Ov_Value_List& old_points,
                       const Ov_Value_List& target_points)
{
    Names new_names = Names_In(new_points);
    Names old_names = Names_In(old_points);
    Ov_Value_List restricted = Ov_Value_List::New_Empty_List();
    Ov_Value_List fixed_by_guides = Ov_Value_List::New_Empty_List();
    Ov_Value_List walk = connects;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        if (!Connect::Holds_Type(walk.Get()))
            continue;
        Connect connect(walk.Get());
        Names remaining_guide;
        Names remaining_object;
        for (const auto& [guide, object] : Name_Pairs_Of(connect.Get_Guide_Points(), connect.Get_Object_Points())) {
            auto found = std::find(old_names.begin(), old_names.end(), object);
            std::size_t index = static_cast<std::size_t>(found - old_names.begin());
            // An old point without a new one (the lists should be parallel) does not remain.
            if (found == old_names.end() || index >= new_names.size())
                continue;
            remaining_guide.push_back(guide);
            remaining_object.push_back(new_names[index]);
        }
        if (remaining_guide.empty())
            continue;
        Ov_Value_List guide_list = Name_List_Of(remaining_guide);
        restricted.Add(Connect(connect.Get_Guide(), guide_list, Name_List_Of(remaining_object), false).To_Value());
        // Guide names add up over the Connects: LEFT from one and RIGHT from the next become
        // NOT_LEFT, NOT_WIDTH, which counts as two.
        intersect_point_names(fixed_by_guides, guide_list);
    }
    // Lengths are compared, not names. The guide side counts single-axis names, since
    // intersect_point_names splits compounds, so a TOP_LEFT guide counts as two, while
    // target_points is counted as passed.
    connects = fixed_by_guides.Length() < target_points.Length() ? Ov_Value_List::New_Empty_List() : restricted;
}

void line_point_from_parts(Ov_Value_List& result, const Ov_Value_List& names)
{
    Axes axes = Split(Names_In(names));
    Point_Name point = No_Point_Name;
    // Exactly one name per axis is required, so X1, X1, Y1 gives the empty list, whereas
    // START_LINE itself splits to X1, Y1 and comes back as START_LINE.
    if (axes.x.size() == 1 && axes.y.size() == 1) {
        std::pair parts{axes.x.front(), axes.y.front()};
        if (parts == std::pair{X1, Y1})
            point = START_LINE;
        else if (parts == std::pair{X2, Y2})
            point = END_LINE;
        else if (parts == std::pair{LINE_CENTER_X, LINE_CENTER_Y})
            point = LINE_CENTER;
    }
    result = point == No_Point_Name ? Ov_Value_List::New_Empty_List() : Name_List_Of({point});
}

void compound_names_only(Ov_Value_List& names)
{
    Names kept;
    for (Point_Name name : Names_In(names))
        if (is_compound(name))
            kept.push_back(name);
    names = Name_List_Of(kept);
}

int count_strong_points(const Ov_Value_List& names)
{
    Names all = Names_In(names);
    // Weight 2 includes RECT_SIZE and LINE_SIZE but not the side midpoints or LINE_CENTER, which
    // weigh 1. Repeats count each time.
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](Point_Name name) { return point_weight(name) == 2; }));
}
