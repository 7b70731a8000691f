// bench-links: kelvo_editor
// The behaviour dialog's panel in the assembled editor (test_support/Editor_Harness.h),
// breaking a question of 1,000, 5,000 and 20,000 bytes (words of 5 to 9 letters and blanks):
//   - BM_ShowingAQuestion: the question set on the control and the update after it (the
//     lines broken, one text object per line made or refilled, the layout and the redraw);
//   - BM_BreakingAQuestion: the breaking alone, measured in the default font on the screen.
// Both report the measurements the breaking asks for ("measures") and the lines: a line
// measures prefixes of the rest of the text, doubling from 16 bytes until one is too wide,
// then halves the last step, so it makes a few measurements (about 8) of prefixes up to
// about twice its own length: the measurements, and the bytes measured, grow linearly with
// the text.

#include <benchmark/benchmark.h>

#include <string>

#include "Editor_Harness.h"
#include "Editor_Program.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Dialog_Line_Breaking.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Measuring.h"

namespace {

std::string Question(std::size_t bytes)
{
    std::string text;
    const char* const words[] = {"which ", "objects ", "matter ", "here? ", "highlight ", "another "};
    for (std::size_t word = 0; text.size() < bytes; ++word)
        text += words[word % 6];
    text.resize(bytes);
    return text;
}

// The text map's width less 10, as the panel gives it.
constexpr int Max_Width = ov_editor::Window_Width - 150 - 10 - 10 - 20 - 10;

// Counts the measurements of one breaking and reports them with the lines.
void Report_Measures(benchmark::State& state, const std::string& text)
{
    int measures = 0;
    Text_Width counting = [&measures](const char* bytes, int length) {
        ++measures;
        return Ov_Get_String_Width(Ov_Object(), Ov_Default_Font, bytes, length);
    };
    std::size_t lines = break_dialog_lines(text, Max_Width, counting).size();
    state.counters["measures"] = measures;
    state.counters["lines"] = double(lines);
    state.SetComplexityN(state.range(0));
}

void BM_ShowingAQuestion(benchmark::State& state)
{
    bench::Start_Editor_Program();
    ov_editor::Editor_Harness editor;
    Ov_Object control = editor.behaviour_control;
    control.Set(DIALOG_NAME, 4);
    std::string texts[2] = {Question(std::size_t(state.range(0))), Question(std::size_t(state.range(0)))};
    texts[1][0] = 'W';
    int shown = 0;
    for (auto _ : state) {
        control.Set(DIALOG_TEXT, texts[shown ^= 1].c_str());
        editor.Settle();
    }
    Report_Measures(state, texts[0]);
}
BENCHMARK(BM_ShowingAQuestion)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_BreakingAQuestion(benchmark::State& state)
{
    bench::Start_Editor_Program();
    std::string text = Question(std::size_t(state.range(0)));
    Text_Width width = [](const char* bytes, int length) {
        return Ov_Get_String_Width(Ov_Object(), Ov_Default_Font, bytes, length);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(break_dialog_lines(text, Max_Width, width));
    Report_Measures(state, text);
}
BENCHMARK(BM_BreakingAQuestion)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
