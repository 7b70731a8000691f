// The ways into the inspector from anywhere: F1, F2 and F3 in every window, the keys moved,
// and the console question of a fatal object or slot error.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Inspector_Test.h"
#include "debug/Ov_Inspector_Entry_Points.h"
#include "graphics/Ov_Window.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object_Errors.h"

namespace {

using debug_test::Inspector_Test;
using debug_test::Scoped_Input;
using ::testing::HasSubstr;

// Puts one window on the screen with a 50 by 50 rectangle at (20,20). The point (40,40) therefore
// hits R1, while (150,150) hits only the window.
class Entry_Points : public Inspector_Test {
protected:
    Entry_Points()
    {
        plain = Kept(Ov_Window.Create("PLAIN_WINDOW"));
        plain.Set(Ov_LEFT, 40).Set(Ov_TOP, 40).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
        r1 = Ov_Rectangle.Create("R1");
        r1.Set(Ov_LEFT, 20).Set(Ov_TOP, 20).Set(Ov_WIDTH, 50).Set(Ov_HEIGHT, 50);
        plain.Add_Part(r1);
        Ov_Screen.Add_Part(plain);
        // The window has to be on the screen before a test can use its handle or send it keys.
        Settle();
    }

    // The key pressed with the mouse at the window point.
    void Press_Key_At(const Ov_Object& window, BYTE key, int x, int y)
    {
        HWND handle = Handle_Of(window);
        // The keyboard goes to the window the user last clicked in.
        SetFocus(handle);
        // A modifier released while no window had the keyboard (its window closed by the
        // key it modified) is still down for the window system: let it go first.
        for (BYTE modifier : {VK_CONTROL, VK_SHIFT})
            if (GetKeyState(modifier) < 0)
                Winapi_Inject_Key(modifier, FALSE);
        // Moves the clock on between presses, so that two presses of the same key do not come
        // close together.
        Winapi_Advance_Clock(1000);
        // The mouse moves before the key goes down, because the answer depends on the object under
        // it at that moment.
        Winapi_Inject_Mouse_Move_In(handle, x, y);
        Winapi_Inject_Key(key, TRUE);
        // The release leaves the key up, so the next press is a fresh one.
        Winapi_Inject_Key(key, FALSE);
        Settle();
    }

    Ov_Object plain, r1;
};

TEST_F(Entry_Points, F1InspectsTheObjectUnderTheMouseAndF2NamesIt)
{
    ::testing::internal::CaptureStdout();
    Press_Key_At(plain, VK_F2, 150, 150);
    // The point is printed in the window's own coordinates, the same ones the mouse was moved to.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "~~~ Looking for object at (150,150) in window <PLAIN_WINDOW>\n~~~ Found <PLAIN_WINDOW>\n");
    ::testing::internal::CaptureStdout();
    Press_Key_At(plain, VK_F2, 40, 40);
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("~~~ Found <R1>\n"));

    ::testing::internal::CaptureStdout();
    Press_Key_At(plain, VK_F1, 40, 40);
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("~~~ Inspecting object <R1>\n"));
    // Both F2 presses only printed. The single window in the list comes from F1.
    ASSERT_EQ(Inspector_Window_List.Length(), 1);
    Ov_Object window = Ov_Object_In(Inspector_Window_List.Get_First());
    EXPECT_EQ(Ov_Object_In(window.Get(Ov_INSPECTING_OBJECT)), r1);

    // They answer in an inspector window as well.
    ::testing::internal::CaptureStdout();
    Press_Key_At(window, VK_F2, 5, 5);
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("~~~ Found "));
}

TEST_F(Entry_Points, F3AsksForANameOnTheConsole)
{
    {
        // Each of the three presses takes one line. The middle one is 300 characters long and must
        // be read to its end, or the third press would get the rest of it instead of R1.
        Scoped_Input input("R1\n" + std::string(300, 'x') + "\nR1\n");
        ::testing::internal::CaptureStdout();
        Press_Key_At(plain, VK_F3, 150, 150);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\nInspect which object? ~~~ Inspecting object <R1>\n");
        ::testing::internal::CaptureStdout();
        Press_Key_At(plain, VK_F3, 150, 150);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "\nInspect which object? ** Sorry, can't find an object with that name\n");
        ::testing::internal::CaptureStdout();
        Press_Key_At(plain, VK_F3, 150, 150);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\nInspect which object? ~~~ Inspecting object <R1>\n");
    }
    // The first and third answers each opened a window, even though both name R1. The name that
    // was not found opened none.
    EXPECT_EQ(Inspector_Window_List.Length(), 2);
}

