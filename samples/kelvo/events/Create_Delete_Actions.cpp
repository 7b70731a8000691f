// Creation and deletion of objects by a behaviour. A creation makes copies of a prototype
// and hands them to the creation variable that later descriptions read; it places them
// nowhere (the reparent that follows puts them into an owner, and taking that back takes
// them out, so the creation has no undo of its own). A deletion detaches objects and keeps,
// per object, the owner and the place among its parts, so that undo puts each back where
// it stood.
//
// A description that selected nothing, or an object destroyed since, leaves a null object
// in the lists: such items are skipped, the lists staying in step.

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Action_Kind_Methods.h"
#include "events/Action_Steps.h"
#include "events/Event_Prototypes.h"
#include "events/Object_Places.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// An invalid target matches nothing, so the null items a list may hold are never mistaken for it.
bool Names_Object(const Ov_Value& value, const Ov_Object& target)
{
    if (!target.Is_Valid())
        return false;
    for (const Ov_Object& object : objects_named(value))
        if (object == target)
            return true;
    return false;
}

// [SECTION] Creation

void create_object_do(Ov_Object action)
{
    // OBJECT_MODIFIED plays two parts. On entry it names the creation variable; once something is
    // made it is overwritten with the copies, which the stop, restore and history methods then
    // read from it.
    Ov_Object variable = Ov_Object_In(action.Get_Without_Error(Ov_OBJECT_MODIFIED));
    if (!Is_Instance_Of_Prototype(variable, Description_Command))
        return;
    // Set before the count is looked at, so a creation that ends up making nothing is marked as
    // well.
    variable.Set(OBJECT_CREATED, true, Ov_SET_MAY_CREATE);
    // The count may come from a document or a description's result: anything but a number
    // makes nothing, and a count past the most makes the most.
    int count = Ov_Int_Or_Zero(action.Get_Without_Error(Ov_ITEMS));
    if (count > Most_Objects_Created_At_Once) {
        std::cout << "** Error ** a creation asks for " << count << " objects; it makes "
                  << Most_Objects_Created_At_Once << std::endl;
        count = Most_Objects_Created_At_Once;
    }
    Ov_Object prototype = Ov_Object_In(action.Get_Without_Error(Ov_ITEM_PROTOTYPE));
    if (count <= 0 || !prototype.Is_Valid()) {
        // The empty list replaces what the variable held, so later descriptions do not pick up
        // objects of an earlier creation. OBJECT_MODIFIED goes on naming the variable in this
        // case.
        variable.Set(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
        return;
    }
    // The count decides the shape: 1 stores the bare object, 3 stores a list of three.
    // create_object_stop depends on this, since it splits only lists.
    if (count == 1) {
        Ov_Object made = prototype.Copy();
        variable.Set(Ov_VALUE, made, Ov_SET_MAY_CREATE);
        action.Set(Ov_OBJECT_MODIFIED, made);
        return;
    }
    Ov_Value_List made = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < count; ++i)
        made.Add(Ov_Value_Of(prototype.Copy()));
    variable.Set(Ov_VALUE, Ov_Value_Of(made), Ov_SET_MAY_CREATE);
    action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(made));
}

// Returns a deletion for the made objects that were stopped, or a null object when a separate one
// makes no sense: a single object was made, or all were stopped. Of three made objects with one
// stopped, the deletion names that one; with all three stopped, 3 >= 3 gives the null object.
Ov_Object create_object_stop(Ov_Object& action, Ov_Value& stopped)
{
    const Ov_Value& made = action.Get_Without_Error(Ov_OBJECT_MODIFIED);
    if (!Ov_Value_List::Holds_Type(made))
        return Ov_Object();
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    std::vector<Ov_Value> items = Ov_Items_In(made);
    for (const Ov_Value& item : items)
        if (Names_Object(stopped, Ov_Object_In(item)))
            kept.Add(item);
    if (static_cast<std::size_t>(kept.Length()) >= items.size())
        return Ov_Object();
    // Only built here; detaching the objects is left to whoever runs the action.
    Ov_Object deletion = Delete_Object_Action.Create();
    deletion.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(kept));
    return deletion;
}

