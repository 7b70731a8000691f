#pragma once

// A scoped guard for the program's pseudo-random generator: it gives the generator a state
// for the scope (by default its start, 1) and puts back the state it found, however the test
// ends. Header only: for test programs linking the object types' base library.

#include <cstdint>

#include "object_types/base/Program_Random.h"

namespace ov_test {

class Scoped_Program_Random {
public:
    explicit Scoped_Program_Random(std::uint32_t state = 1) : saved(program_random_state())
    {
        set_program_random_state(state);
    }
    ~Scoped_Program_Random() { set_program_random_state(saved); }

    Scoped_Program_Random(const Scoped_Program_Random&) = delete;
    Scoped_Program_Random& operator=(const Scoped_Program_Random&) = delete;

private:
    std::uint32_t saved;
};

}  // namespace ov_test
