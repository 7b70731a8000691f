#pragma once

// The demons of graphical objects: they keep each object's Ov_Prev_State and put it on the
// invalidation queue when the object may look different (Ov_Prev_State.h).

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot.h"

// Demon bits of the graphics slots. A slot with bits 9 (validation and change) is redrawn
// when it changes; one with bits 5 (validation and restack) is redrawn in place.
inline constexpr std::uint16_t Ov_VALIDATE_DEMON_BIT = 1;
inline constexpr std::uint16_t Ov_RESTACK_DEMON_BIT = 4;
inline constexpr std::uint16_t Ov_CHANGED_DEMON_BIT = 8;
inline constexpr std::uint16_t Ov_DEMON_BITS_5 = Ov_VALIDATE_DEMON_BIT | Ov_RESTACK_DEMON_BIT;
inline constexpr std::uint16_t Ov_DEMON_BITS_9 = Ov_VALIDATE_DEMON_BIT | Ov_CHANGED_DEMON_BIT;

// Create and copy demon: gives the object a new record of its current state, not queued.
void Ov_Graphic_Create_Demon(const Ov_Object& object);
// Destroy demon: flushes the object's record when it is queued (its old area is redrawn)
// and deletes it.
void Ov_Graphic_Destroy_Demon(const Ov_Object& object);
// Part-side part demon: the object's owner changed; its record is queued as changed.
void Ov_Graphic_Owner_Demon(const Ov_Object& object, const Ov_Object& old_owner, const Ov_Object& new_owner);
// Slot demon of bit 8: the slot's object is queued as changed.
void Ov_Graphic_Changed_Demon(Ov_Slot slot);
// Slot demon of bit 4: the slot's object is queued to be redrawn in place.
void Ov_Graphic_Restack_Demon(Ov_Slot slot);
