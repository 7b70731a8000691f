#include "descriptions/Description_Evaluation.h"

#include <iostream>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"

namespace {

std::int32_t in_progress = 0;

// Counts one computation for as long as it runs.
class Counted_Computation {
public:
    Counted_Computation() { ++in_progress; }
    ~Counted_Computation() { --in_progress; }
    Counted_Computation(const Counted_Computation&) = delete;
    Counted_Computation& operator=(const Counted_Computation&) = delete;
};

// The description's value, or Ov_No_Value with the line above when too many are in
// progress. `layer` is made current for the call when given.
Ov_Value Computed(Ov_Object& description, Evaluation_Environment& environment, Ov_Slot_Access_Context* layer)
{
    if (in_progress >= Most_Nested_Descriptions) {
        const char* name = description.Get_Name();
        std::cout << "** Error ** very deep stack, bailing out: desc=" << (name ? name : "") << std::endl;
        return Ov_No_Value;
    }
    Compute_Method compute = description.Get(COMPUTE_METHOD);
    Counted_Computation counted;
    if (!layer)
        return compute(description, environment);
    Ov_Context_Scope current(layer);
    return compute(description, environment);
}

}  // namespace

Ov_Value evaluate_description(Evaluation_Environment& environment, const Ov_Value& value)
{
    Ov_Object description = Description_In(value);
    if (!description.Is_Valid())
        return value;
    return Computed(description, environment, nullptr);
}

Ov_Value evaluate_description_in_context(Ov_Slot_Access_Context& layer, Evaluation_Environment& environment,
                                         const Ov_Value& value)
{
    Ov_Object description = Description_In(value);
    if (!description.Is_Valid())
        return value;
    return Computed(description, environment, &layer);
}

std::int32_t Descriptions_In_Progress()
{
    return in_progress;
}
