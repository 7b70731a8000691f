/*
 * Compares two locations by the names of their points, measures and regions. It finds the names
 * that coincide, tests pairs that are already given, tells which names kept their values between
 * an old and a new location, and reduces or intersects lists of pairs. Locations are checked for
 * validity and read into shapes first, and Connected then decides a single pair for both the
 * searching and the testing functions. Names travel in two parallel lists, where the entries at
 * the same position form a pair, so both lists must grow together. Searches append to the caller's
 * lists without clearing them.
 */
#include "descriptions/geometry/Location_Tests.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "descriptions/geometry/Location_Points.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "descriptions/geometry/Shape_Overlap.h"

namespace {

using enum Point_Name;

// [SECTION] Region tests

// Whether the two shapes are the same: equal numbers, or a rectangle of no width (height)
// and the vertical (horizontal) line along it.
bool Same_Shape(const Location_Shape& r, const Location_Shape& s)
{
    // Two lines must also run the same way: 0, 0, 5, 5 and 5, 5, 0, 0 are not the same shape here.
    if (r.as_line == s.as_line)
        return r.n == s.n;
    const Location_Shape& rectangle = r.as_line ? s : r;
    const Location_Shape& line = r.as_line ? r : s;
    const auto& [x1, y1, x2, y2] = line.n;
    const auto& [left, top, width, height] = rectangle.n;
    // The direction of the line does not matter against a rectangle. A line from (10, 50) to (10,
    // 20) equals the rectangle 10, 20, 0, 30, because the smaller y is its top and the larger is
    // 20 + 30 = 50.
    if (width == 0 && x1 == x2 && x1 == left)
        return std::min(y1, y2) == top && std::max(y1, y2) == rectangle.Bottom();
    if (height == 0 && y1 == y2 && y1 == top)
        return std::min(x1, x2) == left && std::max(x1, x2) == rectangle.Right();
    return false;
}

// Whether the shape lies inside the rectangle (closed, no slack): both ends of a line, or
// the top-left and bottom-right corners of a rectangle.
bool Lies_Inside(const Location_Shape& inner, const Location_Shape& outer)
{
    if (inner.as_line)
        return point_in_rectangle(outer, inner.n[0], inner.n[1], false) &&
               point_in_rectangle(outer, inner.n[2], inner.n[3], false);
    return point_in_rectangle(outer, inner.n[0], inner.n[1], false) &&
           point_in_rectangle(outer, inner.Right(), inner.Bottom(), false);
}

// Whether the shape has collapsed onto the point (x, y).
bool Collapsed_Onto(const Location_Shape& shape, std::int32_t x, std::int32_t y)
{
    if (shape.as_line)
        return shape.n[0] == x && shape.n[2] == x && shape.n[1] == y && shape.n[3] == y;
    return shape.n[0] == x && shape.Right() == x && shape.n[1] == y && shape.Bottom() == y;
}

bool Is_Size_Point(Point_Name name)
{
    // The x and y of these points are a width and a height or two deltas, not a place, so they
    // must not be tested as a position.
    return name == RECT_SIZE || name == LINE_SIZE;
}

// Region nr of R against name ns of S (which fits S).
bool Region_Test(const Location_Shape& r, Point_Name nr, const Location_Shape& s, Point_Name ns, bool slack)
{
    // INSIDE on R asks that the whole of R lies within what the other name stands for: the same
    // shape for INSIDE, the area of S for OVERLAPS, and a single point for a point name, which R
    // can only meet by having shrunk onto it. These tests are exact and ignore slack.
    if (nr == INSIDE) {
        if (ns == INSIDE)
            return Same_Shape(r, s);
        if (ns == OVERLAPS)
            return Lies_Inside(r, s);
        if (is_compound(ns))
            return Collapsed_Onto(r, point_measure(s, x_part(ns)), point_measure(s, y_part(ns)));
        return false;
    }
    // From here R is the containing or overlapping side, so INSIDE on S turns the containment
    // round. Slack counts only for the overlap and for a point of S in R.
    if (ns == INSIDE)
        return Lies_Inside(s, r);
    if (ns == OVERLAPS)
        return shapes_overlap(r, s, slack);
    if (is_compound(ns) && !Is_Size_Point(ns))
        return point_in_rectangle(r, point_measure(s, x_part(ns)), point_measure(s, y_part(ns)), slack);
    // A lone measure fixes one axis only, so it can't be placed in a region.
    return false;
}

// [SECTION] Connection of two names

bool Is_Size_Measure(Point_Name name)
{
    return name == WIDTH || name == HEIGHT;
}

bool Is_Delta_Measure(Point_Name name)
{
    return name == DELTA_X || name == DELTA_Y;
}

bool Connected(const Location_Shape& a, Point_Name na, const Location_Shape& b, Point_Name nb, bool slack)
{
    // Regions are handled before all other names, and a region on the B side is tested with the
    // two sides exchanged, so Region_Test gets its region first. Each side's name must fit its own
    // shape before it is measured.
    if (is_region(na))
        return fits_shape(b.as_line, nb) && Region_Test(a, na, b, nb, slack);
    if (is_region(nb))
        return fits_shape(a.as_line, na) && Region_Test(b, nb, a, na, slack);
    if (is_compound(na)) {
        // A point meets only a point: a measure has no parts to compare.
        if (!fits_shape(a.as_line, na) || !fits_shape(b.as_line, nb) || !is_compound(nb))
            return false;
        return point_measure(a, x_part(na)) == point_measure(b, x_part(nb)) &&
               point_measure(a, y_part(na)) == point_measure(b, y_part(nb));
    }
    // A negated name holds if one of its alternatives does. The alternatives depend on the kind of
    // the shape that carries the name, and the recursion goes on to expand a negated name on the
    // other side, so that two negated names are tried in every combination until one connects.
    if (is_negated(na)) {
        Point_Form form = a.as_line ? Point_Form::LINE : Point_Form::RECTANGLE;
        for (Point_Name alternative : not_alternatives(na, form))
            if (Connected(a, alternative, b, nb, slack))
                return true;
        return false;
    }
    if (is_negated(nb)) {
        Point_Form form = b.as_line ? Point_Form::LINE : Point_Form::RECTANGLE;
        for (Point_Name alternative : not_alternatives(nb, form))
            if (Connected(a, na, b, alternative, slack))
                return true;
        return false;
    }
    if (!fits_shape(a.as_line, na) || !fits_shape(b.as_line, nb) || is_compound(nb))
        return false;
    // Held in 64 bits so that negating the lowest 32-bit number below can't overflow.
    std::int64_t measure_a = point_measure(a, na);
    std::int64_t measure_b = point_measure(b, nb);
    // A line's delta has a sign that depends on its direction, while a width or height is compared
    // by size. A width of 30 therefore connects to a delta of -30, but two deltas of 30 and -30 do
    // not connect.
    if ((Is_Size_Measure(na) && Is_Delta_Measure(nb)) || (Is_Delta_Measure(na) && Is_Size_Measure(nb)))
        return measure_a == measure_b || measure_a == -measure_b;
    return measure_a == measure_b;
}

bool All_Connected(const Location_Shape& a, const Ov_Value_List& names_a, const Location_Shape& b,
                   const Ov_Value_List& names_b, bool slack)
{
    // Walking moves a position held in the list itself, so it is done on copies of the const
    // arguments.
    Ov_Value_List walk_a = names_a;
    Ov_Value_List walk_b = names_b;
    walk_a.Start();
    walk_b.Start();
    // An empty list connects nothing, rather than counting as trivially connected.
    if (walk_a.Past_Last())
        return false;
    // The first list sets the number of pairs: a shorter second list fails, and names beyond the
    // end of the first are not looked at.
    for (; !walk_a.Past_Last(); walk_a.Next(), walk_b.Next()) {
        if (walk_b.Past_Last())
            return false;
        if (!Connected(a, Listed_Point_Name(walk_a.Get()), b, Listed_Point_Name(walk_b.Get()), slack))
            return false;
    }
    return true;
}

// [SECTION] Pair lists

// Adds the pair unless both names are already in their lists.
void Add_Pair_Unless_Listed(Ov_Value_List& names_a, Ov_Value_List& names_b, Point_Name a, Point_Name b)
{
    // The names need not be listed as a pair with each other. After LEFT with LEFT and RIGHT with
    // RIGHT, the pair LEFT with RIGHT adds nothing new and is skipped. If just one of the two is
    // listed, the pair is added and that name is repeated, which keeps the lists parallel.
    if (Has_Name(names_a, a) && Has_Name(names_b, b))
        return;
    Add_Name(names_a, a);
    Add_Name(names_b, b);
}

// The candidates of a shape for connections, in order.
std::span<const Point_Name> Connection_Candidates(const Location_Shape& shape)
{
    // These arrays are static because the returned span only points at them and is used after this
    // function has ended.
    static constexpr std::array<Point_Name, 5> line = {INSIDE, OVERLAPS, START_LINE, LINE_CENTER, END_LINE};
    static constexpr std::array<Point_Name, 11> rectangle = {INSIDE,    OVERLAPS,  TOP_LEFT,    MID_TOP,
                                                             TOP_RIGHT, MID_LEFT,  RECT_CENTER, MID_RIGHT,
                                                             BOTTOM_LEFT, MID_BOTTOM, BOTTOM_RIGHT};
    static constexpr std::array<Point_Name, 3> point = {INSIDE, OVERLAPS, TOP_LEFT};
    if (shape.as_line)
        return line;
    if (shape.Is_Point())
        return point;
    return rectangle;
}

// [SECTION] Stationary points

// What is known to be fixed on one axis: nothing, one name, or two different names.
struct Axis_Tracker {
    // Goes from 0 to 1 with the first name and from 1 to 2 with a different one; offering the same
    // name again changes nothing. Two different fixed names on an axis settle the whole axis, so
    // further names are not kept.
    int state = 0;
    Point_Name first = No_Point_Name;

