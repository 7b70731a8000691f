/*
 * Implements Copy, Paste and Duplicate, with their undo, redo and repeats, as methods that keep
 * their state in the command's slots. Copy goes from the found objects to the clipboard, while
 * Paste and Duplicate make copies and meet in Add_And_Select, which records what the shared undo
 * later reads. HAS_BEEN_UNDONE decides whether an undo method undoes or redoes, so a run that adds
 * objects resets it. The small functions adapt the cores to the method types, and the constants
 * near the middle publish them under their names.
 */
#include "commands/editing/Ov_Copy_Paste_Commands.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

constexpr int Duplicate_Offset = 10;

void Copy_Objects(Ov_Object command)
{
    // Ov_No_Value makes the core fall back to the selection. The same function serves as the plain
    // repeat, which therefore copies what is selected at that time, not what the first run copied.
    Ov_Copy_Objects_Core(command, Ov_No_Value);
}

void Copy_Sel_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ov_Copy_Objects_Core(command, new_selection);
}

void Copy_Objects_Undo(Ov_Object command)
{
    // One method serves both directions: the flag is read before the work and its opposite stored
    // after it. This relies on Is_Valid being false for a stored false.
    bool undone = command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid();
    if (undone)
        Ov_Copy_To_Clipboard(command, Ov_List_In(command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ)));
    else
        Ov_Restore_Clipboard(command);
    command.Set(Ov_HAS_BEEN_UNDONE, !undone);
}

// Adds the copies to the group, records them and the selection before, and selects them.
void Add_And_Select(Ov_Object& command, const Ov_Object& widget, const Ov_Object& group, const Ov_Value_List& copies)
{
    Ov_Add_Parts_To_Group(group, copies);
    // The selection has to be saved before the widget's VALUE is replaced below; afterwards it
    // would already be the new copies, and undo would have nothing to go back to.
    command.Set(Ov_OLD_VALUE, widget.Get(Ov_VALUE, Ov_QUIET_READ));
    // The command keeps this list and the widget gets a copy of it, so a later change to the
    // selection list does not alter which objects undo removes.
    command.Set(Ov_VALUE, Ov_Value(copies.To_Wrapper()));
    command.Set(Ov_SAVED_OLD_OBJECT_OWNER, group);
    if (widget.Is_Valid())
        Ov_Object(widget).Set(Ov_VALUE, Ov_Value(copies.Copy().To_Wrapper()));
}

void Paste_Objects(Ov_Object command)
{
    Ov_Object clipboard = Ov_Clipboard_Of(command);
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Object group = Ov_Widget_Group(widget);
    Ov_Value_List contents = Ov_List_In(clipboard.Get(Ov_VALUE, Ov_QUIET_READ));
    // Checked before any slot is written, so a failed paste leaves the record of an earlier run as
    // it was.
    if (!contents.Is_Valid() || !group.Is_Valid()) {
        Ov_Beep_And_Abort(command);
        return;
    }
    // The clipboard's objects have no group, hence the null object. With an offset of 0, pasting
    // twice puts the second set exactly over the first.
    Ov_Value_List copies = Ov_Copy_Objects_With_Offset(contents, Ov_Object(), 0);
    // Paste changes no existing object, so nothing is recorded as modified.
    command.Set(Ov_OBJECT_MODIFIED, Ov_Object());
    command.Set(Ov_HAS_BEEN_UNDONE, false);
    Add_And_Select(command, widget, group, copies);
}

void Paste_Undo(Ov_Object command)
{
    Ov_Paste_Undo_Core(command, false);
}

void Paste_Sel_Undo(Ov_Object command)
{
    Ov_Paste_Undo_Core(command, true);
}

void Duplicate_Objects(Ov_Object command)
{
    Ov_Object widget;
    Ov_Value_List objects;
    Ov_Object group;
    // The helper has already beeped and aborted when it gives false, so returning is enough.
    if (!Ov_Find_Objects_Or_Abort(command, Ov_No_Value, widget, objects, group))
        return;
    command.Set(Ov_HAS_BEEN_UNDONE, false);
    Ov_Value_List copies = Ov_Copy_Objects_With_Offset(objects, group, Duplicate_Offset);
    command.Set(Ov_OBJECT_MODIFIED, Ov_Value(objects.To_Wrapper()));
    // A second set of copies, not added to the group, serves as templates for repeats. Moving or
    // changing the originals later does not affect them. An object at left 20 gives a duplicate at
    // 30 and a template at 20, so a plain repeat gives 30 again, not 40.
    Ov_Set_Creating(command, Ov_START_OBJECT,
                     Ov_Value(Ov_Copy_Objects_With_Offset(objects, group, 0).To_Wrapper()));
    Add_And_Select(command, widget, group, copies);
}

