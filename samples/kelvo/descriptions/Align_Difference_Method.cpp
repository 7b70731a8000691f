/*
 * Works out which edits to an alignment description would account for an object now being
 * somewhere else. Align_Difference gathers the new place, the old place and the parts of the
 * description in one Alignment_Change. Each run then fills `held` through holding_points, which
 * must come first because both searches start from it. Failed_Connections looks for other guides
 * where a Connect broke, and Revised_Points trims point lists and looks for further guides. Each
 * search works on its own copies of `held` and the Context, and adds at most one entry, a list of
 * required changes, to the shared records.
 */
#include "descriptions/Align_Difference_Method.h"

#include <algorithm>
#include <array>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Align_Constraints.h"
#include "descriptions/Align_Reads_internal.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Location_Points.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "descriptions/geometry/Translated_Location.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

// [SECTION] Which names held

// Whether the name stands for one number on an axis, so that it can be measured.
bool Measurable(Point_Name name)
{
    std::int32_t number = Number_Of(name);
    return number >= 1 && number <= Last_Point_Name && !is_compound(name) && !is_region(name);
}

// Whether the axis of the name has the same two coordinates on both locations (x: the first
// and third numbers, y: the second and fourth).
bool Axis_Unchanged(const Location_Shape& a, const Location_Shape& b, Point_Name name)
{
    std::size_t first = is_x_name(name) ? 0 : 1;
    return a.n[first] == b.n[first] && a.n[first + 2] == b.n[first + 2];
}

// Both names are checked before either is measured, so a compound or region name gives false here.
// The measures must be exactly equal: 40 against 41 does not hold.
bool Same_Measure(const Location_Shape& a, Point_Name name_a, const Location_Shape& b, Point_Name name_b)
{
    return Measurable(name_a) && Measurable(name_b) && point_measure(a, name_a) == point_measure(b, name_b);
}

// The entries of one source in place order (x place 1, x place 2, y place 1, y place 2).
std::vector<Constraint_Entry> Entries_Of(const Constraint_Table& table, std::int32_t source)
{
    // `source` is either Stationary_Source or the index of a Connect in the list the table was
    // built from. A source that won no place on either axis gives an empty vector, which callers
    // take as nothing to check.
    std::vector<Constraint_Entry> entries;
    for (const Constraint_Axis* axis : {&table.x, &table.y})
        for (int i = 0; i < axis->count; ++i)
            if (axis->places[static_cast<std::size_t>(i)].source == source)
                entries.push_back(axis->places[static_cast<std::size_t>(i)]);
    return entries;
}

}  // namespace

bool stationary_points_kept(const Ov_Inter_Location& new_location, const Ov_Inter_Location& old_location,
                            const Ov_Value_List& names, Ov_Value_List& kept)
{
    // The output is reset before `names` is read, so the caller must pass two different list
    // objects. It also means that `kept` is a fresh list even on the early return below.
    kept = Ov_Value_List::New_Empty_List();
    bool changed = false;
    if (!new_location.Is_Valid() || !old_location.Is_Valid())
        return names.Is_Valid();
    Location_Shape now = Location_Shape::Of(new_location);
    Location_Shape before = Location_Shape::Of(old_location);
    for (Point_Name name : Names_In(names)) {
        // The unchanged axis is tested first, so that a negated name survives as it stands when
        // nothing moved on its axis. Only when a coordinate differs is it narrowed to one
        // alternative.
        if (is_negated(name) && Axis_Unchanged(now, before, name)) {
            Add_Name(kept, name);
        } else if (is_negated(name)) {
            // With x numbers 10 and 50 before and 10 and 80 now, the axis has changed, but an
            // alternative that measures 10 on both still holds and replaces the negated name. The
            // search stops at the first match, so the order given by not_alternatives decides.
            for (Point_Name alternative : not_alternatives(name, own_form(name))) {
                if (Same_Measure(now, alternative, before, alternative)) {
                    // An alternative may already be in the list, as a name of its own or from an
                    // earlier negated name, and is not added twice.
                    if (!Has_Name(kept, alternative))
                        Add_Name(kept, alternative);
                    break;
                }
            }
            // Reported as a change even when an alternative was found, because the name itself was
            // replaced and the description needs the new list.
            changed = true;
        } else if (Same_Measure(now, name, before, name)) {
            Add_Name(kept, name);
        } else {
            changed = true;
        }
    }
    return changed;
}

