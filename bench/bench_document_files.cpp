// bench-links: kelvo_shell
// The file commands on documents of N rectangles with a behaviour on each of the nine mouse
// events, the drawing shown in a window of the headless screen.
//
// - Save/N: the document written to a file (a temporary beside it, renamed over it).
// - Open/N: Open... as the menu runs it: the file read whole, its values checked, the drawing
//   replaced and the window redrawn once. Its undo runs outside the timing.
// - Undo_Open/N: the undo of that Open, the old drawing put back and redrawn.
// - Load/N: the bare load of the same five values, the baseline of Open.
// Each should grow linearly (ten times the rectangles at most about twelve times the time),
// and Open should take at most about three times Load.
//
// Measured on 2026-12-15 (Release, CPU time on a loaded machine): Save 1.8 and 14.7 ms, Load
// 4.6 and 46 ms, Open 16 ms and 3.0 s, Undo_Open 17 ms and 2.9 s, at 1,000 and 10,000. Save
// and Load are linear; Open at 1,000 is about 3.5 times Load. Open and its undo grew with the
// square of the parts: placing or removing each part of the drawing told every formula that
// read the drawing's parts list (each rectangle's VISIBLE, object_is_visible), so 10,000 parts
// cost 10,000 walks of 10,000 dependents. That formula now hears a part join or leave through
// the part's own OWNER and reads a parts list the parts demon keeps without a dependency.
// Measured again the same way later that day, before and after in one run on a more heavily
// loaded machine: Open at 10,000 went from 1.9-2.2 s to 0.46-0.56 s (at 1,000, 37-61 ms either
// way), its undo from 1.7-2.1 s to 83 ms (at 1,000, 17-21 ms to 6-8 ms); Load took 270-310 ms
// at 10,000. Both now grow linearly, and Open stays within about twice Load. Reading and
// checking the document are linear (the checks use a hash set).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "behaviour_data/Context_Nodes.h"
#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "editor/Behavior_Commands.h"
#include "editor/Drawing_Area.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Mouse_Events.h"
#include "editor/Mouse_State.h"
#include "editor/Program_Parts.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Basics.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "shell/Command_Prototypes.h"
#include "shell/Document_Files.h"
#include "shell/Program_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// The editor a document belongs to, made once.
struct Editor {
    Ov_Object window, area, events, menubar, history, runner;
};

std::string file_name;

Ov_Value Answer_File_Name(const char*, const Ov_String&)
{
    return Ov_Value(file_name.c_str());
}
void No_Alert(const char*) {}

void Start_Program()
{
    static const bool started = [] {
        bench::Start_Toolkit();
        init_editor_program_parts();
        init_card_prototypes(Ov_Object());
        init_object_prototypes();
        init_command_prototypes();
        document_dialogs = {No_Alert, Answer_File_Name};
        return true;
    }();
    (void)started;
}

Editor Make_Editor()
{
    Start_Program();
    {
        Editor e;
        e.history = Ov_Multiple_Undo_Object.Create();
        e.history.Add(LOAD_COMMAND, Ov_Object());
        e.window = Ov_Window.Create();
        e.window.Set(Ov_WIDTH, 800).Set(Ov_HEIGHT, 600).Set(Ov_UNDO_HANDLER, e.history);
        e.runner = ROOT.Create();
        e.runner.Add(Ov_WINDOW, e.window);
        e.area = make_drawing_area();
        e.window.Add_Part(e.area);

        Ov_Object interactor = Dummy_Interactor.Create();
        interactor.Set(Ov_ACTIVE, false, Ov_SET_MAY_CREATE);
        e.events = interactor.Get_Object(Ov_COMMAND);
        for (Ov_Slot_Key key : Mouse_Event_Keys())
            e.events.Add(key, Event_Command.Create());
        Ov_Object arrows = Ov_Group.Create();
        arrows.Add(MOUSE_STATE, Ov_Value(MOUSE_UP))
            .Add(DOWN_ARROW, Ov_Object())
            .Add(LAST_ARROW, Ov_Object())
            .Add(MOVE_ARROW, Ov_Object())
            .Add(WINDOW_GROUP, e.area);
        arrows.Add_Part(Ov_INTERACTOR, interactor);
        e.area.Add(MOUSE_STATE, arrows);

        Ov_Object control = ROOT.Create();
        control.Add(DIALOG_NAME, 0).Add(MARKED_CARD_OBJECTS, Empty_List());
        Ov_Object selection = ROOT.Create();
        selection.Add(Ov_VALUE, Empty_List()).Add(Ov_OPERATES_ON, e.area);
        e.menubar = ROOT.Create();
        e.menubar.Add(BEHAVIOR_CONTROL, control)
            .Add(DEFAULT_SELECTION, selection)
            .Add(Ov_UNDO_HANDLER, e.history)
            .Add(FILENAME, Ov_Value(""))
            .Add(GRIDDING, true)
            .Add(SNAPPING, false)
            .Add(PAUSED, false)
            .Add(GUIDE_OBJECT, true)
            .Add(CREATE_MARK, true);
        Ov_Screen.Add_Part(e.window);
        bench::Settle();
        return e;
    }
}

