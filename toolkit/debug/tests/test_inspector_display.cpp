/*
 * Checks what an inspector window draws for an object: which lines appear, their order, colours
 * and positions, and how they follow changes. The tests build small objects with chosen slots,
 * open a window on them through the fixture's helpers, and read the result back as whole lines or
 * as single text objects. A redisplay comes either from a slot change on the object shown or from
 * an explicit refill_inspector_window or inspect_in_window call, and both ways are exercised. The
 * window list and the automatic-refresh flag are shared by all windows, so a test that counts
 * windows or switches refreshing depends on their state.
 */
#include <string>
#include <vector>

#include "Inspector_Test.h"
#include "debug/Ov_Inspect.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using debug_test::Inspector_Test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

class Inspector_Display : public Inspector_Test {};

// Counts runs of the formula, which tells a displayed stored value from a recomputed one. It is
// shared by the whole program, so it has to be zeroed after any set-up that computes the formula.
int formula_runs = 0;
int Counted_Formula(Ov_Object&)
{
    ++formula_runs;
    return 77;
}
// The string is the name the inspector prints in the constraint part of the slot's line.
Ov_Formula counted_formula(Counted_Formula, "counted_formula");

// Compares by identity: the payload in the line-style slot must be the address of the style's own
// data. A separate style that merely looks the same would not match.
bool Same_Style(const Ov_Object& text, const Ov_Style& style)
{
    return text.Get(Ov_LINE_STYLE).Get_Payload() == reinterpret_cast<std::uintptr_t>(style.Get_Data());
}

TEST_F(Inspector_Display, SlotsAreSortedUnnamedFirstWithTheirColoursConstraintsAndValues)
{
    // The names are chosen so that byte order and case-blind order disagree. 'Z' is 0x5A and 'a'
    // is 0x61, so the Zz_ names come first here, while ignoring case would put aa_lower_slot ahead
    // of them.
    Ov_Slot_Key upper = Ov_Register_Slot_Name("Zz_UPPER_SLOT");
    Ov_Slot_Key lower = Ov_Register_Slot_Name("aa_lower_slot");
    Ov_Slot_Key formula = Ov_Register_Slot_Name("Zz_FORMULA_SLOT");
    // A key made from a bare number has no registered name, so its line starts with the number in
    // brackets. The assertion below guards the premise that no other code has named this key.
    Ov_Slot_Key unnamed{29999};
    ASSERT_EQ(Ov_Get_Slot_Name(unnamed), nullptr);
    Ov_Object prototype = Kept(ROOT.Create("Sorted_Proto"));
    prototype.Add(upper, 1).Add(unnamed, 2);
    Ov_Object object = Kept(prototype.Create("Sorted"));
    object.Add(lower, 3);
    object.Add(formula, static_cast<Ov_Constraint*>(counted_formula));
    // Installing the formula computes it once; the display must not compute it again.
    object.Validate();
    formula_runs = 0;
    Ov_Object window = Open(object);

    std::vector<std::string> lines = Lines(window);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Inspecting: <Sorted>");
    EXPECT_EQ(lines[1], "Instance of <Sorted_Proto>");
    EXPECT_EQ(lines[2], "Part of NULL Object");
    EXPECT_EQ(lines[3], "Slots: Sorted by name.");
    // The four header lines are cut off, so index 0 is the first slot line. The fatal size check
    // above keeps begin() + 4 inside the vector.
    std::vector<std::string> slot_lines(lines.begin() + 4, lines.end());
    // Byte order: upper-case names before lower-case ones; the unnamed key first.
    auto place = [&](const std::string& start) {
        // Searching backwards from position 0 can match only at the start of a line, so a name
        // that occurs later in some other line is not taken for its slot.
        for (std::size_t n = 0; n < slot_lines.size(); ++n)
            if (slot_lines[n].rfind(start, 0) == 0)
                return int(n);
        return -1;
    };
    EXPECT_EQ(place("[29999] : 2"), 0);
    EXPECT_LT(place("Zz_FORMULA_SLOT"), place("Zz_UPPER_SLOT : 1"));
    EXPECT_LT(place("Zz_UPPER_SLOT : 1"), place("aa_lower_slot : 3"));
    // A missing line gives -1, which would pass as the smaller side of the comparison above, so
    // presence needs its own check. With this place at 0 or more, the two comparisons also prove
    // that the other two lines exist.
    EXPECT_GE(place("Zz_FORMULA_SLOT"), 0);
    // A formula shows its name and address, then the value stored; it is not run.
    EXPECT_THAT(slot_lines[place("Zz_FORMULA_SLOT")],
                MatchesRegex("Zz_FORMULA_SLOT \\(constraint = counted_formula 0x[0-9a-f]+\\) : .*"));
    EXPECT_EQ(formula_runs, 0);

    EXPECT_TRUE(Same_Style(Text_Showing(window, "Inspecting: "), Ov_Red));
    EXPECT_TRUE(Same_Style(Text_Showing(window, "<Sorted>"), Ov_Red));
    // The blue slot is inherited from Sorted_Proto, the black one was added to the object itself.
    EXPECT_TRUE(Same_Style(Text_Showing(window, "Zz_UPPER_SLOT"), Ov_Blue));
    EXPECT_TRUE(Same_Style(Text_Showing(window, "aa_lower_slot"), Ov_Black));
    EXPECT_EQ(int(Text_Showing(window, "aa_lower_slot").Get(Ov_LEFT)), 28);
}

