#pragma once

// Answers the modal dialogs a command opens while it runs, as a user would, from a timer that
// fires in every pass of the dialog's wait: each answer in turn is given the front modal
// window and returns the value the dialog completes with (Ov_No_Value for Cancel), or, made
// by Typed, types its text and Return into the dialog once the dialog's window has the
// keyboard, and the dialog answers itself. A dialog that comes when no answer is left, whose
// window never takes the keyboard, or that still waits after the keys typed, is cancelled and
// counted, so a test never hangs on one.

#include <windows.h>
#include <winapi_testing.h>

#include <functional>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "Interaction_Scene.h"
#include "Modal_Dialog_Timer.h"
#include "Scoped_Value.h"
#include "Winapi_Test_State.h"
#include "Window_Handle.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Event_Wait.h"

namespace shell_test {

class Dialog_Answers {
public:
    struct Answer {
        // The value the dialog is finished with.
        template <typename Give>
            requires std::is_invocable_r_v<Ov_Value, Give, const Ov_Object&>
        Answer(Give give) : value(std::move(give))
        {
        }
        struct Typed_Text {
            std::string text;
        };
        explicit Answer(Typed_Text typed) : typed(std::move(typed.text)) {}

        std::function<Ov_Value(const Ov_Object& dialog)> value;  // empty for a typed answer
        std::string typed;
    };
    // An answer typed as a user types it: the text, then Return.
    static Answer Typed(std::string text) { return Answer(Answer::Typed_Text{std::move(text)}); }

    explicit Dialog_Answers(std::vector<Answer> given) : answers(std::move(given)) {}
    Dialog_Answers(const Dialog_Answers&) = delete;
    Dialog_Answers& operator=(const Dialog_Answers&) = delete;

    int Answered() const { return answered; }
    int Unexpected() const { return unexpected; }
    std::size_t Left() const { return answers.size() - std::size_t(answered); }

private:
    void Give()
    {
        Ov_Object dialog = Ov_Front_Modal_Window();
        if (!typing && dialog.Is_Valid())
            Answer_Front(dialog);
        ov_test::Modal_Dialog_Timer::Wake_Wait();
    }
    void Answer_Front(const Ov_Object& dialog)
    {
        if (Left() == 0) {
            ++unexpected;
            Ov_Finish_Pop_Up_Waiting(dialog, Ov_No_Value);
            return;
        }
        const Answer& answer = answers[std::size_t(answered)];
        if (answer.value) {
            ++answered;
            Ov_Finish_Pop_Up_Waiting(dialog, answer.value(dialog));
            return;
        }
        // The keys go where the keyboard is: wait until the dialog's window has it.
        HWND window = ov_test::Window_Handle(dialog);
        if ((!window || GetFocus() != window) && ++passes_waiting <= 1000)
            return;
        ++answered;
        passes_waiting = 0;
        if (GetFocus() == window) {
            Winapi_Inject_Text(answer.typed.c_str());
            Winapi_Inject_Key(VK_RETURN, TRUE);
            Winapi_Inject_Key(VK_RETURN, FALSE);
            // Delivered now, in this pass of the wait (this timer does nothing meanwhile), a
            // key or character a round.
            typing = true;
            for (std::size_t round = 0; round < answer.typed.size() + 10 && Ov_Front_Modal_Window() == dialog; ++round)
                ov_scene::Interaction_Scene::Settle();
            typing = false;
        }
        if (Ov_Front_Modal_Window() == dialog) {
            ++unexpected;
            Ov_Finish_Pop_Up_Waiting(dialog, Ov_No_Value);
        }
    }

    ov_test::Scoped_Value<bool> main_loop_running{Ov_Main_Loop_Running, true};
    std::vector<Answer> answers;
    int answered = 0;
    int unexpected = 0;
    int passes_waiting = 0;
    bool typing = false;
    // Last, so that it starts when everything it reads is set and stops first.
    ov_test::Modal_Dialog_Timer timer{"shell test dialog answers", [this] { Give(); }};
};

}  // namespace shell_test
