// The deck editor's deck area: the strip of the deck's cards through their own views, the
// frame round the card shown, clicks and right clicks on the strip, and the shown card
// leaving the deck.

#include "Deck_View_Test.h"
#include "descriptions/Description_Slot_Keys.h"

using namespace deck_view_test;

namespace {

using Deck_Editor_Strip = Deck_View_Test;

void Right_Click(const Ov_Object& object)
{
    // The pointer is moved to the middle of the object before the button goes down there. The
    // clock steps set this click 1000 apart from earlier input and its release 20 after its press;
    // settling at the end lets the caller check the result straight away.
    const program_test::Spot spot = program_test::Middle_Of(object);
    Winapi_Advance_Clock(1000);
    Winapi_Inject_Mouse_Move_In(spot.window, spot.at.x, spot.at.y);
    Winapi_Inject_Mouse_Button_In(spot.window, VK_RBUTTON, TRUE, spot.at.x, spot.at.y);
    Winapi_Advance_Clock(20);
    Winapi_Inject_Mouse_Button_In(spot.window, VK_RBUTTON, FALSE, spot.at.x, spot.at.y);
    ov_scene::Interaction_Scene::Settle();
}

Ov_Object Square(const char* name)
{
    Ov_Object square = Ov_Rectangle.Create(name);
    square.Set(Ov_LEFT, 30).Set(Ov_TOP, 30).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
    return square;
}

TEST_F(Deck_Editor_Strip, TheStripShowsTheDeckInOrderEachMiniatureThroughItsCardsOwnView)
{
    EXPECT_EQ(Title_Of(window), "Deck Editor");
    EXPECT_TRUE(bool(area.Get(Ov_VISIBLE)));
    EXPECT_EQ(int(area.Get(Ov_HEIGHT)), 150);
    EXPECT_STREQ(Column_Part(0).Get(Ov_TEXT).As_Text(), "The Deck");
    EXPECT_EQ(Names_Of(Strip().Get(Ov_ITEMS)), (Names{"c1", "c2", "c3"}));
    const std::vector<Ov_Object> miniatures = Miniatures();
    ASSERT_EQ(miniatures.size(), 3u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(miniatures[i].Get_Object(Ov_ITEM), cards[i]);
        EXPECT_EQ(miniatures[i].Get_Object(Ov_OPERATES_ON), View_Of(cards[i])) << "no view of its own";
        // The link back from view to card is the one Give_Own_View writes when a card is made.
        EXPECT_EQ(View_Of(cards[i]).Get_Object(VIEWER), cards[i]);
    }
    // The second miniature must start beyond the right edge of the first, so these two run left to
    // right without touching.
    EXPECT_GT(Box_Of(miniatures[1]).left, Box_Of(miniatures[0]).left + Box_Of(miniatures[0]).width);

    // An edit in c2's view shows in c2's miniature at once.
    View_Of(cards[1]).Add_Part(Square("mark"));
    Settle();
    EXPECT_EQ(Names_Of(Miniatures()[1].Get(CONTENTS)), (Names{"mark"}));
    // The first card's miniature stays empty, which shows that the edit reached only the card
    // whose view was changed.
    EXPECT_EQ(Names_Of(Miniatures()[0].Get(CONTENTS)), Names{});
}

TEST_F(Deck_Editor_Strip, TheFrameLiesFivePixelsRoundTheShownCardsMiniature)
{
    EXPECT_TRUE(bool(Frame().Get(Ov_VISIBLE)));
    EXPECT_EQ(Box_Of(Frame()), Grown(Box_Of(Miniatures()[0]), 5));

    // Opening a card of the deck switches its editor to the card, and the frame follows.
    open_card_editor(cards[1]);
    Settle();
    EXPECT_EQ(open_card_editors().size(), 1u);
    // The same window object has to hold the new card, so a handle to the editor stays good across
    // the switch.
    EXPECT_EQ(window.Get_Object(Ov_SELECTED), cards[1]);
    EXPECT_EQ(Box_Of(Frame()), Grown(Box_Of(Miniatures()[1]), 5));
}

TEST_F(Deck_Editor_Strip, ClickingAMiniatureShowsItsCardClearsTheSelectionAndRecordsNothing)
{
    Ov_Object square = Square("square");
    View_Of(cards[0]).Add_Part(square);
    Widget(window).Set(Ov_VALUE, Objects({square}));
    // Counted after the square has been added and selected, so that the comparison at the end
    // measures the click alone.
    const std::size_t entries = Objects_Of(editor.undo_handler.Get(Ov_COMMAND)).size();

    Click(Miniatures()[2]);
    EXPECT_EQ(window.Get_Object(Ov_SELECTED), cards[2]);
    // The window's card, the window's VALUE and the holder's VIEWER_OBJECT must change together;
    // if one lagged behind, the editor would name one card and show another's view.
    EXPECT_EQ(window.Get_Object(Ov_VALUE), View_Of(cards[2]));
    EXPECT_EQ(Holder(window).Get_Object(VIEWER_OBJECT), View_Of(cards[2]));
    EXPECT_EQ(Names_Of(Widget(window).Get(Ov_VALUE)), Names{});
    EXPECT_EQ(Box_Of(Frame()), Grown(Box_Of(Miniatures()[2]), 5));
    EXPECT_EQ(Objects_Of(editor.undo_handler.Get(Ov_COMMAND)).size(), entries);
}

TEST_F(Deck_Editor_Strip, TheShownCardLeavingTheDeckShowsTheFirstAndAnEmptyDeckShowsNone)
{
    open_card_editor(cards[1]);
    Settle();
    // The card changes owner rather than being destroyed, so the editor has to notice that it left
    // the deck although the card itself is still valid.
    Book().Remove_Part(cards[1]);
    editor.drawing_area.Add_Part(cards[1]);
    Settle();
    // The fallback is the first card of the deck, c1, and not c3, which moved up into the place of
    // c2.
    EXPECT_EQ(window.Get_Object(Ov_SELECTED), cards[0]);
    EXPECT_EQ(Names_Of(Strip().Get(Ov_ITEMS)), (Names{"c1", "c3"}));
    EXPECT_EQ(Box_Of(Frame()), Grown(Box_Of(Miniatures()[0]), 5));

    // The empty deck's only page is its sign: no card to show, nothing to frame or click.
    for (const Ov_Object& card : {cards[0], cards[2]})
        Book().Remove_Part(card);
    Settle();
    EXPECT_FALSE(window.Get_Object(Ov_SELECTED).Is_Valid());
    // With no card to edit, neither the palette nor the selection widget may hold a valid ACTIVE
    // value.
    EXPECT_FALSE(Palette(window).Get(Ov_ACTIVE).Is_Valid());
    EXPECT_FALSE(Widget(window).Get(Ov_ACTIVE).Is_Valid());
    const std::vector<Ov_Object> items = Objects_Of(Strip().Get(Ov_ITEMS));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].Is_Instance_Of(Empty_Sign));
    EXPECT_FALSE(bool(Frame().Get(Ov_VISIBLE)));
    // The strip still has something to click, the miniature of the sign; the click must not make
    // the sign the selected card.
    Click(Miniatures()[0]);
    EXPECT_FALSE(window.Get_Object(Ov_SELECTED).Is_Valid());
    // These two were taken out of the deck without a new owner, and go to the drawing area as c2
    // did above.
    for (const Ov_Object& card : {cards[0], cards[2]})
        editor.drawing_area.Add_Part(card);
}

