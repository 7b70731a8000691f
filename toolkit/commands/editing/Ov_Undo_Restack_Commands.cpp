/*
 * Implements the methods behind four commands: undo, redo, to top and to bottom. Undo and redo
 * find the handler serving the command's window, check the slot that holds the pending command,
 * and call the handler's own perform method. The activity formulas make the same check, so an item
 * is active under the condition in which its method would act. The restack methods are thin
 * wrappers that choose flags for two shared functions: one moves the objects and stores on the
 * command what undo needs, the other later reads those slots back. A restack must therefore have
 * run on a command before its undo or plain repeat.
 */
#include "commands/editing/Ov_Undo_Restack_Commands.h"

#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Fatal_Error.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Undo and Redo

// The handler's command in the slot (UNDO_ALLOWED or REDO_ALLOWED), the null object without.
Ov_Object Pending_Command(const Ov_Object& handler, Ov_Slot_Key key, int flags)
{
    // The handler is tested first because a command may have no window or handler yet; the null
    // object then means the same as nothing pending.
    return handler.Is_Valid() ? Ov_Object_In(handler.Get(key, flags)) : Ov_Object();
}

void Perform(const Ov_Object& command, Ov_Slot_Key allowed, Ov_Slot_Key perform, const char* trace)
{
    Ov_Object handler = Ov_Undo_Handler_For_Command(command);
    Ov_Object pending = Pending_Command(handler, allowed, Ov_QUIET_READ);
    // One test covers both a missing handler and an empty slot, so the handler is known to be
    // valid from here on.
    if (!pending.Is_Valid()) {
        Ov_Beep_And_Abort(command);
        return;
    }
    // The pending command serves only for the check and the trace. The handler's own method
    // decides what is undone or redone, so it receives the handler, not the command.
    Ov_Object_Method method = handler.Get(perform);
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SHORT))
        std::cout << trace << pending << std::endl;
    method(handler);
}

void Undo_Do(Ov_Object command)
{
    Perform(command, Ov_UNDO_ALLOWED, Ov_PERFORM_UNDO, "Undoing command ");
}

void Redo_Do(Ov_Object command)
{
    Perform(command, Ov_REDO_ALLOWED, Ov_PERFORM_REDO, "Redo command ");
}

bool Undo_Active(Ov_Object& command)
{
    // The lenient read, unlike the quiet one in Perform, goes with the dependencies that make this
    // formula run again when the slot changes.
    return Pending_Command(Ov_Undo_Handler_For_Command(command), Ov_UNDO_ALLOWED, Ov_LENIENT_READ).Is_Valid();
}

bool Redo_Active(Ov_Object& command)
{
    return Pending_Command(Ov_Undo_Handler_For_Command(command), Ov_REDO_ALLOWED, Ov_LENIENT_READ).Is_Valid();
}

// [SECTION] To Top and To Bottom

void Raise_Or_Lower(const Ov_Objects& objects, bool to_top)
{
    // Each raised object lands in front of those raised before it, so going back to front keeps
    // their order. With parts a b c d, raising a and then c gives b c d a, then b d a c. Objects
    // without an owner have no place in a stack and are skipped.
    if (to_top) {
        for (const Ov_Object& object : objects)
            if (object.Get_Owner(Ov_QUIET_READ).Is_Valid())
                Ov_To_Top(object);
        return;
    }
    // Lowering needs the reverse order, since the last one lowered ends up rearmost: in a b c d,
    // lowering c and then a gives c a b d, then a c b d. The decrement inside the test reaches
    // index 0 and lets an empty list pass without wrapping the unsigned index.
    for (std::size_t i = objects.size(); i-- > 0;)
        if (objects[i].Get_Owner(Ov_QUIET_READ).Is_Valid())
            Ov_To_Bottom(objects[i]);
}

void To_Top(Ov_Object command)
{
    Ov_Restack_Objects(command, true, Ov_No_Value);
}

void To_Bottom(Ov_Object command)
{
    Ov_Restack_Objects(command, false, Ov_No_Value);
}

