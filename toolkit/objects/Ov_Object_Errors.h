#pragma once

// How the object system stops on misuse and warns. All stops end in Ov_Fatal_Error.
//   object error  "** Orvane Error: " and the message on the error stream, the object-error
//                 hook with (object, key 0), the fatal error;
//   slot error    "** ", the message, "  Object = ", the object, ", Slot = ", the key as
//                 Ov_Print_Key and "." on the error stream, the object-error hook with
//                 (object, key), the fatal error;
//   warning       as a slot error with "** WARNING: " in place of "** "; the program goes on.

#include "objects/Ov_Slot_Key.h"

class Ov_Object;

[[noreturn]] void Ov_Object_Error(const char* message, const Ov_Object& object);
// The same with the slot concerned, which the object-error hook receives.
[[noreturn]] void Ov_Object_Error(const char* message, const Ov_Object& object, Ov_Slot_Key key);
[[noreturn]] void Ov_Slot_Error(const char* message, const Ov_Object& object, Ov_Slot_Key key);
void Ov_Slot_Warning(const char* message, const Ov_Object& object, Ov_Slot_Key key);
// The line of a slot error ("** " and the message, object and key), and the program goes on.
void Ov_Slot_Message(const char* message, const Ov_Object& object, Ov_Slot_Key key);
// The end of a stop whose lines the caller wrote: the object-error hook, then the fatal error.
[[noreturn]] void Ov_Object_Abort(const Ov_Object& object, Ov_Slot_Key key);
