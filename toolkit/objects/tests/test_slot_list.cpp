// The own slots of an object: lookups by key after appends, removals and a takeover, with
// keys that share their bit in the list's word of keys (numbers 64 apart).

#include <cstdint>
#include <vector>

#include "Ov_Test_Support.h"
#include "objects/Ov_Slot_List.h"

namespace {

// Stand-ins for slot records: the list only stores and compares their addresses.
Ov_Slot_Data* Record(int i)
{
    static char records[64];
    return reinterpret_cast<Ov_Slot_Data*>(&records[i]);
}

TEST(Slot_List, FindsEachKeyStillHeldAndNoneRemovedWhenKeysShareTheirBit)
{
    struct Case {
        std::vector<std::uint16_t> keys;  // appended in this order, record i for keys[i]
        std::vector<std::uint32_t> deleted;  // indexes deleted in turn
        std::vector<std::uint16_t> absent;
    };
    const Case cases[] = {
        {{5, 69, 133}, {0}, {5, 197}},           // the bit's other keys stay found
        {{5, 69, 6}, {1, 0}, {5, 69}},           // the bit goes with the last of its keys
        {{7, 8, 9, 10, 11, 12, 13, 14, 71, 15}, {8, 3}, {71, 10, 135}},  // a second group of keys
        {{63, 64, 0, 127}, {2}, {0, 191, 1}},
    };
    for (const Case& c : cases) {
        Ov_Slot_List list;
        std::vector<std::uint16_t> held = c.keys;
        std::vector<Ov_Slot_Data*> records;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            records.push_back(Record(int(i)));
            list.Append(records.back(), Ov_Slot_Key(c.keys[i]));
        }
        for (std::uint32_t index : c.deleted) {
            list.Delete(index);
            held.erase(held.begin() + index);
            records.erase(records.begin() + index);
        }
        Ov_Slot_List moved;
        moved.Take_Over(list);
        EXPECT_EQ(list.Find(Ov_Slot_Key(held[0])), nullptr);
        for (std::size_t i = 0; i < held.size(); ++i)
            EXPECT_EQ(moved.Find(Ov_Slot_Key(held[i])), records[i]) << "key " << held[i];
        for (std::uint16_t key : c.absent)
            EXPECT_EQ(moved.Index_Of(Ov_Slot_Key(key)), -1) << "key " << key;
        moved.Release();
        EXPECT_EQ(moved.Find(Ov_Slot_Key(held[0])), nullptr);
    }
}

}  // namespace
