// The Break/Trace, Why-Not, Interactors and Animations menus of the inspector.

#include <sstream>
#include <string>
#include <vector>

#include "Inspector_Test.h"
#include "debug/Ov_Why_Not.h"
#include "debug/Ov_Why_Not_Commands.h"
#include "graphics/Ov_Timer_Method.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Why_Not.h"

namespace {

using debug_test::Inspector_Test;
using debug_test::Scoped_Input;
using ::testing::HasSubstr;

// Opens an inspector window on an <R1> whose COUNT is 1, and afterwards ends whatever checks,
// traces or pauses a test left running.
class Menu_Commands : public Inspector_Test {
protected:
    Menu_Commands()
    {
        count = Key_Named("COUNT");
        r1 = Kept(ROOT.Create("R1"));
        r1.Add(count, 1);
        window = Open(r1);
    }
    // Checks, the interactor trace and the timer state belong to the whole program and not to the
    // fixture. Left alone, a failed test would hand the next one a waiting check or stopped
    // timers.
    ~Menu_Commands() override
    {
        Ov_Cancel_Why_Not_Slot();
        Ov_Clear_Inter_Why_Not();
        // 0 means that no check is waiting. The tests below see 1 during a slot check and 2 during
        // an interactor check.
        Ov_Set_Waiting_Why_Not(0);
        Ov_Stop_Inter_Trace();
        if (Ov_Get_Timer_State() != Ov_TIMERS_RUNNING)
            Ov_Set_Timer_State(Ov_TIMERS_RUNNING);
    }

    Ov_Object Count_Name() { return Text_Showing(window, "COUNT"); }
    // The flags on the slot's line: 0 with no watch, 1 after a trace, 5 after a break.
    int Tracing() { return Count_Name().Get(Ov_TRACING_SLOT); }
    void Select_Count() { Select(window, Count_Name()); }

    Ov_Slot_Key count;
    Ov_Object r1;
    Ov_Object window;
};

// [SECTION] Break/Trace

TEST_F(Menu_Commands, SlotTraceAndBreakTogglesFollowTheSlotLinesFlags)
{
    Select_Count();
    Choose(window, 3, "Trace When This Slot Set");
    EXPECT_EQ(Tracing(), 1);
    ::testing::internal::CaptureStderr();
    // The set itself makes the tracer write its message, so the capture has to begin before it.
    r1.Set(count, 2);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("%% Slot COUNT in object <R1> has been set to 2"));
    // The same command works as a toggle: on a slot already traced it takes the tracer away.
    Choose(window, 3, "Trace When This Slot Set");
    EXPECT_EQ(Tracing(), 0);
    EXPECT_TRUE(Ov_Tracers().empty());

    // A break on a traced slot removes the trace instead.
    Choose(window, 3, "Trace When This Slot Set");
    Choose(window, 3, "Break When This Slot Set");
    EXPECT_EQ(Tracing(), 0);
    EXPECT_TRUE(Ov_Tracers().empty());

    // A trace on a slot with a break adds a second tracer; the line keeps the break's flags.
    Choose(window, 3, "Break When This Slot Set");
    // The previous break command only removed the trace, so this second one finds a bare slot and
    // adds the break.
    EXPECT_EQ(Tracing(), 5);
    Choose(window, 3, "Trace When This Slot Set");
    EXPECT_EQ(Tracing(), 5);
    // One tracer is the break's and one the trace's, though the line's flags, still 5, show just
    // the break.
    EXPECT_EQ(Ov_Tracers().size(), 2u);

    // Without a selection the commands say so.
    Select(window, Ov_Object());
    ::testing::internal::CaptureStderr();
    // Works with nothing selected and removes both tracers. It prints nothing, since the capture
    // that covers it ends up holding only the message of Break Now.
    Choose(window, 3, "Remove All Breaks & Traces");
    EXPECT_TRUE(Ov_Tracers().empty());
    EXPECT_EQ(int(Inspector_Menu_Bar.Get(Ov_WAITING_WHY_NOT)), 0);
    Choose(window, 3, "Break Now");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "** Break requested, but no debugger is attached.\n");
}

