/*
 * Checks an array of fixed-size elements whose capacity doubles as it fills and halves as it
 * empties. The tests fill it with 32-bit integers counting up from 0, change it by position, and
 * compare contents, count and capacity with worked-out values. Filled builds the starting array
 * and Contents reads it back, so both depend on the element size being that of std::int32_t.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "Ov_Test_Support.h"
#include "objects/Ov_Growable_Array.h"

namespace {

std::vector<std::int32_t> Contents(const Ov_Growable_Array& array)
{
    std::vector<std::int32_t> items;
    for (std::uint32_t i = 0; i < array.Count(); ++i)
        items.push_back(*static_cast<std::int32_t*>(array.Element(i)));
    return items;
}

std::unique_ptr<Ov_Growable_Array> Filled(std::int32_t count)
{
    auto array = std::make_unique<Ov_Growable_Array>(sizeof(std::int32_t));
    // Append gets the address of the loop variable, so the elements end up as 0 to count - 1 only
    // because each value is copied before i moves on.
    for (std::int32_t i = 0; i < count; ++i)
        array->Append(&i);
    return array;
}

TEST(GrowableArray, AppendingDoublesTheCapacityThroughOneTwoFourEight)
{
    Ov_Growable_Array array(sizeof(std::int32_t));
    // The capacity before the first append is recorded too, so five appends give six entries.
    std::vector<std::uint32_t> capacities{array.Capacity()};
    for (std::int32_t i = 0; i < 5; ++i) {
        array.Append(&i);
        capacities.push_back(array.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::uint32_t>{1, 1, 2, 4, 4, 8}));
    EXPECT_EQ(Contents(array), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

TEST(GrowableArray, DeletingHalvesOnlyBelowAThirdOfTheCapacity)
{
    struct Case {
        std::int32_t count;
        std::uint32_t capacity_after;
    };
    // Capacity 8 throughout: count 3 -> 2 stays (2 is not below 8 / 3); count 2 -> 1 halves.
    for (Case c : {Case{3, 8}, Case{2, 4}}) {
        auto owned = Filled(5);
        Ov_Growable_Array& array = *owned;
        // Going from 5 elements down to 3 or 2 keeps the capacity at 8, since no count reached
        // here is below 8 / 3, which is 2 in whole numbers.
        while (array.Count() > static_cast<std::uint32_t>(c.count))
            array.Delete(array.Count() - 1);
        ASSERT_EQ(array.Capacity(), 8u);
        array.Delete(0);
        EXPECT_EQ(array.Capacity(), c.capacity_after) << "deleting from count " << c.count;
        EXPECT_EQ(array.Count(), static_cast<std::uint32_t>(c.count - 1));
    }
}

TEST(GrowableArray, DeletingClosesTheGapAndCapacityOneNeverShrinks)
{
    auto owned = Filled(8);
    Ov_Growable_Array& array = *owned;
    array.Delete(2);
    EXPECT_EQ(Contents(array), (std::vector<std::int32_t>{0, 1, 3, 4, 5, 6, 7}));
    while (array.Count() > 2)
        array.Delete(0);
    array.Delete(0);  // halves 8 -> 4 with one element left, moving the later one down
    EXPECT_EQ(Contents(array), (std::vector<std::int32_t>{7}));

    auto owned_single = Filled(1);
    Ov_Growable_Array& single = *owned_single;
    single.Delete(0);
    EXPECT_EQ(single.Capacity(), 1u);
    EXPECT_EQ(single.Count(), 0u);
    single.Delete(0);  // nothing to delete
    EXPECT_EQ(single.Count(), 0u);
}

TEST(GrowableArray, InsertStoreAndElementKeepToTheCount)
{
    auto owned = Filled(3);
    Ov_Growable_Array& array = *owned;
    std::int32_t nine = 9, seven = 7;
    EXPECT_EQ(array.Element(3), nullptr);
    // The contents go from 0 1 2 to 0 1 2 9, then to 0 7 1 2 9, and Store turns the first into 9.
    // The fifth element raises the capacity from 4 to 8.
    array.Insert(3, &nine);  // at the count: appends
    array.Insert(1, &seven);
    array.Insert(9, &seven);  // beyond the count: nothing
    array.Store(0, &nine);
    array.Store(7, &seven);   // beyond the count: nothing
    EXPECT_EQ(Contents(array), (std::vector<std::int32_t>{9, 7, 1, 2, 9}));
    EXPECT_EQ(array.Capacity(), 8u);
}

TEST(GrowableArray, CopyHasItsOwnElementsAndTheSameCapacity)
{
    auto owned = Filled(5);
    Ov_Growable_Array& array = *owned;
    auto copy = array.Copy();
    std::int32_t zero = 0;
    // Changes the last element of the original from 4 to 0 after the copy was made; the copy must
    // still end in 4.
    array.Store(4, &zero);
    EXPECT_EQ(copy->Capacity(), 8u);
    EXPECT_EQ(copy->Element_Size(), 4);
    EXPECT_EQ(Contents(*copy), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

}  // namespace
