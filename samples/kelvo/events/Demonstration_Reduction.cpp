/*
 * Turns a recorded demonstration, a mixed list of actions and events, into a short list of actions
 * that give its net effect, then prepares those actions for generalising. reduce_demonstration
 * runs a Reducer over the list: each item is replaced in place by steps on single objects, and
 * each new step absorbs or cancels earlier steps on the same object. The creations that survive
 * are then completed by finish_creation, which reads the whole reduced list and so has to run
 * after the reduction. merge_similar_actions is a separate pass that joins steps doing the same
 * thing to different objects into one step with a list of objects. Steps are shared objects:
 * setting a slot through one handle shows in each list that holds the step.
 */
#include "events/Demonstration_Reduction.h"

#include <cstdint>
#include <list>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Point_List_Operations.h"
#include "events/Action_Steps.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// [SECTION] Shared helpers
// [SECTION] The reducer: the common rule, the action reducers, the event reducers
// [SECTION] Finishing creations
// [SECTION] Merging similar steps

namespace {

// [SECTION] Shared helpers

bool Is(const Ov_Object& object, const Ov_Object& prototype)
{
    return Is_Instance_Of_Prototype(object, prototype);
}

// Compares the objects held, not the values as such. Owners are compared this way, since a change
// of owner matters only when it is a different object.
bool Same_Object(const Ov_Value& a, const Ov_Value& b)
{
    return Ov_Object_In(a) == Ov_Object_In(b);
}

// The start value of the move that places a newly created object, which had no location before.
// Merge hands it on to later moves of the object, so their merged step still starts from nowhere.
Ov_Value Empty_Location()
{
    return Ov_Value(Ov_Inter_Location().To_Wrapper());
}

// One object of a step with its values before and after.
struct Object_Change {
    Ov_Object object;
    Ov_Value old_value;
    Ov_Value new_value;
};

// The objects of a demonstrated step with their OLD_VALUE and VALUE: parallel lists for a
// list of objects, the values themselves for one object. Items that are no valid objects
// (a description that selected nothing) are left out.
std::vector<Object_Change> Changes_Of(const Ov_Object& step)
{
    Ov_Value modified = step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    bool list_form = Ov_Value_List::Holds_Type(modified);
    std::vector<Ov_Value> objects = list_form ? Ov_Items_In(modified) : std::vector<Ov_Value>{modified};
    // The loop below indexes olds and news by the object's position, so both are asked for with
    // the same list form and count as the objects.
    std::vector<Ov_Value> olds = entries_in_step(step.Get(Ov_OLD_VALUE, Ov_LENIENT_READ), list_form, objects.size());
    std::vector<Ov_Value> news = entries_in_step(step.Get(Ov_VALUE, Ov_LENIENT_READ), list_form, objects.size());
    std::vector<Object_Change> changes;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Ov_Object object = Ov_Object_In(objects[i]);
        // The index i still advances over a skipped item, which keeps the remaining objects paired
        // with their own values.
        if (object.Is_Valid())
            changes.push_back({object, olds[i], news[i]});
    }
    return changes;
}

// Whether a change of the kind from one value to the other changes nothing.
bool Unchanged(const Ov_Object& kind, const Ov_Value& old_value, const Ov_Value& new_value)
{
    // An owner is compared by object identity; locations, property values and card orders are
    // compared by value.
    if (kind == Reparent_Action)
        return Same_Object(old_value, new_value);
    return old_value == new_value;
}

// The flip book's deck (its owner) for a flip book, else the object.
Ov_Object Owner_Outside_Flip_Book(const Ov_Object& object)
{
    // Anything that is not a flip book comes back as it is, the null object included, so callers
    // may pass an owner they have not checked.
    if (object.Is_Valid() && Is(object, Ov_Flip_Book_Group))
        return object.Get_Owner();
    return object;
}

// [SECTION] The reducer: the common rule, the action reducers, the event reducers

class Reducer {
public:
    using Steps = std::list<Ov_Object>;
    using Place = Steps::iterator;

    explicit Reducer(const Ov_Value_List& demonstration)
    {
        for (const Ov_Value& item : Ov_Items_In(demonstration))
            steps.push_back(Ov_Object_In(item));
    }

    // Walks the list once, oldest first. New steps go in before x, so they are not visited again
    // but can be found by the backward searches of later items. At any moment the part before x is
    // already reduced and the part from x on is still as demonstrated.
    void Reduce()
    {
        for (Place x = steps.begin(); x != steps.end();) {
            // Holds its own handle to the item, because the list changes around x while the item
            // is being reduced.
            Ov_Object item = *x;
            if (Reduce_Item(x, item))
                x = steps.erase(x);
            else
                ++x;
        }
    }

    // Builds a new list, so the data of the list given to the constructor is not changed here.
    Ov_Value_List Result() const
    {
        Ov_Value_List result = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& step : steps)
            result.Add(Ov_Value_Of(step));
        return result;
    }

    // The creation steps still present in steps, in the order they were made. A creation that is
    // cancelled by a deletion has to leave this list too, or reduce_demonstration would finish a
    // destroyed step and report its prototype.
    std::vector<Ov_Object> creations;

