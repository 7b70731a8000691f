#pragma once

// The scroll widgets' prototypes. Least form until the scroll bars and scrolling groups
// land: the handle below is declared and stays the null object (nothing is an instance of
// the null object), so code that treats scrolling groups apart may already test for them.

#include "objects/Ov_Object.h"

// A group that shows a window onto a larger inner area, INNER_WIDTH by INNER_HEIGHT.
extern Ov_Object Scrolling_Group;
