// bench-links: kelvo_editor
// The ghosts of a demonstration in the assembled editor (test_support/Editor_Harness.h),
// headless, over a drawing of 1,000 rectangles, with the behaviour control's ghost formulas
// read at each update:
//   - a demonstration step that moves 50, 100 or 200 of them (a recorded move through the
//     undo history) and the update after it, which makes their ghosts: linear in the touched
//     objects ("drawing_copies" counts the objects of the drawing copied, one per ghost);
//   - a second step moving the same objects again and its update: the ghosts stay, so no
//     object of the drawing is copied ("drawing_copies" 0).

#include <benchmark/benchmark.h>

#include <vector>

#include "Editor_Harness.h"
#include "Editor_Program.h"
#include "Plain_Revision_Prototypes.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Undo_Handlers.h"
#include "editor/Behavior_Commands.h"
#include "editor/Demonstration_Ghosts.h"
#include "editor/Dialog_Buttons.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Hooks.h"

namespace {

// The objects of the drawing copied (commands, events and actions left out).
int drawing_copies = 0;
void Count_Drawing_Copies(const Ov_Object& object, const Ov_Object&, int code)
{
    if (code == Ov_HOOK_COPIED && !object.Is_Instance_Of(Ov_Command))
        ++drawing_copies;
}

Ov_Value Locations_Of(const Ov_Value_List& objects)
{
    Ov_Value_List locations = Ov_Value_List::New_Empty_List();
    Ov_Value_List walk = objects;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        locations.Add(Ov_Value(Ov_Inter_Location(Ov_Object(walk.Get())).To_Wrapper()));
    return Ov_Value(locations.To_Wrapper());
}

// Moves the command's objects 10 pixels right (back on undo), its event given the places.
void Shift(Ov_Object command, int by)
{
    Ov_Value_List objects(command.Get(Ov_OBJECT_MODIFIED));
    for (objects.Start(); !objects.Past_Last(); objects.Next()) {
        Ov_Object object(objects.Get());
        object.Set(Ov_LEFT, int(object.Get(Ov_LEFT)) + by);
    }
}
void move_do(Ov_Object command)
{
    Ov_Value_List objects(command.Get(Ov_OBJECT_MODIFIED));
    Ov_Object event = command.Get_Object(Ov_IMPLEMENTATION_PARENT);
    event.Set(Ov_OBJECT_MODIFIED, command.Get(Ov_OBJECT_MODIFIED)).Set(Ov_OLD_VALUE, Locations_Of(objects));
    Shift(command, 10);
    event.Set(Ov_VALUE, Locations_Of(objects));
}
void move_undo(Ov_Object command) { Shift(command, -10); }
void move_redo(Ov_Object command) { Shift(command, 10); }
Ov_Object_Method::Wrapper move_do_wrapper(move_do, "bench_ghost_move_do");
Ov_Object_Method::Wrapper move_undo_wrapper(move_undo, "bench_ghost_move_undo");
Ov_Object_Method::Wrapper move_redo_wrapper(move_redo, "bench_ghost_move_redo");

struct Ghost_Editor {
    explicit Ghost_Editor(int moving)
    {
        make_plain_revision_prototypes();
        control = editor.behaviour_control;
        Ov_Value_List selections = Ov_Value_List::New_Empty_List();
        selections.Add(Ov_Value_Of(editor.selection_widget));
        editor.menubar.Add(Ov_MULTI_SELECTIONS, Ov_Value(selections.To_Wrapper()));
        runner = ROOT.Create("runner");
        runner.Add(Ov_WINDOW, editor.window);
        moved = Ov_Value_List::New_Empty_List();
        for (int i = 0; i < 1000; ++i) {
            Ov_Object rectangle = Ov_Rectangle.Create();
            rectangle.Set(Ov_LEFT, (i % 40) * 10).Set(Ov_TOP, (i / 40) * 10).Set(Ov_WIDTH, 8).Set(Ov_HEIGHT, 8);
            editor.drawing_area.Add_Part(rectangle);
            if (i % (1000 / moving) == 0 && moved.Length() < moving)
                moved.Add(Ov_Value_Of(rectangle));
        }
        Ov_Object trigger = Event_Command.Create();
        Ov_Push_History_Entry(Handler(), trigger, false);
        Ov_Object start = Do_Something_Command.Create();
        start.Set(Ov_OPERATES_ON, control, Ov_SET_MAY_CREATE);
        Ov_Execute_Command(start, runner);
        Ov_Update_Windows();
    }
    ~Ghost_Editor()
    {
        runner.Destroy();
        destroy_plain_revision_prototypes();
    }
    Ov_Object Handler() const { return editor.window.Get_Object(Ov_UNDO_HANDLER); }

    // The step that moves the 100 objects, and the update after it.
    void Step()
    {
        Ov_Object command = Ov_Command.Create();
        command.Set(Ov_DO_METHOD, Ov_Value(&move_do_wrapper))
            .Set(Ov_UNDO_METHOD, Ov_Value(&move_undo_wrapper))
            .Set(Ov_REDO_METHOD, Ov_Value(&move_redo_wrapper))
            .Set(Ov_IMPLEMENTATION_PARENT, Move_Grow_Event.Create(), Ov_SET_MAY_CREATE)
            .Set(Ov_OBJECT_MODIFIED, Ov_Value(moved.To_Wrapper()), Ov_SET_MAY_CREATE);
        Ov_Execute_Command(command, runner);
        Ov_Update_Windows();
    }
    void Undo()
    {
        Ov_Object handler = Handler();
        Ov_Object_Method undo = handler.Get(Ov_PERFORM_UNDO);
        undo(handler);
        Ov_Update_Windows();
    }

    ov_editor::Editor_Harness editor;
    Ov_Object control, runner;
    Ov_Value_List moved;
};

void BM_FirstStepGhostsTheMovedObjects(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Ghost_Editor setup(int(state.range(0)));
    Ov_Object_Hook_Procedure* saved = Ov_Object_Hook;
    Ov_Object_Hook = Count_Drawing_Copies;
    drawing_copies = 0;
    int steps = 0;
    for (auto _ : state) {
        setup.Step();
        ++steps;
        state.PauseTiming();
        setup.Undo();
        state.ResumeTiming();
    }
    Ov_Object_Hook = saved;
    state.counters["drawing_copies"] = double(drawing_copies) / steps;
}
BENCHMARK(BM_FirstStepGhostsTheMovedObjects)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_SecondStepKeepsTheGhosts(benchmark::State& state)
{
    bench::Start_Editor_Program();
    Ghost_Editor setup(int(state.range(0)));
    setup.Step();
    Ov_Object_Hook_Procedure* saved = Ov_Object_Hook;
    Ov_Object_Hook = Count_Drawing_Copies;
    drawing_copies = 0;
    int steps = 0;
    for (auto _ : state) {
        setup.Step();
        ++steps;
        state.PauseTiming();
        setup.Undo();
        state.ResumeTiming();
    }
    Ov_Object_Hook = saved;
    state.counters["drawing_copies"] = double(drawing_copies) / steps;
}
BENCHMARK(BM_SecondStepKeepsTheGhosts)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
