// bench-links: orvane_widgets
// Menus on the headless display:
// - a menu bar whose first menu holds 100 items: a press on the bar item until its pop-up
//   is drawn, the first time (a new bar in a new window each time) and later ones; the
//   redraw of the open pop-up; one mouse move from an item to its neighbour while dragging
//   down and up the open pop-up, with the items drawn per move, which must be 2 (the item
//   left and the item entered);
// - a scrolling menu of 100 and of 1,000 items: one mouse move while drag-selecting, back
//   and forth between the fifth and the tenth item, which should not grow with the list;
//   and closing its window, which should grow as the list does.
// Items are counted as they draw by a draw method that counts and then draws as the
// item's prototype does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Headless_Toolkit.h"
#include "Size_Ratios.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Redraw.h"
#include "interactors/Ov_Dispatch.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

std::int64_t items_drawn = 0;

void Counting_Draw(Ov_Object item, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    ++items_drawn;
    Ov_Draw_Method draw = item.Get_Prototype().Get(Ov_DRAW_METHOD);
    draw(item, surface, x_offset, y_offset);
}
Ov_Draw_Method::Wrapper counting_draw_wrapper(Counting_Draw, "bench_counting_menu_item_draw");
const Ov_Draw_Method counting_draw(&counting_draw_wrapper, Counting_Draw);

Ov_Input_Event Mouse(const char* name, POINT point)
{
    Ov_Input_Event event;
    event.input_char = Ov_Input_Char(name, true);
    event.x = point.x;
    event.y = point.y;
    event.user_id = 0;
    return event;
}

void Send(const Ov_Object& window, const char* name, POINT point)
{
    Ov_Input_Event event = Mouse(name, point);
    Ov_Dispatch_Window_Event(window, event);
    Ov_Dispatch_Pending_Events();
    Ov_Update_Windows();
}

// The middle of the object in the window's coordinates.
POINT Middle_In(const Ov_Object& object, const Ov_Object& window)
{
    int x = 0, y = 0;
    Ov_Translate_Coordinates(object, int(object.Get(Ov_WIDTH)) / 2, int(object.Get(Ov_HEIGHT)) / 2, window, x, y);
    return POINT{x, y};
}

Ov_Value List_Of_Labels(int count)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < count; ++i)
        list.Add(Ov_Value(("Item " + std::to_string(i)).c_str()));
    return Ov_Value(list.To_Wrapper());
}

Ov_Object Item_Of(const Ov_Object& panel, int rank)
{
    return Ov_Object(Ov_Value_List(panel.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank));
}

// [SECTION] The menu bar

constexpr int Menu_Items = 100;

struct Bar_Scene {
    Ov_Object window, file, edit, bar, file_item, pop_up, menu;

    Bar_Scene()
    {
        bench::Start_Toolkit();
        window = Ov_Window.Create();
        window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 600).Set(Ov_HEIGHT, 400);
        file = Ov_Command.Create();
        file.Set(Ov_LABEL, "File").Set(Ov_ITEMS, List_Of_Labels(Menu_Items), Ov_SET_MAY_CREATE);
        edit = Ov_Command.Create();
        edit.Set(Ov_LABEL, "Edit").Set(Ov_ITEMS, List_Of_Labels(3), Ov_SET_MAY_CREATE);
        bar = Menu_Bar.Create();
        window.Add_Part(bar);
        Ov_Value_List commands = Ov_Value_List::New_Empty_List();
        commands.Add(Ov_Value(file.To_Wrapper()));
        commands.Add(Ov_Value(edit.To_Wrapper()));
        bar.Set(Ov_ITEMS, Ov_Value(commands.To_Wrapper()));
        Ov_Screen.Add_Part(window);
        bench::Settle();
        file_item = Item_Of(bar, 0);
        pop_up = file_item.Get_Object(Ov_SUB_MENU);
        menu = Ov_Pop_Up_Menu_Of(pop_up);
        for (int i = 0; i < Menu_Items; ++i)
            Item_Of(menu, i).Set(Ov_DRAW_METHOD, Ov_Value(counting_draw));
    }
    ~Bar_Scene()
    {
        window.Destroy();
        file.Destroy();
        edit.Destroy();
        bench::Settle();
    }

    void Press() { Send(window, "LEFT_DOWN", Middle_In(file_item, window)); }
    // A release away from the bar and its pop-up: nothing runs.
    void Release_Outside() { Send(window, "LEFT_UP", POINT{500, 350}); }
};

