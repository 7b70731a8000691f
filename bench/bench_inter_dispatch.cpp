// bench-links: orvane_interactors
// The dispatch of one mouse-move event through a window of 100 boxes, each with an
// interactor, after the toolkit's start on the headless display: with one interactor
// running (it takes the move and the walk ends there) and with none running (the move is
// offered to all 100, which all refuse it); each iteration also runs the update that the
// main loop runs after every event. Reports the time per event and the heap allocations per
// event, counted by the replaced global operator new: once running, there should be none.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Counting_Allocation.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Event.h"

using ov_test::allocations;

namespace {

constexpr int Interactor_Count = 100;

// A window at (100, 100) with 100 rectangles of 20 x 20 in rows of ten, each with an
// interactor of the defaults (it starts on the left button going down over its rectangle
// and runs everywhere until a button goes up). The first rectangle is at (10, 10).
Ov_Object Busy_Window()
{
    static Ov_Object window = [] {
        Winapi_Use_Headless_Back_End();
        Ov_Initialize();
        Ov_Object made = Ov_Window.Create("Busy");
        made.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 400).Set(Ov_HEIGHT, 400);
        Ov_Screen.Add_Part(made);
        for (int i = 0; i < Interactor_Count; ++i) {
            Ov_Object box = Ov_Rectangle.Create();
            box.Set(Ov_LEFT, 10 + 30 * (i % 10)).Set(Ov_TOP, 10 + 30 * (i / 10)).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
            made.Add_Part(box);
            box.Add_Part(Ov_Interactor.Create());
        }
        Ov_Handle_Events_Once(false);
        return made;
    }();
    return window;
}

Ov_Input_Event Event_Of(const Ov_Input_Char& character, int x, int y)
{
    Ov_Input_Event event;
    event.input_char = character;
    event.x = x;
    event.y = y;
    event.user_id = 0;
    return event;
}

// Dispatches moves back and forth over the first rectangle, with the update after each.
void Moves(benchmark::State& state, const Ov_Object& window)
{
    const Ov_Input_Char moved(Ov_CODE_MOUSE_MOVED, false, false, false, Ov_STATE_NONE, 1);
    Ov_Input_Event there = Event_Of(moved, 15, 15);
    Ov_Input_Event back = Event_Of(moved, 16, 17);
    // Warm up: the slots a running interactor writes exist from the first event on.
    for (Ov_Input_Event* event : {&there, &back}) {
        Ov_Dispatch_Window_Event(window, *event);
        Ov_Update_Windows();
    }
    std::uint64_t before = allocations;
    bool flip = false;
    for (auto _ : state) {
        Ov_Dispatch_Window_Event(window, (flip = !flip) ? there : back);
        Ov_Update_Windows();
    }
    state.counters["allocations_per_event"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
}

void Move_With_One_Interactor_Running(benchmark::State& state)
{
    Ov_Object window = Busy_Window();
    Ov_Input_Event down = Event_Of(Ov_Input_Char("LEFT_DOWN", true), 15, 15);
    Ov_Dispatch_Window_Event(window, down);
    Ov_Update_Windows();
    Moves(state, window);
    Ov_Input_Event up = Event_Of(Ov_Input_Char("LEFT_UP", true), 15, 15);
    Ov_Dispatch_Window_Event(window, up);
    Ov_Update_Windows();
}
BENCHMARK(Move_With_One_Interactor_Running)->Unit(benchmark::kNanosecond);

void Move_With_None_Running(benchmark::State& state)
{
    Moves(state, Busy_Window());
}
BENCHMARK(Move_With_None_Running)->Unit(benchmark::kNanosecond);

}  // namespace
