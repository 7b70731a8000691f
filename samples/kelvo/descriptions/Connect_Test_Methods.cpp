/*
 * Decides whether two sets of located objects touch at paired points, and from a demonstration
 * works out which of the pairs still hold. Values are first flattened into vectors of locations,
 * read live for the test and through the Context for the difference, and the vectors are then
 * compared location by location. Before each comparison the second location is copied and brought
 * to the first one's reference object, because coordinates under different reference objects do
 * not compare directly. Matching works on the computed values and the point lists, without
 * locations.
 */
#include "descriptions/Connect_Test_Methods.h"

#include "behaviour_data/Context.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Translated_Location.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Appends the location of each object or location the value stands for, objects located by
// `locate`; an empty location (a destroyed object's) is no location and is left out.
template <typename Locate>
void Append_Locations(const Ov_Value& value, std::vector<Ov_Inter_Location>& locations, Locate locate)
{
    auto append = [&](const Ov_Value& item) {
        Ov_Inter_Location location;
        if (Ov_Object::Holds_Type(item))
            location = locate(Ov_Object(item));
        else if (Ov_Inter_Location::Holds_Type(item))
            location = Ov_Inter_Location(item);
        // An item that is neither an object nor a location leaves the default location in place,
        // so it is dropped here too.
        if (location.Is_Valid())
            locations.push_back(location);
    };
    // Lists are opened one level deep: a list inside a list passes neither type test in append and
    // adds nothing.
    if (Ov_Value_List::Holds_Type(value)) {
        for (const Ov_Value& item : Ov_Items_In(value))
            append(item);
    } else {
        append(value);
    }
}

}  // namespace

void locations_of_value(const Ov_Value& value, std::vector<Ov_Inter_Location>& locations)
{
    Append_Locations(value, locations, [](const Ov_Object& object) { return Get_Translated_Location(object); });
}

void locations_of_value_in_context(const Context& context, const Ov_Value& value,
                                   std::vector<Ov_Inter_Location>& locations)
{
    Append_Locations(value, locations, [&](const Ov_Object& object) {
        Ov_Inter_Location location;
        Get_Translated_Location_In_Context(location, context, object);
        return location;
    });
}

