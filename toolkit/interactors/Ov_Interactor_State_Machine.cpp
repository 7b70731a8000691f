/*
 * Takes one input event through one interactor. The run function reads the state and ACTIVE, then
 * hands over to the waiting or the running step; these put the event to the when-slots and
 * where-slots and answer it by calling the interactor's state methods. What must last between
 * events lives in the interactor's slots, which the steps fill before they call a state method;
 * CURRENT_STATE is only read here. A result of true means that the interactor took the event,
 * false that it is left to others. A separate quick test can rule out a start beforehand without
 * changing anything.
 */
#include "interactors/Ov_Interactor_State_Machine.h"

#include <iostream>

#include "interactors/Ov_Dispatch.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Screen.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Lost_Objects.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Interactor_Why_Not.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

// [SECTION] When-tests

const char* When_Name(Ov_Slot_Key key)
{
    switch (key) {
    case Ov_START_WHEN:
        return "start";
    case Ov_ABORT_WHEN:
        return "abort";
    case Ov_STOP_WHEN:
        return "stop";
    default:
        return "when";
    }
}

// Whether the pattern matches the event character. Moves match only moves. A click or drag
// pattern also matches the button going down, and is then handed back as deferred.
bool Character_Matches(const Ov_Input_Char& pattern, const Ov_Input_Char& character, Ov_Input_Char& deferred,
                       bool traced)
{
    // When just one of the two is a move the codes differ and the answer is no; between two moves
    // the modifiers are not compared.
    if (pattern.Code() == Ov_CODE_MOUSE_MOVED || character.Code() == Ov_CODE_MOUSE_MOVED)
        return pattern.Code() == character.Code();
    if (pattern.Matches(character))
        return true;
    if (pattern.Button_State() != Ov_STATE_CLICK && pattern.Button_State() != Ov_STATE_DRAG)
        return false;
    // The same pattern with only its button state changed: a click pattern with shift and click
    // count 2 is looked for as a shifted press with click count 2.
    Ov_Input_Char down(pattern.Code(), pattern.Shift(), pattern.Control(), pattern.Meta(), Ov_STATE_DOWN,
                       pattern.Click_Count(), pattern.Any_Modifier());
    if (!down.Matches(character))
        return false;
    if (traced)
        std::cout << "(click/drag match)";
    // The pattern is handed back, not the event, so that the caller knows what to wait for. The
    // result is still true: a caller that must not act on the press has to look at deferred as
    // well.
    deferred = pattern;
    return true;
}

// One value of the when-slot of the key (or one member of its list). A name is parsed, and
// written back into the slot when the value is the slot's own.
bool Check_One(const Ov_Object& interactor, const Ov_Object& window, const Ov_Input_Char& character,
               const Ov_Value& value, Ov_Slot_Key key, bool write_back, Ov_Input_Char& deferred, bool traced)
{
    Ov_ID_Tag tag = value.Get_Tag();
    bool result = false;
    // Must come first: the branch for numbers and bools answers true without looking at the value,
    // which is right only once the values that count as false are gone.
    if (!value.Is_Valid()) {
        if (traced)
            std::cout << value;
    } else if (tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_BOOL_TAG) {
        if (traced)
            std::cout << value;
        result = true;
    } else if (tag == Ov_Input_Char::Type_Tag()) {
        Ov_Input_Char pattern(value);
        if (traced)
            std::cout << pattern;
        result = Character_Matches(pattern, character, deferred, traced);
    } else if (tag == Ov_STRING_TAG) {
        Ov_String name(value);
        Ov_Input_Char pattern(static_cast<const char*>(name), true);
        if (traced)
            std::cout << static_cast<const char*>(name) << " (str--converted to Input_Char)=" << pattern;
        // Later events then find a parsed pattern and skip the parsing. For a member of a list
        // this must not happen, since the Set would replace the whole list by that one pattern.
        if (write_back)
            Ov_Object(interactor).Set(key, Ov_Value(pattern), Ov_SET_KEEP_CONSTRAINTS);
        result = Character_Matches(pattern, character, deferred, traced);
    } else if (Ov_Event_Method::Holds_Type(value)) {
        Ov_Event_Method method(value);
        if (traced)
            std::cout << method;
        // Like a plain true, a method leaves deferred empty, so its match starts the interactor at
        // once.
        result = method(interactor, window, character);
    } else {
        std::cerr << "** Orvane_Error: Type of value in when slot is " << value
                  << " but should be a bool, string, Ov_Input_Char or Ov_Value_List" << std::endl;
        Ov_Object_Abort(interactor, key);
    }
    if (traced)
        std::cout << (result ? " * SUCCESS\n" : " * FAILED\n");
    return result;
}

