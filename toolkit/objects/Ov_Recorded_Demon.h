#pragma once

// Demons queued by hand with a slot, apart from the slot's own demon lists (the graphics'
// redraws, an animation constraint's steps), recorded in the slot's queued bits as the slot's
// own demons are. A long queue removes a destroyed slot's entries by counting them from those
// bits (Ov_Demon_Queue.cpp), so an entry left out of them would outlive its slot.

#include <cstdint>

#include "objects/Ov_Demon_Set.h"

class Ov_Demon_Queue;
class Ov_Slot_Data;

// Queues the demon with the slot, recording its bit, unless an entry with that bit already
// waits for the slot (it then serves). The bit is a single one that no other demon queued
// with the slot uses. True when an entry with the bit waits for the slot, queued now or
// before; false when the queue takes none (shut down).
bool Ov_Enqueue_Recorded_Demon(Ov_Demon_Queue& queue, Ov_Slot_Demon procedure, std::uint16_t bit, Ov_Slot_Data* slot);