    void Offer(Point_Name name)
    {
        if (state == 0) {
            state = 1;
            first = name;
        } else if (state == 1 && name != first) {
            state = 2;
        }
    }
};

}  // namespace

void find_alignment_points(const Ov_Inter_Location& a, const Ov_Inter_Location& b, Ov_Value_List& names_a,
                           Ov_Value_List& names_b)
{
    if (!a.Is_Valid() || !b.Is_Valid())
        return;
    Location_Shape shape_a = Location_Shape::Of(a);
    Location_Points points_a = location_points(shape_a);
    Location_Points points_b = location_points(Location_Shape::Of(b));
    for (int i = 0; i < points_a.point_count; ++i) {
        const Point_Entry& pa = points_a.points[i];
        for (int j = 0; j < points_b.point_count; ++j) {
            const Point_Entry& pb = points_b.points[j];
            if (pa.x != pb.x || pa.y != pb.y)
                continue;
            // A size that happens to equal a position is no alignment.
            if (Is_Size_Point(pa.name) && !Is_Size_Point(pb.name))
                continue;
            Add_Pair_Unless_Listed(names_a, names_b, pa.name, pb.name);
        }
    }
    // A horizontal or vertical line. Only the first location is looked at for this.
    bool straight_line = shape_a.as_line && (shape_a.n[0] == shape_a.n[2] || shape_a.n[1] == shape_a.n[3]);
    if (!names_a.Empty() && straight_line) {
        // The parts say on which axis the line lined up, which its points alone cannot.
        for (const auto& [name_a, name_b] : Name_Pairs_Of(names_a, names_b)) {
            Add_Name(names_a, x_part(name_a));
            Add_Name(names_a, y_part(name_a));
            Add_Name(names_b, x_part(name_b));
            Add_Name(names_b, y_part(name_b));
        }
        return;
    }
    for (int i = 0; i < points_a.measure_count; ++i) {
        const Measure_Entry& ma = points_a.measures[i];
        for (int j = 0; j < points_b.measure_count; ++j) {
            const Measure_Entry& mb = points_b.measures[j];
            // Equal values count only on the same axis, so a LEFT of 10 does not pair with a TOP
            // of 10.
            if (ma.value == mb.value && is_x_name(ma.name) == is_x_name(mb.name))
                Add_Pair_Unless_Listed(names_a, names_b, ma.name, mb.name);
        }
    }
}

