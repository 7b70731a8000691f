#pragma once

// Internal to descriptions: how a procedure becomes the static method object that a
// description's slot holds, registered under the procedure's own name, and the stand-in
// procedures of a method that has a name but no procedure of its own.
//
// A method object is declared in its kind's header as `extern const Type name_method;` and
// made in the source file of its procedure by
//
//     KELVO_DESCRIPTION_METHOD(Compute_Method, compute_choice);
//
// after the procedure `compute_choice`. A method without a procedure of its own is made the
// same way from the stand-in of its type, which reports the method by name or answers as
// when nothing is found, so that a description holding it still computes:
//
//     KELVO_UNBUILT_METHOD(Compute_Method, compute_select, Unbuilt_Compute);
//
// Every method of the program has its own procedure; the description frame's tests make
// one stand-in of each type.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

#define KELVO_DESCRIPTION_METHOD(Type, name)        \
    namespace {                                     \
    Type::Wrapper name##_wrapper(name, #name);      \
    }                                               \
    const Type name##_method(&name##_wrapper, name)

#define KELVO_UNBUILT_METHOD(Type, name, stand_in)           \
    namespace {                                              \
    Type::Wrapper name##_wrapper(stand_in<#name>, #name);    \
    }                                                        \
    const Type name##_method(&name##_wrapper, stand_in<#name>)

// A method's registered name as a template argument, so that each stand-in knows its own.
template <std::size_t Size>
struct Method_Name {
    constexpr Method_Name(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size];
};

// Writes "** Error ** not built yet: " and the name as one line on the standard output.
void Report_Unbuilt_Method(const char* name);
// The question pieces of a description no kind words yet (no_dialog's).
Ov_Value_List Unworded_Description(Ov_Object& description);

// Stand-ins, one per method type: a computation reports itself and gives no value; a
// difference search finds nothing; forbidding, forbidden and matching tests answer false;
// a question is worded as for any description.
template <Method_Name name>
Ov_Value Unbuilt_Compute(Ov_Object&, Evaluation_Environment&)
{
    Report_Unbuilt_Method(name.text);
    return Ov_No_Value;
}
template <Method_Name name>
void Unbuilt_Difference(Ov_Value_List&, Context&, Ov_Object&, Ov_Value&)
{
}
template <Method_Name name>
bool Unbuilt_Forbid(Context&, Ov_Object&)
{
    return false;
}
template <Method_Name name>
bool Unbuilt_Forbidden(Ov_Object&, Context&)
{
    return false;
}
template <Method_Name name>
bool Unbuilt_Match(Ov_Object&, Ov_Object&, Context&)
{
    return false;
}
template <Method_Name name>
Ov_Value_List Unbuilt_Dialog(Context&, Ov_Object& description, std::uint16_t, Ov_Value&, Ov_Value&)
{
    return Unworded_Description(description);
}
