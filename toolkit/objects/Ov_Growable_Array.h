#pragma once

// Ov_Growable_Array: a plain array of fixed-size elements that are raw bytes: elements are
// moved with memory copies, never constructed or destroyed. It doubles when full and
// halves when a deletion leaves it less than a third full; its capacity never falls below
// one element.

#include <cstddef>
#include <cstdint>
#include <memory>

class Ov_Growable_Array {
public:
    // An empty array of capacity 1 for elements of `element_size` bytes.
    explicit Ov_Growable_Array(std::int32_t element_size);
    Ov_Growable_Array(const Ov_Growable_Array&) = delete;
    Ov_Growable_Array& operator=(const Ov_Growable_Array&) = delete;

    // The address of element i, or null when i is not below the count.
    void* Element(std::uint32_t i) const;
    // Copies the element over element i when i is below the count; else nothing.
    void Store(std::uint32_t i, const void* element);
    // Opens a gap at i (growing first when full) and copies the element into it; nothing
    // when i is beyond the count. Inserting at the count appends.
    void Insert(std::uint32_t i, const void* element);
    // Copies the element to the end, growing first when full.
    void Append(const void* element);
    // Removes element i, closing the gap, and halves the block when the array is then less
    // than a third full; nothing when i is not below the count.
    void Delete(std::uint32_t i);
    // A new array with the same element size, capacity and elements.
    std::unique_ptr<Ov_Growable_Array> Copy() const;

    std::int32_t Element_Size() const { return element_size; }  // bytes per element
    std::uint32_t Capacity() const { return capacity; }         // elements the block holds
    std::uint32_t Count() const { return count; }               // elements in use

private:
    std::byte* At(std::uint32_t i) const { return data.get() + static_cast<std::size_t>(i) * element_size; }
    std::size_t Bytes(std::uint32_t elements) const { return static_cast<std::size_t>(elements) * element_size; }
    // Moves to a block of the new capacity, leaving a one-element gap at `gap` (when it is
    // below the count) or closing the gap at `removed` (when it is below the count).
    void Reallocate(std::uint32_t new_capacity, std::uint32_t gap, std::uint32_t removed);

    std::int32_t element_size;
    std::uint32_t capacity = 1;
    std::uint32_t count = 0;
    std::unique_ptr<std::byte[]> data;
};
