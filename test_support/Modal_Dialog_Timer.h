#pragma once

// A timer that fires in every pass of the event loop, a modal dialog's wait included, and
// calls its procedure there: how the tests that answer dialogs as a user would
// (shell_test::Dialog_Answers, the random user) reach a dialog that a command they run
// opens and waits on. The procedure looks at the front modal window itself, and wakes the
// wait (Wake_Wait) when it has done something there. One lives at a time.

#include <windows.h>
#include <winapi_testing.h>

#include <functional>
#include <utility>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Timer_Method.h"
#include "graphics/Ov_Timers.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Event_Wait.h"

namespace ov_test {

class Modal_Dialog_Timer {
public:
    // Starts the timer (an object of that name); it fires from the next pass on.
    Modal_Dialog_Timer(const char* name, std::function<void()> procedure) : procedure(std::move(procedure))
    {
        current = this;
        timer = ROOT.Create(name);
        timer.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&fire_wrapper, Fire)));
        Ov_Register_Timer(Ov_Time(0), timer, Ov_DO_METHOD, false);
        // Timers fire once due strictly before the time of a pass.
        Winapi_Advance_Clock(1);
    }
    ~Modal_Dialog_Timer()
    {
        Ov_Stop_Timer(timer, Ov_DO_METHOD);
        timer.Destroy();
        current = nullptr;
    }
    Modal_Dialog_Timer(const Modal_Dialog_Timer&) = delete;
    Modal_Dialog_Timer& operator=(const Modal_Dialog_Timer&) = delete;

    // Wakes the modal wait, which sleeps until a message comes.
    static void Wake_Wait() { PostThreadMessageA(Ov_Main_Thread_Id(), WM_USER, 0, 0); }

private:
    static void Fire(Ov_Object, Ov_Time&)
    {
        if (current)
            current->procedure();
    }

    static inline Ov_Timer_Method::Wrapper fire_wrapper{Fire, "test_modal_dialog_timer"};
    static inline Modal_Dialog_Timer* current = nullptr;

    std::function<void()> procedure;
    Ov_Object timer;
};

}  // namespace ov_test
