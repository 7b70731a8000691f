// Opening, raising, switching and hiding card editor windows, and the pools that keep them.

#include <array>
#include <climits>

#include "Card_Editor_Test.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "objects/Ov_Coordinate_Range.h"

using namespace card_editor_test;

namespace {

class Card_Editor_Pools : public Card_Editor_Test {
protected:
    // The rounded rectangle in the editor's scroller that mirrors the card view's region.
    static Ov_Object Region_Mirror(const Ov_Object& window)
    {
        // Stays invalid if the scroller has no such part, so callers check it before reading its
        // slots; with several, the last one wins.
        Ov_Object mirror;
        for (const Ov_Object& part : Objects_Of(Scroller(window).Get(Ov_GRAPHICAL_PARTS)))
            if (part.Is_Instance_Of(Ov_Roundtangle))
                mirror = part;
        return mirror;
    }
};

TEST_F(Card_Editor_Pools, ALoneCardOpensACenteredCardEditorOnItsView)
{
    Ov_Object card = New_Card("c");
    Ov_Object palette;
    open_card_editor(card);
    Settle();
    Ov_Object window = Only_Open_Editor();
    ASSERT_TRUE(window.Is_Valid());
    palette = Palette(window);

    EXPECT_EQ(window.Get_Owner(), Ov_Screen);
    EXPECT_EQ(int(window.Get(Ov_LEFT)), 212);
    EXPECT_EQ(int(window.Get(Ov_TOP)), 84);
    EXPECT_EQ(Title_Of(window), "Card Editor");
    EXPECT_NE(program_test::Handle(window), nullptr);
    // A lone card has no deck to show: the deck area is hidden and also has no height, so it takes
    // no room in the layout.
    EXPECT_FALSE(Deck_Area(window).Get(Ov_VISIBLE).Is_Valid());
    EXPECT_EQ(int(Deck_Area(window).Get(Ov_HEIGHT)), 0);

    Ov_Object view = View_Of(card);
    // Window, holder and view are linked in both directions: the holder and the window name the
    // view, and the view names its window in DIALOG and has the holder as owner. Hiding the editor
    // has to undo all of these.
    EXPECT_EQ(Holder(window).Get_Object(VIEWER_OBJECT), view);
    EXPECT_EQ(view.Get_Owner(), Holder(window));
    EXPECT_EQ(view.Get_Object(DIALOG), window);
    EXPECT_EQ(window.Get_Object(Ov_VALUE), view);
    EXPECT_EQ(window.Get_Object(Ov_SELECTED), card);
    // This slot holds the deck in a deck's editor, so it is empty for a lone card.
    EXPECT_FALSE(window.Get_Object(Ov_OPERATES_ON).Is_Valid());

    EXPECT_EQ(palette.Get(Ov_VALUE), palette.Get(DEFAULT_VALUE));
    EXPECT_TRUE(palette.Get(Ov_ACTIVE).Is_Valid());
    EXPECT_TRUE(Widget(window).Get(Ov_ACTIVE).Is_Valid());
    EXPECT_TRUE(In_Multi_Selections(window));

    // The region mirror shows the view's region, 100 by 150 at (20, 20) in black on white,
    // framed in grey 2 pixels outside.
    Ov_Object region = view.Get_Object(VIEW_LOCATION);
    Ov_Object border = Scroller(window).Get_Object(BORDER);
    Ov_Object mirror = Region_Mirror(window);
    ASSERT_TRUE(mirror.Is_Valid());
    EXPECT_EQ(int(mirror.Get(Ov_LEFT)), 20);
    EXPECT_EQ(int(mirror.Get(Ov_TOP)), 20);
    EXPECT_EQ(int(mirror.Get(Ov_WIDTH)), 100);
    EXPECT_EQ(int(mirror.Get(Ov_HEIGHT)), 150);
    EXPECT_EQ(mirror.Get(Ov_FILL_STYLE), region.Get(Ov_FILL_STYLE));
    EXPECT_EQ(mirror.Get(Ov_LINE_STYLE), region.Get(Ov_LINE_STYLE));
    // The frame starts 2 before the mirror, 20 - 2 = 18, and is 4 larger to reach 2 past the far
    // side: 100 + 4 = 104 and 150 + 4 = 154.
    EXPECT_EQ(int(border.Get(Ov_LEFT)), 18);
    EXPECT_EQ(int(border.Get(Ov_TOP)), 18);
    EXPECT_EQ(int(border.Get(Ov_WIDTH)), 104);
    EXPECT_EQ(int(border.Get(Ov_HEIGHT)), 154);

    // With a second editor open, opening the first card again has to find its window among
    // several.
    Ov_Object other = New_Card("other");
    open_card_editor(other);
    Settle();
    ASSERT_EQ(open_card_editors().size(), 2u);
    open_card_editor(card);
    Settle();
    EXPECT_EQ(open_card_editors().size(), 2u) << "opening the card again opens no second window";
    EXPECT_EQ(window.Get_Object(Ov_SELECTED), card);
}

// A game may give a card's view region any place and size the int range holds: the mirror
// follows it and the grey frame around it stays in the coordinate range.
TEST_F(Card_Editor_Pools, TheRegionsFrameStaysInTheRangeAtTheEndsOfTheInts)
{
    Ov_Object card = New_Card("c");
    open_card_editor(card);
    Settle();
    Ov_Object window = Only_Open_Editor();
    ASSERT_TRUE(window.Is_Valid());
    Ov_Object region = View_Of(card).Get_Object(VIEW_LOCATION);
    Ov_Object border = Scroller(window).Get_Object(BORDER);
    Ov_Object mirror = Region_Mirror(window);
    ASSERT_TRUE(mirror.Is_Valid());
    // Each row is left, top, width, height. In the first, taking 2 from the place would pass the
    // lowest int; in the second, adding 4 to the size would pass the highest; the third has both
    // place and size near the top.
    const std::array<std::array<int, 4>, 3> regions{{{INT_MIN + 1, INT_MIN + 1, 100, 150},
                                                     {20, 20, INT_MAX, INT_MAX},
                                                     {INT_MAX, INT_MAX, INT_MAX - 1, INT_MAX - 1}}};
    for (const auto& [left, top, width, height] : regions) {
        region.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Settle();
        // The expected values start from what the mirror holds, not from the row, and go through
        // Ov_Coordinate_Sum because a plain int sum would overflow at these ends, which is
        // undefined in C++.
        EXPECT_EQ(int(border.Get(Ov_LEFT)), Ov_Coordinate_Sum(int(mirror.Get(Ov_LEFT)), -2)) << left;
        EXPECT_EQ(int(border.Get(Ov_TOP)), Ov_Coordinate_Sum(int(mirror.Get(Ov_TOP)), -2)) << top;
        EXPECT_EQ(int(border.Get(Ov_WIDTH)), Ov_Coordinate_Sum(int(mirror.Get(Ov_WIDTH)), 4)) << width;
        EXPECT_EQ(int(border.Get(Ov_HEIGHT)), Ov_Coordinate_Sum(int(mirror.Get(Ov_HEIGHT)), 4)) << height;
    }
}

TEST_F(Card_Editor_Pools, ClosingFromTheFrameHidesTheWindowForTheNextCard)
{
    Ov_Object card = New_Card("c");
    open_card_editor(card);
    Settle();
    Ov_Object window = Only_Open_Editor();
    ASSERT_TRUE(window.Is_Valid());
    Ov_Object view = View_Of(card);
    Ov_Object rectangle = Ov_Rectangle.Create();
    view.Add_Part(rectangle);
    // Something must be selected before the close, or the empty selection checked below would
    // prove nothing.
    Widget(window).Set(Ov_VALUE, Objects({rectangle}));

    Winapi_User_Close(program_test::Handle(window));
    Settle();
    // Closing takes the window off the screen by removing its owner but does not destroy it, so
    // the pool can hand it out again.
    EXPECT_TRUE(window.Is_Valid());
    EXPECT_FALSE(window.Get_Owner().Is_Valid());
    EXPECT_FALSE(window.Get_Object(Ov_OPERATES_ON).Is_Valid());
    EXPECT_FALSE(window.Get_Object(Ov_SELECTED).Is_Valid());
    EXPECT_FALSE(window.Get_Object(Ov_VALUE).Is_Valid());
    EXPECT_TRUE(open_card_editors().empty());
    ASSERT_EQ(hidden_card_editors().size(), 1u);
    EXPECT_EQ(hidden_card_editors().front(), window);
    EXPECT_EQ(Ov_Value_List(Widget(window).Get(Ov_VALUE)).Length(), 0);
    EXPECT_FALSE(In_Multi_Selections(window));
    // The view is let go as well, with neither owner nor DIALOG, so that a later editor can take
    // it; the card is opened again further down.
    EXPECT_FALSE(view.Get_Owner().Is_Valid());
    EXPECT_FALSE(view.Get_Object(DIALOG).Is_Valid());

    Ov_Object next = New_Card("next");
    open_card_editor(next);
    Settle();
    EXPECT_EQ(Only_Open_Editor(), window) << "the hidden window is reused";
    // Reuse moves the window from the hidden pool to the open one; it is never in both.
    EXPECT_TRUE(hidden_card_editors().empty());
    EXPECT_EQ(window.Get_Object(Ov_VALUE), View_Of(next));
    EXPECT_TRUE(In_Multi_Selections(window));

    // The only window now shows `next` and the hidden pool is empty, so this card gets a second
    // window.
    open_card_editor(card);
    Settle();
    ASSERT_EQ(open_card_editors().size(), 2u);
    hide_all_card_editors();
    Settle();
    EXPECT_TRUE(open_card_editors().empty());
    EXPECT_EQ(hidden_card_editors().size(), 2u);
    // Each hidden editor's widget has left the menu bar's list, and only the main window's own
    // selection widget remains.
    EXPECT_EQ(Objects_Of(editor.menubar.Get(Ov_MULTI_SELECTIONS)), std::vector<Ov_Object>{editor.selection_widget});
}

class Small_Screen_Card_Editor : public Card_Editor_Test {
protected:
    // The size reaches the program fixture through the constructors that Card_Editor_Test
    // inherits.
    Small_Screen_Card_Editor() : Card_Editor_Test(500, 400) {}
};

// A window larger than the screen keeps its title bar on the screen.
TEST_F(Small_Screen_Card_Editor, OpensAtTheCornerOfAScreenSmallerThanTheWindow)
{
    open_card_editor(New_Card("c"));
    Settle();
    Ov_Object window = Only_Open_Editor();
    // Centring alone would give a negative place: a window 600 wide on a screen of 500 would start
    // at (500 - 600) / 2 = -50. The place stops at 0 instead.
    EXPECT_EQ(int(window.Get(Ov_LEFT)), 0);
    EXPECT_EQ(int(window.Get(Ov_TOP)), 0);
}

}  // namespace