TEST_F(Inspector_Display, AnObjectWithoutSlotsShowsNone)
{
    Ov_Object object = Kept(ROOT.Create("Slotless"));
    Ov_Object window = Open(object);
    window.Set(Ov_HIDE_INHERITED, true);
    // Only the object's own slots are left, and it has none of its own but its owner slot.
    object.Remove_Slot(Ov_OWNER);
    // The explicit refill makes both changes visible: the flag set on the window, and the removed
    // owner slot, since destroying a slot does not update the display by itself.
    refill_inspector_window(window, object, 0);
    std::vector<std::string> lines = Lines(window);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Slots: Sorted by name. Inherited slots hidden.");
    EXPECT_EQ(lines[4], "    (NONE)");
}

TEST_F(Inspector_Display, AListOfThirtyIntegersWrapsAtThreeHundredFifty)
{
    Ov_Slot_Key key = Ov_Register_Slot_Name("A_LIST_SLOT");
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (int n = 0; n < 30; ++n)
        list.Add(n);
    Ov_Object object = Kept(ROOT.Create("Listed"));
    object.Add(key, Ov_Value(list.To_Wrapper()));
    Ov_Object window = Open(object);

    Ov_Object opening = Text_Showing(window, " LIST(30) [ ");
    ASSERT_TRUE(opening.Is_Valid());
    int top = opening.Get(Ov_TOP);
    std::vector<Ov_Object> items;
    // The items are found by exclusion: texts of this slot on the opening's line or lower, less
    // the opening, the slot's name and the closing bracket. They must come in display order,
    // because the loop below compares neighbours.
    for (const Ov_Object& text : Texts(window))
        if (int(text.Get(Ov_TOP)) >= top && text.Get(Ov_INSPECTING_SLOT) == int(key) && text != opening &&
            !bool(text.Get(Ov_INSPECTING_SLOT_KEY)) && Text_Of(text) != " ]")
            items.push_back(text);
    ASSERT_EQ(items.size(), 30u);
    for (std::size_t n = 1; n < items.size(); ++n) {
        int left = items[n].Get(Ov_LEFT);
        int end_before = int(items[n - 1].Get(Ov_LEFT)) + int(items[n - 1].Get(Ov_WIDTH));
        // Where the previous item ended decides the line. One ending at 340 is followed on the
        // same line at 355; one ending at 350 or beyond sends the next item to a new line at 40.
        // So 350 limits where a line may go on, and an item itself may extend past it.
        if (int(items[n].Get(Ov_TOP)) == int(items[n - 1].Get(Ov_TOP))) {
            EXPECT_EQ(left, end_before + 15) << n;
            EXPECT_LT(end_before, 350) << n;
        } else {
            EXPECT_EQ(left, 40) << n;
            EXPECT_GE(end_before, 350) << n;
        }
    }
    // Proves that at least one wrap took place; without it the new-line branch above might never
    // have been checked.
    EXPECT_GT(int(items.back().Get(Ov_TOP)), top);
    Ov_Object closing = Text_Showing(window, " ]");
    // The bracket is expected beside the last item with the usual gap of 15, and not on a line of
    // its own.
    EXPECT_EQ(int(closing.Get(Ov_TOP)), int(items.back().Get(Ov_TOP)));
    EXPECT_EQ(int(closing.Get(Ov_LEFT)), int(items.back().Get(Ov_LEFT)) + int(items.back().Get(Ov_WIDTH)) + 15);
}

