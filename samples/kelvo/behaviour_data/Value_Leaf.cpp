/*
 * Prints a value leaf as its action, slot key and value.
 */
#include "behaviour_data/Value_Leaf.h"

#include <ostream>

void Value_Leaf_Data::Print(std::ostream& stream) const
{
    stream << "{ leaf " << action << ' ';
    Ov_Print_Key(stream, key);
    stream << ' ' << value << " }";
}
