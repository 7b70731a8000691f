// bench-links: orvane_graphics
// Redrawing a window of 1000 x 1000 full of shapes, and texts over them, on the Windows
// drawing surface (headless): the whole window, and one frame while a rectangle moves across the others
// (the redraw is clipped to the rectangle's old and new areas). The aim for a frame is a
// small part of the 16 ms a screen shows it for.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Screen.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "graphics/Ov_Text.h"
#include "graphics/Ov_Window.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Point_List.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

// Delivers the window system's messages and notices (the first paint of a window).
void Settle()
{
    for (int round = 0; round < 10; ++round) {
        Ov_Dispatch_Pending_Events();
        Ov_Update_Windows();
    }
}

constexpr int Window_Size = 1000;

// The graphics layer with its shapes on the headless screen, made once for the program.
void Start_Graphics()
{
    static const bool started = [] {
        Winapi_Use_Headless_Back_End();
        Ov_Register_Object_Slot_Keys();
        Ov_Register_Graphics_Slot_Keys();
        Ov_Start_Object_System();
        Ov_Make_Graphics_Styles();
        Ov_Make_Screen_Prototype(Ov_Get_Root_Drawonable(nullptr));
        Ov_Make_Window_Prototype(Ov_White);
        Ov_Make_Graphical_Object_Prototype();
        Ov_Make_Shape_Prototypes();
        Ov_Make_Text_Prototype();
        return true;
    }();
    (void)started;
}

// Shape number i of the mix, about 30 pixels across, at (x, y).
Ov_Object Mixed_Shape(int i, int x, int y)
{
    const Ov_Style* fills[] = {&Ov_Red, &Ov_Motif_Blue, &Ov_Yellow, &Ov_Motif_Green, &Ov_Gray_Stipple};
    const Ov_Style& fill = *fills[i / 6 % 5];
    Ov_Object shape;
    switch (i % 6) {
    case 0:
    case 1: {
        shape = (i % 6 == 0 ? Ov_Line : Ov_Arrow_Line).Create();
        shape.Set(Ov_X1, x).Set(Ov_Y1, y).Set(Ov_X2, x + 28).Set(Ov_Y2, y + 20);
        if (i % 12 == 0)
            shape.Set(Ov_LINE_STYLE, Ov_Line_2.To_Wrapper());
        return shape;
    }
    case 2: shape = Ov_Rectangle.Create(); break;
    case 3: shape = Ov_Arc.Create(); break;
    case 4: shape = Ov_Roundtangle.Create(); break;
    default: {
        shape = Ov_Polygon.Create();
        const int corners[] = {x, y + 28, x + 14, y, x + 28, y + 28, x + 14, y + 18};
        shape.Set(Ov_POINT_LIST, Ov_Point_List(corners, 8).To_Wrapper());
        shape.Set(Ov_FILL_STYLE, fill.To_Wrapper());
        return shape;
    }
    }
    shape.Set(Ov_LEFT, x).Set(Ov_TOP, y).Set(Ov_WIDTH, 28).Set(Ov_HEIGHT, 24);
    shape.Set(Ov_FILL_STYLE, fill.To_Wrapper());
    return shape;
}

// A text of a few words at (x, y), the cursor in it for every other one.
Ov_Object Text_At(int i, int x, int y)
{
    Ov_Object text = Ov_Text.Create();
    text.Set(Ov_TEXT, Ov_String(("Text number " + std::to_string(i)).c_str())).Set(Ov_LEFT, x).Set(Ov_TOP, y);
    if (i % 2)
        text.Set(Ov_CURSOR_INDEX, 4);
    return text;
}

// A shown window of 1000 x 1000 holding `count` shapes on a grid of 32 pixels and `texts`
// texts over them on a grid of 100 x 98, drawn once.
struct Shape_Window {
    explicit Shape_Window(int count, int texts = 0)
    {
        Start_Graphics();
        window = Ov_Window.Create("Shapes");
        window.Set(Ov_WIDTH, Window_Size).Set(Ov_HEIGHT, Window_Size);
        Ov_Screen.Add_Part(window);
        for (int i = 0; i < count; ++i)
            window.Add_Part(Mixed_Shape(i, 4 + i % 31 * 32, 4 + i / 31 % 31 * 32));
        for (int i = 0; i < texts; ++i)
            window.Add_Part(Text_At(i, 10 + i % 10 * 100, 10 + i / 10 % 10 * 98));
        Settle();
    }
    ~Shape_Window() { window.Destroy(); }

    Ov_Object window;
};

void Full_Redraw_Of_Shapes(benchmark::State& state)
{
    Shape_Window shapes(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        window_invalid(shapes.window, Ov_Object(), 0, 0, Window_Size, Window_Size);
        Ov_Update_Windows();
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}
BENCHMARK(Full_Redraw_Of_Shapes)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 100})
    ->ArgNames({"shapes", "texts"})
    ->Unit(benchmark::kMillisecond);

void Frame_With_A_Rectangle_Moving_Across_Shapes(benchmark::State& state)
{
    Shape_Window shapes(int(state.range(0)), int(state.range(1)));
    Ov_Object mover = Ov_Rectangle.Create();
    mover.Set(Ov_LEFT, 0).Set(Ov_TOP, 480).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 40);
    mover.Set(Ov_FILL_STYLE, Ov_Orange.To_Wrapper());
    shapes.window.Add_Part(mover);
    Settle();
    int left = 0;
    for (auto _ : state) {
        left = (left + 4) % (Window_Size - 40);
        mover.Set(Ov_LEFT, left);
        Ov_Update_Windows();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Frame_With_A_Rectangle_Moving_Across_Shapes)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 100})
    ->ArgNames({"shapes", "texts"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
