#pragma once

// Internal to the debugging tools: the texts the inspector's commands show and the way they
// define their methods (slots are read with objects/Ov_Lenient_Reads.h).

#include <sstream>
#include <string>

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"

// The object's stream output as a string.
inline std::string Ov_Debug_Printed(const Ov_Object& object)
{
    std::ostringstream text;
    text << object;
    return text.str();
}

// The key's name as the display shows it.
inline std::string Ov_Debug_Key_Name(Ov_Slot_Key key)
{
    std::ostringstream text;
    text << key;
    return text.str();
}

// Defines a command method registered under its name: a wrapper and the method object.
#define OV_DEBUG_OBJECT_METHOD(name, procedure)                                   \
    namespace {                                                                   \
    Ov_Object_Method::Wrapper name##_wrapper(procedure, #name);                   \
    }                                                                             \
    const Ov_Object_Method name(&name##_wrapper, procedure);