void find_connection_points(const Ov_Inter_Location& a, const Ov_Inter_Location& b, Ov_Value_List& names_a,
                            Ov_Value_List& names_b)
{
    if (!a.Is_Valid() || !b.Is_Valid())
        return;
    Location_Shape shape_a = Location_Shape::Of(a);
    Location_Shape shape_b = Location_Shape::Of(b);
    // Every candidate of one shape is tried with every candidate of the other, with slack, so one
    // touching place can give several pairs, such as a corner with a corner as well as OVERLAPS
    // with OVERLAPS. The pairs come out in candidate order, regions first.
    for (Point_Name candidate_a : Connection_Candidates(shape_a)) {
        for (Point_Name candidate_b : Connection_Candidates(shape_b)) {
            if (Connected(shape_a, candidate_a, shape_b, candidate_b, true)) {
                Add_Name(names_a, candidate_a);
                Add_Name(names_b, candidate_b);
            }
        }
    }
}

bool points_connected(const Ov_Inter_Location& a, Point_Name name_a, const Ov_Inter_Location& b, Point_Name name_b,
                      bool slack)
{
    if (!a.Is_Valid() || !b.Is_Valid())
        return false;
    return Connected(Location_Shape::Of(a), name_a, Location_Shape::Of(b), name_b, slack);
}

