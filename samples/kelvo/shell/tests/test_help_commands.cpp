// Inspect Selected, Count Objects and Smash History, and the formula that enables the
// behaviour control's start commands.

#include <string>

#include "Object_Count.h"
#include "Shell_Test.h"
#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Modal_Wait.h"
#include "shell/Help_Commands.h"
#include "shell/Shell_Commands.h"

namespace {

using namespace shell_test;

class Help_Commands_Test : public Shell_Test {
protected:
    ~Help_Commands_Test() override
    {
        // Objects_Of returns a separate vector, so killing windows does not disturb the loop. The
        // validity check skips a window that is already gone by the time its turn comes.
        for (const Ov_Object& window : Objects_Of(Ov_Value(Inspector_Window_List.To_Wrapper())))
            if (window.Is_Valid())
                Ov_Kill_Inspector_Window(window);
        Ov_Update_Windows();
    }

    // Runs the command with the capture around that run alone, so the returned text holds what the
    // inspection printed and nothing from the set-up.
    std::string Inspect()
    {
        Ov_Object inspect = Command("inspect", &inspect_selected);
        inspect.Add(Ov_SELECTION_WIDGET, selection).Set(Ov_IMPLEMENTATION_PARENT, true);
        ::testing::internal::CaptureStdout();
        Run(inspect);
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(Help_Commands_Test, InspectSelectedInspectsEachSelectedObjectOrElseTheScreen)
{
    EXPECT_EQ(Inspect(), "~~~ Inspecting object <Ov_Screen>\n");
    Ov_Object first = Keep(Ov_Rectangle.Create("first"));
    Ov_Object second = Keep(Ov_Rectangle.Create("second"));
    Select({first, second});
    EXPECT_EQ(Inspect(), "~~~ Inspecting object <first>\n~~~ Inspecting object <second>\n");
    // The count runs over both calls: one window for the screen from the first, and two for the
    // rectangles from the second.
    EXPECT_EQ(Inspector_Window_List.Length(), 3);
    EXPECT_EQ(Entries(), 0);
}

TEST_F(Help_Commands_Test, CountObjectsCountsEveryObjectTheRootIncluded)
{
    Ov_Object count = Command("count", &count_objects);
    count.Set(Ov_IMPLEMENTATION_PARENT, true);
    // Counted after the command itself exists, so the command is part of the base number and does
    // not upset the sum below.
    const std::size_t before = count_all_objects();
    EXPECT_EQ(before, std::size_t(ov_test::Count_Below(ROOT)));
    Ov_Object group = Keep(Ov_Group.Create());
    group.Add_Part(Ov_Rectangle.Create());
    Keep(group.Copy());
    ::testing::internal::CaptureStdout();
    Run(count);
    // The four new objects are the group, its rectangle, the copy of the group and the rectangle
    // copied with it. With 100 objects before, the command prints 104.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Number of objects = " + std::to_string(before + 4) + "\n");
}

TEST_F(Help_Commands_Test, SmashHistoryLeavesNothingToUndoAndDestroysTheEntries)
{
    Ov_Object toggle = Command("toggle", &toggle_do, &toggle_undo, &toggle_redo);
    toggle.Add(Ov_OPERATES_ON, menubar).Set(Ov_SLOT_FOR_VALUE, int(SNAPPING), Ov_SET_MAY_CREATE);
    Run(toggle);
    Run(toggle);
    // The handles are taken out before the history is smashed; afterwards the list is empty and
    // could not show whether its entries were destroyed.
    const std::vector<Ov_Object> entries = Objects_Of(history.Get(Ov_COMMAND));
    ASSERT_EQ(entries.size(), 2u);
    Ov_Object smash = Command("smash", &smash_history);
    smash.Add(Ov_UNDO_HANDLER, history).Set(Ov_IMPLEMENTATION_PARENT, true);
    Run(smash);
    EXPECT_EQ(Entries(), 0);
    // The slot may be missing or hold no object after the smash. The flags let either case come
    // back as a value to test instead of as an error.
    EXPECT_FALSE(history.Get(Ov_UNDO_ALLOWED, Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Is_Valid());
    for (const Ov_Object& entry : entries)
        EXPECT_FALSE(entry.Is_Valid());
    // Entries are separate from the command that made them, so destroying them must leave the
    // toggle usable.
    EXPECT_TRUE(toggle.Is_Valid());
}

TEST_F(Help_Commands_Test, TheStartCommandsWaitForTheFirstDialog)
{
    Ov_Object control = Keep(ROOT.Create("control"));
    control.Add(DIALOG_NAME, 0);
    Ov_Object start = Keep(Ov_Command.Create());
    // The formula reads the dialog number through the command's Ov_OPERATES_ON. With 0 the command
    // is active, with 4 it is not, and going back to 0 activates it again without setting
    // Ov_ACTIVE anew.
    start.Add(Ov_OPERATES_ON, control).Set(Ov_ACTIVE, control_is_waiting);
    EXPECT_TRUE(bool(start.Get(Ov_ACTIVE)));
    control.Set(DIALOG_NAME, 4);
    EXPECT_FALSE(bool(start.Get(Ov_ACTIVE)));
    control.Set(DIALOG_NAME, 0);
    EXPECT_TRUE(bool(start.Get(Ov_ACTIVE)));
}

}  // namespace
