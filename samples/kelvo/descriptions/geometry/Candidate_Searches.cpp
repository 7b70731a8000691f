#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/geometry/Candidate_Searches.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Editor_Services.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Outermost_Memory_internal.h"
#include "descriptions/geometry/Location_Points.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "descriptions/geometry/Shape_Overlap.h"
#include "descriptions/geometry/Translated_Location.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"

namespace {

// Groups are searched no deeper than documents may nest, so that parts recorded in a layer
// from another moment cannot make the search go round for ever.
constexpr std::size_t Deepest_Search = Ov_MAX_DOCUMENT_NESTING;

enum class Order { FIRST_TO_LAST, LAST_TO_FIRST };

// Walks the parts of the group and, after each part, the parts inside it, without
// recursion. `visit` (part) gives the object to search inside, or the null object to leave
// the part's inside alone. Each level walks its own handle of the list, so a visit that
// changes a list (the lists copy themselves on write) does not disturb the walk.
template <typename Visit>
void Walk_Parts(Ov_Slot_Access_Context* layer, const Ov_Object& group, Order order, Visit visit)
{
    auto begin = [order](Ov_Value_List& parts) { order == Order::FIRST_TO_LAST ? parts.Start() : parts.End(); };
    auto advance = [order](Ov_Value_List& parts) { order == Order::FIRST_TO_LAST ? parts.Next() : parts.Prev(); };
    std::vector<Ov_Value_List> levels;
    levels.push_back(parts_of_group(layer, group));
    begin(levels.back());
    while (!levels.empty()) {
        Ov_Value_List& level = levels.back();
        if (level.Past_Last()) {
            levels.pop_back();
            continue;
        }
        Ov_Value item = level.Get();
        advance(level);
        if (!Ov_Object::Holds_Type(item))
            continue;
        Ov_Object inside = visit(Ov_Object(item));
        if (inside.Is_Valid() && is_searched_inside(inside) && levels.size() < Deepest_Search) {
            levels.push_back(parts_of_group(layer, inside));
            begin(levels.back());
        }
    }
}

// A part of a search as it is taken: the object that stands for it and its location.
struct Taken_Part {
    Ov_Object object;
    Ov_Inter_Location location;
};

// A ghost part stands for the ghost the layer gives for it (normally itself) and is located
// where its real object was; any other part is located where it is. Deletion markers are
// not taken (the null object).
Taken_Part Part_As_Candidate(Ov_Slot_Access_Context& layer, const Ov_Object& part)
{
    Taken_Part taken;
    // A part the layer recorded that is gone since stands for nothing.
    if (!part.Is_Valid())
        return taken;
    if (has_actual_object(part)) {
        {
            Ov_Context_Scope current(&layer);
            taken.object = Ov_Lenient_Object(part, GHOST_OBJECT);
        }
        if (!taken.object.Is_Valid())
            taken.object = part;
        Ov_Object actual;
        {
            Ov_Context_Scope default_context(&Ov_Default_Context);
            actual = Ov_Lenient_Object(taken.object, ACTUAL_OBJECT);
        }
        Get_Translated_Location_In_Context(taken.location, layer, actual.Is_Valid() ? actual : taken.object);
        return taken;
    }
    if (Is_Instance_Of_Prototype(part, Delete_Marker))
        return taken;
    taken.object = part;
    taken.location = Get_Translated_Location(part);
    return taken;
}

// Whether what lines up leaves nothing free that the wanted names want fixed.
bool Fixes_What_Is_Wanted(bool location_is_line, const Ov_Value_List& wanted, const Ov_Value_List& location_names)
{
    Ov_Value_List expanded;
    expand_point_names(expanded, location_names);
    Ov_Value_List left_free;
    negate_point_names(left_free, location_is_line, wanted);
    intersect_point_names(left_free, expanded);
    negate_point_names(left_free, location_is_line, left_free);
    return left_free.Empty();
}

// [SECTION] Remembered connection searches

// What a connection search depends on besides the drawing: the group, the guide's shape
// (all the test reads of it), the names, the reversal allowed and what reads give.
struct Connection_Search_Key {
    const void* group;
    bool as_line;
    std::array<std::int32_t, 4> numbers;
    std::vector<Point_Name> object_names, guide_names;
    bool allow_reverse;
    Context_Slot_Access::Reading_Mark reading;

