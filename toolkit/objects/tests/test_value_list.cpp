/*
 * Checks a list of values whose handles share reference-counted data and each keep a current item.
 * The tests cover building, walking, searching, deleting, copying and combining lists, and the
 * fatal messages on misuse. Two rules run through them: a change first copies shared data unless
 * its unique argument is false, and "no current item" is a regular position between the last item
 * and the first. Many expectations compare the printed form, which shows length and order
 * together.
 */
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Test_Box.h"
#include "objects/Ov_Value_List.h"

namespace {

// The result has no current item, so a test that needs one calls Start, End or Move_Nth first. An
// empty set of numbers would give a list without data, since the first Add creates it.
Ov_Value_List List_Of(std::initializer_list<int> numbers)
{
    Ov_Value_List list;
    for (int number : numbers)
        list.Add(number);
    return list;
}

std::string Printed(const Ov_Value_List& list)
{
    std::ostringstream stream;
    stream << list;
    return stream.str();
}

TEST(ValueList, ListWithoutDataIsEmptyPrintsNullAndEqualsOnlyListsWithoutData)
{
    Ov_Value_List none;
    EXPECT_EQ(none.Length(), 0);
    EXPECT_TRUE(none.Empty());
    EXPECT_FALSE(none.Is_Valid());
    EXPECT_FALSE(none.Has_Data());
    // Starting a walk needs no check for data: the list just has no current item, and a loop on
    // Past_Last ends at once.
    none.Start();
    EXPECT_TRUE(none.Past_Last());
    EXPECT_EQ(Printed(none), "(Ov_Value_List)NULL");
    EXPECT_TRUE(none == Ov_Null_Value_List);

    Ov_Value_List with_data = Ov_Value_List::New_Empty_List();
    EXPECT_TRUE(with_data.Has_Data());
    EXPECT_TRUE(with_data.Empty());
    // Both lists are empty, but one has data and the other has none. Equality keeps them apart, so
    // use Empty when only the length matters.
    EXPECT_FALSE(none == with_data);
    EXPECT_EQ(Printed(with_data), "LIST(0) []");
}

TEST(ValueList, AddMakesTheDataAndLeavesNoItemCurrent)
{
    Ov_Value_List list;
    // The false puts 0 in front of the items already there, which gives 0, 1, 2.
    list.Add(1).Add(2).Add(0, false);
    EXPECT_TRUE(list.Has_Data());
    EXPECT_TRUE(list.Past_Last());
    EXPECT_EQ(Printed(list), "LIST(3) [0, 1, 2]");
    EXPECT_EQ(Printed(List_Of({1, 2})), "LIST(2) [1, 2]");
}

TEST(ValueList, ValuesOfEveryKindAreStoredAsValuesMakeThem)
{
    Ov_Value_List list;
    list.Add("text").Add(2.5).Add('c').Add(true).Add(7L);
    EXPECT_EQ(Printed(list), "LIST(5) [text, 2.5, c, 1, 7]");
    EXPECT_EQ(list.Get_Nth(0).Get_Tag(), Ov_STRING_TAG);
    // 7L prints like an int but keeps its long tag, so type tests on an item see what was added.
    EXPECT_EQ(list.Get_Nth(4).Get_Tag(), Ov_LONG_TAG);
}

TEST(ValueList, InsertGoesBesideTheCurrentItemAndWithoutOneAtTheEnds)
{
    Ov_Value_List list = List_Of({1, 2});
    list.Insert(0, true);   // no current item: after puts it first
    list.Insert(9, false);  // no current item: before puts it last
    EXPECT_EQ(Printed(list), "LIST(4) [0, 1, 2, 9]");

    list.Move_Nth(1);
    // 5 goes behind the current 1 and 4 in front of it. The current item stays the same one,
    // although its index moves from 1 to 2.
    list.Insert(5, true).Insert(4, false);
    EXPECT_EQ(Printed(list), "LIST(6) [0, 4, 1, 5, 2, 9]");
    EXPECT_EQ(list.Get(), 1);
}

TEST(ValueList, WalksPassThroughNoCurrentItemBetweenLastAndFirst)
{
    Ov_Value_List list = List_Of({1, 2, 3});
    std::vector<int> forward, backward;
    for (list.Start(); !list.Past_Last(); list.Next())
        forward.push_back(list.Get());
    for (list.End(); !list.Past_First(); list.Prev())
        backward.push_back(list.Get());
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(backward, (std::vector<int>{3, 2, 1}));

    // The backward walk ended with no current item, and Next from there gives the first. Two steps
    // back from 1 pass through no current item and reach 3, so stepping goes round in a ring.
    list.Next();
    EXPECT_EQ(list.Get(), 1);
    list.Prev();
    list.Prev();
    EXPECT_EQ(list.Get(), 3);
}

TEST(ValueList, DeletingTheFirstItemLeavesNoCurrentItemAndNextGivesTheNewFirst)
{
    Ov_Value_List list = List_Of({1, 2, 3});
    list.Start();
    list.Delete();
    // Delete makes the item before the deleted one current. The first has none before it, so no
    // item is current and the Next below finds 2.
    EXPECT_TRUE(list.Past_Last());
    list.Next();
    EXPECT_EQ(list.Get(), 2);

    Ov_Value_List single = List_Of({7});
    single.Start();
    single.Delete();
    // Removing the last item empties the data but does not release it, so other holders of the
    // same data stay connected.
    EXPECT_TRUE(single.Has_Data());
    EXPECT_EQ(single.Length(), 0);
    EXPECT_EQ(Printed(single), "LIST(0) []");
    single.Add(8);
    EXPECT_EQ(single.Get_First(), 8);
}

TEST(ValueList, DeletingDuringAForwardWalkVisitsEveryItem)
{
    Ov_Value_List list = List_Of({1, 2, 3, 4, 5, 6});
    std::vector<int> visited;
    // Deleting steps back by one, and Next then steps forward onto the item after the gap.
    // Deleting 3 makes 2 current, so Next gives 4. An extra step in the body would skip an item.
    for (list.Start(); !list.Past_Last(); list.Next()) {
        visited.push_back(list.Get());
        if (static_cast<int>(list.Get()) % 2 == 1)
            list.Delete();
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Printed(list), "LIST(3) [2, 4, 6]");
}

TEST(ValueList, ChangeWithUniqueCopiesSharedDataAndKeepsTheCurrentIndex)
{
    Ov_Value_List first = List_Of({1, 2, 3});
    first.Move_Nth(2);
    Ov_Value_List second = first;
    EXPECT_EQ(first.Get_Data()->Reference_Count(), 2);

    // The data has two holders, so Add copies it and first goes on with the copy. Its current item
    // is found again by index, here 2, because the old item belongs to second's data.
    first.Add(4);
    EXPECT_NE(first.Get_Data(), second.Get_Data());
    EXPECT_EQ(Printed(first), "LIST(4) [1, 2, 3, 4]");
    EXPECT_EQ(Printed(second), "LIST(3) [1, 2, 3]");
    EXPECT_EQ(first.Nth(), 2);
    EXPECT_EQ(first.Get(), 3);
    // The other handle's current item is still in its own data.
    EXPECT_EQ(second.Nth(), 2);

    Ov_Value_List third = first;
    // Set follows the same rule: third gets data of its own before 30 is stored, and first still
    // reads 3.
    third.Set(30);
    EXPECT_EQ(first.Get(), 3);
    EXPECT_EQ(third.Get(), 30);
}

TEST(ValueList, ChangeWithoutUniqueReachesEveryHolder)
{
    Ov_Value_List first = List_Of({1, 2});
    Ov_Value_List second = first;
    Ov_Value stored(first.To_Wrapper());
    // The last argument switches off the private copy, so the new item shows in second and in the
    // value stored elsewhere.
    first.Add(3, true, false);
    EXPECT_EQ(first.Get_Data(), second.Get_Data());
    EXPECT_EQ(Printed(second), "LIST(3) [1, 2, 3]");
    EXPECT_EQ(Printed(Ov_Value_List(stored)), "LIST(3) [1, 2, 3]");
}

TEST(ValueList, FindFromCurrentStartsAtTheCurrentItemAndDoesNotWrap)
{
    Ov_Value_List list = List_Of({10, 20, 30, 40, 50});
    list.Move_Nth(2);
    // 10 lies before the current item and the search does not go back to it. A miss leaves the
    // position as it was, at index 2.
    EXPECT_FALSE(list.Find_From_Current(10));
    EXPECT_EQ(list.Nth(), 2);
    EXPECT_TRUE(list.Find_From_Current(30));
    // The current item itself is tested first. A loop that looks for further matches has to call
    // Next between searches, or it finds the same item again.
    EXPECT_EQ(list.Nth(), 2);
    EXPECT_TRUE(list.Find_From_Current(50));
    EXPECT_EQ(list.Nth(), 4);

    EXPECT_TRUE(list.Find(20));
    EXPECT_EQ(list.Nth(), 1);
    EXPECT_FALSE(list.Find(60));
    // Find begins by moving to the first item, and a miss leaves it there: index 0, not the 1 of
    // the search before.
    EXPECT_EQ(list.Nth(), 0);

    Ov_Value_List no_current = List_Of({10});
    // Without a current item there is nowhere to start, so even an item that is present is not
    // found.
    EXPECT_FALSE(no_current.Find_From_Current(10));
}

TEST(ValueList, SearchesCompareWithTheEqualityOfTheOperandsKind)
{
    Ov_Value_List list;
    list.Add(3.0f).Add("text").Add(0);
    // The int 3 finds the float 3.0.
    EXPECT_TRUE(list.Find(3));                      // numbers compare across kinds
    EXPECT_TRUE(list.Find(std::string("text").c_str()));  // texts by their bytes
    EXPECT_EQ(list.Nth(), 1);
    const char* no_text = nullptr;
    EXPECT_TRUE(list.Find(no_text));                // a zero int stands for a null text...
    EXPECT_EQ(list.Nth(), 2);
    EXPECT_FALSE(list.Find(Ov_Value(no_text)));     // ...but not for a string value without text
}

TEST(ValueList, SearchForAWrapperReleasesTheReferenceHandedOver)
{
    Test_Box box(new Test_Box_Data(Ov_Value(1)));
    Ov_Value_List list;
    // To_Wrapper adds a reference for the receiver and the list takes it over, which makes two
    // with that of box.
    list.Add(5).Add(box.To_Wrapper());
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);

