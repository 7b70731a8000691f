#pragma once

// Ov_Fixed_Size_Pool: the allocator of small records made and freed in great numbers, one
// pool per kind: the object system's slot records, constraint entries, formula records and
// their dependency nodes, ports of web constraints and object records, and the interactors'
// locations. Blocks double in size; freed elements go onto a free list and are handed out
// again first. Blocks are never returned before the pool itself goes: the object system
// keeps its pools for the whole run.
//
// A block starts on a cache line and its elements follow one another from there; its last
// word chains the blocks. So an element of 16, 32 or 64 bytes never straddles two lines
// (a slot record is 64 bytes, a constraint entry 32), an element whose size is a multiple
// of 16 (an object record) stays 16-byte aligned, and a line missed is one record fetched.
// The first block is the smallest power of two, at least a line, that holds one element
// and that word.
//
// Under AddressSanitizer a freed element is poisoned until it is handed out again, so a
// record used after it went back to its pool is reported; object records then come from
// the heap instead, where a record nobody frees is reported as a leak.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

// Defined when AddressSanitizer checks the program: pools then poison what they hold free,
// and records that come from a pool may come from the heap instead, where a leak is seen.
#if defined(__SANITIZE_ADDRESS__)
#define OV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OV_ADDRESS_SANITIZER 1
#endif
#endif

class Ov_Fixed_Size_Pool {
public:
    // A pool of elements of `element_size` bytes (rounded up to a whole number of pointers,
    // so that every element is aligned for any record of the object system).
    explicit Ov_Fixed_Size_Pool(std::size_t element_size);
    Ov_Fixed_Size_Pool(const Ov_Fixed_Size_Pool&) = delete;
    Ov_Fixed_Size_Pool& operator=(const Ov_Fixed_Size_Pool&) = delete;
    // Frees every block.
    ~Ov_Fixed_Size_Pool();

    // Uninitialised memory for one element: a freed one if any, else the next of the
    // current block, else the first of a new block twice the size of the last.
    void* Allocate();
    // Gives an element back for reuse.
    void Free(void* element);

    // A T made in a new element.
    template <typename T, typename... Arguments>
    T* New(Arguments&&... arguments)
    {
        static_assert(alignof(T) <= sizeof(void*), "pool elements are aligned to a pointer");
        return new (Allocate()) T(std::forward<Arguments>(arguments)...);
    }
    // Destroys the T and gives its element back.
    template <typename T>
    void Delete(T* record)
    {
        record->~T();
        Free(record);
    }

    std::size_t Element_Size() const { return element_size; }        // bytes per element
    std::size_t Current_Block_Size() const { return block_size; }     // bytes of the newest block
    std::size_t Elements_Per_Block() const { return per_block; }      // elements the newest block yields
    std::size_t Blocks() const;                                       // blocks allocated so far
    // Elements handed out by every pool of the program so far (new or reused), so that a
    // benchmark can tell that an operation takes none.
    static std::uint64_t Allocations_So_Far() { return allocations; }

private:
    void Add_Block();

    std::size_t element_size;
    std::size_t block_size = 0;
    std::size_t per_block = 0;
    void* free_list = nullptr;
    std::size_t handed_out = 0;  // elements taken from the newest block
    std::byte* blocks = nullptr;  // newest first, chained through their last word
    static inline std::uint64_t allocations = 0;
};

// The pool of records of type T, made on first use and kept for the whole run (records
// may be freed until the very end, by destructors of static objects too).
template <typename T>
Ov_Fixed_Size_Pool& Ov_Pool_Of()
{
    static Ov_Fixed_Size_Pool* pool = new Ov_Fixed_Size_Pool(sizeof(T));
    return *pool;
}
