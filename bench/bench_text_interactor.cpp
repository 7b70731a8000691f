// bench-links: orvane_interactors
// Typing 1,000 characters into a text through the text interactor: each key is one input
// event handed to the window's interactors by the dispatch, as the window procedure hands
// it, and the window is redrawn after every key as the main loop does (on the Windows
// drawing surface, headless). The text is in a box 200 pixels wide, so it scrolls as it
// grows. Reported per key; a key should cost a small part of the 16 ms a screen shows a
// frame for.

#include <benchmark/benchmark.h>


#include "Headless_Toolkit.h"
#include "Typing_Loop.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Text_Interactor.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

constexpr int Keys_Typed = 1000;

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

    bench::Time_Typing(state, window, 15, 15, text, Keys_Typed, [&] { text.Set(Ov_TEXT, Ov_String("")); });
    window.Destroy();
    bench::Settle();
}
BENCHMARK(BM_TypeThroughTextInteractor)->Unit(benchmark::kMillisecond);

}  // namespace
