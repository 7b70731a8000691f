// Choice and one-shot interactors: the interim highlight that follows the mouse, the choice
// by each HOW_SET, FIRST_ONE_ONLY and SET_SELECTED, the one-shot's choice on the press, the
// command registered for undo, the misuse that ends the program, and the module.

#include <algorithm>

#include "Choice_Test.h"
#include "Scoped_Value.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Choice_Command.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_String.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// [SECTION] The interim highlight

TEST_F(Choice_Test, ThePressHighlightsTheObjectUnderTheMouseAndTheHighlightFollowsIt)
{
    Down(a);
    EXPECT_TRUE(Highlighted(a));
    Move(b);
    EXPECT_FALSE(Highlighted(a));
    EXPECT_TRUE(Highlighted(b));
    // Leaving the objects takes the highlight away but does not end the interaction: moving on to
    // c highlights it without another press.
    Move_To_Background();
    EXPECT_FALSE(Highlighted(b)) << "outside, nothing is highlighted";
    Move(c);
    EXPECT_TRUE(Highlighted(c));
    Up(c);
    EXPECT_FALSE(Highlighted(c));
    EXPECT_EQ(Choice(), "c");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("c"));
}

TEST_F(Choice_Test, ReleasingOutsideAbortsWithoutAChoiceOrAHighlight)
{
    Click(a);
    Down(b);
    Move_To_Background();
    // Forgets the commands that the click on a registered, so that the check below sees just what
    // the release did.
    actions.clear();
    Up_On_Background();
    EXPECT_EQ(State(choice), Ov_INTER_WAITING);
    EXPECT_EQ(Choice(), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a"));
    EXPECT_FALSE(Highlighted(b));
    EXPECT_THAT(actions, IsEmpty()) << "no command registered";
}

TEST_F(Choice_Test, TheAbortEventTakesTheHighlightAway)
{
    Down(a);
    // The abort comes with the mouse still over a, so it is the abort itself that takes the
    // highlight away, not leaving the box.
    Send(window, "CONTROL_g", Middle_X(a), 20);
    EXPECT_FALSE(Highlighted(a));
    EXPECT_EQ(Choice(), "-");
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(Choice_Test, WithFirstOneOnlyNoOtherObjectIsHighlightedAndReleasingThereChoosesNothing)
{
    choice.Set(Ov_FIRST_ONE_ONLY, true);
    // c is chosen beforehand to tell an emptied choice from one left alone. A release over b still
    // stops the interactor, with nothing to choose, whereas a release on the background aborts it
    // and keeps the old choice.
    Click(c);
    Down(a);
    EXPECT_TRUE(Highlighted(a));
    Move(b);
    EXPECT_FALSE(Highlighted(a));
    EXPECT_FALSE(Highlighted(b));
    Move(a);
    EXPECT_TRUE(Highlighted(a)) << "back over the first one";
    Move(b);
    Up(b);
    EXPECT_FALSE(Highlighted(b));
    EXPECT_EQ(Choice(), "-") << "the interim choice was empty, so toggling cleared the old one";
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
}

// [SECTION] The choice by HOW_SET

TEST_F(Choice_Test, TogglingTheChosenObjectAgainClearsTheChoiceAndItsSelected)
{
    EXPECT_EQ(Ov_Choice_How_Set(Ov_Lenient_Value(choice, Ov_HOW_SET)), Ov_CHOICE_TOGGLE);
    Click(a);
    EXPECT_EQ(Choice(), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a"));
    Click(b);
    EXPECT_EQ(Choice(), "b");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(choice, Ov_OLD_VALUE)), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("b"));
    Click(b);
    EXPECT_EQ(Choice(), "-");
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
}

TEST_F(Choice_Test, SetChoosesEvenTheChosenObjectAndClearEmptiesTheChoice)
{
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    Click(a);
    Click(a);
    EXPECT_EQ(Choice(), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a"));
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_CLEAR));
    // The clicked object makes no difference in this mode: b is not the chosen one, yet a is
    // deselected and b is not marked.
    Click(b);
    EXPECT_EQ(Choice(), "-");
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
}

