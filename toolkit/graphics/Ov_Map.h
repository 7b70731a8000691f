#pragma once

// Ov_Map: a group whose parts are made from items. ITEMS is a count (items 0, 1, ... each of
// value 0) or an Ov_Value_List of item values; for each item the map keeps one part, an
// instance of ITEM_PROTOTYPE filled by ITEM_METHOD (an Ov_Item_Method) from the item's rank
// and value. A change of the items, the prototype or the method refills the parts it already
// has in place, makes those it lacks and destroys those left over. A map is as large as its
// parts.

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// Makes the prototype (an instance of Ov_Aggregate named "Ov_Map") with its slots and
// stores it in the global Ov_Map.
void Ov_Make_Map_Prototype();

// "map_make_components", the formula of a map's GRAPHICAL_PARTS: the list of its parts, one
// per item. ITEMS holding anything but a number or a list (or nothing) ends the program.
extern Ov_Formula map_make_components_formula;

// "Ov_Standard_Item_Method", the item method of maps: gives a valid part its ~RANK~ and
// ITEM (made when missing) and returns it.
extern const Ov_Item_Method Ov_Standard_Item_Method;
