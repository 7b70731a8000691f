// Describing numbers, locations and other values (see Value_Descriptions.h). Each describer
// first asks the Context whether a description already yields the value.

#include <cstdlib>
#include <iostream>
#include <vector>

#include "behaviour_data/Align_Leaf.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Choosing_Predicates.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Object_Leaf.h"
#include "descriptions/Context_Locations.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Value_Descriptions.h"
#include "descriptions/Value_Reads_internal.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "descriptions/geometry/Point_Name.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace description_reads;

namespace {

// What the Context already knows to yield the value, when it may be taken: a source found
// earlier makes any taken, else one the decision under revision does not stand for.
bool Accept_Source(Describe_Arguments& a)
{
    Ov_Value source = a.context.Find_Source_Object(a.value);
    if (!source.Has_Value())
        return false;
    Ov_Object described = Ov_Object_In(source);
    // While a.found is still false, a source that is not an object is refused as well, because
    // only an object can be put to Replicate_Matches. On a refusal a is left unchanged, and the
    // describer goes on to search for itself.
    if (!a.found && !(described.Is_Valid() && !a.context.Replicate_Matches(described)))
        return false;
    a.found = true;
    a.result = source;
    return true;
}

// The key holders of the object's VALUE_SLOTS.
std::vector<Key_Holder> Value_Slots(const Ov_Object& object)
{
    std::vector<Key_Holder> holders;
    for (const Ov_Value& item : Ov_Items_In(object.Get(VALUE_SLOTS, Ov_LENIENT_READ)))
        if (Key_Holder::Holds_Type(item))
            holders.push_back(Key_Holder(item));
    return holders;
}

// A slot's value as it was: through the Context's layer for a ghost.
Ov_Value Slot_As_It_Was(const Context& context, const Ov_Object& highlighted, const Ov_Object& owner, Ov_Slot_Key key)
{
    // The test is on the highlighted object but the slot is read from its owner, so callers must
    // pass both and not the owner twice.
    if (has_actual_object(highlighted))
        return context.Slot_Access().Get(owner, key, Ov_LENIENT_READ);
    return owner.Get(key, Ov_LENIENT_READ);
}

// The slot is stored as a wrapped key holder, not as a number, which is the layout
// convert_property brings old fetches to.
Ov_Object Fetch_Of(const Ov_Object& object, const Key_Holder& holder)
{
    Ov_Object fetch = Fetch_Command.Create();
    fetch.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object)).Set(Ov_SLOT_FOR_VALUE, Ov_Value(holder.To_Wrapper()));
    return fetch;
}

// Boxes the value in a new Holder_Command, which gives it an object and a slot (Ov_VALUE) of its
// own. describe_number needs this to tell a leaf which place in the sum it stands for.
Ov_Object Holding(const Ov_Value& value)
{
    Ov_Object holder = Holder_Command.Create();
    holder.Set(Ov_VALUE, value);
    return holder;
}

Ov_Value_List Negated(bool as_line, const Ov_Value_List& names)
{
    Ov_Value_List negated = Ov_Value_List::New_Empty_List();
    negate_point_names(negated, as_line, names);
    return negated;
}

// The names both fix, from the points found (R) and the points the change kept (S).
Ov_Value_List Fixed_Points(bool as_line, const Ov_Value_List& found, const Ov_Value_List& kept)
{
    // Negated returns a new list, so the intersection, which changes its first argument, leaves
    // found as it was. describe_location still counts the names in found after this call.
    Ov_Value_List fixed = Negated(as_line, found);
    intersect_point_names(fixed, kept);
    return Negated(as_line, fixed);
}

Ov_Value Connect_To(const Ov_Inter_Location& location, const Ov_Value_List& names)
{
    // Both point lists carry the same names, but the second is a copy, so that a later change to
    // one list does not show in the other.
    return Connect(location, names, names.Copy(), false).To_Value();
}

Ov_Value_List Nothing_Fixed(bool as_line)
{
    // One name for each of the four coordinates, in the terms of the location's own shape: end
    // points for a line, sides and sizes for a box.
    Ov_Value_List names = Ov_Value_List::New_Empty_List();
    if (as_line) {
        for (Point_Name name : {Point_Name::NOT_X1, Point_Name::NOT_X2, Point_Name::NOT_Y1, Point_Name::NOT_Y2})
            names.Add(Point_Name_Value(name));
    } else {
        for (Point_Name name : {Point_Name::NOT_LEFT, Point_Name::NOT_WIDTH, Point_Name::NOT_TOP, Point_Name::NOT_HEIGHT})
            names.Add(Point_Name_Value(name));
    }
    return names;
}

}  // namespace

