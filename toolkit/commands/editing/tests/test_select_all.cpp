// Select All: what it selects and keeps, when it is recorded, and its undo on the widget it
// found, however it was run.

#include <string>
#include <vector>

#include "Moving_Test.h"
#include "Scoped_Value.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/editing/Ov_Select_All.h"
#include "objects/Ov_Parts_To_Save.h"
#include "platform_windows/Ov_Input_Char.h"

using namespace selection_test;

namespace {

using Names = std::vector<std::string>;

class Select_All : public Moving_Test {
protected:
    Select_All() { command = Select_All_Command.Create("select_all"); }
    ~Select_All() override
    {
        if (command.Is_Valid())
            command.Destroy();
    }
    void Run() { Ov_Execute_Command(command, Part(Ov_INTERACTOR)); Settle(); }

    Ov_Object command;
};

TEST_F(Select_All, OnAnEmptyGroupItSelectsNothingAndKeepsTheSelectionBefore)
{
    Ov_Object elsewhere = Rectangle_In(top, "elsewhere", 200, 150, 10, 10);
    Select({elsewhere});
    command.Set(Ov_SELECTION_WIDGET, widget);
    Run();
    EXPECT_EQ(Selected(), Names{});
    EXPECT_EQ(Names_In(command.Get(Ov_VALUE)), Names{});
    EXPECT_EQ(Names_In(command.Get(Ov_OLD_VALUE)), Names{"elsewhere"});
    EXPECT_FALSE(command.Get_Object(Ov_OBJECT_MODIFIED).Is_Valid());
    EXPECT_EQ(command.Get(Ov_LABEL), Ov_Value("Select All"));
    EXPECT_EQ(Ov_Input_Char(command.Get(Ov_ACCELERATOR)).As_Long_String(), "CONTROL_a");
}

TEST_F(Select_All, ItIsRecordedOnlyWhenTheWidgetsSelectionsAre)
{
    Ov_Object p1 = Rectangle("P1", 10, 10, 20, 20);
    Ov_Object p2 = Rectangle("P2", 40, 10, 20, 20);
    Select({p2});

    // Named directly, it runs below the widget's COMMAND's parent, -1: not recorded.
    command.Set(Ov_SELECTION_WIDGET, widget);
    EXPECT_EQ(command.Get(Ov_IMPLEMENTATION_PARENT), Ov_Value(-1));
    Run();
    EXPECT_EQ(Selected(), (Names{"P1", "P2"}));
    EXPECT_TRUE(History().empty());

    // Found through the SELECTION_WIDGET of what ran it, B in another group: recorded, and
    // its undo goes to the widget, not to B's owner.
    Select({p2});
    Ov_Object other = Ov_Group.Create("other");
    other.Add(Ov_VALUE, "untouched");
    Ov_Object b = Rectangle_In(other, "B", 0, 0, 10, 10);
    b.Add(Ov_SELECTION_WIDGET, widget);
    top.Add_Part(other);
    command.Set(Ov_SELECTION_WIDGET, 0);
    command.Set(Ov_SAVED_OLD_OWNER, b, Ov_SET_MAY_CREATE);
    EXPECT_FALSE(command.Get(Ov_IMPLEMENTATION_PARENT).Is_Valid());
    Run();
    EXPECT_EQ(Selected(), (Names{"P1", "P2"}));
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].Get(Ov_LABEL), Ov_Value("Select All"));
    Call(Ov_PERFORM_UNDO);
    EXPECT_EQ(Selected(), Names{"P2"});
    EXPECT_EQ(other.Get(Ov_VALUE), Ov_Value("untouched"));
    Call(Ov_PERFORM_REDO);
    EXPECT_EQ(Selected(), (Names{"P1", "P2"}));
}

// A program's passing feedback among the parts (what its hook leaves out of documents) is no
// object of the user's: selecting it would let Copy and Paste make it a part of the drawing.
TEST_F(Select_All, ItLeavesOutWhatDocumentsLeaveOut)
{
    Ov_Object p1 = Rectangle("P1", 10, 10, 20, 20);
    static Ov_Object feedback;
    feedback = Rectangle("feedback", 40, 10, 20, 20);
    Ov_Object p2 = Rectangle("P2", 70, 10, 20, 20);
    ov_test::Scoped_Value<Ov_Part_Left_Out_Procedure*> left_out{
        Ov_Part_Left_Out_Of_Documents, [](const Ov_Object& part) { return part == feedback; }};
    command.Set(Ov_SELECTION_WIDGET, widget);
    Run();
    EXPECT_EQ(Selected(), (Names{"P1", "P2"}));
    EXPECT_EQ(Names_In(command.Get(Ov_VALUE)), (Names{"P1", "P2"}));
}

}  // namespace
