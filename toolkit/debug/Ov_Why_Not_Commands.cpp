/*
 * Starts, explains and cancels why-not checks from the inspector's menu, and computes when the
 * entries are active and how one of them is labelled. A starting command takes its object or slot
 * from the selection or from a typed number, writes the kind of check into the waiting slot of
 * Inspector_Menu_Bar, then hands over to the functions of Ov_Why_Not.h, which do the watching. The
 * formulas read that same slot, and explaining or cancelling reads it to pick which kind to end,
 * then puts it back to 0. A check started past Start_Slot_Check or Start_Inter_Check would leave
 * the slot unset, and explaining would not find it.
 */
#include "debug/Ov_Why_Not_Commands.h"

#include <iostream>
#include <limits>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Inspector_Commands.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Selection_Tests.h"
#include "debug/Ov_Why_Not.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object_Iterators.h"

namespace {

// Without a menu bar there is nowhere to note a check, so the answer is that none waits, in line
// with the 0 of Ov_Waiting_Why_Not.
bool Nothing_Waits()
{
    if (!Inspector_Menu_Bar.Is_Valid())
        return true;
    return Ov_Int_Or_Zero(Inspector_Menu_Bar.Get_Without_Error(Ov_WAITING_WHY_NOT)) == 0;
}

bool Slot_Selected_Whynot(Ov_Object& entry)
{
    return Nothing_Waits() && Ov_Entry_Slot_Selected(entry);
}

bool Method_Slot_Selected_Whynot(Ov_Object& entry)
{
    return Nothing_Waits() && Ov_Entry_Method_Slot_Selected(entry);
}

// Needs no selection, since the command asks for its slot on the console.
bool Slot_Added_Whynot(Ov_Object&)
{
    return Nothing_Waits();
}

bool Whynot_Waiting(Ov_Object&)
{
    return !Nothing_Waits();
}

Ov_Object Selected_Object_Of_Command(const Ov_Object& command)
{
    return selected_object(window_of_menu_command(command));
}

bool Inter_Widget_Cmd_Object_Selected(Ov_Object& entry)
{
    if (!Nothing_Waits())
        return false;
    Ov_Object object = Selected_Object_Of_Command(entry);
    return object.Is_Valid() && (object.Is_Instance_Of(Ov_Interactor) || object.Is_Instance_Of(Ov_Aggregate) ||
                                 object.Is_Instance_Of(Ov_Command));
}

// Tests the kinds in the same order as Why_Not_Inter_Widget_Cmd, so the label names the branch the
// command will take. It does not look at whether a check waits, so the wording stays the same
// while one does.
Ov_Value Calc_Inter_Widget_Cmd_Label(Ov_Object& entry)
{
    Ov_Object object = Selected_Object_Of_Command(entry);
    if (object.Is_Valid() && object.Is_Instance_Of(Ov_Interactor))
        return Ov_Value("Start Checking Why Inter Not Run");
    if (object.Is_Valid() && object.Is_Instance_Of(Ov_Aggregate))
        return Ov_Value("Start Checking Why Widget Not Run");
    if (object.Is_Valid() && object.Is_Instance_Of(Ov_Command))
        return Ov_Value("Start Checking Why Command Not Run");
    return Ov_Value("Start Checking Why Something Not Run");
}

bool Selected_Slot_Request(Ov_Object command, Ov_Object& object, Ov_Slot_Key& key)
{
    Ov_Object text;
    // Only the object and key matter to a check, so the text is dropped. On false the callers
    // leave without touching the waiting slot.
    return Ov_Selected_Slot_Request(command, "** You must first select a slot to trace.\n", object, text, key);
}

void Start_Slot_Check(const Ov_Object& object, Ov_Slot_Key key, const char* message, bool methods)
{
    // Noted before the tracers start, so this set of the menu bar's slot comes too early to be
    // among the events they record.
    Ov_Set_Waiting_Why_Not(1);
    std::cout << message << object << " slot " << key << '\n' << std::flush;
    if (methods)
        Ov_Start_Why_Not_Method(object, key);
    else
        Ov_Start_Why_Not_Slot(object, key);
}

void Start_Why_Not_Set(Ov_Object command)
{
    Ov_Object object;
    Ov_Slot_Key key = 0;
    if (Selected_Slot_Request(command, object, key))
        Start_Slot_Check(object, key, "\nStarting checking why not set of ", false);
}

void Start_Why_Not_Method_Called(Ov_Object command)
{
    Ov_Object object;
    Ov_Slot_Key key = 0;
    if (Selected_Slot_Request(command, object, key))
        Start_Slot_Check(object, key, "\nStarting checking why not call method in ", true);
}

void Start_Why_Not_Add(Ov_Object command)
{
    Ov_Object window = window_of_menu_command(command);
    // A null window gives a null object, and the command then leaves before it asks for a number
    // it could not use.
    Ov_Object object = window.Is_Valid() ? Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT))
                                         : Ov_Object();
    if (!object.Is_Valid())
        return;
    // Keeps the low 16 bits: 12 stays 12, while 65537 becomes 1.
    auto key = static_cast<Ov_Slot_Key>(ask_slot_number() & 0xFFFF);
    // An unreadable answer also arrives here as 0 and starts nothing.
    if (key == 0)
        return;
    Start_Slot_Check(object, key, "\nStarting checking why not set of ", false);
}

