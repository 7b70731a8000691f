// bench-links: kelvo_shell
// The program's start on the headless screen, and the main window with a large drawing:
//   - Start_Up: from the start of the editor to the end of the first update, which draws the
//     main window, split into the program's initializers, the window's build and the first
//     draw (counters, in milliseconds per start). The toolkit starts once per process; its
//     start is the counter Toolkit_ms of the first run. Each iteration takes the editor down
//     again (not timed), so a start-up that grew from one run to the next would show in the
//     mean and in the first and last starts (First_Start_ms, Last_Start_ms).
//   - Full_Redraw: the whole main window drawn again with 1,000 rectangles in the drawing.
//   - File_Menu: pressing on "File" until its menu is drawn, with the same drawing.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <chrono>

#include "Headless_Toolkit.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Redraw.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Value_List.h"
#include "shell/Editor_Start_Up.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double toolkit_ms = -1;

void Start_Toolkit_Once()
{
    if (toolkit_ms >= 0)
        return;
    const Clock::time_point start = Clock::now();
    bench::Start_Toolkit();
    toolkit_ms = Milliseconds(Clock::now() - start);
    Winapi_Set_Screen_Size(1024, 768);
    Ov_Screen.Set(Ov_WIDTH, 1024).Set(Ov_HEIGHT, 768);
    Winapi_Use_Manual_Clock(100000);
}

void Start_Up(benchmark::State& state)
{
    Start_Toolkit_Once();
    Kelvo_Start_Up_Times total{};
    double first_ms = -1, last_ms = 0;
    for (auto _ : state) {
        Kelvo_Start_Up_Times times{};
        Kelvo_Editor editor = start_kelvo_editor(&times);
        const Clock::time_point draw = Clock::now();
        Ov_Update_Windows();
        times.first_draw = Clock::now() - draw;
        state.PauseTiming();
        total.initializers += times.initializers;
        total.build += times.build;
        total.first_draw += times.first_draw;
        last_ms = Milliseconds(times.initializers + times.build + times.first_draw);
        if (first_ms < 0)
            first_ms = last_ms;
        stop_kelvo_editor(editor);
        bench::Settle();
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["Toolkit_ms"] = toolkit_ms;
    state.counters["Initializers_ms"] = Milliseconds(total.initializers) / runs;
    state.counters["Build_ms"] = Milliseconds(total.build) / runs;
    state.counters["First_Draw_ms"] = Milliseconds(total.first_draw) / runs;
    // The first and the last start of the run: a start-up that grew would show here.
    state.counters["First_Start_ms"] = first_ms;
    state.counters["Last_Start_ms"] = last_ms;
}
BENCHMARK(Start_Up)->Unit(benchmark::kMillisecond);

// The editor with 1,000 rectangles drawn on a grid inside the application's window.
struct Large_Drawing {
    Large_Drawing()
    {
        Start_Toolkit_Once();
        editor = start_kelvo_editor();
        editor.view.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 800).Set(Ov_HEIGHT, 800);
        for (int i = 0; i < 1000; ++i) {
            Ov_Object rectangle = Rectangle_Proto.Create();
            rectangle.Set(Ov_LEFT, 5 + (i % 40) * 20).Set(Ov_TOP, 5 + (i / 40) * 20).Set(Ov_WIDTH, 15).Set(
                Ov_HEIGHT, 15);
            editor.drawing_area.Add_Part(rectangle);
        }
        bench::Settle();
    }
    ~Large_Drawing()
    {
        stop_kelvo_editor(editor);
        bench::Settle();
    }
    Kelvo_Editor editor;
};

void Full_Redraw(benchmark::State& state)
{
    Large_Drawing drawing;
    const Ov_Object& window = drawing.editor.main_window;
    for (auto _ : state) {
        window_invalid(window, Ov_Object(), 0, 0, int(window.Get(Ov_WIDTH)), int(window.Get(Ov_HEIGHT)));
        Ov_Update_Windows();
    }
}
BENCHMARK(Full_Redraw)->Unit(benchmark::kMillisecond);

POINT Middle_On_Screen(const Ov_Object& object)
{
    int x = 0, y = 0;
    Ov_Translate_Coordinates(object.Get_Owner(), int(object.Get(Ov_LEFT)) + int(object.Get(Ov_WIDTH)) / 2,
                             int(object.Get(Ov_TOP)) + int(object.Get(Ov_HEIGHT)) / 2, Ov_Screen, x, y);
    return {x, y};
}

void File_Menu(benchmark::State& state)
{
    Large_Drawing drawing;
    Ov_Object file = Ov_Object(Ov_Value_List(drawing.editor.menubar.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0));
    const POINT at = Middle_On_Screen(file);
    for (auto _ : state) {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Move(at.x, at.y);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, at.x, at.y);
        bench::Settle();
        state.PauseTiming();
        if (!file.Get_Object(Ov_SUB_MENU).Get(Ov_VISIBLE).Is_Valid()) {
            state.SkipWithError("the File menu did not open");
            break;
        }
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, at.x, at.y);
        bench::Settle();
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, 5, 760);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, 5, 760);
        bench::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(File_Menu)->Unit(benchmark::kMillisecond);

}  // namespace
