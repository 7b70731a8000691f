/*
 * Prints an object leaf on one line; an empty property holder prints as key 0.
 */
#include "behaviour_data/Object_Leaf.h"

#include <ostream>

void Object_Leaf_Data::Print(std::ostream& stream) const
{
    stream << "{ leaf " << action << ' ';
    Ov_Print_Key(stream, key);
    stream << ' ' << object << ' ';
    Ov_Print_Key(stream, property.Get_Key());
    stream << " }";
}
