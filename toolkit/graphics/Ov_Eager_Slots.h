#pragma once

// Eager slots: slots that every update reads before anything is drawn. Formulas evaluate
// only when read, so a formula kept for what it does to other slots (bookkeeping that lists,
// makes or marks other objects) would never run when nothing that draws reads it. Each
// (object, slot) registered here is read at the start of every update, in registration
// order; the formula then runs again only when a slot it read has changed.

#include <cstddef>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"

// Adds the object's slot to the slots read at each update (once: a pair registered again
// keeps its first place).
void Ov_Register_Eager_Slot(const Ov_Object& object, Ov_Slot_Key key);

// Removes every slot of the object from them.
void Ov_Unregister_Eager_Slots(const Ov_Object& object);

// Reads each registered slot, in registration order, without error; the slots of objects
// destroyed meanwhile are dropped. Ov_Update_Windows calls it first.
void Ov_Read_Eager_Slots();

// How many slots are registered (those of destroyed objects until the next read included).
std::size_t Ov_Eager_Slot_Count();

// Forgets every registered slot (the toolkit's clean-up).
void Ov_Forget_Eager_Slots();
