// The editor window as built: its menus in order and what their entries work on, its own
// palette and tool panel, and the shell reaching it through its property command and New.

#include <algorithm>
#include <string>
#include <vector>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "shell/Property_Commands.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "Card_Editor_Test.h"

using namespace card_editor_test;

namespace {

using Names = std::vector<std::string>;

// Separators are recognised by type before any label is read, and come out as "-", so one list of
// strings checks both the order of the entries and where the dividing lines fall.
std::string Label_Of(const Ov_Object& entry)
{
    if (entry.Is_Instance_Of(Menu_Line_Command))
        return "-";
    return entry.Get(Ov_LABEL).As_Text();
}

class Card_Editor_Window_Test : public Card_Editor_Test {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before a card can be made, and the window is looked up
        // only once the opening has settled. A failed assertion here keeps the test body from
        // running on an invalid window.
        Card_Editor_Test::SetUp();
        open_card_editor(New_Card("c"));
        Settle();
        window = Only_Open_Editor();
        ASSERT_TRUE(window.Is_Valid());
    }
    std::vector<Ov_Object> Menus() const { return Objects_Of(Editor_Menu_Bar(window).Get(Ov_ITEMS)); }
    // The menu number is not checked against the menu bar, so a caller must know that the menu
    // exists.
    std::vector<Ov_Object> Entries(int menu) const { return Objects_Of(Menus()[menu].Get(Ov_ITEMS)); }
    Names Labels(int menu) const
    {
        Names labels;
        for (const Ov_Object& entry : Entries(menu))
            labels.push_back(Label_Of(entry));
        return labels;
    }

    Ov_Object window;
};

TEST_F(Card_Editor_Window_Test, TheMenusListTheirEntriesInOrder)
{
    // Fatal on purpose: the next lines index menus 0 to 2 unchecked.
    ASSERT_EQ(Menus().size(), 3u);
    EXPECT_EQ((Names{Label_Of(Menus()[0]), Label_Of(Menus()[1]), Label_Of(Menus()[2])}),
              (Names{"Card", "Edit", "Arrange"}));
    EXPECT_EQ(Labels(0), (Names{"New Card", "Delete Card", "-", "Close"}));
    EXPECT_EQ(Labels(1), (Names{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Duplicate", "-", "Highlight Item",
                                "Shuffle Deck", "-", "Edit Properties...", "Change Font..."}));
    EXPECT_EQ(Labels(2), (Names{"To Top", "To Bottom", "-", "Group", "Ungroup", "-", "Gridding Off"}));
    for (int never : {0, 1})
        EXPECT_FALSE(Entries(0)[never].Get(Ov_ACTIVE).Is_Valid()) << Labels(0)[never];
}

// The entries are shared by every editor window: each works on the selection of the editor
// whose menu bar ran it.
TEST_F(Card_Editor_Window_Test, EntriesThatWorkOnObjectsTakeTheSelectionOfTheMenuBarThatRanThem)
{
    struct Entry_At {
        int menu, rank;
    };
    // Ranks count from 0 and include the separators: {1, 3} is Cut, because Undo, Redo and "-"
    // take ranks 0 to 2. An entry inserted in a menu shifts the later ranks here. Shuffle Deck (1,
    // 9) and Gridding Off (2, 6) are left out.
    const Entry_At on_objects[] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 8}, {1, 11}, {1, 12},
                                   {2, 0}, {2, 1}, {2, 3}, {2, 4}};
    for (const Entry_At& at : on_objects) {
        Ov_Object entry = Entries(at.menu)[at.rank];
        SCOPED_TRACE(Labels(at.menu)[at.rank]);
        // Writing the menu bar into the slot stands in for a run from that bar, so the lookup of
        // the selection widget is tested without carrying out the command itself.
        entry.Set(Ov_SAVED_OLD_OWNER, Editor_Menu_Bar(window), Ov_SET_MAY_CREATE);
        EXPECT_EQ(entry.Get_Object(Ov_SELECTION_WIDGET), Widget(window));
    }
}

// Control-h is "Highlight Item" in an editor; the main window's Ungroup keeps it.
TEST_F(Card_Editor_Window_Test, TheEditorsUngroupHasNoAccelerator)
{
    EXPECT_FALSE(Entries(2)[4].Get(Ov_ACCELERATOR).Is_Valid());
    Ov_Object main_arrange = Objects_Of(editor.menubar.Get(Ov_ITEMS))[2];
    // Ungroup has rank 6 in the main window's menu but 4 in the editor's. Its label is asserted
    // before its accelerator is read, so a change in that menu cannot make the test look at
    // another entry.
    Ov_Object main_ungroup = Objects_Of(main_arrange.Get(Ov_ITEMS))[6];
    ASSERT_EQ(Label_Of(main_ungroup), "Ungroup");
    EXPECT_TRUE(main_ungroup.Get(Ov_ACCELERATOR).Is_Valid());
}

TEST_F(Card_Editor_Window_Test, ThePaletteHasNoCardsAndThePanelNoFileButtons)
{
    Names tools;
    for (const Ov_Object& item : Objects_Of(Palette(window).Get(Ov_ITEMS)))
        tools.push_back(item.Get_Name());
    EXPECT_EQ(tools.size(), 12u);
    for (const char* card_tool : {"Card", "Deck"})
        EXPECT_EQ(std::count(tools.begin(), tools.end(), card_tool), 0) << card_tool;

    Ov_Object panel = Layout(window).Get_Object(PART2).Get_Object(PART).Get_Object(COLOR);
    int shown_groups = 0;
    // Only parts whose VISIBLE is true are counted, so a group may stay in the list hidden without
    // adding to the sum.
    for (const Ov_Object& part : Objects_Of(panel.Get(Ov_GRAPHICAL_PARTS)))
        shown_groups += bool(part.Get(Ov_VISIBLE));
    EXPECT_EQ(shown_groups, 4) << "clipboard, edit and colour groups and the time controls";
}

TEST_F(Card_Editor_Window_Test, ThePropertyCommandOpensCardsAndNewHidesTheEditors)
{
    Ov_Object card = New_Card("d");
    open_property_editor(card);
    Settle();
    // SetUp already opened an editor on "c", so the one for "d" is the second, expected at the
    // back of the list.
    ASSERT_EQ(open_card_editors().size(), 2u);
    EXPECT_EQ(open_card_editors().back().Get_Object(Ov_SELECTED), card);

    Choose(0, 0);
    Settle();
    // Both windows must pass from the open list to the hidden one: none open, two hidden, so
    // neither was destroyed.
    EXPECT_TRUE(open_card_editors().empty());
    EXPECT_EQ(hidden_card_editors().size(), 2u);
}

}  // namespace