// Builds a sum whose alternatives come ever closer to the number. The first is the plain constant,
// and each later one is a slot's value plus the difference left over. For 30 with slots 25, 28 and
// 35, the alternatives are 30, then 5 + slot, then 2 + slot; 35 is 5 away and no longer an
// improvement.
void describe_number(Describe_Arguments& a)
{
    if (Accept_Source(a))
        return;
    std::int32_t number = Ov_Int_Or_Zero(a.value);
    Ov_Value_List alternatives = Ov_Value_List::New_Empty_List();
    alternatives.Add(Ov_Value_Of(Ov_List_Of({Ov_Value_Of(Holding(number))})));
    // Worked out in 64 bits, because the absolute value of the lowest 32-bit number, and the
    // difference of two 32-bit numbers, may not fit in 32. For the number 0 the best is 0 at once,
    // so no slot can beat it and the constant stays alone.
    std::int64_t best = std::llabs(static_cast<std::int64_t>(number));
    // A list of its own, since the ghosts are appended to it and forbidden objects dropped from
    // it, while the leaves below are still given a.highlighted and a.ghosts.
    Ov_Value_List objects = Ov_List_Of(Ov_Items_In(a.highlighted));
    objects.Append(Ov_List_Of(Ov_Items_In(a.ghosts)));
    Drop_Forbidden_Objects(a.context, objects);
    bool slot_used = false;
    for (const Ov_Value& item : Ov_Items_In(objects)) {
        Ov_Object object = Ov_Object_In(item);
        Ov_Object owner = Describable_Object(object);
        if (!owner.Is_Valid()) {
            std::cout << "** ERROR ** destroyed object in highlight list" << std::endl;
            continue;
        }
        for (const Key_Holder& holder : Value_Slots(owner)) {
            Ov_Value slot = Slot_As_It_Was(a.context, object, owner, holder.Get_Key());
            if (!Ov_Is_Whole_Number(slot))
                continue;
            std::int64_t difference = static_cast<std::int64_t>(number) - Ov_Int_Or_Zero(slot);
            // The distance must shrink strictly, so of two slots equally near the first one met
            // wins. In automatic mode only an exact match counts.
            if (std::llabs(difference) >= best || (a.mode == Describe_Automatic && difference != 0))
                continue;
            best = std::llabs(difference);
            Ov_Value_List alternative = Ov_Value_List::New_Empty_List();
            if (difference != 0)
                alternative.Add(Ov_Value_Of(Holding(Wrapped_Int(difference))));
            Ov_Object fetch_holder = Holding(Ov_Value_Of(Fetch_Of(object, holder)));
            alternative.Add(Ov_Value_Of(fetch_holder));
            alternatives.Add(Ov_Value_Of(alternative));
            // The restrictions go on there and not on a.context, which the remaining slots and
            // objects are still tested against.
            Context there = a.context;
            there.Forbid_Object(object);
            there.Set_Explained_Slot(holder.Get_Key());
            // A leaf is added for every alternative as it is made, including those that a nearer
            // slot overtakes later.
            a.leaves.Add(Ov_Value(
                Object_Leaf(there, a.highlighted, a.ghosts, false, fetch_holder, Ov_VALUE, object, holder).To_Wrapper()));
            slot_used = true;
        }
    }
    Ov_Object sum = Add_Command.Create();
    sum.Set(ALL_ACTIONS, Ov_Value_Of(alternatives));
    // The sum is the result either way. It counts as found only if some slot took part and, unless
    // something was found before, the sum is not what the decision under revision stands for.
    a.found = slot_used && (a.found || !a.context.Replicate_Matches(sum));
    a.result = Ov_Value_Of(sum);
}

void describe_other_value(Describe_Arguments& a)
{
    // A truth value being replaced is taken as a constant straight away, before any source or slot
    // is looked at.
    if (a.mode == Describe_Replacing && a.value.Get_Tag() == Ov_BOOL_TAG) {
        a.found = false;
        a.result = a.value;
        return;
    }
    if (Accept_Source(a))
        return;
    // Only the highlighted objects are searched here; the ghosts are merely passed on to the
    // leaves.
    std::vector<Ov_Value> highlighted = Ov_Items_In(a.highlighted);
    for (std::size_t i = 0; i < highlighted.size(); ++i) {
        Ov_Object object = Ov_Object_In(highlighted[i]);
        if (!object.Is_Valid() || a.context.Is_Forbidden(object))
            continue;
        // The object is examined out of the highlighted list and forbidden.
        std::vector<Ov_Value> others = highlighted;
        // Taken out of a fresh copy on each turn, so just this one object is missing: with A, B, C
        // highlighted and i = 1, the leaf gets A and C.
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        Ov_Value_List without = Ov_List_Of(others);
        Context examining = a.context;
        examining.Forbid_Object(object);
        Ov_Object owner = Describable_Object(object);
        for (const Key_Holder& holder : Value_Slots(owner)) {
            Ov_Value slot = Slot_As_It_Was(a.context, object, owner, holder.Get_Key());
            // The tags must agree as well as the values, so a value of another type never counts
            // as a match.
            if (slot.Get_Tag() != a.value.Get_Tag() || slot != a.value)
                continue;
            Ov_Object fetch = Fetch_Of(object, holder);
            Context there = examining;
            there.Set_Explained_Slot(holder.Get_Key());
            // Added before the test below, so a fetch that is turned down as the result is still
            // offered as a leaf and the search goes on.
            a.leaves.Add(
                Ov_Value(Fetch_Leaf(there, without, a.ghosts, a.candidate_mode, fetch, object, holder).To_Wrapper()));
            if (a.found || !examining.Replicate_Matches(fetch)) {
                a.found = true;
                a.result = Ov_Value_Of(fetch);
                return;
            }
        }
    }
    // No slot was accepted, so the value stands as a constant. Leaves added on the way stay in
    // a.leaves.
    a.found = false;
    a.result = a.value;
}