TEST_F(Choice_Test, AListToggleAddsAndRemovesObjectsDownToTheEmptyList)
{
    Click(a);
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
    // The choice is still the bare object a, made in toggle mode. The first list toggle turns it
    // into a list and adds b, while OLD_VALUE keeps the bare a and not a list of one.
    Click(b);
    EXPECT_EQ(Choice(), "[a b]");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a", "b"));
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(choice, Ov_OLD_VALUE)), "a");
    Click(c);
    EXPECT_EQ(Choice(), "[a b c]");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(choice, Ov_OLD_VALUE)), "[a b]") << "the old list was not changed in place";
    // From [a b c] the two clicks leave [b c] and then [b]; a list of one stays a list.
    Click(a);
    Click(c);
    EXPECT_EQ(Choice(), "[b]");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("b"));
    Click(b);
    EXPECT_EQ(Choice(), "[]");
    EXPECT_FALSE(Ov_Lenient_Value(choice, Ov_VALUE).Is_Valid());
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
}

TEST_F(Choice_Test, AListToggleOfTheChosenObjectItselfEmptiesTheList)
{
    Click(a);
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
    // VALUE holds a itself here, not a list. It is treated as a list of one, so taking a out
    // leaves "[]" and not the "-" that toggle mode gives.
    Click(a);
    EXPECT_EQ(Choice(), "[]");
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
}

TEST_F(Choice_Test, SwitchingFromAListToSetKeepsOneObjectAndDeselectsTheOthers)
{
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
    Click(a);
    Click(b);
    Click(c);
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    Click(b);
    EXPECT_EQ(Choice(), "b");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("b"));
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(choice, Ov_OLD_VALUE)), "[a b c]");

    // Clearing a list deselects every member.
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_LIST_TOGGLE));
    // Makes a list again, of b and a, so that the clear has two members to deselect.
    Click(a);
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_CLEAR));
    Click(a);
    EXPECT_EQ(Choice(), "-");
    EXPECT_THAT(Selected_Boxes(), IsEmpty());
}

TEST_F(Choice_Test, DeselectingAListSurvivesSettingsThatChangeTheList)
{
    // The debugging tools' slot hook runs at once, inside the walk over the members, and
    // here empties the choice and destroys the last member.
    static Ov_Object* watched_choice;
    static Ov_Object* doomed;
    // The hook is a plain function pointer, so its lambda can capture nothing and reaches the
    // objects through static pointers. They are assigned here because an initialiser would run
    // just once, and a repeated run of the test would find them pointing at an earlier fixture.
    watched_choice = &choice;
    doomed = &c;
    choice.Set(Ov_VALUE, List_Of_Boxes({&a, &b, &c}));
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    {
        ov_test::Scoped_Value<Ov_Slot_Hook_Procedure*> hook(Ov_Slot_Hook, [](Ov_Slot slot, int) {
            // Acts on the first SELECTED that is set and does nothing once c is gone. The VALUE
            // set below has another key, so the hook does not set itself off again.
            if (slot.Get_Key() != Ov_SELECTED || !doomed->Is_Valid())
                return;
            watched_choice->Set(Ov_VALUE, 0);
            doomed->Destroy();
        });
        // Once the hook has run, VALUE no longer holds the list and c is destroyed. The walk
        // therefore needs its own hold on the list and must cope with a member that is no longer
        // valid.
        Click(b);
    }
    EXPECT_EQ(Choice(), "b");
    EXPECT_FALSE(c.Is_Valid());
    EXPECT_FALSE(Selected(a));
}

// [SECTION] SET_SELECTED and the commands

TEST_F(Choice_Test, WithoutSetSelectedTheValuesAndCommandsChangeButNoObjectIsMarked)
{
    choice.Set(Ov_SET_SELECTED, false);
    Down(a);
    Move(b);
    Up(b);
    Click(c);
    EXPECT_EQ(Choice(), "c");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(command, Ov_VALUE)), "c");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(command, Ov_OLD_VALUE)), "b");
    for (const Ov_Object* box : {&a, &b, &c}) {
        EXPECT_EQ(Ov_Lenient_Value(*box, Ov_SELECTED).Get_Tag(), Ov_ZERO_TAG) << Name_Of(*box);
        EXPECT_EQ(Ov_Lenient_Value(*box, Ov_INTERIM_SELECTED).Get_Tag(), Ov_ZERO_TAG) << Name_Of(*box);
    }
    // The undo goes by the interactor's SET_SELECTED as well: the choice returns to b, but b is
    // not marked.
    Ov_Object_Method(command.Get(Ov_UNDO_METHOD))(command);
    EXPECT_EQ(Choice(), "b");
    EXPECT_EQ(Ov_Lenient_Value(b, Ov_SELECTED).Get_Tag(), Ov_ZERO_TAG);
}

