#pragma once

// Answers the modal dialogs a command opens while it runs, as a user would, from a timer that
// fires in every pass of the dialog's wait: each answer in turn is given the front modal
// window and returns the value the dialog completes with (Ov_No_Value for Cancel). A dialog
// that comes when no answer is left is cancelled and counted, so a test never hangs on one.

#include <windows.h>
#include <winapi_testing.h>

#include <functional>
#include <utility>
#include <vector>

#include "Scoped_Value.h"
#include "Winapi_Test_State.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Event_Wait.h"

namespace shell_test {

class Dialog_Answers {
public:
    using Answer = std::function<Ov_Value(const Ov_Object& dialog)>;

    explicit Dialog_Answers(std::vector<Answer> given) : answers(std::move(given))
    {
        current = this;
        timer = ROOT.Create("shell test dialog answers");
        timer.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&give_wrapper, Give)));
        Ov_Register_Timer(Ov_Time(0), timer, Ov_DO_METHOD, false);
        // Timers fire once due strictly before the time of a pass.
        Winapi_Advance_Clock(1);
    }
    ~Dialog_Answers()
    {
        Ov_Stop_Timer(timer, Ov_DO_METHOD);
        timer.Destroy();
        current = nullptr;
    }
    Dialog_Answers(const Dialog_Answers&) = delete;
    Dialog_Answers& operator=(const Dialog_Answers&) = delete;

    int Answered() const { return answered; }
    int Unexpected() const { return unexpected; }
    std::size_t Left() const { return answers.size() - std::size_t(answered); }

private:
    static void Give(Ov_Object, Ov_Time&)
    {
        Ov_Object dialog = Ov_Front_Modal_Window();
        if (current && dialog.Is_Valid()) {
            if (current->Left() > 0) {
                Ov_Value value = current->answers[std::size_t(current->answered++)](dialog);
                Ov_Finish_Pop_Up_Waiting(dialog, value);
            } else {
                ++current->unexpected;
                Ov_Finish_Pop_Up_Waiting(dialog, Ov_No_Value);
            }
        }
        // Wakes the wait, which sleeps until a message comes.
        PostThreadMessageA(Ov_Main_Thread_Id(), WM_USER, 0, 0);
    }
    static inline Ov_Timer_Method::Wrapper give_wrapper{Give, "shell_test_give_dialog_answers"};
    static inline Dialog_Answers* current = nullptr;

    ov_test::Scoped_Value<bool> main_loop_running{Ov_Main_Loop_Running, true};
    std::vector<Answer> answers;
    int answered = 0;
    int unexpected = 0;
    Ov_Object timer;
};

}  // namespace shell_test
