// The card editor's Highlight Item and Shuffle Deck entries, chosen from the editor's Edit
// menu or typed, and fetch_highlighted_objects.

#include "Deck_View_Test.h"
#include "Scoped_Program_Random.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "object_types/card_editor/Card_Editor_Commands.h"
#include "platform_windows/Ov_Input_Char.h"

using namespace deck_view_test;

namespace {

// The Edit menu's entries and the Arrange menu's.
enum Edit_Entry { undo = 0, redo = 1, highlight_item = 8, shuffle_deck = 9 };
enum Arrange_Entry { group = 3, ungroup = 4 };
// Ranks count from 0, as Get_Nth does in Editor_Entry. These and the entry ranks above must follow
// any change in the menus' order, or the tests choose another entry.
constexpr int edit_menu = 1, arrange_menu = 2;

class Card_Editor_Commands : public Deck_View_Test {
protected:
    // Squares a, b, c in the shown card's view.
    void Draw_Squares()
    {
        // The lefts come out as 25, 45 and 65, so squares 10 wide stand 10 apart and none covers
        // another.
        int left = 25;
        for (const char* name : {"a", "b", "c"}) {
            Ov_Object square = Ov_Rectangle.Create(name);
            square.Set(Ov_LEFT, left).Set(Ov_TOP, 30).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
            View_Of(cards[0]).Add_Part(square);
            squares.push_back(square);
            left += 20;
        }
        Settle();
    }
    void Select(std::initializer_list<Ov_Object> objects)
    {
        Widget(window).Set(Ov_VALUE, Objects(objects));
        Settle();
    }
    // Control-h typed into the editor window.
    void Control_H()
    {
        Click(Column_Part(0));  // the window takes the keys
        Control_Key('H');
    }
    // The tests compare this with a count taken just before the command, so entries already in the
    // history do not matter.
    std::size_t History_Length() const { return Objects_Of(editor.undo_handler.Get(Ov_COMMAND)).size(); }
    Names Marked() const { return Names_Of(editor.behavior_control.Get(MARKED_CARD_OBJECTS)); }
    // Whether the open Edit menu shows Shuffle Deck active.
    bool Shuffle_Deck_Shown_Active() const
    {
        // Reads the item in the pop-up rather than the command, so it belongs in the `hovering`
        // call of Choose_In_Editor, while the menu is open.
        Ov_Object title = Item(Editor_Menu_Bar(window), edit_menu);
        return bool(Item(Ov_Pop_Up_Menu_Of(title.Get_Object(Ov_SUB_MENU)), shuffle_deck).Get(Ov_ACTIVE));
    }
    // Give_Cards adds the cards last to first and this list still reads first to last: the card
    // added latest comes first.
    Names Pages() const { return Names_Of(Book().Get(Ov_FLIP_BOOK_PARTS)); }

