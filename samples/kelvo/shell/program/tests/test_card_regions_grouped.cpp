// What a card's view holds inside groups, as a person builds it in the whole program: the
// card's visible region grouped in the card editor, and a group that a taught click makes on
// the card's face. The card shows, keeps and saves what its view holds, and the game opens
// again as it was saved. The card editor stands to the right of the main window (the screen
// is 1280 wide), so that the behaviour dialog stays where the user can press its buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Editor_Controls.h"
#include "Program_Test.h"
#include "Random_Program_User.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"

using namespace program_test;

namespace {

class Grouped_In_A_Card_View : public Program_Test_In_Folder {
protected:
    Grouped_In_A_Card_View() : Program_Test_In_Folder("kelvo-grouped-in-a-card-view-", 1280, 1024) {}

    enum { Edit_Menu = 1, Duplicate_Entry = 8 };
    // The card editor's own menu bar.
    enum { Editor_Arrange_Menu = 2, Editor_Group_Entry = 3 };

    static Ov_Object View_Of_Card(const Ov_Object& card) { return card.Get_Object(Ov_OPERATES_ON); }
    static Ov_Object Region_Of_Card(const Ov_Object& card) { return View_Of_Card(card).Get_Object(VIEW_LOCATION); }
    static Ov_Object Editor_Of_Card(const Ov_Object& card) { return View_Of_Card(card).Get_Object(DIALOG); }

    // A card drawn at (200, 200) and opened in the card editor, which the user moves aside.
    Ov_Object Card_Open_In_Its_Editor()
    {
        program.Choose("Card");
        program.Drag({200, 200}, {240, 240});
        const Ov_Object card = Part_Of_Kind(Card_Proto);
        EXPECT_TRUE(card.Is_Valid());
        program.Double_Click(program.Centre_Of(card));
        EXPECT_TRUE(Editor_Of_Card(card).Is_Valid());
        Winapi_User_Move(Handle(Editor_Of_Card(card)), 680, 0);
        Settle();
        return card;
    }
    // A point of the card's view in the card editor that shows it.
    static Spot In_Card_Editor(const Ov_Object& card, POINT point)
    {
        const Ov_Object window = Editor_Of_Card(card);
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(View_Of_Card(card), point.x, point.y, window, x, y));
        return {Handle(window), {x, y}};
    }
    static void Click_In_Card_Editor(const Ov_Object& card, POINT point)
    {
        Press_At(In_Card_Editor(card, point));
        Release_At(In_Card_Editor(card, point));
    }
    // The entry of the card editor's own menu bar, chosen as from the main menu bar.
    static void Choose_In_Card_Editor(const Ov_Object& card, int bar_rank, int rank)
    {
        const Ov_Object title = Item(Item(Editor_Of_Card(card).Get_Object(PART), 0), bar_rank);
        Press_At(Middle_Of(title));
        const Ov_Object entry = Item(Ov_Pop_Up_Menu_Of(title.Get_Object(Ov_SUB_MENU)), rank);
        Move_To(Middle_Of(entry));
        Release_At(Middle_Of(entry));
    }

    // The things the card's face shows, and the things of its view it should show (those the
    // card's CONTENTS lists), each described with its parts at any depth.
    static std::vector<std::string> Face_Of(const Ov_Object& card)
    {
        std::vector<std::string> lines;
        ov_program_user::Describe_Parts(
            ov_program_user::Kept_Parts(card.Get_Object(VIEWER).Get_Object(VIEWER).Get(Ov_GRAPHICAL_PARTS)), 0, lines);
        return lines;
    }
    static std::vector<std::string> Shown_From_View_Of(const Ov_Object& card)
    {
        std::vector<std::string> lines;
        ov_program_user::Describe_Parts(ov_program_user::Kept_Parts(card.Get(CONTENTS)), 0, lines);
        return lines;
    }

    // Save As, New and Open: the drawing opened is the drawing saved, without an alert.
    void Expect_Opened_Again_As_Saved(const char* name)
    {
        const std::vector<std::string> saved = ov_program_user::Describe_Drawing(editor);
        Alerts_Of_File_Commands alerts;
        File(Save_As, name);
        Choose(0, New);
        File(Open, name);
        EXPECT_EQ(alerts.texts, std::vector<std::string>{});
        EXPECT_EQ(ov_program_user::Describe_Drawing(editor), saved);
    }
};

// The card's region grouped in the card editor, the card duplicated: the copy's view keeps its
// own region (the copy of the first card's), and the game with both cards opens again. (The
// copy's view took the first card's region, held by the other view, and the saved game did
// not open: "File does not contain valid data.")
TEST_F(Grouped_In_A_Card_View, ACardWhoseRegionIsGroupedDuplicatesAndTheGameOpensAgain)
{
    const Ov_Object card = Card_Open_In_Its_Editor();
    const Ov_Object region = Region_Of_Card(card);
    // The region's left edge, where the mouse picks it.
    Click_In_Card_Editor(card, {23, 90});
    Choose_In_Card_Editor(card, Editor_Arrange_Menu, Editor_Group_Entry);
    ASSERT_NE(region.Get_Owner(), View_Of_Card(card)) << "the region is grouped";
    ASSERT_TRUE(region.Is_Part_Of(View_Of_Card(card)));
    Winapi_User_Close(Handle(Editor_Of_Card(card)));
    Settle();

    program.Click(program.Centre_Of(card));
    Choose(Edit_Menu, Duplicate_Entry);
    const std::vector<Ov_Object> cards = Parts_Of_Kind(Card_Proto);
    ASSERT_EQ(cards.size(), 2u);
    for (const Ov_Object& one : cards) {
        EXPECT_TRUE(Region_Of_Card(one).Is_Part_Of(View_Of_Card(one))) << one;
        EXPECT_EQ(Face_Of(one), Face_Of(card)) << one;
    }

    Expect_Opened_Again_As_Saved("cards.kvo");
    EXPECT_EQ(Parts_Of_Kind(Card_Proto).size(), 2u);
}

// A click taught to group a rectangle of the card's view, run twice: each run makes a group
// on the card's face and then puts things into it. The face shows what the view holds, and
// the game opens again as it was saved. (The face kept showing the group as it was when it
// came onto the face, empty but for its own rectangle, while the view and the saved game held
// the groups nested inside it.)
TEST_F(Grouped_In_A_Card_View, AGroupATaughtClickMakesOnACardsFaceShowsWhatItHoldsAndOpensAgain)
{
    const Ov_Object card = Card_Open_In_Its_Editor();
    Click(ov_editor::Palette_Button({Editor_Of_Card(card).Get_Object(PALETTE)}, "Rect"));
    Drag(In_Card_Editor(card, {40, 60}), In_Card_Editor(card, {80, 100}));
    // The Click arrow on the card, clear of the rectangle on its face.
    const POINT on_the_card = program.In_Window({280, 330});
    program.Choose("Click");
    program.Click(on_the_card);
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    Click_In_Card_Editor(card, {60, 80});
    Choose_In_Card_Editor(card, Editor_Arrange_Menu, Editor_Group_Entry);
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), 0);

    program.Click_Mode(true);
    for (int run = 0; run < 2; ++run)
        program.Click(on_the_card);
    program.Click_Mode(false);
    ASSERT_FALSE(Shown_From_View_Of(card).empty());
    EXPECT_EQ(Face_Of(card), Shown_From_View_Of(card));

    Expect_Opened_Again_As_Saved("group.kvo");
    const Ov_Object opened = Part_Of_Kind(Card_Proto);
    EXPECT_EQ(Face_Of(opened), Shown_From_View_Of(opened));
}

}  // namespace