void Start_Inter_Check(const Ov_Object& interactor)
{
    Ov_Set_Waiting_Why_Not(2);
    Ov_Start_Why_Not_Inter(interactor);
}

// Starts one check for each interactor among the parts. With a text and two interactors as parts,
// two records are made, the waiting slot is set to 2 twice, and one explanation prints both. With
// no interactor the slot keeps its value, so no check waits.
void Check_Inters_Of_Part(const Ov_Object& object)
{
    bool any = false;
    Ov_Part_Iterator parts(object);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = parts.Get();
        if (!part.Is_Instance_Of(Ov_Interactor))
            continue;
        std::cout << "On " << object << " checking why_not inter " << part << '\n' << std::flush;
        any = true;
        Start_Inter_Check(part);
    }
    if (!any)
        std::cout << "** Didn't find any interactors as parts of object " << object << '\n' << std::flush;
}

// The owner only decides whether the command still counts as attached; what gets checked is the
// object saved in Ov_SAVED_OLD_OWNER. If that is null, the message is printed but no check starts.
void Check_Inter_Of_Command(const Ov_Object& command)
{
    Ov_Object old_owner = Ov_Object_In(command.Get_Without_Error(Ov_SAVED_OLD_OWNER));
    if (command.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid()) {
        std::cout << "Command object " << command << " is indirectly owned by " << old_owner
                  << " so checking why not on it.\n"
                  << std::flush;
        if (old_owner.Is_Valid() && old_owner.Is_Instance_Of(Ov_Interactor)) {
            std::cout << "Starting to check interactor " << old_owner << '\n' << std::flush;
            Start_Inter_Check(old_owner);
        } else if (old_owner.Is_Valid()) {
            // Whatever is not an interactor itself is searched for interactors among its parts.
            Check_Inters_Of_Part(old_owner);
        }
        return;
    }
    std::cout << "Command object " << command << " is no longer attached to"
              << " a widget or interactor, but it used to be attached to " << old_owner
              << ".  It might be still invoked if it is on "
              << "the undo history of some window\n." << std::flush;
}

// The kind is tested again here, and a null or unsuitable selection gets a message instead of a
// check.
void Why_Not_Inter_Widget_Cmd(Ov_Object command)
{
    Ov_Object object = Selected_Object_Of_Command(command);
    if (!object.Is_Valid()) {
        std::cout << "Nothing selected!\n" << std::flush;
    } else if (object.Is_Instance_Of(Ov_Interactor)) {
        std::cout << "Starting to check the selected interactor " << object << '\n' << std::flush;
        Start_Inter_Check(object);
    } else if (object.Is_Instance_Of(Ov_Aggregate)) {
        Check_Inters_Of_Part(object);
    } else if (object.Is_Instance_Of(Ov_Command)) {
        Check_Inter_Of_Command(object);
    } else {
        std::cout << "**Bad type of object selected for why_not_inter: " << object << '\n' << std::flush;
    }
}