private:
    // Reduces the item at x, putting its steps before it; true when the item is to go.
    bool Reduce_Item(Place x, const Ov_Object& item)
    {
        // Actions and events that match no case below return false and stay in the list unchanged.
        // True with no step put in simply drops the item.
        if (Is(item, Action_Command)) {
            for (const Ov_Object* kind : {&Move_Grow_Action, &Change_Property_Action, &Reparent_Action, &Shuffle_Action})
                if (Is(item, *kind)) {
                    // Passes the prototype from the table, not the item's own, because Merge and
                    // Take_Earlier compare kind with Change_Property_Action and Reparent_Action by
                    // identity.
                    Reduce_Change_Action(x, item, *kind);
                    return true;
                }
            if (Is(item, Delete_Object_Action)) {
                Reduce_Delete_Action(x, item);
                return true;
            }
            if (Is(item, Create_Object_Action)) {
                Reduce_Create_Action(x, item);
                return true;
            }
            // A change of stacking order is dropped and leaves no step; an action of another kind
            // is kept.
            return Is(item, Move_Z_Order_Action);
        }
        if (!Is(item, Event_Command))
            return false;
        // These events leave no step of their own. The actions that an event ran stand in the
        // demonstration as separate items and are reduced by themselves.
        if (Is(item, Trigger_Event) || Is(item, Input_Event) || Is(item, Move_Z_Order_Event))
            return true;
        if (Is(item, Create_Object_Event))
            Reduce_Create_Event(x, item);
        else if (Is(item, Delete_Object_Event))
            Reduce_Delete_Event(x, item);
        else if (Is(item, Move_Grow_Event))
            Reduce_Move_Grow_Event(x, item);
        else if (Is(item, Change_Property_Event))
            Reduce_Change_Property_Event(x, item);
        else if (Is(item, Shuffle_Event))
            Reduce_Shuffle_Event(x, item);
        else
            return false;
        return true;
    }

    // Creates a step and notes it as this reduction's own, so that Discard may destroy it later.
    // SOURCE_OF_COPY links the step to the item it came from.
    Ov_Object Make(const Ov_Object& kind, const Ov_Object& source)
    {
        Ov_Object step = kind.Create();
        step.Set(SOURCE_OF_COPY, Ov_Value_Of(source));
        made.insert(step.Get_Data());
        return step;
    }

    // Destroys a step this reduction made; a demonstrated item is only let go.
    void Discard(Ov_Object& step)
    {
        // The entry leaves the set before the object is destroyed, so a new object that later gets
        // the same address is not mistaken for this one.
        if (made.erase(step.Get_Data()))
            step.Destroy();
    }

    // The nearest step before x of the kind on the object (of the slot, for a property
    // change), taken out of the steps; the null object when there is none.
    Ov_Object Take_Earlier(Place x, const Ov_Object& kind, const Ov_Object& object, const Ov_Value& slot)
    {
        // Searches backwards from x, so the first match is the latest one. Thanks to earlier
        // merging it already carries the start value of the whole chain of changes before it.
        for (Place place = x; place != steps.begin();) {
            --place;
            const Ov_Object& step = *place;
            if (!Is(step, kind) || !(Ov_Object_In(step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)) == object))
                continue;
            // Changes to two different slots of one object are separate chains: a change of colour
            // must not swallow an earlier change of width.
            if (kind == Change_Property_Action && !(step.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ) == slot))
                continue;
            // Takes a copy of the handle before the erase, since step refers into the list node
            // that is about to go.
            Ov_Object earlier = step;
            steps.erase(place);
            return earlier;
        }
        return Ov_Object();
    }

    // The common rule: the nearest earlier step of the kind on the object gives its start
    // value and goes; a step from the start to the end goes before x unless they are equal.
    void Merge(Place x, const Ov_Object& kind, const Ov_Object& object, Ov_Value old_value, const Ov_Value& new_value,
               const Ov_Value& slot = Ov_No_Value)
    {
        // For example, a move from A to B followed by one from B to C finds the first step, takes
        // A as the start and leaves one step from A to C. If a move from C to A follows, start and
        // end are equal and no step is left.
        Ov_Object earlier = Take_Earlier(x, kind, object, slot);
        if (earlier.Is_Valid())
            old_value = earlier.Get(Ov_OLD_VALUE, Ov_LENIENT_READ);
        if (Unchanged(kind, old_value, new_value)) {
            if (earlier.Is_Valid())
                Discard(earlier);
            return;
        }
        // Reuses the earlier step when there is one, but puts it in at x, not at its old place, so
        // the merged change stands where the latest change happened. SOURCE_OF_COPY is likewise
        // moved on to the latest item.
        Ov_Object step = earlier.Is_Valid() ? earlier : Make(kind, *x);
        step.Set(SOURCE_OF_COPY, Ov_Value_Of(*x))
            .Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object))
            .Set(Ov_OLD_VALUE, old_value)
            .Set(Ov_VALUE, new_value);
        if (kind == Change_Property_Action)
            step.Set(Ov_SLOT_FOR_VALUE, slot);
        steps.insert(x, step);
    }

    void Merge_Move(Place x, const Ov_Object& object, const Ov_Value& old_value, const Ov_Value& new_value)
    {
        Merge(x, Move_Grow_Action, object, old_value, new_value);
    }
    // An owner that is a deck's flip book is named by its deck, as the reparent action takes
    // it: the flip book is the deck's own part, which a behaviour cannot name in a document.
    void Merge_Reparent(Place x, const Ov_Object& object, const Ov_Object& old_owner, const Ov_Object& new_owner)
    {
        Merge(x, Reparent_Action, object, Ov_Value_Of(Owner_Outside_Flip_Book(old_owner)),
              Ov_Value_Of(Owner_Outside_Flip_Book(new_owner)));
    }

    // Splits an action on several objects into one merge for each object. The slot is read once,
    // as it is shared by all the objects of a property change.
    void Reduce_Change_Action(Place x, const Ov_Object& item, const Ov_Object& kind)
    {
        Ov_Value slot = kind == Change_Property_Action ? item.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ) : Ov_No_Value;
        for (const Object_Change& change : Changes_Of(item))
            Merge(x, kind, change.object, change.old_value, change.new_value, slot);
    }

    // Gives each object a creation of its own with a count of 1; similar creations can be joined
    // again by merge_similar_actions. No placing or owner steps are added here, unlike for a
    // creation event.
    void Reduce_Create_Action(Place x, const Ov_Object& item)
    {
        Ov_Value made_objects = item.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        for (const Ov_Value& value : Ov_Value_List::Holds_Type(made_objects) ? Ov_Items_In(made_objects)
                                                                            : std::vector<Ov_Value>{made_objects}) {
            Ov_Object object = Ov_Object_In(value);
            if (!object.Is_Valid())
                continue;
            Ov_Object creation = Make(Create_Object_Action, item);
            creation.Set(Ov_OBJECT_MODIFIED, value)
                .Set(Ov_ITEM_PROTOTYPE, object.Get(SOURCE_OF_COPY, Ov_LENIENT_READ))
                .Set(Ov_ITEMS, 1);
            steps.insert(x, creation);
            creations.push_back(creation);
        }
    }

    // Removes every earlier step on the object back to its creation; when the object was
    // not made during the demonstration, a deletion of it from the owner goes before x.
    void Cancel_Steps_Of_Deleted_Object(Place x, const Ov_Object& object, const Ov_Object& owner)
    {
        // Set by the step that made the object, which also ends the walk: nothing older is
        // removed. Create, move and delete of one object in a demonstration therefore leave no
        // step at all.
        bool was_created = false;
        for (Place place = x; place != steps.begin() && !was_created;) {
            --place;
            Ov_Object step = *place;
            if (!(Ov_Object_In(step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)) == object))
                continue;
            was_created = Is(step, Create_Object_Action);
            // The step is taken out of creations and its kind is read while it is still whole;
            // Discard may destroy it just after.
            std::erase(creations, step);
            // erase gives the place after the removed step, and the decrement at the top of the
            // loop then moves on to the next older one.
            place = steps.erase(place);
            Discard(step);
        }
        if (was_created)
            return;
        // Reached when the object existed before the demonstration. Its earlier moves and changes
        // are gone by now, since they have no effect on something that ends up deleted.
        Ov_Object deletion = Make(Delete_Object_Action, *x);
        deletion.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object)).Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_Value_Of(owner));
        steps.insert(x, deletion);
    }

    void Reduce_Delete_Action(Place x, const Ov_Object& item)
    {
        Ov_Value modified = item.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        bool list_form = Ov_Value_List::Holds_Type(modified);
        std::vector<Ov_Value> objects = list_form ? Ov_Items_In(modified) : std::vector<Ov_Value>{modified};
        std::vector<Ov_Value> owners = entries_in_step(item.Get(Ov_SAVED_OLD_OBJECT_OWNER, Ov_LENIENT_READ), list_form, objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Ov_Object object = Ov_Object_In(objects[i]);
            Ov_Object owner = Ov_Object_In(owners[i]);
            // An object whose saved owner is not valid gets no deletion step, and its earlier
            // steps are left alone.
            if (object.Is_Valid() && owner.Is_Valid())
                Cancel_Steps_Of_Deleted_Object(x, object, owner);
        }
    }

    // Turns one drawn object into a creation followed by the steps that give it an owner and a
    // place, in that order. The creation has to come first, because Cancel_Steps_Of_Deleted_Object
    // walks backwards and stops when it meets it.
    void Reduce_Create_Event(Place x, const Ov_Object& event)
    {
        Ov_Value modified = event.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        bool single = !Ov_Value_List::Holds_Type(modified);
        for (const Ov_Value& value : single ? std::vector<Ov_Value>{modified} : Ov_Items_In(modified)) {
            Ov_Object object = Ov_Object_In(value);
            if (!object.Is_Valid())
                continue;
            // Rank 0 marks the first object of its creation step. Merge_Steps gives a higher rank
            // when the object is joined to another creation.
            object.Set(CREATE_RANK, 0, Ov_SET_MAY_CREATE);
            Ov_Object prototype = Ov_Object_In(object.Get(SOURCE_OF_COPY, Ov_LENIENT_READ));
            // An object that was not copied from anything gets a copy of itself as prototype. The
            // copy is stored in SOURCE_OF_COPY, so a later reading of the object finds the same
            // prototype and makes no second one.
            if (!prototype.Is_Valid()) {
                prototype = object.Copy();
                prototype.Set(GHOST_OBJECT, Ov_Value_Of(Ov_Object()), Ov_SET_MAY_CREATE);
                object.Set(SOURCE_OF_COPY, Ov_Value_Of(prototype), Ov_SET_MAY_CREATE);
            }
            // Made without Make, so this step gets no SOURCE_OF_COPY here. It therefore has to be
            // entered in made by hand, or Discard would let it go without destroying it.
            Ov_Object creation = Create_Object_Action.Create();
            made.insert(creation.Get_Data());
            creation.Set(Ov_OBJECT_MODIFIED, value)
                .Set(Ov_ITEM_PROTOTYPE, Ov_Value_Of(prototype))
                .Set(Ov_ITEMS, 1)
                .Set(Ov_SLOT_FOR_VALUE, Fresh_List(prototype.Get(VALUE_SLOTS, Ov_LENIENT_READ)));
            creations.push_back(creation);
            steps.insert(x, creation);
            Ov_Object owner = object.Get_Owner();
            // The start is the null object, because a new object had no owner. With no owner now
            // either, start and end are equal and Merge adds nothing.
            Merge_Reparent(x, object, Ov_Object(), owner);
            Merge_Move(x, object, Empty_Location(), Ov_Value(Ov_Inter_Location(object).To_Wrapper()));
            // Moved parts are read only when the event made one object: with several, the code has
            // no single new owner to give them.
            if (!single)
                continue;
            for (const Ov_Value& part_value : Ov_Items_In(event.Get(MOVED_PARTS, Ov_LENIENT_READ))) {
                Ov_Object part = Ov_Object_In(part_value);
                if (!part.Is_Valid())
                    continue;
                // The parts were in the new object's owner before and are in the object now. Their
                // old locations are kept on the parts themselves, in OLD_VALUE.
                Merge_Reparent(x, part, owner, object);
                Merge_Move(x, part, part.Get(Ov_OLD_VALUE, Ov_LENIENT_READ), Ov_Value(Ov_Inter_Location(part).To_Wrapper()));
            }
        }
    }

    // Gives a list the creation can own: finish_creation removes slots from it, and the
    // prototype's VALUE_SLOTS must not change with it. A value that is no list gives an empty one.
    static Ov_Value Fresh_List(const Ov_Value& value)
    {
        return Ov_Value_Of(Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value).Copy() : Ov_Value_List::New_Empty_List());
    }

    void Reduce_Delete_Event(Place x, const Ov_Object& event)
    {
        // One saved owner serves all the objects of the event, whereas a delete action has an
        // owner for each.
        Ov_Object owner = Ov_Object_In(event.Get(Ov_SAVED_OLD_OBJECT_OWNER, Ov_LENIENT_READ));
        Ov_Value modified = event.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        Ov_Value moved = event.Get(MOVED_PARTS, Ov_LENIENT_READ);
        bool list_form = Ov_Value_List::Holds_Type(modified);
        std::vector<Ov_Value> objects = list_form ? Ov_Items_In(modified) : std::vector<Ov_Value>{modified};
        bool with_parts = !Ov_List_In(moved).Empty();
        // For a list of objects each entry is the list of parts of the object at the same
        // position; for one object the moved list is itself that object's parts.
        std::vector<Ov_Value> part_lists = list_form ? entries_in_step(moved, true, objects.size())
                                                     : std::vector<Ov_Value>{moved};
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Ov_Object object = Ov_Object_In(objects[i]);
            if (!object.Is_Valid())
                continue;
            Cancel_Steps_Of_Deleted_Object(x, object, owner);
            if (!with_parts)
                continue;
            for (const Ov_Value& part_value : Ov_Items_In(part_lists[i])) {
                Ov_Object part = Ov_Object_In(part_value);
                if (!part.Is_Valid())
                    continue;
                // Undoes a grouping made in the same demonstration. If creating the group moved a
                // part from the window to the group, and deleting it puts the part back in the
                // window, Merge gets window to window and the reparent step disappears.
                Merge_Reparent(x, part, object, part.Get_Owner());
                Merge_Move(x, part, part.Get(Ov_OLD_VALUE, Ov_LENIENT_READ), Ov_Value(Ov_Inter_Location(part).To_Wrapper()));
            }
        }
    }

    // The location as a growing one, directional unless it is a line and the object is
    // not directional; a copy, so the event's own location stays as it was.
    static Ov_Inter_Location Growing_Location(const Ov_Value& value, const Ov_Object& object)
    {
        Ov_Inter_Location location = Ov_Inter_Location::Holds_Type(value) ? Ov_Inter_Location(value).Copy()
                                                                            : Ov_Inter_Location();
        // Without data there is nothing to mark as growing, so the location goes back as it is.
        if (!location.Get_Data())
            return location;
        location.Set_Growing(true, true);
        bool directional = true;
        // Lines take the direction setting from the object, and a missing DIRECTIONAL counts as
        // false. Other shapes are directional in each case.
        if (location.Is_As_Line()) {
            const Ov_Value& flag = object.Get(Ov_DIRECTIONAL, Ov_LENIENT_READ);
            directional = flag.Has_Value() && flag == true;
        }
        location.Set_Directional(directional, true);
        return location;
    }

    void Reduce_Move_Grow_Event(Place x, const Ov_Object& event)
    {
        for (const Object_Change& change : Changes_Of(event)) {
            Ov_Inter_Location old_location = Growing_Location(change.old_value, change.object);
            Ov_Inter_Location new_location = Growing_Location(change.new_value, change.object);
            // The object a location refers to stands for the owner at that time, so a change of
            // reference between start and end shows that the object changed owner as well as
            // place.
            Ov_Object old_reference = Owner_Outside_Flip_Book(old_location.Get_Data() ? old_location.Get_Ref_Obj() : Ov_Object());
            Ov_Object new_reference = Owner_Outside_Flip_Book(new_location.Get_Data() ? new_location.Get_Ref_Obj() : Ov_Object());
            Merge_Move(x, change.object, Ov_Value(old_location.To_Wrapper()), Ov_Value(new_location.To_Wrapper()));
            // Compared after flip books are replaced by their decks, so a change of reference from
            // a deck to its own flip book is no change of owner.
            if (!(old_reference == new_reference))
                Merge_Reparent(x, change.object, old_reference, new_reference);
        }
    }

    // Brings both ways of naming a slot, a key holder or a plain key number, to the holder form.
    // Take_Earlier and Merge_Steps compare these values, so a change recorded by number would
    // otherwise not meet one recorded by holder.
    static Ov_Value Holder_For(const Ov_Value& slot)
    {
        if (Key_Holder::Holds_Type(slot))
            return slot;
        Key_Holder holder = find_key_holder(Ov_Slot_Key{static_cast<std::uint16_t>(static_cast<int>(slot))});
        return Ov_Value(holder.To_Wrapper());
    }

    void Reduce_Change_Property_Event(Place x, const Ov_Object& event)
    {
        Ov_Value slot_value = event.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ);
        Ov_Value modified = event.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
        Ov_Value olds = event.Get(Ov_OLD_VALUE, Ov_LENIENT_READ);
        Ov_Value news = event.Get(Ov_VALUE, Ov_LENIENT_READ);
        bool several_objects = Ov_Value_List::Holds_Type(modified);
        std::vector<Ov_Value> objects = several_objects ? Ov_Items_In(modified) : std::vector<Ov_Value>{modified};
        // A list of slots: the old values are a list for each object with an entry for each slot,
        // while the new values are one list by slot that all objects share. Two objects and slots
        // S, T with old values ((1, 2), (3, 4)) and new values (5, 6) give four merges: 1 to 5, 2
        // to 6, 3 to 5 and 4 to 6.
        if (Ov_Value_List::Holds_Type(slot_value)) {
            std::vector<Ov_Value> holders;
            for (const Ov_Value& slot : Ov_Items_In(slot_value))
                holders.push_back(Holder_For(slot));
            std::vector<Ov_Value> per_object_olds = entries_in_step(olds, several_objects, objects.size());
            std::vector<Ov_Value> new_values = entries_in_step(news, true, holders.size());
            for (std::size_t i = 0; i < objects.size(); ++i) {
                Ov_Object object = Ov_Object_In(objects[i]);
                // Unpacked a second time, now by slot. A slot with no old value for this object is
                // skipped, so it leaves no step.
                std::vector<Ov_Value> old_values = entries_in_step(per_object_olds[i], true, holders.size());
                for (std::size_t j = 0; object.Is_Valid() && j < holders.size(); ++j)
                    if (old_values[j].Has_Value())
                        Merge(x, Change_Property_Action, object, old_values[j], new_values[j], holders[j]);
            }
            return;
        }
        Ov_Value holder = Holder_For(slot_value);
        std::vector<Ov_Value> old_values = entries_in_step(olds, several_objects, objects.size());
        // With one slot, a list of new values is spread over the objects only when there are
        // several objects. For one object a list is the new value itself, and a value that is no
        // list is repeated for each object.
        bool parallel_news = several_objects && Ov_Value_List::Holds_Type(news);
        std::vector<Ov_Value> new_values = parallel_news ? entries_in_step(news, true, objects.size())
                                                         : std::vector<Ov_Value>(objects.size(), news);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Ov_Object object = Ov_Object_In(objects[i]);
            if (object.Is_Valid())
                Merge(x, Change_Property_Action, object, old_values[i], new_values[i], holder);
        }
    }

    // The deck's card order now, for a shuffle event that kept no VALUE.
    static Ov_Value Current_Order(const Ov_Object& deck)
    {
        // A deck without a valid flip book gives no value.
        Ov_Object book = Ov_Object_In(deck.Get(FLIP_BOOK, Ov_LENIENT_READ));
        return book.Is_Valid() ? book.Get(Ov_FLIP_BOOK_PARTS, Ov_LENIENT_READ) : Ov_Value(Ov_No_Value);
    }

    void Reduce_Shuffle_Event(Place x, const Ov_Object& event)
    {
        for (Object_Change& change : Changes_Of(event)) {
            if (!change.new_value.Has_Value())
                change.new_value = Current_Order(change.object);
            // Follows the rule of Merge by hand, with one difference: the step is kept even when
            // the first and last orders are equal, because a shuffle counts as a step whatever
            // order it ends in.
            Ov_Object earlier = Take_Earlier(x, Shuffle_Action, change.object, Ov_No_Value);
            Ov_Value old_value = earlier.Is_Valid() ? earlier.Get(Ov_OLD_VALUE, Ov_LENIENT_READ) : change.old_value;
            Ov_Object step = earlier.Is_Valid() ? earlier : Make(Shuffle_Action, event);
            step.Set(SOURCE_OF_COPY, Ov_Value_Of(event))
                .Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(change.object))
                .Set(Ov_OLD_VALUE, old_value)
                .Set(Ov_VALUE, change.new_value);
            // A step taken over may already list decks with their orders, so only this deck's
            // order is replaced in it; a new step gets fresh lists.
            Record_Order(step, !earlier.Is_Valid(), change.object, change.new_value);
            steps.insert(x, step);
        }
    }

    // Keeps PRE_EVALED_OBJECTS and PRE_EVALED_VALUES parallel: the order at position i belongs to
    // the deck at position i.
    static void Record_Order(Ov_Object& step, bool is_new, const Ov_Object& deck, const Ov_Value& order)
    {
        Ov_Value_List decks = Ov_List_In(step.Get(PRE_EVALED_OBJECTS, Ov_LENIENT_READ));
        // The second test covers a taken-over step that has no decks listed, as happens when Merge
        // made it from a shuffle action.
        if (is_new || decks.Empty()) {
            step.Set(PRE_EVALED_OBJECTS, Ov_Value_Of(Ov_List_Of({Ov_Value_Of(deck)})))
                .Set(PRE_EVALED_VALUES, Ov_Value_Of(Ov_List_Of({order})));
            return;
        }
        std::vector<Ov_Value> listed = Ov_Items_In(decks);
        std::vector<Ov_Value> orders = Ov_Items_In(step.Get(PRE_EVALED_VALUES, Ov_LENIENT_READ));
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (Same_Object(listed[i], Ov_Value_Of(deck))) {
                // The list of orders may be shorter than the list of decks. With decks (A, B) and
                // one order, writing B's at position 1 first lengthens the orders to two.
                orders.resize(std::max(orders.size(), i + 1), Ov_No_Value);
                orders[i] = order;
                step.Set(PRE_EVALED_VALUES, Ov_Value_Of(Ov_List_Of(orders)));
                return;
            }
        }
    }

    // A linked list, because steps are put in and taken out before x while x and the walk in
    // Reduce must stay valid.
    Steps steps;
    // The data addresses of the steps this reduction created and has not destroyed. Membership
    // decides whether Discard may destroy a step.
    std::unordered_set<const void*> made;
};

}  // namespace

