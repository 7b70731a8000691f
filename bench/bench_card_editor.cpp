// bench-links: kelvo_card_editor
// The deck editor on decks of 10, 100 and 1,000 cards, each card's view holding 5 objects,
// in the whole editor on the headless screen of 1,024 x 768:
//   - Open_Deck_Editor/N: open_deck_editor on the deck up to the end of the first update,
//     which draws the window with its strip; the window comes from the pool of hidden
//     editors, and the strip of the previous run is emptied before (not timed). It should
//     grow linearly: ten times the cards at most about twelve times the time. Counters, from
//     one opening before the runs: Strip_KiB_Per_Card, the heap the open editor holds more
//     than the hidden one, per card (malloc's bytes in use), and Objects_Per_Card, the objects
//     it made per card.
//   - Click_Strip_Card/N: a click on a miniature of the strip (alternately the second and
//     the third) and the update that shows its card; at most linear, and the redraw draws
//     only what is in view of the strip.
//   - Add_Card/N: one card (made beforehand, not timed) added to the deck with its editor
//     open, and the update; at most linear. The card leaves again untimed.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "Object_Count.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Object_Type_Services.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/card_editor/Card_Editor_Module.h"
#include "object_types/card_editor/Card_Editor_Pools.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "shell/Card_Editor_Hooks.h"
#include "shell/Editor_Start_Up.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

[[gnu::used]] Ov_Module_Init_Entry* const* const card_editor_link = &Card_Editor_Module;

// The whole editor, started once for the program on a screen of 1,024 x 768.
Kelvo_Editor& Editor()
{
    static Kelvo_Editor editor = [] {
        bench::Start_Toolkit();
        Winapi_Set_Screen_Size(1024, 768);
        Ov_Screen.Set(Ov_WIDTH, 1024).Set(Ov_HEIGHT, 768);
        Winapi_Use_Manual_Clock(100000);
        Kelvo_Editor started = start_kelvo_editor();
        bench::Settle();
        return started;
    }();
    return editor;
}

Ov_Object Nth(const Ov_Value& list, int n)
{
    return Ov_Object(Ov_Value_List(list).Get_Nth(n));
}

// A deck of the cards in the drawing, each card's view holding 5 small squares in its region.
class Deck_Of_Cards {
public:
    explicit Deck_Of_Cards(int cards)
    {
        Ov_Object drawing = Editor().drawing_area;
        deck = Deck_Proto.Create("bench deck");
        drawing.Add_Part(deck);
        for (int i = 0; i < cards; ++i)
            Add(Card_With_Squares());
        bench::Settle();
    }
    ~Deck_Of_Cards()
    {
        hide_all_card_editors();
        deck.Destroy();
        bench::Settle();
    }
    Deck_Of_Cards(const Deck_Of_Cards&) = delete;
    Deck_Of_Cards& operator=(const Deck_Of_Cards&) = delete;

    static Ov_Object Card_With_Squares()
    {
        Ov_Object card = Card_Proto.Create();
        Ov_Object view = card.Get_Object(Ov_OPERATES_ON);
        for (int square = 0; square < 5; ++square) {
            Ov_Object shape = Ov_Rectangle.Create();
            shape.Set(Ov_LEFT, 25 + 15 * square).Set(Ov_TOP, 30).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
            view.Add_Part(shape);
        }
        return card;
    }
    void Add(const Ov_Object& card) const { deck.Get_Object(FLIP_BOOK).Add_Part(card); }
    void Remove(const Ov_Object& card) const { deck.Get_Object(FLIP_BOOK).Remove_Part(card); }

    Ov_Object deck;
};

// The open editor's strip: the window's layout holds the deck area fourth, whose column holds
// the caption and the deck view, whose PART is the strip.
Ov_Object Strip_Of(const Ov_Object& window)
{
    Ov_Object area = Nth(window.Get_Object(PART).Get(Ov_GRAPHICAL_PARTS), 3);
    Ov_Object view = Nth(area.Get_Object(PART).Get(Ov_GRAPHICAL_PARTS), 1);
    return view.Get_Object(PART);
}

Ov_Object Open_Editor(const Ov_Object& deck)
{
    open_deck_editor(deck);
    Ov_Update_Windows();
    return open_card_editors().empty() ? Ov_Object() : open_card_editors().front();
}

// Hides the editor and lets its strip drop its miniatures, as the next deck would.
void Hide_Editor(Ov_Object window)
{
    hide_all_card_editors();
    Strip_Of(window).Get(Ov_GRAPHICAL_PARTS);
    bench::Settle();
}

void Open_Deck_Editor(benchmark::State& state)
{
    const int cards = int(state.range(0));
    Deck_Of_Cards deck(cards);
    Hide_Editor(Open_Editor(deck.deck));

    const std::size_t bytes_before = mallinfo2().uordblks;
    const int objects_before = ov_test::Count_Below(ROOT);
    Ov_Object window = Open_Editor(deck.deck);
    const double bytes = double(mallinfo2().uordblks) - double(bytes_before);
    const double objects = ov_test::Count_Below(ROOT) - objects_before;
    Hide_Editor(window);

    Clock::duration opening{}, drawing{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        open_deck_editor(deck.deck);
        const Clock::time_point opened = Clock::now();
        Ov_Update_Windows();
        state.PauseTiming();
        opening += opened - start;
        drawing += Clock::now() - opened;
        Hide_Editor(Ov_Object(open_card_editors().front()));
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["Open_ms"] = Milliseconds(opening) / runs;
    state.counters["First_Update_ms"] = Milliseconds(drawing) / runs;
    state.counters["Strip_KiB_Per_Card"] = bytes / 1024.0 / cards;
    state.counters["Objects_Per_Card"] = objects / cards;
    state.SetComplexityN(cards);
}

void Click_Strip_Card(benchmark::State& state)
{
    Deck_Of_Cards deck(int(state.range(0)));
    Ov_Object window = Open_Editor(deck.deck);
    bench::Settle();
    Ov_Object strip = Strip_Of(window);
    int rank = 1;
    for (auto _ : state) {
        Ov_Object miniature = Nth(strip.Get(Ov_GRAPHICAL_PARTS), rank);
        int x = 0, y = 0;
        Ov_Translate_Coordinates(strip, int(miniature.Get(Ov_LEFT)) + 10, int(miniature.Get(Ov_TOP)) + 10, window, x,
                                 y);
        bench::Send_At(window, Ov_Input_Char("LEFT_DOWN", true), x, y);
        bench::Send_At(window, Ov_Input_Char("LEFT_UP", true), x, y);
        rank = 3 - rank;
    }
}

void Add_Card(benchmark::State& state)
{
    Deck_Of_Cards deck(int(state.range(0)));
    Open_Editor(deck.deck);
    bench::Settle();
    for (auto _ : state) {
        state.PauseTiming();
        Ov_Object card = Deck_Of_Cards::Card_With_Squares();
        state.ResumeTiming();
        deck.Add(card);
        Ov_Update_Windows();
        state.PauseTiming();
        deck.Remove(card);
        card.Destroy();
        Ov_Update_Windows();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(Open_Deck_Editor)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Click_Strip_Card)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Add_Card)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCH_MAIN_WITH_SIZE_RATIOS()
