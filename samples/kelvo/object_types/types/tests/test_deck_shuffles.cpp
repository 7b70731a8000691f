// Shuffling a deck from the program's generator: the new order, the command's record that
// keeps the old order, undo and redo, a one-card deck, and the card editor's menu item.

#include "Deck_Test.h"
#include "Scoped_Program_Random.h"
#include "Winapi_Test_State.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "events/Event_Prototypes.h"
#include "object_types/types/Deck_Shuffle.h"

using namespace deck_test;

namespace {

// Shuffles a deck by calling the method stored in the command of its editor row, then hands that
// command to Record, so that Undo and Redo have an entry to work on. The expected orders are fixed
// lists, so they hold only while the generator gives a test the same numbers and the code draws
// them in the same sequence. The clock is manual as well: a flash ends when Wait moves the time on
// and fires the due timers.
class Deck_Shuffle_Test : public Deck_Test {
protected:
    Ov_Object Shuffle_Command() const { return Row().Get_Object(SHUFFLE).Get_Object(Ov_COMMAND); }
    void Shuffle()
    {
        Ov_Object command = Shuffle_Command();
        Ov_Object_Method(command.Get(Ov_DO_METHOD))(command);
        Record(command);
    }
    // Lets the clock run on and the due timers fire.
    static void Wait(unsigned milliseconds)
    {
        Winapi_Advance_Clock(milliseconds);
        Ov_Fire_Timers();
    }
    bool Flashing() const { return bool(deck.Get(FLASH)); }
    Ov_Object Newest_Entry() const { return Ov_Object(Ov_Value_List(history.Get(Ov_COMMAND)).Get_First()); }

    ov_test::Scoped_Program_Random generator;
    ov_test::Scoped_Manual_Clock clock{100000};
};

TEST_F(Deck_Shuffle_Test, AShuffleDrawsTheOrderFromTheGeneratorAndUndoPutsTheOldOneBack)
{
    Give_Cards({"A", "B", "C", "D", "E"});
    testing::internal::CaptureStderr();
    Shuffle();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a deck has the slot its flash sets";
    EXPECT_EQ(Pages(), (Names{"B", "C", "E", "A", "D"}));
    EXPECT_TRUE(Flashing());
    Wait(301);
    EXPECT_FALSE(Flashing());
    Ov_Object command = Shuffle_Command();
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), deck);
    EXPECT_EQ(Names_In(command.Get(Ov_OLD_VALUE)), (Names{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(Names_In(command.Get(Ov_VALUE)), (Names{"B", "C", "E", "A", "D"}));
    ASSERT_EQ(History_Length(), 1);
    EXPECT_TRUE(Newest_Entry().Is_Instance_Of(Shuffle_Event));

    Undo();
    EXPECT_EQ(Pages(), (Names{"A", "B", "C", "D", "E"}));
    EXPECT_FALSE(Flashing()) << "undo does not flash";
    Redo();
    EXPECT_EQ(Pages(), (Names{"B", "C", "E", "A", "D"}));
    EXPECT_FALSE(Flashing()) << "redo does not flash";
    // This shuffle starts from the redone order B C E A D and goes on with the generator's next
    // numbers. The first one took the cards at 1, 2, 4, 0, 3 and this one takes those at 1, 3, 4,
    // 0, 2, which gives C A D B E.
    Shuffle();
    EXPECT_EQ(Pages(), (Names{"C", "A", "D", "B", "E"}));
}

TEST_F(Deck_Shuffle_Test, AOneCardDeckKeepsItsCardButFlashesAndDrawsANumber)
{
    Give_Cards({"only"});
    Shuffle();
    EXPECT_EQ(Pages(), (Names{"only"}));
    EXPECT_TRUE(Flashing());
    Wait(301);
    Ov_Object other = Deck_Proto.Create();
    drawing.Add_Part(other);
    // The helpers work on the member `deck`, so the second deck takes its place until the swap at
    // the end.
    std::swap(other, deck);
    Give_Cards({"A", "B", "C", "D", "E"});
    Shuffle();
    // The same five cards came out as B C E A D in the test above. The different order here shows
    // that shuffling the single card used up a number.
    EXPECT_EQ(Pages(), (Names{"C", "B", "A", "E", "D"}));
    Wait(301);
    std::swap(other, deck);
}

TEST_F(Deck_Shuffle_Test, TheMenuItemFindsItsDeckThroughTheObjectThatRanIt)
{
    Give_Cards({"A", "B", "C", "D", "E"});
    Ov_Object menu_holder = ROOT.Create("menu holder");
    menu_holder.Add(Ov_OPERATES_ON, deck);
    Ov_Object menu = ROOT.Create("menu");
    Ov_Object item = ROOT.Create("item");
    menu_holder.Add_Part(Ov_ITEMS, menu, Ov_SET_MAY_CREATE);
    menu.Add_Part(Ov_ITEM, item, Ov_SET_MAY_CREATE);
    Ov_Object command = Ov_Command.Create("shuffle menu command");
    // The command knows only the item that ran it. The deck is reached from there by way of the
    // menu and its holder, whose Ov_OPERATES_ON names it.
    command.Add(Ov_SAVED_OLD_OWNER, item);
    Ov_Object_Method(Ov_Value(shuffle_menu_do))(command);
    EXPECT_EQ(Pages(), (Names{"B", "C", "E", "A", "D"}));
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), deck);
    command.Destroy();
    menu_holder.Destroy();
}

}  // namespace
