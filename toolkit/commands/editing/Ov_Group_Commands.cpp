/*
 * Carries out grouping and ungrouping with their undo, redo, selective undo and repeat, and
 * supplies the tests that say when the selective forms are allowed. The functions in the first
 * unnamed namespace choose the operands or a flag and hand over to the shared steps in the second
 * half. A run leaves its operands, result and stacking neighbours in slots of the command, and
 * ungrouping also leaves the parts in a slot of each group; undo and redo read them back, so both
 * directions must agree on what those slots hold. Coordinates and owners change together in
 * Shift_Between_Groups, which leaves alone an object that has since gone to some other group.
 */
#include "commands/editing/Ov_Group_Commands.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Inactive_Commands.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Value_List List_In(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_List_In(object.Get(key, Ov_QUIET_READ));
}

// An invalid widget is passed over, so the grouping itself goes on with nothing to select in. Set
// is called on a copy of the handle because the parameter is const; the copy stands for the same
// widget.
void Select(const Ov_Object& widget, const Ov_Value& selection)
{
    if (widget.Is_Valid())
        Ov_Object(widget).Set(Ov_VALUE, selection);
}

// The undo methods store a plain bool in this slot, so Is_Valid() serves as its truth test: a
// stored false has to count as not undone, or the toggle could never go back.
bool Undone(const Ov_Object& command)
{
    return command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid();
}

// Gives a plain int, so a caller that adds a width to a far-off LEFT must widen first, as
// Ov_Make_Group_Of does with its 64-bit edges.
int Number_In(const Ov_Object& object, Ov_Slot_Key key)
{
    return int(object.Get(key, Ov_QUIET_READ));
}

// [SECTION] Group

// The DO method and the repeats: the selection, or the objects given.
void Group_Objects_Of(const Ov_Object& command, const Ov_Value& new_value)
{
    // The three locals are filled in by the search below; when it gives false, nothing has been
    // moved or created yet and the command simply ends.
    Ov_Object widget;
    Ov_Value_List objects;
    Ov_Object enclosing;
    if (!Ov_Find_Objects_Or_Abort(command, new_value, widget, objects, enclosing))
        return;
    // A selection lying in a part of the widget's group is sorted in that part, and all of
    // its objects are that part's own: the new group is made there.
    Ov_Objects members = Ov_Objects_In(objects);
    // Only the first object is asked for its owner, which relies on the whole selection lying in
    // one group. If it is invalid or has no owner, the enclosing group already found is kept.
    if (!members.empty() && members.front().Is_Valid())
        if (Ov_Object owner = members.front().Get_Owner(Ov_QUIET_READ); owner.Is_Valid())
            enclosing = owner;
    Ov_Group_Objects(command, widget, objects, enclosing);
}

void Group_Selection(Ov_Object command)
{
    Group_Objects_Of(command, Ov_No_Value);
}

// Takes the objects recorded by the earlier run instead of the current selection, so a repeat does
// not depend on what is selected now.
void Group_Sel_Repeat(Ov_Object command)
{
    Group_Objects_Of(command, command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ));
}

// The unnamed last parameter is there for the method type's signature and plays no part.
void Group_Sel_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Group_Objects_Of(command, new_selection);
}

// Serves for redo as well: Ov_Group_Undo_Redo looks at HAS_BEEN_UNDONE to choose the direction, so
// there is no separate redo method to keep in step.
void Group_Undo(Ov_Object command)
{
    Ov_Group_Undo_Redo(command, false);
}

// The true asks for the selective form, which does not use the remembered stacking places and
// refuses a command that is already undone.
void Group_Sel_Undo(Ov_Object command)
{
    Ov_Group_Undo_Redo(command, true);
}

// Tests the recorded objects against the widget's group, not against SAVED_OLD_OBJECT_OWNER. While
// they still lie inside the group this command made, their owner is that group and the answer is
// false.
bool Group_Selective_Repeat_Allowed(Ov_Object command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    return widget.Is_Valid() &&
           Ov_Objects_Owned_By(command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ), Ov_Widget_Group(widget), false);
}

