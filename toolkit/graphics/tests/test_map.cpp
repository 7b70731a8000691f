// Maps: one part per item, made from the item prototype and filled by the item method;
// parts kept and refilled as the items change, the rest made or destroyed.

#include "Group_Test.h"
#include "graphics/Ov_Layout.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test sets the slots of one map and then reads its parts back through Parts(). The item
// prototype is 20 by 10, so expected sizes can be worked out by hand, and the map starts with no
// ITEMS set here.
class Map_Test : public Group_Test {
protected:
    Map_Test()
    {
        item = test_box.Create("Item");
        item.Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 10);
        map = Ov_Map.Create("Map");
        map.Set(Ov_ITEM_PROTOTYPE, item);
    }

    // The handles are copied out of the list, so a test can keep them across a change of ITEMS,
    // compare them with the new parts, and ask an old one whether its object still exists.
    std::vector<Ov_Object> Parts() const
    {
        std::vector<Ov_Object> parts;
        Ov_Value_List list = map.Get(Ov_GRAPHICAL_PARTS);
        for (list.Start(); !list.Past_Last(); list.Next())
            parts.push_back(Ov_Object_In(list.Get()));
        return parts;
    }

    static Ov_Value_List List_Of(std::initializer_list<const char*> texts)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const char* text : texts)
            list.Add(text);
        return list;
    }

    Ov_Object item;
    Ov_Object map;
};

TEST_F(Map_Test, CountMakesThatManyRankedParts)
{
    map.Set(Ov_ITEMS, 3);
    std::vector<Ov_Object> parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    for (int rank = 0; rank < 3; ++rank) {
        EXPECT_TRUE(parts[rank].Is_Instance_Of(item));
        EXPECT_TRUE(parts[rank].Is_Part_Of(map));
        EXPECT_EQ(int(parts[rank].Get(Ov_RANK)), rank);
        // A count carries no value per item, so ITEM reads 0 in all three parts; only RANK tells
        // them apart.
        EXPECT_TRUE(parts[rank].Get(Ov_ITEM) == 0);
    }
    map.Set(Ov_ITEMS, 2);
    // Going from 3 to 2 drops the last part only: the handles taken before the change still match
    // at ranks 0 and 1, and the third has lost its object.
    EXPECT_THAT(Parts(), ElementsAre(parts[0], parts[1]));
    EXPECT_FALSE(parts[2].Is_Valid());
}

TEST_F(Map_Test, ListItemsFillThePartsInPlace)
{
    map.Set(Ov_ITEMS, List_Of({"a", "b"}).To_Wrapper());
    std::vector<Ov_Object> parts = Parts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(parts[0].Get(Ov_ITEM) == "a");
    EXPECT_TRUE(parts[1].Get(Ov_ITEM) == "b");
    map.Set(Ov_ITEMS, List_Of({"c"}).To_Wrapper());
    // One item for two parts: the first part is the same object as before, now holding "c", and
    // the second is destroyed.
    EXPECT_THAT(Parts(), ElementsAre(parts[0]));
    EXPECT_TRUE(parts[0].Get(Ov_ITEM) == "c");
    EXPECT_FALSE(parts[1].Is_Valid());
}

TEST_F(Map_Test, NoItemsNoParts)
{
    map.Set(Ov_ITEMS, 2);
    std::vector<Ov_Object> parts = Parts();
    // False counts as no items, and so does a negative number below; the part made for the earlier
    // count is destroyed.
    map.Set(Ov_ITEMS, false);
    EXPECT_THAT(Parts(), IsEmpty());
    EXPECT_FALSE(parts[0].Is_Valid());
    map.Set(Ov_ITEMS, -4);
    EXPECT_THAT(Parts(), IsEmpty());
}

TEST_F(Map_Test, MapIsAsLargeAsItsPartsAndFollowsThem)
{
    map.Set(Ov_LAYOUT, Ov_Horizontal_Layout);
    map.Set(Ov_H_SPACING, 5);
    map.Set(Ov_ITEMS, 3);
    Update();
    // Three parts 20 wide with two gaps of 5 give 70. With one part no gap is left, so the width
    // falls to 20.
    EXPECT_EQ(int(map.Get(Ov_WIDTH)), 20 + 5 + 20 + 5 + 20);
    EXPECT_EQ(int(map.Get(Ov_HEIGHT)), 10);
    map.Set(Ov_ITEMS, 1);
    Update();
    EXPECT_EQ(int(map.Get(Ov_WIDTH)), 20);
}

