#pragma once

// Internal to the .cpp that defines a memory: included after the memory's definition, and
// followed by `template class Outermost_Memory<Its_Memory>;`, which defines the scope's
// procedures for the other files.

#include "descriptions/Outermost_Memory.h"

template <typename Memory>
std::unique_ptr<Memory> Outermost_Memory<Memory>::kept;

template <typename Memory>
Outermost_Memory<Memory>::Outermost_Memory() : outermost(!kept)
{
    if (outermost)
        kept = std::make_unique<Memory>();
}

template <typename Memory>
Outermost_Memory<Memory>::~Outermost_Memory()
{
    if (outermost)
        kept.reset();
}

template <typename Memory>
Memory* Outermost_Memory<Memory>::Current()
{
    return kept.get();
}