    // A search takes over the reference it is given and releases it whether or not it finds a
    // match. If it did not, the count at the end of the test would be higher than 2.
    EXPECT_TRUE(list.Find(box.To_Wrapper()));
    EXPECT_EQ(list.Nth(), 1);
    EXPECT_FALSE(list.Find_From_Current(Test_Box(new Test_Box_Data(Ov_Value(2))).To_Wrapper()));
    // An equal box in other data is found by content.
    auto* twin = new Test_Box_Data(Ov_Value(1));
    // One reference for Find to release and one to keep. Without it Find would free the data and
    // the count below would be read from freed memory.
    twin->Add_Reference();
    EXPECT_TRUE(list.Find(twin));
    EXPECT_EQ(twin->Reference_Count(), 1);
    twin->Drop_Reference();
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);
}

TEST(ValueList, PopTakesTheFirstItemAndLeavesNoCurrentItem)
{
    Ov_Value_List list = List_Of({4, 5});
    list.End();
    EXPECT_EQ(list.Pop(), 4);
    // The current item was 5, which is still in the list, but Pop clears the position all the
    // same. Call Start again before going on with a walk.
    EXPECT_TRUE(list.Past_Last());
    EXPECT_EQ(list.Pop(), 5);
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(list.Has_Data());
}

