/*
 * Computes the place of an aligned object, forbids and tests the guides it depends on, and decides
 * whether two alignments stand for the same relation. Each entry point reads the description's
 * slots anew through Read_Align. Placing gathers pairs of point names into constraints for x and y
 * and works out coordinates once both axes have two valid ones; a guide that stands for several
 * objects ends that attempt, and one place per row is computed instead. Matching enters the pairs
 * of each alignment into a table, in the order placing uses, and compares names, directions and
 * which entries share a source.
 */
#include "descriptions/Align_Methods.h"

#include <array>
#include <iostream>
#include <optional>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/List_Set_Operations.h"
#include "descriptions/Align_Constraints.h"
#include "descriptions/Align_Reads_internal.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Translated_Location.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

// [SECTION] Placing

// The place a row of guide locations gives: `guide_at (k, connect)` is the location of the
// k-th Connect's guide, or nothing when that guide stands for several objects (then the
// caller places each of them in turn).
template <typename Guide_At>
std::optional<Ov_Value> Place(const Align_Reads& align, const Ov_Object& current, Guide_At guide_at)
{
    Place_Constraints place;
    Ov_Object reference;
    // A location given as the first guide is entered ahead of the stationary names. Match_Table
    // keeps the same order, so a change here has to be made there too. The loop further down still
    // visits this Connect in its turn.
    if (!align.connects.empty() && Ov_Inter_Location::Holds_Type(align.connects.front().Get_Guide())) {
        const Connect& first = align.connects.front();
        Ov_Inter_Location guide(first.Get_Guide());
        reference = guide.Is_Valid() ? guide.Get_Ref_Obj() : Ov_Object();
        for (auto [guide_name, object_name] : Point_Pairs(first))
            add_constraint_pair(place, guide_name, guide, object_name);
    }
    if (current.Is_Valid()) {
        bool current_as_line = Flag_In(current.Get(Ov_AS_LINE, Ov_LENIENT_READ));
        // Stationary names are read off the object's own location, so they cannot be used when the
        // object is a line and the alignment a rectangle, or the reverse. Without stationary names
        // the object's kind does not matter.
        if (!align.stationary.empty() && current_as_line != align.as_line)
            return Ov_No_Value;
        // The object's own reference replaces one taken from a location guide; the loop below only
        // fills in a reference that is still absent.
        Ov_Inter_Location own = Get_Translated_Location(current);
        if (own.Is_Valid())
            reference = own.Get_Ref_Obj();
        for (Point_Name name : align.stationary)
            add_constraint_pair(place, name, own, name);
    }
    for (std::size_t k = 0; k < align.connects.size(); ++k) {
        const Connect& connect = align.connects[k];
        if (!connect.Get_Guide_Points().Is_Valid())
            continue;
        std::optional<Ov_Inter_Location> found = guide_at(k, connect);
        // An empty optional asks for one place per object, while Ov_No_Value says that there is no
        // place. Compute_Align_Object goes on to align_object_set only for the first.
        if (!found)
            return std::nullopt;
        Ov_Inter_Location guide = *found;
        if (guide.Is_Valid()) {
            if (!reference.Is_Valid())
                reference = guide.Get_Ref_Obj();
            // Line names do not fit a rectangle, nor rectangle names a line, so a guide of the
            // wrong kind is emptied. Its pairs are still entered, and the reference taken from it
            // just before is kept.
            if (Names_Of_Line_Kind(connect.Get_Guide_Points()) != guide.Is_As_Line())
                guide = Ov_Inter_Location();
        }
        for (auto [guide_name, object_name] : Point_Pairs(connect))
            add_constraint_pair(place, guide_name, guide, object_name);
    }
    auto filled = [](const Axis_Constraints& axis) {
        return axis.Full() && axis.places[0].valid && axis.places[1].valid;
    };
    if (!filled(place.x) || !filled(place.y))
        return Ov_No_Value;
    // Indexes 0 and 2 receive the x results, 1 and 3 the y results, so the array is already in the
    // order x, y, x, y in which the location is built.
    std::array<std::int32_t, 4> n{};
    generate_points(align.as_line, n[0], n[2], place.x);
    generate_points(align.as_line, n[1], n[3], place.y);
    Ov_Inter_Location result(align.as_line, reference, n[0], n[1], n[2], n[3], true, align.directional);
    return Ov_Value(result.To_Wrapper());
}

