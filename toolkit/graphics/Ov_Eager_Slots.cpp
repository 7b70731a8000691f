/*
 * Keeps one shared list of object and slot pairs and reads them in a batch, so their formulas run
 * even when nothing else asks for them. A read pass first drops the pairs of destroyed objects,
 * then walks a copy, so pairs that a read adds or removes change only the next pass.
 */
#include "graphics/Ov_Eager_Slots.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Spare_Vector.h"

namespace {

struct Eager_Slot {
    Ov_Object object;
    Ov_Slot_Key key;
};

std::vector<Eager_Slot>& Eager_Slots()
{
    static std::vector<Eager_Slot> slots;
    return slots;
}

}  // namespace

void Ov_Register_Eager_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    std::vector<Eager_Slot>& slots = Eager_Slots();
    bool known = std::any_of(slots.begin(), slots.end(),
                             [&](const Eager_Slot& slot) { return slot.object == object && slot.key == key; });
    if (!known)
        slots.push_back({object, key});
}

void Ov_Unregister_Eager_Slots(const Ov_Object& object)
{
    std::erase_if(Eager_Slots(), [&](const Eager_Slot& slot) { return slot.object == object; });
}

void Ov_Read_Eager_Slots()
{
    std::vector<Eager_Slot>& slots = Eager_Slots();
    std::erase_if(slots, [](const Eager_Slot& slot) { return !slot.object.Is_Valid(); });
    // A read may register or unregister slots: walk a copy (in memory kept between passes,
    // as this runs before every redraw).
    Ov_Spare_Vector<Eager_Slot> reading;
    reading->assign(slots.begin(), slots.end());
    // Checked again because an earlier read in this pass may have destroyed the object.
    for (const Eager_Slot& slot : *reading)
        if (slot.object.Is_Valid())
            slot.object.Get(slot.key, Ov_GET_ERROR_VALUE);
}

std::size_t Ov_Eager_Slot_Count()
{
    return Eager_Slots().size();
}

void Ov_Forget_Eager_Slots()
{
    // Swapping with an empty vector releases the memory too, which clear() need not do.
    std::vector<Eager_Slot>().swap(Eager_Slots());
}
