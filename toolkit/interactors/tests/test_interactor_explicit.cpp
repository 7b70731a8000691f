// Interactors started, stopped and aborted by program code.

#include "Interactor_Test.h"
#include "graphics/Ov_Window_Change.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "objects/Ov_Value_List.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The abort method has no result to return its character through, so it is left here for the test
// to read.
Ov_Input_Char abort_character;
void Record_Abort(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    abort_character = event->input_char;
    // The default abort still has to run after the recording, otherwise the interactor would stay
    // in its running state.
    Ov_Inter_Abort_Method(interactor, object, window, event);
}
Ov_Inter_Internal_Method::Wrapper record_abort_wrapper(Record_Abort, "test_record_abort");

class Explicit_Test : public Interactor_Test {
protected:
    Explicit_Test()
    {
        window = Realized_Window("win");
        box = Box_In(window, 10, 12);
        box.Set_Name("box");
        interactor = Interactor_On(box, "inter");
    }

    // The empty object and window ask for the defaults. With no window given, the two zeros are
    // not used as a place: the start is at the box's 10,12. The last argument leaves the screen
    // alone.
    void Start() { Ov_Inter_Explicit_Start(interactor, Ov_Object(), Ov_Inter_Default_Start_Char, Ov_Object(), 0, 0, false); }

    Ov_Object window, box, interactor;
};

TEST_F(Explicit_Test, StartDefaultsToTheOwnerAtItsPlaceInItsWindow)
{
    Start();
    EXPECT_THAT(actions, ElementsAre("start inter box"));
    EXPECT_EQ(State(interactor), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(interactor.Get_Object(Ov_WINDOW), window);
    EXPECT_EQ(interactor.Get_Object(Ov_START_OBJECT), box);
    EXPECT_EQ(int(interactor.Get(Ov_FIRST_X)), 10);
    EXPECT_EQ(int(interactor.Get(Ov_FIRST_Y)), 12);
    EXPECT_EQ(int(interactor.Get(Ov_INTERIM_X)), 0);  // not set by a start from program code
    Start();                                          // running: nothing
    EXPECT_THAT(actions, ElementsAre("start inter box"));
}

TEST_F(Explicit_Test, StartAtAGivenPlaceAndStopOverTheCurrentObject)
{
    Ov_Object other = Realized_Window("other", 400);
    // With a window given, the coordinates count: the start is at 3,4 in the other window,
    // although the box belongs to the first one.
    Ov_Inter_Explicit_Start(interactor, box, Ov_Inter_Default_Start_Char, other, 3, 4, false);
    EXPECT_EQ(interactor.Get_Object(Ov_WINDOW), other);
    EXPECT_EQ(int(interactor.Get(Ov_FIRST_X)), 3);
    Ov_Inter_Explicit_Stop(interactor, Ov_Object(), Ov_Inter_Default_Stop_Char, Ov_Object(), 0, 0, false);
    EXPECT_THAT(actions, ElementsAre("start inter box", "stop inter box"));
    // The stop names no window, so it falls back to the window of the box and not to the one the
    // interactor was started in.
    EXPECT_EQ(interactor.Get_Object(Ov_WINDOW), window);
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
}

TEST_F(Explicit_Test, StoppingOrAbortingAWaitingInteractorOnlySaysSo)
{
    testing::internal::CaptureStdout();
    // The two refusals are only written while Short is traced. Tracing is stopped before the
    // capture ends, so that its closing line is part of the expected text.
    Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_SHORT);
    Ov_Inter_Explicit_Stop(interactor, Ov_Object(), Ov_Inter_Default_Stop_Char, Ov_Object(), 0, 0, false);
    Ov_Inter_Explicit_Abort(interactor, false);
    Ov_Stop_Inter_Trace();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              ">>Now Tracing Interactors Short \n"
              "Explicitly stopping Interactor <inter> but it is not running\n"
              "Explicitly Aborting <inter> but not running\n"
              ">>Tracing NO interactors\n");
    EXPECT_THAT(actions, IsEmpty());
    // The slot itself keeps the aborted state even though nothing was running, while State below
    // gives waiting for the same interactor.
    EXPECT_EQ(int(interactor.Get(Ov_CURRENT_STATE)), Ov_INTER_ABORTED);  // what a DO chain under way reads
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
}

// An ABORT_WHEN may hold anything a when-slot holds; the abort takes the character it can
// find in it and never ends the program over it.
TEST_F(Explicit_Test, AbortTakesItsCharacterFromAnyWhenValue)
{
    interactor.Set(Ov_INTER_ABORT_METHOD, Ov_Value(&record_abort_wrapper));
    Ov_Value_List listed;
    // The 5 is no character and is passed over, so LEFT_UP is the first usable entry, and RIGHT_UP
    // after it is ignored.
    listed.Add(5).Add("LEFT_UP").Add("RIGHT_UP");
    struct Case {
        Ov_Value abort_when;
        const char* expected;  // null: the empty character
    };
    // The last three values hold no character at all, and the abort must then go on with an empty
    // one.
    const Case cases[] = {
        {Ov_Value(Ov_Input_Char("CONTROL_g", true)), "CONTROL_g"},
        {"CONTROL_x", "CONTROL_x"},
        {listed.To_Wrapper(), "LEFT_UP"},
        {false, nullptr},
        {0, nullptr},
        {Ov_Value(Ov_Inter_Start_Method), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abort_when.As_Text());
        interactor.Set(Ov_ABORT_WHEN, c.abort_when);
        // The interactor is started anew for each case, because the abort method is wanted and a
        // waiting interactor is only reported as not running.
        Start();
        // A valid character is planted first. If the abort method were not called, the "a" would
        // remain and fail each case, including those that expect an empty character.
        abort_character = Ov_Input_Char("a", true);
        Ov_Inter_Explicit_Abort(interactor, false);
        EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
        if (c.expected)
            EXPECT_TRUE(abort_character.Matches(Ov_Input_Char(c.expected, true))) << abort_character;
        else
            EXPECT_FALSE(abort_character.Is_Valid()) << abort_character;
    }
}

TEST_F(Explicit_Test, UpdateBringsTheScreenUpToDateAtOnce)
{
    // Moving the box leaves its window with a change still to be drawn, which gives the start
    // below something to bring up to date.
    box.Set(Ov_LEFT, 40);
    Ov_Inter_Explicit_Start(interactor, Ov_Object(), Ov_Inter_Default_Start_Char, Ov_Object(), 0, 0, true);
    EXPECT_TRUE(Ov_No_Window_Changed());
    // The box is drawn at its new left of 40 with its old top of 12, so the update took in the
    // move made before the start.
    EXPECT_THAT(surface_log, testing::Contains(testing::HasSubstr("Rect 40,12,20,20")));
}

}  // namespace