// [SECTION] Where-tests

// Whether the value of a where-slot is a flag: true, false or an integer.
bool Is_Where_Flag(const Ov_Value& value)
{
    // ZERO belongs here because a missing slot can read as ZERO; it then counts as a flag and does
    // not end in the type error of the callers.
    Ov_ID_Tag tag = value.Get_Tag();
    return tag == Ov_BOOL_TAG || tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_ZERO_TAG;
}

// Calls the where-method with the interactor's owner, when the owner can be seen.
Ov_Object Call_Where_Method(const Ov_Object& interactor, const Ov_Value& value, const Ov_Object& window, int x, int y,
                            bool traced)
{
    // Only where-methods depend on the owner being visible; a flag in the slot is answered without
    // coming here.
    Ov_Object owner = Ov_Quiet_Object(interactor, Ov_OWNER);
    if (!Ov_Visible_Up_To_Screen(owner)) {
        if (traced)
            std::cout << " Object or owner(s) not visible" << std::endl;
        return Ov_Object();
    }
    Ov_Where_Method method(value);
    return method(interactor, owner, window, x, y);
}

// Hands the object through unchanged, so that a return statement can be wrapped in it.
Ov_Object Traced_Result(const Ov_Object& found, bool traced)
{
    if (traced) {
        if (found.Is_Valid())
            std::cout << " ~~SUCCESS=" << found << std::endl;
        else
            std::cout << " ~~Failed\n";
    }
    return found;
}

// [SECTION] The step

void Trace_Short(const char* line, const Ov_Object& interactor)
{
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SHORT))
        std::cout << line << interactor << std::endl;
}

// Used when ABORT_WHEN matches and when a started interactor turns out to be inactive; aborts for
// destroyed objects and stops outside stay silent.
void Beep_If_Wanted(const Ov_Object& interactor)
{
    if (interactor.Get(Ov_INTER_BEEP_ON_ABORT, Ov_QUIET_READ).Is_Valid())
        Ov_Beep(Ov_Object());
}

// True only when the interactor has started. The event is tested before the place, and no slot for
// the start is written until both agree.
bool Waiting_Step(const Ov_Object& interactor, Ov_Input_Event* event, const Ov_Object& window)
{
    Ov_Input_Char deferred;
    if (!Ov_Inter_Check_When(interactor, window, event->input_char, Ov_START_WHEN, deferred))
        return false;
    Ov_Object hit = Ov_Inter_Check_Start_Where(interactor, window, event->x, event->y);
    if (!hit.Is_Valid())
        return false;
    if (deferred.Is_Valid()) {
        // A press at (40, 25) under a click pattern ends here: the object hit at the press is
        // stored with the event and the pattern, the interactor stays waiting, and false leaves
        // the press to other interactors.
        Ov_Deferred_Add(interactor, *event, window, hit, deferred);
        return false;
    }
    Ov_Inter_Check_Trace_Next(interactor);
    // A second handle to the same object, needed because the parameter is const; the slots set
    // through it are the interactor's own.
    Ov_Object started = interactor;
    started.Set(Ov_WINDOW, window);
    // All of these slots must be set before the start method runs, as it may read them. A start at
    // (40, 25) makes both the first and the interim point (40, 25); a later move to (43, 30)
    // changes only the interim one in Running_Step.
    started.Set(Ov_START_OBJECT, hit).Set(Ov_CURRENT_OBJECT, hit);
    started.Set(Ov_START_CHAR, Ov_Value(event->input_char));
    started.Set(Ov_FIRST_X, int(event->x)).Set(Ov_FIRST_Y, int(event->y));
    started.Set(Ov_INTERIM_X, int(event->x)).Set(Ov_INTERIM_Y, int(event->y));
    Trace_Short("Starting ", interactor);
    Ov_Why_Not_Note(Ov_Why_Not_Start_Hook, interactor, hit, window, event);
    Ov_Inter_Call_State_Method(interactor, Ov_INTER_START_METHOD, hit, window, event);
    return true;
}

