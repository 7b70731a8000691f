// bench-links: kelvo_object_types
// Decks of 10, 100 and 1,000 cards, each card showing a view of 5 objects.
//
// - Drop_And_Undo/N: every card dropped onto an empty deck at once, then the drop undone;
//   the time per pair. It should grow linearly: ten times the cards at most about twelve
//   times the time.
// - Flip/N: one flip command (to the next card) recorded in a single undo handler, and what
//   the update reads of the deck (its flip book's page and ACTIVE); the time per flip, and
//   the allocations per flip beyond those of the history entry (a flip handing the previous
//   entry over), which should be none. Nothing in a flip walks the cards' faces, so a flip
//   of 1,000 cards should cost at most about twice one of 10.
// - Shuffle/N: one shuffle of the deck, at most quadratic (each card taken out of the
//   remaining list at a random place), and well under a frame (16 ms) at 1,000 cards.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <vector>

#include "Counting_Allocation.h"
#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "commands/editing/Ov_Selection_Method_Types.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Program_Parts.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Basics.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Deck_Shuffle.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {


using ov_test::allocations;

void Start()
{
    static const bool started = [] {
        bench::Start_Toolkit();
        init_editor_program_parts();
        init_card_prototypes(Ov_Object());
        return true;
    }();
    (void)started;
}

// A drawing showing guides with a deck, and N cards in a group beside it, each an instance
// of a card whose view holds 5 rectangles.
struct Table {
    Ov_Object drawing, deck, pile;
    Ov_Value cards;
};

Table& Table_Of(int count)
{
    static std::map<int, Table> tables;
    auto found = tables.find(count);
    if (found != tables.end())
        return found->second;
    Start();
    Table table;
    Ov_Object menubar = ROOT.Create();
    menubar.Add(GUIDE_OBJECT, true);
    Ov_Object selection = ROOT.Create();
    selection.Add(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List())).Add(MENUBAR, menubar);
    table.drawing = Ov_Group.Create();
    table.drawing.Add(Ov_SELECTION_WIDGET, selection).Add(WINDOW_GROUP, true);
    table.deck = Deck_Proto.Create();
    table.drawing.Add_Part(table.deck);
    table.pile = Ov_Group.Create();
    table.drawing.Add_Part(table.pile);
    Ov_Object card = Card.Create();
    card.Set(Ov_OPERATES_ON, Card_View.Create());
    Ov_Object view = card.Get_Object(Ov_OPERATES_ON);
    for (int i = 0; i < 5; ++i) {
        Ov_Object square = Ov_Rectangle.Create();
        square.Set(Ov_LEFT, 25 + 15 * i).Set(Ov_TOP, 30).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
        view.Add_Part(square);
    }
    Ov_Value_List cards = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < count; ++i) {
        Ov_Object instance = card.Create();
        instance.Set(Ov_LEFT, i % 500).Set(Ov_TOP, i / 500);
        table.pile.Add_Part(instance);
        cards.Add(Ov_Value(instance.To_Wrapper()));
    }
    table.cards = Ov_Value_Of(cards);
    return tables.emplace(count, table).first->second;
}

Ov_Object Flip_Book(const Table& table)
{
    return table.deck.Get_Object(FLIP_BOOK);
}

void Drop_And_Undo(benchmark::State& state)
{
    Table& table = Table_Of(int(state.range(0)));
    Ov_Object target = table.deck.Get_Object(Ov_DROP_TARGET);
    Ov_Drop_Target_Do_Method drop = target.Get(Ov_DO_METHOD);
    Ov_Object_Method undo = target.Get(Ov_UNDO_METHOD);
    for (auto _ : state) {
        drop(target, table.cards);
        Flip_Book(table).Get(Ov_ACTIVE);
        undo(target);
        Flip_Book(table).Get(Ov_ACTIVE);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Drop_And_Undo)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// A deck of N cards that stays dealt, for flipping and shuffling.
Table& Dealt_Table(int count)
{
    static std::map<int, bool> dealt;
    Table& table = Table_Of(count);
    if (!dealt[count]) {
        Ov_Object target = table.deck.Get_Object(Ov_DROP_TARGET);
        Ov_Drop_Target_Do_Method(target.Get(Ov_DO_METHOD))(target, table.cards);
        Flip_Book(table).Get(Ov_ACTIVE);
        dealt[count] = true;
    }
    return table;
}

void Flip(benchmark::State& state)
{
    Table& table = Dealt_Table(int(state.range(0)));
    Ov_Object command = table.deck.Get_Object(PAGE_FLIP).Get_Object(PAGE_FLIP).Get_Object(FLIP_COMMAND);
    command.Set(Ov_VALUE, Ov_Value_List(table.deck.Get_Object(PAGE_FLIP).Get_Object(PAGE_FLIP).Get(Ov_ITEMS)).Get_First());
    Ov_Object history = Ov_Single_Undo_Object.Create();
    Ov_Register_Command_Method record = history.Get(Ov_REGISTER_COMMAND);
    Ov_Object_Method flip = command.Get(Ov_DO_METHOD);
    auto one_flip = [&] {
        Ov_Object arrow = command.Get_Object(Ov_VALUE);
        flip(command);
        record(history, command);
        Ov_Process_All_Parent_Commands(command, history, record);
        command.Set(Ov_VALUE, arrow);
        Ov_Object book = Flip_Book(table);
        book.Get(Ov_GRAPHICAL_PARTS);
        book.Get(Ov_ACTIVE);
    };
    // The first flips make what every later one reuses; a second history entry measures what
    // a flip's entry allocates.
    for (int i = 0; i < 3; ++i)
        one_flip();
    std::uint64_t entry_start = allocations;
    one_flip();
    std::uint64_t per_entry = allocations - entry_start;
    std::uint64_t start = allocations;
    std::int64_t flips = 0;
    for (auto _ : state) {
        one_flip();
        ++flips;
    }
    state.counters["allocations_per_flip"] = benchmark::Counter(double(allocations - start) / double(flips));
    state.counters["allocations_of_one_entry"] = benchmark::Counter(double(per_entry));
    history.Destroy();
}
BENCHMARK(Flip)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Shuffle(benchmark::State& state)
{
    Table& table = Dealt_Table(int(state.range(0)));
    Ov_Object command = Ov_Command.Create();
    for (auto _ : state)
        shuffle_deck(command, table.deck);
    command.Destroy();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Shuffle)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