TEST(ValueList, IndexedAccessCountsFromZeroWithoutMovingForGetNth)
{
    Ov_Value_List list = List_Of({4, 5, 6});
    list.Start();
    EXPECT_EQ(list.Get_Nth(2), 6);
    // Get_Nth reads without touching the current item, so it can be used inside a walk. Move_Nth
    // below changes it.
    EXPECT_EQ(list.Nth(), 0);
    list.Move_Nth(1);
    EXPECT_EQ(list.Get(), 5);
    EXPECT_EQ(list.Get_Type(), Ov_INT_TAG);
    EXPECT_EQ(list.Nth(), 1);
}

TEST(ValueList, MisuseStopsTheProgramWithItsMessage)
{
    struct Case {
        const char* what;
        std::function<void()> misuse;
        std::string text;
    };
    // Each entry builds its own list inside the call, so no state passes from one to the next.
    // List_Of leaves no current item, which is the misuse in Get, Get_Type, Set and Nth. Some
    // messages end in a newline and others do not, and the expected texts keep that difference.
    const Case cases[] = {
        {"Get", [] { List_Of({1}).Get(); }, ov_test::Fatal_Text("** Ov_Value_List::Get: no item is current\n")},
        {"Get_Type", [] { List_Of({1}).Get_Type(); },
         ov_test::Fatal_Text("** Ov_Value_List::Get_Type: no item is current\n")},
        {"Get_First", [] { Ov_Value_List::New_Empty_List().Get_First(); },
         ov_test::Fatal_Text("** Ov_Value_List::Get_First: list is empty")},
        {"Pop", [] { Ov_Value_List().Pop(); }, ov_test::Fatal_Text("** Pop on empty list")},
        {"Set", [] { List_Of({1}).Set(2); }, ov_test::Fatal_Text("Set called while no item is current\n")},
        {"Delete", [] { Ov_Value_List().Delete(); },
         ov_test::Fatal_Text("** Ov_Value_List::Delete: no item is current\n")},
        {"Nth", [] { (void)List_Of({1}).Nth(); }, ov_test::Fatal_Text("Ov_Value_List::Nth no item is current")},
        {"Get_Nth without data", [] { Ov_Value_List().Get_Nth(0); },
         ov_test::Fatal_Text("Value list is empty in Get_Nth")},
        {"Move_Nth without data", [] { Ov_Value_List().Move_Nth(0); },
         ov_test::Fatal_Text("Value list is empty in Move_Nth")},
        {"Get_Nth past the end", [] { List_Of({1, 2}).Get_Nth(2); },
         ov_test::Fatal_Text_After("** Orvane_Error: Value list is too short, len = 2 but requested 2\n")},
        {"Move_Nth past the end", [] { List_Of({1, 2}).Move_Nth(5); },
         ov_test::Fatal_Text_After("** Orvane_Error: Value list is too short, len = 2 but requested 5\n")},
        {"Get_Nth negative", [] { List_Of({1, 2}).Get_Nth(-1); },
         ov_test::Fatal_Text_After("** Orvane_Error: Value list index is negative, len = 2 but requested -1\n")},
        {"Move_Nth negative", [] { List_Of({1, 2}).Move_Nth(-3); },
         ov_test::Fatal_Text_After("** Orvane_Error: Value list index is negative, len = 2 but requested -3\n")},
        {"Subtract", [] { Ov_Value_List().Subtract(List_Of({1})); },
         ov_test::Fatal_Text("Value Lists is not initialize")},
        {"value of another type", [] { Ov_Value_List list(Ov_Value(5)); },
         ov_test::Fatal_Text_After("** Orvane_Error: Tried to set a Ov_Value_List with a non list value = 5\n")},
        {"assigned value of another type",
         [] {
             // The list is valid at first, so the stop comes from the assignment, which checks the
             // type just as construction does.
             Ov_Value_List list;
             list = Ov_Value("text");
         },
         ov_test::Fatal_Text_After("** Orvane_Error: Tried to set a Ov_Value_List with a non list value = text\n")},
    };
    for (const Case& c : cases)
        EXPECT_OV_FATAL(c.misuse(), c.text) << c.what;
}