void describe_location(Describe_Arguments& a)
{
    Ov_Inter_Location location(a.value);
    // Copied because the search below adds to the list, and the Context's own points must not
    // change with it. kept_points preserves the starting state for the two places that go back to
    // it.
    Ov_Value_List found_points = a.context.Location_Points().Copy();
    Ov_Value_List kept_points = found_points.Copy();
    Ov_Value_List sources = Ov_Value_List::New_Empty_List();
    a.context.Find_Location_Sources(a.value, sources, found_points);
    bool as_line = location.Is_As_Line();

    Ov_Value_List fixed = Fixed_Points(as_line, found_points, kept_points);
    // The sources the Context knows settle all four coordinates, yet lead to the action under
    // revision again. They are returned with the location itself as a constant beside them, marked
    // as not found, and no alignment is tried.
    if (found_points.Length() == 4 && !a.found && a.context.Action_Matches_Replicate(a.value, sources, fixed)) {
        sources.Add(Connect_To(location, Negated(as_line, kept_points)));
        a.found = false;
        a.result = Ov_Value_Of(sources);
        return;
    }

    // Alignments with the highlighted objects and the ghosts.
    Ov_Object reference = location.Get_Ref_Obj();
    // The count of settled points starts again from the kept ones, while the sources stay in the
    // list. remembered is the list to fall back on if the alignments have to be given up.
    found_points = kept_points.Copy();
    Ov_Value_List remembered = sources.Copy();
    Ov_Value_List objects = Ov_List_Of(Ov_Items_In(a.highlighted));
    objects.Append(Ov_List_Of(Ov_Items_In(a.ghosts)));
    for (const Ov_Value& item : Ov_Items_In(objects)) {
        Ov_Object object = Ov_Object_In(item);
        if (!object.Is_Valid() || a.context.Is_Forbidden(object))
            continue;
        Context there = a.context;
        there.Forbid_Object(object);
        // In the drawing's coordinates, as the demonstrated place is: a box inside a group, a
        // deck (its flip book) or a reverse marker (its line backwards) lines up with it there.
        Ov_Inter_Location at = shown_location(a.context, object);
        // Coordinates can be compared only within the same reference object, so an object placed
        // in another one is passed over.
        if (!at.Is_Valid() || at.Get_Ref_Obj() != reference)
            continue;
        Ov_Value_List object_points = Ov_Value_List::New_Empty_List();
        Ov_Value_List location_points = Ov_Value_List::New_Empty_List();
        find_alignment_points(at, location, object_points, location_points);
        // An invalid list here means that the object lines up with the location nowhere.
        if (!location_points.Is_Valid())
            continue;
        Ov_Value_List expanded;
        expand_point_names(expanded, object_points);
        there.Set_Explained_Points(expanded);
        intersect_point_names(found_points, location_points);
        Connect alignment(object, object_points, location_points, false);
        sources.Add(alignment.To_Value());
        a.leaves.Add(Ov_Value(Align_Leaf(there, a.highlighted, a.ghosts, a.candidate_mode, alignment, object).To_Wrapper()));
    }

    fixed = Fixed_Points(as_line, found_points, kept_points);
    // The alignments only reproduce the action under revision, so points and sources return to
    // their state before the loop. The leaves made in the loop are kept.
    if (fixed.Is_Valid() && !a.found && a.context.Action_Matches_Replicate(a.value, sources, fixed)) {
        found_points = kept_points.Copy();
        sources = remembered;
    }
    // Four names are needed, one for each coordinate. With fewer, the location itself joins the
    // sources as a constant, and a.found becomes false even if it was true on entry.
    if (found_points.Length() > 3) {
        a.found = true;
    } else {
        a.found = false;
        sources.Add(Connect_To(location, Nothing_Fixed(as_line)));
    }
    a.result = Ov_Value_Of(sources);
}
