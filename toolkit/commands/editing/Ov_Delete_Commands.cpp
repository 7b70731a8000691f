/*
 * Implements Clear, Clear All and Cut, with their undo, redo and repeats, by taking objects out of
 * their group and keeping them in the command. The three share Ov_Delete_Objects_Core: Clear All
 * first selects the whole group, and Cut copies the removed objects to the clipboard afterwards.
 * The core records the objects, their group and the part that followed each one, and
 * Ov_Delete_Undo_Core reads these slots to reverse or redo the removal. HAS_BEEN_UNDONE tells it
 * which way to go.
 */
#include "commands/editing/Ov_Delete_Commands.h"

#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Inactive_Commands.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Value Empty_List()
{
    // A real list with no members, so the widget's VALUE remains a list when nothing is selected.
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

void Delete_Objects(Ov_Object command)
{
    // Also used as the plain repeat, which removes whatever is selected then, not the objects of
    // the first run.
    Ov_Delete_Objects_Core(command, Ov_No_Value);
}

void Delete_All_Objects(Ov_Object command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Value_List before;
    Ov_Object group;
    // Fetched before the selection is widened to the whole group, since this is what undo has to
    // select again.
    Ov_Get_Selected_Objects_In_Order(widget, before, group);
    // Copied so that the selection does not share the group's own part list, which shrinks during
    // the removal. The core then finds all the parts as an ordinary selection.
    if (widget.Is_Valid())
        widget.Set(Ov_VALUE, Ov_Value(Ov_List_In(group.Get(Ov_GRAPHICAL_PARTS, Ov_QUIET_READ)).Copy().To_Wrapper()));
    // Stored after the core, which resets OLD_VALUE to null, and only if something was removed.
    if (Ov_Delete_Objects_Core(command, Ov_No_Value))
        command.Set(Ov_OLD_VALUE, Ov_Value(before.To_Wrapper()));
}

void Cut_Objects(Ov_Object command)
{
    Ov_Cut_Objects_Core(command, Ov_No_Value);
}

void Delete_Undo(Ov_Object command)
{
    // The flags are selective, then cut; this function and the next three cover the four
    // combinations.
    Ov_Delete_Undo_Core(command, false, false);
}

void Delete_Sel_Undo(Ov_Object command)
{
    Ov_Delete_Undo_Core(command, true, false);
}

void Cut_Undo(Ov_Object command)
{
    Ov_Delete_Undo_Core(command, false, true);
}

void Cut_Sel_Undo(Ov_Object command)
{
    Ov_Delete_Undo_Core(command, true, true);
}

void Delete_Sel_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ov_Delete_Objects_Core(command, new_selection);
}

void Cut_Sel_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ov_Cut_Objects_Core(command, new_selection);
}

bool Delete_Selective_Undo_Allowed(Ov_Object command)
{
    // An undone entry has its objects back already, so there is nothing left to undo selectively.
    if (!command.Is_Valid() || command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid())
        return false;
    // The helper is asked about the list as a whole, and its answer is negated: if A is back in
    // the group but B is still out, the undo remains allowed.
    return !Ov_Objects_Still_Valid(command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ), true);
}

bool Active_If_Any(Ov_Object& command)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Object group = Ov_Lenient_Object(widget, Ov_OPERATES_ON);
    // Looks at the parts of the whole group, not at the selection, because Clear All works with
    // nothing selected.
    Ov_Value_List parts = Ov_List_In(group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ));
    return parts.Is_Valid() && Ov_Command_Active_On_List_For(parts, command);
}

Ov_Object_Method::Wrapper delete_objects_wrapper(Delete_Objects, "delete_objects");
Ov_Object_Method::Wrapper delete_all_objects_wrapper(Delete_All_Objects, "delete_all_objects");
Ov_Object_Method::Wrapper cut_objects_wrapper(Cut_Objects, "cut_objects");
Ov_Object_Method::Wrapper delete_objects_undo_wrapper(Delete_Undo, "delete_objects_undo");
Ov_Object_Method::Wrapper delete_objects_sel_undo_wrapper(Delete_Sel_Undo, "delete_objects_sel_undo");
Ov_Object_Method::Wrapper cut_objects_undo_wrapper(Cut_Undo, "cut_objects_undo");
Ov_Object_Method::Wrapper cut_objects_sel_undo_wrapper(Cut_Sel_Undo, "cut_objects_sel_undo");
Ov_Object_Method::Wrapper delete_objects_sel_repeat_wrapper(Delete_Objects, "delete_objects_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper delete_objects_sel_repeat_new_wrapper(Delete_Sel_Repeat_New,
                                                                              "delete_objects_sel_repeat_new");
Ov_Object_Method::Wrapper cut_objects_sel_repeat_wrapper(Cut_Objects, "cut_objects_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper cut_objects_sel_repeat_new_wrapper(Cut_Sel_Repeat_New,
                                                                           "cut_objects_sel_repeat_new");
Ov_Selective_Allowed_Method::Wrapper delete_selective_undo_allowed_wrapper(Delete_Selective_Undo_Allowed,
                                                                           "Ov_Delete_Selective_Undo_Allowed");

}  // namespace

