// bench-links: kelvo_object_types
// Documents of the program's objects, and timers.
//
// - Save/N and Load/N: a document of N objects in equal shares of kinds (texts in four fonts
//   with palette colours, rectangles with combined colours, buttons, timers, cards of three
//   rectangles and decks of three cards), written to text and read back; the time per
//   document. Both should grow linearly (ten times the objects at most about twelve times
//   the time), and loading should take at most about twice Make/N.
// - Make/N: the same objects made from their prototypes with their slots set, the baseline
//   of loading.
// - Tick/100: one tick of each of 100 timers at 100 ms with empty behaviours; the time per
//   tick and its allocations, the single history entry the tick makes included.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Program_Parts.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Inter_Basics.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Card_Types.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Timer_Methods.h"
#include "object_types/types/Timer_Prototype.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "object_types/types/Value_Records.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Style_Naming.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {


using ov_test::allocations;

// Filled once by Start and kept for the whole run, because the timer prototype is set up with
// both.
Ov_Object menubar, history;

// Every benchmark calls this first, and the static makes repeated calls cheap, as the library may
// run a benchmark function several times. Order matters inside: the toolkit starts before any
// prototype is made, and menubar has its empty TIMER_LIST and history exists before
// init_timer_prototype receives them.
void Start()
{
    static const bool started = [] {
        bench::Start_Toolkit();
        init_editor_program_parts();
        init_card_prototypes(Ov_Object());
        enter_color_dialog_styles();
        init_object_prototypes();
        menubar = ROOT.Create();
        menubar.Add(TIMER_LIST, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
        history = Ov_Single_Undo_Object.Create();
        init_timer_prototype(menubar, history);
        add_color_records(Ov_Default_Load_Save_Context);
        return true;
    }();
    (void)started;
}

// Returns a reference to a static array, valid after the call. The index wraps, so 5 gives the
// second font; it must not be negative.
const Ov_Font& Font_Of(int index)
{
    static const Ov_Font fonts[4] = {Ov_Default_Font, Ov_Font(1, true, false, false, 2),
                                     Ov_Font(2, false, true, false, 0), Ov_Font(0, false, false, true, 16)};
    return fonts[index % 4];
}

// The rectangles go into the card's Ov_OPERATES_ON object, not into the card itself. Counted with
// its rectangles, a card is four objects.
Ov_Object Card_Of_Three()
{
    Ov_Object card = Card_Proto.Create();
    Ov_Object contents = card.Get_Object(Ov_OPERATES_ON);
    for (int left : {20, 40, 60}) {
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, 30);
        contents.Add_Part(rectangle);
    }
    return card;
}

// About `count` objects (cards and decks counting their parts made by the user), in equal
// shares of the kinds.
std::vector<Ov_Object> Made_Objects(int count)
{
    // Holds top-level objects only, while `objects` also counts the parts inside cards and decks.
    // One round of six kinds adds 6 entries but 1+1+1+1+4+13 = 21 objects. For a count of 1000, 47
    // rounds give 987, and the next round reaches 995 with its card and 1008 with its deck, so 288
    // entries are returned. The total can pass the count by at most 12.
    std::vector<Ov_Object> made;
    int objects = 0;
    for (int i = 0; objects < count; ++i) {
        switch (i % 6) {
        case 0: {
            Ov_Object text = Text_Proto.Create();
            // i / 6 is the number of the round, so the four fonts take turns. Here i is a multiple
            // of 6, and i % 4 would give just 0 and 2.
            text.Set(Ov_FONT, Font_Of(i / 6).To_Wrapper()).Set(Ov_FILL_STYLE, palette_style(i % 64).To_Wrapper());
            made.push_back(text);
            objects += 1;
            break;
        }
        case 1: {
            Ov_Object rectangle = Rectangle_Proto.Create();
            rectangle.Set(Ov_LINE_STYLE, combine_styles(Ov_Line_2, palette_style(i % 64)).To_Wrapper());
            made.push_back(rectangle);
            objects += 1;
            break;
        }
        case 2: {
            Ov_Object button = Button_Proto.Create();
            button.Set(Ov_LABEL, "Go");
            made.push_back(button);
            objects += 1;
            break;
        }
        case 3: {
            Ov_Object timer = Timer_Proto.Create();
            timer.Set(Ov_LEFT, i);
            made.push_back(timer);
            objects += 1;
            break;
        }
        case 4:
            made.push_back(Card_Of_Three());
            objects += 4;
            break;
        default: {
            Ov_Object deck = Deck_Proto.Create();
            Ov_Object book = deck.Get_Object(FLIP_BOOK);
            for (int card = 0; card < 3; ++card)
                book.Add_Part(Card_Of_Three());
            made.push_back(deck);
            // The deck itself and three cards of four objects each: 1 + 3 * 4 = 13.
            objects += 13;
            break;
        }
        }
    }
    return made;
}

