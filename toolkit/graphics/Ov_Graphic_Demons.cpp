/*
 * Gives graphical objects their Ov_Prev_State record: the create demon stores it in Ov_PREV_STATE,
 * the owner and slot demons mark it after a change, and the destroy demon takes it out and
 * releases it.
 */
#include "graphics/Ov_Graphic_Demons.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Prev_State.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"

namespace {

void Mark_Record_Of(const Ov_Object& object, std::uint8_t bits)
{
    if (Ov_Prev_State* record = Ov_Prev_State::Of(object))
        record->Mark(bits);
}

}  // namespace

void Ov_Graphic_Create_Demon(const Ov_Object& object)
{
    // A copy arrives holding the pointer of the object copied: it is replaced, not freed.
    auto* record = new Ov_Prev_State(object, Ov_Quiet_Owner(object), Ov_Quiet_Bool(object, Ov_VISIBLE),
                                     Ov_Quiet_Int(object, Ov_LEFT), Ov_Quiet_Int(object, Ov_TOP),
                                     Ov_Quiet_Int(object, Ov_WIDTH), Ov_Quiet_Int(object, Ov_HEIGHT));
    Ov_Object(object).Set(Ov_PREV_STATE, static_cast<void*>(record), Ov_SET_MAY_CREATE);
}

void Ov_Graphic_Destroy_Demon(const Ov_Object& object)
{
    // The record is fetched before the slot is cleared, because the slot holds the pointer to it;
    // the local pointer then serves the flush and the release.
    Ov_Prev_State* record = Ov_Prev_State::Of(object);
    Ov_Object(object).Set(Ov_PREV_STATE, 0, Ov_SET_MAY_CREATE);
    if (!record)
        return;
    record->Flush_And_Remove();
    record->Release();
}

void Ov_Graphic_Owner_Demon(const Ov_Object& object, const Ov_Object&, const Ov_Object&)
{
    Mark_Record_Of(object, Ov_PREV_STATE_GEOMETRY);
}

void Ov_Graphic_Changed_Demon(Ov_Slot slot)
{
    Mark_Record_Of(slot.Get_Owner(), Ov_PREV_STATE_GEOMETRY);
}

void Ov_Graphic_Restack_Demon(Ov_Slot slot)
{
    // Without the geometry bit, the mark asks only for a redraw in place.
    Mark_Record_Of(slot.Get_Owner(), 0);
}