// Before its creation an object had no owner, so the ghost of a made object gets a null one. Other
// targets leave the ghost as it is.
void Restore_Unowned(const Ov_Value& made, Ov_Object& target, Ov_Object& ghost)
{
    if (Names_Object(made, target) && ghost.Is_Valid())
        ghost.Set(GHOST_OWNER, Ov_Object(), Ov_SET_MAY_CREATE);
}

void create_object_restore(Ov_Object& action, Ov_Object& target, Ov_Object& ghost)
{
    Restore_Unowned(action.Get_Without_Error(Ov_OBJECT_MODIFIED), target, ghost);
}

// An event keeps its created objects in VALUE, where the action keeps them in OBJECT_MODIFIED.
void create_event_restore(Ov_Object& event, Ov_Object& target, Ov_Object& ghost)
{
    Restore_Unowned(event.Get_Without_Error(Ov_VALUE), target, ghost);
}

// Records the state before the creation: each made object without an owner, and the parts of its
// present owner adjusted to match.
void create_object_history(Ov_Object& action, Context_Slot_Access& history)
{
    for (const Ov_Object& made : objects_named(action.Get_Without_Error(Ov_OBJECT_MODIFIED))) {
        if (!made.Is_Valid())
            continue;
        history.Set_Slot(made, Ov_OWNER, Ov_Value_Of(Ov_Object()));
        Ov_Object owner = made.Get_Owner();
        // The last argument is false here and true in delete_object_history: before a creation the
        // object was not among the owner's parts, before a deletion it was.
        if (owner.Is_Valid())
            record_parts_in_history(history, owner, made, false);
    }
}

const char* Objects_Word(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? " objects" : " object";
}

// A missing number reads as 0, which the dialog then words as "0 objects".
std::string Number_Text(const Ov_Value& value)
{
    return std::to_string(value.Has_Value() ? static_cast<int>(value) : 0);
}

// Words the question by the key that changed, the prototype or the number of objects; other keys
// give an empty list. A new count of 1 against an old 3 reads "creating 1 object instead of 3
// objects".
Ov_Value_List create_object_dialog(Context&, Ov_Object&, Ov_Slot_Key key, Ov_Object& description, std::uint16_t,
                                   Ov_Value& old_value, Ov_Value& new_value)
{
    if (description.Is_Valid())
        return Generic_Explanation(new_value);
    bool many_new = Ov_Value_List::Holds_Type(new_value);
    bool many_old = Ov_Value_List::Holds_Type(old_value);
    if (key == Ov_ITEM_PROTOTYPE)
        return Text_Pieces({"It seems you are creating an instance of the red marked", Objects_Word(new_value),
                            " instead of the blue marked", many_old ? " objects." : " object.",
                            " Please highlight everything that determines which type should be created and press "
                            "Learn. To replace the original",
                            Objects_Word(old_value), " with the new", many_new ? " ones," : " one,",
                            " press Replace."});
    if (key == Ov_ITEMS) {
        // Kept in named strings because Text_Pieces gets pointers into them, which must stay valid
        // during the call.
        std::string new_number = Number_Text(new_value), old_number = Number_Text(old_value);
        return Text_Pieces({"It seems you are creating ", new_number.c_str(),
                            new_number == "1" ? " object" : " objects", " instead of ", old_number.c_str(),
                            old_number == "1" ? " object" : " objects",
                            ". Please highlight everything that determines how many objects to create and press "
                            "Learn. To replace the original number with",
                            " the new one press Replace."});
    }
    return Ov_Value_List::New_Empty_List();
}

// [SECTION] Deletion

