#pragma once

// Value lists that hold themselves, directly or through other lists, as a loaded document
// may make them (an R line inside a list that names the list or one that holds it). Each
// such list holds a reference to itself, so reference counting alone never frees the loop.
// The loader hands such lists over to be watched; Ov_Release_List_Loops empties the ones
// that nothing outside the loops holds any more, which frees them.

#include <cstddef>

#include "objects/Ov_Value.h"

// Watches the list (a value holding an Ov_Value_List) until nothing but loops holds it. A
// list watched already is not watched twice; any other value is passed over.
void Ov_Watch_List_Loop(const Ov_Value& list);

// Empties every watched list, and every list reachable from one through list items, that
// is held by nothing but such lists; the emptied lists go when their last reference does.
// Lists still held from outside keep their items. Gives the number of lists still watched.
std::size_t Ov_Release_List_Loops();