void reduce_demonstration(Ov_Value_List& demonstration, Ov_Value_List& prototypes)
{
    Reducer reducer(demonstration);
    reducer.Reduce();
    // Has to be replaced before the loop below, since finish_creation looks in the reduced steps
    // for changes to each created object.
    demonstration = reducer.Result();
    if (!prototypes.Has_Data())
        prototypes = Ov_Value_List::New_Empty_List();
    for (Ov_Object& creation : reducer.creations) {
        // Adds one prototype for each surviving creation, in creation order, behind what the list
        // already held. Two creations from one prototype add it twice.
        prototypes.Add(creation.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ));
        finish_creation(creation, demonstration);
    }
}

// [SECTION] Finishing creations

void finish_creation(Ov_Object& creation, const Ov_Value_List& demonstration)
{
    Ov_Object object = Ov_Object_In(creation.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    // Starts from all the value slots named for the creation and strikes out those that a later
    // step sets. What is left are the slots the demonstration did not change. A copy is used
    // because the list may be shared.
    Ov_Value_List fixed = Ov_List_In(creation.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ)).Copy();
    if (!fixed.Has_Data())
        fixed = Ov_Value_List::New_Empty_List();
    Ov_Value_List moved_parts = Ov_List_In(creation.Get(MOVED_PARTS, Ov_LENIENT_READ)).Copy();
    if (!moved_parts.Has_Data())
        moved_parts = Ov_Value_List::New_Empty_List();
    auto forget = [&fixed](const Ov_Value& holder) {
        if (fixed.Length() > 0 && fixed.Find(holder))
            fixed.Delete();
    };
    for (const Ov_Value& item : Ov_Items_In(demonstration)) {
        Ov_Object step = Ov_Object_In(item);
        Ov_Object changed = Ov_Object_In(step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
        bool on_object = object.Is_Valid() && changed == object;
        if (on_object && Is(step, Change_Property_Action)) {
            forget(step.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ));
            // The object did not exist before the demonstration, so the value it had before this
            // change means nothing to a behaviour that creates it anew. The same holds for the old
            // owner below.
            step.Set(Ov_OLD_VALUE, Ov_No_Value);
        } else if (on_object && Is(step, Shuffle_Action)) {
            // A shuffle sets the order of the deck's cards, so it counts as a change of the
            // graphical parts although it names no slot.
            forget(Ov_Value(GRAPHICAL_PARTS_Holder.To_Wrapper()));
        } else if (on_object && Is(step, Reparent_Action)) {
            step.Set(Ov_OLD_VALUE, Ov_No_Value);
        } else if (Is(step, Reparent_Action) && object.Is_Valid() &&
                   (Ov_Object_In(step.Get(Ov_OLD_VALUE, Ov_LENIENT_READ)) == object ||
                    Ov_Object_In(step.Get(Ov_VALUE, Ov_LENIENT_READ)) == object)) {
            // Parts that went into or came out of the created object are listed once each, even
            // when several steps concern the same part.
            if (moved_parts.Empty() || !moved_parts.Find(Ov_Value_Of(changed)))
                moved_parts.Add(Ov_Value_Of(changed));
        }
    }
    creation.Set(MOVED_PARTS, Ov_Value_Of(moved_parts)).Set(Ov_SLOT_FOR_VALUE, Ov_Value_Of(fixed));
}

