/*
 * Finds the objects whose points meet given points of a guide, and explains, forbids, matches and
 * words such connections when a demonstration changes them. The description methods start from the
 * same read of the slots, and the work of searching is left to two functions: one looks at the
 * objects as they are now, the other at candidates in a Context. Computing goes from guide to
 * objects, while the difference also searches backwards, from the demonstrated object to possible
 * guides. Its other explanation keeps the guide and narrows the point pairs. The methods are local
 * functions, handed out by the macro lines at the end.
 */
#include "descriptions/Connect_Methods.h"

#include <algorithm>
#include <iostream>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Align_Reads_internal.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "descriptions/geometry/Translated_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// Tells whether a location can supply the named points. Reversal is tested before the line form,
// so a reversed location is judged by the stricter rule alone. An empty name list fails for a
// reversed location, which needs at least one line name, but passes for the other valid ones,
// where the test only looks for an unsuitable name.
bool points_fit_object_location(const Ov_Inter_Location& location, const Ov_Value_List& object_points)
{
    if (!location.Is_Valid())
        return false;
    std::vector<Point_Name> names = Names_In(object_points);
    auto any = [&](auto test) {
        for (Point_Name name : names)
            if (test(name))
                return true;
        return false;
    };
    if (location.Get_Reversed()) {
        using enum Point_Name;
        // A single one of these names rules out a reversed location, even beside line names that
        // would fit: a list with LINE_SIZE in it gives false whatever else it holds.
        auto depends_on_direction = [](Point_Name name) {
            return name == DELTA_X || name == DELTA_Y || name == LINE_SIZE || name == LINE_CENTER ||
                   name == LINE_CENTER_X || name == LINE_CENTER_Y;
        };
        return any(is_line_name) && !any(depends_on_direction);
    }
    // A location taken as a line accepts region names as well as line names; one name that is
    // neither is enough to refuse the list.
    if (location.Is_As_Line())
        return !any([](Point_Name name) { return !is_region(name) && !is_line_name(name); });
    return !any(is_line_name);
}

