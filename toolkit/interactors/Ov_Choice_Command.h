#pragma once

// Ov_Choice_Command: the prototype of the commands that record a choice for undo (an
// instance of Ov_Command, LABEL "Choice"). Its VALUE is the choice made, its OLD_VALUE the
// choice before; its SAVED_OLD_OWNER is the choice interactor that made it. Undoing and
// redoing are the same swap of the two: the objects of one lose their SELECTED, those of
// the other get it, and the interactor's VALUE follows, so that doing it twice gives the
// choice back. The selective forms start from the interactor's VALUE as it is now, which
// may have changed since the command was made.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// The prototype; the null object until Ov_Make_Choice_Command_Prototype.
extern Ov_Object Ov_Choice_Command;

// Makes Ov_Choice_Command with its undo, redo and selective methods. Needs Ov_Command.
void Ov_Make_Choice_Command_Prototype();
// Empties the global (the object goes with Ov_Command).
void Ov_Release_Choice_Command_Prototype();

// The one procedure behind the five methods below. The choice left is the command's VALUE
// (selective: the interactor's VALUE); the choice taken is the command's OLD_VALUE (undo),
// new_value (use_new_value), else the command's VALUE. With the interactor's SET_SELECTED
// true the objects of the one lose SELECTED and those of the other get it. Then the command's
// OLD_VALUE is the choice left, its VALUE and OBJECT_MODIFIED and the interactor's VALUE the
// choice taken. A choice that is neither an object nor a list ends the program ("** Orvane
// Error: Bad type ...").
void Ov_Choice_Command_Undo_Family(const Ov_Object& command, bool undo, bool selective, bool use_new_value,
                                   const Ov_Value& new_value);

// UNDO_METHOD and REDO_METHOD: back to OLD_VALUE (and, done again, forth to VALUE).
extern const Ov_Object_Method Ov_Choice_Command_Undo;
// SELECTIVE_UNDO_METHOD: from the interactor's choice now back to OLD_VALUE.
extern const Ov_Object_Method Ov_Choice_Command_Selective_Undo;
// SELECTIVE_REPEAT_SAME_METHOD: from the interactor's choice now to VALUE again.
extern const Ov_Object_Method Ov_Choice_Command_Repeat_Same;
// SELECTIVE_REPEAT_ON_NEW_METHOD: from the interactor's choice now to the new selection
// (the second value is not used).
extern const Ov_Selective_Repeat_New_Method Ov_Choice_Command_Repeat_New;
// As Ov_Choice_Command_Repeat_Same, whatever it is given.
extern const Ov_Selective_Repeat_New_Method Ov_Choice_Command_Repeat_New_As_Same;
