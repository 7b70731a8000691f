/*
 * Writes the leaf as text, naming its property through the holder's key.
 */
#include "behaviour_data/Fetch_Leaf.h"

#include <ostream>

void Fetch_Leaf_Data::Print(std::ostream& stream) const
{
    stream << "{ leaf " << action << ' ';
    Ov_Print_Key(stream, property.Get_Key());
    stream << ' ' << source << " }";
}
