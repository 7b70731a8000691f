// The state machine of one interactor, driven by events given to it directly: starting,
// running inside and outside, stopping and aborting by its slots; the when-tests and
// where-tests it is made of; and what ends the program.

#include <string>
#include <vector>

#include "Interactor_Test.h"
#include "graphics/Ov_Screen.h"
#include "interactors/Ov_Interactor_State_Machine.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// One event to feed in: the name of its character and the pointer's place in the window's
// coordinates.
struct Step {
    const char* character;
    int x, y;
};

// A run of events with its complete expected outcome. The log must match in full and in order, so
// an extra call of a state method fails just as a missing one does.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> log;
    // The number of the state after the last step: 0 is waiting, 1 is running inside.
    int final_state;
};

// A window with a box at (10, 10) of 20 x 20 and an interactor on the box that runs only
// over the box.
class State_Machine_Test : public Interactor_Test {
protected:
    State_Machine_Test()
    {
        window = Realized_Window("win");
        box = Box_In(window, 10, 10);
        box.Set_Name("box");
        interactor = Interactor_On(box, "inter");
        // This where-test makes leaving the box count as going outside. With the value true each
        // point would be inside, and the outside transitions could not be reached.
        interactor.Set(Ov_RUNNING_WHERE_TEST, Ov_Value(Ov_Inter_In));
        // Cleared last, so that the lines logged while the window and the interactor were set up
        // do not show in the tests' checks of the surface.
        surface_log.clear();
    }

    // Hands the event straight to the state machine, past the interactor lists and the window's
    // event handling. The result tells whether the interactor took the event.
    bool Run(const char* character, int x, int y)
    {
        Ov_Input_Event event = Event(character, x, y);
        return Ov_Inter_Run_State_Machine(interactor, &event, window);
    }

    Ov_Object window;
    Ov_Object box;
    Ov_Object interactor;
};

TEST_F(State_Machine_Test, TransitionsFollowTheEventsAndThePointer)
{
    // In the logs "-" stands where a method gets no object. Going out is reported once: the second
    // move outside, to (110, 100), logs nothing. Coming back logs back_inside and running for the
    // same event. A release outside while still in the inside state first goes outside, then
    // through outside_stop to abort, so both release scenarios share one log.
    const Scenario scenarios[] = {
        {"down elsewhere", {{"LEFT_DOWN", 100, 100}}, {}, 0},
        {"down inside", {{"LEFT_DOWN", 15, 15}}, {"start inter box"}, 1},
        {"release inside stops",
         {{"LEFT_DOWN", 15, 15}, {"MOUSE_MOVED", 20, 20}, {"LEFT_UP", 21, 21}},
         {"start inter box", "running inter box", "stop inter box"},
         0},
        {"out and back",
         {{"LEFT_DOWN", 15, 15}, {"MOUSE_MOVED", 100, 100}, {"MOUSE_MOVED", 110, 100}, {"MOUSE_MOVED", 20, 20}},
         {"start inter box", "outside inter -", "back_inside inter box", "running inter box"},
         1},
        {"release outside aborts",
         {{"LEFT_DOWN", 15, 15}, {"LEFT_UP", 100, 100}},
         {"start inter box", "outside inter -", "outside_stop inter -", "abort inter -"},
         0},
        {"release outside after going out",
         {{"LEFT_DOWN", 15, 15}, {"MOUSE_MOVED", 100, 100}, {"LEFT_UP", 100, 100}},
         {"start inter box", "outside inter -", "outside_stop inter -", "abort inter -"},
         0},
        {"abort key", {{"LEFT_DOWN", 15, 15}, {"CONTROL_g", 15, 15}}, {"start inter box", "abort inter -"}, 0},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        actions.clear();
        for (const Step& step : scenario.steps)
            Run(step.character, step.x, step.y);
        EXPECT_THAT(actions, ElementsAreArray(scenario.log));
        EXPECT_EQ(State(interactor), scenario.final_state);
        // The scenarios share one interactor, and some end while it runs. Setting the state by
        // hand runs no stop method, so the priority raised to 101 has to be put back separately,
        // or the next scenario would start from it.
        Ov_Inter_Set_State(interactor, 0);
        interactor.Set(Ov_PRIORITY, 1.0f);
    }
}