TEST_F(Deck_Editor_Strip, ARightClickTogglesTheCardsHighlightOnlyWhileTheDialogAsks)
{
    Ov_Object mark = Square("mark");
    View_Of(cards[1]).Add_Part(mark);
    // Listing the square as marked lets the later part of the test check that a highlight covers a
    // card's marked objects as well as the card.
    editor.behavior_control.Set(MARKED_CARD_OBJECTS, Objects({mark}));
    Settle();

    Right_Click(Miniatures()[1]);
    EXPECT_EQ(Names_Of(editor.behavior_control.Get(HIGHLIGHTED_OBJECTS)), Names{}) << "no dialog asks";
    EXPECT_TRUE(Objects_Of(Highlights().Get(Ov_GRAPHICAL_PARTS)).empty());

    // This slot is the only thing changed between the two right clicks, so the different outcome
    // comes from it.
    editor.behavior_control.Set(DIALOG_NAME, 4);
    Settle();
    Right_Click(Miniatures()[1]);
    Names highlighted = Names_Of(editor.behavior_control.Get(HIGHLIGHTED_OBJECTS));
    // Sorted because the order in which the card and its marked objects are listed is not what is
    // being tested.
    std::sort(highlighted.begin(), highlighted.end());
    EXPECT_EQ(highlighted, (Names{"c2", "mark"})) << "the card and what is marked on it";
    EXPECT_EQ(window.Get_Object(Ov_SELECTED), cards[0]) << "a right click edits no card";
    const std::vector<Ov_Object> boxes = Objects_Of(Highlights().Get(Ov_GRAPHICAL_PARTS));
    // Two objects are highlighted but one box is expected: it surrounds the card's miniature, and
    // the marked square gets none in the strip. Its margin of 4 is one less than the 5 of the
    // frame round the shown card.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Box_Of(boxes[0]), Grown(Box_Of(Miniatures()[1]), 4));

    Right_Click(Miniatures()[1]);
    EXPECT_EQ(Names_Of(editor.behavior_control.Get(HIGHLIGHTED_OBJECTS)), Names{});
    EXPECT_TRUE(Objects_Of(Highlights().Get(Ov_GRAPHICAL_PARTS)).empty());
    // Clears the 4 set above, so the test does not end with the control still in the dialog's
    // state.
    editor.behavior_control.Set(DIALOG_NAME, 0);
}

}  // namespace
