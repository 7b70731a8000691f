// The inspector's auxiliary windows: a slot's properties and uses, a constraint's
// dependencies down to the depth limit, prototypes and owners; placed beside the text,
// hidden by their close box, refilled by a new selection, and a constraint that went away.

#include <string>
#include <vector>

#include "Inspector_Test.h"
#include "debug/Ov_Aux_Windows.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Type_Tags.h"

namespace {

using debug_test::Inspector_Test;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

int Count_Plus_One(Ov_Object& self);
// The name given here is what the inspector prints for the formula, so the expected texts below
// depend on it, as in "Constraint count_plus_one".
Ov_Formula count_plus_one(Count_Plus_One, "count_plus_one");
int R1_Count(Ov_Object& self);
Ov_Formula reads_r1_count(R1_Count, "reads_r1_count");
int Link_From_Previous(Ov_Object& self);
Ov_Formula link_from_previous(Link_From_Previous, "link_from_previous");

// Gives each test an <R1> whose COUNT is 4, and the keys for the chained LINK and PREVIOUS slots.
class Aux_Windows : public Inspector_Test {
protected:
    Aux_Windows()
    {
        // The formulas look their slots up by these same names, so a key renamed here must be
        // renamed in them too.
        count = Key_Named("COUNT");
        r1 = Kept(ROOT.Create("R1"));
        r1.Add(count, 4);
        link = Key_Named("LINK");
        previous = Key_Named("PREVIOUS");
    }

    // The auxiliary window of the slot of the inspector window.
    static Ov_Object Aux(const Ov_Object& window, Ov_Slot_Key slot) { return Ov_Object_In(window.Get(slot)); }

    // The auxiliary window's lines (its display texts are its own parts).
    static std::vector<std::string> Aux_Lines(const Ov_Object& aux) { return Lines(aux); }

