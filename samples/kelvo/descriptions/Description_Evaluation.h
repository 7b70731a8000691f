#pragma once

// Computing the values a behaviour's descriptions stand for. A value that holds a
// description is computed by the description's COMPUTE_METHOD; any other value stands for
// itself. Descriptions hold descriptions, so computations nest; a damaged or looping
// behaviour could nest without end, so one count of the computations in progress (for the
// whole program) limits them: while 101 are in progress the next is not made, and
//
//     ** Error ** very deep stack, bailing out: desc=<the description's name>
//
// goes to the standard output; that computation gives Ov_No_Value, which the computations
// around it receive as an ordinary result. The count is kept right on every way out of a
// computation, exceptions included.

#include <cstdint>

#include "behaviour_data/Evaluation_Environment.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"

// How many description computations may be in progress at once.
inline constexpr std::int32_t Most_Nested_Descriptions = 101;

// The value a description stands for in the environment (its COMPUTE_METHOD called with
// the description and the environment), or the value itself when it holds no description;
// the latter is not counted.
Ov_Value evaluate_description(Evaluation_Environment& environment, const Ov_Value& value);
// The same with the layer made the current slot-access context for the call of the
// COMPUTE_METHOD (the previous one is current again afterwards, on every way out), so that
// reads see a Context's hypothetical values.
Ov_Value evaluate_description_in_context(Ov_Slot_Access_Context& layer, Evaluation_Environment& environment,
                                         const Ov_Value& value);
// The description computations in progress now.
std::int32_t Descriptions_In_Progress();
