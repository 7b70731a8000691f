/*
 * Walks drawings along connected objects, forward from a guide to what lies a given number of
 * links away, and backward from a demonstrated object to the guides and lengths that could have
 * led to it. Computing evaluates the length and the guide and follows the chain with follow_chain,
 * which takes no Context. The difference and forbid methods read through a Context's slot access
 * instead, with follow_chain_in_context for the forward walk and Chain_Search for the backward
 * one. Both directions go ring by ring and remember the objects met, so a closed loop of lines
 * ends the walk.
 */
#include "descriptions/Chain_Methods.h"

#include <iostream>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Align_Reads_internal.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Translated_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The object a chain step stands for: a reverse marker's object, else the object itself.
Ov_Object Plain_Object(const Ov_Object& object)
{
    // A marker and the object it reverses must count as one wherever visited objects are
    // remembered; otherwise a line could be passed once plainly and once reversed.
    if (Is_Instance_Of_Prototype(object, Reverse_Marker))
        return Ov_Object_In(object.Get(REVERSE_OBJECT, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
    return object;
}

// A set of objects by identity.
class Object_Set {
public:
    // The data address is the key, so two handles on the same object count as one.
    bool Holds(const Ov_Object& object) const { return records.contains(object.Get_Data()); }
    // Adds the object; false when it was there already.
    bool Add(const Ov_Object& object) { return records.insert(object.Get_Data()).second; }

private:
    // Bare addresses keep no object alive: an entry means something only while its object lives,
    // so a set should last no longer than one walk.
    std::unordered_set<const void*> records;
};

// The objects of a list, in order (items of other types passed over).
std::vector<Ov_Object> Objects_In(const Ov_Value_List& list)
{
    std::vector<Ov_Object> objects;
    for (const Ov_Value& item : Ov_Items_In(list))
        if (Ov_Object::Holds_Type(item))
            objects.emplace_back(item);
    return objects;
}

// Looks at the tag alone: zero and negative lengths pass, and each caller must cope with them. A
// length that is no integer has to be refused before Payload_Int is read.
bool Holds_Integer(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
}

// A chain's slots.
struct Chain_Reads {
    // As stored, not evaluated: it may be an object, a location, or a description that yields one
    // of them or a list.
    Ov_Value guide;
    // The points on the guide where the first link attaches.
    Ov_Value_List guide_points;
    // The points on each reached object where the following link attaches; used from the second
    // step on.
    Ov_Value_List next_points;
    // The points by which a reached object is attached to the one before it, the same for every
    // step.
    Ov_Value_List object_points;
    bool ignore_directional = false;
    // Also unevaluated: computing and the difference evaluate it themselves, while Chain_Search
    // looks at the stored form to see whether it is a plain number.
    Ov_Value length;
};

// Chain_Match reads connections with this as well, so it must not assume that the description is a
// chain.
Chain_Reads Read_Chain(const Ov_Object& description)
{
    Chain_Reads reads;
    reads.guide = description.Get(GUIDE_OBJECT, Ov_LENIENT_READ);
    reads.guide_points = Ov_List_In(description.Get(GUIDE_POINTS, Ov_LENIENT_READ));
    reads.next_points = Ov_List_In(description.Get(NEXT_POINTS, Ov_LENIENT_READ));
    reads.object_points = Ov_List_In(description.Get(OBJECT_POINTS, Ov_LENIENT_READ));
    reads.ignore_directional = Flag_In(description.Get(IGNORE_DIRECTIONAL, Ov_LENIENT_READ));
    reads.length = description.Get(Ov_PATH_LENGTH, Ov_LENIENT_READ);
    return reads;
}

// Only reports; the callers then give up, computing with no value and the difference without
// adding records.
void Report_Bad_Length()
{
    std::cout << "** Error ** chain command has bad length parameter" << std::endl;
}

}  // namespace

// [SECTION] Following chains

Ov_Value_List follow_chain(const Ov_Inter_Location& guide, const Ov_Value_List& guide_points,
                           const Ov_Value_List& object_points, const Ov_Value_List& next_points,
                           bool ignore_directional, std::int32_t steps)
{
    // A location that refers to no object gives nothing to search around, so the result is the
    // empty list.
    if (!guide.Is_Valid() || !guide.Get_Ref_Obj().Is_Valid())
        return Ov_Value_List::New_Empty_List();
    // The first ring alone uses the guide's points. It is found whatever the number of steps, so
    // 1, 0 and negative lengths all return this ring.
    Ov_Value_List frontier = find_connected_objects(guide, object_points, guide_points, ignore_directional);
    Object_Set seen;
    // The guide is not entered here, only what was reached from it.
    for (const Ov_Object& object : Objects_In(frontier))
        seen.Add(object);
    // An empty frontier stays empty: a huge length from a document ends the walk there.
    for (std::int32_t step = 2; step <= steps && frontier.Is_Valid(); ++step) {
        // With a guide joined to A, A to B and C, and both of these to D, the rings are A, then B
        // and C, then D once; three steps return just D.
        Ov_Value_List next = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& link : Objects_In(frontier)) {
            Ov_Value_List found = find_connected_objects(Get_Translated_Location(link), object_points, next_points,
                                                         ignore_directional);
            // Objects of earlier rings are dropped too, so each object belongs to the first ring
            // that reaches it and a loop runs out of new objects.
            for (const Ov_Object& object : Objects_In(found))
                if (seen.Add(object))
                    next.Add(Ov_Value_Of(object));
        }
        frontier = next;
    }
    // Only the last ring is the answer; the objects passed on the way are not part of it, and a
    // chain that ends early leaves the list empty.
    return frontier;
}

