// Set_Property: the palette's value given to the selection, undone to each object's own
// value, redone, kept out of the history with nothing selected, applied to the parts of a
// created group, and a palette showing nothing.

#include "Editing_Test.h"
#include "Winapi_Test_State.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Set_Property_Command.h"
#include "platform_windows/Ov_Style.h"

using namespace editing_test;

namespace {

// Gives p1 a red fill and p2 a blue one, with a green swatch unlike both. After a run both objects
// must be green, and an undo that restored one shared value would fail for one of the two.
class Set_Property : public Editing_Test {
protected:
    Set_Property()
    {
        green = Ov_Style(0.0, 1.0, 0.0);
        red = Ov_Style(1.0, 0.0, 0.0);
        blue = Ov_Style(0.0, 0.0, 1.0);
        swatch = ROOT.Create("green_swatch");
        swatch.Add(Ov_FILL_STYLE, green.To_Wrapper());
        palette = ROOT.Create("palette");
        palette.Add(Ov_VALUE, swatch);
        p1.Set(Ov_FILL_STYLE, red.To_Wrapper());
        p2.Set(Ov_FILL_STYLE, blue.To_Wrapper());
    }
    ~Set_Property() override
    {
        palette.Destroy();
        swatch.Destroy();
    }

    // Hands the palette to the command through SAVED_OLD_OWNER; the value applied is then found
    // through the palette's VALUE, here the swatch and its green fill.
    Ov_Object Property_Command()
    {
        Ov_Object command = Command_Of(Set_Property_Command);
        command.Set(Ov_SAVED_OLD_OWNER, palette);
        return command;
    }
    static Ov_Style Fill_Of(const Ov_Object& object) { return Ov_Style(object.Get(Ov_FILL_STYLE)); }

    Ov_Style green, red, blue;
    Ov_Object swatch, palette;
};

TEST_F(Set_Property, GivesTheSelectionThePalettesValueWithUndoAndRedo)
{
    Select({p1, p2});
    Run(Property_Command());
    EXPECT_EQ(Fill_Of(p1), green);
    EXPECT_EQ(Fill_Of(p2), green);
    // Two objects changed by one run make a single entry, so the one Undo below must restore both.
    ASSERT_EQ(History().size(), 1u);
    Undo();
    EXPECT_EQ(Fill_Of(p1), red);
    EXPECT_EQ(Fill_Of(p2), blue);
    Redo();
    EXPECT_EQ(Fill_Of(p1), green);
    EXPECT_EQ(Fill_Of(p2), green);
}

TEST_F(Set_Property, WithNothingSelectedNothingIsRecorded)
{
    Run(Property_Command());
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Fill_Of(p1), red);
}

TEST_F(Set_Property, ACreatedGroupHasItsPartsChangedNotItself)
{
    Ov_Object made = Ov_Group.Create("made");
    made.Add(Ov_CREATED_GROUP, true);
    // Moves p1 out of the fixture's group into the new one, which then takes its place inside that
    // group.
    group.Remove_Part(p1);
    made.Add_Part(p1);
    group.Add_Part(made);
    Select({made});
    Run(Property_Command());
    EXPECT_EQ(Fill_Of(p1), green);
    EXPECT_FALSE(made.Get(Ov_FILL_STYLE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Is_Valid());
    // The entry names the part that was changed, not the selected group.
    EXPECT_EQ(Names_In(History()[0].Get(Ov_OBJECT_MODIFIED)), Names{"p1"});
}

TEST_F(Set_Property, APaletteShowingNothingBeepsAndChangesNothing)
{
    palette.Set(Ov_VALUE, 0);
    Select({p1});
    // The count is compared with its value before the run, so beeps counted earlier do not matter.
    int beeps = Winapi_Beep_Count();
    Run(Property_Command());
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(Fill_Of(p1), red);
    EXPECT_TRUE(History().empty());
}

}  // namespace
