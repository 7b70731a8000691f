// bench-links: kelvo_behaviour
// The action kinds acting on every object a behaviour selected.
//
// - List_Move, List_Fill, List_Delete, List_Reparent /1000 and /10000: one action over 1,000
//   or 10,000 rectangles that lie in groups of ten, performed, undone, redone and undone again
//   in each iteration (so the drawing is as it was); "per_object_step" is the time per object
//   per step. A move shifts each rectangle inside its group, so the group is moved and scaled;
//   a fill change gives each a colour; a deletion detaches each and undo puts it back in its
//   place; a reparent moves each into the next group (the groups stand for windows, so the
//   rectangles move by themselves). The lists are walked in step, never item by position, so
//   the work per object is the same in both cases and the 10,000 case should cost about 10
//   times the 1,000 case (the target is at most 11). On a loaded machine it measured 11 to 20
//   times on 2026-12-15: the per-object profile is the same at both sizes, and the time that
//   grows is the cache misses of reading ten times as many objects and slots.
// - Plain_Floor/1000 and /10000: every slot each rectangle sees read four times a step, in
//   the steps' order, and nothing else: the floor under the four rows.
// - Drag_Part_Of_Resize_Group: one part of a 100-part resize-parts group moved and resized
//   on each of 1,000 mouse moves, each a move action performed with the group's demons run
//   (the group scales its other 99 parts); the time is per mouse move.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <vector>

#include "Headless_Toolkit.h"
#include "Plain_Floor.h"
#include "Size_Ratios.h"
#include "Plain_Editor_Prototypes.h"
#include "Value_Making.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Key_Holder.h"
#include "descriptions/Description_Frame.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object_Method.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using bench::List_Value;

Ov_Value At(const Ov_Object& reference, int left, int top, int width, int height)
{
    return Ov_Value(Ov_Inter_Location(false, reference, left, top, width, height).To_Wrapper());
}

void Start()
{
    static const bool started = [] {
        bench::Start_Toolkit();
        init_descriptions();
        Init_Context_Nodes();
        init_actions();
        Make_Drawing_Group_Prototype();
        return true;
    }();
    (void)started;
}

// A drawing that shows the application, with count rectangles in groups of ten.
struct Grouped_Rectangles {
    Ov_Object drawing;
    std::vector<Ov_Object> groups;
    std::vector<Ov_Object> rectangles;

    Grouped_Rectangles(int count, bool groups_are_windows)
    {
        drawing = Drawing_Group.Create();
        drawing.Set(WINDOW_GROUP, drawing, Ov_SET_MAY_CREATE);
        for (int i = 0; i < count; ++i) {
            if (i % 10 == 0) {
                Ov_Object group = Ov_Group.Create();
                int n = i / 10;
                group.Set(Ov_LEFT, (n % 30) * 120).Set(Ov_TOP, (n / 30) * 40).Set(Ov_WIDTH, 110).Set(Ov_HEIGHT, 30);
                if (groups_are_windows)
                    group.Set(WINDOW_GROUP, group, Ov_SET_MAY_CREATE);
                drawing.Add_Part(group);
                groups.push_back(group);
            }
            Ov_Object rectangle = Ov_Rectangle.Create();
            rectangle.Set(Ov_LEFT, (i % 10) * 11).Set(Ov_TOP, 5).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 20);
            groups.back().Add_Part(rectangle);
            rectangles.push_back(rectangle);
        }
    }
    ~Grouped_Rectangles() { drawing.Destroy(); }
    Grouped_Rectangles(const Grouped_Rectangles&) = delete;
    Grouped_Rectangles& operator=(const Grouped_Rectangles&) = delete;

    Ov_Value All() const
    {
        std::vector<Ov_Value> items;
        for (const Ov_Object& rectangle : rectangles)
            items.push_back(Ov_Value_Of(rectangle));
        return List_Value(items);
    }
};

// Performs, undoes, redoes and undoes the action in each iteration.
void Run_Steps(benchmark::State& state, Ov_Object action, std::size_t count)
{
    Ov_Object_Method perform = action.Get(Ov_DO_METHOD);
    Ov_Object_Method undo = action.Get(Ov_UNDO_METHOD);
    Ov_Object_Method redo = action.Get(Ov_REDO_METHOD);
    for (auto _ : state) {
        perform(action);
        undo(action);
        redo(action);
        undo(action);
    }
    state.counters["per_object_step"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count * 4), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(static_cast<std::int64_t>(count));
    action.Destroy();
}