// The same ring-by-ring walk as follow_chain, but reading through the Context's slot access and
// searching the group the guide's location refers to at every step. With allow_reverse the
// candidates may be reverse markers. The result is the last ring, while visited collects the
// objects of all rings for callers that forbid the whole chain.
Ov_Value_List follow_chain_in_context(Context& context, const Ov_Inter_Location& guide,
                                      const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
                                      const Ov_Value_List& next_points, bool allow_reverse, std::int32_t steps,
                                      Ov_Value_List& visited)
{
    // The caller's list is replaced, not extended, even when the guide turns out to be invalid.
    visited = Ov_Value_List::New_Empty_List();
    if (!guide.Is_Valid())
        return Ov_Value_List::New_Empty_List();
    Ov_Object group = guide.Get_Ref_Obj();
    Ov_Value_List frontier = Ov_Value_List::New_Empty_List();
    find_connected_candidates(context.Slot_Access(), group, guide, object_points, guide_points, allow_reverse,
                              frontier);
    Object_Set seen;
    for (const Ov_Object& object : Objects_In(frontier)) {
        visited.Add(Ov_Value_Of(object));
        // Remembered without its marker, so that a line met here is not taken again from its other
        // end in a later ring.
        seen.Add(Plain_Object(object));
    }
    for (std::int32_t step = 2; step <= steps && frontier.Is_Valid(); ++step) {
        Ov_Value_List next = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& link : Objects_In(frontier)) {
            Ov_Value_List found = Ov_Value_List::New_Empty_List();
            find_connected_candidates(context.Slot_Access(), group, Get_Translated_Location(link), object_points,
                                      next_points, allow_reverse, found);
            for (const Ov_Object& object : Objects_In(found)) {
                Ov_Object plain = Plain_Object(object);
                // Whichever of a line and its marker is met first wins; the other is passed over.
                if (!seen.Add(plain))
                    continue;
                visited.Add(Ov_Value_Of(plain));
                // The marker itself goes on, not the object it reverses: the next step takes its
                // location from it, and Chain_Difference looks for a marker in the returned ring.
                next.Add(Ov_Value_Of(object));
            }
        }
        frontier = next;
    }
    return frontier;
}