// The called function ends its own check, so only the waiting slot is left to reset. Any value but
// 1 or 2 is reported, for instance 0 when nothing waits, and the slot is set to 0 in that case
// too.
void Explain_Why_Not(Ov_Object)
{
    int which = Ov_Waiting_Why_Not();
    if (which == 1)
        Ov_Explain_Why_Not();
    else if (which == 2)
        Ov_Explain_Why_Not_Inter();
    else
        std::cout << "** bad which_why_not for explain " << which << '\n' << std::flush;
    Ov_Set_Waiting_Why_Not(0);
}

void Cancel_Why_Not(Ov_Object)
{
    int which = Ov_Waiting_Why_Not();
    if (which == 1)
        Ov_Cancel_Why_Not_Slot();
    else if (which == 2)
        Ov_Clear_Inter_Why_Not();
    else
        std::cout << "** bad which_why_not for cancel " << which << '\n' << std::flush;
    Ov_Set_Waiting_Why_Not(0);
}

}  // namespace

Ov_Formula slot_selected_whynot(Slot_Selected_Whynot, "slot_selected_whynot");
Ov_Formula method_slot_selected_whynot(Method_Slot_Selected_Whynot, "method_slot_selected_whynot");
Ov_Formula slot_added_whynot(Slot_Added_Whynot, "slot_added_whynot");
Ov_Formula whynot_waiting(Whynot_Waiting, "whynot_waiting");
Ov_Formula inter_widget_cmd_object_selected(Inter_Widget_Cmd_Object_Selected, "inter_widget_cmd_object_selected");
Ov_Formula calc_inter_widget_cmd_label(Calc_Inter_Widget_Cmd_Label, "calc_inter_widget_cmd_label");

OV_DEBUG_OBJECT_METHOD(start_why_not_set, Start_Why_Not_Set)
OV_DEBUG_OBJECT_METHOD(start_why_not_method_called, Start_Why_Not_Method_Called)
OV_DEBUG_OBJECT_METHOD(start_why_not_add, Start_Why_Not_Add)
OV_DEBUG_OBJECT_METHOD(why_not_inter_widget_cmd, Why_Not_Inter_Widget_Cmd)
OV_DEBUG_OBJECT_METHOD(explain_why_not, Explain_Why_Not)
OV_DEBUG_OBJECT_METHOD(cancel_why_not, Cancel_Why_Not)

int ask_slot_number()
{
    std::cout << "type slot number: " << std::flush;
    long number = 0;
    if (!(std::cin >> number)) {
        // A word that is no number would leave the stream failed for every later question.
        number = 0;
        if (!std::cin.eof()) {
            // The failed state must be cleared first, because ignore extracts nothing from a
            // failed stream. For the answer "abc" this drops the word and its newline.
            std::cin.clear();
            std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        } else {
            // At the end of the input there is no line left to drop.
            std::cin.clear();
        }
    }
    return static_cast<int>(number);
}

int Ov_Waiting_Why_Not()
{
    return Inspector_Menu_Bar.Is_Valid() ? Ov_Int_Or_Zero(Inspector_Menu_Bar.Get_Without_Error(Ov_WAITING_WHY_NOT)) : 0;
}

// The set may create the slot, so it need not exist before the first check. Without a menu bar the
// value is dropped, and later reads still give 0.
void Ov_Set_Waiting_Why_Not(int which)
{
    if (Inspector_Menu_Bar.Is_Valid())
        Inspector_Menu_Bar.Set(Ov_WAITING_WHY_NOT, which, Ov_SET_MAY_CREATE);
}
