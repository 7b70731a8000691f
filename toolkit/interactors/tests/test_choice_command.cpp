// The command of a choice: undo and redo swap the choice back and forth with the objects'
// SELECTED; the selective forms start from the interactor's choice as it is now; repeating
// on new objects chooses them (or, for the repeat-same interactor, the same choice again).

#include <sstream>

#include "Choice_Test.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Choice_Command.h"
#include "interactors/Ov_Inter_Trace.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Plays the undo handler's part by hand: clicks make the interactor fill its command, and the
// helpers call the methods in that command's slots directly. A test that needs an earlier command
// after further clicks works on a copy.
class Choice_Command_Test : public Choice_Test {
protected:
    // What an undo handler keeps of the command registered last: the interactor reuses its
    // command for the next choice, so a handler keeps a copy of every slot, the interactor
    // the command came from included.
    Ov_Object Kept_Command(const char* name)
    {
        Ov_Object kept = command.Copy_Without_Constraints(name);
        kept_commands.push_back(kept);
        return kept;
    }
    // This body runs before the base fixture is torn down, so the copies go while the fixture
    // still holds the objects they refer to.
    ~Choice_Command_Test() override
    {
        for (Ov_Object& kept : kept_commands)
            kept.Destroy();
    }

    // The methods in the command's slots, called as an undo handler calls them.
    static void Undo(const Ov_Object& command) { Ov_Object_Method(command.Get(Ov_UNDO_METHOD))(command); }
    static void Redo(const Ov_Object& command) { Ov_Object_Method(command.Get(Ov_REDO_METHOD))(command); }
    static void Selective_Undo(const Ov_Object& command)
    {
        Ov_Object_Method(command.Get(Ov_SELECTIVE_UNDO_METHOD))(command);
    }
    static void Repeat_Same(const Ov_Object& command)
    {
        Ov_Object_Method(command.Get(Ov_SELECTIVE_REPEAT_SAME_METHOD))(command);
    }
    static void Repeat_New(const Ov_Object& command, const Ov_Value& selection)
    {
        Ov_Selective_Repeat_New_Method(command.Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD))(command, selection, 99);
    }

    std::vector<Ov_Object> kept_commands;
};

TEST_F(Choice_Command_Test, UndoOfAToggleThatClearedRestoresTheObjectAndRedoClearsItAgain)
{
    Click(a);
    Click(a);
    ASSERT_EQ(Choice(), "-");
    // The undo swaps the command's values: before it VALUE is the cleared choice and OLD_VALUE is
    // a, after it VALUE is a. The redo swaps them back, so a further undo and redo end where they
    // began.
    Undo(command);
    EXPECT_EQ(Choice(), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a"));
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(command, Ov_VALUE)), "a");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(command, Ov_OBJECT_MODIFIED)), "a");
    Redo(command);
    EXPECT_EQ(Choice(), "-");
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
    Undo(command);
    Redo(command);
    EXPECT_EQ(Choice(), "-");
}

TEST_F(Choice_Command_Test, UndoOfAListToggleGivesBackTheListAndItsMarks)
{
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
    Click(a);
    Click(b);
    Click(c);
    // The three clicks give [a], [a b] and [a b c] in turn. The command knows just the last step,
    // so one undo takes off c alone.
    Undo(command);
    EXPECT_EQ(Choice(), "[a b]");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a", "b"));
    Redo(command);
    EXPECT_EQ(Choice(), "[a b c]");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a", "b", "c"));
}

TEST_F(Choice_Command_Test, UndoOfTheFirstChoiceGoesBackToNothing)
{
    Click(b);
    Undo(command);
    // With nothing chosen before, the command kept the empty list as its old value, so the undo
    // leaves "[]" here and not the "-" of a cleared choice.
    EXPECT_EQ(Choice(), "[]");
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
    Redo(command);
    EXPECT_EQ(Choice(), "b");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("b"));
}

