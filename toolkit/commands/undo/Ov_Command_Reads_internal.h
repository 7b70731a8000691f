#pragma once

// Internal to the command layer: reads of slots that never stop the program, and the test of
// whether a command is traced. A missing slot or an error reads as ZERO (not valid, 0, the
// null object), and no formula dependency is recorded, except by the allowed formulas of the
// undo handlers, which read COMMAND and LAST_UNDONE_COMMAND with dependencies on purpose.

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"

inline constexpr int Ov_COMMAND_QUIET = Ov_GET_ERROR_VALUE | Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY;

// The slot's value read quietly.
inline const Ov_Value& Ov_Command_Quiet(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_COMMAND_QUIET);
}

// The object a value holds; the null object for anything else.
inline Ov_Object Ov_Command_Object_In(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_OBJECT_TAG)
        return Ov_Object();
    return Ov_Object::Of(static_cast<Ov_Object_Data*>(value.Payload_Wrapper()));
}

// The object the slot holds, read quietly.
inline Ov_Object Ov_Command_Quiet_Object(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Command_Object_In(Ov_Command_Quiet(object, key));
}

// The list a value holds, sharing its data; a list without data for anything else.
inline Ov_Value_List Ov_Command_List_In(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Value_List(value) : Ov_Value_List();
}

// Sets the slot, creating it when missing (USER_ID and ~COMMAND_IS_ABORTING~ are made on
// first use; the prototype does not declare them).
inline void Ov_Command_Store(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    Ov_Object(object).Set(key, value, Ov_SET_MAY_CREATE);
}

// Whether the command (or interactor) is traced: asks Ov_Command_Trace_Test.
bool Ov_Command_Traced(const Ov_Object& command);