// Skips entries that are no longer valid and leaves the caller's vector empty, so its size must be
// read beforehand if it is still needed.
void Destroy(std::vector<Ov_Object>& objects)
{
    for (Ov_Object& object : objects)
        if (object.Is_Valid())
            object.Destroy();
    objects.clear();
}

// The load and save context is shared by the whole program. Forgetting its items before and after
// keeps one document from depending on what an earlier one left there, so each iteration starts
// alike.
std::string Saved(const std::vector<Ov_Object>& objects)
{
    Ov_Default_Load_Save_Context.Forget_Items();
    std::ostringstream out;
    for (const Ov_Object& object : objects)
        Ov_Default_Load_Save_Context.Save(out, Ov_Value(object.To_Wrapper()));
    Ov_Default_Load_Save_Context.Forget_Items();
    return out.str();
}

// The text does not say how many values it holds, so `count` must be the number of top-level
// objects saved, not the number asked of Made_Objects: 288 rather than 1000. Values are read back
// in the order they were written.
std::vector<Ov_Object> Loaded(const std::string& text, std::size_t count)
{
    Ov_Default_Load_Save_Context.Forget_Items();
    std::istringstream in(text);
    std::vector<Ov_Object> loaded;
    for (std::size_t i = 0; i < count; ++i)
        loaded.push_back(Ov_Object(Ov_Default_Load_Save_Context.Load(in)));
    Ov_Default_Load_Save_Context.Forget_Items();
    return loaded;
}

void BM_Save(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> objects = Made_Objects(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Saved(objects));
    Destroy(objects);
}
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> objects = Made_Objects(int(state.range(0)));
    const std::string text = Saved(objects);
    // Taken before Destroy, which clears the vector. The originals go before the timed loop, so
    // they are not alive beside the loaded copies.
    const std::size_t count = objects.size();
    Destroy(objects);
    for (auto _ : state) {
        std::vector<Ov_Object> loaded = Loaded(text, count);
        // Destroying the objects is left out of the time. The clock is running again when the
        // vector goes out of scope, but by then it is empty.
        state.PauseTiming();
        Destroy(loaded);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_Make(benchmark::State& state)
{
    Start();
    for (auto _ : state) {
        std::vector<Ov_Object> objects = Made_Objects(int(state.range(0)));
        // Paused as in BM_Load, so that the two times can be compared.
        state.PauseTiming();
        Destroy(objects);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Make)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_Tick(benchmark::State& state)
{
    Start();
    std::vector<Ov_Object> timers;
    std::vector<Ov_Object> commands;
    // Holds the timers as parts, so that destroying the group at the end takes them along. It is
    // not added to the screen.
    Ov_Object drawing = Ov_Group.Create();
    for (int i = 0; i < 100; ++i) {
        Ov_Object timer = Timer_Proto.Create();
        timer.Set(Ov_DURATION, Ov_Value(Ov_Time(100u).To_Wrapper()));
        drawing.Add_Part(timer);
        timers.push_back(timer);
        // The tick method works on the command of the timer's interactor. Looking the commands up
        // here keeps that out of the timed loop.
        commands.push_back(timer.Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND));
    }
    std::uint32_t elapsed = 0;
    std::uint64_t extra = 0;
    std::int64_t ticks = 0;
    // Called directly on each command below, so no real timer has to fire and no waiting is
    // measured.
    Ov_Object_Method tick = timer_tick_do;
    for (auto _ : state) {
        // Moves time on by one full duration per iteration: 100, 200, 300 and so on, matching the
        // Ov_DURATION set above.
        elapsed += 100;
        const Ov_Value time(Ov_Time(elapsed).To_Wrapper());
        for (Ov_Object& command : commands) {
            command.Set(Ov_ELAPSED_TIME, time);
            // Read after the elapsed time is set, so allocations made by that Set are not counted,
            // though its time is. The difference after the call belongs to the tick alone.
            const std::uint64_t before = allocations;
            tick(command);
            extra += allocations - before;
            ++ticks;
        }
    }
    // One iteration makes 100 ticks, so the time per iteration covers all 100 timers; the item
    // rate is in single ticks.
    state.SetItemsProcessed(ticks);
    // The fallback to 1 avoids dividing by zero if no tick ran.
    state.counters["allocations per tick"] = double(extra) / double(ticks ? ticks : 1);
    drawing.Destroy();
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

}  // namespace