bool all_points_connected(const Ov_Inter_Location& a, const Ov_Value_List& names_a, const Ov_Inter_Location& b,
                          const Ov_Value_List& names_b, bool slack)
{
    if (!a.Is_Valid() || !b.Is_Valid())
        return false;
    return All_Connected(Location_Shape::Of(a), names_a, Location_Shape::Of(b), names_b, slack);
}

// Tries the pairs as they stand, then once more with the ends of B exchanged. The second try is
// for lines only, and a directional line gets it only with allow_reverse. For a line from (0, 0)
// to (10, 0), START_LINE then stands for (10, 0).
bool points_connected_either_way(const Ov_Inter_Location& a, const Ov_Value_List& names_a,
                                 const Ov_Inter_Location& b, const Ov_Value_List& names_b, bool slack,
                                 bool allow_reverse, bool& reversed)
{
    reversed = false;
    if (!a.Is_Valid() || !b.Is_Valid())
        return false;
    Location_Shape shape_a = Location_Shape::Of(a);
    Location_Shape shape_b = Location_Shape::Of(b);
    if (All_Connected(shape_a, names_a, shape_b, names_b, slack))
        return true;
    if (!shape_b.as_line || (!allow_reverse && b.Get_Directional()))
        return false;
    // Set before the second try, so it can be true when the result is false; it has a meaning only
    // together with a true result.
    reversed = true;
    // Only the local shape is turned round; the location keeps its direction.
    std::swap(shape_b.n[0], shape_b.n[2]);
    std::swap(shape_b.n[1], shape_b.n[3]);
    return All_Connected(shape_a, names_a, shape_b, names_b, slack);
}

bool connected_plain(const Ov_Inter_Location& a, const Ov_Inter_Location& b, const Ov_Value_List& names_a,
                     const Ov_Value_List& names_b)
{
    bool reversed = false;
    return points_connected_either_way(a, names_a, b, names_b, false, false, reversed);
}

// Both locations are measured by the same name, and they may be of different kinds, since
// point_measure answers a measure on either. An empty list of names gives true for two valid
// locations.
bool same_points(const Ov_Inter_Location& a, const Ov_Inter_Location& b, const Ov_Value_List& names)
{
    if (!a.Is_Valid() || !b.Is_Valid())
        return false;
    Location_Shape shape_a = Location_Shape::Of(a);
    Location_Shape shape_b = Location_Shape::Of(b);
    auto same = [&](Point_Name name) { return point_measure(shape_a, name) == point_measure(shape_b, name); };
    for (Point_Name name : Names_In(names)) {
        if (is_compound(name)) {
            if (!same(x_part(name)) || !same(y_part(name)))
                return false;
        } else if (is_region(name) || Number_Of(name) < 1 || Number_Of(name) > Last_Point_Name) {
            return false;
        } else if (!same(name)) {
            return false;
        }
    }
    return true;
}