// The owner compared here is the group in VALUE. One object taken out of it, or put into another
// group, is enough to refuse the undo.
bool Group_Selective_Undo_Allowed(Ov_Object command)
{
    return command.Is_Valid() && !Undone(command) &&
           Ov_Objects_Owned_By(command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ),
                               Ov_Quiet_Object(command, Ov_VALUE), false);
}

// [SECTION] Ungroup

// The DO method and the repeats: the selection, or the objects given.
void Ungroup_Objects_Of(const Ov_Object& command, const Ov_Value& new_value)
{
    // The enclosing group is used here as it was found; only grouping replaces it by the owner of
    // the first object.
    Ov_Object widget;
    Ov_Value_List groups;
    Ov_Object enclosing;
    if (Ov_Find_Objects_Or_Abort(command, new_value, widget, groups, enclosing))
        Ov_Ungroup_Objects(command, widget, groups, enclosing);
}

void Ungroup_Selection(Ov_Object command)
{
    Ungroup_Objects_Of(command, Ov_No_Value);
}

// OBJECT_MODIFIED holds the groups and VALUE the freed parts, so a repeat must start from
// OBJECT_MODIFIED to dissolve the same groups again.
void Ungroup_Sel_Repeat(Ov_Object command)
{
    Ungroup_Objects_Of(command, command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ));
}

void Ungroup_Sel_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ungroup_Objects_Of(command, new_selection);
}

// Like Group_Undo, this goes either way, according to HAS_BEEN_UNDONE.
void Ungroup_Undo(Ov_Object command)
{
    Ov_Ungroup_Undo_Redo(command, false);
}

void Ungroup_Sel_Undo(Ov_Object command)
{
    Ov_Ungroup_Undo_Redo(command, true);
}

// Every item is a group Group made and lets the command work on it.
bool All_Created_Groups(const Ov_Value_List& list, const Ov_Object& command)
{
    if (!list.Is_Valid())
        return false;
    // One plain object among the groups refuses the whole list: there is no partial ungrouping of
    // a mixed selection.
    for (const Ov_Object& object : Ov_Objects_In(list))
        if (!object.Get(Ov_CREATED_GROUP, Ov_QUIET_READ).Is_Valid())
            return false;
    // Reached only when every item carries the mark. A valid list without items passes the loop
    // too, so the answer for it comes from this call alone.
    return Ov_Command_Active_On_List_For(list, command);
}

// Judges what is selected now, from the widget's VALUE, and not the operands of an earlier run.
// Without a selection widget the command is inactive.
bool Ungroup_Active(Ov_Object& command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    return widget.Is_Valid() && All_Created_Groups(Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ)), command);
}

// The new selection may be a list or a single object. A single one is wrapped into a list of one
// so that both go through the same test; a value holding no valid object is refused.
bool Ungroup_Selective_Repeat_New_Allowed(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    if (new_selection.Get_Tag() == Ov_VALUE_LIST_TAG)
        return All_Created_Groups(Ov_Value_List(new_selection), command);
    Ov_Object object = Ov_Object_In(new_selection);
    return object.Is_Valid() && All_Created_Groups(Ov_Value_List(Ov_Value_Of(Ov_List_Of_Objects({object}))), command);
}

// Looks at the freed parts in VALUE, not at the groups: if one of them has been deleted or grouped
// again, the groups can't be refilled as they were and the undo is refused.
bool Ungroup_Selective_Undo_Allowed(Ov_Object command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    return widget.Is_Valid() && !Undone(command) &&
           Ov_Objects_Owned_By(command.Get(Ov_VALUE, Ov_QUIET_READ), Ov_Widget_Group(widget), false);
}

// The last argument is true here, which turns the ownership test round: a single freed part still
// lying directly in the widget's group refuses the repeat, since its group is then not whole.
bool Ungroup_Selective_Repeat_Allowed(Ov_Object command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    return widget.Is_Valid() &&
           Ov_Objects_Owned_By(command.Get(Ov_VALUE, Ov_QUIET_READ), Ov_Widget_Group(widget), true);
}

