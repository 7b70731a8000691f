#pragma once

// Replaces the program's global allocation functions with ones that count each allocation
// (and forward to malloc and free, which the sanitizers still watch), for tests and
// benchmarks that check an operation allocates nothing. Replacement allocation functions
// are defined once per program: include this header in exactly one source file of it.

#include <cstdint>
#include <cstdlib>
#include <new>

namespace ov_test {

// Allocations made through operator new so far in this program.
std::uint64_t allocations = 0;

}  // namespace ov_test

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++ov_test::allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++ov_test::allocations;
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#pragma GCC diagnostic pop
