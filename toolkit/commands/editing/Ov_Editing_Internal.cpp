/*
 * Finds what an editing command works on, records it for undo, and tells where parts stand in a
 * group. Ov_Find_Objects_Or_Abort fills widget, objects and group, and its result must be tested
 * before they are used. Ov_Followers_In_Group builds one Ov_Part_Positions per call, asking it for
 * each object's index and then for the part after it; that index is a snapshot and does not follow
 * later changes to the group.
 */
#include "commands/editing/Ov_Editing_Internal.h"

#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Trace.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

bool Ov_Find_Objects_Or_Abort(const Ov_Object& command, const Ov_Value& new_value, Ov_Object& widget,
                              Ov_Value_List& objects, Ov_Object& group)
{
    widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Get_Objects_For_Command(widget, objects, group, new_value);
    if (objects.Is_Valid() && group.Is_Valid())
        return true;
    Ov_Beep_And_Abort(command);
    return false;
}

void Ov_Record_Operands(const Ov_Object& command, const Ov_Value_List& objects, const Ov_Object& group)
{
    Ov_Object target = command;
    target.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(objects));
    target.Set(Ov_SAVED_OLD_OBJECT_OWNER, group);
    target.Set(Ov_HAS_BEEN_UNDONE, false);
}

bool Ov_Tests_True(const Ov_Value& value)
{
    if (value.Get_Tag() == Ov_VALUE_LIST_TAG)
        return Ov_Value_List(value).Length() > 0;
    return value.Is_Valid();
}

bool Ov_Editing_Traced()
{
    return Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS);
}

void Ov_Beep_And_Abort(const Ov_Object& command)
{
    Ov_Beep(Ov_Object());
    Ov_Abort_Widget_Or_Interactor(command);
}

Ov_Object Ov_Widget_Group(const Ov_Object& widget)
{
    return Ov_Lenient_Object(widget, Ov_OPERATES_ON);
}

Ov_Part_Positions::Ov_Part_Positions(const Ov_Object& group)
    : parts(Ov_Objects_In(group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ)))
{
    index.reserve(parts.size());
    // emplace keeps the first entry for a key, so a part listed twice is found at its lower index.
    for (std::size_t i = 0; i < parts.size(); ++i)
        index.emplace(parts[i].Get_Data(), static_cast<std::ptrdiff_t>(i));
}

std::ptrdiff_t Ov_Part_Positions::Index_Of(const Ov_Object& part) const
{
    auto found = index.find(part.Get_Data());
    return part.Is_Valid() && found != index.end() ? found->second : -1;
}

Ov_Object Ov_Part_Positions::After(std::ptrdiff_t at) const
{
    // With three parts, After(1) gives parts[2] and After(2) the null object. An index of -1 would
    // make next 0, so without the test of at the first part would be returned.
    std::size_t next = static_cast<std::size_t>(at + 1);
    return at >= 0 && next < parts.size() ? parts[next] : Ov_Object();
}

Ov_Objects Ov_Followers_In_Group(const Ov_Objects& objects, const Ov_Object& group)
{
    Ov_Part_Positions positions(group);
    Ov_Objects followers;
    followers.reserve(objects.size());
    for (const Ov_Object& object : objects) {
        std::ptrdiff_t at = positions.Index_Of(object);
        // An object that is no part still gets an entry, which keeps followers[i] paired with
        // objects[i]; put_back ends the program on lists of different lengths.
        followers.push_back(at < 0 ? Ov_Object() : positions.After(at));
    }
    return followers;
}
