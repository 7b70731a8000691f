// bench-links: orvane_graphics
// The update of a window full of rectangles on the Windows drawing surface (headless):
// after moving one rectangle (the redraw is clipped to its old and new areas, so only the
// walk of the window's parts grows with their number), and after moving all of them.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Screen.h"
#include "graphics/Ov_Window.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Style.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

void Rectangle_Draw(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    surface->Draw_Rectangle(Ov_Default_Style, Ov_Style(object.Get(Ov_FILL_STYLE)), int(object.Get(Ov_LEFT)) + x_offset,
                            int(object.Get(Ov_TOP)) + y_offset, object.Get(Ov_WIDTH), object.Get(Ov_HEIGHT), 0);
}
Ov_Draw_Method::Wrapper rectangle_draw_wrapper(Rectangle_Draw, "bench_rectangle_draw");

// Delivers the window system's messages and notices (the first paint of a window).
void Settle()
{
    for (int round = 0; round < 10; ++round) {
        Ov_Dispatch_Pending_Events();
        Ov_Update_Windows();
    }
}

// The graphics layer on the headless screen, made once for the whole program.
Ov_Object Rectangle_Prototype()
{
    static Ov_Object rectangle = [] {
        Winapi_Use_Headless_Back_End();
        Ov_Register_Object_Slot_Keys();
        Ov_Register_Graphics_Slot_Keys();
        Ov_Start_Object_System();
        Ov_Make_Screen_Prototype(Ov_Get_Root_Drawonable(nullptr));
        Ov_Make_Window_Prototype(Ov_Style(1.0, 1.0, 1.0));
        Ov_Make_Graphical_Object_Prototype();
        Ov_Object made = Ov_Graphical_Object.Create("Bench_Rectangle");
        made.Set(Ov_DRAW_METHOD, Ov_Draw_Method(&rectangle_draw_wrapper, Rectangle_Draw));
        made.Add(Ov_FILL_STYLE, Ov_Style(0.2, 0.4, 0.8).To_Wrapper());
        return made;
    }();
    return rectangle;
}

// A shown window of 800 x 600 holding `count` rectangles of 10 x 10 on a grid, drawn once.
struct Full_Window {
    explicit Full_Window(int count)
    {
        Ov_Object rectangle = Rectangle_Prototype();
        window = Ov_Window.Create("Bench");
        window.Set(Ov_WIDTH, 800).Set(Ov_HEIGHT, 600);
        Ov_Screen.Add_Part(window);
        for (int i = 0; i < count; ++i) {
            Ov_Object part = rectangle.Create();
            part.Set(Ov_LEFT, 5 + (i % 50) * 15).Set(Ov_TOP, 5 + (i / 50) % 38 * 15);
            window.Add_Part(part);
            parts.push_back(part);
        }
        Settle();
    }
    ~Full_Window() { window.Destroy(); }

    Ov_Object window;
    std::vector<Ov_Object> parts;
};

void Update_After_Moving_One(benchmark::State& state)
{
    Full_Window full(int(state.range(0)));
    Ov_Object moved = full.parts[full.parts.size() / 2];
    int left = moved.Get(Ov_LEFT);
    int step = 0;
    for (auto _ : state) {
        moved.Set(Ov_LEFT, left + (++step & 1) * 3);
        Ov_Update_Windows();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Update_After_Moving_One)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Update_After_Moving_All(benchmark::State& state)
{
    Full_Window full(int(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        int shift = (++step & 1) * 3;
        for (Ov_Object& part : full.parts)
            part.Set(Ov_TOP, 5 + int(part.Get(Ov_RANK)) / 50 % 38 * 15 + shift);
        Ov_Update_Windows();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Update_After_Moving_All)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
