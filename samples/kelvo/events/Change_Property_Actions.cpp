// Setting one slot of one or more objects by behaviour. A slot the object does not have is
// never created: its old value is the missing-slot error value, and undo and redo leave
// that object alone (as they do any entry that holds no value, so redo never sets a slot
// the first run did not touch). Null objects in the lists are skipped, the lists in step.

#include <cstddef>
#include <iostream>
#include <vector>

#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Reads_internal.h"
#include "events/Action_Kind_Methods.h"
#include "events/Event_Prototypes.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace description_reads;

// The slot the action's SLOT_FOR_VALUE names through its key holder; 0 (with the line)
// for an empty holder.
Ov_Slot_Key Key_Of(const Ov_Object& action, const char* message)
{
    const Ov_Value& held = action.Get_Without_Error(Ov_SLOT_FOR_VALUE);
    Ov_Slot_Key key = Key_Holder::Holds_Type(held) ? Key_Holder(held).Get_Key() : Ov_Slot_Key{};
    if (key == Ov_Slot_Key{})
        std::cout << message << std::endl;
    return key;
}

struct Objects_In_Step {
    bool list_form = false;
    std::vector<Ov_Object> objects;
    std::vector<Ov_Value> entries;
};

Objects_In_Step In_Step(const Ov_Object& action, Ov_Slot_Key entries_key)
{
    Objects_In_Step steps;
    const Ov_Value& modified = action.Get_Without_Error(Ov_OBJECT_MODIFIED);
    const Ov_Value& entries = action.Get_Without_Error(entries_key);
    steps.list_form = Ov_Value_List::Holds_Type(modified);
    if (steps.list_form) {
        for (const Ov_Value& item : Items_In(modified))
            steps.objects.push_back(Object_In(item));
        steps.entries = Items_In(entries);
    } else {
        steps.objects.push_back(Object_In(modified));
        steps.entries.push_back(entries);
    }
    steps.entries.resize(steps.objects.size(), Ov_No_Value);
    return steps;
}

void change_prop_do(Ov_Object action)
{
    Ov_Slot_Key key = Key_Of(action, "** NULL key in change property action");
    if (key == Ov_Slot_Key{})
        return;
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
            olds.Add(Ov_No_Value);
            continue;
        }
        Ov_Value old = object.Get_Without_Error(key);
        if (old.Has_Value())
            object.Set(key, steps.entries[i]);
        olds.Add(old);
    }
    action.Set(Ov_OLD_VALUE, steps.list_form ? List_Value(olds) : olds.Get_First(), Ov_SET_MAY_CREATE);
}

void Set_Each(const Ov_Object& action, Ov_Slot_Key entries_key)
{
    Ov_Slot_Key key = Key_Of(action, "** NULL key in change property undo");
    if (key == Ov_Slot_Key{} || !action.Get_Without_Error(Ov_OLD_VALUE).Has_Value())
        return;
    Objects_In_Step olds = In_Step(action, Ov_OLD_VALUE);
    Objects_In_Step entries = In_Step(action, entries_key);
    for (std::size_t i = 0; i < olds.objects.size(); ++i)
        if (olds.objects[i].Is_Valid() && olds.entries[i].Has_Value() && entries.entries[i].Has_Value())
            olds.objects[i].Set(key, entries.entries[i]);
}

void change_prop_undo(Ov_Object action)
{
    Set_Each(action, Ov_OLD_VALUE);
}

void change_prop_redo(Ov_Object action)
{
    Set_Each(action, Ov_VALUE);
}

Ov_Object change_prop_stop(Ov_Object& action, Ov_Value& stopped)
{
    Objects_In_Step olds = In_Step(action, Ov_OLD_VALUE);
    if (!olds.list_form)
        return Ov_Object();
    Objects_In_Step news = In_Step(action, Ov_VALUE);
    std::vector<Ov_Value> stopped_items = Ov_Value_List::Holds_Type(stopped) ? Items_In(stopped) : std::vector<Ov_Value>{stopped};
    Ov_Value_List kept = Ov_Value_List::New_Empty_List(), back_from = Ov_Value_List::New_Empty_List(),
                  back_to = Ov_Value_List::New_Empty_List();
    for (std::size_t i = 0; i < olds.objects.size(); ++i) {
        bool is_stopped = false;
        for (const Ov_Value& item : stopped_items)
            is_stopped = is_stopped || (olds.objects[i].Is_Valid() && Object_In(item) == olds.objects[i]);
        if (is_stopped) {
            kept.Add(Object_Value(olds.objects[i]));
            back_from.Add(news.entries[i]);
            back_to.Add(olds.entries[i]);
        }
    }
    if (static_cast<std::size_t>(kept.Length()) >= olds.objects.size())
        return Ov_Object();
    Ov_Object back = Change_Property_Action.Create();
    back.Set(Ov_OBJECT_MODIFIED, List_Value(kept)).Set(Ov_SLOT_FOR_VALUE, action.Get(Ov_SLOT_FOR_VALUE));
    back.Set(Ov_OLD_VALUE, List_Value(back_from)).Set(Ov_VALUE, List_Value(back_to));
    return back;
}

// Sets the ghost's slots key by key to the values, skipping slots the ghost lacks.
void Set_Keys(Ov_Object& ghost, const Ov_Value& keys, const Ov_Value& values)
{
    std::vector<Ov_Value> key_items = Items_In(keys), value_items = Items_In(values);
    for (std::size_t k = 0; k < key_items.size() && k < value_items.size(); ++k) {
        Ov_Slot_Key key{static_cast<std::uint16_t>(static_cast<int>(key_items[k]))};
        if (ghost.Get_Without_Error(key).Has_Value())
            ghost.Set(key, value_items[k]);
    }
}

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
        if (Ov_Value_List::Holds_Type(slot)) {
            if (Ov_Value_List::Holds_Type(old))
                Set_Keys(ghost, slot, old);
            else
                std::cout << (olds.list_form ? "** Error ** sub old value is not a list" : "** Error ** old value is not a list")
                          << std::endl;
        } else if (Key_Holder::Holds_Type(slot)) {
            if (Key_Holder(slot).Get_Key() != Ov_Slot_Key{})
                ghost.Set(Key_Holder(slot).Get_Key(), old, Ov_SET_MAY_CREATE);
        } else if (slot.Get_Tag() == Ov_INT_TAG || slot.Get_Tag() == Ov_LONG_TAG) {
            ghost.Set(Ov_Slot_Key{static_cast<std::uint16_t>(static_cast<int>(slot))}, old, Ov_SET_MAY_CREATE);
        }
        return;
    }
}

void change_prop_history(Ov_Object& action, Context_Slot_Access& history)
{
    Ov_Slot_Key key = Key_Of(action, "** NULL key in change property history");
    Ov_Object object = Object_In(action.Get_Without_Error(Ov_OBJECT_MODIFIED));
    const Ov_Value& old = action.Get_Without_Error(Ov_OLD_VALUE);
    if (key != Ov_Slot_Key{} && object.Is_Valid() && old.Has_Value())
        history.Set_Slot(object, key, old);
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, change_prop_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, change_prop_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, change_prop_redo);
KELVO_DESCRIPTION_METHOD(Stop_Action_Method, change_prop_stop);
KELVO_DESCRIPTION_METHOD(Restore_Ghost_Method, change_prop_restore);
KELVO_DESCRIPTION_METHOD(History_Method, change_prop_history);
