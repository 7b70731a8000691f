#pragma once

// Whether the objects a command works on still exist, and whether they let it work on them.
// Any object may carry, in INACTIVE_COMMANDS, an object whose flag slots (MOVE_INACTIVE,
// CUT_INACTIVE, ...) switch single commands off for it; a command names its flag in
// SLOT_FOR_THIS_COMMAND_INACTIVE and honours the flags while its CHECK_INACTIVE_COMMANDS is
// true. Every slot here is read without errors, and without formula dependencies except the
// flags themselves (INACTIVE_COMMANDS and the flag slot), which a command's ACTIVE formula
// follows.

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Whether what a value names is still there: a value that tests false passes; an object
// passes when it is visible up to the screen (`up_to_screen`) or, without that flag, when
// it is a valid removed object; a list passes when every object in it does; anything else
// passes.
bool Ov_Objects_Still_Valid(const Ov_Value& value, bool up_to_screen);

// Whether the object was taken out of its group but still exists, as a deleted object does:
// valid, VISIBLE true and no owner.
bool Ov_Valid_Removed_Object(const Ov_Object& object);

// The key of the flag that switches the command off (its SLOT_FOR_THIS_COMMAND_INACTIVE)
// while its CHECK_INACTIVE_COMMANDS is true; 0 otherwise.
Ov_Slot_Key Ov_Inactive_Slot_Of_Command(const Ov_Object& command);

// False when the object's INACTIVE_COMMANDS holds an object whose slot of the key is true (a
// missing slot counts as false); true otherwise.
bool Ov_Command_Active_On_Object(const Ov_Object& object, Ov_Slot_Key key);
// False when any object of the list refuses, as above.
bool Ov_Command_Active_On_List(Ov_Value_List list, Ov_Slot_Key key);
// A value that tests false is allowed; an object or a list is tested as above. Any other
// value ends the program with "Wrong type value <value>.  Should be obj or list".
bool Ov_Command_Active_On_Value(const Ov_Value& value, Ov_Slot_Key key);

// The three tests above with the command's inactive flag (Ov_Inactive_Slot_Of_Command); true
// when the command names none.
bool Ov_Command_Active_On_Object_For(const Ov_Object& object, const Ov_Object& command);
bool Ov_Command_Active_On_List_For(Ov_Value_List list, const Ov_Object& command);
bool Ov_Command_Active_On_Value_For(const Ov_Value& value, const Ov_Object& command);

// Whether the interactor may run its command on the object: true unless the interactor
// checks inactive commands and the object's INACTIVE_COMMANDS holds a true value under the
// key. A refusal beeps on the screen when the interactor's INTER_BEEP_ON_ABORT is true, and
// is traced for a traced interactor.
bool Ov_Command_Allowed_On_Object(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& interactor);