void Menu_Bar_First_Opening(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            Bar_Scene* scene = new Bar_Scene;
            state.ResumeTiming();
            scene->Press();
            state.PauseTiming();
            scene->Release_Outside();
            delete scene;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(Menu_Bar_First_Opening)->Unit(benchmark::kMicrosecond);

void Menu_Bar_Later_Opening(benchmark::State& state)
{
    Bar_Scene scene;
    scene.Press();
    scene.Release_Outside();
    for (auto _ : state) {
        scene.Press();
        state.PauseTiming();
        scene.Release_Outside();
        state.ResumeTiming();
    }
}
BENCHMARK(Menu_Bar_Later_Opening)->Unit(benchmark::kMicrosecond);

void Redraw_Of_Open_Pop_Up(benchmark::State& state)
{
    Bar_Scene scene;
    scene.Press();
    int width = scene.pop_up.Get(Ov_WIDTH), height = scene.pop_up.Get(Ov_HEIGHT);
    items_drawn = 0;
    for (auto _ : state) {
        window_invalid(scene.pop_up, Ov_Object(), 0, 0, width, height);
        Ov_Update_Windows();
    }
    state.counters["items_drawn"] = benchmark::Counter(double(items_drawn), benchmark::Counter::kAvgIterations);
    scene.Release_Outside();
}
BENCHMARK(Redraw_Of_Open_Pop_Up)->Unit(benchmark::kMicrosecond);

void Move_Across_The_Pop_Up_Items(benchmark::State& state)
{
    Bar_Scene scene;
    scene.Press();
    POINT middles[Menu_Items];
    for (int i = 0; i < Menu_Items; ++i)
        middles[i] = Middle_In(Item_Of(scene.menu, i), scene.pop_up);
    Send(scene.pop_up, "MOUSE_MOVED", middles[0]);
    items_drawn = 0;
    // Down the items and back up, always to a neighbour: a jump from the last item to the
    // first would redraw all between, the changed area being one rectangle.
    int next = 1, step = 1;
    for (auto _ : state) {
        Send(scene.pop_up, "MOUSE_MOVED", middles[next]);
        if (next + step < 0 || next + step >= Menu_Items)
            step = -step;
        next += step;
    }
    state.counters["items_drawn"] = benchmark::Counter(double(items_drawn), benchmark::Counter::kAvgIterations);
    scene.Release_Outside();
}
BENCHMARK(Move_Across_The_Pop_Up_Items)->Unit(benchmark::kMicrosecond);

// [SECTION] The scrolling menu

// A window on the screen holding a scrolling menu of `count` items, drawn; gives the menu.
Ov_Object Scrolling_Menu_Window(int count, Ov_Object& window)
{
    window = Ov_Window.Create();
    window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 400);
    Ov_Object menu = Ov_Scrolling_Menu.Create();
    menu.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 300);
    menu.Set(Ov_ITEMS, List_Of_Labels(count));
    window.Add_Part(menu);
    Ov_Screen.Add_Part(window);
    bench::Settle();
    return menu;
}

void Drag_Select_In_Scrolling_Menu(benchmark::State& state)
{
    bench::Start_Toolkit();
    Ov_Object window;
    Ov_Object menu = Scrolling_Menu_Window(int(state.range(0)), window);
    Ov_Object list = menu.Get_Object(Ov_SUB_MENU);
    POINT fifth = Middle_In(Item_Of(list, 4), window), tenth = Middle_In(Item_Of(list, 9), window);
    Send(window, "LEFT_DOWN", Middle_In(Item_Of(list, 0), window));
    bool to_tenth = true;
    for (auto _ : state) {
        Send(window, "MOUSE_MOVED", to_tenth ? tenth : fifth);
        to_tenth = !to_tenth;
    }
    state.SetComplexityN(state.range(0));
    Send(window, "LEFT_UP", fifth);
    window.Destroy();
    bench::Settle();
}
BENCHMARK(Drag_Select_In_Scrolling_Menu)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Closing the window of a scrolling menu of 100 and of 1,000 items: the window destroyed
// and the screen brought up to date. Each item's slots go away one after another while
// the list's formulas still read them; the time should grow as the items do.
void Close_Scrolling_Menu_Window(benchmark::State& state)
{
    bench::Start_Toolkit();
    for (auto _ : state) {
        state.PauseTiming();
        Ov_Object window;
        Scrolling_Menu_Window(int(state.range(0)), window);
        state.ResumeTiming();
        window.Destroy();
        bench::Settle();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Close_Scrolling_Menu_Window)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_SIZE_RATIOS()
