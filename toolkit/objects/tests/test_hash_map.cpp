/*
 * Checks the hash map with its two hash functions, its iterator and the text copy, and then the
 * linked list. The map keeps a chain of entries per bucket with the newest first, and several
 * tests pick keys that share a bucket to make that order visible. Recording_Map and Recording_List
 * override the release hook and note each value let go, which shows when the containers release
 * something and how often.
 */
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Linked_List.h"

namespace {

using Int_Map = Ov_Int_To_Pointer_Map<const char*>;

// A map that owns nothing but records what it lets go of.
class Recording_Map : public Ov_Text_To_Int_Map {
public:
    using Ov_Text_To_Int_Map::Ov_Text_To_Int_Map;
    // Clear has to run here: once the base destructor starts, this class's override is no longer
    // reached and the remaining values would be released unrecorded.
    ~Recording_Map() override { Clear(); }
    std::vector<int> released;

protected:
    void Release_Value(int& value) override { released.push_back(value); }
};

template <typename Map>
std::vector<std::string> Keys_In_Order(const Map& map)
{
    std::vector<std::string> keys;
    Ov_Hash_Map_Iterator iterator(map);
    iterator.Start();
    // The walk ends at the map's missing value, so a map that stores that value itself, -1 for
    // text to int, would be cut short at that entry. Next comes before Key, which gives the key of
    // the entry just reached.
    while (iterator.Next() != map.Missing())
        keys.push_back(iterator.Key());
    return keys;
}

TEST(HashMap, TextKeysLandInTheBucketsOfTheTextHash)
{
    struct Case {
        const char* key;
        int buckets;
        unsigned bucket;
    };
    // For "a" the sum is 97 * 4 * 64 = 24832, which leaves 28 when divided by 53. For the last key
    // it is -5888, which becomes 4294961408 as an unsigned number and leaves 12 when divided by
    // 17.
    const Case cases[] = {
        {nullptr, 17, 0},
        {"", 17, 0},
        {"a", 53, (97u * 4 * 64) % 53},
        {"RED", 17, 4},
        {"BLUE", 17, 6},
        {"\xE9", 17, static_cast<unsigned>(4 * -23 * 64) % 17},  // characters count as signed
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ov_Text_Hash(c.key, c.buckets), c.bucket) << (c.key ? c.key : "(null)");
}

TEST(HashMap, IntegerKeysUseTheAbsoluteRemainder)
{
    EXPECT_EQ(Ov_Int_Hash(-7, 53), 7u);
    EXPECT_EQ(Ov_Int_Hash(60, 53), 7u);
    // The lowest int has no positive counterpart in an int, so the expected remainder, 21, is
    // worked out in unsigned numbers.
    EXPECT_EQ(Ov_Int_Hash(-2147483647 - 1, 53), static_cast<unsigned>(2147483648u % 53));
    // Keys at both ends of the range compare without overflowing.
    EXPECT_LT(Ov_Int_Compare(-2147483647 - 1, 1), 0);
    EXPECT_GT(Ov_Int_Compare(2147483647, -1), 0);
    EXPECT_EQ(Ov_Int_Compare(5, 5), 0);
}

TEST(HashMap, MissingTextKeyGivesMinusOneAndGetReferenceInsertsIt)
{
    Ov_Text_To_Int_Map map(17);
    EXPECT_EQ(map.Get("GREEN"), -1);
    EXPECT_EQ(map.Count(), 0);
    // Get leaves the map as it was, but Get_Reference adds an entry holding -1 for a missing key.
    // From then on Get alone cannot tell that entry from an absent key; Count can.
    int& stored = map.Get_Reference("GREEN");
    EXPECT_EQ(stored, -1);
    EXPECT_EQ(map.Count(), 1);
    stored = 3;
    EXPECT_EQ(map.Get("GREEN"), 3);
}

TEST(HashMap, SetOnAnExistingKeyReleasesTheOldValueAndTakesTheNewKeyPointer)
{
    Recording_Map map(17);
    // Two arrays with equal text at different addresses. The map keeps the pointer and not a copy
    // of the text, so a key's text must live as long as its entry.
    char first_key[] = "RED";
    char second_key[] = "RED";
    map.Set(first_key, 1);
    map.Set(second_key, 2);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.Get("RED"), 2);
    EXPECT_EQ(map.released, std::vector<int>{1});
    // Character pointers are compared by address here, which proves that the entry now points at
    // the second array.
    EXPECT_EQ(map.Key_Of(2), second_key);
}

TEST(HashMap, IterationGoesByBucketAndNewestFirstWithinABucket)
{
    Ov_Text_To_Int_Map map(17);
    map.Set("BLUE", 1);  // bucket 6
    map.Set("AB", 2);    // bucket 6
    map.Set("BA", 3);    // bucket 6: the same two letters in either order share a bucket
    map.Set("RED", 4);   // bucket 4
    // Bucket 4 comes before bucket 6, and within bucket 6 the order is the reverse of the order of
    // setting.
    EXPECT_EQ(Keys_In_Order(map), (std::vector<std::string>{"RED", "BA", "AB", "BLUE"}));
}

TEST(HashMap, KeyOfGivesTheFirstMatchInIterationOrder)
{
    Ov_Text_To_Int_Map map(17);
    map.Set("AB", 7);
    map.Set("BA", 7);  // same letters, same bucket, newer: found first
    EXPECT_STREQ(map.Key_Of(7), "BA");
    EXPECT_EQ(map.Key_Of(8), nullptr);
}