Ov_Value comparable_location(const Ov_Value& value)
{
    if (!Ov_Inter_Location::Holds_Type(value))
        return value;
    // The changes are made on a copy. Each location leaves with an empty reference object and the
    // same growing flags, so these can't make two results differ.
    Ov_Inter_Location location = Ov_Inter_Location(value).Copy();
    location.Set_Ref_Obj(Ov_Object(), true);
    location.Set_Growing(true, true);
    return Ov_Value(location.To_Wrapper());
}

namespace {

// A size, which keeps its value whatever the place is measured from.
bool Is_Size(Point_Name name)
{
    return axis_role(name, true) == WIDTH;
}

// find_stationary_points, comparing only the sizes when `sizes_only`.
void Stationary_Points(const Ov_Inter_Location& old_location, const Ov_Inter_Location& new_location, bool sizes_only,
                       Ov_Value_List& result)
{
    if (!old_location.Is_Valid() || !new_location.Is_Valid())
        return;
    Location_Shape old_shape = Location_Shape::Of(old_location);
    Location_Shape new_shape = Location_Shape::Of(new_location);
    if (old_shape.as_line != new_shape.as_line)
        return;
    // The loops below compare entries by index, so both tables must hold the same names at the
    // same places. Without true, a rectangle of no size would have LEFT as its first measure where
    // a larger one has WIDTH.
    Location_Points old_points = location_points(old_shape, true);
    Location_Points new_points = location_points(new_shape, true);
    Axis_Tracker x;
    Axis_Tracker y;
    auto both_fixed = [&] { return x.state == 2 && y.state == 2; };
    for (int i = 0; i < old_points.point_count && !both_fixed(); ++i) {
        const Point_Entry& before = old_points.points[i];
        const Point_Entry& after = new_points.points[i];
        if (sizes_only && !Is_Size(before.name))
            continue;
        // A point counts only if both coordinates stayed; a value kept on one axis alone is found
        // by the measures below.
        if (before.x == after.x && before.y == after.y) {
            x.Offer(x_part(before.name));
            y.Offer(y_part(before.name));
        }
    }
    for (int i = 0; i < old_points.measure_count && !both_fixed(); ++i) {
        const Measure_Entry& before = old_points.measures[i];
        if (sizes_only && !Is_Size(before.name))
            continue;
        if (before.value == new_points.measures[i].value)
            (is_x_name(before.name) ? x : y).Offer(before.name);
    }
    bool line = old_shape.as_line;
    // A settled axis is written as two negated names, which together give both of its numbers: on
    // a rectangle NOT_LEFT measures the width and NOT_WIDTH the left. When 10, 20, 30, 40 becomes
    // 10, 20, 30, 60, x is settled and y has only TOP, so the result is NOT_LEFT, NOT_WIDTH, TOP.
    if (x.state == 2) {
        Add_Name(result, line ? NOT_X1 : NOT_LEFT);
        Add_Name(result, line ? NOT_X2 : NOT_WIDTH);
    } else if (x.state == 1) {
        Add_Name(result, x.first);
    }
    if (y.state == 2) {
        Add_Name(result, line ? NOT_Y1 : NOT_TOP);
        Add_Name(result, line ? NOT_Y2 : NOT_HEIGHT);
    } else if (y.state == 1) {
        Add_Name(result, y.first);
    }
}

}  // namespace

void find_stationary_points(const Ov_Inter_Location& old_location, const Ov_Inter_Location& new_location,
                            Ov_Value_List& result)
{
    Stationary_Points(old_location, new_location, false, result);
}

void find_kept_sizes(const Ov_Inter_Location& old_location, const Ov_Inter_Location& new_location,
                     Ov_Value_List& result)
{
    Stationary_Points(old_location, new_location, true, result);
}

