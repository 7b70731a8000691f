#pragma once

// The program's tracer list: every request to watch slots, objects and method reads, in
// the order made, and the three procedures the object system calls through its hooks.
// The list owns its tracers. The hooks walk a copy of the list, so that a tracer may add
// or remove tracers while it runs: a tracer removed during a walk leaves the list at once,
// is passed over by the walks under way and deleted when the outermost walk ends.

#include <cstdint>
#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

class Ov_Tracer;

// The tracers in the list, in order (borrowed).
const std::vector<Ov_Tracer*>& Ov_Tracers();

// Appends a tracer that the caller made (a subclass); the list owns it from now on.
Ov_Tracer* Ov_Add_Tracer(Ov_Tracer* tracer);
// Takes the tracer out of the list and deletes it (after the walks under way).
void Ov_Remove_Tracer(Ov_Tracer* tracer);

// Appends an active printing slot tracer and answers it. With no valid object, key 0 and
// no value it clears the whole list instead and answers null.
Ov_Tracer* Ov_Add_Slot_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);
// The same with the break bit set.
Ov_Tracer* Ov_Add_Slot_Break(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);
// Appends a tracer of the object-hook code (5 instance made, 6 copied, 7 destroyed).
Ov_Tracer* Ov_Add_Object_Tracer(const Ov_Object& object, int hook_code, bool break_too);
// Appends a tracer of method reads from the slot.
Ov_Tracer* Ov_Add_Method_Tracer(const Ov_Object& object, Ov_Slot_Key key, bool break_too);
// Removes every tracer of that slot request, trace and break alike.
void Ov_Remove_Slot_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);

// Starts keeping the slot's old values (needs a valid object and a key that is not 0, else
// complains on the error stream). A stopped tracer of the slot is made active again with
// the values it kept.
void Ov_Start_Slot_Value_Tracing(const Ov_Object& object, Ov_Slot_Key key);
// Stops keeping the slot's old values; the tracer stays, inactive, with its values.
void Ov_Stop_Slot_Value_Tracing(const Ov_Object& object, Ov_Slot_Key key);

// The first plain tracer of the slot request, or null.
Ov_Tracer* Ov_Find_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);
// Gives the slot's plain tracer the display text and answers its flags; 0 without one.
std::uint16_t Ov_Slot_Trace_State(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& display_text);
// The flags of the slot's keep-old-values tracer; 0 without one.
std::uint16_t Ov_Slot_Value_Tracing_State(const Ov_Object& object, Ov_Slot_Key key);
// Gives the slot's keep-old-values tracer the display text and answers a copy of its old
// values (newest first); the empty list without one.
Ov_Value_List Ov_Slot_Old_Values(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& display_text);
// Takes the display text from every tracer of the object, whatever its key, and from every
// tracer whose display text is a part of `group`: a display being laid out again hands
// its texts out anew, and a text reused for another slot must not show this one.
void Ov_Forget_Trace_Displays(const Ov_Object& object, const Ov_Object& group = Ov_Object());

// Ends a waiting slot or method why-not check (no check waits afterwards), then deletes
// every tracer and empties the list.
void Ov_Clear_Tracers();

// The three hook procedures.
void trace_slot_hook(Ov_Slot slot, int reason);
void trace_object_hook(const Ov_Object& old_object, const Ov_Object& new_object, int code);
void trace_method_hook(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);

// Turns tracing on: from now on the slot hook holds trace_slot_hook while a tracer or an
// inspector window exists, the object and method-read hooks their procedures while a
// tracer exists; otherwise the hooks stay empty and tracing costs nothing.
void Ov_Install_Trace_Hooks();
// Turns tracing off and takes the procedures out of the hooks.
void Ov_Remove_Trace_Hooks();
// Installs or removes the procedures as the tracers and windows now need them (called
// whenever either changes).
void Ov_Update_Trace_Hooks();
