// bench-links: orvane_editing
// Dragging a selection with the selection-handles widget over a group of 2,000 rectangles,
// after the toolkit's start on the headless display, with drop targets on (the widget's
// DROP_TARGET_TEST is Ov_In_Target) and a target at the back of the group, under all the
// others:
//   - one mouse-move event of a drag of 100 and of 1,000 selected rectangles, with the update
//     after it: only the fake group's feedback follows the pointer, so the time per event
//     does not grow with the selection, and once the drag runs no event allocates;
//   - the end of a drag of 1,000 (the objects moved, the commands written and recorded) and
//     the undo of that move, each linear in the selection;
//   - 1,000 steps of the right-arrow key through 1,000 parts.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"
#include "commands/Ov_Command_Prototypes.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "editing/Ov_Drop_Targets.h"
#include "editing/Ov_Keyboard_Selection.h"
#include "editing/Ov_Selection_Widgets.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;

using ov_test::allocations;

constexpr int Part_Count = 2000;
constexpr int Grid_Columns = 50;
constexpr int Spacing = 8;
constexpr int Size = 600;

Ov_Input_Event Event_Of(const Ov_Input_Char& character, int x, int y)
{
    Ov_Input_Event event;
    event.input_char = character;
    event.x = x;
    event.y = y;
    event.user_id = 0;
    return event;
}

// A window whose group holds, bottom first, a large target rectangle and 2,000 small ones in
// rows of 50, under the selection widget, with an undo history. The drag goes on over the
// last of them, so that each search for a target walks down all the parts to the back.
struct Scene {
    Ov_Object window, group, widget, handler;
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();

    explicit Scene(int part_count = Part_Count)
    {
        bench::Start_Toolkit();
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
    }

    // The first n parts selected.
    void Select_First(int n)
    {
        Ov_Value_List selection = Ov_Value_List::New_Empty_List();
        parts.Start();
        for (int i = 0; i < n; ++i, parts.Next())
            selection.Add(parts.Get());
        widget.Set(Ov_VALUE, Ov_Value(selection.To_Wrapper()));
        Ov_Update_Windows();
    }

    void Send(const char* character, int x, int y)
    {
        Ov_Dispatch_Window_Event(window, Event_Of(Ov_Input_Char(character, true), x, y));
        Ov_Update_Windows();
    }
    void Move_To(int x, int y)
    {
        const Ov_Input_Char moved(Ov_CODE_MOUSE_MOVED, false, false, false, Ov_STATE_NONE, 1);
        Ov_Dispatch_Window_Event(window, Event_Of(moved, x, y));
        Ov_Update_Windows();
    }
    // A press on the first part and a move that starts the drag of the selection.
    void Start_Drag()
    {
        Send("LEFT_DOWN", 13, 13);
        Move_To(20, 20);
        Move_To(30, 30);
    }
};

void Drag_Move_Event(benchmark::State& state)
{
    Scene scene;
    scene.Select_First(int(state.range(0)));
    scene.Start_Drag();
    // Warm up: the slots the drag writes exist from the first events on.
    scene.Move_To(404, 324);
    scene.Move_To(405, 325);
    std::uint64_t before = allocations;
    bool flip = false;
    for (auto _ : state)
        scene.Move_To((flip = !flip) ? 404 : 405, flip ? 324 : 325);
    state.counters["allocations_per_event"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    scene.Send("LEFT_UP", 405, 325);
}
BENCHMARK(Drag_Move_Event)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The release that ends a drag of 1,000, then the undo of that move.
void End_Of_Move_And_Undo(benchmark::State& state)
{
    Scene scene;
    scene.Select_First(1000);
    for (auto _ : state) {
        state.PauseTiming();
        scene.Start_Drag();
        scene.Move_To(40, 31);
        state.ResumeTiming();
        if (state.range(0) == 0) {
            scene.Send("LEFT_UP", 40, 31);
        } else {
            state.PauseTiming();
            scene.Send("LEFT_UP", 40, 31);
            state.ResumeTiming();
            Ov_Object_Method undo = scene.handler.Get(Ov_PERFORM_UNDO);
            undo(scene.handler);
            Ov_Update_Windows();
        }
    }
    if (!Ov_Value_List(scene.handler.Get(Ov_COMMAND)).Is_Valid() && state.range(0) == 0)
        state.SkipWithError("the move was not recorded");
}
BENCHMARK(End_Of_Move_And_Undo)->ArgName("undo")->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

void Right_Arrow_Steps(benchmark::State& state)
{
    Scene scene(1000);
    Ov_Object stepper = scene.widget.Get_Object(Ov_MOVE_SEL_FOR_BACK_INTERACTOR);
    for (auto _ : state) {
        state.PauseTiming();
        scene.Select_First(0);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            Ov_Select_Forward_Backward(stepper, scene.widget, Ov_SELECT_FORWARD, false, Ov_Object());
            Ov_Update_Windows();
        }
    }
}
BENCHMARK(Right_Arrow_Steps)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
