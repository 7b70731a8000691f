// Setting one slot of one or more objects by behaviour. A slot the object does not have is
// never created: its old value is no value (the missing-slot error value cannot be kept in
// the action's slot), and undo and redo leave that object alone (as they do any entry that
// holds no value, so redo never sets a slot the first run did not touch). Null objects in the lists are skipped, the lists in step.

#include <cstddef>
#include <iostream>
#include <vector>

#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/English_Rendering.h"
#include "events/Action_Kind_Methods.h"
#include "events/Action_Steps.h"
#include "events/Event_Prototypes.h"
#include "events/Property_Words.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The slot the action's SLOT_FOR_VALUE names through its key holder; 0 (with the line)
// for an empty holder.
Ov_Slot_Key Key_Of(const Ov_Object& action, const char* message)
{
    const Ov_Value& held = action.Get_Without_Error(Ov_SLOT_FOR_VALUE);
    // A slot that holds something other than a key holder also ends as the zero key, so callers
    // need only the one test.
    Ov_Slot_Key key = Key_Holder::Holds_Type(held) ? Key_Holder(held).Get_Key() : Ov_Slot_Key{};
    if (key == Ov_Slot_Key{})
        std::cout << message << std::endl;
    return key;
}

// The objects with the entries of one slot in step.
struct Objects_In_Step {
    bool list_form = false;
    std::vector<Ov_Object> objects;
    std::vector<Ov_Value> entries;
};

// Reads the action's objects together with one entries slot, so that entries[i] belongs to
// objects[i]. Only one key is asked for, hence entries[0].
Objects_In_Step In_Step(const Ov_Object& action, Ov_Slot_Key entries_key)
{
    Action_Steps steps = action_steps(action, {entries_key});
    return {steps.list_form, std::move(steps.objects), std::move(steps.entries[0])};
}

// Saves each object's present value before setting the new one, then stores the saved values in
// OLD_VALUE in the shape of the objects: a list for the list form, a single value otherwise. Undo,
// stop, the ghost's restore and the history all work from that slot.
void change_prop_do(Ov_Object action)
{
    Ov_Slot_Key key = Key_Of(action, "** NULL key in change property action");
    if (key == Ov_Slot_Key{})
        return;
    // With no new value there is nothing to set. Clearing OLD_VALUE matters because Set_Each takes
    // an empty one as the sign that nothing was changed; values left from an earlier run would
    // otherwise be put back by undo.
    if (!action.Get_Without_Error(Ov_VALUE).Has_Value()) {
        action.Set(Ov_OLD_VALUE, Ov_No_Value, Ov_SET_MAY_CREATE);
        return;
    }
    Objects_In_Step steps = In_Step(action, Ov_VALUE);
    Ov_Value_List olds = Ov_Value_List::New_Empty_List();
    for (std::size_t i = 0; i < steps.objects.size(); ++i) {
        Ov_Object& object = steps.objects[i];
        if (!object.Is_Valid()) {
            if (!steps.list_form) {
                action.Set(Ov_OLD_VALUE, Ov_No_Value, Ov_SET_MAY_CREATE);
                return;
            }
            // The filler keeps the old values in step: objects A, null, C with old values 1 and 3
            // give {1, none, 3}, so the third entry still belongs to C.
            olds.Add(Ov_No_Value);
            continue;
        }
        // Kept as a value of its own, not a reference, because the Set below overwrites the slot
        // it was read from.
        Ov_Value old = object.Get_Without_Error(key);
        if (old.Has_Value())
            object.Set(key, steps.entries[i]);
        olds.Add(old.Has_Value() ? old : Ov_No_Value);
    }
    action.Set(Ov_OLD_VALUE, steps.list_form ? Ov_Value_Of(olds) : olds.Get_First(), Ov_SET_MAY_CREATE);
}

// The shared body of undo and redo, which differ only in the slot the values come from. OLD_VALUE
// is read in both cases, since it tells which objects the first run changed: with {1, none, 3}
// neither direction touches the second object.
void Set_Each(const Ov_Object& action, Ov_Slot_Key entries_key)
{
    Ov_Slot_Key key = Key_Of(action, "** NULL key in change property undo");
    if (key == Ov_Slot_Key{} || !action.Get_Without_Error(Ov_OLD_VALUE).Has_Value())
        return;
    // For undo both keys are OLD_VALUE and the two vectors hold the same values; for redo the
    // second holds the new ones.
    Action_Steps steps = action_steps(action, {Ov_OLD_VALUE, entries_key});
    const std::vector<Ov_Value>& olds = steps.entries[0];
    const std::vector<Ov_Value>& entries = steps.entries[1];
    for (std::size_t i = 0; i < steps.objects.size(); ++i)
        if (steps.objects[i].Is_Valid() && olds[i].Has_Value() && entries[i].Has_Value())
            steps.objects[i].Set(key, entries[i]);
}

