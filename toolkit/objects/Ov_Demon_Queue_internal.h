#pragma once

// Internal to the demon queue and the demon sets: what a queue needs to remove the entries
// of a slot without looking for them (Ov_Demon_Queue.cpp).

#include <cstddef>

struct Ov_Demon_Queue_Data;

// Whether a slot demon was ever given a bit mask of more than one bit. Until one is, each
// queued entry of a slot stands for one of the slot's queued bits, so a slot's queued bits
// count its entries.
extern bool Ov_Slot_Demon_Masks_Seen;

// The entries of removed slots that the queue still holds, to be skipped.
std::size_t Ov_Stale_Demon_Entries(const Ov_Demon_Queue_Data* data);
