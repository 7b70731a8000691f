/*
 * Writes the object system's error and warning lines to the error stream; the stopping forms then
 * all end in Ov_Object_Abort, while warnings and messages return.
 */
#include "objects/Ov_Object_Errors.h"

#include <iostream>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Hooks.h"

namespace {

void Write_Slot_Line(const char* prefix, const char* message, const Ov_Object& object, Ov_Slot_Key key)
{
    std::cerr << prefix << message << "  Object = " << object << ", Slot = ";
    Ov_Print_Key(std::cerr, key);
    std::cerr << "." << std::endl;
}

}  // namespace

void Ov_Object_Abort(const Ov_Object& object, Ov_Slot_Key key)
{
    // Flushed before the hook runs, so that lines the caller wrote are out even if the hook never
    // returns.
    std::cerr.flush();
    if (Ov_Object_Error_Hook)
        Ov_Object_Error_Hook(object, key);
    // Reached also when the hook returns, which keeps the [[noreturn]] promise.
    Ov_Fatal_Error();
}

void Ov_Object_Error(const char* message, const Ov_Object& object)
{
    Ov_Object_Error(message, object, NO_SLOT);
}

void Ov_Object_Error(const char* message, const Ov_Object& object, Ov_Slot_Key key)
{
    std::cerr << "** Orvane Error: " << message << std::endl;
    // The line printed above names neither object nor key; only the hook receives them.
    Ov_Object_Abort(object, key);
}

void Ov_Slot_Error(const char* message, const Ov_Object& object, Ov_Slot_Key key)
{
    Write_Slot_Line("** ", message, object, key);
    Ov_Object_Abort(object, key);
}

void Ov_Slot_Warning(const char* message, const Ov_Object& object, Ov_Slot_Key key)
{
    Write_Slot_Line("** WARNING: ", message, object, key);
}

void Ov_Slot_Message(const char* message, const Ov_Object& object, Ov_Slot_Key key)
{
    Write_Slot_Line("** ", message, object, key);
}