void Duplicate_Sel_Repeat(Ov_Object command)
{
    Ov_Duplicate_Repeat_Core(command, false, Ov_No_Value);
}

void Duplicate_Sel_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ov_Duplicate_Repeat_Core(command, true, new_selection);
}

bool New_Sel_Valid(Ov_Object, Ov_Value new_selection, Ov_Value)
{
    // The command and the new value play no part; only the selection decides.
    return Ov_Tests_True(new_selection);
}

bool Active_If_Clipboard(Ov_Object& command)
{
    Ov_Object clipboard = Ov_Clipboard_Of(command);
    // The null test comes first so that VALUE is not read from a missing clipboard.
    return clipboard.Is_Valid() && Ov_List_In(clipboard.Get(Ov_VALUE, Ov_LENIENT_READ)).Is_Valid();
}

// Some wrappers share a function but differ in name, such as copy_objects and
// copy_objects_sel_repeat, so each use has its own named method.
Ov_Object_Method::Wrapper copy_objects_wrapper(Copy_Objects, "copy_objects");
Ov_Object_Method::Wrapper copy_objects_undo_wrapper(Copy_Objects_Undo, "copy_objects_undo");
Ov_Object_Method::Wrapper copy_objects_sel_repeat_wrapper(Copy_Objects, "copy_objects_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper copy_objects_sel_repeat_new_wrapper(Copy_Sel_Repeat_New,
                                                                            "copy_objects_sel_repeat_new");
Ov_Object_Method::Wrapper paste_objects_wrapper(Paste_Objects, "paste_objects");
Ov_Object_Method::Wrapper paste_objects_undo_wrapper(Paste_Undo, "paste_objects_undo");
Ov_Object_Method::Wrapper paste_objects_sel_undo_wrapper(Paste_Sel_Undo, "paste_objects_sel_undo");
// A repeat of Paste reads the clipboard afresh, so it pastes the present contents rather than
// those of the first run.
Ov_Object_Method::Wrapper paste_objects_sel_repeat_wrapper(Paste_Objects, "paste_objects_sel_repeat");
Ov_Object_Method::Wrapper duplicate_objects_wrapper(Duplicate_Objects, "duplicate_objects");
Ov_Object_Method::Wrapper duplicate_objects_undo_wrapper(Paste_Undo, "duplicate_objects_undo");
Ov_Object_Method::Wrapper duplicate_objects_sel_undo_wrapper(Paste_Sel_Undo, "duplicate_objects_sel_undo");
Ov_Object_Method::Wrapper duplicate_objects_sel_repeat_wrapper(Duplicate_Sel_Repeat, "duplicate_objects_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper duplicate_objects_sel_repeat_new_wrapper(Duplicate_Sel_Repeat_New,
                                                                                 "duplicate_objects_sel_repeat_new");
Ov_Selective_New_Allowed_Method::Wrapper new_sel_valid_wrapper(New_Sel_Valid, "new_sel_valid");

}  // namespace

// The function given here must be the one its wrapper was built with. The wrappers stand above
// because objects within one file are initialized in order of definition.
const Ov_Object_Method copy_objects(&copy_objects_wrapper, Copy_Objects);
const Ov_Object_Method copy_objects_undo(&copy_objects_undo_wrapper, Copy_Objects_Undo);
const Ov_Object_Method copy_objects_sel_repeat(&copy_objects_sel_repeat_wrapper, Copy_Objects);
const Ov_Selective_Repeat_New_Method copy_objects_sel_repeat_new(&copy_objects_sel_repeat_new_wrapper,
                                                                 Copy_Sel_Repeat_New);
