#pragma once

// Ov_Group: the ordinary group, an aggregate whose GRAPHICAL_PARTS follows its parts as they
// are added, removed and restacked, and whose instances and copies get a list of their own
// parts in the same order.

#include "objects/Ov_Object.h"

// Makes the prototype (an instance of Ov_Aggregate named "Ov_Group") with its demons and
// stores it in the global Ov_Group.
void Ov_Make_Group_Prototype();

// Create demon of groups: the aggregate's, then the new instance lists its own parts.
void Ov_Group_Create_Demon(const Ov_Object& object);
// Copy demon of groups: the aggregate's, then the copy lists its own parts.
void Ov_Group_Copy_Demon(const Ov_Object& object);
