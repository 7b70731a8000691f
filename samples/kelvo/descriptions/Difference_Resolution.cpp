#include "descriptions/Difference_Resolution.h"

#include <cstdint>
#include <iostream>

#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Location_Tests.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"

namespace {

Ov_Value Record_Value(const Change& change)
{
    return Ov_Value(change.To_Wrapper());
}

// The first object the value stands for: itself, or a list's first item.
Ov_Object First_Object(const Ov_Value& value)
{
    if (!Ov_Value_List::Holds_Type(value))
        return Ov_Object_In(value);
    Ov_Value_List list(value);
    return list.Length() > 0 ? Ov_Object_In(list.Get_First()) : Ov_Object();
}

Ov_Object Owner_Of(const Ov_Object& object)
{
    return Ov_Object_In(object.Get(Ov_OWNER, Ov_GET_ERROR_VALUE));
}

// The records of a change of the object held in an ITEMS, ITEM_PROTOTYPE or OBJECT_MODIFIED
// slot.
void Records_For_Objects(Context context, const Ov_Object& action, const Ov_Value& old_description,
                         const Ov_Value& new_value, Ov_Value_List& records)
{
    if (Ov_Object::Holds_Type(new_value)) {
        Ov_Object owner = Owner_Of(Ov_Object(new_value));
        if (!owner.Is_Valid())
            std::cout << "** window set to NULL" << std::endl;
        context.Set_Extra_Object(owner);
    }
    context.Add_Replicate_Node(old_description);
    // What the action does to the objects must not explain which objects they are.
    if (action.Is_Instance_Of(Move_Grow_Action) || action.Is_Instance_Of(Change_Property_Action) ||
        action.Is_Instance_Of(Reparent_Action)) {
        auto forbid_for = [&](const Ov_Object& object) {
            context.Set_Current_Object(object);
            context.Forbid_By_Description(action.Get_Without_Error(Ov_VALUE));
        };
        if (Ov_Value_List::Holds_Type(new_value)) {
            Ov_Value_List objects(new_value);
            for (objects.Start(); !objects.Past_Last(); objects.Next())
                forbid_for(Ov_Object_In(objects.Get()));
        } else {
            forbid_for(Ov_Object_In(new_value));
        }
        context.Set_Current_Object(Ov_Object());
    }
    context.Call_Difference_Method(records, old_description, new_value);
    records.Add(Record_Value(Change(context, old_description, new_value, false)));
}

// The records of a change of the value an action gives the object, which is current and,
// since it cannot explain its own value, forbidden meanwhile; other values are looked for
// around the owner the object had before the demonstration. No Change for a location,
// which the alignments explain.
void Records_For_Value(Context context, const Ov_Object& target, const Ov_Value& old_description,
                       const Ov_Value& new_value, Ov_Value_List& records)
{
    context.Set_Current_Object(target);
    Ov_Object owner;
    {
        Ov_Context_Scope hypothetical(&context.Slot_Access());
        owner = Owner_Of(target);
    }
    context.Set_Extra_Object(owner.Is_Valid() ? owner : Owner_Of(target));
    context.Forbid_Object(target);
    context.Add_Replicate_Node(old_description);
    context.Call_Difference_Method(records, old_description, new_value);
    if (!Ov_Inter_Location::Holds_Type(new_value))
        records.Add(Record_Value(Change(context, old_description, new_value, false)));
    context.Unforbid_Object(target);
}

// The records of a change of the value the action gives the first object it modifies (its
// image in the map when it has one); none when it modifies no object.
void Records_For_First_Object(const Context& context, const Ov_Object& action, const Object_Map& map,
                              const Ov_Value& old_description, const Ov_Value& new_value, Ov_Value_List& records)
{
    Ov_Object target = First_Object(context.Compute(action.Get_Without_Error(Ov_OBJECT_MODIFIED)));
    if (!target.Is_Valid())
        return;
    if (Ov_Object image = map.Get(target); image.Is_Valid())
        target = image;
    Records_For_Value(context, target, old_description, new_value, records);
}

// A move paired by the objects it moves, with the steps of other objects (the deck's next
// card dealt again), may have been shown to another place as well: where the old
// description would not put the demonstrated object. Then its place gets an alternatives
// list of its own, made as for a move of that object to that place, so that the new place
// is described or asked about rather than dropped.
void Add_Records_For_Another_Place(const Ov_Object& event, const Ov_Value& new_description,
                                   const Context_Slot_Access& layer, Ov_Object action, Ov_Value_List& result)
{
    Ov_Object matching = Ov_Object_In(action.Get_Without_Error(MATCHING_ACTION));
    if (!action.Is_Instance_Of(Move_Grow_Action) || !matching.Is_Valid() ||
        Ov_Int_Or_Zero(action.Get_Without_Error(CHANGED_SLOT)) != int{Ov_OBJECT_MODIFIED})
        return;
    Ov_Value place = matching.Get_Without_Error(Ov_VALUE);
    Ov_Object moved = Ov_Object_In(matching.Get_Without_Error(Ov_OBJECT_MODIFIED));
    if (!moved.Is_Valid() || !Ov_Inter_Location::Holds_Type(place))
        return;
    Context context(event, new_description, layer);
    context.Add_Action_Node(action, Ov_VALUE);
    Ov_Value old_description = action.Get_Without_Error(Ov_VALUE);
    Context for_moved = context;
    for_moved.Set_Current_Object(moved);
    if (comparable_location(for_moved.Compute(old_description)) == comparable_location(place))
        return;
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    Records_For_Value(context, moved, old_description, place, records);
    action.Set(Ov_VALUE, old_description, Ov_SET_MAY_CREATE);
    if (!records.Empty())
        result.Add(Ov_Value(records.To_Wrapper()));
}

}  // namespace

void change_records_for_similar(const Ov_Object& event, const Ov_Value& new_description,
                                const Context_Slot_Access& layer, const Object_Map& map, Ov_Value_List& similar)
{
    Remembered_Connection_Searches searches;  // the drawing stands still while the learner works
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    Ov_Value_List walk = similar;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Value_List records = Ov_Value_List::New_Empty_List();
        Ov_Object action = Ov_Object_In(walk.Get());
        if (action.Is_Valid()) {
            Context context(event, new_description, layer);
            Ov_Slot_Key key(static_cast<std::uint16_t>(Ov_Int_Or_Zero(action.Get_Without_Error(CHANGED_SLOT))));
            context.Add_Action_Node(action, key);
            Ov_Object matching = Ov_Object_In(action.Get_Without_Error(MATCHING_ACTION));
            Ov_Value new_value = matching.Is_Valid() ? matching.Get_Without_Error(key)
                                                     : action.Get_Without_Error(CHANGED_VALUE);
            Ov_Value old_description = action.Get_Without_Error(key);
            if (key == Ov_ITEMS || key == Ov_ITEM_PROTOTYPE || key == Ov_OBJECT_MODIFIED)
                Records_For_Objects(context, action, old_description, new_value, records);
            else if (key == Ov_VALUE)
                Records_For_First_Object(context, action, map, old_description, new_value, records);
            // The difference methods may have written into the slot.
            if (key != Ov_Slot_Key{})
                action.Set(key, old_description, Ov_SET_MAY_CREATE);
        }
        result.Add(Ov_Value(records.To_Wrapper()));
        if (action.Is_Valid())
            Add_Records_For_Another_Place(event, new_description, layer, action, result);
    }
    similar = result;
}