TEST_F(Choice_Command_Test, SelectiveUndoStartsFromTheChoiceAsItIsNow)
{
    Click(a);
    Click(b);
    // Copied between the clicks, it holds a as OLD_VALUE and b as VALUE, and the click on c leaves
    // it as it is.
    Ov_Object a_to_b = Kept_Command("a_to_b");
    Click(c);
    Selective_Undo(a_to_b);
    EXPECT_EQ(Choice(), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a")) << "c, chosen after, is deselected";
    // The copy now remembers the choice it replaced, c, and not the b it was made with.
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(a_to_b, Ov_OLD_VALUE)), "c");
}

TEST_F(Choice_Command_Test, RepeatingChoosesTheSameObjectsOrTheNewOnes)
{
    Click(b);
    Ov_Object chose_b = Kept_Command("chose_b");
    Click(c);
    Repeat_Same(chose_b);
    EXPECT_EQ(Choice(), "b");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("b"));

    Repeat_New(chose_b, List_Of_Boxes({&a, &c}));
    EXPECT_EQ(Choice(), "[a c]");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a", "c"));
    // Repeating on new objects replaces the choice and does not toggle: c, already in [a c], stays
    // chosen when it is passed alone.
    Repeat_New(chose_b, c.To_Wrapper());
    EXPECT_EQ(Choice(), "c");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("c"));
}

TEST_F(Choice_Command_Test, TheRepeatSameInteractorRepeatsItsChoiceOnNewObjects)
{
    Ov_Object repeater = Choice_Interactor_Repeat_Same.Create("repeater");
    group.Add_Part(repeater);
    Settle();
    // With the fixture's interactor inactive, the clicks below are left to the repeater.
    choice.Set(Ov_ACTIVE, false);
    Click(a);
    // Kept_Command copies the fixture's command, so this copy is taken from the repeater's own and
    // added by hand to the list that the destructor goes through.
    Ov_Object chose_a = repeater.Get_Object(Ov_IMPLEMENTATION_COMMAND).Copy_Without_Constraints("chose_a");
    kept_commands.push_back(chose_a);
    Click(b);
    Repeat_New(chose_a, c.To_Wrapper());
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(repeater, Ov_VALUE)), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a"));
}

TEST_F(Choice_Command_Test, ATracedUndoSaysWhatItSets)
{
    struct Trace_Guard {
        ~Trace_Guard() { Ov_Stop_Inter_Trace(); }
    } guard;
    Click(a);
    Click(b);
    ::testing::internal::CaptureStdout();
    // Traced from here on, after the clicks, so that the output holds the undo and not the two
    // choices.
    Ov_Add_Inter_Trace_Object(choice);
    Undo(command);
    std::string trace = ::testing::internal::GetCapturedStdout();
    // The marks change first, then the command's two values, and the interactor's VALUE last.
    EXPECT_THAT(trace, HasSubstr("Undo of command <internal>\n"
                                 "++ Object <choice> setting Ov_SELECTED of <b> to false\n"
                                 "++ Object <choice> setting Ov_SELECTED of <a> to true\n"
                                 "++ Object <choice> setting OLD_VALUE of <internal> to <b>\n"
                                 "++ Object <choice> setting VALUE of <internal> to <a>\n"
                                 "++ Object <choice> setting VALUE of <choice> to <a>\n"));
}

TEST_F(Choice_Command_Test, AChoiceOfAnotherKindInTheCommandEndsTheProgram)
{
    Click(a);
    Ov_Object broken = Kept_Command("broken");
    broken.Set(Ov_VALUE, 5);
    EXPECT_OV_FATAL(Undo(broken), ov_test::Fatal_Text_After("** Orvane Error: Bad type int in VALUE of command "
                                                            "<broken>\n"));
    // Zero counts as no choice and passes, which lets the undo get as far as the bad OLD_VALUE.
    broken.Set(Ov_VALUE, 0);
    broken.Set(Ov_OLD_VALUE, 2.5f);
    EXPECT_OV_FATAL(Undo(broken), ov_test::Fatal_Text_After("** Orvane Error: Bad type float in OLD_VALUE of "
                                                            "command <broken>\n"));
    // Without SET_SELECTED nothing is marked, and what is taken is not looked at.
    choice.Set(Ov_SET_SELECTED, false);
    Undo(broken);
    EXPECT_EQ(float(Ov_Lenient_Value(choice, Ov_VALUE)), 2.5f);
}

}  // namespace