// A running interactor whose object, feedback object or window was destroyed has nothing
// left to act on: it aborts, with what is still there, and leaves the event to the others.
void Abort_Lost(const Ov_Object& interactor, Ov_Input_Event* event, const Ov_Object& window)
{
    Trace_Short("Aborting ", interactor);
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << "Aborting " << interactor << " because what it acts on was destroyed" << std::endl;
    Ov_Why_Not_Note_Abort(interactor, window, event);
    Ov_Inter_Call_State_Method(interactor, Ov_INTER_ABORT_METHOD, Ov_Object(), window, event);
}

// Tests in the order abort, place, stop, and returns true whatever the outcome: a running
// interactor takes even an event that matches none of its slots.
bool Running_Step(const Ov_Object& interactor, int state, Ov_Input_Event* event, const Ov_Object& window)
{
    Ov_Object running = interactor;
    // Written anew for every event, so the window and interim point follow the pointer, also into
    // another window, before any test or state method can read them.
    running.Set(Ov_WINDOW, window);
    running.Set(Ov_INTERIM_X, int(event->x)).Set(Ov_INTERIM_Y, int(event->y));
    Ov_Inter_Check_Trace_Next(interactor);
    // Deferring matters only for a start. A click pattern in ABORT_WHEN or STOP_WHEN is therefore
    // already met by the press.
    Ov_Input_Char unused;
    // Comes first so that abort wins when the event matches both slots; neither the running place
    // nor STOP_WHEN is looked at then.
    if (Ov_Inter_Check_When(interactor, window, event->input_char, Ov_ABORT_WHEN, unused)) {
        Trace_Short("Aborting ", interactor);
        Beep_If_Wanted(interactor);
        Ov_Why_Not_Note_Abort(interactor, window, event);
        Ov_Inter_Call_State_Method(interactor, Ov_INTER_ABORT_METHOD, Ov_Object(), window, event);
        return true;
    }
    Ov_Object over = Ov_Inter_Check_Running_Where(interactor, window, event->x, event->y);
    // Asked once, before any state method runs, so that both branches below act on the same answer
    // whatever those methods change.
    bool stop = Ov_Inter_Check_When(interactor, window, event->input_char, Ov_STOP_WHEN, unused);
    if (over.Is_Valid()) {
        // Set only while the pointer is over something: outside, the slot goes on naming the last
        // object.
        running.Set(Ov_CURRENT_OBJECT, over);
        // One event can cause two transitions. If the interactor was outside and the event is a
        // stop over an object, the back-inside method runs first and the stop method right after
        // it.
        if (state == Ov_INTER_RUNNING_OUTSIDE) {
            Trace_Short("Going back inside for ", interactor);
            Ov_Why_Not_Note(Ov_Why_Not_Running_Hook, interactor, over, window, event);
            Ov_Inter_Call_State_Method(interactor, Ov_INTER_BACK_INSIDE_METHOD, over, window, event);
        }
        if (stop) {
            Trace_Short("Stopping ", interactor);
            Ov_Why_Not_Note(Ov_Why_Not_Stop_Hook, interactor, over, window, event);
            Ov_Inter_Call_State_Method(interactor, Ov_INTER_STOP_METHOD, over, window, event);
        } else {
            Trace_Short("Running ", interactor);
            Ov_Why_Not_Note(Ov_Why_Not_Running_Hook, interactor, over, window, event);
            Ov_Inter_Call_State_Method(interactor, Ov_INTER_RUNNING_METHOD, over, window, event);
        }
        return true;
    }
    // Only the event that leaves calls the outside method; further events outside call nothing
    // unless they stop. A stop event that itself leaves calls the outside method and then the
    // outside-stop method.
    if (state == Ov_INTER_RUNNING_INSIDE) {
        Trace_Short("Going outside for ", interactor);
        Ov_Why_Not_Note(Ov_Why_Not_Running_Hook, interactor, Ov_Object(), window, event);
        Ov_Inter_Call_State_Method(interactor, Ov_INTER_OUTSIDE_METHOD, Ov_Object(), window, event);
    }
    if (stop) {
        Trace_Short("Aborting ", interactor);
        Ov_Why_Not_Note_Abort(interactor, window, event);
        Ov_Inter_Call_State_Method(interactor, Ov_INTER_OUTSIDE_STOP_METHOD, Ov_Object(), window, event);
    }
    return true;
}

}  // namespace