// One place per row when guides stand for several objects: the k-th item of a row is the
// k-th Connect's guide location; a guide of fewer objects repeats its first.
Ov_Value align_object_set(const Align_Reads& align, Ov_Object& current, Evaluation_Environment& environment)
{
    // Item k belongs to Connect k, even one without guide points that Place passes over, so the k
    // given to guide_at fits both vectors.
    std::vector<std::vector<Ov_Value>> entries;
    std::size_t rows = 1;
    for (const Connect& connect : align.connects) {
        Ov_Value guide = evaluate_description(environment, connect.Get_Guide());
        std::vector<Ov_Value> entry;
        std::vector<Ov_Value> items = Ov_Items_In(guide);
        if (Ov_Value_List::Holds_Type(guide) && items.size() > 1) {
            for (const Ov_Value& item : items)
                entry.push_back(Ov_Value(Get_Guide_Location(item).To_Wrapper()));
            rows = std::max(rows, entry.size());
        } else {
            // A list of one counts as its item and an empty list as no value, as in
            // Compute_Align_Object. Either way the entry gets one item, which the front() below
            // relies on.
            Ov_Value single = Ov_Value_List::Holds_Type(guide) ? (items.empty() ? Ov_No_Value : items.front()) : guide;
            entry.push_back(Ov_Value(Get_Guide_Location(single).To_Wrapper()));
        }
        entries.push_back(std::move(entry));
    }
    // Rows is the largest entry size, so this only lengthens. With entries of 3, 1 and 2 items
    // there are three rows, and the entry (a, b) becomes (a, b, a).
    for (std::vector<Ov_Value>& entry : entries)
        entry.resize(rows, entry.front());
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    for (std::size_t row = 0; row < rows; ++row) {
        auto guide_at = [&](std::size_t k, const Connect&) -> std::optional<Ov_Inter_Location> {
            const Ov_Value& item = entries[k][row];
            if (Ov_Inter_Location::Holds_Type(item))
                return Ov_Inter_Location(item);
            // A missing location is an ordinary outcome and passes silently; only a value of
            // another type is reported. Both give the row an empty location.
            if (item.Is_Valid())
                std::cout << "align_object_set left a non-location in the list" << std::endl;
            return Ov_Inter_Location();
        };
        // A row that cannot be placed still adds an item without a value, so the positions in the
        // result agree with the rows.
        result.Add(Place(align, current, guide_at).value_or(Ov_No_Value));
    }
    return Ov_Value_Of(result);
}

Ov_Value Compute_Align_Object(Ov_Object& self, Evaluation_Environment& environment)
{
    Align_Reads align = Read_Align(self);
    auto evaluated = [&](std::size_t, const Connect& connect) -> std::optional<Ov_Inter_Location> {
        Ov_Value guide = evaluate_description(environment, connect.Get_Guide());
        if (Ov_Value_List::Holds_Type(guide)) {
            std::vector<Ov_Value> items = Ov_Items_In(guide);
            if (items.size() > 1)
                return std::nullopt;
            guide = items.empty() ? Ov_No_Value : items.front();
        }
        return Get_Guide_Location(guide);
    };
    // Guides are evaluated one at a time as Place asks for them. The first with more than one
    // object ends the attempt, and align_object_set then evaluates every guide again from the
    // start.
    std::optional<Ov_Value> placed = Place(align, environment.current_object, evaluated);
    if (placed)
        return *placed;
    return align_object_set(align, environment.current_object, environment);
}

// [SECTION] Forbidding