namespace {

// A connection's slots.
struct Connect_Reads {
    Ov_Value guide;
    Ov_Value_List guide_points;
    Ov_Value_List object_points;
    bool ignore_directional = false;
};

// Reads the slots without evaluating them, so the guide may still be a description here. Callers
// must compute or locate it themselves before they use it as an object or place.
Connect_Reads Read_Connect(const Ov_Object& description)
{
    Connect_Reads reads;
    reads.guide = description.Get(GUIDE_OBJECT, Ov_LENIENT_READ);
    reads.guide_points = Ov_List_In(description.Get(GUIDE_POINTS, Ov_LENIENT_READ));
    reads.object_points = Ov_List_In(description.Get(OBJECT_POINTS, Ov_LENIENT_READ));
    reads.ignore_directional = Flag_In(description.Get(IGNORE_DIRECTIONAL, Ov_LENIENT_READ));
    return reads;
}

// [SECTION] Computing

// Whether objects can be searched around the location: it has data and lies in a valid
// object (a destroyed guide has no location).
bool Searchable(const Ov_Inter_Location& location)
{
    return location.Is_Valid() && location.Get_Ref_Obj().Is_Valid();
}

// Evaluates the guide, brings a single guide and a list to the same vector, and gathers the
// connected objects of each in guide order. A guide of another type gives no value.
Ov_Value Compute_Find_Connected(Ov_Object& self, Evaluation_Environment& environment)
{
    Connect_Reads connect = Read_Connect(self);
    Ov_Value guide = evaluate_description(environment, connect.guide);
    if (!guide.Is_Valid())
        return Ov_No_Value;
    std::vector<Ov_Value> guides;
    if (Ov_Value_List::Holds_Type(guide))
        guides = Ov_Items_In(guide);
    else if (Ov_Object::Holds_Type(guide) || Ov_Inter_Location::Holds_Type(guide))
        guides.push_back(guide);
    else
        return Ov_No_Value;
    // Each object is given once, where it is first found. Objects lying on each other are all
    // connected to every one of them: with repeats, a connection whose guide is such a list
    // would hold the pile once for each of its objects, and each level of connections of
    // connections would multiply the list by the pile again. Guides at a place searched
    // already (the rest of a pile) can find nothing new and are not searched again.
    Ov_Value_List found = Ov_Value_List::New_Empty_List();
    // Keyed by the address of the object's data, so two values referring to the same object count
    // as one.
    std::unordered_set<const void*> taken;
    std::vector<Ov_Inter_Location> searched;
    for (const Ov_Value& item : guides) {
        Ov_Inter_Location location = Get_Guide_Location(item);
        // One guide without a searchable place voids the whole result, including objects already
        // found from earlier guides.
        if (!Searchable(location))
            return Ov_No_Value;
        if (std::find(searched.begin(), searched.end(), location) != searched.end())
            continue;
        searched.push_back(location);
        // The object points come before the guide points because the search starts at the guide.
        // Connect_Difference passes them the other way round, as it starts at the object.
        Ov_Value_List connected = find_connected_objects(location, connect.object_points, connect.guide_points,
                                                         connect.ignore_directional);
        // The insertion reports true only the first time an address is seen, so the result keeps
        // the order of first finding. With guides finding A, B and then B, C, the list is A, B, C.
        for (const Ov_Value& object : Ov_Items_In(connected))
            if (taken.insert(Ov_Object(object).Get_Data()).second)
                found.Add(object);
    }
    if (!found.Is_Valid())
        return Ov_No_Value;
    return Ov_Value_Of(found);
}

// [SECTION] Difference

// The Context with an object node for the description's slot appended.
Context With_Object_Node(Context context, const Ov_Object& description, Ov_Slot_Key key)
{
    // The node goes onto this function's own parameter, which lets the caller derive a separate
    // context for each slot from the same base.
    context.Add_Object_Node(description, key);
    return context;
}

// Of the pairs (guide name, object name) found, those some pair of the description is at
// least as strong as on both sides.
void Keep_Pairs_Covered_By(const Connect_Reads& connect, Ov_Value_List& guide_names, Ov_Value_List& object_names)
{
    // Both sides must be covered by the same pair of the description; a guide name covered by one
    // pair and an object name covered by another do not count. The two kept lists grow together so
    // that their positions still correspond, and the break stops a found pair from being added
    // again when several of the description's pairs cover it.
    auto current = Name_Pairs_Of(connect.guide_points, connect.object_points);
    Ov_Value_List kept_guide = Ov_Value_List::New_Empty_List();
    Ov_Value_List kept_object = Ov_Value_List::New_Empty_List();
    for (auto [guide_name, object_name] : Name_Pairs_Of(guide_names, object_names)) {
        for (auto [own_guide, own_object] : current) {
            if (At_Least_As_Strong(own_guide, guide_name) && At_Least_As_Strong(own_object, object_name)) {
                Add_Name(kept_guide, guide_name);
                Add_Name(kept_object, object_name);
                break;
            }
        }
    }
    guide_names = kept_guide;
    object_names = kept_object;
}

// Adds records for two independent explanations of the demonstrated object: another guide with the
// same points, or the same guide with fewer or weaker points. Both may contribute to one call.
void Connect_Difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    Connect_Reads connect = Read_Connect(self);
    // A list of objects is explained by the selection around this description; a location
    // or no value is nothing a connection can find.
    if (!Ov_Object::Holds_Type(value))
        return;
    Ov_Object demonstrated(value);
    Ov_Inter_Location guide;
    guide_location(guide, connect.guide, context);
    Ov_Inter_Location location;
    Get_Translated_Location_In_Context(location, context, demonstrated);
    // The group to search in comes from the demonstrated object's place, and from the guide's only
    // when the former has none.
    Ov_Object group = location.Is_Valid() ? location.Get_Ref_Obj() : Ov_Object();
    if (!group.Is_Valid() && guide.Is_Valid())
        group = guide.Get_Ref_Obj();
    if (!group.Is_Valid()) {
        std::cout << "** Error ** no window available for Connect difference" << std::endl;
        return;
    }