// Each wrapper ties a function to its name, and the constants further down pair that wrapper's
// address with the same function. Objects of one source file are initialized in the order they are
// defined, so the wrappers stay above the constants that point to them.
Ov_Object_Method::Wrapper group_objects_wrapper(Group_Selection, "group_objects");
Ov_Object_Method::Wrapper group_objects_undo_wrapper(Group_Undo, "group_objects_undo");
Ov_Object_Method::Wrapper group_objects_sel_undo_wrapper(Group_Sel_Undo, "group_objects_sel_undo");
Ov_Object_Method::Wrapper group_objects_sel_repeat_wrapper(Group_Sel_Repeat, "group_objects_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper group_objects_sel_repeat_new_wrapper(Group_Sel_Repeat_New,
                                                                             "group_objects_sel_repeat_new");
Ov_Selective_Allowed_Method::Wrapper group_selective_repeat_allowed_wrapper(Group_Selective_Repeat_Allowed,
                                                                            "group_selective_repeat_allowed");
Ov_Selective_Allowed_Method::Wrapper group_selective_undo_allowed_wrapper(Group_Selective_Undo_Allowed,
                                                                          "group_selective_undo_allowed");
Ov_Object_Method::Wrapper ungroup_objects_wrapper(Ungroup_Selection, "ungroup_objects");
Ov_Object_Method::Wrapper ungroup_objects_undo_wrapper(Ungroup_Undo, "ungroup_objects_undo");
Ov_Object_Method::Wrapper ungroup_objects_sel_undo_wrapper(Ungroup_Sel_Undo, "ungroup_objects_sel_undo");
Ov_Object_Method::Wrapper ungroup_objects_sel_repeat_wrapper(Ungroup_Sel_Repeat, "ungroup_objects_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper ungroup_objects_sel_repeat_new_wrapper(Ungroup_Sel_Repeat_New,
                                                                               "ungroup_objects_sel_repeat_new");
Ov_Selective_New_Allowed_Method::Wrapper ungroup_selective_repeat_new_allowed_wrapper(
    Ungroup_Selective_Repeat_New_Allowed, "ungroup_selective_repeat_new_allowed");
Ov_Selective_Allowed_Method::Wrapper ungroup_selective_undo_allowed_wrapper(Ungroup_Selective_Undo_Allowed,
                                                                            "ungroup_selective_undo_allowed");
Ov_Selective_Allowed_Method::Wrapper ungroup_selective_repeat_allowed_wrapper(Ungroup_Selective_Repeat_Allowed,
                                                                              "ungroup_selective_repeat_allowed");

}  // namespace

// A const at namespace scope is private to its source file unless declared extern first. The
// extern declarations in the header are what make these constants visible elsewhere, so a new one
// needs its line there too.
const Ov_Object_Method group_objects(&group_objects_wrapper, Group_Selection);
const Ov_Object_Method group_objects_undo(&group_objects_undo_wrapper, Group_Undo);
const Ov_Object_Method group_objects_sel_undo(&group_objects_sel_undo_wrapper, Group_Sel_Undo);
const Ov_Object_Method group_objects_sel_repeat(&group_objects_sel_repeat_wrapper, Group_Sel_Repeat);
const Ov_Selective_Repeat_New_Method group_objects_sel_repeat_new(&group_objects_sel_repeat_new_wrapper,
                                                                  Group_Sel_Repeat_New);
const Ov_Selective_Allowed_Method group_selective_repeat_allowed(&group_selective_repeat_allowed_wrapper,
                                                                 Group_Selective_Repeat_Allowed);
const Ov_Selective_Allowed_Method group_selective_undo_allowed(&group_selective_undo_allowed_wrapper,
                                                               Group_Selective_Undo_Allowed);
const Ov_Object_Method ungroup_objects(&ungroup_objects_wrapper, Ungroup_Selection);
const Ov_Object_Method ungroup_objects_undo(&ungroup_objects_undo_wrapper, Ungroup_Undo);
const Ov_Object_Method ungroup_objects_sel_undo(&ungroup_objects_sel_undo_wrapper, Ungroup_Sel_Undo);
const Ov_Object_Method ungroup_objects_sel_repeat(&ungroup_objects_sel_repeat_wrapper, Ungroup_Sel_Repeat);
const Ov_Selective_Repeat_New_Method ungroup_objects_sel_repeat_new(&ungroup_objects_sel_repeat_new_wrapper,
                                                                    Ungroup_Sel_Repeat_New);