bool Ov_Inter_Check_When(const Ov_Object& interactor, const Ov_Object& window, const Ov_Input_Char& character,
                         Ov_Slot_Key key, Ov_Input_Char& deferred)
{
    // Clears what an earlier call left, since Running_Step passes the same variable twice.
    deferred = Ov_Input_Char();
    const Ov_Value& value = interactor.Get(key, Ov_QUIET_READ);
    bool traced = Ov_Inter_Trace_Object_On(interactor);
    if (traced)
        std::cout << "Checking " << When_Name(key) << " event = ";
    // Check_One gets a copy because it, or an event method it calls, may set the very slot that
    // the reference was read from.
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return Check_One(interactor, window, character, Ov_Value(value), key, true, deferred, traced);
    if (traced)
        std::cout << " LIST" << std::endl;
    // A handle of its own: a member's event method may change the slot while it is tested.
    Ov_Value_List members(value);
    // The first match decides, so order counts: with a left click before a left down, the press
    // matches the click and is deferred, though the second member would start at once. An empty
    // list never matches, and a list inside the list is not opened but ends in the type error.
    for (members.Start(); !members.Past_Last(); members.Next()) {
        if (traced)
            std::cout << "  Checking ";
        if (Check_One(interactor, window, character, members.Get(), key, false, deferred, traced))
            return true;
    }
    return false;
}

// Drops the deferred pattern, so a press counts as a match for a click or drag pattern too;
// otherwise Ov_Inter_Cannot_Start would rule out presses that have to be deferred.
bool Ov_Inter_Start_Event_Matches(const Ov_Input_Char& pattern, const Ov_Input_Char& character)
{
    Ov_Input_Char deferred;
    return Character_Matches(pattern, character, deferred, false);
}

// True is a firm no; false only means that the full state machine must decide. Traced interactors
// get false so that their trace is still printed, and those in any state but waiting because they
// may have to act on the event.
bool Ov_Inter_Cannot_Start(const Ov_Object& interactor, const Ov_Input_Event& event, const Ov_Object& window)
{
    if (Ov_Inter_Trace_Object_On(interactor))
        return false;
    const Ov_Value& state = interactor.Get(Ov_CURRENT_STATE, Ov_QUIET_READ);
    if (state.Get_Tag() != Ov_INT_TAG || state.Payload_Int() != Ov_INTER_WAITING)
        return false;
    Ov_Value when = interactor.Get(Ov_START_WHEN, Ov_QUIET_READ);
    if (!when.Is_Valid())
        return true;
    // Names, lists, flags and methods are left to the full test, which may write the slot or call
    // an event method; this one must stay free of effects.
    if (when.Get_Tag() != Ov_Input_Char::Type_Tag())
        return false;
    if (!Ov_Inter_Start_Event_Matches(Ov_Input_Char(when), event.input_char))
        return true;
    Ov_Value where = interactor.Get(Ov_START_WHERE_TEST, Ov_QUIET_READ);
    if (Is_Where_Flag(where))
        return !where.Is_Valid();
    // Ov_Inter_In finds the owner only where the owner's own test hits it; when that test is
    // the box, the box alone can say no, without the walks over the owners.
    if (!Ov_Where_Method::Holds_Type(where) || Ov_Where_Method(where).Get_Wrapper() != Ov_Inter_In.Get_Wrapper())
        return false;
    Ov_Object owner = Ov_Quiet_Object(interactor, Ov_OWNER);
    return !owner.Is_Valid() || Ov_Point_Misses_Box(owner, event.x, event.y, window);
}