// Unlike the slot commands, an object watch does not toggle: chosen twice, it stays and reports
// twice.
TEST_F(Menu_Commands, ObjectAndMethodWatchesAreAddedEachTime)
{
    Choose(window, 3, "Trace When This Object Copied");
    Choose(window, 3, "Trace When This Object Copied");
    ::testing::internal::CaptureStderr();
    Ov_Object copy = Kept(r1.Copy());
    std::string copied = ::testing::internal::GetCapturedStderr();
    // One copy with two watches on it gives two lines. The text itself is shown if the count is
    // wrong.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 2) << copied;

    Ov_Slot_Key method = Key_Named("A_METHOD");
    // kill_window serves merely as a method value to put in the slot. The test does not call it.
    r1.Add(method, Ov_Value(kill_window));
    // No selection is made after this: the slot passed here is the one the next command works on.
    refill_inspector_window(window, r1, method);
    Settle();
    ::testing::internal::CaptureStderr();
    Choose(window, 3, "Trace When Get Method in this Slot");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Adding  trace  when method in object <R1> slot A_METHOD is accessed.\n");
}

// [SECTION] Why-Not

TEST_F(Menu_Commands, ASlotCheckExplainsWhatHappenedToTheSlot)
{
    // The values set while the check is waiting, and the whole text the explanation must then
    // print.
    struct Case {
        std::vector<int> values;
        std::string explanation;
    };
    // No set at all gives the four "nothing found" lines. A value is reported once however often
    // it is set: 5, 5, 7 and 5, 7, 5 both list 5 and then 7, so neither a repeat nor a return to
    // an earlier value adds a line.
    const Case cases[] = {
        {{},
         "\nDidn't find set of slot COUNT of object <R1>\nNo other set of slot in <R1>\n"
         "No other set of slot COUNT in other objects\n"
         "Nothing seemed to happen, so there is no information on why not\n"},
        {{5, 5, 7},
         "\nDID find set of slot COUNT of object <R1> = 5\nand found set of slot COUNT of object <R1> = 7\n"
         "No other set of slot in <R1>\nNo other set of slot COUNT in other objects\n"
         "Nothing seemed to happen, so there is no information on why not\n"},
        {{5, 7, 5},
         "\nDID find set of slot COUNT of object <R1> = 5\nand found set of slot COUNT of object <R1> = 7\n"
         "No other set of slot in <R1>\nNo other set of slot COUNT in other objects\n"
         "Nothing seemed to happen, so there is no information on why not\n"},
    };
    for (const Case& c : cases) {
        Select_Count();
        ::testing::internal::CaptureStdout();
        Choose(window, 4, "Start Checking Why Not Slot Set");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\nStarting checking why not set of <R1> slot COUNT\n");
        EXPECT_EQ(int(Inspector_Menu_Bar.Get(Ov_WAITING_WHY_NOT)), 1);
        // While a check is waiting, its start entry is inactive, so a second one cannot be started
        // over it from the menu.
        EXPECT_FALSE(Is_Active(Entry(window, 4, "Start Checking Why Not Slot Set")));
        // Refreshing is off just while the values are set, and on again before the menu is used.
        Automatic_Refresh = false;
        for (int value : c.values)
            r1.Set(count, value);
        Automatic_Refresh = true;
        ::testing::internal::CaptureStdout();
        Choose(window, 4, "Explain Why Not Now");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.explanation);
        EXPECT_EQ(int(Inspector_Menu_Bar.Get(Ov_WAITING_WHY_NOT)), 0);
        // Explaining ends the check as well, removing its tracers, so the next case starts from
        // nothing.
        EXPECT_TRUE(Ov_Why_Not_Tracer_List().empty());
    }
}

TEST_F(Menu_Commands, OtherSlotsAndObjectsAreNamedButTheInspectorsOwnNever)
{
    Ov_Slot_Key other = Key_Named("OTHER");
    Ov_Object r2 = Kept(ROOT.Create("R2"));
    // Started by a direct call, so this check does not depend on what is selected in the window.
    Ov_Start_Why_Not_Slot(r1, count);
    // One near miss of each kind: another slot of the checked object, then the checked slot on
    // another object.
    r1.Add(other, 1);
    r2.Add(count, 2);
    // The inspector's display texts show COUNT too: none of theirs counts.
    Ov_Object display = Value_Text_Of(window, count);
    // The flag allows the set to create COUNT on a text that does not have it.
    display.Set(count, 3, Ov_SET_MAY_CREATE);
    ::testing::internal::CaptureStdout();
    Ov_Explain_Why_Not();
    std::string explanation = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(explanation, HasSubstr("\nBut did set these slots of <R1>: "));
    EXPECT_THAT(explanation, HasSubstr("But did find set of slot COUNT of these other objects: "));
    EXPECT_THAT(explanation, HasSubstr("<R2>"));
    EXPECT_THAT(explanation, ::testing::Not(HasSubstr("Ov_Text")));
    // The closing line about nothing happening belongs to an explanation without near misses, and
    // here there are two.
    EXPECT_THAT(explanation, ::testing::Not(HasSubstr("Nothing seemed")));
}