TEST_F(State_Machine_Test, StartRecordsWhereAndHowAndRaisesThePriority)
{
    // The x and y differ on purpose, 15 and 16, so that an exchange of the two would show in the
    // slots.
    Ov_Input_Event event = Event("LEFT_DOWN", 15, 16);
    event.user_id = 5;
    EXPECT_TRUE(Ov_Inter_Run_State_Machine(interactor, &event, window));
    EXPECT_EQ(State(interactor), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(interactor.Get_Object(Ov_WINDOW), window);
    EXPECT_EQ(interactor.Get_Object(Ov_START_OBJECT), box);
    EXPECT_EQ(interactor.Get_Object(Ov_CURRENT_OBJECT), box);
    EXPECT_TRUE(Ov_Input_Char(interactor.Get(Ov_START_CHAR)).Matches(Ov_Input_Char("LEFT_DOWN", true)));
    // At the start the first and the interim position are the same point; only later moves part
    // them.
    for (Ov_Slot_Key key : {Ov_FIRST_X, Ov_INTERIM_X})
        EXPECT_EQ(int(interactor.Get(key)), 15);
    for (Ov_Slot_Key key : {Ov_FIRST_Y, Ov_INTERIM_Y})
        EXPECT_EQ(int(interactor.Get(key)), 16);
    // The default priority of 1 plus the 100 that a running interactor gains.
    EXPECT_EQ(float(interactor.Get(Ov_PRIORITY)), 101.0f);
    EXPECT_EQ(int(interactor.Get(Ov_INTERNAL_USER_ID)), 5);
    EXPECT_THAT(Lines_Starting("win Set_Want_Move_Events"), ElementsAre("win Set_Want_Move_Events 1"));
    // The point (25, 27) is still within the box, which reaches from 10 to 30 both ways, so this
    // counts as running. The interim position follows the pointer and the first one stays.
    Run("MOUSE_MOVED", 25, 27);
    EXPECT_EQ(int(interactor.Get(Ov_FIRST_X)), 15);
    EXPECT_EQ(int(interactor.Get(Ov_INTERIM_X)), 25);
    EXPECT_EQ(int(interactor.Get(Ov_INTERIM_Y)), 27);
    Run("LEFT_UP", 25, 27);
    // Stopping undoes what starting did: the priority falls from 101 to 1, the user id is dropped
    // and the surface is told that moves are no longer wanted.
    EXPECT_EQ(float(interactor.Get(Ov_PRIORITY)), 1.0f);
    EXPECT_EQ(int(interactor.Get(Ov_INTERNAL_USER_ID)), -2);
    EXPECT_THAT(Lines_Starting("win Set_Want_Move_Events"),
                ElementsAre("win Set_Want_Move_Events 1", "win Set_Want_Move_Events 0"));
}

TEST_F(State_Machine_Test, DeactivatingARunningInteractorAbortsItWithOneBeep)
{
    Run("LEFT_DOWN", 15, 15);
    interactor.Set(Ov_ACTIVE, false);
    // The move is not taken, although the interactor was running when it was switched off. By the
    // time this returns, the interaction has been aborted and the state is waiting.
    EXPECT_FALSE(Run("MOUSE_MOVED", 16, 16));
    EXPECT_THAT(actions, ElementsAre("start inter box", "abort inter -"));
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(State(interactor), 0);
    EXPECT_FALSE(Run("LEFT_DOWN", 15, 15));  // takes nothing while inactive
    EXPECT_EQ(Beeps(), 1);
    // The abort by key below must add no beep, so the count stays at the 1 from the first abort.
    interactor.Set(Ov_INTER_BEEP_ON_ABORT, false);
    interactor.Set(Ov_ACTIVE, true);
    Run("LEFT_DOWN", 15, 15);
    Run("CONTROL_g", 15, 15);
    EXPECT_EQ(Beeps(), 1);
}

// Without Ov_CONTINUOUS the start is the whole interaction. No stop method is called, the priority
// ends at 1, and the release that follows finds nothing running and is not taken.
TEST_F(State_Machine_Test, NonContinuousInteractorIsBackWaitingAtOnce)
{
    interactor.Set(Ov_CONTINUOUS, false);
    EXPECT_TRUE(Run("LEFT_DOWN", 15, 15));
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
    EXPECT_EQ(float(interactor.Get(Ov_PRIORITY)), 1.0f);
    EXPECT_FALSE(Run("LEFT_UP", 15, 15));
    EXPECT_THAT(actions, ElementsAre("start inter box"));
}

TEST_F(State_Machine_Test, IgnoringInteractorTakesNothingAndAbortedReadsAsWaiting)
{
    // Ignoring is a state that lasts: an event which would start the interactor is refused and
    // leaves the state as it was.
    Ov_Inter_Set_State(interactor, Ov_INTER_IGNORING);
    EXPECT_FALSE(Run("LEFT_DOWN", 15, 15));
    EXPECT_EQ(State(interactor), Ov_INTER_IGNORING);
    // Aborted does not last. Reading the state turns it into waiting and stores 0 in the slot, so
    // later readers see the same.
    Ov_Inter_Set_State(interactor, Ov_INTER_ABORTED);
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
    EXPECT_EQ(int(interactor.Get(Ov_CURRENT_STATE)), 0);  // written back
    // A value that is not a number is handled like the aborted state: it reads as waiting and is
    // replaced by 0.
    interactor.Set(Ov_CURRENT_STATE, "running");
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
    EXPECT_EQ(int(interactor.Get(Ov_CURRENT_STATE)), 0);
}

TEST_F(State_Machine_Test, IllegalStateEndsTheProgram)
{
    // Unlike the string in the test before, an unknown number is not turned into waiting; it ends
    // the program when the next event is run.
    Ov_Inter_Set_State(interactor, 7);
    EXPECT_OV_FATAL(Run("LEFT_DOWN", 15, 15),
                    ov_test::Fatal_Text_After("** Orvane Error: Illegal state in Interactor <inter>\n"));
}

TEST_F(State_Machine_Test, RunningWhereTestTrueIsInsideEverywhereAndFalseOutsideEverywhere)
{
    interactor.Set(Ov_RUNNING_WHERE_TEST, true);
    Run("LEFT_DOWN", 15, 15);
    // The slot set to true makes this far point inside, and the object reported is then the window
    // and not the box.
    Run("MOUSE_MOVED", 500, 500);
    EXPECT_EQ(interactor.Get_Object(Ov_CURRENT_OBJECT), window);
    // The slot is changed in mid-run, and the very next event obeys it: (15, 15) lies over the box
    // and still counts as outside.
    interactor.Set(Ov_RUNNING_WHERE_TEST, false);
    Run("MOUSE_MOVED", 15, 15);
    EXPECT_EQ(State(interactor), Ov_INTER_RUNNING_OUTSIDE);
    EXPECT_THAT(actions, ElementsAre("start inter box", "running inter win", "outside inter -"));
}

// [SECTION] When-tests

TEST_F(State_Machine_Test, NameInTheSlotIsReplacedByItsCharacterButNamesInAListAreParsedEachTime)
{
    // The name is parsed on the first check and the slot then holds the character itself, so later
    // checks need no parsing. Code that reads the slot back must not expect the string.
    interactor.Set(Ov_START_WHEN, "LEFT_DOWN");
    Ov_Input_Char deferred;
    Ov_Input_Char down("LEFT_DOWN", true);
    EXPECT_TRUE(Ov_Inter_Check_When(interactor, window, down, Ov_START_WHEN, deferred));
    EXPECT_EQ(interactor.Get(Ov_START_WHEN).Get_Tag(), Ov_Input_Char::Type_Tag());
    EXPECT_FALSE(deferred.Is_Valid());

    Ov_Value_List names;
    names.Add("RIGHT_DOWN").Add("LEFT_DOWN");
    interactor.Set(Ov_START_WHEN, names.To_Wrapper());
    EXPECT_TRUE(Ov_Inter_Check_When(interactor, window, down, Ov_START_WHEN, deferred));
    Ov_Value_List kept(interactor.Get(Ov_START_WHEN));
    // The match above left the list as it was set, with its entry still a string.
    EXPECT_EQ(kept.Get_Nth(1).Get_Tag(), Ov_STRING_TAG);
    EXPECT_FALSE(Ov_Inter_Check_When(interactor, window, Ov_Input_Char("MIDDLE_DOWN", true), Ov_START_WHEN, deferred));
}

// A when-method for the cases below. It tells keys from mouse buttons by the click count, which is
// 0 for a key such as "x" and not 0 for "LEFT_DOWN".
bool Accept_Keys(Ov_Object, Ov_Object, Ov_Input_Char character)
{
    return character.Click_Count() == 0;
}
Ov_Event_Method::Wrapper accept_keys_wrapper(Accept_Keys, "test_accept_keys");

TEST_F(State_Machine_Test, WhenValuesOfEveryKindAreTested)
{
    struct Case {
        Ov_Value value;
        const char* character;
        bool matches;
    };
    // The numbers 1 and 0 act as true and false. "ANY_MOUSE_UP" accepts a release of the right
    // button with Shift held but not a move. An empty slot matches no event, so such an interactor
    // is not stopped by any character.
    const Case cases[] = {
        {true, "LEFT_UP", true},
        {false, "LEFT_DOWN", false},
        {1, "a", true},
        {0, "a", false},
        {Ov_Value(Ov_Input_Char("MOUSE_MOVED", true)), "MOUSE_MOVED", true},
        {Ov_Value(Ov_Input_Char("ANY_MOUSE_UP", true)), "MOUSE_MOVED", false},
        {Ov_Value(Ov_Input_Char("ANY_MOUSE_UP", true)), "SHIFT_RIGHT_UP", true},
        {Ov_Value(&accept_keys_wrapper), "x", true},
        {Ov_Value(&accept_keys_wrapper), "LEFT_DOWN", false},
        {Ov_No_Value, "LEFT_DOWN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.As_Text());
        interactor.Set(Ov_STOP_WHEN, c.value);
        // A fresh character for each case, so that nothing from the case before is carried into
        // the check.
        Ov_Input_Char deferred;
        EXPECT_EQ(Ov_Inter_Check_When(interactor, window, Ov_Input_Char(c.character, true), Ov_STOP_WHEN, deferred),
                  c.matches);
    }
}

// At the press it is not yet known whether a click or a drag will follow. The check therefore
// matches at once and hands back the pattern in the last argument, for the start to be settled
// later.
TEST_F(State_Machine_Test, ClickAndDragPatternsMatchTheButtonGoingDownAsDeferred)
{
    for (const char* pattern : {"LEFT_CLICK", "LEFT_DRAG"}) {
        interactor.Set(Ov_START_WHEN, pattern);
        Ov_Input_Char deferred;
        EXPECT_TRUE(Ov_Inter_Check_When(interactor, window, Ov_Input_Char("LEFT_DOWN", true), Ov_START_WHEN, deferred));
        EXPECT_TRUE(deferred.Matches(Ov_Input_Char(pattern, true)));
        // The same variable is passed again, still holding the pattern from the press. A check
        // that does not match must clear it, or the caller would take it for a pending start.
        EXPECT_FALSE(Ov_Inter_Check_When(interactor, window, Ov_Input_Char("LEFT_UP", true), Ov_START_WHEN, deferred));
        EXPECT_FALSE(deferred.Is_Valid());
    }
}

TEST_F(State_Machine_Test, WhenValueOfAnotherKindEndsTheProgram)
{
    // A float is refused even though the integers 0 and 1 are accepted. The value is looked at
    // when an event is run, not when the slot is set.
    interactor.Set(Ov_START_WHEN, 2.5f);
    EXPECT_OV_FATAL(Run("LEFT_DOWN", 15, 15),
                    ov_test::Fatal_Text_After("** Orvane_Error: Type of value in when slot is 2.5 but should be a bool, "
                                              "string, Ov_Input_Char or Ov_Value_List\n"));
}

// [SECTION] Where-tests

TEST_F(State_Machine_Test, WhereSlotsOfAnotherKindEndTheProgram)
{
    interactor.Set(Ov_START_WHERE_TEST, "anywhere");
    EXPECT_OV_FATAL(Run("LEFT_DOWN", 15, 15),
                    ov_test::Fatal_Text_After("** Orvane_Error: Ov_START_WHERE_TEST of <inter> should be boolean or "
                                              "Ov_Where_Method, but is anywhere\n"));
    // The start test has to be valid again and the interactor running before the move below can
    // reach the running where-test.
    interactor.Set(Ov_START_WHERE_TEST, true);
    Run("LEFT_DOWN", 15, 15);
    interactor.Set(Ov_RUNNING_WHERE_TEST, "anywhere");
    EXPECT_OV_FATAL(Run("MOUSE_MOVED", 15, 15),
                    ov_test::Fatal_Text_After("** Orvane Error: Contents of Ov_RUNNING_WHERE_TEST slot of inter <inter> "
                                              "is not Boolean or Ov_Where_Method, type = Ov_String Aborting\n"));
}

TEST_F(State_Machine_Test, StartWhereTestFlagsGiveTheOwnerOrNothing)
{
    interactor.Set(Ov_START_WHERE_TEST, true);
    // The point is far from the box, yet true gives the interactor's owner without regard to the
    // position.
    EXPECT_EQ(Ov_Inter_Check_Start_Where(interactor, window, 500, 500), box);
    interactor.Set(Ov_START_WHERE_TEST, false);
    // The point is over the box this time, so the invalid result comes from the value false alone.
    EXPECT_FALSE(Ov_Inter_Check_Start_Where(interactor, window, 15, 15).Is_Valid());
}

TEST_F(State_Machine_Test, HiddenOwnersHideTheInteractorFromItsWhereMethod)
{
    EXPECT_TRUE(Ov_Visible_Up_To_Screen(box));
    EXPECT_EQ(Ov_Inter_Check_Start_Where(interactor, window, 15, 15), box);
    // Only the window is hidden; the box keeps its own visible setting. Visibility is thus looked
    // for all the way up, and the point that matched a moment ago finds nothing.
    window.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(Ov_Visible_Up_To_Screen(box));
    EXPECT_FALSE(Ov_Inter_Check_Start_Where(interactor, window, 15, 15).Is_Valid());
    window.Set(Ov_VISIBLE, true);
    Ov_Object loose = test_box.Create("loose");
    EXPECT_FALSE(Ov_Visible_Up_To_Screen(loose));  // never reaches a screen
    // An invalid object counts as not visible, so callers may pass one without checking it first.
    EXPECT_FALSE(Ov_Visible_Up_To_Screen(Ov_Object()));
}

}  // namespace
