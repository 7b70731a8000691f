// The object map: look-ups that leave entries, identity keys, the meanings of the null
// object and ROOT in the translations, its other operations, and buckets that stay in range
// whatever the addresses; the list map's absent lists.

#include <set>
#include <vector>

#include "behaviour_data/tests/Behaviour_Test.h"
#include "events/Object_Map.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

using namespace behaviour_test;

class Object_Map_Test : public Behaviour_Test {
public:
    // The maps are locals of the test bodies, so they are gone before the objects that serve as
    // their keys are destroyed here.
    ~Object_Map_Test() override
    {
        for (Ov_Object& object : made)
            object.Destroy();
    }
    // Returns a copy of the handle, so it stays good when a later call makes the vector grow and
    // move its elements.
    Ov_Object Made(const char* name = nullptr)
    {
        made.push_back(ROOT.Create(name));
        return made.back();
    }
    std::vector<Ov_Object> made;
};

// Counts the values the map gives up.
class Counting_Map final : public Object_Map {
public:
    explicit Counting_Map(std::int32_t buckets) : Object_Map(buckets) {}
    // The map is emptied here, while the override below is still in force. In the base destructor
    // a virtual call would no longer reach it.
    ~Counting_Map() override { Clear(); }
    int removed = 0;

protected:
    void Value_Removed(Ov_Object&) override { ++removed; }
};

TEST_F(Object_Map_Test, ALookUpLeavesAnEntryAndKeysAreObjectsNotTheirSlots)
{
    Object_Map map(53);
    Ov_Object a = Made("a"), twin = Made("twin");
    a.Add(Ov_VALUE, 1);
    twin.Add(Ov_VALUE, 1);
    // Reading through operator[] is enough to create an entry with a null value, as the count on
    // the next line shows.
    EXPECT_FALSE(map[a].Is_Valid());
    EXPECT_EQ(map.Count(), 1);
    map[a] = twin;
    EXPECT_EQ(map[a], twin);
    // Standing in the map as a value does not make twin a key. This look-up adds its entry, hence
    // the count of 2.
    EXPECT_FALSE(map[twin].Is_Valid());
    EXPECT_EQ(map.Count(), 2);
    EXPECT_FALSE(map[Ov_Object()].Is_Valid());
    EXPECT_EQ(hash_object(Ov_Object(), 53), 0);
    EXPECT_EQ(compare_objects(a, a), 0);
    // The two objects have the same slot with the same value and still compare as different; 0
    // means the same object.
    EXPECT_EQ(compare_objects(a, twin), 1);
}

TEST_F(Object_Map_Test, TranslationsFollowTheCounterpartRootOrNothing)
{
    Object_Map map(53);
    Ov_Object gone = Made("gone"), known = Made("known"), counterpart = Made("counterpart"), unknown = Made("unknown");
    // ROOT as a value means that the object is gone, and it translates to the null object. A null
    // value, as the bare look-up below leaves for unknown, means no counterpart, and the object
    // stays itself.
    map[gone] = ROOT;
    map[known] = counterpart;
    map[unknown];
    struct Case {
        Ov_Object object;
        Ov_Object expected;
    };
    for (const Case& one : std::vector<Case>{{gone, Ov_Object()}, {known, counterpart}, {unknown, unknown},
                                             {counterpart, counterpart}}) {
        Ov_Object translated = one.object;
        translate_through_map(translated, map);
        EXPECT_EQ(translated, one.expected) << one.object.Get_Name();
    }
    Ov_Value_List list = List_Of({Ov_Value(gone.To_Wrapper()), Ov_Value(known.To_Wrapper()), 5,
                                  Ov_Value(unknown.To_Wrapper()), Ov_Value(gone.To_Wrapper())});
    translate_list_through_map(list, map);
    // Both entries for gone are dropped, the 5 is no object and passes unchanged, and the rest
    // keep their order.
    EXPECT_EQ(list, List_Of({Ov_Value(counterpart.To_Wrapper()), 5, Ov_Value(unknown.To_Wrapper())}));
}

TEST_F(Object_Map_Test, SettingRemovingCopyingAndRebucketingKeepEveryEntry)
{
    // Twenty keys in 7 buckets must share buckets, so removal and walking are tried on entries
    // that collide.
    Counting_Map map(7);
    std::vector<Ov_Object> keys;
    for (int i = 0; i < 20; ++i)
        keys.push_back(Made());
    for (int i = 0; i < 20; ++i)
        map.Set(keys[i], keys[(i + 1) % 20]);
    // Replacing a value gives up the old one, so it counts as a removal although the number of
    // entries stays 20.
    map.Set(keys[0], keys[5]);
    EXPECT_EQ(map.removed, 1);
    EXPECT_EQ(map.Get(keys[0]), keys[5]);
    EXPECT_TRUE(map.Remove(keys[1]));
    // Removing an absent key reports false and gives up no value, so the count of removals stops
    // at 2.
    EXPECT_FALSE(map.Remove(keys[1]));
    EXPECT_EQ(map.removed, 2);
    EXPECT_FALSE(map.Get(keys[1]).Is_Valid());
    EXPECT_EQ(map.Count(), 19);

    Object_Map copy(map);
    copy.Rebucket(3);
    EXPECT_EQ(copy.Bucket_Count(), 3);
    std::set<Ov_Object_Data*> walked;
    for (Object_Map::Iterator entry(copy); !entry.Past_End(); entry.Next()) {
        walked.insert(entry.Key().Get_Data());
        EXPECT_EQ(entry.Value(), map.Get(entry.Key()));
    }
    EXPECT_EQ(walked.size(), 19u);
    map.Clear();
    // The replacement and the removal made 2, and clearing gives up the 19 entries left: 2 + 19 =
    // 21. The copy keeps its own entries, as the last check shows.
    EXPECT_EQ(map.removed, 21);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(copy.Get(keys[2]), keys[3]);
}

TEST_F(Object_Map_Test, BucketsStayInRangeWhateverTheAddress)
{
    // Records lie wherever the heap puts them; those whose address has bit 31 set would get
    // a negative bucket from a signed 32-bit cut of the address.
    Object_Map map(53);
    for (int i = 0; i < 1000; ++i)
        map[Made()] = ROOT;
    for (const Ov_Object& key : made) {
        std::int32_t bucket = hash_object(key, 53);
        ASSERT_GE(bucket, 0);
        ASSERT_LT(bucket, 53);
        EXPECT_EQ(map.Get(key), ROOT);
    }
    EXPECT_EQ(map.Count(), 1000);
}

TEST_F(Object_Map_Test, AListMapReadsAnAbsentKeyAsANewEmptyList)
{
    // The behaviour display's memo adds to what operator[] gives and reads Get's lists.
    Object_List_Map map(53);
    Ov_Object a = Made("a");
    // Get differs from operator[] here: it hands out a new empty list but adds no entry, so the
    // map still counts 0.
    Ov_Value_List absent = map.Get(a);
    EXPECT_TRUE(absent.Has_Data());
    EXPECT_EQ(absent.Length(), 0);
    EXPECT_EQ(map.Count(), 0);
    // The list that operator[] gives is the one the map holds, so adding to it is seen by the
    // later Get.
    map[a].Add(Ov_Value(7));
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(int(map.Get(a).Get_First()), 7);
    EXPECT_EQ(map.Get(Made("b")).Length(), 0);
}

}  // namespace
