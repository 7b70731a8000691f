// Modal windows blocking the input of the others, and the bookkeeping of pop-up waits. The
// waits themselves, which run the event loop, are tested on the window system in
// test_modal_nested.cpp.

#include "Interactor_Test.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Modal_Wait.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A window with a box and an interactor, and a modal window with a window inside it, each
// with a box and an interactor.
class Modal_Test : public Interactor_Test {
protected:
    Modal_Test()
    {
        window = Realized_Window("win");
        Interactor_On(Named(Box_In(window, 0, 0), "box"), "blocked");
        modal = Realized_Window("modal", 400);
        Interactor_On(Named(Box_In(modal, 0, 0), "modal_box"), "in_modal");
        // The inner window becomes a part of the modal window and is never registered as modal
        // itself, so it shows whether input to a window inside a modal one gets through.
        inner = Ov_Window.Create("inner");
        inner.Set(Ov_LEFT, 50).Set(Ov_TOP, 50).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 40);
        modal.Add_Part(inner);
        Interactor_On(Named(Box_In(inner, 0, 0), "inner_box"), "in_inner");
        Ov_Add_Modal_Window(modal);
        Settle();
        surface_log.clear();
    }
    // The modal windows are registered with a free function and not with the fixture, so without
    // this clearing a window left registered by one test could still block input in the next.
    ~Modal_Test() override { Ov_Clear_Modal_Windows(); }

    // Hands the object back so that naming fits inside the Interactor_On call. The names matter:
    // they come back in the recorded actions, as in "start in_modal modal_box".
    static Ov_Object Named(Ov_Object object, const char* name)
    {
        object.Set_Name(name);
        return object;
    }

    Ov_Object window, modal, inner;
};

TEST_F(Modal_Test, ModalWindowBlocksOtherWindowsAndBeepsAtPressesAndKeys)
{
    Send(window, "LEFT_DOWN", 5, 5);
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_EQ(Beeps(), 1);
    Send(window, "MOUSE_MOVED", 5, 5);
    Send(window, "LEFT_UP", 5, 5);
    EXPECT_EQ(Beeps(), 1);  // moves and releases go silently
    Send(window, "a", 5, 5);
    EXPECT_EQ(Beeps(), 2);
    // Neither press may be blocked: the first goes to the modal window itself, the second to the
    // window inside it.
    Send(modal, "LEFT_DOWN", 5, 5);
    Send(inner, "LEFT_DOWN", 5, 5);
    EXPECT_THAT(actions, ElementsAre("start in_modal modal_box", "start in_inner inner_box"));
}

TEST_F(Modal_Test, NewestModalWindowIsInFrontAndRemovingItUncoversTheOneBefore)
{
    // The window added last takes the front, so the roles turn round: modal is still registered
    // but is now the one whose press starts nothing.
    Ov_Add_Modal_Window(window);
    EXPECT_EQ(Ov_Front_Modal_Window(), window);
    Send(modal, "LEFT_DOWN", 5, 5);
    EXPECT_THAT(actions, IsEmpty());
    Ov_Remove_Modal_Window(window);
    EXPECT_EQ(Ov_Front_Modal_Window(), modal);
    Send(modal, "LEFT_DOWN", 5, 5);
    EXPECT_THAT(actions, ElementsAre("start in_modal modal_box"));
    Ov_Remove_Modal_Window(modal);
    EXPECT_FALSE(Ov_Front_Modal_Window().Is_Valid());
    // The list of actions was not cleared, so the expected 2 is the press in modal above plus this
    // one, which gets through because no modal window is left.
    Send(window, "LEFT_DOWN", 5, 5);
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(Modal_Test, ADestroyedModalWindowNoLongerBlocks)
{
    Ov_Object doomed = Realized_Window("doomed", 700);
    Ov_Add_Modal_Window(doomed);
    // Destroyed without a call to Ov_Remove_Modal_Window. The press in modal must get through
    // again without a beep, so the dead window may not stay in front.
    doomed.Destroy();
    Send(modal, "LEFT_DOWN", 5, 5);
    EXPECT_THAT(actions, ElementsAre("start in_modal modal_box"));
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(Modal_Test, BlockedInputIsTracedWithThePriorities)
{
    // Capturing starts before the trace is switched on and ends after it is switched off, because
    // both switches print a line of their own that the expected text includes.
    testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_PRIORITIES);
    Send(window, "LEFT_UP", 5, 5);
    Ov_Stop_Inter_Trace();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              ">>Now Tracing Interactors Priorities \n"
              "----Input for window <win> ignored\n----  because the modal window <modal> is blocking input\n"
              ">>Tracing NO interactors\n");
}

TEST_F(Modal_Test, FinishingAWindowNeverPoppedUpWarnsAndFinishesAllTheSame)
{
    testing::internal::CaptureStderr();
    Ov_Finish_Pop_Up_Waiting(modal, 42);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "**ORVANE Warning: Called Ov_Finish_Pop_Up_Waiting on <modal> without prior Ov_Pop_Up_Window_And_Wait; "
              "continuing.\n");
    EXPECT_FALSE(bool(modal.Get(Ov_VISIBLE)));
    EXPECT_EQ(int(modal.Get(Ov_COMPLETION_VALUE)), 42);
    EXPECT_EQ(int(modal.Get(Ov_WAITING_FOR_COMPLETION)), 0);
    // Finishing also takes the window off the modal ones, where the fixture had put it.
    EXPECT_FALSE(Ov_Front_Modal_Window().Is_Valid());
}

TEST_F(Modal_Test, PoppingUpAWindowAlreadyWaitedForEndsTheProgram)
{
    // Setting the slot by hand stands in for an earlier wait, so the second pop-up can be tested
    // without running an event loop. The flag lets Set create the slot if the window has none yet.
    modal.Set(Ov_WAITING_FOR_COMPLETION, 1, Ov_SET_MAY_CREATE);
    Ov_Value value;
    EXPECT_OV_FATAL(Ov_Pop_Up_Window_And_Wait(modal, value, true),
                    ov_test::Fatal_Text_After("** Orvane Error: Window <modal> already popped up but called "
                                              "Ov_Pop_Up_Window_And_Wait on it again\n"));
}

}  // namespace
