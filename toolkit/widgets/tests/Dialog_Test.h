#pragma once

// What the tests of dialogs share: answers given to the dialogs a test opens, as a user gives
// them, while the dialog's wait runs its nested event loop.
//
// A test queues its answers, then makes the call that opens the dialog. A toolkit timer that
// fires in every pass of the event loop (the test's clock is manual: the timer is due from
// the start and stays due) takes the answers in order: each runs once a dialog waits
// modally, with that dialog (the front modal window), and what it typed or clicked is
// delivered at once. A dialog left waiting with no answer queued, or answers left waiting
// for a dialog that never comes, fail the test and end the wait instead of hanging it: that
// is the watchdog, counted in passes of the loop rather than in time.

#include <windows.h>
#include <winapi_testing.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "Text_Field_Test.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timer_Method.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Event_Wait.h"

namespace widget_test {

class Dialog_Test : public Text_Field_Test {
protected:
    using Answer = std::function<void(const Ov_Object& dialog)>;

    Dialog_Test()
    {
        answering = this;
        timer = ROOT.Create("dialog_answers");
        timer.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&answer_wrapper, Give_Answers)));
        Ov_Register_Timer(Ov_Time(0), timer, Ov_DO_METHOD, false);
        // Registered now, the timer is due once the clock has moved on.
        Winapi_Advance_Clock(1);
    }
    ~Dialog_Test() override
    {
        Ov_Stop_Timer(timer, Ov_DO_METHOD);
        timer.Destroy();
        answering = nullptr;
        EXPECT_TRUE(answers.empty()) << answers.size() << " answers were never given";
        Ov_Clear_Modal_Windows();
    }

    // Queues an answer for the next dialog that waits modally.
    void When_Shown(Answer answer) { answers.push_back(std::move(answer)); }

    // [SECTION] What a user does in a dialog

    static HWND Handle_Of_Dialog(const Ov_Object& dialog) { return Handle_Of(dialog); }

    // The key pressed with the dialog's window in front.
    static void Press_Key_In(const Ov_Object& dialog, BYTE key)
    {
        EXPECT_EQ(GetFocus(), Handle_Of(dialog)) << "the dialog should have the keyboard";
        Type(key);
    }
    static void Press_Return_In(const Ov_Object& dialog) { Press_Key_In(dialog, VK_RETURN); }
    static void Type_Into(const Ov_Object& dialog, const char* text)
    {
        EXPECT_EQ(GetFocus(), Handle_Of(dialog)) << "the dialog should have the keyboard";
        Type_Text(text);
    }
    // A press and release at the window point of the dialog.
    static void Click_In(const Ov_Object& dialog, int x, int y)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(Handle_Of(dialog), VK_LBUTTON, TRUE, x, y);
        Settle();
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(Handle_Of(dialog), VK_LBUTTON, FALSE, x, y);
        Settle();
    }
    // A click in the middle of the object, a part (at any depth) of the dialog.
    static void Click_On(const Ov_Object& dialog, const Ov_Object& object)
    {
        int x = 0, y = 0;
        Ov_Translate_Coordinates(object.Get_Owner(), int(object.Get(Ov_LEFT)) + int(object.Get(Ov_WIDTH)) / 2,
                                 int(object.Get(Ov_TOP)) + int(object.Get(Ov_HEIGHT)) / 2, dialog, x, y);
        Click_In(dialog, x, y);
    }
    // The close box of the dialog's title bar.
    static void Close(const Ov_Object& dialog)
    {
        Winapi_User_Close(Handle_Of(dialog));
        Settle();
    }

    // The dialog's prompt lines, each ended by a line end.
    static std::string Prompt_Of(const Ov_Object& dialog)
    {
        std::string prompt;
        Ov_Value_List lines(dialog.Get(Ov_ITEMS));
        for (lines.Start(); !lines.Past_Last(); lines.Next())
            prompt += std::string(Ov_String(lines.Get())) + (lines.Nth() + 1 < lines.Length() ? "\n" : "");
        return prompt;
    }

    // How many dialogs have waited modally since the test began.
    int Dialogs_Shown() const { return dialogs_shown; }

private:
    // Gives the queued answers to the dialog in front, each as soon as one waits; then keeps
    // the loop from sleeping, so that the next pass comes at once.
    void Answer_Waiting_Dialogs()
    {
        for (;;) {
            Settle();
            Ov_Object dialog = Ov_Front_Modal_Window();
            if (dialog.Is_Valid() && dialog != last_front) {
                ++dialogs_shown;
                last_front = dialog;
            }
            if (!dialog.Is_Valid()) {
                last_front = Ov_Object();
                if (!answers.empty() && ++idle_passes > 1000) {
                    ADD_FAILURE() << "no dialog came for the answers queued";
                    answers.clear();
                    Ov_Stop_Main_Loop();
                }
                break;
            }
            // A dialog whose answer is under way (it opened another) is left to that answer.
            if (std::find(in_answer.begin(), in_answer.end(), dialog) != in_answer.end())
                break;
            if (answers.empty()) {
                ADD_FAILURE() << "dialog " << dialog << " waits with no answer queued";
                Ov_Finish_Pop_Up_Waiting(dialog, Ov_No_Value);
                break;
            }
            idle_passes = 0;
            Answer answer = std::move(answers.front());
            answers.pop_front();
            in_answer.push_back(dialog);
            answer(dialog);
            in_answer.pop_back();
        }
        PostThreadMessageA(Ov_Main_Thread_Id(), WM_USER, 0, 0);
    }

    static void Give_Answers(Ov_Object, Ov_Time&)
    {
        if (answering)
            answering->Answer_Waiting_Dialogs();
    }
    static inline Ov_Timer_Method::Wrapper answer_wrapper{Give_Answers, "test_give_dialog_answers"};
    static inline Dialog_Test* answering = nullptr;

    ov_test::Scoped_Value<bool> main_loop_running{Ov_Main_Loop_Running, true};
    std::deque<Answer> answers;
    std::vector<Ov_Object> in_answer;
    Ov_Object timer;
    Ov_Object last_front;
    int dialogs_shown = 0;
    int idle_passes = 0;
};

}  // namespace widget_test
