// bench-links: orvane_editing
// Dragging a selection with the selection-handles widget over a group of 2,000 rectangles,
// after the toolkit's start on the headless display, with drop targets on (the widget's
// DROP_TARGET_TEST is Ov_In_Target) and a target at the back of the group, under all the
// others:
//   - one mouse-move event of a drag of 100 and of 1,000 selected rectangles spread over the
//     same box, with the update after it: only the fake group's feedback follows the pointer,
//     so the drag itself does no more per event for a larger selection, and once it runs no
//     event allocates (the update redraws what lies under the feedback's old and new places,
//     the selected objects' handles among them);
//   - the end of a drag of 1,000 (the objects moved, the commands written and recorded) and
//     the undo of that move, each linear in the selection;
//   - 1,000 steps of the right-arrow key through 1,000 parts.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Drop_Targets.h"
#include "commands/editing/Ov_Keyboard_Selection.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "graphics/Ov_Window_Surface.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;

using ov_test::allocations;

constexpr int Part_Count = 2000;
constexpr int Grid_Columns = 50;
constexpr int Spacing = 8;
constexpr int Size = 600;
constexpr int Press_X = 540, Press_Y = 440;

// A window whose group holds, bottom first, a large target rectangle and 2,000 small ones in
// rows of 50, under the selection widget, with an undo history. The drag goes on over the
// last of them, so that each search for a target walks down all the parts to the back.
struct Scene {
    Ov_Object window, group, widget, handler;
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();

    explicit Scene(int part_count = Part_Count)
    {
        bench::Start_Toolkit();
        // Input times as the window system stamps them, advanced by hand: no double clicks.
        Winapi_Use_Manual_Clock(400000);
        window = Ov_Window.Create();
        window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, Size).Set(Ov_HEIGHT, Size);
        handler = Ov_Multiple_Undo_Object.Create();
        window.Set(Ov_UNDO_HANDLER, handler);
        Ov_Object top = Ov_Group.Create();
        top.Set(Ov_WIDTH, Size).Set(Ov_HEIGHT, Size);
        group = Ov_Group.Create();
        group.Set(Ov_WIDTH, Size).Set(Ov_HEIGHT, Size);
        Ov_Object back = Ov_Rectangle.Create();
        back.Set(Ov_WIDTH, Size).Set(Ov_HEIGHT, Size);
        back.Add(Ov_DROP_TARGET, Drop_Target_Command.Create());
        group.Add_Part(back);
        for (int i = 0; i < part_count; ++i) {
            Ov_Object box = Ov_Rectangle.Create();
            box.Set(Ov_LEFT, 10 + Spacing * (i % Grid_Columns)).Set(Ov_TOP, 10 + Spacing * (i / Grid_Columns));
            box.Set(Ov_WIDTH, 6).Set(Ov_HEIGHT, 6);
            // The first, pressed to start each drag, lies apart and large enough to be pressed
            // away from its handles.
            if (i == 0)
                box.Set(Ov_LEFT, Press_X - 20).Set(Ov_TOP, Press_Y - 20).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 40);
            group.Add_Part(box);
            parts.Add(Ov_Value(box.To_Wrapper()));
        }
        widget = Ov_Selection_Widget.Create();
        widget.Set(Ov_OPERATES_ON, group);
        widget.Set(Ov_DROP_TARGET_TEST, Ov_Value(Ov_In_Target));
        top.Add_Part(group).Add_Part(widget);
        window.Add_Part(top);
        Ov_Screen.Add_Part(window);
        bench::Settle();
    }
    ~Scene()
    {
        window.Destroy();
        bench::Settle();
        Winapi_Use_Real_Clock();
    }

    // n parts selected: the first (the one pressed) and others spread evenly over the grid,
    // so that the selection's box, and with it the area each move redraws, is the same for
    // every n.
    void Select_Spread(int n)
    {
        Ov_Value_List selection = Ov_Value_List::New_Empty_List();
        int step = n > 0 ? parts.Length() / n : 1;
        int i = 0;
        for (parts.Start(); !parts.Past_Last() && selection.Length() < n; parts.Next(), ++i)
            if (i % step == 0 || i == parts.Length() - 1)
                selection.Add(parts.Get());
        widget.Set(Ov_VALUE, Ov_Value(selection.To_Wrapper()));
        Ov_Update_Windows();
    }

    HWND Handle() const { return static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle(); }
    // Each input as the window system gives it, delivered, with the update after it.
    void Deliver()
    {
        Ov_Dispatch_Pending_Events();
        Ov_Update_Windows();
    }
    void Press(int x, int y)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, TRUE, x, y);
        Deliver();
    }
    void Release(int x, int y)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, FALSE, x, y);
        Deliver();
    }
    void Move_To(int x, int y)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(Handle(), x, y);
        Deliver();
    }
    // A press on the first part and a move that starts the drag of the selection.
    void Start_Drag()
    {
        Press(Press_X, Press_Y);
        Move_To(Press_X - 10, Press_Y - 10);
        Move_To(Press_X - 20, Press_Y - 20);
    }
};

void Drag_Move_Event(benchmark::State& state)
{
    Scene scene;
    scene.Select_Spread(int(state.range(0)));
    scene.Start_Drag();
    if (Ov_Inter_Get_State(scene.widget.Get_Object(Ov_MOVE_INTERACTOR)) != Ov_INTER_RUNNING_INSIDE)
        state.SkipWithError("the drag did not start");
    // Warm up: the slots the drag writes exist from the first events on.
    scene.Move_To(404, 324);
    scene.Move_To(405, 325);
    std::uint64_t before = allocations;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        scene.Move_To(flip ? 404 : 405, flip ? 324 : 325);
    }
    state.counters["allocations_per_event"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    scene.Release(405, 325);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Drag_Move_Event)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The release that ends a drag of 1,000 (undo 0), or the undo of that move (undo 1); the
// other is done untimed, so that each drag starts from the same places.
void End_Of_Move_And_Undo(benchmark::State& state)
{
    Scene scene;
    scene.Select_Spread(1000);
    Ov_Object_Method undo = scene.handler.Get(Ov_PERFORM_UNDO);
    bool timing_undo = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Start_Drag();
        scene.Move_To(Press_X - 30, Press_Y - 7);
        if (timing_undo)
            scene.Release(Press_X - 30, Press_Y - 7);
        else
            state.ResumeTiming();
        if (!timing_undo) {
            scene.Release(Press_X - 30, Press_Y - 7);
            state.PauseTiming();
        } else {
            state.ResumeTiming();
        }
        if (!Ov_Value_List(scene.handler.Get(Ov_COMMAND)).Is_Valid()) {
            state.SkipWithError("the move was not recorded");
            break;
        }
        undo(scene.handler);
        Ov_Update_Windows();
        if (!timing_undo)
            state.ResumeTiming();
    }
}
BENCHMARK(End_Of_Move_And_Undo)->ArgName("undo")->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

void Right_Arrow_Steps(benchmark::State& state)
{
    Scene scene(1000);
    Ov_Object stepper = scene.widget.Get_Object(Ov_MOVE_SEL_FOR_BACK_INTERACTOR);
    for (auto _ : state) {
        state.PauseTiming();
        scene.Select_Spread(0);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            Ov_Select_Forward_Backward(stepper, scene.widget, Ov_SELECT_FORWARD, false, Ov_Object());
            Ov_Update_Windows();
        }
    }
}
BENCHMARK(Right_Arrow_Steps)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