// Decides whether two creations make the same kind of thing, given the prototypes a and b of steps
// p and s. One shared prototype is enough. Otherwise both need the same parent prototype and equal
// values in the slots listed by the second, leaving out the slots named in either step's
// SLOT_FOR_VALUE.
bool same_creation(const Ov_Object& p, const Ov_Value& a, const Ov_Object& s, const Ov_Value& b)
{
    Ov_Object first = Ov_Object_In(a), second = Ov_Object_In(b);
    if (first.Is_Valid() && first == second)
        return true;
    if (!first.Is_Valid() || !second.Is_Valid() || !(first.Get_Prototype() == second.Get_Prototype()))
        return false;
    Ov_Value_List named_p = Ov_List_In(p.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ));
    Ov_Value_List named_s = Ov_List_In(s.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ));
    for (const Ov_Value& holder_value : Ov_Items_In(second.Get(VALUE_SLOTS, Ov_LENIENT_READ))) {
        if ((named_p.Length() > 0 && named_p.Find(holder_value)) || (named_s.Length() > 0 && named_s.Find(holder_value)))
            continue;
        // An entry that is no key holder gives no slot to compare and does not count as a
        // difference.
        if (!Key_Holder::Holds_Type(holder_value))
            continue;
        Ov_Slot_Key key = Key_Holder(holder_value).Get_Key();
        if (!(first.Get(key, Ov_LENIENT_READ) == second.Get(key, Ov_LENIENT_READ)))
            return false;
    }
    return true;
}

