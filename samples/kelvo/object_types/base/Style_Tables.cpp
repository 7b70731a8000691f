#include "object_types/base/Style_Tables.h"

#include <cstdint>

namespace {

// Style data are allocated on 16-byte boundaries, so the low bits of an address say nothing:
// the whole address is mixed before it picks a chain.
std::uint64_t Mixed(std::uint64_t bits)
{
    bits ^= bits >> 33;
    bits *= 0xff51afd7ed558ccdULL;
    bits ^= bits >> 33;
    return bits;
}

std::uint64_t Address_Of(const Ov_Style& style) { return reinterpret_cast<std::uintptr_t>(style.Get_Data()); }

}  // namespace

unsigned Style_Identity_Key::Bucket_Of(const Ov_Style& key, int bucket_count)
{
    return static_cast<unsigned>(Mixed(Address_Of(key)) % static_cast<std::uint64_t>(bucket_count));
}

unsigned Style_Pair_Identity_Key::Bucket_Of(const Style_Pair& key, int bucket_count)
{
    std::uint64_t bits = Mixed(Address_Of(key.style)) ^ (Mixed(Address_Of(key.color)) * 31);
    return static_cast<unsigned>(Mixed(bits) % static_cast<std::uint64_t>(bucket_count));
}

Style_Name_Table& style_name_table()
{
    static Style_Name_Table* const table = new Style_Name_Table;
    return *table;
}

Combined_Style_Table& combined_style_table()
{
    static Combined_Style_Table* const table = new Combined_Style_Table;
    return *table;
}

Style_Part_Table& style_part_table()
{
    static Style_Part_Table* const table = new Style_Part_Table;
    return *table;
}
