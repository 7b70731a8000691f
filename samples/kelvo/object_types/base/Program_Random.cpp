#include "object_types/base/Program_Random.h"

namespace {

std::uint32_t state = 1;

}  // namespace

std::int32_t program_random()
{
    // Unsigned arithmetic wraps modulo 2^32, as the generator's definition wants.
    state = state * 214013u + 2531011u;
    return static_cast<std::int32_t>((state >> 16) & 0x7FFF);
}

std::uint32_t program_random_state()
{
    return state;
}

void set_program_random_state(std::uint32_t new_state)
{
    state = new_state;
}
