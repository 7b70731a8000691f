#pragma once

// How the editor places points: the registered gridding methods, which the selection
// handles, the creation interactor and the event-arrow drop keep in their GRID_METHOD, and
// the two formulas that choose among them from the menu bar's GRIDDING and SNAPPING.
//
// The grid lies in the drawing object's own coordinates (the interactor's OPERATES_ON, or
// its owner's when the interactor has no such slot), so it follows the drawing area's
// corner, not the window's. Each coordinate goes to the nearest grid line, halves away
// from zero, and a coordinate between zero and minus half a step goes to zero.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"

// "gridder10", "gridder20": to the 10- and 20-pixel grid. When the interactor has no
// OPERATES_ON, gridder10 falls back further: to the window's VALUE when the interactor's
// WINDOW holds neither the owner's OPERATES_ON nor one of its owners, then to the
// reference object itself.
extern const Ov_Custom_Gridding_Method gridder10;
extern const Ov_Custom_Gridding_Method gridder20;
// "snapper": the point as it comes.
extern const Ov_Custom_Gridding_Method snapper;
// "snap_gridder10", "snap_gridder20": as gridder10 and gridder20.
extern const Ov_Custom_Gridding_Method snap_gridder10;
extern const Ov_Custom_Gridding_Method snap_gridder20;

// "choose_grid10_method", "choose_grid20_method": the method for self's MENUBAR's GRIDDING
// and SNAPPING: both on, the snap_gridder; gridding only, the gridder; snapping only, the
// snapper; neither, no method.
extern Ov_Formula choose_grid10_method;
extern Ov_Formula choose_grid20_method;

// One coordinate brought to a grid of `step` (pure; exposed for its tests).
int grid_coordinate(int value, int step);
