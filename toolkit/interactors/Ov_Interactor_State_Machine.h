#pragma once

// One step of an interactor's state machine for one input event, and the tests it is made
// of: the when-tests of START_WHEN, ABORT_WHEN and STOP_WHEN against the event's character,
// and the where-tests of START_WHERE_TEST and RUNNING_WHERE_TEST at the event's position.
//
// A when-slot holds true or false, an integer, an input character (pattern), the name of one
// (parsed the first time it is tested and written back as the packed character, keeping any
// formula on the slot), a value list of any of these (any member matching matches; its names
// are parsed each time), or an Ov_Event_Method. A click or drag pattern ("LEFT_CLICK",
// "LEFT_DRAG") matches the button going down; the interactor then starts only when the
// dispatch decides, at a later event, that a click or a drag it was (Ov_Dispatch.h).

#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

class Ov_Input_Event;

// Runs the step for the interactor (Ov_Inter_Get_State, ACTIVE, then by state: waiting,
// running or ignoring); true when the interactor took the event. A running interactor that
// has lost what it acts on (Ov_Inter_Lost_Its_Objects) aborts instead and does not take the
// event. An illegal state ends the program with "** Orvane Error: Illegal state in Interactor ".
bool Ov_Inter_Run_State_Machine(const Ov_Object& interactor, Ov_Input_Event* event, const Ov_Object& window);

// Whether the interactor certainly cannot start on the event, told from its slots alone: it
// waits, is not traced, and its START_WHEN is an input character (or nothing) that the
// event's character does not match, or its START_WHERE_TEST is false, or Ov_Inter_In on an
// owner hit only inside its box and the point misses that box. The dispatch passes such an
// interactor over: its step would do nothing and decline the event. False whenever the
// step might do more than read (a name to parse, an event or where method to call).
bool Ov_Inter_Cannot_Start(const Ov_Object& interactor, const Ov_Input_Event& event, const Ov_Object& window);

// Whether an event of the character may start an interactor whose START_WHEN is the pattern:
// it matches, or it is the button going down of a click or drag pattern (which the step defers).
bool Ov_Inter_Start_Event_Matches(const Ov_Input_Char& pattern, const Ov_Input_Char& character);

// Whether the when-slot of the key matches the event character. A click or drag pattern that
// matched the button going down is copied into `deferred` (otherwise it is left empty). A
// value of another kind ends the program naming the slot.
bool Ov_Inter_Check_When(const Ov_Object& interactor, const Ov_Object& window, const Ov_Input_Char& character,
                         Ov_Slot_Key key, Ov_Input_Char& deferred);

// The object the interactor starts on at the point: its owner (START_WHERE_TEST true), none
// (false), or what its where-method finds when the owner is visible up to the screen.
Ov_Object Ov_Inter_Check_Start_Where(const Ov_Object& interactor, const Ov_Object& window, int x, int y);
// The object the running interactor is over: the window itself (RUNNING_WHERE_TEST true:
// inside everywhere), none (false: outside everywhere), or what its where-method finds.
Ov_Object Ov_Inter_Check_Running_Where(const Ov_Object& interactor, const Ov_Object& window, int x, int y);
