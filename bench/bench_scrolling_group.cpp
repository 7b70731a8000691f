// bench-links: orvane_widgets
// A scrolling group of 400 x 300 holding lines of text (one Ov_Text each, 20 pixels apart),
// scrolled by a held arrow of its vertical bar, after the toolkit's start on the headless
// display. The press is held on the manual clock, and each iteration moves the clock by one
// repeat delay (50 ms) and runs one pass of the main loop: the timer steps the bar, the
// step scrolls the group (10 pixels), and the update redraws it. Measured: the time per
// step with its update (it must stay well under a 16 ms frame and inside the 50 ms repeat),
// and the texts drawn per step, which must be the lines in sight (about 15 of the clip's
// 280 pixels), whether the group holds 100 lines (Arg 100) or 10,000 (Arg 10000).
// Texts are counted as they draw by a draw method that counts and then draws as Ov_Text does.

#include <benchmark/benchmark.h>
#include <winapi_testing.h>

#include <cstdint>
#include <string>

#include "Headless_Toolkit.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Dispatch.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Event.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

constexpr int Line_Spacing = 20;
constexpr DWORD Repeat_Delay = 50;

std::int64_t texts_drawn = 0;

void Counting_Draw(Ov_Object text, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    ++texts_drawn;
    Ov_Draw_Method draw = Ov_Text.Get(Ov_DRAW_METHOD);
    draw(text, surface, x_offset, y_offset);
}
Ov_Draw_Method::Wrapper counting_draw_wrapper(Counting_Draw, "bench_counting_text_draw");
const Ov_Draw_Method counting_draw(&counting_draw_wrapper, Counting_Draw);

Ov_Input_Event Mouse(const char* name, int x, int y)
{
    Ov_Input_Event event;
    event.input_char = Ov_Input_Char(name, true);
    event.x = x;
    event.y = y;
    event.user_id = 0;
    return event;
}

class Scrolled_Text {
public:
    explicit Scrolled_Text(int lines)
    {
        bench::Start_Toolkit();
        window = Ov_Window.Create();
        window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 420).Set(Ov_HEIGHT, 320);
        group = Scrolling_Group.Create();
        group.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 400).Set(Ov_HEIGHT, 300);
        group.Set(Ov_INNER_WIDTH, 380).Set(Ov_INNER_HEIGHT, lines * Line_Spacing);
        for (int i = 0; i < lines; ++i) {
            Ov_Object text = Ov_Text.Create();
            text.Set(Ov_LEFT, 4).Set(Ov_TOP, i * Line_Spacing);
            text.Set(Ov_TEXT, ("Line " + std::to_string(i + 1)).c_str());
            text.Set(Ov_DRAW_METHOD, Ov_Value(counting_draw));
            group.Add_Part(text);
        }
        window.Add_Part(group);
        Ov_Screen.Add_Part(window);
        bench::Settle();
        Ov_Object bar = group.Get_Object(Ov_V_SCROLLER);
        Ov_Object arrow = bar.Get_Object(Ov_SCROLL_ARROW2);
        arrow_x = 10 + int(bar.Get(Ov_LEFT)) + int(arrow.Get(Ov_LEFT)) + 4;
        arrow_y = 10 + int(bar.Get(Ov_TOP)) + int(arrow.Get(Ov_TOP)) + 4;
        last_offset = int(bar.Get(Ov_VALUE_2));
    }
    ~Scrolled_Text()
    {
        Release();
        window.Destroy();
        bench::Settle();
    }

    // Presses the down arrow from the top and waits out the initial delay: the steps that
    // follow come every repeat delay.
    void Hold_From_The_Top()
    {
        group.Set(Ov_Y_OFFSET, 0);
        Ov_Input_Event down = Mouse("LEFT_DOWN", arrow_x, arrow_y);
        Ov_Dispatch_Window_Event(window, down);
        Ov_Update_Windows();
        Tick(510);
        held = true;
    }
    void Release()
    {
        if (!held)
            return;
        Ov_Input_Event up = Mouse("LEFT_UP", arrow_x, arrow_y);
        Ov_Dispatch_Window_Event(window, up);
        Ov_Update_Windows();
        held = false;
    }
    // One repeat delay later: one step and its update.
    void Tick(DWORD milliseconds = Repeat_Delay)
    {
        now += milliseconds;
        Winapi_Use_Manual_Clock(now);
        Ov_Handle_Events_Once(false);
    }
    // Whether a step is left before the end.
    bool Room_To_Scroll() const { return int(group.Get(Ov_Y_OFFSET)) < last_offset - 20; }
    int Clip_Height() const { return int(group.Get(Ov_CLIP_HEIGHT)); }

private:
    Ov_Object window;
    Ov_Object group;
    int arrow_x = 0, arrow_y = 0, last_offset = 0;
    DWORD now = 1000000;
    bool held = false;
};

void Held_Arrow_Step_Of_A_Scrolling_Group(benchmark::State& state)
{
    Winapi_Use_Manual_Clock(1000000);
    const int lines = int(state.range(0));
    Scrolled_Text scrolled(lines);
    scrolled.Hold_From_The_Top();
    std::int64_t steps = 0;
    texts_drawn = 0;
    for (auto _ : state) {
        if (!scrolled.Room_To_Scroll()) {
            state.PauseTiming();
            const std::int64_t drawn = texts_drawn;
            scrolled.Release();
            scrolled.Hold_From_The_Top();
            texts_drawn = drawn;
            state.ResumeTiming();
        }
        scrolled.Tick();
        ++steps;
    }
    state.counters["texts_drawn_per_step"] = benchmark::Counter(double(texts_drawn) / double(steps));
    state.counters["lines_in_sight"] = double(scrolled.Clip_Height() / Line_Spacing + 1);
    Winapi_Use_Real_Clock();
}
BENCHMARK(Held_Arrow_Step_Of_A_Scrolling_Group)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
