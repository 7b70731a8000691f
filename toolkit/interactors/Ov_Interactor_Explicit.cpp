/*
 * Lets program code drive an interactor through the same state methods that input events reach.
 * Start and stop work out the object, window and position, write them into the interactor's slots,
 * build an event by hand and call the method held in the matching slot, so replaced state methods
 * run as well. The state decides first whether anything happens: start needs a waiting interactor,
 * while stop and abort handle a waiting one separately and return early. A stop whose objects are
 * gone turns into an abort.
 */
#include "interactors/Ov_Interactor_Explicit.h"

#include <iostream>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Redraw.h"
#include "interactors/Ov_Inter_Lost_Objects.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Interactor_Why_Not.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

void Trace_Short(const char* line, const Ov_Object& interactor, const char* after = "")
{
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SHORT))
        std::cout << line << interactor << after << std::endl;
}

// Where program code acts: the window given, else the object's window with the object's
// origin translated into it, else the object's own LEFT and TOP.
void Default_Window_And_Position(const Ov_Object& object, Ov_Object& window, int& x, int& y)
{
    // A window given by the caller means that x and y are already positions in it, so they stay as
    // they are. Without one, the caller's x and y are overwritten whenever there is a valid
    // object.
    if (window.Is_Valid() || !object.Is_Valid())
        return;
    window = Ov_Quiet_Object(object, Ov_WINDOW);
    if (window.Is_Valid() && Ov_Translate_Coordinates(object, 0, 0, window, x, y))
        return;
    // The object's window, if any, is still handed back when the translation fails; only the
    // position falls back. With LEFT 20 and a TOP that is no integer, the result is 20, 0.
    x = Ov_Int_Or_Zero(object.Get(Ov_LEFT, Ov_QUIET_READ));
    y = Ov_Int_Or_Zero(object.Get(Ov_TOP, Ov_QUIET_READ));
}

Ov_Input_Event Program_Event(const Ov_Input_Char& character, int x, int y)
{
    Ov_Input_Event event;
    event.input_char = character;
    event.x = x;
    event.y = y;
    event.drawonable = nullptr;
    event.time = 0;
    event.user_id = Ov_No_Value;
    return event;
}

// The character of a when-value read leniently: an input character, the first input
// character of a list, or the character a name stands for; the empty character otherwise.
Ov_Input_Char Lenient_Character(const Ov_Value& value)
{
    if (value.Get_Tag() == Ov_Input_Char::Type_Tag())
        return Ov_Input_Char(value);
    if (value.Get_Tag() == Ov_STRING_TAG && value.Is_Valid())
        return Ov_Input_Char(static_cast<const char*>(Ov_String(value)), false);
    if (value.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Value_List members(value);
        for (members.Start(); !members.Past_Last(); members.Next()) {
            // Members go through the same reading, so a name or a nested list inside the list can
            // supply the character too. Members that give no valid character are passed over.
            Ov_Input_Char character = Lenient_Character(members.Get());
            if (character.Is_Valid())
                return character;
        }
    }
    return Ov_Input_Char();
}

}  // namespace

