/*
 * Drives inspector windows with simulated clicks and key presses, then checks the object shown,
 * the selection, the clipboard and the printed messages. The fixture links its first rectangle to
 * the second through a slot, so a click on that slot's value has an object to go to. Where a test
 * switches a window to another object before sending input, it calls Settle in between so that the
 * events meet the finished display. The last test inspects a password field instead and looks for
 * its content wherever it might come out.
 */
#include <string>
#include <vector>

#include "Inspector_Test.h"
#include "debug/Ov_Inspect.h"
#include "debug/Ov_Tracer_List.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "widgets/Ov_Text_Widgets.h"

namespace {

using debug_test::Inspector_Test;
using ::testing::HasSubstr;
using ::testing::Not;

class Inspector_Input : public Inspector_Test {
protected:
    Inspector_Input()
    {
        r1 = Kept(Ov_Rectangle.Create("R1"));
        r2 = Kept(Ov_Rectangle.Create("R2"));
        r3 = Kept(Ov_Rectangle.Create("R3"));
        pointer = Ov_Register_Slot_Name("POINTER_SLOT");
        r1.Add(pointer, r2);
    }

    static Ov_Object Shown(const Ov_Object& window) { return Ov_Object_In(window.Get(Ov_INSPECTING_OBJECT)); }

    Ov_Object r1, r2, r3;
    Ov_Slot_Key pointer;
};

TEST_F(Inspector_Input, TheRightButtonShowsAnObjectInTheWindowAndWithShiftInANewOne)
{
    Ov_Object window = Open(r1);
    Click(window, Value_Text_Of(window, pointer), VK_RBUTTON);
    EXPECT_EQ(Shown(window), r2);

    // The first click left the window on r2, which has no POINTER_SLOT to click, so r1 has to be
    // shown again.
    inspect_in_window(window, r1, 0);
    Settle();
    Click(window, Value_Text_Of(window, pointer), VK_RBUTTON, {VK_SHIFT});
    ASSERT_EQ(Inspector_Window_List.Length(), 2);
    // Get_Nth counts from zero and a new window joins the end of the list, so index 1 is the one
    // the click opened.
    Ov_Object second = Ov_Object_In(Inspector_Window_List.Get_Nth(1));
    EXPECT_EQ(Shown(second), r2);
    EXPECT_EQ(Shown(window), r1);
    EXPECT_EQ(int(second.Get(Ov_LEFT)), int(window.Get(Ov_LEFT)) + 50);
    EXPECT_EQ(int(second.Get(Ov_TOP)), int(window.Get(Ov_TOP)) + 50);
}

TEST_F(Inspector_Input, ADoubleClickSelectsATextAndCopiesIt)
{
    Ov_Object window = Open(r1);
    Ov_Object name = Text_Showing(window, "POINTER_SLOT");
    Double_Click(window, name);
    // A selection is recorded twice, in the window's slot and as inversion on the text itself, and
    // the two have to move together.
    EXPECT_EQ(Ov_Object_In(window.Get(Ov_SELECTED_ANY)), name);
    EXPECT_TRUE(bool(name.Get(Ov_INVERT)));
    EXPECT_EQ(Clipboard(window), "POINTER_SLOT");
    // Another selection takes the inversion away from the first.
    Ov_Object other = Text_Showing(window, "Inspecting: ");
    Double_Click(window, other);
    EXPECT_FALSE(bool(name.Get(Ov_INVERT)));
    EXPECT_EQ(Clipboard(window), "Inspecting: ");
}

TEST_F(Inspector_Input, KeysGoBackCloseAndExplainThemselves)
{
    Ov_Object window = Open(r1);
    ::testing::internal::CaptureStdout();
    // X without Control is no command, so the window answers with its list of keys.
    Type(window, 'X');
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "** Commands = ^q for quit, ^p = previous, ^f = flash, ^r = refresh, ^i = inter debug\n");

    // The beep count is cumulative, so only the difference from this starting value means
    // anything.
    int beeps = Winapi_Beep_Count();
    ::testing::internal::CaptureStderr();
    Type(window, 'P', {VK_CONTROL});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "** No previous object\n");
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(Shown(window), r1);

    // With r3 shown, the history is r1, r2, and ^p unwinds it from the end. Going back must not
    // record the object being left, or the second ^p would return to r3 and not reach r1.
    inspect_in_window(window, r2, 0);
    inspect_in_window(window, r3, 0);
    Settle();
    Type(window, 'P', {VK_CONTROL});
    EXPECT_EQ(Shown(window), r2);
    Type(window, 'P', {VK_CONTROL});
    EXPECT_EQ(Shown(window), r1);

    // The key goes to the window last opened, which it closes from its own interactor.
    Ov_Object second = Open(r2);
    Type(second, 'Q', {VK_CONTROL});
    EXPECT_FALSE(second.Is_Valid());
    ASSERT_EQ(Inspector_Window_List.Length(), 1);
    EXPECT_EQ(Ov_Object_In(Inspector_Window_List.Get_First()), window);
}

TEST_F(Inspector_Input, SecretsAreHiddenAndNeverCopied)
{
    Ov_Object field = Kept(Ov_Password_Input_Widget.Create("Password_Field"));
    field.Set(Ov_VALUE, "secret");
    Ov_Object hidden;
    Ov_Part_Iterator parts(field);
    // The text that holds the characters is a part of the widget, so it is found by its prototype.
    // The handle starts out empty, which lets the assertion below prove that a part matched.
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        if (parts.Get().Is_Instance_Of(Ov_Hidden_Text))
            hidden = parts.Get();
    ASSERT_TRUE(hidden.Is_Valid());
    hidden.Set(Ov_TEXT, "secret");

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Ov_Object field_window = Open(field);
    Ov_Object text_window = Open(hidden);
    EXPECT_EQ(Text_Of(Value_Text_Of(field_window, Ov_VALUE)), "<hidden>");
    EXPECT_EQ(Text_Of(Value_Text_Of(text_window, Ov_TEXT)), "<hidden>");
    // A known text goes on the clipboard first, so finding it unchanged proves that neither double
    // click copied anything.
    Ov_Text_Put_Clipboard(field_window, "before");
    Double_Click(field_window, Value_Text_Of(field_window, Ov_VALUE));
    Double_Click(text_window, Value_Text_Of(text_window, Ov_TEXT));
    EXPECT_EQ(Clipboard(field_window), "before");

    // A trace of the text and the windows following the changes show no secret either.
    Ov_Add_Slot_Tracer(hidden, Ov_TEXT, Ov_Value());
    // The new value contains the old one, so a single search for the shorter word covers both.
    hidden.Set(Ov_TEXT, "secret2");
    field.Set(Ov_VALUE, "secret2");
    Settle();
    std::string output = ::testing::internal::GetCapturedStdout();
    std::string errors = ::testing::internal::GetCapturedStderr();
    // This positive check keeps the next two from passing merely because nothing was traced.
    EXPECT_THAT(errors, HasSubstr("has been set to <hidden>\n"));
    EXPECT_THAT(errors, Not(HasSubstr("secret")));
    EXPECT_THAT(output, Not(HasSubstr("secret")));
    for (const Ov_Object& window : {field_window, text_window})
        for (const std::string& line : Lines(window))
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

}  // namespace