Ov_Object Ov_Inter_Check_Start_Where(const Ov_Object& interactor, const Ov_Object& window, int x, int y)
{
    Ov_Value value = interactor.Get(Ov_START_WHERE_TEST, Ov_QUIET_READ);
    bool traced = Ov_Inter_Trace_Object_On(interactor);
    if (traced)
        std::cout << "Checking start where.. ";
    // A true flag hits the owner wherever the pointer is; the point is not looked at.
    if (Is_Where_Flag(value))
        return Traced_Result(value.Is_Valid() ? Ov_Quiet_Object(interactor, Ov_OWNER) : Ov_Object(), traced);
    // The type alone is not enough: a method value that holds no procedure must go to the error
    // below, not be called.
    if (Ov_Where_Method::Holds_Type(value) && Ov_Where_Method(value).Is_Valid())
        return Traced_Result(Call_Where_Method(interactor, value, window, x, y, traced), traced);
    std::cerr << "** Orvane_Error: Ov_START_WHERE_TEST of " << interactor
              << " should be boolean or Ov_Where_Method, but is " << value << std::endl;
    // Nothing is returned after this call, so it must not come back.
    Ov_Object_Abort(interactor, Ov_START_WHERE_TEST);
}

Ov_Object Ov_Inter_Check_Running_Where(const Ov_Object& interactor, const Ov_Object& window, int x, int y)
{
    Ov_Value value = interactor.Get(Ov_RUNNING_WHERE_TEST, Ov_QUIET_READ);
    bool traced = Ov_Inter_Trace_Object_On(interactor);
    if (traced)
        std::cout << "Checking running where.. ";
    // With a true flag the interactor runs everywhere, and the window stands in for the object: it
    // makes Running_Step treat the event as inside and becomes the CURRENT_OBJECT.
    if (Is_Where_Flag(value))
        return Traced_Result(value.Is_Valid() ? window : Ov_Object(), traced);
    if (Ov_Where_Method::Holds_Type(value) && Ov_Where_Method(value).Is_Valid())
        return Traced_Result(Call_Where_Method(interactor, value, window, x, y, traced), traced);
    std::cerr << "** Orvane Error: Contents of Ov_RUNNING_WHERE_TEST slot"
              << " of inter " << interactor << " is not Boolean or Ov_Where_Method, type = "
              << Ov_Type_Name_Of(value.Get_Tag()) << " Aborting\n";
    Ov_Object_Abort(interactor, Ov_RUNNING_WHERE_TEST);
}

bool Ov_Inter_Run_State_Machine(const Ov_Object& interactor, Ov_Input_Event* event, const Ov_Object& window)
{
    int state = Ov_Inter_Get_State(interactor);
    bool active = interactor.Get(Ov_ACTIVE, Ov_QUIET_READ).Is_Valid();
    bool traced = Ov_Inter_Trace_Object_On(interactor);
    if (traced)
        std::cout << "\nEnter GO for " << interactor << ", state=" << state
                  << " priority = " << interactor.Get(Ov_PRIORITY, Ov_QUIET_READ) << std::endl;
    // Switching ACTIVE off takes effect here, at the next event that arrives: an interactor in any
    // state but waiting is aborted first. The event is not taken in either case.
    if (!active) {
        if (state != Ov_INTER_WAITING) {
            if (traced)
                std::cout << "** Implicit become inactive" << std::endl;
            Beep_If_Wanted(interactor);
            Ov_Why_Not_Note_Abort(interactor, window, event);
            Ov_Inter_Call_State_Method(interactor, Ov_INTER_ABORT_METHOD, Ov_Object(), window, event);
        }
        if (traced)
            std::cout << "Returning because Ov_ACTIVE is NIL" << std::endl;
        return false;
    }
    switch (state) {
    case Ov_INTER_WAITING:
        return Waiting_Step(interactor, event, window);
    case Ov_INTER_RUNNING_INSIDE:
    case Ov_INTER_RUNNING_OUTSIDE:
        // Must precede Running_Step, whose tests and state methods would otherwise work with
        // destroyed objects.
        if (Ov_Inter_Lost_Its_Objects(interactor)) {
            Abort_Lost(interactor, event, window);
            return false;
        }
        return Running_Step(interactor, state, event, window);
    case Ov_INTER_IGNORING:
        return false;
    default:
        std::cerr << "** Orvane Error: Illegal state in Interactor " << interactor << std::endl;
        Ov_Object_Abort(interactor, Ov_CURRENT_STATE);
    }
}