// Each constant repeats the function its wrapper above holds; change both together.
const Ov_Object_Method delete_objects(&delete_objects_wrapper, Delete_Objects);
const Ov_Object_Method delete_all_objects(&delete_all_objects_wrapper, Delete_All_Objects);
const Ov_Object_Method cut_objects(&cut_objects_wrapper, Cut_Objects);
const Ov_Object_Method delete_objects_undo(&delete_objects_undo_wrapper, Delete_Undo);
const Ov_Object_Method delete_objects_sel_undo(&delete_objects_sel_undo_wrapper, Delete_Sel_Undo);
const Ov_Object_Method cut_objects_undo(&cut_objects_undo_wrapper, Cut_Undo);
const Ov_Object_Method cut_objects_sel_undo(&cut_objects_sel_undo_wrapper, Cut_Sel_Undo);
const Ov_Object_Method delete_objects_sel_repeat(&delete_objects_sel_repeat_wrapper, Delete_Objects);
const Ov_Selective_Repeat_New_Method delete_objects_sel_repeat_new(&delete_objects_sel_repeat_new_wrapper,
                                                                   Delete_Sel_Repeat_New);
const Ov_Object_Method cut_objects_sel_repeat(&cut_objects_sel_repeat_wrapper, Cut_Objects);
const Ov_Selective_Repeat_New_Method cut_objects_sel_repeat_new(&cut_objects_sel_repeat_new_wrapper,
                                                                Cut_Sel_Repeat_New);
const Ov_Selective_Allowed_Method Ov_Delete_Selective_Undo_Allowed(&delete_selective_undo_allowed_wrapper,
                                                                   Delete_Selective_Undo_Allowed);
Ov_Formula active_if_any(Active_If_Any, "active_if_any");

bool Ov_Delete_Objects_Core(const Ov_Object& command, const Ov_Value& new_value)
{
    Ov_Object widget;
    Ov_Value_List objects;
    Ov_Object group;
    // On failure the helper has beeped and aborted. Callers use the false result to skip their own
    // follow-up, such as the clipboard copy of Cut.
    if (!Ov_Find_Objects_Or_Abort(command, new_value, widget, objects, group))
        return false;
    Ov_Object target = command;
    // Null tells Ov_Delete_Undo_Core to select the restored objects themselves. Delete_All_Objects
    // puts the earlier selection here after this function returns.
    target.Set(Ov_OLD_VALUE, Ov_Object());
    Ov_Record_Operands(command, objects, group);
    if (Ov_Editing_Traced())
        std::cout << "++ `Deleting' " << objects << " by removing them from " << group << std::endl;
    // Removed back to front, each follower is the one it had in the group as it stood
    // before the removal began: every object removed earlier lay behind it.
    Ov_Objects removed = Ov_Objects_In(objects);
    // Must be worked out while the objects are still in the group. With parts A, B, C, D from back
    // to front and B and C removed, the followers are C for B and D for C; had D been removed, its
    // follower would be the null object.
    Ov_Objects places = Ov_Followers_In_Group(removed, group);
    // Nothing stays selected. Emptied first, so that the widget's handles go before their
    // objects do rather than following each one out.
    if (widget.Is_Valid())
        widget.Set(Ov_VALUE, Empty_List());
    // Taken out front first: a group renumbers the parts behind the one leaving, and the
    // followers above do not depend on the order.
    for (auto object = removed.rbegin(); object != removed.rend(); ++object)
        if (Ov_Object owner = object->Get_Owner(Ov_QUIET_READ); owner.Is_Valid())
            owner.Remove_Part(*object);
    // The places match the recorded objects by position, so the two lists must keep the same order
    // and length.
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED_PLACES, Ov_Value_Of(Ov_List_Of_Objects(places)));
    // Counts the objects found for the command, including one that had no owner and so was skipped
    // by the loop above.
    target.Set(Ov_VALUE, int(removed.size()));
    return true;
}

void Ov_Cut_Objects_Core(const Ov_Object& command, const Ov_Value& new_value)
{
    // The copy is made from OBJECT_MODIFIED, which the core has just written, so the removal must
    // come first. When nothing was removed, the clipboard keeps its contents.
    if (Ov_Delete_Objects_Core(command, new_value))
        Ov_Copy_To_Clipboard(command, Ov_List_In(command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ)));
}

void Ov_Delete_Undo_Core(const Ov_Object& command, bool selective, bool cut)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Object group = Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    Ov_Value objects_value = command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ);
    Ov_Value_List objects = Ov_List_In(objects_value);
    bool undone = command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid();
    // Set means the objects are in the group again, so this call is a redo.
    if (undone) {
        if (selective) {
            // Only an entry that is itself a selective undo gets here; redoing it through
            // the selective path has no meaning.
            Ov_Beep(Ov_Object());
            return;
        }
        // The same objects leave again; neither the recorded followers nor OLD_VALUE is rewritten,
        // so the next undo uses those of the first run.
        Ov_Remove_Parts_From_Group(group, objects);
        if (cut)
            Ov_Copy_To_Clipboard(command, objects);
    } else {
        // The selective path does not consult the recorded followers, so it does not depend on
        // their still being in the group. It also leaves the clipboard alone, even for Cut; a
        // plain undo brings the former contents back.
        if (selective) {
            Ov_Add_Parts_To_Group(group, objects);
        } else {
            put_back(group, objects, Ov_List_In(command.Get(Ov_OBJECT_MODIFIED_PLACES, Ov_QUIET_READ)), true);
            if (cut)
                Ov_Restore_Clipboard(command);
        }
        // Clear and Cut left null here, so the restored objects become the selection. If Clear All
        // removed A, B and C while A was selected, all three return but A alone is selected. The
        // widget gets a copy of the objects' list, which keeps the command's record apart from
        // later selection changes.
        const Ov_Value& old_selection = command.Get(Ov_OLD_VALUE, Ov_QUIET_READ);
        if (widget.Is_Valid())
            widget.Set(Ov_VALUE, Ov_Tests_True(old_selection) ? old_selection : Ov_Value(objects.Copy().To_Wrapper()));
    }
    // Flipped last, from the value read at the start, so that the next call goes the other way.
    Ov_Object(command).Set(Ov_HAS_BEEN_UNDONE, !undone);
}
