#pragma once

// Least form until the description frame lands: the handles of the description prototypes
// that behaviour data tests objects against. Descriptions are the objects whose method slots
// compute, compare and forbid the values of a behaviour; a Context hands every instance of
// Description_Command to those methods and takes any other value as a plain value. The
// description frame makes its prototypes into these handles at start-up; until then they
// are null, and nothing is a description.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// The prototype of all descriptions; null until the description frame makes it.
extern Ov_Object Description_Command;
// The prototype of alignment descriptions (places given by alignment to guide objects);
// null until the description frame makes it.
extern Ov_Object Align_Command;

// Whether the object is an instance of the prototype; false while the prototype is null.
bool Is_Instance_Of_Prototype(const Ov_Object& object, const Ov_Object& prototype);
// The description the value holds (an object that is an instance of Description_Command),
// else the null object.
Ov_Object Description_In(const Ov_Value& value);
