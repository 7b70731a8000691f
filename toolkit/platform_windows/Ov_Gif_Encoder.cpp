/*
 * Turns a run of colour indices into GIF LZW data. The encoding loop extends a current string for
 * as long as the table has a code for it with the next index added; when it has none, the current
 * code goes to the bit packer and the longer string takes the next free code. The packer gathers
 * whole bytes and cuts them into sub-blocks at the end. Widths and clears have to keep step with
 * the decoder, which rebuilds the table from the codes alone.
 */
#include "platform_windows/Ov_Gif_Encoder.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int Max_Codes = 4096;

// The code table as a hash from (prefix code, next index) to the code standing for them.
// It never holds more than 4096 entries, so a table of twice that keeps probes short.
class Code_Table {
public:
    Code_Table() { Clear(); }

    void Clear() { keys.fill(Empty); }

    // The code of the string `prefix` + `index`; -1 when it has none.
    int Find(int prefix, int index) const
    {
        const std::int32_t key = Key_Of(prefix, index);
        // Linear probing. Entries go only all at once, in Clear, so an Empty slot proves that the
        // key is absent; at least half of the slots stay Empty, so the search ends.
        for (std::size_t slot = Slot_Of(key);; slot = (slot + 1) & Mask) {
            if (keys[slot] == key)
                return codes[slot];
            if (keys[slot] == Empty)
                return -1;
        }
    }

    void Add(int prefix, int index, int code)
    {
        const std::int32_t key = Key_Of(prefix, index);
        std::size_t slot = Slot_Of(key);
        while (keys[slot] != Empty)
            slot = (slot + 1) & Mask;
        keys[slot] = key;
        codes[slot] = std::uint16_t(code);
    }

private:
    static constexpr std::size_t Size = 2 * Max_Codes;
    static constexpr std::size_t Mask = Size - 1;
    static constexpr std::int32_t Empty = -1;

    // A prefix is below 4096 and an index below 256, so each pair has its own key of at most 20
    // bits, and none equals Empty.
    static std::int32_t Key_Of(int prefix, int index) { return std::int32_t(prefix) << 8 | index; }
    static std::size_t Slot_Of(std::int32_t key) { return (std::uint32_t(key) * 2654435761u >> 19) & Mask; }

    std::array<std::int32_t, Size> keys;
    std::array<std::uint16_t, Size> codes{};
};

}  // namespace

void Ov_Gif_Code_Packer::Put(int code, int size)
{
    bits |= (std::uint32_t(code) & ((1u << size) - 1)) << count;
    count += size;
    // Fewer than 8 bits stay behind, so a 12-bit code needs at most 19 of the 32. The 3-bit codes
    // 4, 1, 5 give the byte 0x4C and leave a single 1 bit.
    while (count >= 8) {
        data.push_back(BYTE(bits));
        bits >>= 8;
        count -= 8;
    }
}

std::vector<BYTE> Ov_Gif_Code_Packer::Sub_Blocks()
{
    if (count > 0)
        data.push_back(BYTE(bits));
    std::vector<BYTE> out;
    // One size byte per block and the terminator: 300 bytes become blocks of 255 and 45, 303 bytes
    // in all.
    out.reserve(data.size() + data.size() / 255 + 2);
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - i);
        out.push_back(BYTE(n));
        out.insert(out.end(), data.begin() + std::ptrdiff_t(i), data.begin() + std::ptrdiff_t(i + n));
    }
    out.push_back(0);
    data.clear();
    bits = 0;
    count = 0;
    return out;
}

std::vector<BYTE> Ov_Gif_Lzw_Encode(const BYTE* indices, std::size_t count, int minimum_code_size)
{
    const int clear = 1 << minimum_code_size, end = clear + 1;
    Ov_Gif_Code_Packer packer;
    auto table = std::make_unique<Code_Table>();
    int next = clear + 2, size = minimum_code_size + 1;
    packer.Put(clear, size);
    int current = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const int index = indices[i];
        if (current < 0) {
            current = index;
            continue;
        }
        const int found = table->Find(current, index);
        if (found >= 0) {
            current = found;
            continue;
        }
        packer.Put(current, size);
        table->Add(current, index, next++);
        // The decoder makes each entry one code later than the encoder, so it widens its
        // codes one code later too.
        if (next > (1 << size) && size < 12)
            ++size;
        // Code 4096 would not fit in 12 bits. The pending index has not been written yet, so it
        // starts the first string after the clear.
        if (next == Max_Codes) {
            packer.Put(clear, size);
            table->Clear();
            next = clear + 2;
            size = minimum_code_size + 1;
        }
        current = index;
    }
    if (current >= 0)
        packer.Put(current, size);
    packer.Put(end, size);
    return packer.Sub_Blocks();
}