// A formula is built straight from its function and name, with no separate wrapper, and isn't
// const, matching its extern declaration.
Ov_Formula ungroup_active(Ungroup_Active, "ungroup_active");
const Ov_Selective_New_Allowed_Method ungroup_selective_repeat_new_allowed(
    &ungroup_selective_repeat_new_allowed_wrapper, Ungroup_Selective_Repeat_New_Allowed);
const Ov_Selective_Allowed_Method ungroup_selective_undo_allowed(&ungroup_selective_undo_allowed_wrapper,
                                                                 Ungroup_Selective_Undo_Allowed);
const Ov_Selective_Allowed_Method ungroup_selective_repeat_allowed(&ungroup_selective_repeat_allowed_wrapper,
                                                                   Ungroup_Selective_Repeat_Allowed);

// [SECTION] Shared steps

void Ov_Move_Parts_Between_Groups(const Ov_Value_List& objects, const Ov_Object& from, const Ov_Object& to,
                                  const Ov_Object& reference)
{
    if (Ov_Editing_Traced())
        std::cout << "++ Removing parts " << objects << " from " << from << " and adding them to " << to << std::endl;
    Ov_Object source = from;
    Ov_Object target = to;
    // A snapshot of the handles, so that walking them isn't disturbed when removing and adding
    // parts alters a group's own part list.
    Ov_Objects moving = Ov_Objects_In(objects);
    // All leave first, front first (a group renumbers the parts behind the one leaving),
    // then all arrive in their order: the same end as moving them one by one.
    for (auto object = moving.rbegin(); object != moving.rend(); ++object)
        if (object->Is_Valid() && source.Is_Valid() && object->Get_Owner(Ov_QUIET_READ) == source)
            source.Remove_Part(*object);
    // An object that had no owner to begin with arrives here as well, which is how parts taken out
    // by an undo get back in. With an invalid target nothing arrives and the objects end up in no
    // group, as Ov_Group_Undo_Redo needs before putting them back.
    for (const Ov_Object& object : moving) {
        // An object that another change has put into some other group since (a behaviour run
        // while a demonstration is taken back, say) stays where that change put it: a part
        // belongs to one owner only.
        if (!object.Is_Valid() || !target.Is_Valid() || object.Get_Owner(Ov_QUIET_READ).Is_Valid())
            continue;
        // An added part lands on top already.
        target.Add_Part(object);
        // Each object goes just below the same reference R, so A and then B give the order A, B,
        // R. A reference that has left the target is ignored and the object stays on top.
        if (reference.Is_Valid() && reference.Get_Owner(Ov_QUIET_READ) == target)
            Ov_Move_Object(object, reference, false);
    }
}

namespace {

// Shifts by (dx, dy) and moves from one group to the other the objects that still lie in
// `from` or in no group; an object that a later change put into some other group (a behaviour
// run while a demonstration is taken back, say) stays there as it is, neither moved nor shifted.
// Returns the objects moved.
Ov_Value_List Shift_Between_Groups(const Ov_Value_List& objects, int dx, int dy, const Ov_Object& from,
                                   const Ov_Object& to, const Ov_Object& reference)
{
    // Owners must be examined before anything moves, because the move itself changes them. The
    // same filtered list then serves both for the shift and for the change of owner, so no object
    // gets one without the other.
    Ov_Value_List moving = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : Ov_Objects_In(objects))
        if (Ov_Object owner = object.Get_Owner(Ov_QUIET_READ); !owner.Is_Valid() || owner == from)
            moving.Add(Ov_Value_Of(object), true, false);
    Ov_Move_Objects_By(moving, dx, dy);
    Ov_Move_Parts_Between_Groups(moving, from, to, reference);
    // The caller needs to know which objects really moved: a group undo selects only these and
    // picks out their remembered places.
    return moving;
}