void delete_object_do(Ov_Object action)
{
    // Each object's owner and place are saved twice: on the object itself, and on the action in
    // lists that run in step with the objects. A single object gives single values instead of
    // lists, so that action_steps can read them back in the same form.
    const Ov_Value& modified = action.Get_Without_Error(Ov_OBJECT_MODIFIED);
    bool list_form = Ov_Value_List::Holds_Type(modified);
    Ov_Value_List owners = Ov_Value_List::New_Empty_List();
    Ov_Value_List places = Ov_Value_List::New_Empty_List();
    for (Ov_Object& object : objects_named(modified)) {
        if (!object.Is_Valid()) {
            if (!list_form)
                return;
            // A null owner and a zero place fill the gap; undo passes over the null object and
            // never uses them.
            owners.Add(Ov_Value_Of(Ov_Object()));
            places.Add(Ov_Value(0));
            continue;
        }
        Ov_Object owner = object.Get_Owner();
        // The place must be worked out while the object is still among its owner's parts, so this
        // comes before the detaching.
        Ov_Value place = place_of_deleted_object(owner, object);
        object.Set(Ov_SAVED_OLD_OBJECT_OWNER, owner, Ov_SET_MAY_CREATE);
        object.Set(Ov_OBJECT_MODIFIED_PLACES, place, Ov_SET_MAY_CREATE);
        owners.Add(Ov_Value_Of(owner));
        places.Add(place);
        // An object that had no owner is still recorded, with a null owner, and undo then leaves
        // it alone.
        if (owner.Is_Valid())
            object.Detach_From_Owner();
    }
    if (list_form) {
        action.Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_Value_Of(owners), Ov_SET_MAY_CREATE);
        action.Set(Ov_OBJECT_MODIFIED_PLACES, Ov_Value_Of(places), Ov_SET_MAY_CREATE);
    } else {
        action.Set(Ov_SAVED_OLD_OBJECT_OWNER, owners.Get_First(), Ov_SET_MAY_CREATE);
        action.Set(Ov_OBJECT_MODIFIED_PLACES, places.Get_First(), Ov_SET_MAY_CREATE);
    }
}

// A null object is never a part. restore_part_position relies on this, since a place may resolve
// to no neighbour.
bool Holds_Part(const Ov_Value_List& parts, const Ov_Object& object)
{
    if (!object.Is_Valid())
        return false;
    for (const Ov_Value& item : Ov_Items_In(parts))
        if (Ov_Object_In(item) == object)
            return true;
    return false;
}

// Puts the object just before the part that followed it when it was deleted (or the
// second candidate); otherwise it stays where adding put it, on top.
void restore_part_position(const Ov_Object& owner, const Ov_Object& object, const Ov_Value& place)
{
    Resolved_Place resolved = resolve_object_place(place);
    Ov_Value_List parts = Ov_List_In(owner.Get_Without_Error(Ov_GRAPHICAL_PARTS));
    // Only the order of graphical parts is restored; an object that adding did not put among them
    // has no position to correct.
    if (!Holds_Part(parts, object))
        return;
    // The second candidate serves when the next part is no longer with this owner. A candidate
    // equal to the object is passed over, as nothing can be placed before itself.
    for (const Ov_Object& before : {resolved.next, resolved.second}) {
        if (!(before == object) && Holds_Part(parts, before)) {
            Ov_Move_Object(object, before, false);
            return;
        }
    }
}

void delete_object_undo(Ov_Object action)
{
    Action_Steps steps = action_steps(action, {Ov_SAVED_OLD_OBJECT_OWNER, Ov_OBJECT_MODIFIED_PLACES});
    // Goes backwards because each place was taken after the earlier objects had left. From parts
    // A, B, C, deleting A and then B saves "before B" for A and "before C" for B; B must return
    // first so that A finds its neighbour.
    for (std::size_t i = steps.objects.size(); i-- > 0;) {
        Ov_Object& object = steps.objects[i];
        Ov_Object owner = Ov_Object_In(steps.entries[0][i]);
        if (!object.Is_Valid() || !owner.Is_Valid())
            continue;
        if (object.Get_Owner().Is_Valid()) {
            std::cout << (steps.list_form ? "** Error ** delete_object_undo an object already has owner "
                                          : "** Error ** delete_object_undo object already has owner ")
                      << std::endl;
            // An object that has gained an owner since is taken out of it first, so that it does
            // not end up as a part of two owners.
            object.Detach_From_Owner();
        }
        // Adding comes before positioning, since restore_part_position moves only an object that
        // is already a part.
        owner.Add_Part(object);
        restore_part_position(owner, object, steps.entries[1][i]);
    }
}