bool Align_Forbid(Context& context, Ov_Object& self)
{
    bool forbidden = false;
    // The call stands to the left of || so that it runs for each guide with object points; the
    // other way round, the first success would keep the remaining guides from being forbidden.
    for (const Connect& connect : Read_Align(self).connects)
        if (connect.Get_Object_Points().Is_Valid())
            forbidden = context.Forbid_By_Description(connect.Get_Guide()) || forbidden;
    return forbidden;
}

bool Align_Forbidden(Ov_Object& self, Context& context)
{
    for (const Connect& connect : Read_Align(self).connects) {
        if (!connect.Get_Object_Points().Is_Valid())
            continue;
        // The description itself is tested first; only if it is not forbidden is the guide
        // computed and the object it finds tested.
        if (context.Is_Description_Forbidden(connect.Get_Guide()))
            return true;
        Ov_Value guide = context.Compute(connect.Get_Guide());
        if (Ov_Object::Holds_Type(guide) && context.Is_Forbidden(ghost_or_object(Ov_Object(guide))))
            return true;
    }
    return false;
}

// [SECTION] Matching

// Whether a guide may be taken mirrored: only a valid line, whose Connect ignores direction
// or which has none.
bool Directional_Flag(const Ov_Inter_Location& guide, bool ignore_directional)
{
    // True means that direction counts: Entries_Match tries the mirrored name only where this flag
    // is false. A guide that is no valid line keeps it true.
    if (!guide.Is_Valid() || !guide.Is_As_Line())
        return true;
    return ignore_directional ? false : guide.Get_Directional();
}

// The description's table as the Context shows its guides: a location guide's pairs first
// (source 4), the stationary names (source -1), then each Connect's pairs (its position).
Constraint_Table Match_Table(const Align_Reads& align, const Context& context)
{
    Constraint_Table table;
    if (!align.connects.empty() && Ov_Inter_Location::Holds_Type(align.connects.front().Get_Guide())) {
        const Connect& first = align.connects.front();
        Ov_Inter_Location place(first.Get_Guide());
        bool directional = Directional_Flag(place, first.Get_Ignore_Directional());
        for (auto [guide_name, object_name] : Point_Pairs(first))
            add_table_pair(table, guide_name, object_name, first.Get_Ignore_Directional(), directional,
                           Location_Guide_Source, &place);
    }
    for (Point_Name name : align.stationary)
        add_table_pair(table, name, name, false, true, Stationary_Source);
    for (std::size_t k = 0; k < align.connects.size(); ++k) {
        const Connect& connect = align.connects[k];
        if (!connect.Get_Guide_Points().Is_Valid())
            continue;
        Ov_Inter_Location guide;
        guide_location(guide, connect.Get_Guide(), context);
        bool directional = Directional_Flag(guide, connect.Get_Ignore_Directional());
        // Only a guide written into the description as a location is handed on as a fixed place.
        // For one that finds its object, the null pointer keeps what it found out of the
        // comparison.
        bool fixed = Ov_Inter_Location::Holds_Type(connect.Get_Guide());
        for (auto [guide_name, object_name] : Point_Pairs(connect))
            add_table_pair(table, guide_name, object_name, connect.Get_Ignore_Directional(), directional,
                           static_cast<std::int32_t>(k), fixed ? &guide : nullptr);
    }
    return table;
}

// Guides that find their objects are not compared: two alignments with the same pairs
// from the same pattern of sources stand for one relation, whatever the guides find. A
// fixed place is no such guide but part of the description: a pair on one matches only a
// pair that measures the same on a fixed place, or an alignment to the demonstrated place
// would match one to the place it replaces, and that place could never be replaced.
bool Entries_Match(const Constraint_Entry& mine, const Constraint_Entry& other)
{
    if (mine.object_name != other.object_name)
        return false;
    if (mine.on_fixed_place != other.on_fixed_place ||
        (mine.on_fixed_place && (mine.measured != other.measured || mine.measure != other.measure)))
        return false;
    // This test is one-sided: an entry of mine that ignores direction accepts either kind, but one
    // that heeds it refuses an other that ignores it.
    if (!(mine.ignore_directional || !other.ignore_directional))
        return false;
    return mine.guide_name == other.guide_name ||
           (!mine.directional && mine.guide_name == mirror_line_name(other.guide_name));
}

