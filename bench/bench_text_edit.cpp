// bench-links: orvane_interactors
// Typing 1,000 characters into a text, one key at a time, through the default text edit
// method and its key table, with the window redrawn after every key as the main loop does
// (on the Windows drawing surface, headless). The text is in a box 200 pixels wide, so it
// scrolls as it grows. Reported per key; a key should cost a small part of the 16 ms a
// screen shows a frame for.

#include <benchmark/benchmark.h>

#include <vector>

#include "Headless_Toolkit.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Edit_Translation_Table.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Edit_Methods.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_String.h"

namespace {

constexpr int Keys_Typed = 1000;

void BM_TypeIntoText(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 60);
    Ov_Screen.Add_Part(window);
    Ov_Object text = Ov_Text.Create();
    text.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 200);
    window.Add_Part(text);
    Ov_Object editor = ROOT.Create();
    editor.Add(Ov_EDIT_TRANSLATION_TABLE, Ov_Default_Edit_Translation_Table().To_Wrapper());
    bench::Settle();

    std::vector<Ov_Input_Char> keys;
    for (int i = 0; i < Keys_Typed; ++i)
        keys.emplace_back(i % 7 == 6 ? ' ' : 'a' + i % 26, false, false, false, Ov_STATE_NONE, 0);

    for (auto _ : state) {
        state.PauseTiming();
        text.Set(Ov_TEXT, Ov_String("")).Set(Ov_CURSOR_INDEX, 0);
        Ov_Update_Windows();
        state.ResumeTiming();
        for (const Ov_Input_Char& key : keys) {
            Ov_Default_Text_Edit_Method(text, key, editor);
            Ov_Update_Windows();
        }
    }
    state.counters["per_key"] = benchmark::Counter(double(Keys_Typed), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
    editor.Destroy();
    window.Destroy();
    bench::Settle();
}
BENCHMARK(BM_TypeIntoText)->Unit(benchmark::kMillisecond);

}  // namespace
