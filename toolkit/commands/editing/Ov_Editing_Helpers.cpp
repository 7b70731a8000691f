#include "commands/editing/Ov_Editing_Helpers.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Inactive_Commands.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Type_Tags.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Ov_Get_Selection_Widget_For_Command(const Ov_Object& command)
{
    Ov_Value found = command.Get(Ov_SELECTION_WIDGET, Ov_LENIENT_READ);
    if (!Ov_Tests_True(found)) {
        Ov_Object runner = Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER);
        found = runner.Get(Ov_SELECTION_WIDGET, Ov_LENIENT_READ);
        if (!Ov_Tests_True(found))
            return Ov_Object();
    }
    return Ov_Widget_For_Current_User(found);
}

Ov_Object Ov_Widget_For_Current_User(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return Ov_Object_In(value);
    const Ov_Value& user = Ov_Screen.Get(Ov_LAST_USER_ID, Ov_QUIET_READ);
    Ov_Value_List widgets(value);
    for (widgets.Start(); !widgets.Past_Last(); widgets.Next()) {
        Ov_Object widget = Ov_Object_In(widgets.Get());
        if (widget.Is_Valid() && widget.Get(Ov_USER_ID, Ov_QUIET_READ) == user)
            return widget;
    }
    return Ov_Object();
}

// [SECTION] The selection in group order

namespace {

bool Active_If_Selection(Ov_Object& command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Value_List selection = Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ));
    return selection.Is_Valid() && Ov_Command_Active_On_List_For(selection, command);
}

void Warn_Not_In_Group(const Ov_Objects& dropped, const Ov_Object& group)
{
    std::cerr << "** Orvane_Warning: " << "Selected parts " << Ov_Value_Of(Ov_List_Of_Objects(dropped)) << " not in group " << group
              << std::endl;
}

// The part of the group that holds the object at some depth; the null object when none does.
Ov_Object Holder_Under(const Ov_Object& object, const Ov_Object& group)
{
    Ov_Object inner = object;
    for (Ov_Object owner = inner.Get_Owner(Ov_QUIET_READ); owner.Is_Valid(); owner = owner.Get_Owner(Ov_QUIET_READ)) {
        if (owner == group)
            return inner;
        inner = owner;
    }
    return Ov_Object();
}

// The selected objects in the group's order. One walk of the parts with the selection
// indexed: each part selected joins the result; the first part met that holds selected
// objects inside it, while the result is still empty, sorts them all by its own order.
Ov_Objects Sorted_By_Group(const Ov_Objects& selected, const Ov_Object& group)
{
    std::unordered_map<const void*, std::size_t> wanted;  // selected objects not yet found
    std::unordered_set<const void*> holders;               // parts holding selected objects
    for (const Ov_Object& object : selected) {
        if (!object.Is_Valid())
            continue;
        ++wanted[object.Get_Data()];
        if (!(object.Get_Owner(Ov_QUIET_READ) == group))
            if (Ov_Object holder = Holder_Under(object, group); holder.Is_Valid())
                holders.insert(holder.Get_Data());
    }
    Ov_Objects result;
    Ov_Objects parts = Ov_Objects_In(group.Get(Ov_GRAPHICAL_PARTS, Ov_QUIET_READ));
    for (const Ov_Object& part : parts) {
        auto found = wanted.find(part.Get_Data());
        if (found != wanted.end() && found->second > 0) {
            --found->second;
            result.push_back(part);
        } else if (result.empty() && holders.count(part.Get_Data())) {
            return Sorted_By_Group(selected, part);
        }
    }
    if (result.size() != selected.size()) {
        Ov_Objects dropped;
        for (const Ov_Object& object : selected) {
            auto found = wanted.find(object.Get_Data());
            if (!object.Is_Valid() || found == wanted.end() || found->second == 0)
                continue;
            --found->second;
            dropped.push_back(object);
        }
        for (const Ov_Object& object : selected)
            if (!object.Is_Valid())
                dropped.push_back(object);
        Warn_Not_In_Group(dropped, group);
    }
    return result;
}

Ov_Value_List As_List(const Ov_Objects& objects)
{
    return Ov_Value_List(Ov_Value_Of(Ov_List_Of_Objects(objects)));
}

}  // namespace

Ov_Formula Ov_Active_If_Selection(Active_If_Selection, "Ov_Active_If_Selection");