bool connect_pairs_kept(const Ov_Inter_Location& new_location, const Ov_Inter_Location& guide,
                        const Ov_Value_List& object_points, const Ov_Value_List& guide_points,
                        Ov_Value_List& object_kept, Ov_Value_List& guide_kept)
{
    object_kept = Ov_Value_List::New_Empty_List();
    guide_kept = Ov_Value_List::New_Empty_List();
    auto pairs = Name_Pairs_Of(object_points, guide_points);
    // With no place to measure, both outputs stay empty and the result tells whether there were
    // pairs to lose.
    if (!new_location.Is_Valid() || !guide.Is_Valid())
        return !pairs.empty();
    Location_Shape now = Location_Shape::Of(new_location);
    Location_Shape at = Location_Shape::Of(guide);
    bool changed = false;
    // Both lists grow only through this lambda, one name each per call. That keeps entry i of
    // `object_kept` paired with entry i of `guide_kept`, which the callers rely on when they
    // replace the two lists together.
    auto keep = [&](Point_Name object_name, Point_Name guide_name) {
        Add_Name(object_kept, object_name);
        Add_Name(guide_kept, guide_name);
    };
    for (auto [object_name, guide_name] : pairs) {
        if (is_negated(object_name) && Axis_Unchanged(now, at, object_name)) {
            keep(object_name, guide_name);
        } else if (is_negated(object_name)) {
            auto object_alternatives = not_alternatives(object_name, own_form(object_name));
            auto guide_alternatives = not_alternatives(guide_name, own_form(guide_name));
            // Alternative i of the object is compared only with alternative i of the guide, so the
            // two lists must come in matching order. The names that replace the pair are taken
            // from the same index.
            for (std::size_t i = 0; i < object_alternatives.size(); ++i) {
                if (Same_Measure(now, object_alternatives[i], at, guide_alternatives[i])) {
                    keep(object_alternatives[i], guide_alternatives[i]);
                    break;
                }
            }
            changed = true;
        } else if (is_compound(object_name) && is_compound(guide_name) &&
                   Same_Measure(now, x_part(object_name), at, x_part(guide_name)) &&
                   Same_Measure(now, y_part(object_name), at, y_part(guide_name))) {
            // A compound pair is kept or dropped whole. If the x parts both measure 40 but the y
            // parts measure 10 and 12, the pair goes and the matching x part is not kept on its
            // own.
            keep(object_name, guide_name);
        } else if (!is_compound(object_name) && Same_Measure(now, object_name, at, guide_name)) {
            keep(object_name, guide_name);
        } else {
            changed = true;
        }
    }
    return changed;
}

