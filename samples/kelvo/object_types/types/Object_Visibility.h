#pragma once

// When the program's drawn objects show.

#include "objects/Ov_Formula.h"

// "object_is_visible" (bool), on a drawn object: false for a guide object (GUIDE_OBJECT
// true) while its window's MENUBAR object does not show guides (its GUIDE_OBJECT false), or
// when the object is in no window or that window has no menu bar; otherwise whether its
// owner is VISIBLE and lists it among its GRAPHICAL_PARTS. The object appears and disappears
// with the menu's switch, its owner, the owner's VISIBLE and, where a formula chooses the
// owner's parts (a flip book's page), that choice; a parts list that only follows the parts
// joining and leaving is not a dependency, so a drawing of n objects builds in linear time.
extern Ov_Formula object_is_visible;