TEST_F(Choice_Test, TheChoiceRegistersItsCommandUnderTheInteractorsCommand)
{
    Click(a);
    // The internal command is registered first, then the interactor's own COMMAND, which is its
    // parent.
    EXPECT_THAT(actions, ElementsAre("register internal", "register cmd"));
    Ov_Object own = choice.Get_Object(Ov_COMMAND);
    EXPECT_EQ(command.Get_Object(Ov_IMPLEMENTATION_PARENT), own);
    EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), choice);
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(command, Ov_VALUE)), "a");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(command, Ov_OBJECT_MODIFIED)), "a");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(command, Ov_OLD_VALUE)), "[]") << "nothing chosen before: the empty list";
    // The choice is also written to the parent, so VALUE and OBJECT_MODIFIED can be read there
    // without going to the internal command.
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(own, Ov_VALUE)), "a");
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(own, Ov_OBJECT_MODIFIED)), "a");
}

TEST_F(Choice_Test, AnObjectWhoseSelectIsInactiveIsNotChosen)
{
    Ov_Object inactive = ROOT.Create();
    inactive.Add(Ov_SELECT_INACTIVE, true);
    b.Add(Ov_INACTIVE_COMMANDS, inactive);
    Click(b);
    EXPECT_EQ(State(choice), Ov_INTER_WAITING);
    EXPECT_EQ(Choice(), "-");
    EXPECT_FALSE(Highlighted(b));
    EXPECT_EQ(Beeps(), 1);
    EXPECT_THAT(actions, IsEmpty());
    inactive.Destroy();
}

// [SECTION] The one-shot interactor

TEST_F(Choice_Test, AOneShotChoosesOnThePressAndIgnoresTheRelease)
{
    Ov_Object one_shot = Ov_One_Shot_Interactor.Create("one_shot");
    a.Add_Part(one_shot);
    Ov_Object internal = one_shot.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    Settle();
    Down(a);
    // Already waiting again after the press: the choice, its mark and its commands are done as
    // part of the start, with no running state left for the release to end.
    EXPECT_EQ(State(one_shot), Ov_INTER_WAITING);
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(one_shot, Ov_VALUE)), "a");
    EXPECT_TRUE(Selected(a));
    // The missing highlight also shows that the fixture's choice interactor did not start on this
    // press, since it would have highlighted a.
    EXPECT_FALSE(Highlighted(a));
    // One choice registers two commands, the internal one and its parent, so a count of two after
    // the release means that nothing was added.
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(internal, Ov_VALUE)), "a");
    Up(a);
    EXPECT_EQ(actions.size(), 2u) << "the release does nothing";
    Down(b);
    EXPECT_EQ(Choice_Of(Ov_Lenient_Value(one_shot, Ov_VALUE)), "a") << "it starts only on its own object";
}

