// Interactor tracing: the settings and how they print, the trace of the next interactor, and
// the lines interactors write while traced.

#include <string>

#include "Interactor_Test.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Inter_Trace.h"

using namespace interactor_test;

namespace {

// Runs the statement and gives what it wrote on the standard output.
template <typename Statement>
std::string Output_Of(Statement statement)
{
    // GoogleTest allows only one stdout capture at a time, so the statement passed in must not
    // call Output_Of itself.
    testing::internal::CaptureStdout();
    statement();
    return testing::internal::GetCapturedStdout();
}

// The trace settings are global to the program, so a test that left them on would add trace lines
// to the output that later tests compare exactly.
class Trace_Test : public Interactor_Test {
protected:
    ~Trace_Test() override
    {
        // Stopping the trace prints a line of its own, which is captured and dropped here to keep
        // it out of the test log.
        Output_Of([] { Ov_Stop_Inter_Trace(); });
        Ov_Trace_Input_Events = false;
    }
};

TEST_F(Trace_Test, KindsReplaceOrJoinTheSettings)
{
    EXPECT_EQ(Output_Of([] { Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_EVENTS); }), ">>Now Tracing Interactors Events \n");
    EXPECT_TRUE(Ov_Trace_Input_Events);
    // A kind added after Events alone replaces it, so the line names only Short. The next step
    // adds Events to Short, and there both stay.
    EXPECT_EQ(Output_Of([] { Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_SHORT); }), ">>Now Tracing Interactors Short \n");
    EXPECT_EQ(Output_Of([] { Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_EVENTS); }),
              ">>Now Tracing Interactors Short Events \n");
    EXPECT_TRUE(Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_EVENTS));
    EXPECT_FALSE(Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_PRIORITIES));
    EXPECT_EQ(Output_Of([] { Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_EVERYTHING); }),
              ">>Now Tracing Interactors EVERYTHING\n");
    // Priorities was never added by itself. With EVERYTHING set, the question is answered yes for
    // it, and for an object that was never listed either.
    EXPECT_TRUE(Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_PRIORITIES));
    EXPECT_TRUE(Ov_Inter_Trace_Object_On(Ov_Interactor));
    EXPECT_EQ(Output_Of([] { Ov_Stop_Inter_Trace(); }), ">>Tracing NO interactors\n");
    EXPECT_FALSE(Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_EVENTS));
    EXPECT_FALSE(Ov_Trace_Input_Events);
}

TEST_F(Trace_Test, TracingAnInteractorTracesItsEventsAndSlotsToo)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object interactor = Interactor_On(Box_In(window, 0, 0), "inter");
    // One added object brings two kinds with it, so the line shows the interactor's name followed
    // by Events and Setting Slots.
    EXPECT_EQ(Output_Of([&] { Ov_Add_Inter_Trace_Object(interactor); }),
              ">>Now Tracing Interactors <inter> Events Setting Slots \n");
    EXPECT_TRUE(Ov_Trace_Input_Events);
    EXPECT_TRUE(Ov_Inter_Trace_Object_On(interactor));
    EXPECT_FALSE(Ov_Inter_Trace_Object_On(window));
    // This compares function addresses: the hook that the command code calls must be the very
    // function that answers for interactors.
    EXPECT_EQ(Ov_Command_Trace_Test, &Ov_Inter_Trace_Object_On);  // commands ask the same question
}

TEST_F(Trace_Test, IllegalEntriesOfTheListSayWhatIsWrong)
{
    Output_Of([] { Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_PRIORITIES); });
    // The entries go straight into the list, past Ov_Add_Inter_Trace_Kind, because that call would
    // replace or join settings instead of storing bad ones. Each entry then gets its own message:
    // the codes 1 and 9 are printed as numbers, NONE has its own text, and the string is reported
    // by its type.
    Ov_Inter_Trace_List().Add(Ov_INTER_TRACE_EVERYTHING).Add(9).Add(Ov_INTER_TRACE_NONE).Add("x");
    EXPECT_EQ(Output_Of([] { Ov_Print_Inter_Trace_Settings(); }),
              ">>Now Tracing Interactors Priorities ** Illegal trace code=1\n** Illegal trace code=9\n"
              "**Trace NONE (Error)\n** entry in interactor trace list has wrong type = Ov_String\n\n");
}