// Combines the STATIONARY names of two creations that are being joined and stores the result in
// the first; the other step is only read. The work is done on negated lists, and the result is
// negated back at the end.
void intersect_stationary(Ov_Object& into, const Ov_Object& other, const Ov_Value& prototype)
{
    Ov_Object made_from = Ov_Object_In(prototype);
    // All three negations must use the same setting, because the names negated at the start are
    // negated back at the end. It comes from the prototype that both creations now share.
    bool as_line = made_from.Is_Valid() && made_from.Get(Ov_AS_LINE, Ov_LENIENT_READ) == true;
    Ov_Value_List mine = Ov_Value_List::New_Empty_List(), theirs = Ov_Value_List::New_Empty_List();
    Ov_Value_List own_names = Ov_List_In(into.Get(STATIONARY, Ov_LENIENT_READ));
    Ov_Value_List other_names = Ov_List_In(other.Get(STATIONARY, Ov_LENIENT_READ));
    // A step without STATIONARY data is treated as one with an empty list.
    negate_point_names(mine, as_line, own_names.Has_Data() ? own_names : Ov_Value_List::New_Empty_List());
    negate_point_names(theirs, as_line, other_names.Has_Data() ? other_names : Ov_Value_List::New_Empty_List());
    intersect_point_names(mine, theirs);
    Ov_Value_List fixed = Ov_Value_List::New_Empty_List();
    negate_point_names(fixed, as_line, mine);
    into.Set(STATIONARY, Ov_Value_Of(fixed));
}

