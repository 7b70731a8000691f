// Tab and Shift-Tab through the text fields of a window: the edit under way is finished
// (committed when changed, aborted when not), the next active field starts with its text
// selected and carries the key selection.

#include <vector>

#include "Text_Field_Test.h"
#include "widgets/Ov_Tab_To_Next_Widget.h"

using namespace widget_test;

namespace {

// Types Tab and Shift-Tab into a window that holds three text fields, with the values "a", "b" and
// "c", a rectangle and one tab interactor. After each key the helpers ask all the fields whether
// they are editing or key-selected and return the indexes, so an expected {1} also shows that no
// other field is. The tests carry state from key to key: where a Tab leads depends on the field
// edited or tabbed to before.
class Tabbing : public Text_Field_Test {
protected:
    Tabbing()
    {
        for (int row = 0; row < 3; ++row) {
            // The rows lie at 10, 50 and 90, so the order on screen, the order of adding and the
            // index in fields agree.
            Ov_Object field = Field(Text_Input_Widget, "", 20, 10 + 40 * row);
            field.Set(Ov_VALUE, std::string(1, char('a' + row)).c_str());
            fields.push_back(field);
        }
        // Not a text field: passed over.
        Ov_Object rectangle = Ov_Rectangle.Create();
        window.Add_Part(rectangle);
        tab = Tab_To_Next_Widget_Interactor.Create();
        window.Add_Part(tab);
        Settle();
    }

    void Tab() { Type(VK_TAB); }
    void Shift_Tab() { Type(VK_TAB, {VK_SHIFT}); }

    // The indexes of the fields editing and of those key-selected.
    std::vector<int> Editing_Fields() const { return Indexes_Where([](const Ov_Object& f) { return Editing(f); }); }
    std::vector<int> Key_Selected() const
    {
        return Indexes_Where([](const Ov_Object& f) { return f.Get(Ov_KEY_SELECTED).Is_Valid(); });
    }
    template <typename Test>
    std::vector<int> Indexes_Where(Test test) const
    {
        std::vector<int> found;
        for (int i = 0; i < int(fields.size()); ++i)
            if (test(fields[i]))
                found.push_back(i);
        return found;
    }

    std::vector<Ov_Object> fields;
    Ov_Object tab;
};

TEST_F(Tabbing, TheListHoldsTheTextFieldsInTheirOrder)
{
    Ov_Value_List list(tab.Get(Ov_LIST_OF_TEXT_WIDGETS));
    // Three, although the window also holds the rectangle.
    ASSERT_EQ(list.Length(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ov_Object(list.Get_Nth(i)), fields[i]);
}

TEST_F(Tabbing, TabStartsTheFirstFieldThenTheNextAndShiftTabGoesBackRound)
{
    Tab();
    EXPECT_EQ(Editing_Fields(), std::vector<int>{0});
    EXPECT_EQ(Key_Selected(), std::vector<int>{0});
    EXPECT_TRUE(All_Selected(fields[0]));
    Tab();
    EXPECT_EQ(Editing_Fields(), std::vector<int>{1});
    EXPECT_EQ(Key_Selected(), std::vector<int>{1});
    // From field 1 the first Shift-Tab goes to 0 and the second wraps round to 2.
    Shift_Tab();
    Shift_Tab();
    EXPECT_EQ(Editing_Fields(), std::vector<int>{2});
    EXPECT_EQ(Key_Selected(), std::vector<int>{2});
    // Every edit was unchanged: nothing recorded.
    EXPECT_TRUE(History().empty());
}

TEST_F(Tabbing, TabCommitsAChangedFieldAndAbortsAnUnchangedOne)
{
    // This edit starts with a click, not a Tab, and the Tab below still goes on from here, to
    // field 2.
    Click_Into(fields[1]);
    Type_Text("changed");
    Tab();
    EXPECT_EQ(fields[1].Get(Ov_VALUE), Ov_Value("changed"));
    EXPECT_EQ(History().size(), 1u);
    EXPECT_EQ(Editing_Fields(), std::vector<int>{2});
    // Field 2 was not changed, so leaving it adds nothing to the one entry in the history, and the
    // Tab wraps to field 0.
    Tab();
    EXPECT_EQ(History().size(), 1u);
    EXPECT_EQ(Editing_Fields(), std::vector<int>{0});
    EXPECT_EQ(Key_Selected(), std::vector<int>{0});
}

TEST_F(Tabbing, AfterAFinishedEditTabContinuesFromTheFieldTabbedToLast)
{
    Tab();
    Tab();
    // Return ends the edit in field 1. No field is editing then, yet the next Tab goes to 2 and
    // does not start again at 0.
    Type(VK_RETURN);
    ASSERT_TRUE(Editing_Fields().empty());
    Tab();
    EXPECT_EQ(Editing_Fields(), std::vector<int>{2});
    EXPECT_EQ(Key_Selected(), std::vector<int>{2});
}

TEST_F(Tabbing, InactiveFieldsArePassedOverAndWithNoneActiveTabStartsNothing)
{
    Tab();
    Command_Of(fields[1]).Set(Ov_ACTIVE, false);
    Settle();
    Tab();
    EXPECT_EQ(Editing_Fields(), std::vector<int>{2});
    // Field 2 has the edit when the fields go inactive. After the Tab neither an edit nor a key
    // selection may be left over.
    for (const Ov_Object& field : fields)
        Command_Of(field).Set(Ov_ACTIVE, false);
    Settle();
    Tab();
    EXPECT_TRUE(Editing_Fields().empty());
    EXPECT_TRUE(Key_Selected().empty());
}

TEST_F(Tabbing, ACheckThatKeepsTheEditGoingKeepsTheTab)
{
    // A lambda without captures converts to the plain function pointer that the wrapper takes.
    // Both are static, so they outlive the method value set into the field.
    static int (*const keep_editing)(Ov_Object, Ov_Object) = [](Ov_Object, Ov_Object) { return 2; };
    static Ov_Text_Check_Legal_Method::Wrapper keep_going(keep_editing, "test_keep_editing");
    fields[0].Set(Ov_TEXT_CHECK_LEGAL_METHOD, Ov_Value(Ov_Text_Check_Legal_Method(&keep_going, keep_editing)));
    Tab();
    // Without a change the Tab would abort the edit instead of committing it, and the check would
    // not come into play.
    Type_Text("x");
    Tab();
    EXPECT_EQ(Editing_Fields(), std::vector<int>{0});
    EXPECT_EQ(Key_Selected(), std::vector<int>{0});
}

}  // namespace