namespace {

// [SECTION] Computing

// The objects reached from the guide item: an object from its translated location, a
// location from itself; no value for anything else.
Ov_Value Chain_From(const Ov_Value& item, const Chain_Reads& chain, std::int32_t steps)
{
    Ov_Inter_Location guide;
    if (Ov_Object::Holds_Type(item))
        guide = Get_Translated_Location(Ov_Object(item));
    else if (Ov_Inter_Location::Holds_Type(item))
        guide = Ov_Inter_Location(item);
    else
        return Ov_No_Value;
    Ov_Value_List found = follow_chain(guide, chain.guide_points, chain.object_points, chain.next_points,
                                       chain.ignore_directional, steps);
    // Nothing reached is the list without data, whose value (a null wrapper) tests false
    // while still being a value, unlike no value.
    return Ov_Value_Of(found.Is_Valid() ? found : Ov_Value_List());
}

// Evaluates the length first, then the guide, and follows one chain per guide item. The shape of
// the result depends on the guide: a single item gives a flat list of reached objects, several
// give a list of such results.
Ov_Value Compute_Find_Chain(Ov_Object& self, Evaluation_Environment& environment)
{
    Chain_Reads chain = Read_Chain(self);
    Ov_Value length = evaluate_description(environment, chain.length);
    if (!Holds_Integer(length)) {
        Report_Bad_Length();
        return Ov_No_Value;
    }
    std::int32_t steps = length.Payload_Int();
    Ov_Value guide = evaluate_description(environment, chain.guide);
    if (Ov_Value_List::Holds_Type(guide)) {
        std::vector<Ov_Value> items = Ov_Items_In(guide);
        // A list of one is treated like its item: guide [A] gives the objects reached from A, not
        // a list around them, and an empty guide list gives no value.
        if (items.size() < 2)
            return items.empty() ? Ov_No_Value : Chain_From(items.front(), chain, steps);
        Ov_Value_List each = Ov_Value_List::New_Empty_List();
        // One entry is added per item, in the order of the items, so that results can be matched
        // with guides by position.
        for (const Ov_Value& item : items)
            each.Add(Chain_From(item, chain, steps));
        return Ov_Value_Of(each);
    }
    return Chain_From(guide, chain, steps);
}

// [SECTION] Difference

Context With_Nodes(Context context, const Ov_Object& description, Ov_Slot_Key key, const Ov_Value* replicated)
{
    // The Context came by value, so these nodes do not reach the caller's. The replicate node is
    // left out when no value is being replicated, as for the direction flag.
    context.Add_Assemble_Node();
    context.Add_Object_Node(description, key);
    if (replicated)
        context.Add_Replicate_Node(*replicated);
    return context;
}

// Serves both Change and Replace, which share no type here but both offer To_Wrapper.
Ov_Value Record_Value(const auto& record)
{
    return Ov_Value(record.To_Wrapper());
}

// The backward search from the demonstrated object toward the guides that reach it.
class Chain_Search {
public:
    // Keeps references to the caller's records and Context, so a search must not outlive the call
    // that makes it. The demonstrated object becomes the first ring.
    Chain_Search(Ov_Value_List& records, Context& context, const Ov_Object& description, const Ov_Object& reached,
                 std::int32_t length)
        : records(records), context(context), description(description), chain(Read_Chain(description)),
          group(drawing_group_of(context, reached)), length(length)
    {
        // Only a guide that computes to an object can be recognised on the way back. For a
        // location or a list current_guide stays null, and no change of length is offered.
        Ov_Value guide = context.Compute(chain.guide);
        if (Ov_Object::Holds_Type(guide))
            current_guide = ghost_or_object(Ov_Object(guide));
        // New guides come with a new length and new guide points, so they are offered only when
        // the length is a stored number rather than a description, and when first and later links
        // attach at the same points.
        extend = Holds_Integer(chain.length) && chain.next_points == chain.guide_points;
        visited = Ov_Value_List::New_Empty_List();
        // The demonstrated object is visited from the start: the search cannot return through it,
        // and no explanation of a guide may rest on it.
        Visit(Plain_Object(reached));
        frontier.push_back(reached);
    }