// Whether the axes match place by place, or crosswise (the other's places are then swapped).
bool Axes_Match(const Constraint_Axis& mine, Constraint_Axis& other)
{
    const auto& [m1, m2] = mine.places;
    auto& [o1, o2] = other.places;
    if (Entries_Match(m1, o1) && Entries_Match(m2, o2))
        return true;
    if (Entries_Match(m1, o2) && Entries_Match(m2, o1)) {
        // Whole entries are swapped, so each source moves along with its names.
        std::swap(o1, o2);
        return true;
    }
    return false;
}

// The table's four sources numbered by first appearance.
std::array<int, 4> Source_Pattern(const Constraint_Table& table)
{
    std::array<std::int32_t, 4> sources{table.x.places[0].source, table.x.places[1].source, table.y.places[0].source,
                                        table.y.places[1].source};
    // Each source is replaced by the index where it first occurs: -1, 2, 2, -1 gives 0, 1, 1, 0,
    // and so does 0, 1, 1, 0. The inner loop ends at i at the latest.
    std::array<int, 4> pattern{};
    for (std::size_t i = 0; i < 4; ++i) {
        std::size_t first = 0;
        while (sources[first] != sources[i])
            ++first;
        pattern[i] = first == i ? static_cast<int>(i) : pattern[first];
    }
    return pattern;
}

// The other table is a copy because Axes_Match may swap its places, and the axes must be compared
// before the patterns. Say x has sources 0, 1 in mine and 1, 0 in the other, and y has 0, 0 in
// both: unswapped, the patterns would be 0, 1, 0, 0 and 0, 1, 1, 1; after the swap they agree.
bool Tables_Match(const Constraint_Table& mine, Constraint_Table other)
{
    return Axes_Match(mine.x, other.x) && Axes_Match(mine.y, other.y) &&
           Source_Pattern(mine) == Source_Pattern(other);
}

bool Align_Match(Ov_Object& self, Ov_Object& other, Context& context)
{
    if (other == self)
        return true;
    if (!Is_Instance_Of_Prototype(other, Align_Command))
        return false;
    Align_Reads mine = Read_Align(self);
    Align_Reads theirs = Read_Align(other);
    if (mine.as_line != theirs.as_line || mine.directional != theirs.directional)
        return false;
    // The names are compared as sets, so their order in the slot does not matter.
    Ov_Value_List my_names = Ov_List_In(self.Get(STATIONARY, Ov_LENIENT_READ));
    Ov_Value_List their_names = Ov_List_In(other.Get(STATIONARY, Ov_LENIENT_READ));
    if (!List_Same_Set(my_names, their_names))
        return false;
    Constraint_Table my_table = Match_Table(mine, context);
    Constraint_Table their_table = Match_Table(theirs, context);
    if (Tables_Match(my_table, their_table))
        return true;
    // A line without direction may also match end for end. Only my object names are turned over,
    // on both axes at once, while the guide names stay as they are.
    if (mine.directional)
        return false;
    Constraint_Table mirrored = my_table;
    for (Constraint_Axis* axis : {&mirrored.x, &mirrored.y})
        for (Constraint_Entry& entry : axis->places)
            entry.object_name = mirror_line_name(entry.object_name);
    return Tables_Match(mirrored, their_table);
}

}  // namespace

// The functions above are local to this file; other code reaches them through the method constants
// declared in the header.
KELVO_DESCRIPTION_METHOD(Compute_Method, Compute_Align_Object);
KELVO_DESCRIPTION_METHOD(Forbid_Method, Align_Forbid);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, Align_Forbidden);
KELVO_DESCRIPTION_METHOD(Matching_Method, Align_Match);