TEST_F(Choice_Test, ThePrototypesCarryTheirNamesAndLabels)
{
    struct Case {
        const Ov_Object* interactor;
        const char* command_name;
        const char* internal_name;
        const char* label;
    };
    const Case cases[] = {
        {&Ov_Choice_Interactor, "Ov_Command_in_Choice", "Choice_Internal_Command", "Choice"},
        {&Ov_One_Shot_Interactor, "Ov_Command_in_One_Shot", "One_Shot_Internal_Command", "One_Shot"},
    };
    for (const Case& test : cases) {
        Ov_Object own = test.interactor->Get_Object(Ov_COMMAND);
        Ov_Object internal = test.interactor->Get_Object(Ov_IMPLEMENTATION_COMMAND);
        EXPECT_STREQ(own.Get_Name(), test.command_name);
        EXPECT_STREQ(internal.Get_Name(), test.internal_name);
        EXPECT_EQ(Ov_String(own.Get(Ov_LABEL)), test.label);
        EXPECT_EQ(Ov_String(internal.Get(Ov_LABEL)), test.label);
        EXPECT_TRUE(own.Is_Instance_Of(Ov_Select_Command));
        EXPECT_TRUE(internal.Is_Instance_Of(Ov_Choice_Command));
        EXPECT_EQ(own.Get_Object(Ov_SAVED_OLD_OWNER), *test.interactor);
    }
    EXPECT_FALSE(Ov_One_Shot_Interactor.Get(Ov_CONTINUOUS).Is_Valid());
    // With the same test for both, the interactor runs over the same objects that it can start on.
    EXPECT_EQ(Ov_Choice_Interactor.Get(Ov_RUNNING_WHERE_TEST), Ov_Choice_Interactor.Get(Ov_START_WHERE_TEST));
    EXPECT_EQ(Ov_One_Shot_Interactor.Get(Ov_RUNNING_WHERE_TEST), Ov_One_Shot_Interactor.Get(Ov_START_WHERE_TEST));
}

// [SECTION] Traces

TEST_F(Choice_Test, ATracedChoiceSaysWhatItDoesAndWhatItMarks)
{
    struct Trace_Guard {
        ~Trace_Guard() { Ov_Stop_Inter_Trace(); }
    } guard;
    ::testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Object(choice);
    Down(a);
    Up(a);
    std::string trace = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(trace, HasSubstr("Choice starting over <a>\n"));
    EXPECT_THAT(trace, HasSubstr("++ Object <choice> setting Ov_INTERIM_SELECTED of <a> to true\n"));
    EXPECT_THAT(trace, HasSubstr("Choice stopping over <a>\n"));
    EXPECT_THAT(trace, HasSubstr("++ Object <choice> setting Ov_SELECTED of <a> to true\n"));
}

// [SECTION] Misuse

TEST_F(Choice_Test, AValueThatIsNeitherAnObjectNorAListEndsTheProgram)
{
    choice.Set(Ov_VALUE, 5);
    // The press does not look at the old choice. The bad VALUE comes to light at the release,
    // where the new choice is worked out from it.
    Down(a);
    EXPECT_OV_FATAL(Up(a), ov_test::Fatal_Text_After("** Orvane Error: Bad type int in VALUE of inter <choice> = 5\n"));
}

TEST_F(Choice_Test, AHowSetThatNamesNoModeEndsTheProgram)
{
    Click(a);
    // The wrapper has the right type, so this 7 passes the conversion and fails where the mode is
    // chosen.
    choice.Set(Ov_HOW_SET, Ov_Value(Ov_Choice_How_Set(7)));
    Down(b);
    EXPECT_OV_FATAL(Up(b), ov_test::Fatal_Text_After(
                               "** Orvane Error: Illegal how_set (Ov_Choice_How_Set)7 (ILLEGAL VALUE)\n"));
    // A plain int fails earlier, at the conversion to the enum, because its wrapper has another
    // type. The press made above serves for this release too.
    choice.Set(Ov_HOW_SET, 2);
    EXPECT_OV_FATAL(Up(b), ov_test::Fatal_Text_After("** Tried to set a Ov_Choice_How_Set enum with a non "
                                                     "Ov_Choice_How_Set wrapper: 2\n"));
}

// [SECTION] The module

TEST(Inter_Choice_Module, RunsAfterTheInteractorBaseAmongTheModulesOfItsPriority)
{
    std::vector<std::string> names;
    for (Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head(); entry; entry = entry->Next())
        names.push_back(entry->Name());
    auto basics = std::find(names.begin(), names.end(), "Inter_Basics");
    auto choice = std::find(names.begin(), names.end(), "Inter_Choice");
    ASSERT_NE(choice, names.end());
    // If Inter_Basics were missing, the search would give the end of the list, which is not before
    // choice, so this check covers that case as well.
    EXPECT_LT(basics, choice);
    // Inter_Basics has priority 3.2, so 3.3 places this module after it.
    EXPECT_FLOAT_EQ(Inter_Choice_Module->Priority(), 3.3f);
}

}  // namespace
