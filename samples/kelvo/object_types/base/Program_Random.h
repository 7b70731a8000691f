#pragma once

// The program's one pseudo-random generator, from which the decks' shuffles and the shuffle
// action draw. Its state starts at 1 and the program never reseeds it, so a fresh run gives
// the same sequence of shuffles. Each draw sets state := state x 214013 + 2531011 (modulo
// 2^32) and yields bits 16 to 30 of the new state: 41, 18467, 6334, ... from the start.

#include <cstdint>

// The next number, 0 to 32767.
std::int32_t program_random();

// The generator's state, for tests that replay a sequence (through their scoped guard).
std::uint32_t program_random_state();
void set_program_random_state(std::uint32_t state);