namespace {

Ov_Value compute_connect_test(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value a = evaluate_description(environment, self.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    Ov_Value b = evaluate_description(environment, self.Get(Ov_VALUE_2, Ov_LENIENT_READ));
    // A side without a value gives a definite false, not a missing value.
    if (!a.Has_Value() || !b.Has_Value())
        return Ov_Value(false);
    Ov_Value_List object_points = Ov_List_In(self.Get(OBJECT_POINTS, Ov_LENIENT_READ));
    Ov_Value_List guide_points = Ov_List_In(self.Get(GUIDE_POINTS, Ov_LENIENT_READ));
    std::vector<Ov_Inter_Location> firsts;
    std::vector<Ov_Inter_Location> seconds;
    locations_of_value(a, firsts);
    locations_of_value(b, seconds);
    // One meeting pair of locations is enough and ends the search. With two firsts and three
    // seconds at most six comparisons are made; when either vector is empty the loops do not run
    // and the answer is false.
    for (const Ov_Inter_Location& x : firsts)
        for (const Ov_Inter_Location& second : seconds) {
            // Re-expressed on a copy: the location may be a value the behaviour holds.
            Ov_Inter_Location y = second.Copy();
            share_reference_object(x, y);
            if (connected_plain(x, y, object_points, guide_points))
                return Ov_Value(true);
        }
    return Ov_Value(false);
}

// A Replace of the test's point list by the kept pairs' side.
Ov_Value Points_Replaced(const Context& base, Ov_Object& self, Ov_Slot_Key key, const Ov_Value_List& kept)
{
    // The object node goes on a local Context, so the calls for the two lists each extend the same
    // base with their own slot.
    Context replacing = base;
    replacing.Add_Object_Node(self, key);
    return Ov_Value(Replace(replacing, self.Get(key, Ov_LENIENT_READ), Ov_Value_Of(kept)).To_Wrapper());
}

// Searches the pairings of locations for the one that keeps the largest number of the test's point
// pairs, and proposes both lists cut down to those pairs. Objects are located through the Context
// because the demonstration may have moved or destroyed them.
void connect_test_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    if (!value.Is_Valid())
        return;
    Ov_Value_List object_points = Ov_List_In(self.Get(OBJECT_POINTS, Ov_LENIENT_READ));
    Ov_Value_List guide_points = Ov_List_In(self.Get(GUIDE_POINTS, Ov_LENIENT_READ));
    Ov_Value a = context.Compute(self.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    Ov_Value b = context.Compute(self.Get(Ov_VALUE_2, Ov_LENIENT_READ));
    if (!a.Has_Value() || !b.Has_Value())
        return;
    std::vector<Ov_Inter_Location> firsts;
    std::vector<Ov_Inter_Location> seconds;
    locations_of_value_in_context(context, a, firsts);
    locations_of_value_in_context(context, b, seconds);
    // Both start empty, so a pairing of locations must keep at least one point pair to replace
    // them. Pairings that keep 1, 2 and again 2 pairs leave the lists of the second.
    Ov_Value_List best_objects = Ov_Value_List::New_Empty_List();
    Ov_Value_List best_guides = Ov_Value_List::New_Empty_List();
    for (const Ov_Inter_Location& x : firsts)
        for (const Ov_Inter_Location& second : seconds) {
            Ov_Inter_Location y = second.Copy();
            share_reference_object(x, y);
            Ov_Value_List candidates_x = Ov_Value_List::New_Empty_List();
            Ov_Value_List candidates_y = Ov_Value_List::New_Empty_List();
            find_connection_points(x, y, candidates_x, candidates_y);
            Ov_Value_List kept_objects = Ov_Value_List::New_Empty_List();
            Ov_Value_List kept_guides = Ov_Value_List::New_Empty_List();
            common_point_pairs(object_points, guide_points, candidates_x, candidates_y, kept_objects, kept_guides);
            // Ties keep the earlier pair of locations.
            if (kept_objects.Length() > best_objects.Length()) {
                best_objects = kept_objects;
                best_guides = kept_guides;
            }
        }
    if (!best_objects.Is_Valid())
        return;
    Context base = context;
    base.Add_Assemble_Node();
    // Both lists change together: one group of two records, resolved as one.
    Ov_Value_List group = Ov_Value_List::New_Empty_List();
    group.Add(Points_Replaced(base, self, OBJECT_POINTS, best_objects));
    group.Add(Points_Replaced(base, self, GUIDE_POINTS, best_guides));
    records.Add(Ov_Value_Of(group));
}

// Accepts a candidate test whose objects compute to the same values in the Context and whose point
// pairs map onto this test's, in the same or in exchanged order.
bool compute_connect_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Connect_Test_Comand))
        return false;
    Ov_Value_List my_objects = Ov_List_In(self.Get(OBJECT_POINTS, Ov_LENIENT_READ));
    Ov_Value_List my_guides = Ov_List_In(self.Get(GUIDE_POINTS, Ov_LENIENT_READ));
    Ov_Value_List their_objects = Ov_List_In(candidate.Get(OBJECT_POINTS, Ov_LENIENT_READ));
    Ov_Value_List their_guides = Ov_List_In(candidate.Get(GUIDE_POINTS, Ov_LENIENT_READ));
    Ov_Value a1 = context.Compute(self.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    Ov_Value a2 = context.Compute(self.Get(Ov_VALUE_2, Ov_LENIENT_READ));
    Ov_Value b1 = context.Compute(candidate.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    Ov_Value b2 = context.Compute(candidate.Get(Ov_VALUE_2, Ov_LENIENT_READ));
    // Without this check two missing values could compare equal and make unrelated tests match.
    // The candidate's values need no check of their own, as they must equal these.
    if (!a1.Has_Value() || !a2.Has_Value())
        return false;
    // Values and point lists have to be exchanged together. If this test joins A to B and the
    // candidate joins B to A, a1 == b1 does not hold here, and the form below pairs A's points
    // with the candidate's guide points.
    if (List_Consistent_Mapping(my_objects, my_guides, their_objects, their_guides) && a1 == b1 && a2 == b2)
        return true;
    // The same test seen from the other object.
    return List_Consistent_Mapping(my_objects, my_guides, their_guides, their_objects) && a1 == b2 && a2 == b1;
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Compute_Method, compute_connect_test);
KELVO_DESCRIPTION_METHOD(Difference_Method, connect_test_difference);
KELVO_DESCRIPTION_METHOD(Matching_Method, compute_connect_match);
