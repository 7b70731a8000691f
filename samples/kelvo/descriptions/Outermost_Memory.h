#pragma once

// A scope that keeps a memory for as long as the outermost of nested ones lives: the first
// to begin makes the memory, the scopes inside it share it, and the memory goes when the
// first ends. Memory is defined in the one .cpp that reads it, which defines the scope for it
// (Outermost_Memory_internal.h), so what a memory holds stays private to that file; the header
// that names the scope declares that definition (extern template class ...).

#include <memory>

template <typename Memory>
class Outermost_Memory {
public:
    Outermost_Memory();
    ~Outermost_Memory();
    Outermost_Memory(const Outermost_Memory&) = delete;
    Outermost_Memory& operator=(const Outermost_Memory&) = delete;

    // The memory while a scope lives, else null.
    static Memory* Current();

private:
    static std::unique_ptr<Memory> kept;
    bool outermost;
};
