#pragma once

// The commands of the inspector's Break/Trace menu: for the slot or object selected in the
// command's inspector window, report on the error stream when the slot is set, a method
// is read from it, or the object is copied, instanced or destroyed, or break into an
// attached debugger then; and remove every such request.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// Breaks into an attached debugger at once; without one, says so and goes on.
extern const Ov_Object_Method break_now;
// Ends the why-not checks of slots and methods, removes every tracer and leaves no check
// waiting.
extern const Ov_Object_Method remove_all_breaks_traces;
// Toggles a printing tracer / a break on the selected slot.
extern const Ov_Object_Method trace_when_this_slot_set;
extern const Ov_Object_Method break_when_this_slot_set;
// Add a watch of the selected (else the shown) object: one more each time.
extern const Ov_Object_Method trace_when_object_copied;
extern const Ov_Object_Method trace_when_object_instanced;
extern const Ov_Object_Method trace_when_object_destroyed;
extern const Ov_Object_Method break_when_object_copied;
extern const Ov_Object_Method break_when_object_instanced;
extern const Ov_Object_Method break_when_object_destroyed;
// Add a watch of method reads from the selected slot.
extern const Ov_Object_Method trace_when_get_method;
extern const Ov_Object_Method break_when_get_method;
// Registered but in no menu, not built: complains.
extern const Ov_Object_Method trace_break_more_choices;