    // An object without a valid location fails this test, so the backward search is skipped for
    // it.
    if (points_fit_object_location(location, connect.object_points)) {
        Ov_Value_List candidates = Ov_Value_List::New_Empty_List();
        // The search runs from the demonstrated object, so the roles swap: guide points are what
        // the candidates must supply, object points what the location supplies.
        find_connected_candidates(context.Slot_Access(), group, location, connect.guide_points,
                                  connect.object_points, connect.ignore_directional, candidates);
        // This context leads to the guide slot and is shared by all candidates, so it is built
        // once before the loop.
        Context there = context;
        there.Add_Assemble_Node();
        there.Add_Object_Node(self, GUIDE_OBJECT);
        there.Add_Replicate_Node(connect.guide);
        for (const Ov_Value& item : Ov_Items_In(candidates)) {
            Ov_Object candidate = Ov_Object_In(item);
            if (context.Is_Forbidden(candidate))
                continue;
            // Each permitted candidate is offered twice: through the guide description's own
            // difference method, which may explain how it would yield the candidate, and as a
            // plain change of the guide to it.
            there.Call_Difference_Method(records, connect.guide, item);
            records.Add(Ov_Value(Change(there, connect.guide, item, false).To_Wrapper()));
        }
    }

    if (guide.Is_Valid()) {
        Ov_Value_List guide_names = Ov_Value_List::New_Empty_List();
        Ov_Value_List object_names = Ov_Value_List::New_Empty_List();
        find_connection_points(guide, location, guide_names, object_names);
        // Coverage is checked first, so the choice of the strongest is made only among pairs the
        // description already implies.
        Keep_Pairs_Covered_By(connect, guide_names, object_names);
        keep_strongest_pairs(guide_names, object_names);
        if (guide_names.Is_Valid()) {
            Context assembled = context;
            assembled.Add_Assemble_Node();
            // The two replacements form one record because the lists are read as pairs by
            // position; changing one list alone would pair its names with the wrong partners.
            Ov_Value_List both = Ov_Value_List::New_Empty_List();
            both.Add(Ov_Value(Replace(With_Object_Node(assembled, self, GUIDE_POINTS), Ov_Value_Of(connect.guide_points),
                                      Ov_Value_Of(guide_names))
                                  .To_Wrapper()));
            both.Add(Ov_Value(Replace(With_Object_Node(assembled, self, OBJECT_POINTS),
                                      Ov_Value_Of(connect.object_points), Ov_Value_Of(object_names))
                                  .To_Wrapper()));
            records.Add(Ov_Value_Of(both));
        }
    }
}

// [SECTION] Forbidding

bool Connect_Forbid(Context& context, Ov_Object& self)
{
    Connect_Reads connect = Read_Connect(self);
    if (!context.Forbid_By_Description(connect.guide))
        return false;
    Ov_Inter_Location guide;
    guide_location(guide, connect.guide, context);
    if (!guide.Is_Valid())
        return false;
    Ov_Object group = guide.Get_Ref_Obj();
    if (!group.Is_Valid()) {
        std::cout << "** Error ** no window available for Connect_Forbid" << std::endl;
        return false;
    }
    Ov_Value_List connected = Ov_Value_List::New_Empty_List();
    find_connected_candidates(context.Slot_Access(), group, guide, connect.object_points, connect.guide_points,
                              connect.ignore_directional, connected);
    context.Forbid_Objects(connected);
    return true;
}