// An item method that keeps only even ranks, and gives its own object for rank 2.
Ov_Object replacement;
// The result decides what stands at a rank: a null object leaves no part there, another object
// takes the place of the instance, and the part itself is kept. A plain function has no state of
// its own, so the test hands it the object for rank 2 through a variable outside.
Ov_Object Even_Items(int rank, Ov_Value value, Ov_Object part)
{
    if (rank % 2 != 0)
        return Ov_Object();
    if (rank == 2)
        return replacement;
    part.Set(Ov_ITEM, value, Ov_SET_MAY_CREATE);
    return part;
}
Ov_Item_Method::Wrapper even_items_wrapper(Even_Items, "even_items");

TEST_F(Map_Test, ItemMethodMayReplaceOrDropTheInstance)
{
    // This must be set before the parts are read, because Even_Items returns it for rank 2.
    replacement = test_box.Create("Replacement");
    map.Set(Ov_ITEM_METHOD, Ov_Item_Method(&even_items_wrapper, Even_Items));
    map.Set(Ov_ITEMS, 3);
    std::vector<Ov_Object> parts = Parts();
    // Of ranks 0, 1 and 2, the odd one is dropped, so two parts remain: the instance for rank 0
    // and the replacement.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(parts[0].Is_Instance_Of(item));
    EXPECT_EQ(parts[1], replacement);
    EXPECT_TRUE(replacement.Is_Part_Of(map));
    // Only the parts the map holds are instances it made: the dropped ones are destroyed.
    int instances = 0;
    for (const Ov_Object& part : map.Get_Data()->Parts())
        instances += part.Is_Instance_Of(item);
    // The replacement was created from test_box, not from item, so it adds 0 to the sum.
    EXPECT_EQ(instances, 1);
    // Empties the handle so that it does not carry this test's object into later ones.
    replacement = Ov_Object();
}

TEST_F(Map_Test, PartThatLeftTheMapIsReplacedByANewOne)
{
    map.Set(Ov_ITEMS, 2);
    std::vector<Ov_Object> parts = Parts();
    // Taken out by hand, the part no longer belongs to the map. The next change of ITEMS makes a
    // new part for rank 0 and keeps the one at rank 1.
    map.Remove_Part(parts[0]);
    map.Set(Ov_ITEMS, List_Of({"x", "y"}).To_Wrapper());
    std::vector<Ov_Object> now = Parts();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_FALSE(now[0] == parts[0]);
    EXPECT_TRUE(now[0].Is_Part_Of(map));
    EXPECT_TRUE(now[0].Get(Ov_ITEM) == "x");
    EXPECT_EQ(now[1], parts[1]);
    EXPECT_TRUE(parts[0].Is_Valid());
    // The map left the removed part alive, so the test has to destroy it.
    parts[0].Destroy();
}

TEST_F(Map_Test, InstanceOfAMapMakesItsOwnParts)
{
    map.Set(Ov_ITEMS, 2);
    Ov_Object instance = map.Create();
    instance.Set(Ov_ITEMS, 3);
    Ov_Value_List parts = instance.Get(Ov_GRAPHICAL_PARTS);
    ASSERT_EQ(parts.Length(), 3);
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        EXPECT_TRUE(Ov_Object_In(parts.Get()).Is_Part_Of(instance));
    // The instance's count of 3 leaves the prototype map with its own two parts.
    EXPECT_EQ(Parts().size(), 2u);
}

TEST_F(Map_Test, ItemsOfAnotherTypeStopTheProgram)
{
    // The read of GRAPHICAL_PARTS belongs to the checked statement, since that is where the parts
    // are asked for.
    EXPECT_OV_FATAL(map.Set(Ov_ITEMS, "three"); map.Get(Ov_GRAPHICAL_PARTS),
                    ov_test::Fatal_Text_After(
                        "** Value of Ov_ITEMS slot in object, <Map>, is not an integer or Ov_Value_List.\n"));
}

TEST_F(Map_Test, StandardItemMethodLeavesTheNullObjectAlone)
{
    EXPECT_FALSE(Ov_Standard_Item_Method(3, Ov_Value(1), Ov_Object()).Is_Valid());
}

}  // namespace
