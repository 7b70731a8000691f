// A saved game with one of its numbers at an end of the 32-bit range, as a damaged disk or a
// hand edit leaves it: a shape's place or size, a widget's place, a string box's width, a
// card's place and its view's region, what lies on a card's face, a deck and the card in it,
// the place a learnt behaviour moves and grows the ball to, the place the behaviour was
// first shown in. Each
// such game opens, takes a click, a grow and a move in select mode on the thing changed, runs
// its behaviour at a click in mouse mode and in run mode, and is saved; the sanitizers watch
// every sum.

#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Editor_Controls.h"
#include "Program_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "object_types/base/Object_Kinds.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "shell/Run_Mode.h"

using namespace program_test;

namespace {

constexpr long long Int_Min = std::numeric_limits<int>::min();
constexpr long long Int_Max = std::numeric_limits<int>::max();

class Extreme_Numbers_In_A_Game : public Program_Test_In_Folder {
protected:
    Extreme_Numbers_In_A_Game() : Program_Test_In_Folder("kelvo-extreme-numbers-") {}

    void Draw(const char* tool, POINT from, POINT to)
    {
        program.Choose(tool);
        program.Drag(In_View(from.x, from.y), In_View(to.x, to.y));
    }
    static int Left(const Ov_Object& object) { return int(object.Get(Ov_LEFT)); }

    // One of each kind of thing a game holds, apart in the application's window: a
    // rectangle, a text, a line, a button, a timer, a string box, a card with a rectangle on
    // its face, a deck (beside the window) holding a card, and a ball whose click moves it 60
    // to the right and grows it by 10. The ball is put back, and the game saved as "game.kvo".
    void Make_Game()
    {
        Draw("Rect", {20, 20}, {80, 60});
        Draw("Text", {100, 20}, {160, 40});
        Draw("Line", {180, 20}, {240, 60});
        Draw("Button", {20, 80}, {80, 110});
        Draw("Timer Widget", {100, 80}, {160, 140});
        Draw("String_Box", {20, 240}, {140, 260});
        Draw("Card", {180, 80}, {220, 120});
        Draw("Deck", {320, 20}, {360, 60});
        Draw("Card", {180, 240}, {220, 280});
        program.Click_Mode(false);
        program.Click(program.In_Window(In_View(200, 260)));
        program.Drag(In_View(200, 260), In_View(380, 100));
        ASSERT_EQ(Ov_Value_List(Part_Of_Kind(Deck_Proto).Get_Object(FLIP_BOOK).Get(Ov_GRAPHICAL_PARTS)).Length(), 1);
        Draw_On_The_Face_Of(Part_Of_Kind(Card_Proto));
        Draw("Circle", {20, 160}, {60, 200});
        const Ov_Object ball = Part_Of_Kind(Arc_Proto);
        program.Choose("Click");
        program.Click(program.In_Window(In_View(40, 180)));
        ASSERT_TRUE(program.Click_Button("Do Something!"));
        program.Click_Mode(false);
        program.Click(program.In_Window(In_View(26, 180)));
        program.Drag(In_View(26, 180), In_View(86, 180));
        program.Drag(In_View(119, 199), In_View(129, 209));
        ASSERT_TRUE(program.Click_Button("Done"));
        program.Drag(In_View(86, 180), In_View(26, 180));
        ASSERT_EQ(Left(ball), In_View(20, 0).x);
        ASSERT_EQ(int(ball.Get(Ov_WIDTH)), 50);
        // The click that Play gives the ball in mouse mode runs the behaviour.
        program.Click_Mode(true);
        program.Click(program.In_Window(In_View(45, 185)));
        ASSERT_EQ(Left(ball), In_View(80, 0).x);
        ASSERT_TRUE(program.Undo());
        ASSERT_EQ(Left(ball), In_View(20, 0).x);
        program.Click_Mode(false);
        File(Save_As, "game.kvo");
    }
    // The card opened in its editor, a rectangle drawn on its face, the editor closed.
    void Draw_On_The_Face_Of(const Ov_Object& card)
    {
        program.Double_Click(program.Centre_Of(card));
        const Ov_Object card_editor = card.Get_Object(Ov_OPERATES_ON).Get_Object(DIALOG);
        ASSERT_TRUE(card_editor.Is_Valid());
        Click(ov_editor::Palette_Button({card_editor.Get_Object(PALETTE)}, "Rect"));
        auto in_face = [&](POINT point) {
            int x = 0, y = 0;
            EXPECT_TRUE(Ov_Translate_Coordinates(card.Get_Object(Ov_OPERATES_ON), point.x, point.y, card_editor, x, y));
            return Spot{Handle(card_editor), {x, y}};
        };
        Drag(in_face({40, 60}), in_face({90, 100}));
        Winapi_User_Close(Handle(card_editor));
        Settle();
    }

