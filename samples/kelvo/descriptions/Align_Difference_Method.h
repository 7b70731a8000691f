#pragma once

// The difference method of alignments.
//
// Least form until the alignment, connection and chain descriptions land: each method below is
// the stand-in of its type (Description_Method_Objects_internal.h), registered under its name
// so that the kinds hold it and documents name it; the procedures of that issue replace the
// stand-ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// The guides and point pairs that place the demonstrated object.
extern const Difference_Method Align_Difference_method;