TEST(ValueList, ListTravelsInValuesAndCountsItsReferences)
{
    Ov_Value_List list = List_Of({1, 2});
    {
        Ov_Value stored(list.To_Wrapper());
        EXPECT_EQ(stored.Get_Tag(), Ov_VALUE_LIST_TAG);
        EXPECT_TRUE(Ov_Value_List::Holds_Type(stored));
        EXPECT_EQ(list.Get_Data()->Reference_Count(), 2);
        std::ostringstream printed;
        printed << stored;
        EXPECT_EQ(printed.str(), "LIST(2) [1, 2]");
        // A handle made from a value shares the data but not a position, so it starts without a
        // current item. stored and read both let go at the brace, which brings the count back to
        // 1.
        Ov_Value_List read(stored);
        EXPECT_TRUE(read.Past_Last());
        EXPECT_TRUE(read == list);
    }
    EXPECT_EQ(list.Get_Data()->Reference_Count(), 1);
    Ov_Value_List from_zero(Ov_Zero_Constant);
    EXPECT_FALSE(from_zero.Has_Data());
}

TEST(ValueList, ListsWithDistinctDataCompareItemByItem)
{
    EXPECT_TRUE(List_Of({1, 2}) == List_Of({1, 2}));
    // One list is the beginning of the other. Both orders are tried, so that a comparison stopping
    // at the end of the shorter list would be noticed.
    EXPECT_FALSE(List_Of({1, 2}) == List_Of({1, 2, 3}));
    EXPECT_FALSE(List_Of({1, 2, 3}) == List_Of({1, 2}));
    EXPECT_TRUE(List_Of({1, 2}) != List_Of({2, 1}));
    // The values of two such lists are the same for slot changes too.
    EXPECT_FALSE(Ov_Value(List_Of({1, 2}).To_Wrapper()) != Ov_Value(List_Of({1, 2}).To_Wrapper()));
}

