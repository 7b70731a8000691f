// The editor as the program starts it: the window's size after the screen's, its title, the
// priorities the start-up gives, and the three ways of ending the main loop.

#include <unistd.h>

#include <filesystem>

#include "Program_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "shell/Document_Files.h"
#include "shell/tests/Dialog_Answers.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_String.h"
#include "shell/Program_Slot_Keys.h"

using namespace program_test;

namespace {

int Priority(const Ov_Object& owner, Ov_Slot_Key part)
{
    return int(owner.Get_Object(part).Get(Ov_PRIORITY));
}

int Dialog_Row_Height(const Kelvo_Editor& editor)
{
    return int(editor.behavior_control.Get_Owner().Get(Ov_HEIGHT));
}

using Start_Up = Program_Test;

TEST_F(Start_Up, ShowsTheMainWindowAtFourFifthsOfTheScreenUntitled)
{
    EXPECT_EQ(int(editor.main_window.Get(Ov_WIDTH)), 819);
    EXPECT_EQ(int(editor.main_window.Get(Ov_HEIGHT)), 614);
    EXPECT_EQ(Dialog_Row_Height(editor), 150);
    EXPECT_TRUE(editor.main_window.Get(Ov_VISIBLE).Is_Valid());
    EXPECT_NE(Window_Handle(editor.main_window), nullptr);
    EXPECT_EQ(Title(), "Kelvo Main Window [UNTITLED]");
    EXPECT_EQ(Priority(editor.selection_widget, Ov_BACKGROUND_INTERACTOR), -150);
    for (Ov_Slot_Key bar : {Ov_V_SCROLLER, Ov_H_SCROLLER}) {
        Ov_Object scroller = editor.drawing_window.Get_Object(bar);
        EXPECT_EQ(Priority(scroller, Ov_INTERACTOR), 400);
        EXPECT_EQ(Priority(scroller, Ov_ARROW_INTERACTOR), 390);
        EXPECT_EQ(Priority(scroller, Ov_BACKGROUND_INTERACTOR), 380);
    }
}

class Small_Screen_Start_Up : public Program_Test {
protected:
    Small_Screen_Start_Up() : Program_Test(640, 480) {}
};

// The screen asks for 620 by 460; the window's minimum applies.
TEST_F(Small_Screen_Start_Up, OpensAtItsMinimumWithAShorterDialogRow)
{
    EXPECT_EQ(int(editor.main_window.Get(Ov_WIDTH)), 650);
    EXPECT_EQ(int(editor.main_window.Get(Ov_HEIGHT)), 600);
    EXPECT_EQ(Dialog_Row_Height(editor), 100);
}

// Save As names the window after the file at once.
TEST_F(Start_Up, TheTitleNamesTheFileSavedAs)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelvo-title-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    {
        shell_test::Dialog_Answers answers({[](const Ov_Object&) { return Ov_Value("b.kvo"); }});
        Ov_Object save_as = Ov_Command.Create();
        save_as.Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
        save_as_to_file(save_as);
        save_as.Destroy();
        EXPECT_EQ(answers.Answered(), 1);
    }
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(Title(), "Kelvo Main Window [b.kvo]");
}

// Each way of quitting ends the loop under way: the input is queued and the loop runs it.
TEST_F(Start_Up, ControlQEndsTheLoop)
{
    Control_Key('Q', false);
    run_kelvo_editor();
    EXPECT_FALSE(Ov_Main_Loop_Running);
}

TEST_F(Start_Up, FileQuitEndsTheLoop)
{
    Choose(0, 8, false);
    run_kelvo_editor();
    EXPECT_FALSE(Ov_Main_Loop_Running);
}

TEST_F(Start_Up, TheCloseBoxEndsTheLoop)
{
    Winapi_User_Close(Window_Handle(editor.main_window));
    run_kelvo_editor();
    EXPECT_FALSE(Ov_Main_Loop_Running);
}

// The whole program twice in one process: the second editor starts as the first did and the
// first left nothing behind that it trips over.
TEST_F(Start_Up, StartsAgainAfterShuttingDown)
{
    stop_kelvo_editor(editor);
    Settle();
    editor = start_kelvo_editor();
    Settle();
    EXPECT_EQ(int(editor.main_window.Get(Ov_WIDTH)), 819);
    EXPECT_EQ(Title(), "Kelvo Main Window [UNTITLED]");
    Control_Key('Q', false);
    run_kelvo_editor();
    EXPECT_FALSE(Ov_Main_Loop_Running);
}

}  // namespace
