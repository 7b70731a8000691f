#pragma once

// Formula makers: each builds a new formula that makes a slot follow another slot, of the
// object itself, its owner, one of its parts, a sibling (a part of its owner) or any
// object, and returns it for the caller to store:
//
//     label.Set(Ov_LEFT, Ov_From_Sibling(icon_key, Ov_LEFT, 4, 1.0f));
//
// The arguments travel with the formula in a key store (Key_Store.h). The formulas yield
// values of any type, so they may feed slots of any type. The scaled forms turn a number
// read into trunc(number x multiplier) + offset (Ov_Scaled_Value); other values pass
// unchanged. Every slot read becomes a dependency.

#include <cstdint>

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"

// "Ov_Same_As": the object's own slot.
Ov_Formula Ov_Same_As(Ov_Slot_Key key);
Ov_Formula Ov_Same_As(Ov_Slot_Key key, std::int32_t offset, float multiplier);

// "Ov_From_Owner": the owner's slot; ZERO while the object has no owner.
Ov_Formula Ov_From_Owner(Ov_Slot_Key key);
Ov_Formula Ov_From_Owner(Ov_Slot_Key key, std::int32_t offset, float multiplier);

// "Ov_From_Part": the slot of the object's part stored under the part key.
Ov_Formula Ov_From_Part(Ov_Slot_Key part_key, Ov_Slot_Key key);
Ov_Formula Ov_From_Part(Ov_Slot_Key part_key, Ov_Slot_Key key, std::int32_t offset, float multiplier);

// "Ov_From_Sibling": the slot of the owner's part stored under the sibling key.
Ov_Formula Ov_From_Sibling(Ov_Slot_Key sibling_key, Ov_Slot_Key key);
Ov_Formula Ov_From_Sibling(Ov_Slot_Key sibling_key, Ov_Slot_Key key, std::int32_t offset, float multiplier);

// "Ov_From_Object": the slot of the given object, which the formula keeps alive.
Ov_Formula Ov_From_Object(const Ov_Object& object, Ov_Slot_Key key);
Ov_Formula Ov_From_Object(const Ov_Object& object, Ov_Slot_Key key, std::int32_t offset, float multiplier);

// "Ov_Bottom_Of_Sibling" / "Ov_Right_Of_Sibling": the sibling's TOP + HEIGHT / LEFT + WIDTH,
// scaled.
Ov_Formula Ov_Bottom_Of_Sibling(Ov_Slot_Key sibling_key, std::int32_t offset, float multiplier);
Ov_Formula Ov_Right_Of_Sibling(Ov_Slot_Key sibling_key, std::int32_t offset, float multiplier);

// "Ov_Rest_Of_Height_Above": the sibling's TOP - the object's own TOP - offset, the height
// left between the object's top and the sibling below it.
Ov_Formula Ov_Rest_Of_Height_Above(Ov_Slot_Key sibling_key, std::int32_t offset);

// The value scaled: an int or long becomes trunc(value x multiplier) + offset (of the same
// type; a product beyond 32 bits saturates), a float or double value x multiplier + offset
// in its own precision; any other value is given back unchanged.
Ov_Value Ov_Scaled_Value(const Ov_Value& value, std::int32_t offset, float multiplier);
