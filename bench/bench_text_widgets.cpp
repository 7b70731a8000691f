// bench-links: orvane_widgets
// Text fields and dialogs.
// - Typing 1,000 characters into a Text_Input_Widget, one key event at a time with the
//   window redrawn after each, as bench_text_interactor types into a plain text object: the
//   field adds its box, its label and its formulas (aim: within twice that time per key).
// - Opening the alert and answering it with Return, 100 times: the alert's window is made
//   once and reused from its free list, so a round costs the showing, the nested event loop
//   and the hiding only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Headless_Toolkit.h"
#include "Typing_Loop.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Timer_Method.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Input_Event.h"
#include "widgets/Ov_Standard_Dialogs.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

constexpr int Keys_Typed = 1000;
constexpr int Alerts_Answered = 100;

void BM_TypeIntoTextInputWidget(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 60);
    Ov_Screen.Add_Part(window);
    Ov_Object field = Text_Input_Widget.Create();
    field.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 250);
    field.Get_Object(Ov_COMMAND).Set(Ov_LABEL, "Name:");
    window.Add_Part(field);
    bench::Settle();
    Ov_Object text = field.Get_Object(Ov_TEXT_WIDGET_TEXT_OBJ);

    bench::Time_Typing(state, window, 200, 20, text, Keys_Typed, [&] { field.Set(Ov_VALUE, ""); });
    window.Destroy();
    bench::Settle();
}
BENCHMARK(BM_TypeIntoTextInputWidget)->Unit(benchmark::kMillisecond);

// The alert windows seen, each answered with Return as soon as it waits.
struct Answerer {
    std::vector<Ov_Object> windows;

    static void Answer(Ov_Object, Ov_Time&)
    {
        Ov_Object alert = Ov_Front_Modal_Window();
        if (!alert.Is_Valid())
            return;
        if (std::find(current->windows.begin(), current->windows.end(), alert) == current->windows.end())
            current->windows.push_back(alert);
        Winapi_Inject_Key(VK_RETURN, TRUE);
        Winapi_Inject_Key(VK_RETURN, FALSE);
    }
    static inline Answerer* current = nullptr;
};

void BM_OpenAndAnswerAlert(benchmark::State& state)
{
    bench::Start_Toolkit();
    static Ov_Timer_Method::Wrapper answer_wrapper(Answerer::Answer, "bench_answer_alert");
    Answerer answerer;
    Answerer::current = &answerer;
    Ov_Object timer = ROOT.Create();
    timer.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&answer_wrapper, Answerer::Answer)));
    Ov_Register_Timer(Ov_Time(0), timer, Ov_DO_METHOD, false);
    const Ov_String message("Something happened.");

    for (auto _ : state) {
        for (int i = 0; i < Alerts_Answered; ++i) {
            Ov_Run_Alert_Dialog(message, -10000, -10000, true);
        }
    }
    Ov_Stop_Timer(timer, Ov_DO_METHOD);
    timer.Destroy();
    Answerer::current = nullptr;
    if (answerer.windows.size() != 1)
        state.SkipWithError("an alert window was made after the first");
    state.counters["per_round"] = benchmark::Counter(double(Alerts_Answered), benchmark::Counter::kIsIterationInvariantRate |
                                                                                  benchmark::Counter::kInvert);
    bench::Settle();
}
BENCHMARK(BM_OpenAndAnswerAlert)->Unit(benchmark::kMillisecond);

}  // namespace
