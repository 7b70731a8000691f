#pragma once

// Internal to descriptions: the second half of init_descriptions, which makes the kinds of
// Description_Command with their slots and methods and registers their saved names.

#include <vector>

#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"

// Makes the 28 kinds into their handles, in order, each followed by its swap objects,
// which it appends to `swaps`; registers every name with the context.
void Make_Description_Kinds(Ov_Load_Save_Context& context, std::vector<Ov_Object>& swaps);