// [SECTION] Merging similar steps

namespace {

// Adds the step's object at the tail of the joining step's objects (made a list first).
void Join_Object(Ov_Object& into, const Ov_Object& step)
{
    Ov_Value objects = into.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    // Works on a copy, so another holder of the old object list does not see it grow. A single
    // object first becomes a list of one.
    Ov_Value_List joined = Ov_Value_List::Holds_Type(objects) ? Ov_Value_List(objects).Copy() : Ov_List_Of({objects});
    joined.Add(step.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    into.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(joined));
}

// Returns a new list and leaves both inputs as they are. A value that is no list adds nothing.
Ov_Value_List Appended(const Ov_Value& list, const Ov_Value& more)
{
    Ov_Value_List result = Ov_Value_List::Holds_Type(list) ? Ov_Value_List(list).Copy() : Ov_Value_List::New_Empty_List();
    if (Ov_Value_List::Holds_Type(more))
        result.Append(Ov_Value_List(more));
    return result;
}

// Appends the holders of the other list that the step's SLOT_FOR_VALUE lacks.
void Add_Missing_Holders(Ov_Object& into, const Ov_Value& holders)
{
    // The joined creation ends up with the slots named by either step, each once; same_creation
    // leaves all of these out when the next creation is compared.
    Ov_Value_List own = Ov_List_In(into.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ)).Copy();
    if (!own.Has_Data())
        own = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& holder : Ov_Items_In(holders))
        if (own.Empty() || !own.Find(holder))
            own.Add(holder);
    into.Set(Ov_SLOT_FOR_VALUE, Ov_Value_Of(own));
}

