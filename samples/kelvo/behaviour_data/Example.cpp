#include "behaviour_data/Example.h"

#include <ostream>


void Example_Data::Print(std::ostream& stream) const
{
    stream << "(b" << branch << ' ' << values << ')';
}

bool Example_Data::Contents_Equal(const Example_Data& other) const
{
    return branch == other.branch && Predicate_Values_Equal(values, other.values);
}

namespace {

// Walks the two lists side by side over their common length; false at the first position
// where the truth values differ.
bool Common_Entries_Agree(const Ov_Value_List& a, const Ov_Value_List& b)
{
    Ov_Value_List walk_a = a;
    Ov_Value_List walk_b = b;
    walk_a.Start();
    walk_b.Start();
    for (; !walk_a.Past_Last() && !walk_b.Past_Last(); walk_a.Next(), walk_b.Next())
        if (Predicate_Value_Is_True(walk_a.Get()) != Predicate_Value_Is_True(walk_b.Get()))
            return false;
    return true;
}

}  // namespace

bool Predicate_Values_Agree(const Ov_Value_List& a, const Ov_Value_List& b)
{
    return Common_Entries_Agree(a, b);
}

bool Predicate_Values_Equal(const Ov_Value_List& a, const Ov_Value_List& b)
{
    return a.Length() == b.Length() && Common_Entries_Agree(a, b);
}

Example_Data& Example::Data_To_Change()
{
    if (!data)
        data = new Example_Data(-1, Ov_Value_List());
    return *Unshared_Data();
}

bool Example::Agrees(const Ov_Value_List& values) const
{
    return Predicate_Values_Agree(Get_Values(), values);
}

void Example::Set_Values(const Ov_Value_List& values)
{
    Data_To_Change().values = values;
}

void Example::Set_Branch(std::int32_t branch)
{
    Data_To_Change().branch = branch;
}

bool Example::operator==(const Example& other) const
{
    if (data == other.data)
        return true;
    return data && other.data && data->Contents_Equal(*other.data);
}
