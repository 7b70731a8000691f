/*
 * Commands for looking into the running program: inspecting objects, counting them and emptying
 * the undo history, plus a formula that tells whether the behaviour control is waiting. The
 * methods find what they work on through slots of the command, except for the count, which starts
 * from the global ROOT.
 */
#include "shell/Help_Commands.h"

#include <iostream>
#include <vector>

#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "debug/Ov_Inspect.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "objects/Ov_Object_Iterators.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Shell_Reads_internal.h"

using namespace shell_reads;

namespace {

// True just when DIALOG_NAME, read as a number from the object the command operates on, is 0; a
// value of 1 gives false.
bool Control_Is_Waiting(Ov_Object& command)
{
    return Ov_Lenient_Int(Ov_Lenient_Object(command, Ov_OPERATES_ON), DIALOG_NAME) == 0;
}

void Inspect_Selected(Ov_Object command)
{
    const std::vector<Ov_Object> selected = Selected_Objects(command);
    // With nothing selected the screen is inspected instead, so the command still shows something.
    if (selected.empty()) {
        Ov_Inspect(Ov_Screen, 0);
        return;
    }
    for (const Ov_Object& object : selected)
        Ov_Inspect(object, 0);
}

void Count_Objects(Ov_Object)
{
    std::cout << "Number of objects = " << count_all_objects() << std::endl;
}

void Smash_History(Ov_Object command)
{
    Ov_Object handler = Ov_Lenient_Object(command, Ov_UNDO_HANDLER);
    if (!handler.Is_Valid())
        return;
    // The handler lets go of its entries before they are destroyed, so that nothing reading
    // it meanwhile meets a destroyed command.
    const std::vector<Ov_Object> entries = Ov_Objects_In(Ov_Lenient_List(handler, Ov_COMMAND));
    // The handles were copied into entries first; emptying the list before that would leave
    // nothing to destroy.
    handler.Set(Ov_COMMAND, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
    for (const Ov_Object& entry : entries)
        if (entry.Is_Valid())
            Ov_Destroy_Command_Chain(entry);
}

Ov_Object_Method::Wrapper inspect_selected_wrapper(Inspect_Selected, "inspect_selected");
Ov_Object_Method::Wrapper count_objects_wrapper(Count_Objects, "count_objects");
Ov_Object_Method::Wrapper smash_history_wrapper(Smash_History, "smash_history");

}  // namespace

// Walks the tree of instances from ROOT with its own stack, so deep prototype chains do not deepen
// the call stack. ROOT counts too: with instances A and B, and C an instance of A, the result is
// 4. Without a valid ROOT it is 0. No record of visited objects is kept, so the count relies on
// each object being reached through a single prototype.
std::size_t count_all_objects()
{
    std::size_t count = 0;
    std::vector<Ov_Object> to_visit;
    if (ROOT.Is_Valid())
        to_visit.push_back(ROOT);
    while (!to_visit.empty()) {
        // Taken off the stack before its instances are pushed, because pushing changes which
        // element is last.
        Ov_Object object = std::move(to_visit.back());
        to_visit.pop_back();
        ++count;
        Ov_Instance_Iterator instances(object);
        for (instances.Start(); !instances.Past_Last(); instances.Next())
            to_visit.push_back(instances.Get());
    }
    return count;
}

Ov_Formula control_is_waiting(Control_Is_Waiting, "control_is_waiting");
const Ov_Object_Method inspect_selected(&inspect_selected_wrapper, Inspect_Selected);
const Ov_Object_Method count_objects(&count_objects_wrapper, Count_Objects);
const Ov_Object_Method smash_history(&smash_history_wrapper, Smash_History);