TEST_F(Trace_Test, NextInteractorToRunIsTracedOnceAsked)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    box.Set_Name("box");
    Ov_Object interactor = Interactor_On(box, "inter");
    EXPECT_EQ(Output_Of([] { Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_NEXT); }),
              "\n>> Will trace the next Interactor to run\n\n");
    // Asking for the next interactor traces none yet; the object is listed only when it starts.
    EXPECT_FALSE(Ov_Inter_Trace_Object_On(interactor));
    // The press at 5,5 falls on the box and starts the interactor. Tracing is switched on during
    // that start, so the output has no "Enter GO" block for the press, while the release below has
    // one.
    EXPECT_EQ(Output_Of([&] { Send(window, "LEFT_DOWN", 5, 5); }),
              "\n>> ** Interactor <inter> started.  Starting tracing\n"
              ">>Now Tracing Interactors <inter> Events Setting Slots \n"
              "Interactor starting over <box>\n");
    // The interactor is now running, hence state=1 and priority 101. The abort event is checked
    // before the place and the stop event, and the stop is reported over the window although the
    // start was over the box.
    EXPECT_EQ(Output_Of([&] { Send(window, "LEFT_UP", 5, 5); }),
              "\nEnter GO for <inter>, state=1 priority = 101\n"
              "Checking abort event = CONTROL_g * FAILED\n"
              "Checking running where..  ~~SUCCESS=<win>\n"
              "Checking stop event = ANY_MOUSE_UP * SUCCESS\n"
              "Interactor stop over <win>\n");
    EXPECT_TRUE(Ov_Inter_Trace_Object_On(interactor));
    Output_Of([] { Ov_Stop_Inter_Trace(); });
    EXPECT_EQ(Output_Of([&] { Send(window, "LEFT_DOWN", 5, 5); }), "");  // the request was used up
}

TEST_F(Trace_Test, ShortAndPriorityLinesFollowTheInteractors)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    Output_Of([] {
        Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_SHORT);
        Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_PRIORITIES);
    });
    // The interactor is created inside the capture because the priority line is written while it
    // is being added to the window.
    EXPECT_EQ(Output_Of([&] { Interactor_On(box, "inter"); }),
              "Adding inter <inter> to window <win> at priority (1,2,0) multi= 0\n");
    // Starting raises the main priority from 1 to 101 and stopping brings it back to 1, so a click
    // leaves the priority as it was.
    EXPECT_EQ(Output_Of([&] {
                  Send(window, "LEFT_DOWN", 5, 5);
                  Send(window, "LEFT_UP", 5, 5);
              }),
              "----Interactors for window <win>\nStarting <inter>\nChanging main priority of <inter> to be 101 in "
              "<win>\n----Interactors for window <win>\nStopping <inter>\nChanging main priority of <inter> to be 1 "
              "in <win>\n");
}

// Locations installed into objects say so while the slot settings are traced.
TEST_F(Trace_Test, InstallingALocationIsTracedWithTheSlotSettings)
{
    Ov_Object window = Realized_Window("win");
    Ov_Object box = Box_In(window, 0, 0);
    box.Set_Name("box");
    Ov_Inter_Location location(false, window, 5, 6, 30, 40);
    // The same install is run twice, first with nothing traced, so that the line below can be put
    // down to the slot setting alone.
    EXPECT_EQ(Output_Of([&] { location.Install(box); }), "");
    Output_Of([] { Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_SLOTS); });
    EXPECT_EQ(Output_Of([&] { location.Install(box); }),
              "++Object setting obj position=<box> left=5 top=6 width=30 height=40\n");
}

}  // namespace
