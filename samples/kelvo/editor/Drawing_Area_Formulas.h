#pragma once

// The drawing area's bookkeeping: formulas kept for what they do to other slots while they
// are evaluated (each returns 0).

#include "objects/Ov_Formula.h"

// "find_satellite_objects": keeps in self's SATELLITE_OBJECT the list of its graphical
// parts that carry a valid SATELLITE_PROTOTYPE; an unchanged list is not written again.
extern Ov_Formula find_satellite_objects;
// "generate_satellites": gives each part listed in self's SATELLITE_OBJECT a full copy of its
// SATELLITE_PROTOTYPE as its own SATELLITE_OBJECT, operating on it, unless it has a valid
// one already operating on it (a part copied with its satellite slot gets a new one).
extern Ov_Formula generate_satellites;
// "indent_ghosts": sets INDENT on each Ghost_Group instance among self's graphical parts,
// true when its location (read from the ghost's stored values) equals a real part's (a line
// also with its ends reversed), else false. Linear in the parts: the real locations are
// hashed.
extern Ov_Formula indent_ghosts;