TEST(ValueList, AppendAddsAllItemsEvenFromItsOwnSharedData)
{
    Ov_Value_List list = List_Of({1, 2});
    list.Append(List_Of({3}));
    EXPECT_EQ(Printed(list), "LIST(3) [1, 2, 3]");
    // Source and target are the same data here, as no copy is made. Only the three items present
    // at the start may be added; reading on to the growing end would never finish.
    list.Append(list, false);
    EXPECT_EQ(Printed(list), "LIST(6) [1, 2, 3, 1, 2, 3]");
    Ov_Value_List none;
    none.Append(List_Of({5}));
    EXPECT_EQ(Printed(none), "LIST(1) [5]");
}

TEST(ValueList, AppendMissingAddsOnlyWhatIsNotThereAndLeavesTheOtherWithoutCurrent)
{
    Ov_Value_List list = List_Of({1, 2});
    Ov_Value_List other = List_Of({2, 3, 3});
    other.Start();
    // 2 is already there and 3 is added once: the second 3 finds the first one in the list. other
    // is walked through its own handle, so it loses the current item set above.
    list.Append_Missing(other);
    EXPECT_EQ(Printed(list), "LIST(3) [1, 2, 3]");
    EXPECT_TRUE(other.Past_Last());

    // A value that holds a list is taken apart: 4 is added and 1 is already present. The result
    // has no nested list.
    list.Append_Missing(Ov_Value(List_Of({4, 1}).To_Wrapper()));
    // Any other value counts as a single item, so 5 goes in once. The 0 adds nothing, not even an
    // item 0.
    list.Append_Missing(Ov_Value(5)).Append_Missing(Ov_Value(5)).Append_Missing(Ov_Value(0));
    EXPECT_EQ(Printed(list), "LIST(5) [1, 2, 3, 4, 5]");
}

TEST(ValueList, AppendMissingOfItselfWithRepeatedItemsEnds)
{
    Ov_Value_List list = List_Of({1, 1, 2});
    // Every item is already present, so nothing is added. The two 1s stay, since only incoming
    // items are checked for repeats. The calls after it do the same without a private copy, once
    // directly and once through a second handle.
    list.Append_Missing(list);
    list.Append_Missing(list, false);
    Ov_Value_List sharer = list;
    list.Append_Missing(sharer, false);
    EXPECT_EQ(Printed(list), "LIST(3) [1, 1, 2]");
}

TEST(ValueList, SubtractRemovesOneEqualItemForEachItemOfTheOther)
{
    Ov_Value_List list = List_Of({1, 2, 1, 3, 1});
    // Each 1 in the other list removes the first 1 still left, so two go and the last stays. 4 has
    // no match and is passed over.
    list.Subtract(List_Of({1, 1, 4}));
    EXPECT_EQ(Printed(list), "LIST(3) [2, 3, 1]");

    Ov_Value_List sharer = list;
    // The list that is read and the list that shrinks are the same data. All items must still go,
    // and sharer sees the result because no copy was made.
    list.Subtract(sharer, false);
    EXPECT_EQ(Printed(sharer), "LIST(0) []");
}

TEST(ValueList, CopySharesTheValuesAndDeepCopyAlsoCopiesNestedLists)
{
    Ov_Value_List inner = List_Of({7});
    Ov_Value_List outer = List_Of({1});
    outer.Add(inner.To_Wrapper());
    outer.Start();

    Ov_Value_List copy = outer.Copy();
    EXPECT_NE(copy.Get_Data(), outer.Get_Data());
    // Copy gives new data without a current item, although outer has one.
    EXPECT_TRUE(copy.Past_Last());
    // The nested list is still the same data in both, so a change made to it without unique shows
    // in outer and copy alike. Deep_Copy below cuts this link.
    EXPECT_EQ(copy.Get_Nth(1).Payload_Wrapper(), inner.Get_Data());

    Ov_Value_List deep = outer.Deep_Copy();
    EXPECT_NE(deep.Get_Nth(1).Payload_Wrapper(), inner.Get_Data());
    EXPECT_EQ(Printed(deep), "LIST(2) [1, LIST(1) [7]]");
    // Copying a list without data gives another one without data, not an empty list that has some.
    EXPECT_FALSE(Ov_Value_List().Copy().Has_Data());
    EXPECT_FALSE(Ov_Value_List().Deep_Copy().Has_Data());
}

TEST(ValueList, LengthIsRightBeyondSixteenBits)
{
    Ov_Value_List list;
    for (int i = 0; i < 70000; ++i)
        list.Add(i);
    // 70000 is more than 65535; a 16-bit length would have wrapped to 4464.
    EXPECT_EQ(list.Length(), 70000);
    EXPECT_EQ(list.Get_Nth(69999), 69999);
}

}  // namespace
