#include "objects/Ov_Assoc.h"

#include <ostream>

#include "objects/Ov_Value_List.h"

void Ov_Assoc_Data::Print(std::ostream& stream) const
{
    stream << "[" << first << ", " << second << "]";
}

namespace {

// Whether the value holds a list of exactly one item equal to the other value.
bool Is_Singleton_Of(const Ov_Value& list_value, const Ov_Value& other)
{
    if (!Ov_Value_List::Holds_Type(list_value))
        return false;
    Ov_Value_List list(list_value);
    return list.Length() == 1 && list.Get_First() == other;
}

}  // namespace

bool Ov_Value_Equal_Or_Singleton(const Ov_Value& a, const Ov_Value& b)
{
    return a == b || Is_Singleton_Of(a, b) || Is_Singleton_Of(b, a);
}
