// The row of page-flip buttons: flipping with undo, the lid, and the arrows' switch to
// reshuffling.

#include "Deck_Test.h"
#include "commands/editing/Ov_Selection_Method_Types.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Graphics_Styles.h"

using namespace deck_test;

namespace {

// Runs the flip command for the arrow ("left" is the first item of the arrows) and records it.
class Page_Flip_Test : public Deck_Test {
protected:
    // Sets the chosen arrow item as the command's Ov_VALUE, calls the do method directly, then
    // records the command, which is what gives Undo and Redo something to work on. Running the
    // command replaces the item in Ov_VALUE with the new card index.
    void Flip(int arrow_index)
    {
        Ov_Object command = Flip_Command();
        command.Set(Ov_VALUE, Ov_Value_List(Arrows().Get(Ov_ITEMS)).Get_Nth(arrow_index));
        Ov_Object_Method(command.Get(Ov_DO_METHOD))(command);
        Record(command);
    }
    Ov_Object Lid() const { return Ov_Object(Ov_Value_List(Row().Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0)); }
};

TEST_F(Page_Flip_Test, LeftShowsTheNextCardAndRightThePreviousOneAroundTheEnds)
{
    Give_Cards({"A", "B", "C"});
    // Three cards have indices 0 to 2, so a step left from 2 wraps to 0, and the command keeps 2
    // as its old value.
    deck.Set(Ov_VALUE, 2);
    Flip(0);
    EXPECT_EQ(Index(), 0) << "left on the last card";
    Ov_Object command = Flip_Command();
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), deck);
    EXPECT_EQ(int(command.Get(Ov_OLD_VALUE)), 2);
    EXPECT_EQ(int(command.Get(Ov_VALUE)), 0);
    EXPECT_EQ(Names_In(Book().Get(Ov_GRAPHICAL_PARTS)), (Names{"A"}));
    Flip(1);
    EXPECT_EQ(Index(), 2) << "right on the first card";
    EXPECT_EQ(History_Length(), 2);
    // The history holds 2 to 0, then 0 to 2. Two undos walk back through 0 to 2, and the redo
    // repeats the first flip, ending on 0.
    Undo();
    EXPECT_EQ(Index(), 0);
    Undo();
    EXPECT_EQ(Index(), 2);
    Redo();
    EXPECT_EQ(Index(), 0);
}

TEST_F(Page_Flip_Test, TheClosedLidShowsItsPictureAndRefusesDrops)
{
    Ov_Object lid_command = Lid().Get_Object(Ov_COMMAND);
    EXPECT_STREQ(lid_command.Get_Object(Ov_LABEL).Get_Name(), "open_lid");
    // One command toggles the lid both ways. Its label names the state the lid is in, not the
    // action to come: "close_lid" goes with a false Ov_ACTIVE_2.
    Ov_Object_Method(lid_command.Get(Ov_DO_METHOD))(lid_command);
    EXPECT_FALSE(bool(deck.Get(Ov_ACTIVE_2)));
    EXPECT_STREQ(lid_command.Get_Object(Ov_LABEL).Get_Name(), "close_lid");
    Ov_Object target = Drop_Target();
    EXPECT_FALSE(Ov_Drop_Target_Interim_Do_Method(target.Get(Ov_DROP_TARGET_TEST))(target, List_Of({Card_Named("A")})));
    Ov_Object_Method(lid_command.Get(Ov_DO_METHOD))(lid_command);
    EXPECT_STREQ(lid_command.Get_Object(Ov_LABEL).Get_Name(), "open_lid");
}

TEST_F(Page_Flip_Test, WhileReshuffleIsActiveTheArrowsTurnGreenAndRunTheReshuffle)
{
    Ov_Object reshuffle = Arrows().Get_Object(RESHUFFLE_COMMAND);
    ASSERT_TRUE(reshuffle.Is_Instance_Of(Reshuffle_Command));
    EXPECT_EQ(reshuffle.Get_Object(Ov_OBJECT_MODIFIED), deck);
    EXPECT_EQ(Arrows().Get_Object(Ov_COMMAND), Flip_Command());
    // Only the deck's flag is set here; the arrows' colour and command both follow from it.
    // Clearing it brings the flip command back.
    deck.Set(RESHUFFLE_ACTIVE, true);
    EXPECT_EQ(Arrows().Get(Ov_FILL_STYLE), Ov_Value(Ov_Motif_Light_Green.To_Wrapper()));
    EXPECT_EQ(Arrows().Get_Object(Ov_COMMAND), reshuffle);
    deck.Set(RESHUFFLE_ACTIVE, false);
    EXPECT_EQ(Arrows().Get(Ov_FILL_STYLE), Ov_Value(Ov_Motif_Gray.To_Wrapper()));
    EXPECT_EQ(Arrows().Get_Object(Ov_COMMAND), Flip_Command());
}

}  // namespace
