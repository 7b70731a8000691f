// Global memory blocks. Every handle is looked up in a table, so that a stale or foreign
// handle fails the way Windows documents instead of touching freed memory. Blocks may be
// used from any thread.

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

// This limit also keeps the rounding up in Zeroed from wrapping around.
constexpr SIZE_T Max_Block = SIZE_T(1) << 30;

// size is the byte count asked for, not the rounded allocation; locks is counted for moveable
// blocks only.
struct Block {
    std::unique_ptr<std::max_align_t[]> data;
    SIZE_T size = 0;
    bool moveable = false;
    int locks = 0;
};

struct Block_Table {
    std::mutex mutex;
    // Keyed by handle: the Block's address for a moveable block, the data's address for a fixed
    // one.
    std::unordered_map<HGLOBAL, std::unique_ptr<Block>> blocks;
};

// Kept for the whole run; made on first use.
Block_Table& Table()
{
    static Block_Table* table = new Block_Table;
    return *table;
}

std::unique_ptr<std::max_align_t[]> Zeroed(SIZE_T bytes)
{
    // Rounds up to whole units, with at least one so that a zero-byte block still has an address.
    // With 32-byte units, 40 bytes take (40 + 31) / 32 = 2.
    std::size_t units = std::max<std::size_t>(1, (bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    std::unique_ptr<std::max_align_t[]> data(new (std::nothrow) std::max_align_t[units]);
    if (data)
        std::memset(data.get(), 0, units * sizeof(std::max_align_t));
    return data;
}

// The caller must hold the table's mutex, also while it uses the returned block.
Block* Find(HGLOBAL handle)
{
    auto& blocks = Table().blocks;
    auto found = blocks.find(handle);
    return found == blocks.end() ? nullptr : found->second.get();
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    if (bytes > Max_Block)
        return nullptr;
    auto block = std::make_unique<Block>();
    block->data = Zeroed(bytes);
    if (!block->data)
        return nullptr;
    block->size = bytes;
    block->moveable = (flags & GMEM_MOVEABLE) != 0;
    // A moveable handle does not depend on the data's address, so GlobalReAlloc can replace the
    // data and keep the handle. It must be taken before block is moved into the table.
    HGLOBAL handle = block->moveable ? static_cast<HGLOBAL>(block.get())
                                     : static_cast<HGLOBAL>(block->data.get());
    std::lock_guard lock(Table().mutex);
    Table().blocks[handle] = std::move(block);
    return handle;
}

LPVOID GlobalLock(HGLOBAL handle)
{
    std::lock_guard lock(Table().mutex);
    Block* block = Find(handle);
    if (!block)
        return nullptr;
    if (block->moveable)
        ++block->locks;
    return block->data.get();
}

BOOL GlobalUnlock(HGLOBAL handle)
{
    std::lock_guard lock(Table().mutex);
    Block* block = Find(handle);
    if (!block || block->locks == 0)
        return FALSE;
    // TRUE means still locked: after two locks, the first unlock returns TRUE and the second
    // FALSE.
    return --block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle)
{
    std::lock_guard lock(Table().mutex);
    // Success is null and failure returns the handle. The lock count is not consulted, so pointers
    // from GlobalLock end here.
    if (!Table().blocks.erase(handle))
        return handle;
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL handle)
{
    std::lock_guard lock(Table().mutex);
    Block* block = Find(handle);
    return block ? block->size : 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T bytes, UINT)
{
    std::lock_guard lock(Table().mutex);
    Block* block = Find(handle);
    // A fixed block's handle is its data address, and a locked block's pointer is in use, so
    // neither may move.
    if (!block || !block->moveable || block->locks > 0 || bytes > Max_Block)
        return nullptr;
    auto data = Zeroed(bytes);
    if (!data)
        return nullptr;
    // Growing from 10 to 20 bytes copies 10 and leaves the rest zero; shrinking copies only what
    // fits.
    std::memcpy(data.get(), block->data.get(), std::min(bytes, block->size));
    block->data = std::move(data);
    block->size = bytes;
    return handle;
}
