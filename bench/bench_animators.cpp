// bench-links: orvane_animation
// Animators after the toolkit's start on the headless display, driven by a manual clock:
//   - 100 animators moving the LEFT of 100 rectangles in one window on the linear path: the
//     time of one pass of the timers (every animator ticks once) with the update that
//     follows, and the heap allocations per animator tick, counted by the replaced global
//     operator new: for the whole pass, for the timers' part of it (the timer service makes
//     each firing's elapsed time), and for the animator's own tick (its animation method and
//     the write of the value), which should make none;
//   - one point-list animator morphing a polygon of 1,000 points: the time of one tick.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "animation/Ov_Animator_Methods.h"
#include "animation/Ov_Simple_Animators.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timers.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Point_List.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Style.h"

using ov_test::allocations;

namespace {

constexpr int Animator_Count = 100;
constexpr std::uint32_t Tick = 25;  // the animators' timer interval at 200 pixels per second

std::uint32_t now = 1000;

// Moves the manual clock one tick on.
void Next_Tick()
{
    now += Tick;
    Winapi_Use_Manual_Clock(now);
}

// Starts the animator again, the other way, when its run has ended: the rectangles keep
// moving back and forth across the window.
void Keep_Moving(const Ov_Object& animator)
{
    if (bool(animator.Get(Ov_RUNNING)))
        return;
    const int left = int(animator.Get(Ov_VALUE));
    Ov_Begin_Animation(animator, left, left == 0 ? 300 : 0);
}

struct Stage {
    Ov_Object window;
    std::vector<Ov_Object> animators;
};

// A window of 400 x 400 with 100 rectangles of 10 x 10 in rows, each with an animator on its
// LEFT, all running from 0 toward 300.
Stage& Busy_Stage()
{
    static Stage stage = [] {
        Winapi_Use_Manual_Clock(now);
        bench::Start_Toolkit();
        Stage made;
        made.window = Ov_Window.Create("Stage");
        made.window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 400).Set(Ov_HEIGHT, 400);
        Ov_Screen.Add_Part(made.window);
        for (int i = 0; i < Animator_Count; ++i) {
            Ov_Object box = Ov_Rectangle.Create();
            box.Set(Ov_LEFT, 0).Set(Ov_TOP, 4 * i).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 3);
            made.window.Add_Part(box);
            Ov_Object animator = Ov_Animator.Create();
            animator.Set(Ov_SLOT_TO_ANIMATE, int(Ov_LEFT)).Set(Ov_OPERATES_ON, box);
            Ov_Begin_Animation(animator, 0, 300);
            made.animators.push_back(animator);
        }
        bench::Settle();
        return made;
    }();
    return stage;
}

void Timer_Pass_Of_100_Animators(benchmark::State& state)
{
    Stage& stage = Busy_Stage();
    // Warm up: each animator's slots have been written once.
    for (int tick = 0; tick < 4; ++tick) {
        Next_Tick();
        Ov_Fire_Timers();
        Ov_Update_Windows();
    }
    std::uint64_t ticks = 0;
    std::uint64_t timers_allocations = 0;
    std::uint64_t before = allocations;
    for (auto _ : state) {
        Next_Tick();
        std::uint64_t at_start = allocations;
        Ov_Fire_Timers();
        timers_allocations += allocations - at_start;
        Ov_Update_Windows();
        ticks += Animator_Count;
        state.PauseTiming();
        std::uint64_t paused = allocations;
        for (const Ov_Object& animator : stage.animators)
            Keep_Moving(animator);
        before += allocations - paused;
        state.ResumeTiming();
    }
    state.counters["allocations_per_tick"] = benchmark::Counter(double(allocations - before) / double(ticks));
    state.counters["timers_allocations_per_tick"] = benchmark::Counter(double(timers_allocations) / double(ticks));
}
BENCHMARK(Timer_Pass_Of_100_Animators)->Unit(benchmark::kMicrosecond);

// The animator's own part of a tick: its animation method with a time of the clock, and the
// write of the value into the rectangle.
void One_Linear_Tick(benchmark::State& state)
{
    Stage& stage = Busy_Stage();
    const Ov_Object& animator = stage.animators.front();
    Keep_Moving(animator);
    Ov_Time elapsed(100u);
    Ov_Animator_Animation(animator, elapsed);
    std::uint64_t before = allocations;
    std::uint32_t milliseconds = 100;
    for (auto _ : state) {
        // Back and forth within the run, so that it never ends.
        milliseconds = milliseconds == 100 ? 200 : 100;
        elapsed.Get_Data()->Milliseconds() = milliseconds;
        Ov_Animator_Animation(animator, elapsed);
    }
    state.counters["allocations_per_tick"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(One_Linear_Tick)->Unit(benchmark::kNanosecond);

void Tick_Of_A_1000_Point_Morph(benchmark::State& state)
{
    Busy_Stage();
    static const Ov_Object polygon = [] {
        Ov_Object made = Ov_Polygon.Create();
        made.Set(Ov_LINE_STYLE, Ov_Null_Style.To_Wrapper());
        return made;
    }();
    Ov_Point_List from, to;
    for (int i = 0; i < 1000; ++i) {
        from.Add(float(i % 100), float(i / 10));
        to.Add(float(i / 10), float(i % 100) + 50);
    }
    Ov_Object animator = Ov_Point_List_Animator.Create();
    animator.Set(Ov_SLOT_TO_ANIMATE, int(Ov_POINT_LIST)).Set(Ov_OPERATES_ON, polygon);
    animator.Set(Ov_DURATION, Ov_Time(1000000u).To_Wrapper());
    Ov_Begin_Animation(animator, Ov_Value(from.To_Wrapper()), Ov_Value(to.To_Wrapper()));
    Ov_Time elapsed(0u);
    std::uint32_t milliseconds = 0;
    for (auto _ : state) {
        milliseconds = (milliseconds + 25) % 900000 + 1;
        elapsed.Get_Data()->Milliseconds() = milliseconds;
        Ov_Animator_Animation(animator, elapsed);
    }
    Ov_Cancel_Animation(animator);
    animator.Destroy();
}
BENCHMARK(Tick_Of_A_1000_Point_Morph)->Unit(benchmark::kMicrosecond);

}  // namespace