    // Each round moves one link further from the demonstrated object, so step is the length a
    // chain would have if its guide were found in that round. Every new ring holds only unvisited
    // objects, which are then marked, so the rounds run out even in a loop.
    void Run()
    {
        for (std::int32_t step = 1; !frontier.empty(); ++step) {
            Ov_Value_List next = Ov_Value_List::New_Empty_List();
            for (const Ov_Object& link : frontier)
                Step_Back_From(link, step, next);
            // Two links may lead back to the same object, and one link may find it by guide points
            // and next points alike; without this its candidates would be offered more than once.
            List_Remove_Duplicate_Objects(next);
            frontier.clear();
            for (const Ov_Object& object : Objects_In(next)) {
                // Marked only after the whole ring is gathered, so the links of one ring do not
                // hide candidates from each other.
                Visit(Plain_Object(object));
                frontier.push_back(object);
            }
        }
        // Plain changes come after the finer explanations, which went straight into the records,
        // and those of the length come before those of the guide.
        for (const Ov_Value& record : Ov_Items_In(length_changes))
            records.Add(record);
        for (const Ov_Value& record : Ov_Items_In(guide_changes))
            records.Add(record);
    }

private:
    void Visit(const Ov_Object& plain)
    {
        if (seen.Add(plain))
            visited.Add(Ov_Value_Of(plain));
    }

    // The candidates, without those forbidden or already visited.
    std::vector<Ov_Object> Unvisited(const Ov_Value_List& candidates) const
    {
        std::vector<Ov_Object> kept;
        for (const Ov_Object& object : Objects_In(candidates))
            if (!context.Is_Forbidden(object) && !seen.Holds(Plain_Object(object)))
                kept.push_back(object);
        return kept;
    }

    // Compares the objects as they are, without taking a marker for the object it reverses.
    static bool Holds(const std::vector<Ov_Object>& objects, const Ov_Object& object)
    {
        for (const Ov_Object& held : objects)
            if (held == object)
                return true;
        return false;
    }

    // Searches twice from the link: by guide points for objects that could be the guide, and by
    // next points for objects that could be an earlier link.
    void Step_Back_From(const Ov_Object& link, std::int32_t step, Ov_Value_List& next)
    {
        Ov_Inter_Location location;
        Get_Translated_Location_In_Context(location, context, link);
        Ov_Value_List guides = Ov_Value_List::New_Empty_List();
        // The point lists stand in the opposite order to the forward walk, because here the link's
        // own location is the attached end and the candidates are the objects before it. Without a
        // group nothing is found and the search ends after the first round.
        if (group.Is_Valid())
            find_connected_candidates(context.Slot_Access(), group, location, chain.guide_points, chain.object_points,
                                      false, guides);
        // Taken before the next-point results are appended below, since those are links and not
        // possible guides.
        std::vector<Ov_Object> before = Unvisited(guides);
        bool reaches_guide = current_guide.Is_Valid() && Holds(before, current_guide);
        // At the present length every candidate could replace the guide. When the present guide is
        // among them, found is set so that no other length is offered afterwards.
        if (!before.empty() && step == length) {
            found = found || reaches_guide;
            for (const Ov_Object& guide : before)
                Offer_Guide(guide);
        }
        // The present guide is right but the length is not. With length 3 and the object one link
        // from the guide, step 1 offers length 1; found then stops any further length from being
        // offered.
        if (!before.empty() && step != length && !found && reaches_guide) {
            found = true;
            Offer_Length(step);
        }
        if (extend && step > 1)
            Offer_New_Guides(location, before, step);
        Ov_Value_List previous = Ov_Value_List::New_Empty_List();
        if (group.Is_Valid())
            find_connected_candidates(context.Slot_Access(), group, location, chain.next_points, chain.object_points,
                                      false, previous);
        guides.Append(previous);
        // Both searches feed the next ring, since an object joined at either set of points may
        // have further links before it.
        for (const Ov_Object& object : Unvisited(guides))
            next.Add(Ov_Value_Of(object));
    }

    void Offer_Guide(const Ov_Object& guide)
    {
        Context there = With_Nodes(context, description, GUIDE_OBJECT, &chain.guide);
        // The guide must not be explained by means of the objects the chain itself passes. The
        // offered guide is not among them, as candidates were filtered against the visited
        // objects.
        there.Forbid_Objects(visited);
        there.Call_Difference_Method(records, chain.guide, Ov_Value_Of(guide));
        // Held back until Run ends, while the explanations from the call above are already in the
        // records.
        guide_changes.Add(Record_Value(Change(there, chain.guide, Ov_Value_Of(guide), false)));
    }

