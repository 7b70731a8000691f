#pragma once

// What the text benchmarks share: typing a run of characters into a window and timing the
// keys alone.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Headless_Toolkit.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_String.h"

namespace bench {

// Each iteration, untimed: `reset` empties what is typed into, and a press and release at
// (x, y) in the window starts the edit. Timed: `count` letters, a space every seventh, each
// handed over at (x, y) with the window updated after it. Untimed again: the typed text must
// have reached `shown`'s TEXT, and Return ends the edit. Reports per_key.
template <typename Reset>
void Time_Typing(benchmark::State& state, const Ov_Object& window, int x, int y, const Ov_Object& shown, int count,
                 Reset reset)
{
    const Ov_Input_Char press("LEFT_DOWN", true);
    const Ov_Input_Char release("LEFT_UP", true);
    const Ov_Input_Char stop("RETURN", true);
    std::vector<Ov_Input_Char> keys;
    for (int i = 0; i < count; ++i)
        keys.emplace_back(i % 7 == 6 ? ' ' : 'a' + i % 26, false, false, false, Ov_STATE_NONE, 0);

    for (auto _ : state) {
        state.PauseTiming();
        reset();
        Send_At(window, press, x, y);
        Send_At(window, release, x, y);
        state.ResumeTiming();
        for (const Ov_Input_Char& key : keys)
            Send_At(window, key, x, y);
        state.PauseTiming();
        if (std::strlen(Ov_String(Ov_Object(shown).Get(Ov_TEXT))) != std::size_t(count))
            state.SkipWithError("the keys did not reach the text");
        Send_At(window, stop, x, y);
        state.ResumeTiming();
    }
    state.counters["per_key"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace bench
