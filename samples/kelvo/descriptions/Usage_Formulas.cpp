/*
 * Answers whether a description depends on the default object or on the selected item, by
 * searching the values in its slots. The search enters lists and the guides of connections but
 * stops at a description, whose own usage slot is read instead. Where that slot holds one of these
 * formulas, deeper nesting is answered level by level.
 */
#include "descriptions/Usage_Formulas.h"

#include <algorithm>
#include <vector>

#include "behaviour_data/Example.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"

namespace {

// Whether the value uses what the usage slot of descriptions says. A list met again inside
// itself (a damaged document can make one) adds nothing new.
bool Uses(const Ov_Value& value, Ov_Slot_Key usage, std::vector<const void*>& lists_entered)
{
    if (Ov_Value_List::Holds_Type(value)) {
        const void* list = value.Payload_Wrapper();
        // Lists are known by address and stay recorded after they are left. For a list L holding
        // [L, D], the inner L gives false and D decides; a list met twice side by side was already
        // searched without success.
        if (std::find(lists_entered.begin(), lists_entered.end(), list) != lists_entered.end())
            return false;
        lists_entered.push_back(list);
        for (const Ov_Value& item : Ov_Items_In(value))
            if (Uses(item, usage, lists_entered))
                return true;
        return false;
    }
    // The same record of lists goes along, so a loop that passes through a guide ends too.
    if (Connect::Holds_Type(value))
        return Uses(Connect(value).Get_Guide(), usage, lists_entered);
    Ov_Object description = Description_In(value);
    return description.Is_Valid() && Predicate_Value_Is_True(description.Get(usage, Ov_LENIENT_READ));
}

bool Uses(const Ov_Value& value, Ov_Slot_Key usage)
{
    // Each question starts with an empty record, since a list searched for one slot says nothing
    // about another.
    std::vector<const void*> lists_entered;
    return Uses(value, usage, lists_entered);
}

// Whether a slot the description lists among its parts uses it.
bool Parts_Use(Ov_Object& self, Ov_Slot_Key usage)
{
    for (const Ov_Value& item : Ov_Items_In(self.Get(DESCRIPTION_SLOTS, Ov_LENIENT_READ))) {
        Ov_Slot_Key key;
        // The key is filled in by the first call, so the slot may be read only after that call
        // succeeds; an item that names no slot is passed over.
        if (Ov_Listed_Slot_Key(item, key) && Uses(self.Get(key, Ov_LENIENT_READ), usage))
            return true;
    }
    return false;
}

bool desc_uses_default(Ov_Object& self)
{
    return Parts_Use(self, USES_DEFAULT);
}

bool desc_uses_select(Ov_Object& self)
{
    return Parts_Use(self, USES_SELECT);
}

bool check_actions_for_select(Ov_Object& self)
{
    // PREDICATES is left out on purpose: they read the selection's own candidate, while ACTIONS is
    // computed before any candidate is set and so sees the selected item from outside.
    return Uses(self.Get(ACTIONS, Ov_LENIENT_READ), USES_SELECT);
}

}  // namespace

const Ov_Formula desc_uses_default_formula(desc_uses_default, "desc_uses_default");
const Ov_Formula desc_uses_select_formula(desc_uses_select, "desc_uses_select");
const Ov_Formula check_actions_for_select_formula(check_actions_for_select, "check_actions_for_select");