    std::vector<Ov_Object> squares;
};

TEST_F(Card_Editor_Commands, HighlightItemTogglesTheSelectedObjectsInTheMarkedOnesWithUndoAndRedo)
{
    Draw_Squares();
    const Ov_Object& a = squares[0];
    const Ov_Object& b = squares[1];
    const Ov_Object& c = squares[2];
    Ov_Object highlight = Editor_Entry(edit_menu, highlight_item);
    EXPECT_STREQ(highlight.Get(Ov_LABEL).As_Text(), "Highlight Item");
    EXPECT_EQ(Ov_Input_Char(highlight.Get(Ov_ACCELERATOR)).As_Long_String(), "CONTROL_h");

    // b is both marked and selected, so the toggle takes it out; c is only selected and goes in; a
    // is not selected and stays. Hence {a, b} becomes {a, c}.
    editor.behavior_control.Set(MARKED_CARD_OBJECTS, Objects({a, b}));
    Select({b, c});
    const std::size_t entries = History_Length();
    Choose_In_Editor(edit_menu, highlight_item);
    EXPECT_EQ(Marked(), (Names{"a", "c"}));
    EXPECT_EQ(History_Length(), entries + 1);
    Choose_In_Editor(edit_menu, undo);
    EXPECT_EQ(Marked(), (Names{"a", "b"}));
    Choose_In_Editor(edit_menu, redo);
    EXPECT_EQ(Marked(), (Names{"a", "c"}));

    // Typed, it toggles once.
    Select({a});
    // The marked objects are a and c here, so one toggle of a leaves c alone. A key handled twice
    // would put a back.
    Control_H();
    EXPECT_EQ(Marked(), (Names{"c"}));
}

TEST_F(Card_Editor_Commands, ControlHMarksAGroupMadeByGroupAndTheMenusUngroupStillWorks)
{
    Draw_Squares();
    editor.behavior_control.Set(MARKED_CARD_OBJECTS, Objects({}));
    Select({squares[0], squares[1]});
    Choose_In_Editor(arrange_menu, group);
    // Group leaves the new group as the whole selection, which is how the test gets hold of it.
    const std::vector<Ov_Object> selected = Objects_Of(Widget(window).Get(Ov_VALUE));
    ASSERT_EQ(selected.size(), 1u);
    const Ov_Object made_group = selected[0];

    Control_H();
    EXPECT_EQ(Objects_Of(editor.behavior_control.Get(MARKED_CARD_OBJECTS)), std::vector<Ov_Object>{made_group});

    Choose_In_Editor(arrange_menu, ungroup);
    // The group may be destroyed or merely left without an owner; either passes, and validity is
    // asked first so that the owner is read only from a valid object.
    EXPECT_FALSE(made_group.Is_Valid() && made_group.Get_Owner().Is_Valid()) << "the group is taken apart";
    // With the group still in place there would be 3 parts: region, group and c.
    EXPECT_EQ(Names_Of(View_Of(cards[0]).Get(Ov_GRAPHICAL_PARTS)).size(), 4u) << "region, a, b, c";
    editor.behavior_control.Set(MARKED_CARD_OBJECTS, Objects({}));
}

TEST_F(Card_Editor_Commands, ShuffleDeckShufflesTheEditedDeckFromTheGeneratorAsOneHistoryEntry)
{
    Give_Cards({"A", "B", "C", "D", "E"});
    // The order expected below is fixed, so it holds only for a known generator state; a random
    // draw made before the shuffle would change it.
    ov_test::Scoped_Program_Random fresh_generator;
    const std::size_t entries = History_Length();
    Choose_In_Editor(edit_menu, shuffle_deck, [&] { EXPECT_TRUE(Shuffle_Deck_Shown_Active()); });
    EXPECT_EQ(Pages(), (Names{"B", "C", "E", "A", "D"}));
    ASSERT_EQ(History_Length(), entries + 1);
    // The newest command stands at the front of the history.
    EXPECT_TRUE(Objects_Of(editor.undo_handler.Get(Ov_COMMAND)).front().Is_Instance_Of(Shuffle_Event));
    EXPECT_EQ(Names_Of(Strip().Get(Ov_ITEMS)), (Names{"B", "C", "E", "A", "D"})) << "the strip follows";

    Choose_In_Editor(edit_menu, undo);
    EXPECT_EQ(Pages(), (Names{"A", "B", "C", "D", "E"}));
}

TEST_F(Card_Editor_Commands, ShuffleDeckIsInactiveInALoneCardsEditor)
{
    Ov_Object lone = New_Card("lone");
    open_card_editor(lone);
    Settle();
    // The deck's editor is open too, so Only_Open_Editor would fail here. Pointing `window` at the
    // lone card's editor makes the menu helpers act on that one.
    for (const Ov_Object& open : open_card_editors())
        if (open.Get_Object(Ov_SELECTED) == lone)
            window = open;
    ASSERT_EQ(window.Get_Object(Ov_SELECTED), lone);
    Choose_In_Editor(edit_menu, shuffle_deck, [&] { EXPECT_FALSE(Shuffle_Deck_Shown_Active()); });
}

TEST_F(Card_Editor_Commands, FetchHighlightedObjectsReadsTheShownViewOfTheWindowFiveLevelsUp)
{
    // The probe's owners are the deck view, its column, the deck area, the layout and then the
    // window, which is the fifth. Put deeper or higher, it would not have the window at that
    // level.
    Ov_Object probe = Ov_Rectangle.Create("probe");
    probe.Set(Ov_VALUE, fetch_highlighted_objects, Ov_SET_MAY_CREATE);
    Deck_View().Add_Part(probe);
    EXPECT_EQ(Names_Of(probe.Get(Ov_VALUE)), Names{});
    View_Of(cards[0]).Set(HIGHLIGHTED_OBJECTS, Objects({cards[1]}), Ov_SET_MAY_CREATE);
    EXPECT_EQ(Names_Of(probe.Get(Ov_VALUE)), (Names{"c2"}));
}

}  // namespace