void To_Top_Undo(Ov_Object command)
{
    // Serves undo and redo alike; the last flag, the direction, matters only when the call turns
    // out to be a redo.
    Ov_Restack_Undo_Repeat(command, true, false, false, true, Ov_No_Value);
}

void To_Bottom_Undo(Ov_Object command)
{
    Ov_Restack_Undo_Repeat(command, true, false, false, false, Ov_No_Value);
}

void To_Top_Repeat(Ov_Object command)
{
    // With undo false this is a fresh restack of the objects the command recorded, whatever is
    // selected now.
    Ov_Restack_Undo_Repeat(command, false, true, false, true, Ov_No_Value);
}

void To_Bottom_Repeat(Ov_Object command)
{
    Ov_Restack_Undo_Repeat(command, false, true, false, false, Ov_No_Value);
}

// The third argument, a new value, is ignored because a restack gives its objects no value; only
// the new selection counts.
void To_Top_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ov_Restack_Undo_Repeat(command, false, true, true, true, new_selection);
}

void To_Bottom_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value)
{
    Ov_Restack_Undo_Repeat(command, false, true, true, false, new_selection);
}

// The wrappers pair each function with a name and stand before the public constants that take
// their addresses, so within this file they are constructed first.
Ov_Object_Method::Wrapper undo_cmd_do_undo_wrapper(Undo_Do, "undo_cmd_do_undo");
Ov_Object_Method::Wrapper redo_cmd_do_redo_wrapper(Redo_Do, "redo_cmd_do_redo");
Ov_Object_Method::Wrapper to_top_objects_wrapper(To_Top, "to_top_objects");
Ov_Object_Method::Wrapper to_bottom_objects_wrapper(To_Bottom, "to_bottom_objects");
Ov_Object_Method::Wrapper to_top_objects_undo_wrapper(To_Top_Undo, "to_top_objects_undo");
Ov_Object_Method::Wrapper to_bottom_objects_undo_wrapper(To_Bottom_Undo, "to_bottom_objects_undo");
Ov_Object_Method::Wrapper to_top_objects_sel_repeat_wrapper(To_Top_Repeat, "to_top_objects_sel_repeat");
Ov_Object_Method::Wrapper to_bottom_objects_sel_repeat_wrapper(To_Bottom_Repeat, "to_bottom_objects_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper to_top_objects_sel_repeat_new_wrapper(To_Top_Repeat_New,
                                                                              "to_top_objects_sel_repeat_new");
Ov_Selective_Repeat_New_Method::Wrapper to_bottom_objects_sel_repeat_new_wrapper(To_Bottom_Repeat_New,
                                                                                 "to_bottom_objects_sel_repeat_new");

}  // namespace

const Ov_Object_Method undo_cmd_do_undo(&undo_cmd_do_undo_wrapper, Undo_Do);
const Ov_Object_Method redo_cmd_do_redo(&redo_cmd_do_redo_wrapper, Redo_Do);
Ov_Formula undo_cmd_active(Undo_Active, "undo_cmd_active");
Ov_Formula redo_cmd_active(Redo_Active, "redo_cmd_active");
const Ov_Object_Method to_top_objects(&to_top_objects_wrapper, To_Top);
const Ov_Object_Method to_bottom_objects(&to_bottom_objects_wrapper, To_Bottom);
const Ov_Object_Method to_top_objects_undo(&to_top_objects_undo_wrapper, To_Top_Undo);
const Ov_Object_Method to_bottom_objects_undo(&to_bottom_objects_undo_wrapper, To_Bottom_Undo);
const Ov_Object_Method to_top_objects_sel_repeat(&to_top_objects_sel_repeat_wrapper, To_Top_Repeat);
const Ov_Object_Method to_bottom_objects_sel_repeat(&to_bottom_objects_sel_repeat_wrapper, To_Bottom_Repeat);
const Ov_Selective_Repeat_New_Method to_top_objects_sel_repeat_new(&to_top_objects_sel_repeat_new_wrapper,
                                                                   To_Top_Repeat_New);
