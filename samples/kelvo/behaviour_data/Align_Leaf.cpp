/*
 * Gives align leaves their text form through the object's own stream output.
 */
#include "behaviour_data/Align_Leaf.h"

#include <ostream>

void Align_Leaf_Data::Print(std::ostream& stream) const
{
    stream << "{ leaf [connect] " << object << " }";
}
