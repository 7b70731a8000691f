// bench-links: orvane_animation
// Slots animated through their animators' constraints, after the toolkit's start on the
// headless display, driven by a manual clock:
//   - one set of an animated LEFT: the constraint records it, the demon run that follows
//     begins the animation, and a cancel ends it again (time per set, all three);
//   - n sets of one slot before the demons run (n = 1,000 and 10,000): the time of the batch
//     with the one animation it starts, which should grow linearly with n; the counter
//     "animations_started_per_batch" should be 1;
//   - 100 rectangles in a window whose LEFT and TOP share a constraint: all set at once,
//     then the update that begins the 100 animations and draws their first frame (the
//     animations are cancelled outside the timing).

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Headless_Toolkit.h"
#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "objects/Ov_Object.h"

namespace {

constexpr int Box_Count = 100;

void Start()
{
    static const bool started = [] {
        Winapi_Use_Manual_Clock(1000);
        bench::Start_Toolkit();
        return true;
    }();
    (void)started;
}

// A rectangle whose LEFT (at 0) an animator of its own moves through its constraint.
struct Animated_Box {
    Ov_Object box;
    Ov_Object animator;
};

Animated_Box Make_Animated_Box()
{
    Start();
    Animated_Box made;
    made.box = Ov_Rectangle.Create();
    made.box.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
    made.animator = Ov_Animator.Create();
    made.box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(made.animator));
    return made;
}

void One_Set_Through_The_Constraint(benchmark::State& state)
{
    Animated_Box animated = Make_Animated_Box();
    int left = 0;
    for (auto _ : state) {
        left = left == 100 ? 200 : 100;
        animated.box.Set(Ov_LEFT, left);
        benchmark::DoNotOptimize(animated.box.Get(Ov_TOP));  // runs the demon: the animation begins
        Ov_Cancel_Animation(animated.animator);
    }
    animated.box.Destroy();
}
BENCHMARK(One_Set_Through_The_Constraint)->Unit(benchmark::kMicrosecond);

void Sets_Before_The_Demons_Run(benchmark::State& state)
{
    Animated_Box animated = Make_Animated_Box();
    const int sets = int(state.range(0));
    std::int64_t started = 0;
    for (auto _ : state) {
        for (int i = 1; i <= sets; ++i)
            animated.box.Set(Ov_LEFT, i);
        benchmark::DoNotOptimize(animated.box.Get(Ov_TOP));
        started += bool(animated.animator.Get(Ov_RUNNING));
        Ov_Cancel_Animation(animated.animator);
        animated.box.Set(Ov_LEFT, 0, Ov_SET_NO_ANIMATION);
    }
    state.SetComplexityN(sets);
    state.counters["animations_started_per_batch"] =
        benchmark::Counter(double(started), benchmark::Counter::kAvgIterations);
    animated.box.Destroy();
}
BENCHMARK(Sets_Before_The_Demons_Run)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void First_Frame_Of_100_Shared_Constraints(benchmark::State& state)
{
    Start();
    Ov_Object window = Ov_Window.Create("Constraint stage");
    window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 400).Set(Ov_HEIGHT, 400);
    Ov_Screen.Add_Part(window);
    std::vector<Ov_Object> boxes, animators;
    for (int i = 0; i < Box_Count; ++i) {
        Ov_Object box = Ov_Rectangle.Create();
        box.Set(Ov_LEFT, 0).Set(Ov_TOP, 4 * i).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 3);
        window.Add_Part(box);
        Ov_Object animator = Ov_Animator.Create();
        Animation_Constraint* constraint = Ov_Get_Animator_Constraint(animator);
        box.Set(Ov_LEFT, constraint).Set(Ov_TOP, constraint);
        boxes.push_back(box);
        animators.push_back(animator);
    }
    bench::Settle();
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        for (int i = 0; i < Box_Count; ++i)
            boxes[i].Set(Ov_LEFT, 300 * step).Set(Ov_TOP, 4 * i + 50 * step);
        Ov_Update_Windows();
        state.PauseTiming();
        for (const Ov_Object& animator : animators)
            Ov_Cancel_Animation(animator);
        Ov_Update_Windows();
        state.ResumeTiming();
    }
    window.Destroy();
}
BENCHMARK(First_Frame_Of_100_Shared_Constraints)->Unit(benchmark::kMicrosecond);

}  // namespace