Ov_Value_List holding_points(const Context& context, const Ov_Inter_Location& new_location,
                             const Ov_Inter_Location& old_location, const Ov_Inter_Location& computed,
                             const Ov_Object& current, const Ov_Value_List& stationary, const Ov_Value_List& connects)
{
    Ov_Value_List held = Ov_Value_List::New_Empty_List();
    // A computed place settles the question by direct comparison, so the Connects and the old
    // place are not looked at. The lower branch serves descriptions that gave no single location.
    if (computed.Is_Valid()) {
        find_stationary_points(computed, new_location, held);
        return held;
    }
    // The table decides which source each place on an axis belongs to. Going through it means that
    // a name is tested only against the source that holds that place, not against every Connect
    // that mentions it.
    Constraint_Table table = constraint_table(stationary, connects);
    // The old place is that of the current object, so without one the stationary names have
    // nothing to be measured against and add nothing.
    if (current.Is_Valid())
        for (const Constraint_Entry& entry : Entries_Of(table, Stationary_Source))
            if (points_connected(old_location, entry.guide_name, new_location, entry.object_name, true))
                Add_Name(held, entry.object_name);
    std::vector<Connect> all = Connects_In(connects);
    // k serves both as index into `all` and as source number in the table, so Connects_In must
    // list the Connects in the order the table numbered them.
    for (std::size_t k = 0; k < all.size(); ++k) {
        Ov_Inter_Location guide;
        guide_location(guide, all[k].Get_Guide(), context);
        // A guide that cannot be located adds no names, but the remaining Connects are still
        // tested.
        if (!guide.Is_Valid())
            continue;
        for (const Constraint_Entry& entry : Entries_Of(table, static_cast<std::int32_t>(k)))
            if (points_connected(guide, entry.guide_name, new_location, entry.object_name, true))
                Add_Name(held, entry.object_name);
    }
    // Names arrive here source by source, so they are brought to normal form only once all sources
    // have been read.
    normalize_point_names(held);
    return held;
}

namespace {

// [SECTION] Records

Ov_Value Record_Value(const auto& record)
{
    return Ov_Value(record.To_Wrapper());
}

Ov_Value Names_Value(const Ov_Value_List& names)
{
    return Ov_Value_Of(names);
}

// Writes to a new list and leaves `names` as it was, since callers still put the unexpanded names
// into their records.
Ov_Value_List Expanded(const Ov_Value_List& names)
{
    Ov_Value_List expanded = Ov_Value_List::New_Empty_List();
    expand_point_names(expanded, names);
    return expanded;
}

// The work is done on a copy because intersect_point_names writes its result into its first
// argument. A list without data is replaced by an empty one first, so that there is something to
// write to.
Ov_Value_List Intersected(const Ov_Value_List& a, const Ov_Value_List& b)
{
    Ov_Value_List result = a.Copy();
    if (!result.Has_Data())
        result = Ov_Value_List::New_Empty_List();
    intersect_point_names(result, b);
    return result;
}

// What one difference search works on: the description, its slots, where the object went
// (new), where it was (old), and the Context.
struct Alignment_Change {
    // A reference to the caller's Context, which must outlive this struct. The searches copy it
    // before they add nodes.
    Context& context;
    Ov_Object description;
    Ov_Value_List stationary;
    Ov_Value_List actions;
    // Must stay in the order of `actions`: the index of a Connect here is also its source number
    // in the constraint table and its item number in Add_List_Node.
    std::vector<Connect> connects;
    Ov_Inter_Location old_location;
    Ov_Inter_Location new_location;
    // Depends on `new_location`, so it has to be filled again whenever that changes.
    Ov_Value_List held;

    Ov_Value Description_Value() const { return Ov_Value_Of(description); }

