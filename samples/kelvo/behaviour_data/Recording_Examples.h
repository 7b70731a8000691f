#pragma once

// Recording examples: what the learner does to a decision's or selection's predicates and
// examples when a demonstration shows it a new case.

#include "objects/Ov_Value_List.h"

// Empties CACHED_VALUE of each predicate that is an extreme (a Min_Max_Command instance),
// so that the next walk over candidates starts without an extreme; other items are left.
void Clear_Cached_Min_Max(const Ov_Value_List& predicates);
