#pragma once

// What an interaction holds on to, and whether it is gone. Objects are destroyed while the
// user works on them (a behaviour deletes the ball being dragged, a timer removes a card, a
// window is closed in the middle of a rubber band); an interactor that has lost what it acts
// on aborts at the next event that reaches it, and a command whose objects are gone does
// nothing when it is undone, redone or repeated.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// Whether the handle refers to an object that was destroyed (the null object was not).
inline bool Ov_Inter_Is_Destroyed(const Ov_Object& object)
{
    return object.Get_Data() && !object.Is_Valid();
}

// Whether the object is gone from where the user works on it: destroyed, or a graphical
// object that no window holds any more (taken out of its owner, as deleting keeps objects
// for an undo, and as an undone creation keeps its object).
bool Ov_Inter_Is_Gone(const Ov_Object& object);

// Whether the value holds a destroyed object: an object value whose object was destroyed,
// or a value list with such a member. Empty values and the null object are not destroyed.
bool Ov_Inter_Holds_Destroyed_Object(const Ov_Value& value);

// Whether the object's slot of the key holds a destroyed object (read quietly).
bool Ov_Inter_Slot_Holds_Destroyed_Object(const Ov_Object& object, Ov_Slot_Key key);

// Whether a running interactor has lost what its interaction acts on: its START_OBJECT is
// gone (Ov_Inter_Is_Gone), or its FEEDBACK_OBJECT or the WINDOW it runs in was destroyed.
bool Ov_Inter_Lost_Its_Objects(const Ov_Object& interactor);
