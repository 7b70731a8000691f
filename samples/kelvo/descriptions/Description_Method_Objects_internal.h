#pragma once

// Internal to descriptions: how a procedure becomes the static method object that a
// description's slot holds, registered under the procedure's own name.
//
// A method object is declared in its kind's header as `extern const Type name_method;` and
// made in the source file of its procedure by
//
//     KELVO_DESCRIPTION_METHOD(Compute_Method, compute_choice);
//
// after the procedure `compute_choice`.

#include "behaviour_data/Behaviour_Method_Types.h"

#define KELVO_DESCRIPTION_METHOD(Type, name)        \
    namespace {                                     \
    Type::Wrapper name##_wrapper(name, #name);      \
    }                                               \
    const Type name##_method(&name##_wrapper, name)