    auto Tied() const
    {
        return std::tie(group, as_line, numbers, object_names, guide_names, allow_reverse, reading.table,
                        reading.later);
    }
    bool operator<(const Connection_Search_Key& other) const { return Tied() < other.Tied(); }
};

// A part a connection search looks at, with its location as the search reads it.
struct Placed_Part {
    Ov_Object part;
    Ov_Inter_Location location;
};

}  // namespace

// The memory of one stretch: the searches made, and, by group and reading, the parts a search
// looks at, in the order it looks at them (the places of a drawing of a thousand parts are
// read once, not once for every different search). The candidates' places are kept for the
// same stretch.
struct Connection_Search_Memory {
    std::map<Connection_Search_Key, Ov_Value_List> searches;
    std::map<std::tuple<const void*, std::uint64_t, std::uint64_t>, std::vector<Placed_Part>> drawings;
    Remembered_Candidate_Places places;
};

template class Outermost_Memory<Connection_Search_Memory>;

namespace {

// The key of a search read through the current context; false when that context is neither
// the default one nor a layer, whose reads cannot be told apart.
bool Search_Key(const Ov_Inter_Location& guide_location, const Ov_Value_List& object_names,
                const Ov_Value_List& guide_names, bool allow_reverse, Connection_Search_Key& key)
{
    Context_Slot_Access::Reading_Mark reading;
    if (!Context_Slot_Access::Mark_Of(Ov_Current_Context, reading))
        return false;
    Location_Shape shape = Location_Shape::Of(guide_location);
    key = {guide_location.Get_Ref_Obj().Get_Data(), shape.as_line, shape.n, Names_In(object_names),
           Names_In(guide_names), allow_reverse, reading};
    return true;
}

// Whether every object the remembered search found is still there.
bool All_Still_There(const Ov_Value_List& found)
{
    Ov_Value_List walk = found;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        if (Ov_Object::Holds_Type(walk.Get()) && !Ov_Object(walk.Get()).Is_Valid())
            return false;
    return true;
}

// The parts a connection search of the group looks at, as it looks at them: ghosts and
// deletion markers are passed over with what they hold.
template <typename Look>
void Walk_Searched_Parts(const Ov_Object& group, Look look)
{
    Walk_Parts(nullptr, group, Order::FIRST_TO_LAST, [&](const Ov_Object& part) {
        // Parts read through a layer may be gone since it recorded them: no candidates.
        if (!part.Is_Valid() || has_actual_object(part) || Is_Instance_Of_Prototype(part, Delete_Marker))
            return Ov_Object();
        look(part, Get_Translated_Location(part));
        return part;
    });
}

const std::vector<Placed_Part>& Placed_Parts(Connection_Search_Memory& memory, const Ov_Object& group,
                                             const Connection_Search_Key& key)
{
    auto [entry, made] = memory.drawings.try_emplace({key.group, key.reading.table, key.reading.later});
    if (made)
        Walk_Searched_Parts(group, [&](const Ov_Object& part, const Ov_Inter_Location& location) {
            entry->second.push_back({part, location});
        });
    return entry->second;
}

}  // namespace

Ov_Value_List parts_of_group(Ov_Slot_Access_Context* layer, const Ov_Object& group)
{
    if (layer && has_actual_object(group)) {
        Ov_Context_Scope current(layer);
        return Ov_Lenient_List(group, Ov_GRAPHICAL_PARTS);
    }
    if (Is_Instance_Of_Prototype(group, Deck_Proto))
        return Ov_Lenient_List(Ov_Lenient_Object(group, FLIP_BOOK), Ov_GRAPHICAL_PARTS);
    return Ov_Lenient_List(group, Ov_GRAPHICAL_PARTS);
}

bool is_searched_inside(const Ov_Object& part)
{
    return Is_Instance_Of_Prototype(part, Ov_Aggregate) && !part.Get(Ov_PRETEND_TO_BE_LEAF, Ov_LENIENT_READ).Is_Valid();
}