Ov_Value_List Ov_Sort_Parts_By_Group_Order(const Ov_Value_List& selected, const Ov_Object& group)
{
    return As_List(Sorted_By_Group(Ov_Objects_In(selected), group));
}

void Ov_Get_Selected_Objects_In_Order(const Ov_Object& widget, Ov_Value_List& objects, Ov_Object& group)
{
    group = Ov_Widget_Group(widget);
    objects = As_List(Sorted_By_Group(Ov_Objects_In(widget.Get(Ov_VALUE, Ov_QUIET_READ)), group));
}

void Ov_Get_Objects_For_Command(const Ov_Object& widget, Ov_Value_List& objects, Ov_Object& group,
                                const Ov_Value& new_value)
{
    if (!new_value.Is_Valid()) {
        Ov_Get_Selected_Objects_In_Order(widget, objects, group);
        return;
    }
    group = Ov_Widget_Group(widget);
    if (new_value.Get_Tag() == Ov_OBJECT_TAG) {
        objects = As_List({Ov_Object(new_value)});
    } else if (new_value.Get_Tag() == Ov_VALUE_LIST_TAG) {
        objects = As_List(Sorted_By_Group(Ov_Objects_In(new_value), group));
    } else {
        std::cerr << "** Orvane_Error: " << "Specified new value for repeat is not object or list: " << new_value
                  << std::endl;
        Ov_Fatal_Error();
    }
}

Ov_Object Ov_Next_Part_In_Group(const Ov_Object& object, const Ov_Object& group)
{
    return Ov_Followers_In_Group({object}, group).front();
}

// [SECTION] Copies and the clipboard

namespace {

bool Has_Value(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Type_Class(object.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY).Get_Tag()) != Ov_ERROR_CLASS;
}

// A copy of an object a document put at an end of the int range stays at that end.
void Add_To_Slot(Ov_Object& object, Ov_Slot_Key key, int offset)
{
    object.Set(key, Ov_Clamped_Int(std::int64_t{int(object.Get(key, Ov_QUIET_READ))} + offset));
}

}  // namespace

Ov_Value_List Ov_Copy_Objects_With_Offset(const Ov_Value_List& objects, const Ov_Object& new_owner, int offset)
{
    Ov_Objects copies;
    for (const Ov_Object& object : Ov_Objects_In(objects)) {
        if (!object.Is_Valid())
            continue;
        Ov_Object copy = object.Copy();
        if (offset != 0) {
            if (Has_Value(copy, Ov_X1)) {
                for (Ov_Slot_Key key : {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2})
                    Add_To_Slot(copy, key, offset);
            } else {
                Add_To_Slot(copy, Ov_LEFT, offset);
                Add_To_Slot(copy, Ov_TOP, offset);
            }
        }
        Ov_Object owner = object.Get_Owner(Ov_QUIET_READ);
        if (new_owner.Is_Valid() && !(new_owner == owner)) {
            Ov_Inter_Location place(copy);
            place.Set_Ref_Obj(owner);
            if (place.Translate_To(new_owner))
                place.Install(copy);
        }
        copies.push_back(copy);
    }
    return As_List(copies);
}

Ov_Object Ov_Clipboard_Of(const Ov_Object& command)
{
    // Read as a dependency: the ACTIVE of Paste follows the clipboard the command names.
    Ov_Object clipboard = Ov_Lenient_Object(command, Ov_CLIPBOARD);
    return clipboard.Is_Valid() ? clipboard : Global_Clipboard;
}

void Ov_Copy_To_Clipboard(const Ov_Object& command, const Ov_Value_List& objects)
{
    Ov_Object group = Ov_Widget_Group(Ov_Get_Selection_Widget_For_Command(command));
    Ov_Value_List copies = Ov_Copy_Objects_With_Offset(objects, group, 0);
    Ov_Object clipboard = Ov_Clipboard_Of(command);
    Ov_Value old = clipboard.Get(Ov_VALUE, Ov_QUIET_READ);
    Ov_Set_Creating(clipboard, Ov_VALUE, Ov_Value(copies.To_Wrapper()));
    Ov_Set_Creating(command, Ov_OLD_CLIPBOARD_OBJECTS, old);
}