// Detaches again without saving anything: the owners and places from the first run stay in the
// action for the next undo.
void delete_object_redo(Ov_Object action)
{
    for (Ov_Object& object : objects_named(action.Get_Without_Error(Ov_OBJECT_MODIFIED)))
        if (object.Is_Valid() && object.Get_Owner().Is_Valid())
            object.Detach_From_Owner();
}

// The saved owner of the target, or no value when the step did not delete it. One owner
// may stand for all the step's objects.
Ov_Value Saved_Owner_Of(const Ov_Object& step, const Ov_Object& target, bool one_owner)
{
    Action_Steps steps = action_steps(step, {Ov_SAVED_OLD_OBJECT_OWNER});
    std::size_t position = position_of_target(steps, target);
    // A position equal to the number of objects means that the target was not found. The empty
    // result makes Restore_Saved_Owner leave the ghost's owner untouched.
    if (position == steps.objects.size())
        return Ov_No_Value;
    // With one owner for the whole step the slot is read directly; otherwise the entry at the
    // target's position is taken.
    return one_owner ? step.Get_Without_Error(Ov_SAVED_OLD_OBJECT_OWNER) : steps.entries[0][position];
}

void Restore_Saved_Owner(Ov_Object& step, Ov_Object& target, Ov_Object& ghost, bool one_owner)
{
    Ov_Value owner = Saved_Owner_Of(step, target, one_owner);
    if (owner.Has_Value() && ghost.Is_Valid())
        ghost.Set(GHOST_OWNER, Ov_Object_In(owner), Ov_SET_MAY_CREATE);
}

void delete_object_restore(Ov_Object& action, Ov_Object& target, Ov_Object& ghost)
{
    Restore_Saved_Owner(action, target, ghost, false);
}

// Unlike the action, which saves an owner per object, an event's saved owner applies to whichever
// of its objects is the target.
void delete_event_restore(Ov_Object& event, Ov_Object& target, Ov_Object& ghost)
{
    Restore_Saved_Owner(event, target, ghost, true);
}

// Records the state before the deletion: each object under its saved owner again, and back among
// that owner's parts if it had one.
void delete_object_history(Ov_Object& action, Context_Slot_Access& history)
{
    Action_Steps steps = action_steps(action, {Ov_SAVED_OLD_OBJECT_OWNER});
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        if (!steps.objects[i].Is_Valid())
            continue;
        Ov_Object owner = Ov_Object_In(steps.entries[0][i]);
        history.Set_Slot(steps.objects[i], Ov_OWNER, Ov_Value_Of(owner));
        if (owner.Is_Valid())
            record_parts_in_history(history, owner, steps.objects[i], true);
    }
}

// The key is not looked at: a change without a description is worded as a change of the deleted
// objects.
Ov_Value_List delete_object_dialog(Context&, Ov_Object&, Ov_Slot_Key, Ov_Object& description, std::uint16_t,
                                   Ov_Value& old_value, Ov_Value& new_value)
{
    if (description.Is_Valid())
        return Generic_Explanation(new_value);
    return Objects_Explanation(Deletion_Verbs, old_value, new_value);
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, create_object_do);
KELVO_DESCRIPTION_METHOD(Stop_Action_Method, create_object_stop);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, create_object_restore);
KELVO_DESCRIPTION_METHOD(History_Method, create_object_history);
KELVO_DESCRIPTION_METHOD(Dialog_Method, create_object_dialog);

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, delete_object_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, delete_object_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, delete_object_redo);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, delete_object_restore);
KELVO_DESCRIPTION_METHOD(History_Method, delete_object_history);
KELVO_DESCRIPTION_METHOD(Dialog_Method, delete_object_dialog);

// The events' restore methods share their helpers with the actions' and differ in the slot or the
// form they read.
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, create_event_restore);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, delete_event_restore);
