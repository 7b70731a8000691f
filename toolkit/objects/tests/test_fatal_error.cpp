/*
 * Checks what a fatal error writes to the error stream and in which order: the message, the error
 * hook, the emergency save, then the closing lines. The failing statements run inside
 * EXPECT_OV_FATAL beside the text they must produce, and hooks are set within the statement,
 * before the error is raised. The default hook is called directly instead, because it returns.
 */
#include <iostream>

#include "Ov_Test_Support.h"
#include "objects/Ov_After_Fatal_Error.h"
#include "objects/Ov_Fatal_Error.h"

namespace {

void Hook_Writing_A_Line()
{
    std::cerr << "hook ran" << std::endl;
}

TEST(FatalError, MessageFormWritesTheFrameAndExitsWithStatusThree)
{
    EXPECT_OV_FATAL(Ov_Fatal_Error("x"), "** Orvane Error: x\n**  Program aborted.\n(press return to exit)\n");
}

TEST(FatalError, FormWithoutMessageFollowsTheCallersOwnLines)
{
    EXPECT_OV_FATAL(
        {
            std::cerr << "** Orvane_Error: first\n** second" << std::endl;
            Ov_Fatal_Error();
        },
        ov_test::Fatal_Text_After("** Orvane_Error: first\n** second\n"));
}

TEST(FatalError, HookRunsAfterTheMessageAndBeforeTheClosingLines)
{
    EXPECT_OV_FATAL(
        {
            Ov_Error_Hook = Hook_Writing_A_Line;
            Ov_Fatal_Error("x");
        },
        "** Orvane Error: x\nhook ran\n**  Program aborted.\n(press return to exit)\n");
}

void Save_Failing_In_Turn()
{
    std::cerr << "saving" << std::endl;
    // Raising a second error while the first is still being handled would start an endless chain
    // of saves if the save could run again.
    Ov_Fatal_Error("in the save");
}

// The emergency save comes after the error hook, just before the closing lines; an error
// inside it ends the program without a second save.
TEST(FatalError, EmergencySaveRunsOnceBeforeTheClosingLines)
{
    EXPECT_EQ(Ov_Emergency_Save_Hook, nullptr);
    // The nested error writes its own message and runs the error hook again, but "saving" and the
    // closing lines appear once.
    EXPECT_OV_FATAL(
        {
            Ov_Error_Hook = Hook_Writing_A_Line;
            Ov_Emergency_Save_Hook = Save_Failing_In_Turn;
            Ov_Fatal_Error("x");
        },
        "** Orvane Error: x\nhook ran\nsaving\n** Orvane Error: in the save\nhook ran\n"
        "**  Program aborted.\n(press return to exit)\n");
}

TEST(FatalError, DefaultHookIsTheDebuggerBreakWhichIsQuietWithoutADebugger)
{
    EXPECT_EQ(Ov_Error_Hook, &Ov_Break_Into_Debugger);
    Ov_Break_Into_Debugger();  // returns: nobody traces the test
}

TEST(FatalError, EmptyMethodStubReportsTheInvalidMethod)
{
    EXPECT_OV_FATAL(Ov_Null_Method_Stub(), ov_test::Fatal_Text("** Invalid Method (with procedure ptr = 0) called."));
}

}  // namespace