    // Where the thing of that kind lay in the game made: its top left corner (a line's first
    // end), which a handle of the selected thing covers, and its middle.
    struct Place {
        POINT corner, middle;
    };
    Place Place_Of(const Ov_Object& kind) const
    {
        const Ov_Object thing = Part_Of_Kind(kind);
        const int left = Left(thing), top = int(thing.Get(Ov_TOP));
        const POINT middle{left + int(thing.Get(Ov_WIDTH)) / 2, top + int(thing.Get(Ov_HEIGHT)) / 2};
        if (thing.Is_Instance_Of(Ov_Line))
            return {{int(thing.Get(Ov_X1)), int(thing.Get(Ov_Y1))}, middle};
        return {{left, top}, middle};
    }

    // What a person does with the game: in select mode, a click where the thing was, a drag
    // of its top left handle outwards, a drag from its middle and a click on empty space; a
    // click on the ball in mouse mode, which runs its behaviour, and on the place the ball is
    // moved to; the same two clicks in run mode (View > Hide Windows), and its window closed.
    void Play(const Place& place)
    {
        program.Click_Mode(false);
        const POINT at = place.corner, middle = place.middle;
        program.Click(program.In_Window(middle));
        program.Drag({at.x + 2, at.y + 2}, {at.x - 8, at.y - 8});
        program.Drag(middle, {middle.x + 10, middle.y + 10});
        program.Click(program.In_Window(In_View(280, 340)));

        const POINT ball = In_View(45, 185), moved = In_View(105, 185);
        program.Click_Mode(true);
        program.Click(program.In_Window(ball));
        program.Click(program.In_Window(moved));
        program.Click_Mode(false);

        Choose(View_Menu, Hide_Windows);
        ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
        for (POINT point : {ball, moved}) {
            Press_At(In_Drawing(point));
            Release_At(In_Drawing(point));
        }
        Winapi_User_Close(Handle(Run_Frame_Window));
        Settle();
    }
};

TEST_F(Extreme_Numbers_In_A_Game, EachOpensIsPlayedRunAndSaved)
{
    struct Number {
        const char* what;
        const char* marker;      // the document's line that the number follows
        int nth;                 // which int item after that line
        const Ov_Object& thing;  // the kind of the drawing's part played with in select mode
    };
    const Number numbers[] = {
        {"a rectangle's LEFT", "PRECTANGLE", 1, Rectangle_Proto},
        {"a rectangle's TOP", "PRECTANGLE", 2, Rectangle_Proto},
        {"a rectangle's WIDTH", "PRECTANGLE", 3, Rectangle_Proto},
        {"a rectangle's HEIGHT", "PRECTANGLE", 4, Rectangle_Proto},
        {"a ball's LEFT", "PARC1", 1, Arc_Proto},
        {"a ball's TOP", "PARC1", 2, Arc_Proto},
        {"a ball's WIDTH", "PARC1", 3, Arc_Proto},
        {"a ball's HEIGHT", "PARC1", 4, Arc_Proto},
        {"a line's first x", "PLINE", 1, Line_Proto},
        {"a line's first y", "PLINE", 2, Line_Proto},
        {"a line's second x", "PLINE", 3, Line_Proto},
        {"a line's second y", "PLINE", 4, Line_Proto},
        {"a text's LEFT", "PTEXT1", 1, Text_Proto},
        {"a text's TOP", "PTEXT1", 2, Text_Proto},
        {"a button's LEFT", "PBUTTON", 1, Button_Proto},
        {"a button's TOP", "PBUTTON", 2, Button_Proto},
        {"a string box's LEFT", "PSTRING", 1, String_Proto},
        {"a string box's TOP", "PSTRING", 2, String_Proto},
        {"a string box's WIDTH", "PSTRING", 3, String_Proto},
        {"a timer's LEFT", "TIMER", 1, Timer_Proto},
        {"a timer's TOP", "TIMER", 2, Timer_Proto},
        {"a card's LEFT", "CARD3", 1, Card_Proto},
        {"a card's TOP", "CARD3", 2, Card_Proto},
        {"a card view's LEFT", "PCARD_VIEW1", 1, Card_Proto},
        {"a card view's TOP", "PCARD_VIEW1", 2, Card_Proto},
        {"a card view's WIDTH", "PCARD_VIEW1", 3, Card_Proto},
        {"a card view's HEIGHT", "PCARD_VIEW1", 4, Card_Proto},
        {"the LEFT of a rectangle on a card's face", "PCARD_VIEW1", 5, Card_Proto},
        {"the TOP of a rectangle on a card's face", "PCARD_VIEW1", 6, Card_Proto},
        {"the WIDTH of a rectangle on a card's face", "PCARD_VIEW1", 7, Card_Proto},
        {"the HEIGHT of a rectangle on a card's face", "PCARD_VIEW1", 8, Card_Proto},
        {"a deck's LEFT", "DECK", 1, Deck_Proto},
        {"a deck's TOP", "DECK", 2, Deck_Proto},
        {"the LEFT of a card in a deck", "DECK", 3, Deck_Proto},
        {"the TOP of a card in a deck", "DECK", 4, Deck_Proto},
        {"the LEFT of a card view in a deck", "DECK", 5, Deck_Proto},
        {"the TOP of a card view in a deck", "DECK", 6, Deck_Proto},
        {"the WIDTH of a card view in a deck", "DECK", 7, Deck_Proto},
        {"the HEIGHT of a card view in a deck", "DECK", 8, Deck_Proto},
        {"the LEFT the behaviour moves the ball to", "LOCATION1", 1, Arc_Proto},
        {"the TOP the behaviour moves the ball to", "LOCATION1", 2, Arc_Proto},
        {"the WIDTH the behaviour grows the ball to", "LOCATION1", 3, Arc_Proto},
        {"the HEIGHT the behaviour grows the ball to", "LOCATION1", 4, Arc_Proto},
        {"the ball's LEFT where the behaviour was shown", "LEFT", 1, Arc_Proto},
        {"the ball's TOP where the behaviour was shown", "TOP", 1, Arc_Proto},
        {"the ball's WIDTH where the behaviour was shown", "WIDTH", 1, Arc_Proto},
        {"the ball's HEIGHT where the behaviour was shown", "HEIGHT", 1, Arc_Proto},
    };
    Make_Game();
    std::vector<Place> places;
    for (const Number& number : numbers)
        places.push_back(Place_Of(number.thing));
    const std::string saved = File_Text("game.kvo");
    Alerts_Of_File_Commands alerts;
    for (std::size_t row = 0; row < std::size(numbers); ++row)
        for (long long value : {Int_Min, Int_Max}) {
            const Number& number = numbers[row];
            SCOPED_TRACE(std::string(number.what) + " at " + std::to_string(value));
            const std::string edited = With_Number(saved, number.marker, number.nth, value);
            ASSERT_FALSE(edited.empty());
            std::ofstream("edited.kvo", std::ios::binary) << edited;
            testing::internal::CaptureStderr();
            File(Open, "edited.kvo");
            EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("** Document")))
                << "opened whole";
            ASSERT_TRUE(Part_Of_Kind(Arc_Proto).Is_Valid()) << "opened";
            Play(places[row]);
            Choose(0, Save);
            EXPECT_NE(File_Text("edited.kvo"), edited) << "saved as played";
            EXPECT_THAT(alerts.texts, testing::IsEmpty()) << "opened and saved";
            alerts.texts.clear();
        }
}

}  // namespace
