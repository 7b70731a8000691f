// bench-links: orvane_interactors
// Typing 1,000 characters into a text through the text interactor: each key is one input
// event handed to the window's interactors by the dispatch, as the window procedure hands
// it, and the window is redrawn after every key as the main loop does (on the Windows
// drawing surface, headless). The text is in a box 200 pixels wide, so it scrolls as it
// grows. Reported per key; a key should cost a small part of the 16 ms a screen shows a
// frame for.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Headless_Toolkit.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Text_Interactor.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

constexpr int Keys_Typed = 1000;

// Hands the character to the window's interactors at a point on the text, then updates.
void Send(const Ov_Object& window, const Ov_Input_Char& character)
{
    bench::Send_At(window, character, 15, 15);
}

void BM_TypeThroughTextInteractor(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 60);
    Ov_Screen.Add_Part(window);
    Ov_Object text = Ov_Text.Create();
    text.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 200);
    window.Add_Part(text);
    window.Add_Part(Ov_Text_Interactor.Create());
    bench::Settle();

    const Ov_Input_Char press("LEFT_DOWN", true);
    const Ov_Input_Char release("LEFT_UP", true);
    const Ov_Input_Char stop("RETURN", true);
    std::vector<Ov_Input_Char> keys;
    for (int i = 0; i < Keys_Typed; ++i)
        keys.emplace_back(i % 7 == 6 ? ' ' : 'a' + i % 26, false, false, false, Ov_STATE_NONE, 0);

    for (auto _ : state) {
        state.PauseTiming();
        text.Set(Ov_TEXT, Ov_String(""));
        Send(window, press);
        Send(window, release);
        state.ResumeTiming();
        for (const Ov_Input_Char& key : keys)
            Send(window, key);
        state.PauseTiming();
        if (std::strlen(Ov_String(text.Get(Ov_TEXT))) != Keys_Typed)
            state.SkipWithError("the keys did not reach the text");
        Send(window, stop);
        state.ResumeTiming();
    }
    state.counters["per_key"] = benchmark::Counter(double(Keys_Typed), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
    window.Destroy();
    bench::Settle();
}
BENCHMARK(BM_TypeThroughTextInteractor)->Unit(benchmark::kMillisecond);

}  // namespace