// A fixed location as guide counts as forbidden at once. Otherwise the guide description is asked,
// then the objects it computes to, where one forbidden object in a list is enough, and last the
// points.
bool Connect_Forbidden(Ov_Object& self, Context& context)
{
    Connect_Reads connect = Read_Connect(self);
    if (Ov_Inter_Location::Holds_Type(connect.guide))
        return true;
    if (context.Is_Description_Forbidden(connect.guide))
        return true;
    Ov_Value guide = context.Compute(connect.guide);
    std::vector<Ov_Value> objects = Ov_Value_List::Holds_Type(guide) ? Ov_Items_In(guide) : std::vector<Ov_Value>{guide};
    for (const Ov_Value& item : objects)
        if (Ov_Object::Holds_Type(item) && context.Is_Forbidden(Ov_Object(item)))
            return true;
    // The guide points are expanded before they are compared with the points the Context already
    // explains, so the result depends on the expanded names and not on how the slot spells them.
    Ov_Value_List expanded = Ov_Value_List::New_Empty_List();
    expand_point_names(expanded, connect.guide_points);
    return context.Explained_Points_Equal(expanded);
}

// [SECTION] Matching and wording

bool Connect_Match(Ov_Object& self, Ov_Object& other, Context&)
{
    // Compares points and the directional flag but not the guides, so connections from different
    // guides can match. A chain also matches if its length is 1, since its first step is a plain
    // connection; a length of 2 does not.
    if (other == self)
        return true;
    bool chain = Is_Instance_Of_Prototype(other, Chain_Command);
    if (!chain && !Is_Instance_Of_Prototype(other, Connect_Command))
        return false;
    Connect_Reads mine = Read_Connect(self);
    Connect_Reads theirs = Read_Connect(other);
    if (theirs.guide_points != mine.guide_points || theirs.object_points != mine.object_points ||
        theirs.ignore_directional != mine.ignore_directional)
        return false;
    if (!chain)
        return true;
    Ov_Value length = other.Get(Ov_PATH_LENGTH, Ov_LENIENT_READ);
    // The tag is checked before the payload is read, so a length of another type means no match.
    return (length.Get_Tag() == Ov_INT_TAG || length.Get_Tag() == Ov_LONG_TAG) && length.Payload_Int() == 1;
}

// The noun a question uses for the value: a list is worded by its first item, in the plural.
const char* Value_Noun(const Ov_Value& value)
{
    // An empty list leaves no first item to judge by and is worded " values".
    bool plural = Ov_Value_List::Holds_Type(value);
    Ov_Value first = value;
    if (plural) {
        Ov_Value_List list(value);
        first = list.Is_Valid() ? list.Get_First() : Ov_No_Value;
    }
    if (Ov_Object::Holds_Type(first))
        return plural ? " objects" : " object";
    if (Ov_Inter_Location::Holds_Type(first))
        return plural ? " positions" : " position";
    return plural ? " values" : " value";
}

// The nouns bring their own leading space, so the pieces join without separators. For two single
// objects they read "The connecting object has changed from the object marked in blue to the
// object marked in red".
Ov_Value_List Connect_Dialog(Context&, Ov_Object&, std::uint16_t, Ov_Value& old_value, Ov_Value& new_value)
{
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    pieces.Add("The connecting")
        .Add(Value_Noun(new_value))
        .Add(" has changed from the")
        .Add(Value_Noun(old_value))
        .Add(" marked in blue to the")
        .Add(Value_Noun(new_value))
        .Add(" marked in red");
    return pieces;
}

}  // namespace

// The functions named here are invisible outside this source, so these lines stand after the
// unnamed namespace and tie each one to its method type.
KELVO_DESCRIPTION_METHOD(Compute_Method, Compute_Find_Connected);
KELVO_DESCRIPTION_METHOD(Difference_Method, Connect_Difference);
KELVO_DESCRIPTION_METHOD(Forbid_Method, Connect_Forbid);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, Connect_Forbidden);
KELVO_DESCRIPTION_METHOD(Matching_Method, Connect_Match);
KELVO_DESCRIPTION_METHOD(Sub_Dialog_Method, Connect_Dialog);