TEST_F(Menu_Commands, SlotAddedAsksTheConsoleAndANonNumberStartsNothing)
{
    // 0 is a number but starts no check, and "abc" is not a number. Both must leave no tracer and
    // no waiting flag behind.
    for (const char* answer : {"0\n", "abc\nR1\n"}) {
        Scoped_Input input(answer);
        ::testing::internal::CaptureStdout();
        Choose(window, 4, "Start Checking Why Not Slot Added");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "type slot number: ");
        EXPECT_EQ(int(Inspector_Menu_Bar.Get(Ov_WAITING_WHY_NOT)), 0);
        EXPECT_TRUE(Ov_Why_Not_Tracer_List().empty());
    }
    // The word that was no number left the stream good: the next question reads its line.
    Scoped_Input input("abc\nR1\n");
    std::cout << std::flush;
    // The rejected word gives 0 and is taken off the stream. Reading "R1" next shows both that the
    // error state was cleared and that "abc" is gone.
    EXPECT_EQ(ask_slot_number(), 0);
    std::string next;
    std::cin >> next;
    EXPECT_EQ(next, "R1");

    // Slot numbers are handed out as the program runs, so the answer is built from the key's
    // present number.
    Scoped_Input number(std::to_string(int(count)) + "\n");
    ::testing::internal::CaptureStdout();
    Choose(window, 4, "Start Checking Why Not Slot Added");
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("Starting checking why not set of <R1> slot COUNT"));
    EXPECT_EQ(int(Inspector_Menu_Bar.Get(Ov_WAITING_WHY_NOT)), 1);
}

TEST_F(Menu_Commands, ClearingEveryTracerEndsAWaitingSlotCheck)
{
    Select_Count();
    Choose(window, 4, "Start Checking Why Not Slot Set");
    // Gives the check something to record, so that the empty record list below shows a clearing
    // and not an idle check.
    r1.Set(count, 9);
    // The why-not tracers must go with the ordinary ones. The waiting flag has to drop too, or the
    // menu would still offer to explain a check that has ended.
    Ov_Clear_Tracers();
    EXPECT_TRUE(Ov_Why_Not_Tracer_List().empty());
    EXPECT_TRUE(Ov_Why_Not_Record_List().empty());
    EXPECT_EQ(int(Inspector_Menu_Bar.Get(Ov_WAITING_WHY_NOT)), 0);
    ::testing::internal::CaptureStderr();
    // With no check left, explaining reports an error instead of printing an empty explanation.
    Ov_Explain_Why_Not();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "** Error: No tracers were started before explain.\n");
}

TEST_F(Menu_Commands, AnInteractorCheckCountsItsRunsAndAborts)
{
    Ov_Object interactor = Kept(Ov_One_Shot_Interactor.Create("CHECKED"));
    // Makes the interactor the value of COUNT, so that selecting the value's text selects an
    // interactor. The window is then filled again to show it.
    r1.Add(count, interactor);
    inspect_in_window(window, r1, 0);
    Settle();
    Select(window, Value_Text_Of(window, count));
    EXPECT_EQ(Label_Of(Entry(window, 4, "Start Checking Why Inter Not Run")), "Start Checking Why Inter Not Run");
    ::testing::internal::CaptureStdout();
    Choose(window, 4, "Start Checking Why Inter Not Run");
    // 2 marks an interactor check, where a slot check sets 1.
    EXPECT_EQ(int(Inspector_Menu_Bar.Get(Ov_WAITING_WHY_NOT)), 2);
    // What the dispatch notes of every interactor reaches the check's record of this one.
    Ov_Why_Not_Note(Ov_Why_Not_Start_Hook, interactor, r1, window, nullptr);
    Ov_Why_Not_Note(Ov_Why_Not_Start_Hook, interactor, r1, window, nullptr);
    Ov_Why_Not_Note_Abort(interactor, window, nullptr);
    // The same hook is called for an object that is not being checked. It must not count, so the
    // number of runs stays at 2.
    Ov_Why_Not_Note(Ov_Why_Not_Start_Hook, r1, r1, window, nullptr);
    Choose(window, 4, "Explain Why Not Now");
    std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(output, HasSubstr("Starting to check the selected interactor <CHECKED>\nstart checking why not on "
                                  "<CHECKED>\nTrace start inter <CHECKED>\nTrace start inter <CHECKED>\n"
                                  "Trace start abort <CHECKED>\n"));
    EXPECT_THAT(output, HasSubstr("\n\n For inter <CHECKED> not_run_reason=0 number_times_run=2 "
                                  "number_times_aborted=1 number_times_stopped=0"));
    // Explaining closes the check and clears the hook, so the dispatch has no procedure left to
    // call.
    EXPECT_FALSE(Ov_Inter_Why_Not_Checking());
    EXPECT_EQ(Ov_Why_Not_Start_Hook, nullptr);

    // Cancelling prints nothing.
    Choose(window, 4, "Start Checking Why Inter Not Run");
    ::testing::internal::CaptureStdout();
    // Ends the check just as explaining does, but without the report.
    Choose(window, 4, "Cancel Why Not Tracing");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(Ov_Inter_Why_Not_Checking());
}

