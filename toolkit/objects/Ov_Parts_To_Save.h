#pragma once

// What a program shows among the parts of its drawing for a while and never keeps (a faded
// copy of an object as it was, a marker where one was deleted): the group saver and the
// program's savers of parts leave such a part out of the document when the hook says so.
// Nothing is left out until a program installs its test.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

using Ov_Part_Left_Out_Procedure = bool(const Ov_Object& part);
extern Ov_Part_Left_Out_Procedure* Ov_Part_Left_Out_Of_Documents;

// The items of a list of parts that a document holds, in order: all but the objects the hook
// leaves out. A value that is no list gives the empty list.
Ov_Value_List Ov_Parts_To_Save(const Ov_Value& parts);