TEST(HashMap, DeleteResizeCopyAndClearKeepTheEntriesConsistent)
{
    // Six keys in five buckets mean that at least two share a chain, so deleting and resizing have
    // to deal with linked entries.
    Recording_Map map(5);
    const char* keys[] = {"one", "two", "three", "four", "five", "six"};
    for (int i = 0; i < 6; ++i)
        map.Set(keys[i], i);

    // The key "two" holds 1, the one value recorded as released; deleting an absent key releases
    // nothing.
    map.Delete("two");
    map.Delete("absent");
    EXPECT_EQ(map.Count(), 5);
    EXPECT_EQ(map.released, std::vector<int>{1});

    // Each key's bucket depends on the bucket count, so the entries must be spread anew for the
    // lookups below to find them.
    map.Resize(53);
    EXPECT_EQ(map.Bucket_Count(), 53);
    EXPECT_EQ(map.Count(), 5);
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_EQ(map.Get(keys[i]), i) << keys[i];

    auto copy = map.Copy();
    EXPECT_EQ(copy->Bucket_Count(), 53);
    EXPECT_EQ(copy->Count(), 5);
    EXPECT_EQ(Keys_In_Order(*copy).size(), 5u);
    EXPECT_EQ(copy->Get("six"), 5);

    // Drops the earlier record so that the five releases counted next come from Clear.
    map.released.clear();
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.released.size(), 5u);
    EXPECT_EQ(map.Get("one"), -1);
}

TEST(HashMap, IntToPointerMapHashesNegativeKeysAndMissesWithNull)
{
    Int_Map map(53);
    map.Set(-7, "minus seven");
    map.Set(7, "seven");  // the same bucket as -7
    EXPECT_STREQ(map.Get(-7), "minus seven");
    EXPECT_STREQ(map.Get(7), "seven");
    EXPECT_EQ(map.Get(8), nullptr);
    // Both keys land in bucket 7 with the newer one at the head, so the lookups above must compare
    // whole keys, not just buckets.
    EXPECT_EQ(map.Buckets()[7]->key, 7);
    EXPECT_EQ(map.Buckets()[7]->next->key, -7);
}

TEST(HashMap, CopyStringCopiesTextAndPassesNull)
{
    EXPECT_EQ(Ov_Copy_String(nullptr), nullptr);
    const char* text = "copy me";
    auto copy = Ov_Copy_String(text);
    EXPECT_STREQ(copy.get(), text);
    EXPECT_NE(copy.get(), text);
}

// A list of ints that records the items it lets go of.
class Recording_List : public Ov_Linked_List<int> {
public:
    ~Recording_List() override { Clear(); }
    std::vector<int> released;

protected:
    void Release_Item(int* item) override { released.push_back(item ? *item : -1); }
};

std::vector<int> Items_Of(const Recording_List& list)
{
    std::vector<int> items;
    for (auto* node = list.First(); node; node = Recording_List::Next_Node(node))
        items.push_back(node->item ? *node->item : -1);
    return items;
}

TEST(LinkedList, AppendInsertAndFindKeepTheOrderAndCount)
{
    int one = 1, two = 2, three = 3, four = 4;
    Recording_List list;
    auto* node_two = list.Append(&two);
    list.Append(&four);
    list.Insert_Before(node_two, &one);
    // The list grows from 2 to 2 4, then 1 2 4, and this insertion before the 4 completes 1 2 3 4.
    list.Insert_Before(list.Find(&four), &three);
    EXPECT_EQ(Items_Of(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Predecessor(node_two), list.First());
    EXPECT_EQ(list.Predecessor(list.First()), nullptr);
    EXPECT_EQ(*list.Last()->item, 4);
    EXPECT_EQ(list.Find(&one), list.First());

    list.Insert_Before(nullptr, &one);  // a null node appends
    EXPECT_EQ(*list.Last()->item, 1);
    EXPECT_EQ(list.Node_Or_Append(node_two), node_two);
    // With no node given, a node with a null item is added at the end. Together with the append
    // above, that takes the count from 4 to 6.
    auto* appended = list.Node_Or_Append(nullptr);
    EXPECT_EQ(appended->item, nullptr);
    EXPECT_EQ(list.Last(), appended);
    EXPECT_EQ(list.Count(), 6);
}

TEST(LinkedList, RemoveReleasesTheItemAndIgnoresNodesOfOtherLists)
{
    int one = 1, two = 2, three = 3;
    Recording_List list, other;
    list.Append(&one);
    auto* middle = list.Append(&two);
    list.Append(&three);
    auto* foreign = other.Append(&one);

    // Remove returns how many items are left: 3 here, as a node of another list changes nothing,
    // then 2 and 1 for real removals. A null node gives 0 whatever the list holds.
    EXPECT_EQ(list.Remove(foreign), 3);
    EXPECT_EQ(list.Remove(nullptr), 0);
    EXPECT_TRUE(list.released.empty());

    EXPECT_EQ(list.Remove(middle), 2);
    EXPECT_EQ(list.Remove(list.First()), 1);
    EXPECT_EQ(list.released, (std::vector<int>{2, 1}));
    EXPECT_EQ(Items_Of(list), std::vector<int>{3});

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.released, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(other.Count(), 1);
}

}  // namespace