// The places remembered for the objects moved, taken from the places of all the objects (a
// list as long as theirs, item for item).
Ov_Value_List Places_Of_Moved(const Ov_Value_List& moved, const Ov_Value_List& objects, const Ov_Value_List& places)
{
    const Ov_Objects all = Ov_Objects_In(objects);
    const std::vector<Ov_Value> all_places = Ov_Items_In(places);
    // With nothing left behind the places fit as they are. Lists of different length can't be
    // paired item by item, so they too are handed on unchanged.
    if (moved.Length() == objects.Length() || all.size() != all_places.size())
        return places;
    // Keeps the places whose object was moved, in the old order. For objects A, B, C with places
    // P, Q, R, when B has gone elsewhere, the result is P, R.
    const Ov_Objects kept = Ov_Objects_In(moved);
    Ov_Value_List result = Ov_Value_List::New_Empty_List();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (std::find(kept.begin(), kept.end(), all[i]) != kept.end())
            result.Add(all_places[i], true, false);
    return result;
}

}  // namespace

// Finds the box around the objects, gives it to the group and makes the objects relative to it.
// Objects at (10, 20) sized 30 by 40 and at (50, 10) sized 20 by 20 give edges 10, 10, 70, 60: the
// group gets LEFT 10, TOP 10, WIDTH 60, HEIGHT 50, and the objects end up at (0, 10) and (40, 0).
// The group needn't be in the enclosing group yet.
Ov_Object Ov_Make_Group_Of(const Ov_Object& group, const Ov_Value_List& objects, Ov_Value_List& places,
                           const Ov_Object& enclosing)
{
    // The parts may lie anywhere in the 32-bit range: their edges are taken in 64 bits and the
    // group's box kept in the coordinate range.
    std::int64_t left = 9999, top = 9999, right = -9999, bottom = -9999;
    Ov_Objects members = Ov_Objects_In(objects);
    for (const Ov_Object& object : members) {
        const std::int64_t object_left = Number_In(object, Ov_LEFT), object_top = Number_In(object, Ov_TOP);
        left = std::min(left, object_left);
        top = std::min(top, object_top);
        right = std::max(right, object_left + Number_In(object, Ov_WIDTH));
        bottom = std::max(bottom, object_top + Number_In(object, Ov_HEIGHT));
    }
    // Width and height below are measured from these clamped edges, and the parts are shifted by
    // them too, so the box and its contents agree even when an edge had to be clamped.
    const int box_left = Ov_Clamped_Coordinate(left), box_top = Ov_Clamped_Coordinate(top);
    // Must come before the move: once the objects have left the enclosing group, nothing tells
    // which part followed them.
    Ov_Objects followers = Ov_Followers_In_Group(members, enclosing);
    // The list is the caller's own, passed by reference; one without data is replaced by an empty
    // list so that Add has something to add to.
    if (!places.Has_Data())
        places = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& follower : followers)
        places.Add(Ov_Value(follower.To_Wrapper()));
    Ov_Object box = group;
    box.Set(Ov_LEFT, box_left);
    box.Set(Ov_TOP, box_top, Ov_SET_NO_ANIMATION);
    box.Set(Ov_WIDTH, Ov_Clamped_Coordinate(right - box_left), Ov_SET_NO_ANIMATION);
    box.Set(Ov_HEIGHT, Ov_Clamped_Coordinate(bottom - box_top), Ov_SET_NO_ANIMATION);
    Shift_Between_Groups(objects, -box_left, -box_top, enclosing, group, Ov_Object());
    // The caller uses this follower to place the group. With no objects there is none, and an
    // invalid object is given instead of reading the back of an empty vector.
    return followers.empty() ? Ov_Object() : followers.back();
}

void Ov_Group_Objects(const Ov_Object& command, const Ov_Object& widget, const Ov_Value_List& objects,
                      const Ov_Object& enclosing)
{
    Ov_Record_Operands(command, objects, enclosing);
    // The selection is the new group in the end; emptied first, so that the widget's
    // handles go before their objects move rather than following each one.
    Select(widget, Ov_Value_Of(Ov_List_Of_Objects({})));
    // The new group is an instance of the command's prototype, so its looks and behaviour are set
    // there and not here.
    Ov_Object group = Ov_Quiet_Object(command, Ov_ITEM_PROTOTYPE).Create();
    // This mark is what All_Created_Groups looks for; without it the group could not be ungrouped
    // by the Ungroup command.
    Ov_Set_Creating(group, Ov_CREATED_GROUP, true);
    Ov_Value_List places = Ov_Value_List::New_Empty_List();
    Ov_Object reference = Ov_Make_Group_Of(group, objects, places, enclosing);
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED_PLACES, Ov_Value_Of(places));
    // The group is added only after its parts have gone in. It lands on top and is then moved
    // below the part that followed the frontmost object: grouping B and C in A, B, C, D gives A,
    // group, D. If nothing followed, on top is already right.
    Ov_Object(enclosing).Add_Part(group);
    if (reference.Is_Valid() && reference.Get_Owner(Ov_QUIET_READ) == enclosing)
        Ov_Move_Object(group, reference, false);
    // Undo, redo and the selective tests find the group through this slot.
    Ov_Object(command).Set(Ov_VALUE, group);
    Select(widget, Ov_Value_Of(Ov_List_Of_Objects({group})));
}

