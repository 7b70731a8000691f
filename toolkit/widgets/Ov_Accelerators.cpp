/*
 * Keeps a command list and a key-watching interactor on each window that has accelerators, and
 * turns a key press into a command to run. Adding a command first makes sure that both exist, then
 * checks for a conflict, then extends the list. On a key, the start test searches the event
 * window's list and leaves the match in the interactor's ACCELERATOR slot, where the action method
 * picks it up; the action therefore relies on the test having run first. Lists are changed in
 * place, so each change is followed by a change notice on the window.
 */
#include "widgets/Ov_Accelerators.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// The command's accelerator, or the empty character when its ACCELERATOR holds no character.
Ov_Input_Char Accelerator_Of(const Ov_Object& command)
{
    const Ov_Value& value = command.Get(Ov_ACCELERATOR, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    return Ov_Input_Char::Holds_Type(value) ? Ov_Input_Char(value) : Ov_Input_Char();
}

// Writes no line end, so that the caller can join two of these into one message.
void Write_Command_And_Widget(const Ov_Object& command)
{
    std::cerr << command;
    Ov_Object widget = Ov_Object_In(command.Get(Ov_SAVED_OLD_OWNER, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    if (widget.Is_Valid())
        std::cerr << " in widget " << widget;
}

// The search of Ov_Find_Accelerator_Command in the list.
Ov_Object Search(Ov_Value_List list, const Ov_Input_Char& character, const Ov_Object& window)
{
    // Set when the walk drops an item, so that the notice is sent once after the walk, however
    // many were dropped.
    bool purged = false;
    Ov_Object found;
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Object command = Ov_Object_In(list.Get());
        if (!command.Is_Valid()) {
            // A destroyed command: the walk goes on with the item after it.
            list.Delete(false);
            purged = true;
            continue;
        }
        // A listed command without a character, such as one whose ACCELERATOR was cleared, is
        // passed over but stays listed.
        Ov_Input_Char accelerator = Accelerator_Of(command);
        if (accelerator.Is_Valid() && accelerator.Matches(character)) {
            // The walk stops at the first match, so destroyed commands further down stay until a
            // later search reaches them.
            found = command;
            break;
        }
    }
    // Deleting in place does not set the slot, so whatever depends on the list has to be told. The
    // temporary handle names the same window and is there because the parameter is const.
    if (purged && window.Is_Valid())
        Ov_Object(window).Note_Changed(Ov_ACCELERATOR_LIST);
    return found;
}

bool Accelerator_Start_Where(Ov_Object interactor, Ov_Object window, Ov_Input_Char character)
{
    bool traced = Ov_Inter_Trace_Object_On(interactor);
    if (traced)
        std::cout << "testing " << character << " as accelerator for " << window << std::endl;
    const Ov_Value& value = window.Get(Ov_ACCELERATOR_LIST, Ov_GET_ERROR_VALUE);
    if (!Ov_Value_List::Holds_Type(value))
        return false;
    // The list is searched before activity is looked at: if the first match is inactive, the test
    // fails without trying later commands.
    Ov_Object command = Search(Ov_Value_List(value), character, window);
    if (!command.Is_Valid())
        return false;
    if (traced)
        std::cout << "Found accelerator " << command << std::endl;
    if (command.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid()) {
        // On the interactor this slot holds the command that was found, whereas on a command the
        // slot of the same name holds the key's character.
        interactor.Set(Ov_ACCELERATOR, command, Ov_SET_MAY_CREATE);
        return true;
    }
    if (traced)
        std::cout << "-> but not active" << std::endl;
    return false;
}
Ov_Event_Method::Wrapper accelerator_start_where_wrapper(Accelerator_Start_Where, "accelerator_start_where");

void Do_Accelerator_Action(Ov_Object command)
{
    // The command is a part of the interactor, so its owner is where the start test left its
    // result.
    Ov_Object interactor = command.Get_Owner();
    Ov_Object found = Ov_Object_In(interactor.Get(Ov_ACCELERATOR, Ov_GET_ERROR_VALUE));
    command.Set(Ov_IMPLEMENTATION_PARENT, found);
    if (Ov_Inter_Trace_Object_On(command))
        std::cout << "Executing accelerator for " << found << std::endl;
}
Ov_Object_Method::Wrapper do_accelerator_action_wrapper(Do_Accelerator_Action, "do_accelerator_action");

}  // namespace

const Ov_Event_Method accelerator_start_where(&accelerator_start_where_wrapper, Accelerator_Start_Where);
const Ov_Object_Method do_accelerator_action(&do_accelerator_action_wrapper, Do_Accelerator_Action);

// Interactor and list are checked separately, so a window that has only one of them keeps it and
// gets the other. Both output arguments are filled on either way out.
void Ov_Ensure_Accelerator_Inter(const Ov_Object& window, Ov_Object& interactor, Ov_Value_List& list)
{
    // A second handle to the same window, not a copy of it: the parts and slots added through it
    // belong to the window.
    Ov_Object owner = window;
    const Ov_Value& interactor_value = owner.Get(Ov_ACCELERATOR_INTER, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (interactor_value.Is_Valid()) {
        interactor = Ov_Object_In(interactor_value);
    } else {
        if (Ov_Inter_Trace_Object_On(window))
            std::cout << "Creating accel inter for " << window << std::endl;
        interactor = Accelerator.Create();
        // The inherit rule keeps an instance of this window from taking over the interactor, which
        // is a part of this window alone.
        owner.Add_Part(Ov_ACCELERATOR_INTER, interactor).Set_Inherit_Rule(Ov_ACCELERATOR_INTER, 0);
    }
    const Ov_Value& list_value = owner.Get(Ov_ACCELERATOR_LIST, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (Ov_Value_List::Holds_Type(list_value)) {
        list = Ov_Value_List(list_value);
        return;
    }
    list = Ov_Value_List::New_Empty_List();
    list.Add(Ov_Command.Create("dummy").To_Wrapper());
    owner.Set(Ov_ACCELERATOR_LIST, list.To_Wrapper(), Ov_SET_MAY_CREATE);
    owner.Set_Inherit_Rule(Ov_ACCELERATOR_LIST, 0);
}

void Ov_Check_Accelerator_Conflict(const Ov_Object& command, const Ov_Value_List& list, const Ov_Object& window)
{
    Ov_Input_Char accelerator = Accelerator_Of(command);
    if (!accelerator.Is_Valid())
        return;
    // The parameter is const, so the walk moves the position of its own handle and not the
    // caller's.
    Ov_Value_List walk = list;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object existing = Ov_Object_In(walk.Get());
        // Destroyed commands are only skipped here, while a search removes them. The command
        // itself is skipped because it would always match its own character.
        if (!existing.Is_Valid() || existing == command)
            continue;
        Ov_Input_Char other = Accelerator_Of(existing);
        if (!other.Is_Valid() || !other.Matches(accelerator))
            continue;
        std::cerr << "** Orvane Error, In window " << window << " accelerator character " << accelerator
                  << " for new command ";
        Write_Command_And_Widget(command);
        std::cerr << " conflicts with accelerator on existing command ";
        Write_Command_And_Widget(existing);
        std::cerr << std::endl;
        Ov_Object_Abort(window, Ov_ACCELERATOR_LIST);
    }
}

// A command without an accelerator character is listed as well: it passes the conflict check and
// can be found once it is given a character.
void Ov_Add_Accelerator_Command(const Ov_Object& command, const Ov_Object& window)
{
    if (!window.Is_Valid())
        return;
    Ov_Object interactor;
    Ov_Value_List list;
    Ov_Ensure_Accelerator_Inter(window, interactor, list);
    // Keeps the list free of duplicates, so that a single removal is enough to unregister a
    // command.
    if (list.Find(command.To_Wrapper()))
        return;
    // Has to precede the Add, so that a conflicting command never gets into the list.
    Ov_Check_Accelerator_Conflict(command, list, window);
    list.Add(command.To_Wrapper(), true, false);
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << "Adding " << command << " to accel list for " << window << std::endl;
    Ov_Object(window).Note_Changed(Ov_ACCELERATOR_LIST);
}

void Ov_Remove_Accelerator_Command(const Ov_Object& command, const Ov_Object& window)
{
    if (!window.Is_Valid())
        return;
    const Ov_Value& value = window.Get(Ov_ACCELERATOR_LIST, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (!Ov_Value_List::Holds_Type(value))
        return;
    Ov_Value_List list(value);
    // Find also moves the list to the item it found, and the Delete below, which names no item,
    // removes the one at that position.
    if (!list.Find(command.To_Wrapper()))
        return;
    list.Delete(false);
    Ov_Object(window).Note_Changed(Ov_ACCELERATOR_LIST);
    if (Ov_Inter_Trace_Object_On(window))
        std::cout << "Removing " << command << " from accel list of " << window << std::endl;
}

// The same search as the key test, without the check of ACTIVE: an inactive command is returned
// too.
Ov_Object Ov_Find_Accelerator_Command(const Ov_Object& window, const Ov_Input_Char& character)
{
    if (!window.Is_Valid())
        return Ov_Object();
    const Ov_Value& value = window.Get(Ov_ACCELERATOR_LIST, Ov_GET_ERROR_VALUE);
    if (!Ov_Value_List::Holds_Type(value))
        return Ov_Object();
    return Search(Ov_Value_List(value), character, window);
}

// The source gets its interactor and list first if it has none, so there is always a list to
// share. Only the list is common: the target needs its own interactor to watch its own keys. Since
// both windows use one list, the conflict check covers the commands of both.
void Ov_Share_Accelerators(const Ov_Object& source, const Ov_Object& target)
{
    Ov_Object interactor;
    Ov_Value_List list;
    Ov_Ensure_Accelerator_Inter(source, interactor, list);
    Ov_Object own = target;
    Ov_Object target_interactor = Accelerator.Create();
    own.Add_Part(Ov_ACCELERATOR_INTER, target_interactor).Set_Inherit_Rule(Ov_ACCELERATOR_INTER, 0);
    own.Set(Ov_ACCELERATOR_LIST, list.To_Wrapper(), Ov_SET_MAY_CREATE);
    own.Set_Inherit_Rule(Ov_ACCELERATOR_LIST, 0);
    if (Ov_Inter_Trace_Object_On(target))
        std::cout << "Sharing accel inter " << target_interactor << " with " << target << std::endl;
}