const Ov_Selective_Repeat_New_Method to_bottom_objects_sel_repeat_new(&to_bottom_objects_sel_repeat_new_wrapper,
                                                                      To_Bottom_Repeat_New);

Ov_Object Ov_Undo_Handler_For_Command(const Ov_Object& command)
{
    // Every read is a dependency: the Undo and Redo items' activity formulas find the handler
    // here, and a menu made before its window is shown finds none at first. Without the
    // dependencies they would stay inactive once the window and its handler came.
    Ov_Object window;
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    if (widget.Is_Valid())
        window = Ov_Lenient_Object(widget, Ov_WINDOW);
    // This also catches a widget that exists but has no window yet, not just a missing widget.
    if (!window.Is_Valid()) {
        Ov_Object runner = Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER);
        window = Ov_Lenient_Object(runner, Ov_WINDOW);
    }
    return Ov_Lenient_Object(window, Ov_UNDO_HANDLER);
}

void Ov_Restack_Objects(const Ov_Object& command, bool to_top, const Ov_Value& new_value)
{
    Ov_Object widget;
    Ov_Value_List objects;
    Ov_Object group;
    // On failure nothing has been recorded or moved yet, so the return leaves the objects as they
    // were.
    if (!Ov_Find_Objects_Or_Abort(command, new_value, widget, objects, group))
        return;
    Ov_Record_Operands(command, objects, group);
    if (Ov_Editing_Traced())
        std::cout << "++ Moving parts " << objects << (to_top ? " to top" : " to bottom") << std::endl;
    Ov_Objects restacked = Ov_Objects_In(objects);
    // The followers must be read before anything moves, as they describe the old order. The list
    // runs parallel to the objects, with a null entry where no part follows.
    Ov_Objects places = Ov_Followers_In_Group(restacked, group);
    // For example, raising b and d in a b c d first yields the followers c and none. Once b is
    // raised the order is a c d b, so d's entry becomes b. The loop starts at 1 because nothing
    // has been raised before the first object.
    if (to_top) {
        // Each object is raised before the next one's follower is taken. Those raised lay
        // behind the next one, so its follower stays the part after it, except for the
        // frontmost part, which the first object raised now follows.
        for (std::size_t i = 1; i < restacked.size(); ++i)
            if (!places[i].Is_Valid() && restacked[i].Get_Owner(Ov_QUIET_READ) == group)
                places[i] = restacked[0];
    }
    Raise_Or_Lower(restacked, to_top);
    Ov_Set_Creating(command, Ov_OBJECT_MODIFIED_PLACES, Ov_Value_Of(Ov_List_Of_Objects(places)));
    Ov_Object(command).Set(Ov_VALUE, int(restacked.size()));
}

void Ov_Restack_Undo_Repeat(const Ov_Object& command, bool undo, bool selective, bool use_new, bool to_top,
                            const Ov_Value& new_value)
{
    if (!undo) {
        // A repeat goes through the whole restack again, so the followers and the count are
        // recorded afresh for the present order.
        Ov_Restack_Objects(command, to_top, use_new ? new_value : command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ));
        return;
    }
    // The repeats also pass selective as true but have returned above, so only a call asking for
    // undo and selective together gets here.
    if (selective) {
        std::cerr << "Selective Undo of to top not allowed" << std::endl;
        Ov_Fatal_Error();
    }
    bool undone = command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid();
    const Ov_Value& objects = command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ);
    // Redo moves the recorded objects again without taking new followers, so the places stored by
    // the first run serve the next undo too.
    if (undone)
        Raise_Or_Lower(Ov_Objects_In(objects), to_top);
    else
        put_back(Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER), Ov_List_In(objects),
                 Ov_List_In(command.Get(Ov_OBJECT_MODIFIED_PLACES, Ov_QUIET_READ)), false);
    // The flag flips only after the move, so successive calls alternate: false puts the objects
    // back, true restacks them.
    Ov_Object(command).Set(Ov_HAS_BEEN_UNDONE, !undone);
}