void change_prop_undo(Ov_Object action)
{
    Set_Each(action, Ov_OLD_VALUE);
}

void change_prop_redo(Ov_Object action)
{
    Set_Each(action, Ov_VALUE);
}

// Returns a new action that takes the change back for the objects at the stopped positions only,
// or a null object when the action has a single object or the stop covers all of it.
Ov_Object change_prop_stop(Ov_Object& action, Ov_Value& stopped)
{
    Objects_In_Step olds = In_Step(action, Ov_OLD_VALUE);
    if (!olds.list_form)
        return Ov_Object();
    // Both reads go over the same OBJECT_MODIFIED, so one position means the same object in olds
    // and news.
    Objects_In_Step news = In_Step(action, Ov_VALUE);
    Action_Steps steps{olds.list_form, olds.objects, {}};
    std::vector<std::size_t> kept_at = stopped_positions(steps, stopped);
    // When as many positions are stopped as there are valid objects, no part of the change
    // remains, so no separate action is made.
    if (kept_at.size() >= valid_objects(steps))
        return Ov_Object();
    Ov_Value_List kept = Ov_Value_List::New_Empty_List(), back_from = Ov_Value_List::New_Empty_List(),
                  back_to = Ov_Value_List::New_Empty_List();
    for (std::size_t i : kept_at) {
        kept.Add(Ov_Value_Of(olds.objects[i]));
        back_from.Add(news.entries[i]);
        back_to.Add(olds.entries[i]);
    }
    // The old and new values trade places: an object that went from 1 to 5 gets OLD_VALUE 5 and
    // VALUE 1. The action is only built here, not run, which is why its OLD_VALUE is filled in by
    // hand.
    Ov_Object back = Change_Property_Action.Create();
    back.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(kept)).Set(Ov_SLOT_FOR_VALUE, action.Get(Ov_SLOT_FOR_VALUE));
    back.Set(Ov_OLD_VALUE, Ov_Value_Of(back_from)).Set(Ov_VALUE, Ov_Value_Of(back_to));
    return back;
}

// Sets the ghost's slots key by key to the values, skipping slots the ghost lacks.
void Set_Keys(Ov_Object& ghost, const Ov_Value& keys, const Ov_Value& values)
{
    std::vector<Ov_Value> key_items = Ov_Items_In(keys), value_items = Ov_Items_In(values);
    // Keys and values pair up by position, and whatever lies past the end of the shorter list is
    // ignored.
    for (std::size_t k = 0; k < key_items.size() && k < value_items.size(); ++k) {
        Ov_Slot_Key key{static_cast<std::uint16_t>(static_cast<int>(key_items[k]))};
        if (ghost.Get_Without_Error(key).Has_Value())
            ghost.Set(key, value_items[k]);
    }
}

// Gives the ghost what its target held before the action: finds the target among the action's
// objects and takes the old entry at the same position. SLOT_FOR_VALUE may be a list of keys, a
// key holder or a bare number, each handled below.
void change_prop_restore(Ov_Object& action, Ov_Object& target, Ov_Object& ghost)
{
    if (!action.Get_Without_Error(Ov_OLD_VALUE).Has_Value() || !target.Is_Valid() || !ghost.Is_Valid())
        return;
    const Ov_Value& slot = action.Get_Without_Error(Ov_SLOT_FOR_VALUE);
    Objects_In_Step olds = In_Step(action, Ov_OLD_VALUE);
    for (std::size_t i = 0; i < olds.objects.size(); ++i) {
        if (!(olds.objects[i] == target))
            continue;
        const Ov_Value& old = olds.entries[i];
        // With several keys, one object's old entry is itself a list with a value per key, so
        // anything but a list cannot be paired with the keys and is only reported.
        if (Ov_Value_List::Holds_Type(slot)) {
            if (Ov_Value_List::Holds_Type(old))
                Set_Keys(ghost, slot, old);
            else
                std::cout << (olds.list_form ? "** Error ** sub old value is not a list" : "** Error ** old value is not a list")
                          << std::endl;
        } else if (Key_Holder::Holds_Type(slot)) {
            // Unlike Set_Keys, this may create the slot on a ghost that lacks it.
            if (Key_Holder(slot).Get_Key() != Ov_Slot_Key{})
                ghost.Set(Key_Holder(slot).Get_Key(), old, Ov_SET_MAY_CREATE);
        } else if (slot.Get_Tag() == Ov_INT_TAG || slot.Get_Tag() == Ov_LONG_TAG) {
            ghost.Set(Ov_Slot_Key{static_cast<std::uint16_t>(static_cast<int>(slot))}, old, Ov_SET_MAY_CREATE);
        }
        // The first match is the right one for an object listed twice: A, A set to 5 and 7 over an
        // original 1 saves {1, 5}, and only the first entry predates the action.
        return;
    }
}