void Ov_Restore_Clipboard(const Ov_Object& command)
{
    Ov_Set_Creating(Ov_Clipboard_Of(command), Ov_VALUE, command.Get(Ov_OLD_CLIPBOARD_OBJECTS, Ov_QUIET_READ));
}

// [SECTION] Putting parts back, adding, removing and moving them

void put_back(const Ov_Object& group, const Ov_Value_List& objects, const Ov_Value_List& places, bool add)
{
    Ov_Objects items = Ov_Objects_In(objects);
    Ov_Objects followers = Ov_Objects_In(places);
    if (items.size() != followers.size()) {
        std::cerr << "** Lists not the same length in put_back" << std::endl;
        Ov_Fatal_Error();
    }
    if (Ov_Editing_Traced())
        std::cout << "++ Adding parts " << objects << " to " << group << std::endl;
    auto ownerless = [&](std::size_t i) { return items[i].Is_Valid() && !items[i].Get_Owner(Ov_QUIET_READ).Is_Valid(); };
    for (std::size_t i = items.size(); i-- > 0;) {
        Ov_Object& object = items[i];
        if (!object.Is_Valid())
            continue;
        const Ov_Object& place = followers[i];
        if (add && ownerless(i) && !(place.Is_Valid() && place.Get_Owner(Ov_QUIET_READ) == group)) {
            // A run of objects each followed by the next, the last by nothing in the group
            // (frontmost): one by one from the back, each would be added on top and put just
            // behind the one after it. Added in their order they end the same, without
            // restacking.
            std::size_t first = i;
            while (first > 0 && ownerless(first - 1) && followers[first - 1] == items[first])
                --first;
            for (std::size_t k = first; k <= i; ++k)
                Ov_Object(group).Add_Part(items[k]);
            i = first;
            continue;
        }
        if (add && ownerless(i))
            Ov_Object(group).Add_Part(object);
        if (place.Is_Valid() && !(place == object) && place.Get_Owner(Ov_QUIET_READ) == object.Get_Owner(Ov_QUIET_READ))
            Ov_Move_Object(object, place, false);
        else if (object.Get_Owner(Ov_QUIET_READ).Is_Valid())
            Ov_To_Top(object);
    }
}

void Ov_Add_Parts_To_Group(const Ov_Object& group, const Ov_Value_List& objects)
{
    if (Ov_Editing_Traced())
        std::cout << "++ Adding parts " << objects << " to " << group << std::endl;
    for (const Ov_Object& object : Ov_Objects_In(objects))
        if (object.Is_Valid() && !object.Get_Owner(Ov_QUIET_READ).Is_Valid())
            Ov_Object(group).Add_Part(object);
}

void Ov_Remove_Parts_From_Group(const Ov_Object& group, const Ov_Value_List& objects)
{
    if (Ov_Editing_Traced())
        std::cout << "++ `Deleting' objects " << objects << " by removing them from " << group << std::endl;
    if (!group.Is_Valid())
        return;
    // The demons of the removals run once, after the last: what is computed from the parts
    // (the handles of a selection that holds them, say) is computed again once, not once for
    // every part that leaves, which made undoing a paste of n objects take n^2 steps.
    Ov_Demon_Queue demons = group.Get_Queue();
    {
        Ov_Prevent_Invoke_Guard hold(demons);
        // Front first: a group renumbers the parts behind the one leaving.
        Ov_Objects leaving = Ov_Objects_In(objects);
        for (auto object = leaving.rbegin(); object != leaving.rend(); ++object)
            if (object->Is_Valid() && object->Get_Owner(Ov_QUIET_READ) == group)
                Ov_Object(group).Remove_Part(*object);
    }
    demons.Invoke();
}

void Ov_Move_Objects_By(const Ov_Value_List& objects, int dx, int dy)
{
    for (Ov_Object object : Ov_Objects_In(objects)) {
        if (!object.Is_Valid())
            continue;
        // An object may lie anywhere in the 32-bit range: the sum is kept in it.
        object.Set(Ov_LEFT, Ov_Clamped_Int(std::int64_t{int(object.Get(Ov_LEFT, Ov_QUIET_READ))} + dx),
                   Ov_SET_NO_ANIMATION);
        object.Set(Ov_TOP, Ov_Clamped_Int(std::int64_t{int(object.Get(Ov_TOP, Ov_QUIET_READ))} + dy),
                   Ov_SET_NO_ANIMATION);
    }
}
