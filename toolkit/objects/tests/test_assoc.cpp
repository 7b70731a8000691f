/*
 * Checks the pair value and the lookups that read a list of pairs as a table. Pair_Value wraps a
 * pair as a list item, and the lookup tests fill their tables with it; a lookup that succeeds
 * answers the other half of the pair it found and leaves the list positioned there. Test_Box
 * serves as a wrapper whose reference count can be read before and after.
 */
#include <string>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "Test_Box.h"
#include "objects/Ov_Assoc.h"
#include "objects/Ov_Value_List.h"

namespace {

using ov_test::Printed;

Ov_Value Pair_Value(Ov_Value first, Ov_Value second)
{
    return Ov_Value(Ov_Assoc(std::move(first), std::move(second)).To_Wrapper());
}

TEST(Assoc, PairPrintsBothValuesAndComparesByThem)
{
    Ov_Assoc pair(1, "two");
    EXPECT_EQ(Printed(pair), "[1, two]");
    EXPECT_EQ(Printed(Ov_Assoc()), "(Ov_Assoc)NULL");
    EXPECT_EQ(pair.First(), 1);
    EXPECT_EQ(Ov_Assoc().Second().Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Assoc::Type_Tag()), "Ov_Assoc");

    // The integer 1 and the float 1.0f count as equal, so pairs compare by value across number
    // types.
    EXPECT_TRUE(*pair.Get_Data() == *Ov_Assoc(1.0f, "two").Get_Data());
    EXPECT_FALSE(*pair.Get_Data() == *Ov_Assoc(1, "three").Get_Data());
    EXPECT_OV_FATAL(Ov_Assoc wrong(Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper())),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Assoc with a non Ov_Assoc wrapper: LIST(0) []\n"));
}

TEST(Assoc, PairHoldsItsValuesReferences)
{
    Test_Box box(new Test_Box_Data(Ov_Value(1)));
    {
        Ov_Assoc pair(box.To_Wrapper(), 2);
        Ov_Assoc sharer = pair;
        // One reference is the box handle's and one the pair's; sharer shares the pair's data and
        // adds none.
        EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);
    }
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);
}

TEST(Assoc, LookupsFindTheEarliestMatchingPairAndMakeItCurrent)
{
    Ov_Value_List table;
    table.Add(5);  // not a pair: passed over
    table.Add(Pair_Value("colour", "red"));
    table.Add(Pair_Value("size", 3));
    table.Add(Pair_Value("colour", "blue"));

    // Positions count from 0: the 5 is at 0, the red pair at 1, and the blue one at 3 is not
    // reached.
    EXPECT_EQ(table.Get_Second_For_First(Ov_Value("colour")), "red");
    EXPECT_EQ(table.Nth(), 1);
    EXPECT_EQ(table.Get_First_For_Second(Ov_Value(3)), "size");
    EXPECT_EQ(table.Nth(), 2);

    // A lookup that finds nothing leaves the position where the last success put it, at 2.
    EXPECT_EQ(table.Get_Second_For_First(Ov_Value("weight")).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(table.Nth(), 2);
    EXPECT_EQ(Ov_Value_List().Get_Second_For_First(Ov_Value(1)).Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST(Assoc, LookupByWrapperReleasesTheReferenceHandedOver)
{
    Test_Box key(new Test_Box_Data(Ov_Value(1)));
    Ov_Value_List table;
    table.Add(Pair_Value(key.To_Wrapper(), "found"));
    table.Add(Pair_Value("back", key.To_Wrapper()));
    // The handle holds one reference and the two pairs one each.
    EXPECT_EQ(key.Get_Data()->Reference_Count(), 3);
    EXPECT_EQ(table.Get_Second_For_First(key.To_Wrapper()), "found");
    EXPECT_EQ(table.Get_First_For_Second(key.To_Wrapper()), "back");
    EXPECT_EQ(key.Get_Data()->Reference_Count(), 3);
}

TEST(Assoc, OneItemListStandsForItsItem)
{
    Ov_Value_List one, two;
    one.Add(3);
    two.Add(3).Add(4);
    Ov_Value one_value(one.To_Wrapper()), two_value(two.To_Wrapper());
    EXPECT_TRUE(Ov_Value_Equal_Or_Singleton(Ov_Value(3), Ov_Value(3.0)));
    EXPECT_TRUE(Ov_Value_Equal_Or_Singleton(Ov_Value(3), one_value));
    EXPECT_TRUE(Ov_Value_Equal_Or_Singleton(one_value, Ov_Value(3)));
    EXPECT_FALSE(Ov_Value_Equal_Or_Singleton(Ov_Value(3), two_value));
    EXPECT_FALSE(Ov_Value_Equal_Or_Singleton(Ov_Value(4), one_value));
}

}  // namespace