void List_Move(benchmark::State& state)
{
    Start();
    Grouped_Rectangles drawn(static_cast<int>(state.range(0)), false);
    std::vector<Ov_Value> places;
    for (std::size_t i = 0; i < drawn.rectangles.size(); ++i)
        places.push_back(At(drawn.rectangles[i].Get_Owner(), static_cast<int>(i % 10) * 11 + 1, 6, 10, 20));
    Ov_Object action = Move_Grow_Action.Create();
    action.Set(Ov_OBJECT_MODIFIED, drawn.All()).Set(Ov_VALUE, List_Value(places));
    Run_Steps(state, action, drawn.rectangles.size());
}

void List_Fill(benchmark::State& state)
{
    Start();
    Grouped_Rectangles drawn(static_cast<int>(state.range(0)), false);
    std::vector<Ov_Value> colours;
    for (std::size_t i = 0; i < drawn.rectangles.size(); ++i)
        colours.push_back(Ov_Value((i % 2 ? Ov_Red : Ov_Blue).To_Wrapper()));
    Ov_Object action = Change_Property_Action.Create();
    action.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder("FILL_STYLE", Ov_FILL_STYLE).To_Wrapper()));
    action.Set(Ov_OBJECT_MODIFIED, drawn.All()).Set(Ov_VALUE, List_Value(colours));
    Run_Steps(state, action, drawn.rectangles.size());
}

void List_Delete(benchmark::State& state)
{
    Start();
    Grouped_Rectangles drawn(static_cast<int>(state.range(0)), false);
    Ov_Object action = Delete_Object_Action.Create();
    action.Set(Ov_OBJECT_MODIFIED, drawn.All());
    Run_Steps(state, action, drawn.rectangles.size());
}

void List_Reparent(benchmark::State& state)
{
    Start();
    Grouped_Rectangles drawn(static_cast<int>(state.range(0)), true);
    std::vector<Ov_Value> owners;
    for (std::size_t i = 0; i < drawn.rectangles.size(); ++i)
        owners.push_back(Ov_Value_Of(drawn.groups[(i / 10 + 1) % drawn.groups.size()]));
    Ov_Object action = Reparent_Action.Create();
    action.Set(Ov_OBJECT_MODIFIED, drawn.All()).Set(Ov_VALUE, List_Value(owners));
    Run_Steps(state, action, drawn.rectangles.size());
}

void Plain_Floor(benchmark::State& state)
{
    Start();
    Grouped_Rectangles drawn(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        for (int step = 0; step < 4; ++step)
            for (const Ov_Object& rectangle : drawn.rectangles)
                bench::Read_Every_Slot(rectangle);
    std::size_t count = drawn.rectangles.size();
    state.counters["per_object_step"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count * 4), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(static_cast<std::int64_t>(count));
}

void Drag_Part_Of_Resize_Group(benchmark::State& state)
{
    Start();
    // The group's demon writes a line per resize; it is kept out of the report.
    std::ostringstream discarded;
    std::streambuf* kept = std::cout.rdbuf(discarded.rdbuf());
    Ov_Object drawing = Drawing_Group.Create();
    drawing.Set(WINDOW_GROUP, drawing, Ov_SET_MAY_CREATE);
    Ov_Object group = Ov_Resize_Parts_Group.Create();
    group.Set(Ov_LEFT, 100).Set(Ov_TOP, 50).Set(Ov_WIDTH, 1000).Set(Ov_HEIGHT, 100);
    drawing.Add_Part(group);
    std::vector<Ov_Object> parts;
    for (int i = 0; i < 100; ++i) {
        Ov_Object part = Ov_Rectangle.Create();
        part.Set(Ov_LEFT, i * 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 8).Set(Ov_HEIGHT, 80);
        group.Add_Part(part);
        parts.push_back(part);
    }
    Ov_Update_Windows();
    Ov_Object dragged = parts[50];
    Ov_Object_Method perform = Move_Grow_Action.Get(Ov_DO_METHOD);
    for (auto _ : state) {
        for (int move = 0; move < 1000; ++move) {
            int grow = move % 2;
            Ov_Object action = Move_Grow_Action.Create();
            Ov_Inter_Location now(dragged);
            int left = 0, top = 0, width = 0, height = 0;
            now.Get_Points(left, top, width, height);
            action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(dragged))
                .Set(Ov_VALUE, At(group, left + (grow ? 1 : -1), top, width + (grow ? 1 : -1), height));
            perform(action);
            Ov_Update_Windows();
            action.Destroy();
        }
        discarded.str("");
    }
    state.counters["per_mouse_move"] = benchmark::Counter(static_cast<double>(state.iterations() * 1000),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    drawing.Destroy();
    Ov_Update_Windows();
    std::cout.rdbuf(kept);
}

}  // namespace

BENCHMARK(List_Move)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(List_Fill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(List_Delete)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(List_Reparent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Plain_Floor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Drag_Part_Of_Resize_Group)->Unit(benchmark::kMillisecond);

BENCH_MAIN_WITH_SIZE_RATIOS()