TEST_F(Inspector_Display, ASmallObjectAfterALargeOneLeavesOnlyTheTextsPlaced)
{
    Ov_Object large = Kept(ROOT.Create("Large"));
    for (int n = 0; n < 40; ++n)
        large.Add(Key_Named("LARGE_SLOT_" + std::to_string(n)), n);
    Ov_Object small = Kept(ROOT.Create("Small"));
    small.Add(Ov_Register_Slot_Name("SMALL_SLOT_A"), 1).Add(Ov_Register_Slot_Name("SMALL_SLOT_B"), 2);
    Ov_Object window = Open(large);
    // The reference for both directions: the small object must need fewer texts, and the large one
    // exactly this many when it returns.
    std::size_t large_texts = Texts(window).size();
    inspect_in_window(window, small, 0);
    std::size_t small_texts = Texts(window).size();
    EXPECT_LT(small_texts, large_texts);
    // A text left over from the large object would still carry a LARGE_SLOT_ name and be found
    // here.
    for (const std::string& line : Lines(window))
        EXPECT_EQ(line.find("LARGE"), std::string::npos) << line;
    // Shown again, the large object gets as many texts as the first time.
    inspect_in_window(window, large, 0);
    EXPECT_EQ(Texts(window).size(), large_texts);
}

TEST_F(Inspector_Display, TheWindowFollowsSlotChangesOfTheObjectItShows)
{
    Ov_Slot_Key plain = Ov_Register_Slot_Name("PLAIN_SLOT");
    Ov_Slot_Key listed = Ov_Register_Slot_Name("LISTED_SLOT");
    Ov_Object object = Kept(ROOT.Create("Followed"));
    object.Add(plain, 1).Add(listed, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    Ov_Object first = Open(object);
    Ov_Object second = Open(object);

    // A plain value reaches the first window only.
    object.Set(plain, 5);
    EXPECT_EQ(Text_Of(Value_Text_Of(first, plain)), "5");
    EXPECT_EQ(Text_Of(Value_Text_Of(second, plain)), "1");

    // A list is shown again in every window.
    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    items.Add(8);
    object.Set(listed, Ov_Value(items.To_Wrapper()));
    EXPECT_TRUE(Text_Showing(first, " LIST(1) [ ").Is_Valid());
    EXPECT_TRUE(Text_Showing(second, " LIST(1) [ ").Is_Valid());

    // Without automatic refresh nothing changes until the window is refilled.
    {
        ov_test::Scoped_Value<bool> manual(Automatic_Refresh, false);
        object.Set(plain, 6);
        EXPECT_EQ(Text_Of(Value_Text_Of(first, plain)), "5");
        refill_inspector_window(first, object, 0);
        EXPECT_EQ(Text_Of(Value_Text_Of(first, plain)), "6");
    }

    // A slot being destroyed changes nothing.
    std::vector<std::string> before = Lines(first);
    // The first window goes on showing 6 for a slot that the object no longer has.
    object.Remove_Slot(plain);
    EXPECT_EQ(Lines(first), before);
}

TEST_F(Inspector_Display, KeptOldValuesShowInOrangeUpToTheInnerWidth)
{
    Ov_Slot_Key key = Ov_Register_Slot_Name("OLD_VALUES_SLOT");
    Ov_Object object = Kept(ROOT.Create("Remembering"));
    object.Add(key, 1000);
    // A long line makes the display wide enough for a few old values.
    object.Add(Key_Named("WIDE_SLOT"), std::string(80, 'w').c_str());
    // Tracing has to start before the changes below, so that the values they replace are recorded.
    Ov_Start_Slot_Value_Tracing(object, key);
    Ov_Object window = Open(object);
    // These 99 changes take the value from 1000 to 1099 and leave 1000 to 1098 as old values. That
    // is more than the line can hold, so the list has to be cut short.
    for (int n = 1001; n < 1100; ++n)
        object.Set(key, n);

    Ov_Object value = Value_Text_Of(window, key);
    EXPECT_EQ(Text_Of(value), "1099");
    Ov_Value_List shown(value.Get(Ov_OLD_VALUE_STRINGS));
    // Two entries are the least that make sense: the newest old value at the front and the dots at
    // the end.
    ASSERT_GE(shown.Length(), 2);
    Ov_Object newest = Ov_Object_In(shown.Get_First());
    EXPECT_EQ(Text_Of(newest), "1098");
    EXPECT_TRUE(Same_Style(newest, Ov_Orange));
    Ov_Object last = Ov_Object_In(shown.Get_Nth(shown.Length() - 1));
    EXPECT_EQ(Text_Of(last), "...");
    int inner_width = Group_Of(window).Get(Ov_INNER_WIDTH);
    // A list cut too early would fail here: the right edge of the dots plus 7 has to reach the
    // group's inner width.
    EXPECT_GE(int(last.Get(Ov_LEFT)) + int(last.Get(Ov_WIDTH)) + 7, inner_width);

    // Laid out again, the window shows the same.
    refill_inspector_window(window, object, 0);
    Ov_Value_List again(Value_Text_Of(window, key).Get(Ov_OLD_VALUE_STRINGS));
    EXPECT_EQ(again.Length(), shown.Length());
    EXPECT_EQ(Text_Of(Ov_Object_In(again.Get_First())), "1098");
}

TEST_F(Inspector_Display, AWindowShowingItsOwnDisplayGroupLaysItselfOutOnce)
{
    Ov_Object window = Open(Kept(ROOT.Create("Any")));
    Ov_Object group = Group_Of(window);
    // The object inspected is now the window's own group, so filling the window changes the very
    // object it follows. The layout must not set itself off again, or Settle would have no end to
    // reach.
    inspect_in_window(window, group, 0);
    refill_inspector_window(window, group, 0);
    Settle();
    std::vector<std::string> lines = Lines(window);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("Inspecting: <", 0), 0u) << lines[0];
    EXPECT_EQ(Ov_Object_In(window.Get(Ov_INSPECTING_OBJECT)), group);
}