const Ov_Object_Method paste_objects(&paste_objects_wrapper, Paste_Objects);
const Ov_Object_Method paste_objects_undo(&paste_objects_undo_wrapper, Paste_Undo);
const Ov_Object_Method paste_objects_sel_undo(&paste_objects_sel_undo_wrapper, Paste_Sel_Undo);
const Ov_Object_Method paste_objects_sel_repeat(&paste_objects_sel_repeat_wrapper, Paste_Objects);
const Ov_Object_Method duplicate_objects(&duplicate_objects_wrapper, Duplicate_Objects);
const Ov_Object_Method duplicate_objects_undo(&duplicate_objects_undo_wrapper, Paste_Undo);
const Ov_Object_Method duplicate_objects_sel_undo(&duplicate_objects_sel_undo_wrapper, Paste_Sel_Undo);
const Ov_Object_Method duplicate_objects_sel_repeat(&duplicate_objects_sel_repeat_wrapper, Duplicate_Sel_Repeat);
const Ov_Selective_Repeat_New_Method duplicate_objects_sel_repeat_new(&duplicate_objects_sel_repeat_new_wrapper,
                                                                      Duplicate_Sel_Repeat_New);
const Ov_Selective_New_Allowed_Method new_sel_valid(&new_sel_valid_wrapper, New_Sel_Valid);
Ov_Formula active_if_clipboard(Active_If_Clipboard, "active_if_clipboard");

void Ov_Copy_Objects_Core(const Ov_Object& command, const Ov_Value& new_value)
{
    Ov_Object widget;
    Ov_Value_List objects;
    Ov_Object group;
    if (!Ov_Find_Objects_Or_Abort(command, new_value, widget, objects, group))
        return;
    Ov_Record_Operands(command, objects, group);
    Ov_Copy_To_Clipboard(command, objects);
    // For Copy, VALUE is a count, such as 3 for three objects, not the list that Paste and
    // Duplicate store; Ov_Paste_Undo_Core therefore cannot serve Copy.
    Ov_Object(command).Set(Ov_VALUE, objects.Length());
}

void Ov_Paste_Undo_Core(const Ov_Object& command, bool selective)
{
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Value_List objects = Ov_List_In(command.Get(Ov_VALUE, Ov_QUIET_READ));
    Ov_Object group = Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    bool undone = command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid();
    // If A and B were pasted while C was selected, undo takes out A and B and selects C; redo adds
    // the same A and B, not fresh copies, and selects them.
    if (undone) {
        Ov_Add_Parts_To_Group(group, objects);
        if (widget.Is_Valid())
            widget.Set(Ov_VALUE, Ov_Value(objects.Copy().To_Wrapper()));
    } else {
        Ov_Remove_Parts_From_Group(group, objects);
        // A selective undo may come long after the command ran, so the present selection is left
        // alone.
        if (!selective && widget.Is_Valid())
            widget.Set(Ov_VALUE, command.Get(Ov_OLD_VALUE, Ov_QUIET_READ));
    }
    Ov_Object(command).Set(Ov_HAS_BEEN_UNDONE, !undone);
}

void Ov_Duplicate_Repeat_Core(const Ov_Object& command, bool use_new, const Ov_Value& new_selection)
{
    Ov_Object target = command;
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    Ov_Value_List source;
    Ov_Object group;
    // With a new selection, the objects and group come from the widget and the templates are
    // replaced, so later plain repeats follow the new objects. Otherwise the recorded templates
    // and group are used and the selection does not matter.
    if (use_new) {
        Ov_Get_Objects_For_Command(widget, source, group, new_selection);
        target.Set(Ov_OBJECT_MODIFIED, new_selection);
        Ov_Set_Creating(command, Ov_START_OBJECT,
                         Ov_Value(Ov_Copy_Objects_With_Offset(source, Ov_Object(), 0).To_Wrapper()));
    } else {
        source = Ov_List_In(command.Get(Ov_START_OBJECT, Ov_QUIET_READ));
        group = Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    }
    if (!source.Is_Valid() || !group.Is_Valid()) {
        Ov_Beep_And_Abort(command);
        return;
    }
    Ov_Value_List copies = Ov_Copy_Objects_With_Offset(source, group, Duplicate_Offset);
    // The command now describes this repeat: Add_And_Select overwrites VALUE and OLD_VALUE, and
    // the next undo removes the new copies.
    target.Set(Ov_HAS_BEEN_UNDONE, false);
    Add_And_Select(target, widget, group, copies);
}