// One step both ways, chosen by HAS_BEEN_UNDONE, which is flipped at the end. The refused
// selective case returns before that and leaves the command unchanged.
void Ov_Group_Undo_Redo(const Ov_Object& command, bool selective)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Object enclosing = Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    Ov_Value_List objects = List_In(command, Ov_OBJECT_MODIFIED);
    Ov_Object group = Ov_Quiet_Object(command, Ov_VALUE);
    // Read from the group as it stands now, not as it was made, so that moving the group carries
    // its parts along: if it was moved from (10, 10) to (30, 15), a part at (0, 10) in it comes
    // back at (30, 25).
    int x = Number_In(group, Ov_LEFT), y = Number_In(group, Ov_TOP);
    bool undone = Undone(command);
    if (undone) {
        if (selective) {
            // Only an entry that is itself a selective undo gets here; there is nothing to redo.
            Ov_Beep(Ov_Object());
            return;
        }
        // The undo left the group's LEFT and TOP untouched, so subtracting them makes the objects
        // relative to it again.
        Shift_Between_Groups(objects, -x, -y, enclosing, group, Ov_Object());
        enclosing.Add_Part(group);
        Select(widget, Ov_Value_Of(Ov_List_Of_Objects({group})));
    } else {
        // A part that lies in another group since stays there as it stands, and is not selected.
        const Ov_Value_List moved = Shift_Between_Groups(objects, x, y, group, Ov_Object(), Ov_Object());
        // The group may have been removed or moved elsewhere by a later change; it is taken out
        // only where it is still found.
        if (group.Get_Owner(Ov_QUIET_READ) == enclosing)
            enclosing.Remove_Part(group);
        // The objects lie in no group at this point. The neighbours remembered by the run are used
        // by the plain undo only; the selective form hands over the objects without them.
        if (selective)
            Ov_Add_Parts_To_Group(enclosing, moved);
        else
            put_back(enclosing, moved, Places_Of_Moved(moved, objects, List_In(command, Ov_OBJECT_MODIFIED_PLACES)),
                     true);
        Select(widget, Ov_Value_Of(moved.Copy()));
    }
    Ov_Object(command).Set(Ov_HAS_BEEN_UNDONE, !undone);
}

// Frees the parts of each group at the group's own place. With A, group, D, where the group at
// (10, 10) holds B at (0, 10) and C at (40, 0), the result is A, B, C, D with B at (10, 20) and C
// at (50, 10).
void Ov_Ungroup_Objects(const Ov_Object& command, const Ov_Object& widget, const Ov_Value_List& groups,
                        const Ov_Object& enclosing)
{
    Ov_Record_Operands(command, groups, enclosing);
    Select(widget, Ov_Value_Of(Ov_List_Of_Objects({})));
    Ov_Objects dissolved = Ov_Objects_In(groups);
    // Each group's parts go in just behind the part that followed it, so every follower
    // is one that lay in front of the group before anything moved.
    Ov_Objects places = Ov_Followers_In_Group(dissolved, enclosing);
    Ov_Value_List all_parts = Ov_Value_List::New_Empty_List();
    for (std::size_t i = 0; i < dissolved.size(); ++i) {
        Ov_Object group = dissolved[i];
        int x = Number_In(group, Ov_LEFT), y = Number_In(group, Ov_TOP);
        // A copy, because the group's own part list changes as the parts leave it, while this one
        // is kept for the undo.
        Ov_Value_List parts = List_In(group, Ov_GRAPHICAL_PARTS).Copy();
        if (!parts.Has_Data())
            parts = Ov_Value_List::New_Empty_List();
        // Kept on the group itself, since the command's VALUE runs the parts of all groups
        // together and couldn't tell which part belongs to which group.
        Ov_Set_Creating(group, Ov_OBJECT_MODIFIED_PLACES, Ov_Value_Of(parts));
        // The follower may itself be a group dissolved later in this loop. It still lies in the
        // enclosing group now, so it can serve as reference; that is why each group is removed in
        // its own turn and not all beforehand.
        Shift_Between_Groups(parts, x, y, group, enclosing, places[i]);
        all_parts.Append(parts);
        if (group.Get_Owner(Ov_QUIET_READ) == enclosing)
            Ov_Object(enclosing).Remove_Part(group);
    }
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED_PLACES, Ov_Value_Of(Ov_List_Of_Objects(places)));
    Ov_Object(command).Set(Ov_VALUE, Ov_Value_Of(all_parts));
    Select(widget, Ov_Value_Of(all_parts.Copy()));
}