    Ov_Slot_Key count, link, previous;
    Ov_Object r1;
};

// Reads COUNT of the object that holds the formula. With R1's COUNT at 4 it gives 5.
int Count_Plus_One(Ov_Object& self)
{
    return int(self.Get(Ov_Register_Slot_Name("COUNT"))) + 1;
}

// Ignores the object it sits on and finds <R1> by its debug name, so a formula on another object
// comes to use R1's COUNT. An object of that name must exist when it runs.
int R1_Count(Ov_Object&)
{
    return int(Ov_Object(Ov_Value_From_Debug_Name("R1")).Get(Ov_Register_Slot_Name("COUNT")));
}

// Reads two slots, PREVIOUS of its own object and LINK of the object found there, so it has two
// dependencies. On LINK_3, whose predecessor gives 3, the result is 4.
int Link_From_Previous(Ov_Object& self)
{
    Ov_Object previous(self.Get(Ov_Register_Slot_Name("PREVIOUS")));
    return int(previous.Get(Ov_Register_Slot_Name("LINK"))) + 1;
}

// Follows one properties window through its life: filled from the menu, closed, shown again,
// refilled for an inheriting object and destroyed with its inspector window.
TEST_F(Aux_Windows, SlotPropertiesListTheSlotRecord)
{
    Ov_Object window = Open(r1);
    Select(window, Text_Showing(window, "COUNT"));
    Choose(window, 2, "Show Slot Properties");
    Ov_Object aux = Aux(window, Ov_SLOT_PROPS_WINDOW);
    ASSERT_TRUE(aux.Is_Valid());
    std::vector<std::string> lines = Aux_Lines(aux);
    ASSERT_EQ(lines.size(), 8u);
    // The declared type and demon bits are compared with the live slot, so the test needs no fixed
    // numbers for them.
    Ov_Slot slot = r1.Get_Slot(count);
    EXPECT_EQ(lines[0], "Properties of the  COUNT slot of  <R1>");
    EXPECT_THAT(lines[1], MatchesRegex("Slot memory address : 0x[0-9a-f]+"));
    EXPECT_EQ(lines[2], std::string("Current value type : ") + Ov_Type_Name_Of(Ov_INT_TAG));
    EXPECT_EQ(lines[3], "Inherited from : (NOT INHERITED)");
    EXPECT_EQ(lines[4], "Declared type : " + std::to_string(slot.Get_Type_Check()));
    EXPECT_EQ(lines[5], "Inheritance Rule : INHERIT");
    EXPECT_EQ(lines[6], "Read Only : false");
    // The window prints the bits in hexadecimal without a prefix, so the expected text goes
    // through a hex stream.
    std::ostringstream bits;
    bits << std::hex << slot.Get_Demon_Bits();
    EXPECT_EQ(lines[7], "Demon bits : " + bits.str());
    EXPECT_EQ(aux.Get(Ov_TITLE), "COUNT of <R1>");
    EXPECT_TRUE(aux.Get(Ov_WINDOW_OF_DEBUGGER).Is_Valid());
    EXPECT_EQ(Ov_Object_In(aux.Get(Ov_MAIN_INSPECTOR_WINDOW)), window);

    // Closing it only hides it; the next fill shows it again, and a selection refills it.
    Winapi_User_Close(Handle_Of(aux));
    Settle();
    ASSERT_TRUE(aux.Is_Valid());
    EXPECT_FALSE(aux.Get(Ov_VISIBLE).Is_Valid());
    // The handle is not fetched again, so finding it visible proves that the same window came back
    // and not a second one.
    Choose(window, 2, "Show Slot Properties");
    EXPECT_TRUE(aux.Get(Ov_VISIBLE).Is_Valid());
    Double_Click(window, Text_Showing(window, "COUNT"));
    EXPECT_EQ(Aux_Lines(aux)[0], "Properties of the  COUNT slot of  <R1>");

    // The inherited slot of an instance names where it comes from.
    Ov_Object child = Kept(r1.Create("CHILD"));
    // CHILD sets no COUNT of its own, so its value comes from <R1> and the "Inherited from" line
    // must change from "(NOT INHERITED)".
    inspect_in_window(window, child, count);
    Settle();
    // Refills directly from the window's present selection, without going through the menu.
    update_aux_windows(window, Ov_Object_In(window.Get(Ov_SELECTED_ANY)));
    EXPECT_EQ(Aux_Lines(aux)[3], "Inherited from : <R1>");
    EXPECT_EQ(aux.Get(Ov_TITLE), "COUNT of <R1>");

    // It goes with its inspector window.
    Ov_Kill_Inspector_Window(window);
    EXPECT_FALSE(aux.Is_Valid());
}

TEST_F(Aux_Windows, SlotUsesListEveryFormulaReadingTheSlot)
{
    Ov_Slot_Key first = Key_Named("FIRST_USE"), second = Key_Named("SECOND_USE");
    Ov_Object user = Kept(ROOT.Create("USER"));
    r1.Add(first, static_cast<Ov_Constraint*>(count_plus_one));
    user.Add(second, static_cast<Ov_Constraint*>(reads_r1_count));
    // Reading both slots runs both formulas before the uses are listed: 4 + 1 is 5, and R1's own
    // count is 4.
    EXPECT_EQ(int(r1.Get(first)), 5);
    EXPECT_EQ(int(user.Get(second)), 4);
    Ov_Object window = Open(r1);
    Select(window, Text_Showing(window, "COUNT"));
    Choose(window, 2, "Show Slot Uses");
    std::vector<std::string> lines = Aux_Lines(Aux(window, Ov_USE_SLOT_WINDOW));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Slot  COUNT in  <R1> is used by:");
    // The order of the uses is not part of the check. Sorting leaves the heading first and puts
    // count_plus_one before reads_r1_count.
    std::sort(lines.begin() + 1, lines.end());
    EXPECT_THAT(lines[1], HasSubstr("  Constraint count_plus_one"));
    EXPECT_THAT(lines[1], HasSubstr(" in slot  FIRST_USE of <R1>"));
    EXPECT_THAT(lines[2], HasSubstr(" in slot  SECOND_USE of <USER>"));
    EXPECT_EQ(Aux(window, Ov_USE_SLOT_WINDOW).Get(Ov_TITLE), "Uses of COUNT");
}

TEST_F(Aux_Windows, AChainOfConstraintsDeeperThanTheLimitEndsWithDots)
{
    // Each link's LINK is the LINK of the link before it, plus one.
    std::vector<Ov_Object> chain{Kept(ROOT.Create("LINK_0"))};
    // The first link holds a plain number, which is where the recursion through the formulas
    // stops.
    chain[0].Add(link, 1);
    for (int n = 1; n < 5; ++n) {
        chain.push_back(Kept(ROOT.Create(("LINK_" + std::to_string(n)).c_str())));
        chain[n].Add(previous, chain[n - 1]);
        chain[n].Add(link, static_cast<Ov_Constraint*>(link_from_previous));
    }
    // Reading the last link works back through the whole chain: LINK_0 is 1, and four formulas add
    // one each.
    EXPECT_EQ(int(chain[4].Get(link)), 5);
    Ov_Object window = Open(chain[4]);
    Ov_Object constraint_text;
    // The constraint's text is the one with a non-null pointer in this slot. The flag lets texts
    // without the slot be asked too.
    for (const Ov_Object& text : Texts(window))
        if (text.Get(Ov_INSPECTING_CONSTRAINT, Ov_GET_ERROR_VALUE).Payload_Pointer())
            constraint_text = text;
    ASSERT_TRUE(constraint_text.Is_Valid());
    Select(window, constraint_text);
    Choose(window, 2, "Show Constraint Dependencies");
    Ov_Object aux = Aux(window, Ov_CONSTRAINT_DEP_WINDOW);
    std::vector<std::string> lines = Aux_Lines(aux);
    // The number of lines is left open. The first two and the last are checked by place, the
    // others by content.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_THAT(lines[0], MatchesRegex("Dependencies of constraint link_from_previous 0x[0-9a-f]+"));
    EXPECT_EQ(lines[1], " in slot  LINK of <LINK_4>");
    // Indentation shows the depth: 2 blanks for what LINK_4 reads itself, 6 and then 12 for
    // constraints found further down, and 16 before the closing dots.
    EXPECT_THAT(lines, ::testing::Contains("  PREVIOUS of <LINK_4> =  <LINK_3>"));
    EXPECT_THAT(lines, ::testing::Contains("  LINK of <LINK_3> =  4"));
    EXPECT_THAT(lines, ::testing::Contains(MatchesRegex("      Contains Constraint  link_from_previous 0x[0-9a-f]+")));
    EXPECT_THAT(lines, ::testing::Contains(MatchesRegex(
                           "            Contains Constraint  link_from_previous 0x[0-9a-f]+")));
    EXPECT_EQ(lines.back(), std::string(16, ' ') + "...");
    EXPECT_THAT(std::string(aux.Get(Ov_TITLE).As_Text()), HasSubstr("link_from_previous Depends On"));
    // Beside the inspector window's text, raised and shown.
    EXPECT_TRUE(aux.Get(Ov_VISIBLE).Is_Valid());
    EXPECT_EQ(int(aux.Get(Ov_HEIGHT)) > 0, true);

    // A constraint whose formula was replaced is gone: its text no longer stands for it.
    ::testing::internal::CaptureStderr();
    chain[4].Set(link, 9);
    Automatic_Refresh = true;
    // This text was filled while the formula was in place, so selecting it hands the fill a
    // constraint that the Set above has replaced.
    Select(window, constraint_text);
    Ov_Fill_Constraint_Dependencies(window);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "** Constraint no longer exists\n");
    // After the message, no text may still carry a constraint pointer, or a later command could
    // follow it.
    for (const Ov_Object& text : Texts(window))
        EXPECT_EQ(text.Get(Ov_INSPECTING_CONSTRAINT, Ov_GET_ERROR_VALUE).Payload_Pointer(), nullptr);
}