    // Offers the step count as the new length, both for the length's own description to explain
    // and as a plain change.
    void Offer_Length(std::int32_t step)
    {
        Context there = With_Nodes(context, description, Ov_PATH_LENGTH, &chain.length);
        there.Forbid_Objects(visited);
        there.Call_Difference_Method(records, chain.length, Ov_Value(step));
        length_changes.Add(Record_Value(Change(there, chain.length, Ov_Value(step), false)));
    }

    // A chain of this length from an object aligned with the link, by the compound names at
    // which they line up.
    void Offer_New_Guides(const Ov_Inter_Location& location, const std::vector<Ov_Object>& before,
                          std::int32_t step)
    {
        // Alignment is sought by single point names, so the chain's names are expanded first.
        Ov_Value_List wanted = Ov_Value_List::New_Empty_List();
        expand_point_names(wanted, chain.object_points);
        Ov_Value_List objects = Ov_Value_List::New_Empty_List();
        Ov_Value_List candidate_names = Ov_Value_List::New_Empty_List();
        Ov_Value_List location_names = Ov_Value_List::New_Empty_List();
        Ov_Value_List expanded_names = Ov_Value_List::New_Empty_List();
        if (group.Is_Valid())
            find_aligned_candidates(context.Slot_Access(), location, group, wanted, objects, candidate_names,
                                    location_names, expanded_names);
        std::vector<Ov_Value> names = Ov_Items_In(candidate_names);
        std::vector<Ov_Value> on_link = Ov_Items_In(location_names);
        std::vector<Ov_Value> candidates = Ov_Items_In(objects);
        // The three lists run in parallel, one position per candidate; the shortest bounds the
        // loop.
        for (std::size_t i = 0; i < candidates.size() && i < names.size() && i < on_link.size(); ++i) {
            Ov_Object candidate = Ov_Object_In(candidates[i]);
            Ov_Value_List link_names = Ov_Value_List::New_Empty_List();
            expand_point_names(link_names, Ov_List_In(on_link[i]));
            // Skips candidates that are already connected to this link, forbidden, or part of the
            // walked chain, and those lining up at the very points the Context is explaining,
            // which would explain the points by themselves.
            if (Holds(before, candidate) || context.Is_Forbidden(candidate) ||
                context.Explained_Points_Equal(link_names) || seen.Holds(Plain_Object(candidate)))
                continue;
            Offer_Aligned_Guide(candidate, Ov_List_In(names[i]), step);
        }
    }

    // Adds one record holding a list of three parts: the new length, the new guide points, and the
    // ways to explain the new guide. They belong together, because the new guide lines up at these
    // points and at this step. For a chain of length 2 and a candidate met at step 3, the parts
    // are 2 to 3, the old points to the compound names, and the explanations of the candidate.
    void Offer_Aligned_Guide(const Ov_Object& candidate, const Ov_Value_List& names, std::int32_t step)
    {
        Context assembled = context;
        assembled.Add_Assemble_Node();
        // Every part starts from a copy with the assemble node already added and differs only in
        // the slot it names.
        auto at = [&](Ov_Slot_Key key) {
            Context there = assembled;
            there.Add_Object_Node(description, key);
            return there;
        };
        // The reduction to compound names works on the list it is given, so it gets a copy and the
        // candidate's own names stay whole.
        Ov_Value_List compound = names.Copy();
        compound_names_only(compound);
        Ov_Value_List change = Ov_Value_List::New_Empty_List();
        change.Add(Record_Value(Replace(at(Ov_PATH_LENGTH), chain.length, Ov_Value(step))));
        change.Add(Record_Value(Replace(at(GUIDE_POINTS), Ov_Value_Of(chain.guide_points), Ov_Value_Of(compound))));
        Context guided = at(GUIDE_OBJECT);
        guided.Forbid_Objects(visited);
        guided.Set_Explained_Slot(Ov_Slot_Key{});
        Ov_Value_List explained = Ov_Value_List::New_Empty_List();
        expand_point_names(explained, compound);
        // Set in expanded form because Chain_Forbidden expands a chain's points before comparing
        // them with these.
        guided.Set_Explained_Points(explained);
        Ov_Value_List explanation = Ov_Value_List::New_Empty_List();
        guided.Call_Difference_Method(explanation, chain.guide, Ov_Value_Of(candidate));
        // The plain change to the candidate closes the list, so there is one way to explain it
        // even when the call above adds none.
        explanation.Add(Record_Value(Change(guided, chain.guide, Ov_Value_Of(candidate), false)));
        change.Add(Ov_Value_Of(explanation));
        records.Add(Ov_Value_Of(change));
    }

