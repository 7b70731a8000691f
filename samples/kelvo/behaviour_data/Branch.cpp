/*
 * Prints a branch record as text, leaving out its context and any line end.
 */
#include "behaviour_data/Branch.h"

#include <ostream>

void Branch_Data::Print(std::ostream& stream) const
{
    stream << "{ branch " << old_branch << " to " << new_branches << " }";
}