// Writes the old value into the history access, which then holds the slot as it stood before the
// action. Without an old value the run changed nothing, so nothing is written.
void change_prop_history(Ov_Object& action, Context_Slot_Access& history)
{
    Ov_Slot_Key key = Key_Of(action, "** NULL key in change property history");
    Ov_Object object = Ov_Object_In(action.Get_Without_Error(Ov_OBJECT_MODIFIED));
    const Ov_Value& old = action.Get_Without_Error(Ov_OLD_VALUE);
    if (key != Ov_Slot_Key{} && object.Is_Valid() && old.Has_Value())
        history.Set_Slot(object, key, old);
}

// Words the question about a changed part of this action. A change of the objects is handled
// first; otherwise the value changed, and it is explained through its description if there is one,
// or else by naming the old and new values. List values select the plural: a list of new objects
// against one old object gives "red marked objects" but "blue marked object".
Ov_Value_List change_prop_dialog(Context& context, Ov_Object& action, Ov_Slot_Key key, Ov_Object& description,
                                 std::uint16_t description_slot, Ov_Value& old_value, Ov_Value& new_value)
{
    bool many_new = Ov_Value_List::Holds_Type(new_value);
    bool many_old = Ov_Value_List::Holds_Type(old_value);
    if (key == Ov_OBJECT_MODIFIED) {
        if (description.Is_Valid())
            return Generic_Explanation(new_value);
        return Text_Pieces({"The red marked", many_new ? " objects" : " object", " have had",
                            many_new ? " their" : " its", property_word(context, action), " changed instead of the blue marked",
                            many_old ? " objects." : " object.",
                            " Please highlight everything that shows when to change the red marked",
                            many_new ? " objects" : " object", " and press Learn. To replace the original",
                            many_old ? " objects" : " object", " with the new", many_new ? " ones," : " one,",
                            " press Replace."});
    }
    // The slot is computed in the context first, so that the plural follows the resulting objects
    // rather than the form in which the slot names them.
    bool many_changed = Ov_Value_List::Holds_Type(context.Compute(action.Get_Without_Error(Ov_OBJECT_MODIFIED)));
    if (description.Is_Valid()) {
        Ov_Value_List pieces = Description_Pieces(context, description, description_slot, old_value, new_value);
        pieces.Append(Text_Pieces({" for the action which changes the", many_changed ? " objects" : " object",
                                   " outlined in purple. Please highlight everything that the new",
                                   many_new ? " values depend" : " value depends",
                                   " on and press Learn. To replace the original", many_old ? " values" : " value",
                                   " with the new", many_new ? " ones" : " one", " press Replace."}));
        return pieces;
    }
    // property_word also reports the slot through this variable, and value_words needs it to word
    // both values for that slot.
    Ov_Slot_Key changed = Ov_Slot_Key{};
    const char* word = property_word(context, action, &changed);
    Ov_Value_List pieces = Text_Pieces({"The", many_changed ? " objects" : " object", " marked with the purple",
                                        many_changed ? " boxes have" : " box has", " changed", word, " from"});
    pieces.Append(value_words(old_value, changed));
    pieces.Add(Ov_Value(" to"));
    pieces.Append(value_words(new_value, changed));
    pieces.Append(Text_Pieces({". Please highlight everything that the new", many_new ? " values depend" : " value depends",
                               " on and press Learn. To replace the original", many_old ? " values" : " value",
                               " with the new", many_new ? " values" : " value", " press Replace."}));
    return pieces;
}

}  // namespace

// Pairs each function with the method type for its signature. Do, undo and redo take the action
// alone; the others take more arguments and have types of their own.
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, change_prop_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, change_prop_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, change_prop_redo);
KELVO_DESCRIPTION_METHOD(Stop_Action_Method, change_prop_stop);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, change_prop_restore);
KELVO_DESCRIPTION_METHOD(History_Method, change_prop_history);
KELVO_DESCRIPTION_METHOD(Dialog_Method, change_prop_dialog);
