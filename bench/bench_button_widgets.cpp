// bench-links: orvane_widgets
// Button-like widgets after the toolkit's start on the headless display:
// - a window of 200 widgets (50 push buttons, check boxes, radio buttons and menu items)
//   redrawn whole in each look (Arg 0 Motif, 1 Windows, 2 Macintosh);
// - one push button pressed and released, each followed by the update, in a window of 4 and of
//   200 widgets: the time per press and release, and the widgets drawn per press and release,
//   which must be that button alone, once for each (2) however many others share the window.
//   The time no longer grows with the window's widgets (2026-12-16, load 9, medians of seven
//   repetitions alternated with the binary before): 1.02x from 4 to 200, against 1.36x before
//   and 2.4x on the idle machine before the dispatch remembered where each interactor can
//   start. Per other widget a press and release cost about 1,700 instructions then, 260
//   before this change, none now (callgrind, steady state: 241.6 k and 241.4 k a press and
//   release with its two updates): the window's index of where its interactors can start
//   leaves out the other buttons' interactors, the window's boxes of its parts give the
//   redraw only the pressed button, and the interactor moved to its running priority and
//   back finds its item and its place in the list without walking it.
// Widgets are counted as they draw by a draw method that counts and then draws as the
// widget's prototype does.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Redraw.h"
#include "interactors/Ov_Dispatch.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Event.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

constexpr int Window_Width = 1000;
constexpr int Window_Height = 720;

std::int64_t widgets_drawn = 0;

// Counts the widget and draws it with its prototype's draw method.
void Counting_Draw(Ov_Object widget, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    ++widgets_drawn;
    Ov_Draw_Method draw = widget.Get_Prototype().Get(Ov_DRAW_METHOD);
    draw(widget, surface, x_offset, y_offset);
}
Ov_Draw_Method::Wrapper counting_draw_wrapper(Counting_Draw, "bench_counting_widget_draw");
const Ov_Draw_Method counting_draw(&counting_draw_wrapper, Counting_Draw);

// A shown window of `count` widgets, the four kinds in turn, in rows of ten 100 x 36 cells;
// the first is a push button at (10, 10).
Ov_Object Window_Of_Widgets(int count)
{
    bench::Start_Toolkit();
    Ov_Object window = Ov_Window.Create();
    window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, Window_Width).Set(Ov_HEIGHT, Window_Height);
    const Ov_Object* kinds[] = {&Button, &Checkbox, &Radio_Button, &Menu_Item};
    const char* labels[] = {"Apply", "Grid", "Large", "Open"};
    for (int i = 0; i < count; ++i) {
        Ov_Object widget = kinds[i % 4]->Create();
        widget.Set(Ov_LEFT, 10 + 100 * (i % 10)).Set(Ov_TOP, 10 + 36 * (i / 10));
        widget.Set(Ov_COMMAND, labels[i % 4]);
        if (i % 4 == 3)
            widget.Set(Ov_WIDTH, 90).Set(Ov_HEIGHT, 22);
        widget.Set(Ov_DRAW_METHOD, Ov_Value(counting_draw));
        window.Add_Part(widget);
    }
    Ov_Screen.Add_Part(window);
    bench::Settle();
    return window;
}

void Full_Redraw_Of_200_Widgets(benchmark::State& state)
{
    Ov_Object window = Window_Of_Widgets(200);
    Ov_Set_Default_Widget_Look(Ov_Widget_Look(std::int32_t(state.range(0))));
    bench::Settle();
    widgets_drawn = 0;
    for (auto _ : state) {
        window_invalid(window, Ov_Object(), 0, 0, Window_Width, Window_Height);
        Ov_Update_Windows();
    }
    state.counters["widgets_drawn"] = benchmark::Counter(double(widgets_drawn), benchmark::Counter::kAvgIterations);
    window.Destroy();
    Ov_Set_Default_Widget_Look(Ov_NATIVE_LOOK);
    bench::Settle();
}
BENCHMARK(Full_Redraw_Of_200_Widgets)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

Ov_Input_Event Mouse(const char* name, int x, int y)
{
    Ov_Input_Event event;
    event.input_char = Ov_Input_Char(name, true);
    event.x = x;
    event.y = y;
    event.user_id = 0;
    return event;
}

void Press_And_Release_Of_One_Button(benchmark::State& state)
{
    const int count = int(state.range(0));
    Ov_Object window = Window_Of_Widgets(count);
    Ov_Input_Event down = Mouse("LEFT_DOWN", 20, 20);
    Ov_Input_Event up = Mouse("LEFT_UP", 20, 20);
    widgets_drawn = 0;
    for (auto _ : state) {
        Ov_Dispatch_Window_Event(window, down);
        Ov_Update_Windows();
        Ov_Dispatch_Window_Event(window, up);
        Ov_Update_Windows();
    }
    state.counters["widgets_drawn"] = benchmark::Counter(double(widgets_drawn), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(count);
    window.Destroy();
    bench::Settle();
}
BENCHMARK(Press_And_Release_Of_One_Button)->Arg(4)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
