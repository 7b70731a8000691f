#pragma once

// The commands of the inspector's Interactors and Animations menus: what the interactor
// tracing writes to the standard output, and pausing, resuming and single-stepping every
// toolkit timer (so every animation).

#include "objects/Ov_Object_Method.h"

// Interactor tracing off / of the selected interactor / of one named in a dialog.
extern const Ov_Object_Method trace_no_interactors;
extern const Ov_Object_Method trace_this_interactor;
extern const Ov_Object_Method trace_inter_named;
// Interactor tracing of everything (1), input events (2), slots set (3), priorities (4),
// the next interactor to run (5), short (6).
extern const Ov_Object_Method trace_all_interactors;
extern const Ov_Object_Method trace_input_events;
extern const Ov_Object_Method trace_interactor_set_slots;
extern const Ov_Object_Method trace_interactor_priorities;
extern const Ov_Object_Method trace_next_interactor;
extern const Ov_Object_Method short_trace_interactors;
// Every toolkit timer paused / running again / fired once and paused again.
extern const Ov_Object_Method pause_animations;
extern const Ov_Object_Method resume_animations;
extern const Ov_Object_Method single_step_animations;

// Traces the interactor registered under the name, or says why not on the error stream.
void Ov_Trace_Interactor_Named(const char* name);