TEST_F(Inspector_Display, InspectOpensAWindowAtTheRightOfTheScreen)
{
    Ov_Object r1 = Kept(Ov_Rectangle.Create("R1"));
    ::testing::internal::CaptureStdout();
    Ov_Inspect(r1, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "~~~ Inspecting object <R1>\n");
    Settle();
    // The count holds only if no inspector window is open when the test starts.
    ASSERT_EQ(Inspector_Window_List.Length(), 1);
    Ov_Object window = Ov_Object_In(Inspector_Window_List.Get_First());
    EXPECT_EQ(int(window.Get(Ov_LEFT)), 504);
    EXPECT_EQ(int(window.Get(Ov_TOP)), 45);
    EXPECT_EQ(int(window.Get(Ov_WIDTH)), 500);
    EXPECT_EQ(int(window.Get(Ov_HEIGHT)), 683);
    // The bracketed part is matched by its shape alone, because its digits are not fixed between
    // runs.
    EXPECT_THAT(std::string(window.Get(Ov_TITLE).As_Text()), MatchesRegex("Inspecting <R1> \\([0-9a-fx]+\\)"));

    Ov_Object gone = Ov_Rectangle.Create("Gone");
    // A second handle to the same object. After Destroy through the first, this one still refers
    // to the dead object, so Ov_Inspect has to recognise that by itself.
    Ov_Object kept_handle = gone;
    gone.Destroy();
    ::testing::internal::CaptureStdout();
    Ov_Inspect(kept_handle, 0);
    Ov_Inspect_Object_Named("No_Object_Has_This_Name");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "~~~ Inspecting object INVALID OBJECT\n** Sorry, can't find an object with that name\n");
    // Neither failed request opened a window; the one left is R1's.
    EXPECT_EQ(Inspector_Window_List.Length(), 1);
}

}  // namespace