    Ov_Value_List& records;
    Context& context;
    Ov_Object description;
    Chain_Reads chain;
    // The drawing group of the demonstrated object; every backward search stays within it.
    Ov_Object group;
    // The evaluated length, unlike chain.length, which is as stored.
    std::int32_t length;
    Ov_Object current_guide;
    bool extend = false;
    // Whether the present guide has turned up, at the present length or at one already offered.
    bool found = false;
    // Filled together with visited by Visit: this one for quick tests, the list for forbidding the
    // objects in a Context.
    Object_Set seen;
    Ov_Value_List visited;
    // Keeps markers as they were found, while seen and visited hold the plain objects.
    std::vector<Ov_Object> frontier;
    Ov_Value_List length_changes = Ov_Value_List::New_Empty_List();
    Ov_Value_List guide_changes = Ov_Value_List::New_Empty_List();
};

// Explains a demonstrated object in two ways: by ignoring the direction of lines, when it is a
// reversed directional line, and by the backward search, which runs in either case.
void Chain_Difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    // Only an object is reached along a chain; a location or a list is explained elsewhere.
    if (!Ov_Object::Holds_Type(value))
        return;
    Ov_Object reached(value);
    Chain_Reads chain = Read_Chain(self);
    Ov_Value length = context.Compute(chain.length);
    if (!Holds_Integer(length)) {
        Report_Bad_Length();
        return;
    }
    std::int32_t steps = length.Payload_Int();
    // A marker of a directional line stands for following it against its direction, which matters
    // only while the chain respects directions.
    if (!chain.ignore_directional && Is_Instance_Of_Prototype(reached, Reverse_Marker)) {
        Ov_Object line = Ov_Object_In(reached.Get(REVERSE_OBJECT, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        if (line.Is_Valid() && Flag_In(line.Get(Ov_DIRECTIONAL, Ov_LENIENT_READ))) {
            Ov_Inter_Location guide;
            guide_location(guide, chain.guide, context);
            Ov_Value_List visited;
            // Walks with reversing allowed to see whether the present guide and length would then
            // reach the marker; only the end ring is used here.
            Ov_Value_List ends = follow_chain_in_context(context, guide, chain.guide_points, chain.object_points,
                                                         chain.next_points, true, steps, visited);
            if (ends.Find(value)) {
                Context there = With_Nodes(context, self, IGNORE_DIRECTIONAL, nullptr);
                // Direction is a plain flag with nothing to explain further, so a Replace of false
                // by true is enough.
                records.Add(Record_Value(Replace(there, Ov_Value(false), Ov_Value(true))));
            }
        }
    }
    // Steps count from 1, so for a length of 0 or less no round matches it and no plain change of
    // guide is offered, though a new length still can be.
    Chain_Search(records, context, self, reached, steps).Run();
}

// [SECTION] Forbidding, matching and wording

bool Chain_Forbid(Context& context, Ov_Object& self)
{
    Chain_Reads chain = Read_Chain(self);
    // The guide's own description decides first; when it cannot be forbidden, the chain cannot
    // either.
    if (!context.Forbid_By_Description(chain.guide))
        return false;
    Ov_Inter_Location guide;
    guide_location(guide, chain.guide, context);
    Ov_Value length = context.Compute(chain.length);
    if (!guide.Is_Valid() || !Holds_Integer(length))
        return false;
    Ov_Value_List visited;
    follow_chain_in_context(context, guide, chain.guide_points, chain.object_points, chain.next_points,
                            chain.ignore_directional, length.Payload_Int(), visited);
    // Forbids every object on the way, not only the ends: a chain of length 3 through A and B to C
    // forbids all three.
    context.Forbid_Objects(visited);
    return true;
}

bool Chain_Forbidden(Ov_Object& self, Context& context)
{
    Chain_Reads chain = Read_Chain(self);
    // Tests the stored value: a fixed location in the slot makes the chain forbidden, while a
    // description that computes a location goes on to the tests below.
    if (Ov_Inter_Location::Holds_Type(chain.guide))
        return true;
    Ov_Value guide = context.Compute(chain.guide);
    // The guide is looked up by its ghost where it has one, the same form in which Chain_Search
    // compares guides.
    if (Ov_Object::Holds_Type(guide) && context.Is_Forbidden(ghost_or_object(Ov_Object(guide))))
        return true;
    Ov_Value_List expanded = Ov_Value_List::New_Empty_List();
    expand_point_names(expanded, chain.guide_points);
    if (context.Explained_Points_Equal(expanded))
        return true;
    expand_point_names(expanded, chain.next_points);
    return context.Explained_Points_Equal(expanded);
}

bool Chain_Match(Ov_Object& self, Ov_Object& other, Context& context)
{
    if (other == self)
        return true;
    // A connection is accepted beside a chain, since it can stand for a chain of a single link.
    bool chain_kind = Is_Instance_Of_Prototype(other, Chain_Command);
    if (!chain_kind && !Is_Instance_Of_Prototype(other, Connect_Command))
        return false;
    Chain_Reads mine = Read_Chain(self);
    Chain_Reads theirs = Read_Chain(other);
    // A connection has no next points: it is taken as having the chain's own.
    if (!chain_kind)
        theirs.next_points = mine.next_points;
    // The point names are compared as stored, without expanding them.
    if (theirs.guide_points != mine.guide_points || theirs.object_points != mine.object_points ||
        theirs.ignore_directional != mine.ignore_directional || theirs.next_points != mine.next_points)
        return false;
    Ov_Inter_Location my_guide;
    Ov_Inter_Location their_guide;
    guide_location(my_guide, mine.guide, context);
    guide_location(their_guide, theirs.guide, context);
    if (my_guide == their_guide)
        return true;
    Ov_Value my_length = context.Compute(mine.length);
    if (!chain_kind)
        return my_length == Ov_Value(1);
    return my_length == context.Compute(theirs.length);
}

// Builds the sentence in pieces for the length and the guide, the two slots Chain_Search offers
// with a replicate node. A change of length from 2 to 3 reads "The length of the path has changed
// from 2 to 3".
Ov_Value_List Chain_Dialog(Context&, Ov_Object& self, std::uint16_t key, Ov_Value& old_value, Ov_Value& new_value)
{
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    auto noun = [](const Ov_Value& value) { return Ov_Value_List::Holds_Type(value) ? " objects" : " object"; };
    if (key == int{Ov_PATH_LENGTH}) {
        pieces.Add("The length of the path has changed from ").Add(old_value.As_Text());
        pieces.Add(" to ").Add(new_value.As_Text());
    } else if (key == int{GUIDE_OBJECT}) {
        pieces.Add("The starting point of the path has changed from the")
            .Add(noun(old_value))
            .Add(" marked in blue to the")
            .Add(noun(new_value))
            .Add(" marked in red");
    } else {
        // The name may be null, and an empty text then takes its place.
        const char* name = self.Get_Name();
        pieces.Add("ERROR: Unknown key passed to ").Add(name ? name : "").Add(".");
    }
    return pieces;
}

}  // namespace

// The functions named here have internal linkage, so other files cannot call them by name, unlike
// the two follow functions above.
KELVO_DESCRIPTION_METHOD(Compute_Method, Compute_Find_Chain);
KELVO_DESCRIPTION_METHOD(Difference_Method, Chain_Difference);
KELVO_DESCRIPTION_METHOD(Forbid_Method, Chain_Forbid);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, Chain_Forbidden);
KELVO_DESCRIPTION_METHOD(Matching_Method, Chain_Match);
KELVO_DESCRIPTION_METHOD(Sub_Dialog_Method, Chain_Dialog);