// The drawing: a view and N rectangles in rows; each mouse event a behaviour of one action.
void Draw(Editor& e, int rectangles)
{
    Ov_Object view = Window_View_Proto.Create();
    view.Set(MOUSE_STATE, e.events);
    e.area.Set(VIEW_LOCATION, view, Ov_SET_MAY_CREATE).Add_Part(view);
    // Made first, then placed: a rectangle made while others are being placed would have
    // every placed one's visibility worked out again.
    std::vector<Ov_Object> made;
    made.reserve(std::size_t(rectangles));
    for (int i = 0; i < rectangles; ++i) {
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LEFT, (i % 100) * 7).Set(Ov_TOP, (i / 100) % 80 * 7);
        made.push_back(rectangle);
    }
    for (const Ov_Object& rectangle : made)
        e.area.Add_Part(rectangle);
    for (Ov_Slot_Key key : Mouse_Event_Keys()) {
        Ov_Object action = Move_Grow_Action.Create();
        Ov_Object holder = Behavior_Holder.Create();
        holder.Set(ACTIONS, action);
        e.events.Get_Object(key).Set(ACTIONS, holder);
    }
    bench::Settle();
}

std::string Document_Path(int rectangles)
{
    return (std::filesystem::temp_directory_path() /
            ("kelvo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(rectangles)))
        .string();
}

// The editor drawn with N rectangles (made once for each N: taking a large drawing apart costs
// the drawing area's bookkeeping at every part), its area the one documents name, its
// drawing saved to its file.
Editor& Saved_Editor(int rectangles)
{
    static std::map<int, Editor> editors;
    auto found = editors.find(rectangles);
    if (found == editors.end()) {
        found = editors.emplace(rectangles, Make_Editor()).first;
        Draw(found->second, rectangles);
    }
    Editor& e = found->second;
    Ov_Default_Load_Save_Context.Add_Prototype("DRAWING_AREA", e.area.To_Wrapper());
    file_name = Document_Path(rectangles);
    Ov_Object save = Save_File_Command.Create();
    save.Set(MENUBAR, e.menubar);
    write_document(Ov_String(file_name.c_str()), save);
    save.Destroy();
    return e;
}

void Perform(const Ov_Object& history, Ov_Slot_Key key)
{
    Ov_Object_Method method = history.Get(key);
    method(history);
}

// Lets go of the document an undone Open read: its history entry, and what the menu's
// command kept of it. Freeing ten thousand objects whose visibility formulas all read the
// drawing's parts list is the object system's cost, not Open's; it is kept out of the timing.
void Forget_Undone_Open(Editor& e, Ov_Object& open)
{
    Ov_Object undone = e.history.Get_Object(Ov_LAST_UNDONE_COMMAND, Ov_GET_ERROR_VALUE);
    e.history.Set(Ov_LAST_UNDONE_COMMAND, 0);
    if (undone.Is_Valid())
        Ov_Destroy_Command_Chain(undone);
    for (Ov_Slot_Key key : {Ov_VALUE, Ov_OLD_VALUE, MOUSE_EVENT, OLD_MOUSE_EVENT})
        open.Set(key, 0);
}

void Save(benchmark::State& state)
{
    Editor& e = Saved_Editor(int(state.range(0)));
    Ov_Object save = Save_File_Command.Create();
    save.Set(MENUBAR, e.menubar);
    for (auto _ : state)
        write_document(Ov_String(file_name.c_str()), save);
    save.Destroy();
    std::filesystem::remove(file_name);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Open(benchmark::State& state)
{
    Editor& e = Saved_Editor(int(state.range(0)));
    Ov_Object open = Open_File_Command.Create();
    open.Set(MENUBAR, e.menubar);
    for (auto _ : state) {
        Ov_Execute_Command(open, e.runner);
        Ov_Update_Windows();
        state.PauseTiming();
        Perform(e.history, Ov_PERFORM_UNDO);
        Ov_Update_Windows();
        Forget_Undone_Open(e, open);
        state.ResumeTiming();
    }
    open.Destroy();
    std::filesystem::remove(file_name);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Open)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Undo_Open(benchmark::State& state)
{
    Editor& e = Saved_Editor(int(state.range(0)));
    Ov_Object open = Open_File_Command.Create();
    open.Set(MENUBAR, e.menubar);
    for (auto _ : state) {
        state.PauseTiming();
        Ov_Execute_Command(open, e.runner);
        Ov_Update_Windows();
        state.ResumeTiming();
        Perform(e.history, Ov_PERFORM_UNDO);
        Ov_Update_Windows();
        state.PauseTiming();
        Forget_Undone_Open(e, open);
        state.ResumeTiming();
    }
    open.Destroy();
    std::filesystem::remove(file_name);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Undo_Open)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state)
{
    Saved_Editor(int(state.range(0)));
    std::string text;
    {
        std::ifstream file(file_name, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), {});
    }
    Ov_Load_Save_Context& context = Ov_Default_Load_Save_Context;
    for (auto _ : state) {
        std::ifstream file(file_name, std::ios::binary);
        context.Forget_Items();
        for (int value = 0; value < 14; ++value)
            benchmark::DoNotOptimize(context.Load(file));
        context.Forget_Items();
    }
    std::filesystem::remove(file_name);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