// Moves the parts remembered by each group in or out, leaving the groups' own place in the
// enclosing group to the caller.
void Ov_Regroup_Parts(const Ov_Value_List& groups, const Ov_Object& enclosing, bool undo, bool selective)
{
    for (const Ov_Object& group : Ov_Objects_In(groups)) {
        if (!group.Is_Valid())
            continue;
        int x = Number_In(group, Ov_LEFT), y = Number_In(group, Ov_TOP);
        Ov_Value_List parts = List_In(group, Ov_OBJECT_MODIFIED_PLACES);
        // The freed parts may have been moved since, so the group is measured anew around where
        // they lie now. The followers found on the way aren't needed and go into a scratch list.
        if (undo && selective) {
            Ov_Value_List scratch = Ov_Value_List::New_Empty_List();
            Ov_Make_Group_Of(group, parts, scratch, enclosing);
        } else if (undo) {
            // The group keeps the LEFT and TOP it had when dissolved, so taking them off gives
            // back the parts' old relative coordinates.
            Shift_Between_Groups(parts, -x, -y, enclosing, group, Ov_Object());
        } else {
            Shift_Between_Groups(parts, x, y, group, enclosing, Ov_Object());
        }
    }
}

// Works both ways like Ov_Group_Undo_Redo. Undo puts the groups back and then gathers the parts
// into them; redo runs the opposite order, parts out first and then the groups.
void Ov_Ungroup_Undo_Redo(const Ov_Object& command, bool selective)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Object enclosing = Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    Ov_Value_List groups = List_In(command, Ov_OBJECT_MODIFIED);
    bool undone = Undone(command);
    if (undone) {
        if (selective) {
            // Only an entry that is itself a selective undo gets here; there is nothing to redo.
            Ov_Beep(Ov_Object());
            return;
        }
        Ov_Regroup_Parts(groups, enclosing, false, false);
        // An invalid target makes this a plain removal: the groups leave the enclosing group and
        // stay in no group until the next undo.
        Ov_Move_Parts_Between_Groups(groups, enclosing, Ov_Object(), Ov_Object());
        Select(widget, Ov_Value_Of(List_In(command, Ov_VALUE).Copy()));
    } else {
        if (selective)
            Ov_Add_Parts_To_Group(enclosing, groups);
        else
            put_back(enclosing, groups, List_In(command, Ov_OBJECT_MODIFIED_PLACES), true);
        Ov_Regroup_Parts(groups, enclosing, true, selective);
        Select(widget, Ov_Value_Of(groups.Copy()));
    }
    Ov_Object(command).Set(Ov_HAS_BEEN_UNDONE, !undone);
}

// With `negate` false every object must belong to the group; with it true none may. It is not a
// plain negation: if one of two objects belongs to the group, the answer is false either way.
bool Ov_Objects_Owned_By(const Ov_Value& objects, const Ov_Object& group, bool negate)
{
    // Comes first for both forms, so a deleted object or missing group gives false even with
    // `negate` true.
    if (!group.Is_Valid() || !Ov_Objects_Still_Valid(objects, true))
        return false;
    for (const Ov_Object& object : Ov_Objects_In(objects))
        if ((object.Get_Owner(Ov_QUIET_READ) == group) == negate)
            return false;
    return true;
}
