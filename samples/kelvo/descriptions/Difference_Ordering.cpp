#include "descriptions/Difference_Ordering.h"

#include <algorithm>

#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "objects/Ov_Value_List.h"

namespace {

// A selection settled first settles the choices made from it.
constexpr int Select_Bonus = 5;

}  // namespace

int difference_priority(const Ov_Value& tree)
{
    if (Ov_Value_List::Holds_Type(tree)) {
        Ov_Value_List list(tree);
        int highest = 0;
        for (list.Start(); !list.Past_Last(); list.Next())
            highest = std::max(highest, difference_priority(list.Get()));
        return highest;
    }
    if (Branch::Holds_Type(tree))
        return Branch(tree).Get_Context().Context_Size();
    if (Change::Holds_Type(tree))
        return Change(tree).Get_Context().Context_Size();
    if (Replace::Holds_Type(tree))
        return Replace(tree).Get_Context().Context_Size();
    if (Select::Holds_Type(tree))
        return Select(tree).Get_Context().Context_Size() + Select_Bonus;
    return 0;
}