void Ov_Inter_Explicit_Start(const Ov_Object& interactor, const Ov_Object& object, const Ov_Input_Char& character,
                             const Ov_Object& window, int x, int y, bool update)
{
    // Ov_Inter_Get_State reads an aborted interactor as waiting, so one that was aborted can be
    // started again.
    if (Ov_Inter_Get_State(interactor) != Ov_INTER_WAITING)
        return;
    // Nothing can start on an object that is gone.
    if (object.Get_Data() && !object.Is_Valid())
        return;
    Trace_Short("Explicitly Starting ", interactor);
    Ov_Inter_Check_Trace_Next(interactor);
    Ov_Object start_object = object.Is_Valid() ? object : Ov_Quiet_Object(interactor, Ov_OWNER);
    Ov_Object start_window = window;
    Default_Window_And_Position(start_object, start_window, x, y);
    // A second handle to the same interactor, needed because the parameter is const and Set
    // changes the object.
    Ov_Object started = interactor;
    // The slots are filled before the state method is called, so that method and whatever it calls
    // find the window, objects, character and first position of this start.
    started.Set(Ov_WINDOW, start_window);
    started.Set(Ov_START_OBJECT, start_object).Set(Ov_CURRENT_OBJECT, start_object);
    started.Set(Ov_START_CHAR, Ov_Value(character));
    started.Set(Ov_FIRST_X, x).Set(Ov_FIRST_Y, y);
    Ov_Input_Event event = Program_Event(character, x, y);
    Ov_Why_Not_Note(Ov_Why_Not_Start_Hook, interactor, start_object, start_window, &event);
    Ov_Inter_Call_State_Method(interactor, Ov_INTER_START_METHOD, start_object, start_window, &event);
    if (update)
        Ov_Inter_Update_Now();
}

void Ov_Inter_Explicit_Stop(const Ov_Object& interactor, const Ov_Object& object, const Ov_Input_Char& character,
                            const Ov_Object& window, int x, int y, bool update)
{
    if (Ov_Inter_Get_State(interactor) == Ov_INTER_WAITING) {
        Trace_Short("Explicitly stopping Interactor ", interactor, " but it is not running");
        return;
    }
    // What it would have stopped on is gone: the interaction can only be aborted.
    if (Ov_Inter_Lost_Its_Objects(interactor)) {
        Ov_Inter_Explicit_Abort(interactor, update);
        return;
    }
    Trace_Short("Explicitly Stopping ", interactor);
    Ov_Object stopped = interactor;
    Ov_Object stop_object = object;
    // Only an object that was passed in replaces CURRENT_OBJECT; otherwise the stop happens on the
    // object the interaction reached last.
    if (stop_object.Is_Valid())
        stopped.Set(Ov_CURRENT_OBJECT, stop_object);
    else
        stop_object = Ov_Quiet_Object(interactor, Ov_CURRENT_OBJECT);
    Ov_Object stop_window = window;
    Default_Window_And_Position(stop_object, stop_window, x, y);
    stopped.Set(Ov_WINDOW, stop_window);
    Ov_Input_Event event = Program_Event(character, x, y);
    Ov_Why_Not_Note(Ov_Why_Not_Stop_Hook, interactor, stop_object, stop_window, &event);
    Ov_Inter_Call_State_Method(interactor, Ov_INTER_STOP_METHOD, stop_object, stop_window, &event);
    if (update)
        Ov_Inter_Update_Now();
}

void Ov_Inter_Explicit_Abort(const Ov_Object& interactor, bool update)
{
    if (Ov_Inter_Get_State(interactor) == Ov_INTER_WAITING) {
        Trace_Short("Explicitly Aborting ", interactor, " but not running");
        // A stop method may have set the state to 0 before its DO methods run. If a DO method then
        // aborts the interactor, the call ends up here, and the 3 makes
        // Ov_Call_Inter_And_Command_Method return false. No state method is called and `update`
        // has no effect on this path.
        Ov_Inter_Set_State(interactor, Ov_INTER_ABORTED);
        return;
    }
    Trace_Short("Explicitly Aborting ", interactor);
    Ov_Input_Event event = Program_Event(Lenient_Character(interactor.Get(Ov_ABORT_WHEN, Ov_QUIET_READ)), 0, 0);
    Ov_Why_Not_Note_Abort(interactor, Ov_Object(), &event);
    Ov_Inter_Call_State_Method(interactor, Ov_INTER_ABORT_METHOD, Ov_Object(), Ov_Object(), &event);
    if (update)
        Ov_Inter_Update_Now();
}

void Ov_Inter_Update_Now()
{
    // Queued demons can still change what the windows have to show, so they run before the update.
    Ov_Graphics_Demon_Queue().Invoke();
    Ov_Update_Windows();
}