void find_aligned_candidates(Ov_Slot_Access_Context& layer, const Ov_Inter_Location& location,
                             const Ov_Object& group, const Ov_Value_List& wanted_names, Ov_Value_List& objects,
                             Ov_Value_List& candidate_names, Ov_Value_List& location_names,
                             Ov_Value_List& expanded_names)
{
    if (!location.Is_Valid())
        return;
    Location_Shape shape = Location_Shape::Of(location);
    Walk_Parts(&layer, group, Order::LAST_TO_FIRST, [&](const Ov_Object& part) {
        Taken_Part taken = Part_As_Candidate(layer, part);
        if (!taken.location.Is_Valid() || !boxes_touch(Location_Shape::Of(taken.location), shape))
            return taken.object;
        Ov_Value_List names_of_part = Ov_Value_List::New_Empty_List();
        Ov_Value_List names_of_location = Ov_Value_List::New_Empty_List();
        find_alignment_points(taken.location, location, names_of_part, names_of_location);
        if (names_of_location.Empty() || !Fixes_What_Is_Wanted(shape.as_line, wanted_names, names_of_location))
            return taken.object;
        Ov_Value_List expanded;
        expand_point_names(expanded, names_of_location);
        objects.Add(Ov_Value(taken.object.To_Wrapper()));
        candidate_names.Add(Ov_Value_Of(names_of_part));
        location_names.Add(Ov_Value_Of(names_of_location));
        expanded_names.Add(Ov_Value_Of(expanded));
        return taken.object;
    });
}

void find_connected_candidates(Ov_Slot_Access_Context& layer, const Ov_Object& group,
                               const Ov_Inter_Location& location, const Ov_Value_List& candidate_names,
                               const Ov_Value_List& location_names, bool allow_reverse, Ov_Value_List& objects)
{
    Walk_Parts(&layer, group, Order::LAST_TO_FIRST, [&](const Ov_Object& part) {
        Taken_Part taken = Part_As_Candidate(layer, part);
        bool reversed = false;
        if (taken.location.Is_Valid() && points_connected_either_way(location, location_names, taken.location,
                                                                     candidate_names, true, allow_reverse, reversed))
            objects.Add(Ov_Value((reversed ? reverse_marker_of(taken.object) : taken.object).To_Wrapper()));
        return taken.object;
    });
}

Ov_Value_List find_connected_objects(const Ov_Inter_Location& guide_location, const Ov_Value_List& object_names,
                                     const Ov_Value_List& guide_names, bool allow_reverse)
{
    Ov_Value_List found = Ov_Value_List::New_Empty_List();
    if (!guide_location.Is_Valid())
        return found;
    Ov_Object group = guide_location.Get_Ref_Obj();
    if (!group.Is_Valid())
        return found;
    auto look = [&](const Ov_Object& part, const Ov_Inter_Location& location) {
        bool reversed = false;
        if (points_connected_either_way(guide_location, guide_names, location, object_names, false, allow_reverse,
                                        reversed))
            found.Add(Ov_Value((reversed ? reverse_marker_of(part) : part).To_Wrapper()));
    };
    Connection_Search_Key key;
    Connection_Search_Memory* connection_searches = Remembered_Connection_Searches::Current();
    if (!connection_searches || !Search_Key(guide_location, object_names, guide_names, allow_reverse, key)) {
        Walk_Searched_Parts(group, look);
        return found;
    }
    // The list found is shared with the memory: a holder's change copies it first, so the
    // remembered one stays as it was (nothing that searches changes a list for every holder).
    auto remembered = connection_searches->searches.find(key);
    if (remembered != connection_searches->searches.end() && All_Still_There(remembered->second))
        return remembered->second;
    for (const Placed_Part& placed : Placed_Parts(*connection_searches, group, key))
        if (placed.part.Is_Valid())
            look(placed.part, placed.location);
    connection_searches->searches[key] = found;
    return found;
}

void order_candidates_by_overlap(Ov_Slot_Access_Context& layer, Ov_Value_List& objects)
{
    std::vector<Ov_Value> ordered;
    std::vector<Ov_Inter_Location> locations;
    Ov_Value_List walk = objects;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        const Ov_Value& item = walk.Get();
        Ov_Inter_Location location;
        if (Ov_Object::Holds_Type(item))
            Get_Translated_Location_In_Context(location, layer, Ov_Object(item));
        std::size_t at = 0;  // at the head unless an item overlaps
        if (location.Is_Valid()) {
            Location_Shape shape = Location_Shape::Of(location);
            for (std::size_t i = ordered.size(); i-- > 0;) {
                if (locations[i].Is_Valid() && shapes_overlap(Location_Shape::Of(locations[i]), shape, false)) {
                    at = i + 1;
                    break;
                }
            }
        }
        ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(at), item);
        locations.insert(locations.begin() + static_cast<std::ptrdiff_t>(at), location);
    }
    Ov_Value_List rebuilt = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : ordered)
        rebuilt.Add(item);
    objects = rebuilt;
}
