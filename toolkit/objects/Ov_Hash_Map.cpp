/*
 * Hashes text keys from at most four of their characters, and duplicates strings into storage the
 * caller owns.
 */
#include "objects/Ov_Hash_Map.h"

#include <cstdint>
#include <cstring>

unsigned Ov_Text_Hash(const char* key, int bucket_count)
{
    std::size_t length = key ? std::strlen(key) : 0;
    if (length == 0)
        return 0;
    // Characters count as signed bytes, whatever the platform's char.
    auto at = [key](std::size_t i) { return static_cast<int>(static_cast<signed char>(key[i])); };
    // With two or three characters the ends overlap: "ab" counts both twice, 97 + 98 + 97 + 98 =
    // 390, and 390 * 64 modulo 7 buckets gives 5.
    int sum = length == 1 ? 4 * at(0) : at(0) + at(1) + at(length - 2) + at(length - 1);
    std::uint32_t spread = static_cast<std::uint32_t>(sum) * 64u;
    return spread % static_cast<std::uint32_t>(bucket_count);
}

std::unique_ptr<char[]> Ov_Copy_String(const char* text)
{
    if (!text)
        return nullptr;
    std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}