    // The Context is taken by value, so several records can branch from one chain without adding
    // their nodes to each other's.
    Context With_Object_Node(Context there, Ov_Slot_Key key) const
    {
        there.Add_Object_Node(description, key);
        return there;
    }
    // `part` says which piece of the Connect a record is about: 0 where the guide is exchanged, 1
    // for the guide points, 2 for the object points and 3 for the flag that ignores direction.
    static Context With_Connect_Node(Context there, const Connect& connect, std::int32_t part)
    {
        there.Add_Connect_Node(connect, part);
        return there;
    }
};

// The objects that line up with the new location where the names leave it free, with the
// Connect that would make each a guide, as alternatives of a fork. Candidates whose expanded
// names number from 4 down to 1 come in that order when `by_expanded` (the failed-connection
// step); otherwise only those as strong as the strongest (the revision step). The
// demonstrated location itself comes last, keeping the names that held.
Ov_Value_List Aligned_Alternatives(const Alignment_Change& change, const Context& fork, const Ov_Value_List& held,
                                   bool by_expanded)
{
    Ov_Value_List free_names = Ov_Value_List::New_Empty_List();
    negate_point_names(free_names, change.new_location.Is_As_Line(), held);
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    Ov_Value_List candidate_names = Ov_Value_List::New_Empty_List();
    Ov_Value_List location_names = Ov_Value_List::New_Empty_List();
    Ov_Value_List expanded_names = Ov_Value_List::New_Empty_List();
    // Without a group to search, the four lists stay empty and the result holds just the
    // demonstrated location.
    Ov_Object group = change.context.Extra_Object();
    if (group.Is_Valid())
        find_aligned_candidates(change.context.Slot_Access(), change.new_location, group, free_names, objects,
                                candidate_names, location_names, expanded_names);
    struct Candidate {
        Ov_Object object;
        Ov_Value_List names;
        Ov_Value_List new_names;
        int rank;
    };
    std::vector<Candidate> candidates;
    std::vector<Ov_Value> all = Ov_Items_In(objects);
    std::vector<Ov_Value> names = Ov_Items_In(candidate_names);
    std::vector<Ov_Value> new_names = Ov_Items_In(location_names);
    std::vector<Ov_Value> expanded = Ov_Items_In(expanded_names);
    int best = 0;
    // The four lists run in parallel, entry i of each describing the same candidate, so the loop
    // ends with the shortest of them.
    for (std::size_t i = 0; i < all.size() && i < names.size() && i < new_names.size() && i < expanded.size(); ++i) {
        Candidate candidate{Ov_Object_In(all[i]), Ov_List_In(names[i]), Ov_List_In(new_names[i]), 0};
        if (change.context.Is_Covered(candidate.object, Ov_List_In(expanded[i])))
            continue;
        if (by_expanded) {
            candidate.rank = Ov_List_In(expanded[i]).Length();
        } else {
            // Keeps a running maximum, which drops only candidates weaker than the best so far.
            // Ranks 2, 1, 3, 2, 3 leave 2, 3, 3 in the vector; the early 2 is removed by the
            // comparison with the final `best` further down.
            candidate.rank = count_strong_points(candidate.new_names);
            if (candidate.rank < best)
                continue;
            best = candidate.rank;
        }
        candidates.push_back(candidate);
    }
    Ov_Value_List alternatives = Ov_Value_List::New_Empty_List();
    auto offer = [&](const Candidate& candidate) {
        Connect connect(Ov_Value_Of(candidate.object), candidate.names, candidate.new_names, false);
        // Every alternative starts from its own copy of `fork`, so the object it forbids and the
        // points it explains are set for that alternative alone.
        Context there = fork;
        there.Add_Add_Node(connect.To_Value(), change.actions);
        there.Add_Connect_Node(connect, 0);
        there.Forbid_Object(candidate.object);
        there.Set_Explained_Slot(Ov_Slot_Key{});
        there.Set_Explained_Points(Expanded(candidate.names));
        alternatives.Add(Record_Value(Change(there, change.Description_Value(), Ov_Value_Of(candidate.object), false)));
    };
    if (by_expanded) {
        // Candidates of equal rank keep the order in which the search found them: ranks 2, 4, 2
        // are offered as second, first, third. A rank of 0 or above 4 is never offered.
        for (int count = 4; count >= 1; --count)
            for (const Candidate& candidate : candidates)
                if (candidate.rank == count)
                    offer(candidate);
    } else {
        // If no candidate has a strong point, `best` is still 0 and all of them are offered.
        for (const Candidate& candidate : candidates)
            if (candidate.rank == best)
                offer(candidate);
    }
    // Added whatever the search found, so the list of alternatives is never empty.
    Context fallback = fork;
    fallback.Set_Location_Points(held);
    fallback.Add_Append_Node(change.actions);
    alternatives.Add(Record_Value(
        Change(fallback, change.Description_Value(), Ov_Value(change.new_location.To_Wrapper()), false)));
    return alternatives;
}

// [SECTION] Failed connections

// The alternatives for a Connect whose pairs no longer hold: each candidate guide with the
// names at which it holds the object, strongest first.
struct Guide_Alternatives {
    std::vector<Ov_Value> alternatives;  // one list of records per candidate
    std::vector<Ov_Value_List> names;    // the object names each candidate holds, expanded
};

// Builds one list of records per candidate. Its first entry is a list of ways to explain the
// exchange of the guide; replacements for the point lists and the direction flag follow when the
// candidate needs them.
Guide_Alternatives Other_Guides(const Alignment_Change& change, const Context& item, const Connect& connect,
                                const Ov_Value_List& candidates)
{
    struct Offered {
        Ov_Value records;
        Ov_Value_List names;
        int strength;
    };
    std::vector<Offered> offered;
    Ov_Value_List own_names = Expanded(connect.Get_Object_Points());
    const Ov_Value& guide = connect.Get_Guide();
    bool location_guide = Ov_Inter_Location::Holds_Type(guide);
    for (const Ov_Value& value : Ov_Items_In(candidates)) {
        Ov_Object candidate = Ov_Object_In(value);
        Ov_Inter_Location there = Get_Translated_Location(candidate);
        bool reversed = there.Is_Valid() && there.Get_Reversed() && there.Get_Directional();
        Context assembled = item;
        assembled.Add_Assemble_Node();
        Ov_Value_List guide_names = connect.Get_Guide_Points();
        Ov_Value_List object_names = connect.Get_Object_Points();
        // An object as guide passes its point names on to the candidate unchanged. A fixed
        // location has no such counterpart, so the names are worked out from where the candidate
        // and the new place meet.
        if (location_guide) {
            guide_names = Ov_Value_List::New_Empty_List();
            object_names = Ov_Value_List::New_Empty_List();
            find_alignment_points(there, change.new_location, guide_names, object_names);
        }
        Context guided = assembled;
        guided.Forbid_Object(candidate);
        guided.Add_Connect_Node(connect, 0);
        guided.Add_Replicate_Node(guide);
        guided.Set_Explained_Points(Expanded(guide_names));
        Ov_Value_List explained = Ov_Value_List::New_Empty_List();
        // `guided` must be complete before this call, as the guide's own difference method builds
        // on it. Its revisions are put in first, and the plain exchange of guide for candidate
        // comes last.
        guided.Call_Difference_Method(explained, guide, value);
        explained.Add(Record_Value(Change(guided, guide, value, location_guide)));
        Ov_Value_List records = Ov_Value_List::New_Empty_List();
        records.Add(Ov_Value_Of(explained));
        Ov_Value_List held = Expanded(object_names);
        Ov_Value_List own = own_names;
        // A place as guide pairs each of its names with the same name of the object. A new
        // guide meets the object at points of its own (beside it, say), which the pairs must
        // name even when they hold the object as fully as before: with the place's pairs the
        // object would be put on top of the new guide.
        bool pairs_differ = location_guide && !(guide_names == connect.Get_Guide_Points() &&
                                                object_names == connect.Get_Object_Points());
        // The three replacements go in together or not at all. If the candidate holds the object
        // by the same names and direction raises no question, exchanging the guide is enough.
        if (!List_Same_Set(held, own) || pairs_differ || (reversed && !connect.Get_Ignore_Directional())) {
            auto at = [&](std::int32_t part) { return Alignment_Change::With_Connect_Node(assembled, connect, part); };
            records.Add(Record_Value(Replace(at(1), Names_Value(connect.Get_Guide_Points()), Names_Value(guide_names))));
            records.Add(
                Record_Value(Replace(at(2), Names_Value(connect.Get_Object_Points()), Names_Value(object_names))));
            // The flag takes the value of `reversed`, so it can also be switched off when a
            // candidate is not reversed.
            records.Add(Record_Value(Replace(at(3), Ov_Value(connect.Get_Ignore_Directional()), Ov_Value(reversed))));
        }
        // Strength is capped at 3, so that stronger candidates tie and the stable sort leaves them
        // in the order they came in. Strong point counts 4, 2, 5 become 3, 2, 3 and give the order
        // first, third, second.
        offered.push_back({Ov_Value_Of(records), held, std::min(count_strong_points(object_names), 3)});
    }
    std::stable_sort(offered.begin(), offered.end(),
                     [](const Offered& a, const Offered& b) { return a.strength > b.strength; });
    Guide_Alternatives result;
    for (const Offered& one : offered) {
        result.alternatives.push_back(one.records);
        result.names.push_back(one.names);
    }
    return result;
}

void Failed_Connections(Ov_Value_List& records, const Alignment_Change& change)
{
    Context assembled = change.context;
    assembled.Add_Assemble_Node();
    Ov_Value_List held = change.held.Copy();
    Ov_Value_List required = Ov_Value_List::New_Empty_List();
    Context actions = change.With_Object_Node(assembled, ACTIONS);
    actions.Add_Assemble_Node();
    Constraint_Table table = constraint_table(change.stationary, change.actions);
    std::vector<Guide_Alternatives> found;
    for (std::size_t k = 0; k < change.connects.size(); ++k) {
        const Connect& connect = change.connects[k];
        Ov_Value_List object_names = Ov_Value_List::New_Empty_List();
        Ov_Value_List guide_names = Ov_Value_List::New_Empty_List();
        // The names come from the table rather than from the Connect, so a Connect is judged only
        // by the places it actually decides.
        for (const Constraint_Entry& entry : Entries_Of(table, static_cast<std::int32_t>(k))) {
            Add_Name(object_names, entry.object_name);
            Add_Name(guide_names, entry.guide_name);
        }
        Ov_Inter_Location guide;
        guide_location(guide, connect.Get_Guide(), change.context);
        // A Connect that decides nothing, or whose names all still meet its guide, needs no other
        // guide. One whose guide cannot be located counts as failed.
        if (!object_names.Is_Valid() ||
            (guide.Is_Valid() && all_points_connected(change.new_location, object_names, guide, guide_names, true)))
            continue;
        Ov_Value_List candidates = Ov_Value_List::New_Empty_List();
        Ov_Object group = change.context.Extra_Object();
        if (group.Is_Valid())
            find_connected_candidates(change.context.Slot_Access(), group, change.new_location, guide_names,
                                      object_names, true, candidates);
        Ov_Value_List uncovered = Ov_Value_List::New_Empty_List();
        Ov_Value_List guide_expanded = Expanded(guide_names);
        for (const Ov_Value& item : Ov_Items_In(candidates))
            if (!change.context.Is_Covered(Ov_Object_In(item), guide_expanded))
                uncovered.Add(item);
        // This order has to be set before Other_Guides is called, because it settles ties there.
        order_candidates_by_overlap(change.context, uncovered);
        Context item = actions;
        item.Add_List_Node(change.actions, static_cast<std::int32_t>(k));
        // With no candidate to offer, the Connect keeps its guide and loses the pairs that broke.
        // If the guide cannot be located either, nothing is recorded for it.
        if (!uncovered.Is_Valid() && guide.Is_Valid()) {
            Ov_Value_List object_kept, guide_kept;
            connect_pairs_kept(change.new_location, guide, object_names, guide_names, object_kept, guide_kept);
            Context pairs = item;
            pairs.Add_Assemble_Node();
            auto at = [&](std::int32_t part) { return Alignment_Change::With_Connect_Node(pairs, connect, part); };
            required.Add(Record_Value(Replace(at(1), Names_Value(guide_names), Names_Value(guide_kept))));
            required.Add(Record_Value(Replace(at(2), Names_Value(object_names), Names_Value(object_kept))));
        }
        if (uncovered.Is_Valid()) {
            Guide_Alternatives alternatives = Other_Guides(change, item, connect, uncovered);
            if (!alternatives.alternatives.empty()) {
                held = Intersected(held, object_names);
                found.push_back(std::move(alternatives));
            }
        }
    }
    // Trimmed pairs alone are not reported from here: without another guide for at least one
    // Connect, `required` is discarded. Revised_Points does its own trimming afterwards.
    if (found.empty())
        return;
    Ov_Value_List stationary_kept;
    if (stationary_points_kept(change.new_location, change.old_location, change.stationary, stationary_kept)) {
        held = Intersected(held, stationary_kept);
        required.Add(Record_Value(Replace(change.With_Object_Node(assembled, STATIONARY),
                                          Names_Value(change.stationary), Names_Value(stationary_kept))));
    }
    if (held.Length() < 4) {
        // Keep, of each Connect's alternatives, those that fix more than what held so far in
        // the way the first such alternative does.
        for (Guide_Alternatives& alternatives : found) {
            // Set by the first candidate that passes the length test, which is the strongest such
            // one because the groups are sorted. If none passes, the group keeps all its
            // alternatives and `held` stays as it was.
            Ov_Value_List more;
            for (const Ov_Value_List& names : alternatives.names) {
                Ov_Value_List fixed = Intersected(names, held);
                if (fixed.Length() > held.Length()) {
                    more = fixed;
                    break;
                }
            }
            if (!more.Has_Data())
                continue;
            // Records and names are filtered together, so that entry i of both still belongs to
            // the same candidate.
            Guide_Alternatives kept;
            for (std::size_t i = 0; i < alternatives.names.size(); ++i) {
                Ov_Value_List fixed = Intersected(alternatives.names[i], held);
                if (List_Same_Set(fixed, more)) {
                    kept.alternatives.push_back(alternatives.alternatives[i]);
                    kept.names.push_back(alternatives.names[i]);
                }
            }
            alternatives = std::move(kept);
            // The next group is measured against this updated list, so the order of the Connects
            // affects which alternatives remain.
            held = more;
        }
    }
    // Each group goes in as a list of its own: one of its alternatives is needed, along with the
    // other entries of `required`.
    for (const Guide_Alternatives& alternatives : found)
        required.Add(Ov_Value_Of(Ov_List_Of(alternatives.alternatives)));
    // Tested again because the loop above may have changed `held`. With 3 names a fork for a
    // further guide is added; with 4 it is not.
    if (held.Length() < 4) {
        Context fork = actions;
        fork.Add_Fork_Node();
        required.Add(Ov_Value_Of(Aligned_Alternatives(change, fork, held, true)));
    }
    records.Add(Ov_Value_Of(required));
}

// [SECTION] Revision

void Revised_Points(Ov_Value_List& records, const Alignment_Change& change)
{
    Context assembled = change.context;
    assembled.Add_Assemble_Node();
    Ov_Value_List required = Ov_Value_List::New_Empty_List();
    Ov_Value_List held = change.held.Copy();
    Ov_Value_List stationary_kept;
    if (stationary_points_kept(change.new_location, change.old_location, change.stationary, stationary_kept)) {
        held = Intersected(held, stationary_kept);
        required.Add(Record_Value(Replace(change.With_Object_Node(assembled, STATIONARY),
                                          Names_Value(change.stationary), Names_Value(stationary_kept))));
    } else {
        // When all stationary names hold, there is nothing to replace, but they still count
        // towards what is held.
        held = Intersected(held, change.stationary);
    }
    Context actions = change.With_Object_Node(assembled, ACTIONS);
    actions.Add_Assemble_Node();
    for (std::size_t k = 0; k < change.connects.size(); ++k) {
        const Connect& connect = change.connects[k];
        const Ov_Value_List& guide_names = connect.Get_Guide_Points();
        const Ov_Value_List& object_names = connect.Get_Object_Points();
        if (!guide_names.Is_Valid())
            continue;
        Ov_Inter_Location guide;
        guide_location(guide, connect.Get_Guide(), change.context);
        // A guide that cannot be located is passed over here: its pairs are neither trimmed nor
        // counted in `held`.
        if (!guide.Is_Valid())
            continue;
        Ov_Value_List object_kept, guide_kept;
        if (!connect_pairs_kept(change.new_location, guide, object_names, guide_names, object_kept, guide_kept)) {
            // All pairs hold, so the object names count in full and no record is made.
            held = Intersected(held, object_names);
            continue;
        }
        Context item = actions;
        item.Add_List_Node(change.actions, static_cast<std::int32_t>(k));
        item.Add_Assemble_Node();
        held = Intersected(held, object_kept);
        auto at = [&](std::int32_t part) { return Alignment_Change::With_Connect_Node(item, connect, part); };
        // The two lists are replaced as a pair of records, since names are matched by position and
        // trimming one side alone would join the wrong points.
        required.Add(Record_Value(Replace(at(1), Names_Value(guide_names), Names_Value(guide_kept))));
        required.Add(Record_Value(Replace(at(2), Names_Value(object_names), Names_Value(object_kept))));
    }
    if (held.Length() < 4) {
        Context fork = actions;
        fork.Add_Fork_Node();
        required.Add(Ov_Value_Of(Aligned_Alternatives(change, fork, held, false)));
    }
    actions.Drop_Empty_Nodes();
    if (required.Is_Valid())
        records.Add(Ov_Value_Of(required));
}

void Align_Difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    Align_Reads align = Read_Align(self);
    Alignment_Change change{context, self, Ov_List_In(self.Get(STATIONARY, Ov_LENIENT_READ)), Ov_List_In(self.Get(ACTIONS, Ov_LENIENT_READ)),
                            align.connects, {}, {}, {}};
    // A location is used as it is and an object gives its own place. Any other value leaves
    // `new_location` empty, which ends the method below before any record is added.
    if (Ov_Inter_Location::Holds_Type(value))
        change.new_location = Ov_Inter_Location(value);
    else if (Ov_Object::Holds_Type(value) && Ov_Object(value).Is_Valid())
        change.new_location = Ov_Inter_Location(Ov_Object(value));
    const Ov_Object& current = context.Current_Object();
    if (current.Is_Valid())
        Get_Translated_Location_In_Context(change.old_location, context, current);
    // A description that places several objects computes a list: no single place to compare.
    Ov_Value computed_value = context.Compute(change.Description_Value());
    Ov_Inter_Location computed;
    if (Ov_Inter_Location::Holds_Type(computed_value))
        computed = Ov_Inter_Location(computed_value);

    // A value that has no place (an object gone since, a list) leaves nothing to align to.
    if (!change.new_location.Is_Valid())
        return;
    // Captures by reference, so a second call sees the `new_location` set in between and computes
    // `held` afresh for it.
    auto run = [&] {
        change.held = holding_points(context, change.new_location, change.old_location, computed, current,
                                     change.stationary, change.actions);
        Failed_Connections(records, change);
        Revised_Points(records, change);
    };
    run();
    if (change.new_location.Is_As_Line() && !change.new_location.Get_Directional()) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        change.new_location.Get_Points(x1, y1, x2, y2);
        // The ends are swapped on a copy, so that the location the first run worked with is not
        // altered. A line from (10, 20) to (50, 80) is searched again as (50, 80) to (10, 20), and
        // what that run finds is added after the first results.
        change.new_location = change.new_location.Copy();
        change.new_location.Set_Points(x2, y2, x1, y1);
        run();
    }
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Difference_Method, Align_Difference);