TEST_F(Aux_Windows, PrototypesAndOwnersWalkBothChains)
{
    Ov_Object owner = Kept(Ov_Aggregate.Create("OWNER"));
    Ov_Object part = Ov_Rectangle.Create("PART");
    owner.Add_Part(part);
    Ov_Object window = Open(part);
    Choose(window, 2, "Show Prototypes and Owners");
    std::vector<std::string> lines = Aux_Lines(Aux(window, Ov_PROTOTYPES_OWNERS_WINDOW));
    // Prototypes beyond Ov_Rectangle are not counted. OWNER was added to nothing, so the owner
    // chain, and with it the list, ends there.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Prototypes for <PART>:");
    EXPECT_EQ(lines[1], "<Ov_Rectangle>");
    EXPECT_THAT(lines, ::testing::Contains("Owners for <PART>:"));
    EXPECT_EQ(lines.back(), "<OWNER>");

    // The root object stands alone under its heading.
    inspect_in_window(window, ROOT, 0);
    Settle();
    Choose(window, 2, "Show Prototypes and Owners");
    lines = Aux_Lines(Aux(window, Ov_PROTOTYPES_OWNERS_WINDOW));
    // The root is printed through its own output operator, so the expected lines do not depend on
    // its name.
    std::ostringstream root;
    root << ROOT;
    // Three lines: the heading, the root itself and the owners' heading with nothing below it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], root.str());
    EXPECT_EQ(lines[2], "Owners for " + root.str() + ":");
}

}  // namespace
