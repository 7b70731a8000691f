/*
 * Prints a replacement as its old and new values, without the Context.
 */
#include "behaviour_data/Replace.h"

#include <ostream>

void Replace_Data::Print(std::ostream& stream) const
{
    stream << "{ replace " << old_value << " to " << new_value << " }";
}
