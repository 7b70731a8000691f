#pragma once

// When the program's drawn objects show.

#include "objects/Ov_Formula.h"

// "object_is_visible" (bool), on a drawn object: false for a guide object (GUIDE_OBJECT
// true) while its window's MENUBAR object does not show guides (its GUIDE_OBJECT false), or
// when the object is in no window or that window has no menu bar; otherwise whether its
// owner is VISIBLE and lists it among its GRAPHICAL_PARTS. Every read is a dependency, so the
// object appears and disappears with the menu's switch, the owner and its parts.
extern Ov_Formula object_is_visible;