// Centres can be compared only in the same coordinates, so B itself is translated to A's reference
// object and stays so after the call. An invalid location counts as the largest distance. Centres
// (0, 0) and (3, 4) give 25.
std::int32_t center_distance_squared(const Ov_Inter_Location& a, Ov_Inter_Location& b)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    if (!a.Is_Valid() || !b.Is_Valid())
        return largest;
    Ov_Object reference = a.Get_Ref_Obj();
    if (b.Get_Ref_Obj() != reference)
        b.Translate_To(reference);
    auto centre = [](const Location_Shape& shape) {
        if (shape.as_line)
            return std::pair{Half_Sum(shape.n[0], shape.n[2]), Half_Sum(shape.n[1], shape.n[3])};
        return std::pair{point_measure(shape, RECT_CENTER_X), point_measure(shape, RECT_CENTER_Y)};
    };
    auto [ax, ay] = centre(Location_Shape::Of(a));
    auto [bx, by] = centre(Location_Shape::Of(b));
    // Each difference is below 2^32 in size, so its square fits in 64 unsigned bits.
    auto square = [](std::int64_t d) {
        std::uint64_t size = static_cast<std::uint64_t>(d < 0 ? -d : d);
        // Each square is capped before the two are added, since the sum of two uncapped squares
        // could pass 64 bits. A difference of 50000 squares to 2500000000 and is cut to
        // 2147483647.
        return std::min<std::uint64_t>(size * size, largest);
    };
    return static_cast<std::int32_t>(std::min<std::uint64_t>(square(std::int64_t{ax} - bx) + square(std::int64_t{ay} - by), largest));
}

void share_reference_object(const Ov_Inter_Location& a, Ov_Inter_Location& b)
{
    if (!a.Is_Valid() || !b.Is_Valid())
        return;
    Ov_Object reference = a.Get_Ref_Obj();
    // Unlike center_distance_squared, this leaves B where it is when A has no valid reference
    // object.
    if (reference.Is_Valid() && b.Get_Ref_Obj() != reference)
        b.Translate_To(reference);
}

// The order is INSIDE, then the other names, then OVERLAPS. Two different names of the middle
// group are not comparable: neither is as strong as the other, so both calls give false.
bool At_Least_As_Strong(Point_Name a, Point_Name b)
{
    if (a == INSIDE)
        return true;
    if (a == OVERLAPS)
        return b == OVERLAPS;
    if (b == INSIDE)
        return false;
    if (b == OVERLAPS)
        return true;
    return a == b;
}

void keep_strongest_pairs(Ov_Value_List& names_a, Ov_Value_List& names_b)
{
    std::vector<std::pair<Point_Name, Point_Name>> kept;
    for (const auto& [a, b] : Name_Pairs_Of(names_a, names_b)) {
        bool settled = false;
        for (auto& [p, q] : kept) {
            // Both sides must be as strong; a pair that is stronger on one side and weaker on the
            // other settles nothing and is kept as well.
            if (At_Least_As_Strong(p, a) && At_Least_As_Strong(q, b)) {
                settled = true;
                break;
            }
            // The stronger pair takes the place of the weaker one. OVERLAPS with OVERLAPS followed
            // by TOP_LEFT with TOP_LEFT leaves only the latter, and BOTTOM_LEFT with BOTTOM_LEFT
            // is then added beside it.
            if (At_Least_As_Strong(a, p) && At_Least_As_Strong(b, q)) {
                p = a;
                q = b;
                settled = true;
                break;
            }
        }
        if (!settled)
            kept.emplace_back(a, b);
    }
    std::vector<Point_Name> kept_a;
    std::vector<Point_Name> kept_b;
    for (const auto& [a, b] : kept) {
        kept_a.push_back(a);
        kept_b.push_back(b);
    }
    names_a = Name_List_Of(kept_a);
    names_b = Name_List_Of(kept_b);
}

// Pairs match only when both names are equal, and they are appended in the order of the first two
// lists.
void common_point_pairs(const Ov_Value_List& a1, const Ov_Value_List& b1, const Ov_Value_List& a2,
                        const Ov_Value_List& b2, Ov_Value_List& out_a, Ov_Value_List& out_b)
{
    std::vector<std::pair<Point_Name, Point_Name>> unmatched = Name_Pairs_Of(a2, b2);
    for (const auto& pair : Name_Pairs_Of(a1, b1)) {
        auto match = std::find(unmatched.begin(), unmatched.end(), pair);
        if (match == unmatched.end())
            continue;
        Add_Name(out_a, pair.first);
        Add_Name(out_b, pair.second);
        // Each pair of the second lists is used up by its match, so a pair listed twice in the
        // first and once in the second comes out once.
        unmatched.erase(match);
    }
}