// Tries to take step s into p and returns whether it did. When it returns false, p is unchanged,
// so the caller can go on and try the next member.
bool Merge_Steps(Ov_Object& p, const Ov_Object& s)
{
    if (!(p.Get_Prototype() == s.Get_Prototype()))
        return false;
    if (Is(p, Create_Object_Action)) {
        Ov_Value prototype = p.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ);
        if (!same_creation(p, prototype, s, s.Get(Ov_ITEM_PROTOTYPE, Ov_LENIENT_READ)))
            return false;
        Join_Object(p, s);
        // The count before joining is the new object's rank. Starting from a creation with one
        // object, the second object gets rank 1 and the count becomes 2, the third gets rank 2 and
        // the count becomes 3.
        std::int32_t items = p.Get(Ov_ITEMS, Ov_LENIENT_READ).Has_Value() ? static_cast<int>(p.Get(Ov_ITEMS, Ov_LENIENT_READ)) : 0;
        Ov_Object object = Ov_Object_In(s.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
        // Points the joined object at p's prototype, because p keeps only that one, even if s had
        // a different but equal prototype.
        if (object.Is_Valid())
            object.Set(CREATE_RANK, items, Ov_SET_MAY_CREATE).Set(SOURCE_OF_COPY, prototype, Ov_SET_MAY_CREATE);
        p.Set(Ov_ITEMS, items + 1);
        Add_Missing_Holders(p, s.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ));
        intersect_stationary(p, s, prototype);
        return true;
    }
    // Deletions join without any value being compared, so all deletions with the same prototype
    // come together in one step.
    if (Is(p, Delete_Object_Action)) {
        Join_Object(p, s);
        return true;
    }
    if (Is(p, Shuffle_Action)) {
        Join_Object(p, s);
        // Both lists are extended in the same order, so each order stays at the position of its
        // deck.
        p.Set(PRE_EVALED_OBJECTS, Ov_Value_Of(Appended(p.Get(PRE_EVALED_OBJECTS, Ov_LENIENT_READ), s.Get(PRE_EVALED_OBJECTS, Ov_LENIENT_READ))));
        p.Set(PRE_EVALED_VALUES, Ov_Value_Of(Appended(p.Get(PRE_EVALED_VALUES, Ov_LENIENT_READ), s.Get(PRE_EVALED_VALUES, Ov_LENIENT_READ))));
        return true;
    }
    // Only the end values have to agree. Two objects moved from different places to an equal
    // location join, and p keeps its own OLD_VALUE.
    bool same_value = p.Get(Ov_VALUE, Ov_LENIENT_READ) == s.Get(Ov_VALUE, Ov_LENIENT_READ);
    if ((Is(p, Move_Grow_Action) || Is(p, Reparent_Action)) && same_value) {
        Join_Object(p, s);
        return true;
    }
    if (Is(p, Change_Property_Action) && same_value &&
        p.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ) == s.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ)) {
        Join_Object(p, s);
        return true;
    }
    return false;
}

}  // namespace

// Compares each step with the ones kept so far and joins it to the first that accepts it, so a
// joined object moves up to that step's place. Steps that hold no valid object are not joined and
// stay separate.
void merge_similar_actions(Ov_Value_List& steps)
{
    std::vector<Ov_Object> merged;
    for (const Ov_Value& item : Ov_Items_In(steps)) {
        Ov_Object step = Ov_Object_In(item);
        bool absorbed = false;
        for (Ov_Object& member : merged)
            if (step.Is_Valid() && member.Is_Valid() && Merge_Steps(member, step)) {
                absorbed = true;
                break;
            }
        if (!absorbed)
            merged.push_back(step);
    }
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    // Joining can pull a change ahead of the creation it depends on: move A to V, create B, move B
    // to V leaves the joined move of A and B before the creation of B. Putting creations first
    // restores a usable order; within each group the order is kept.
    for (const Ov_Object& step : merged)
        if (Is(step, Create_Object_Action))
            result.Add(Ov_Value_Of(step));
    for (const Ov_Object& step : merged)
        if (!Is(step, Create_Object_Action))
            result.Add(Ov_Value_Of(step));
    steps = result;
}