TEST_F(Entry_Points, TheKeysCanBeMoved)
{
    // The keys are shared by the whole program, so the present ones are kept here and put back at
    // the end of the test.
    Ov_Input_Char f1 = Ov_Inspector_Key, f2 = Ov_Show_Position_Key, f3 = Ov_Ask_Inspect_Key;
    Ov_Set_Inspector_Keys(Ov_Input_Char("F5", true), Ov_Input_Char("F6", true), Ov_Input_Char("F7", true));
    ::testing::internal::CaptureStdout();
    Press_Key_At(plain, VK_F2, 150, 150);
    // Once moved, the old key does nothing at all. It does not go on working beside the new one.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ::testing::internal::CaptureStdout();
    Press_Key_At(plain, VK_F6, 150, 150);
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("~~~ Found <PLAIN_WINDOW>\n"));
    Ov_Set_Inspector_Keys(f1, f2, f3);
    // Reads the key back from the interactor, which shows that setting the keys reaches the slot
    // it starts on.
    EXPECT_TRUE(Ov_Input_Char(Inspector_Inter.Get(Ov_START_WHEN)).Matches(f1));
}

// [SECTION] The fatal-error question

using Error_Hook_Death_Test = Entry_Points;

// Answers the question from a file put in place of the standard input.
void Answer_With(const char* answer)
{
    // The process number in the name keeps test processes that run at the same time from sharing a
    // file.
    std::string path = "/tmp/inspector_answer_" + std::to_string(::getpid());
    {
        std::ofstream file(path);
        file << answer;
    }
    if (!std::freopen(path.c_str(), "r", stdin))
        std::abort();
    // The name can go at once, since the open stream keeps the file readable until it is closed.
    std::remove(path.c_str());
    // An end of input met earlier would make the stream refuse to read the new file.
    std::cin.clear();
}

// Quits the nested main loop as soon as it runs, after checking what the user sees.
void Quit_From_The_Inspector(Ov_Object, Ov_Time&)
{
    // The timer may fire before an inspector window exists. It then does nothing and waits for a
    // later firing.
    if (!Inspector_Window_List.Is_Valid())
        return;
    Ov_Object window(Inspector_Window_List.Get_First());
    Ov_Object selected(window.Get(Ov_SELECTED_ANY));
    // Written to the standard error because that is the output a death test compares with its
    // pattern.
    std::cerr << "title: " << window.Get(Ov_TITLE) << "\nselected: " << selected.Get(Ov_TEXT) << std::endl;
    // Ends the nested loop, after which the error handling goes on to its abort.
    Ov_Stop_Main_Loop();
}
Ov_Timer_Method::Wrapper quit_wrapper(Quit_From_The_Inspector, "inspector_test_quit_from_inspector");

TEST_F(Error_Hook_Death_Test, AnswerYesInspectsTheSlotAndRunsUntilQuitThenAborts)
{
    Ov_Slot_Key missing = Key_Named("MISSING_SLOT");
    r1.Add(missing, 1);
    // The block runs in a child process, so its timer, its replaced input and its abort do not
    // touch this one. The pattern follows the whole order: the question, the echoed answer, the
    // window's title and selection, then the abort. The answer has blanks in front, which must be
    // skipped.
    EXPECT_EXIT(
        {
            Answer_With("  y\n");
            Ov_Object quitter = ROOT.Create("quitter");
            quitter.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&quit_wrapper, Quit_From_The_Inspector)));
            Ov_Register_Timer(Ov_Time(0), quitter, Ov_DO_METHOD, false);
            Winapi_Advance_Clock(1);
            Ov_Slot_Error("Something is wrong.", r1, missing);
        },
        ::testing::ExitedWithCode(3),
        "\\*\\*  Do you want to enter the Inspector viewing object <R1>\\? \\(type `y' or `n'\\): "
        "Answer was `y'\\.  Starting Inspector\\.\\.\\.\n"
        "\\*\\* The program goes on after a fatal error; its objects may be inconsistent\\.\n"
        "title: \\(after fatal error\\) Inspecting <R1>.*\nselected: MISSING_SLOT\n"
        "\\*\\*  Program aborted\\.");
}

// Neither case may reach the inspector: the abort message comes straight after the answer, or
// after the question itself when nothing was answered.
TEST_F(Error_Hook_Death_Test, AnswerNoOrNoAnswerAborts)
{
    EXPECT_EXIT(
        {
            Answer_With("n\n");
            Ov_Slot_Error("Something is wrong.", r1, Ov_LEFT);
        },
        ::testing::ExitedWithCode(3),
        "\\(type `y' or `n'\\): Answer was `n'\\.\n\\*\\*  Program aborted\\.");
    // No answer is supplied, so the pattern expects the question to be followed by an empty line
    // and no echoed letter.
    EXPECT_EXIT(Ov_Slot_Error("Something is wrong.", r1, Ov_LEFT), ::testing::ExitedWithCode(3),
                "\\(type `y' or `n'\\): \n\\*\\*  Program aborted\\.");
}

}  // namespace