// [SECTION] Interactors and Animations

TEST_F(Menu_Commands, TraceInteractorNamedTracesOnlyAnInteractor)
{
    Ov_Object interactor = Kept(Ov_One_Shot_Interactor.Create("NAMED_INTER"));
    ::testing::internal::CaptureStderr();
    // The answers are used up one per dialog: the first command gets R1 and refuses it, the second
    // gets the interactor.
    Answer_Dialogs({Ov_Value("R1"), Ov_Value("NAMED_INTER")});
    Choose(window, 5, "Trace Interactor Named...");
    EXPECT_FALSE(Ov_Inter_Trace_Object_On(interactor));
    Choose(window, 5, "Trace Interactor Named...");
    // The capture spans both commands, so this single message also shows that the accepted one
    // printed no error.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "** Object <R1> is not an Interactor\n");
    EXPECT_TRUE(Ov_Inter_Trace_Object_On(interactor));
    Choose(window, 5, "Turn off Interactor Tracing");
    EXPECT_FALSE(Ov_Inter_Trace_Object_On(interactor));
}

// Kept outside the fixture because the timer method is a plain function with no access to the test
// object.
int fired = 0;
void Count_Firing(Ov_Object, Ov_Time&)
{
    ++fired;
}
Ov_Timer_Method::Wrapper count_firing_wrapper(Count_Firing, "inspector_test_count_firing");

// Takes the timers through pause, single step and resume on a simulated clock, counting the
// firings at every stage.
TEST_F(Menu_Commands, PauseSingleStepAndResumeSteerEveryTimer)
{
    ov_test::Scoped_Value<int> state_guard(fired, 0);
    Ov_Object ticking = Kept(ROOT.Create("TICKING"));
    ticking.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&count_firing_wrapper, Count_Firing)));
    // The timer comes due every 100 units of the clock that the test moves by hand.
    Ov_Register_Timer(Ov_Time(100), ticking, Ov_DO_METHOD, false);
    Choose(window, 6, "Pause");
    EXPECT_EQ(Ov_Get_Timer_State(), Ov_TIMERS_PAUSED);
    // One pass of what fell due before the pause, then paused again.
    Choose(window, 6, "Single-step");
    // The menu only sets the state. The next Ov_Fire_Timers does the one pass and puts the state
    // back to paused.
    EXPECT_EQ(Ov_Get_Timer_State(), Ov_TIMERS_SINGLE_STEP);
    Ov_Fire_Timers();
    // How many firings were due by now is not fixed, so any number above 0 will do.
    EXPECT_GT(fired, 0);
    EXPECT_EQ(Ov_Get_Timer_State(), Ov_TIMERS_PAUSED);
    fired = 0;
    // Ten intervals go by while the timers are paused, and none of them may fire.
    Winapi_Advance_Clock(1000);
    Ov_Fire_Timers();
    EXPECT_EQ(fired, 0);
    // Resumed, the time paused is owed nothing: the next firing comes one interval on.
    Choose(window, 6, "Resume");
    EXPECT_EQ(Ov_Get_Timer_State(), Ov_TIMERS_RUNNING);
    // Nothing fires at the moment of resuming. After 100 more exactly one firing comes, so the ten
    // missed intervals are not made up.
    Ov_Fire_Timers();
    EXPECT_EQ(fired, 0);
    Winapi_Advance_Clock(100);
    Ov_Fire_Timers();
    EXPECT_EQ(fired, 1);
    // The timer would otherwise stay registered for an object that goes with the test.
    Ov_Stop_Timer(ticking, Ov_DO_METHOD);
}

}  // namespace
