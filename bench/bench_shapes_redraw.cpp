// bench-links: orvane_graphics
// Redrawing a window of 1000 x 1000 full of shapes, and texts over them, on the Windows
// drawing surface (headless): the whole window, and one frame while a rectangle moves across the others
// (the redraw is clipped to the rectangle's old and new areas). The aim for a frame is a
// small part of the 16 ms a screen shows it for.
//
// The frame is measured beside the same frame drawn by hand with plain GDI calls, as a
// program without the toolkit would draw it: pens and brushes made once, the shapes' boxes
// kept in an array, and only the shapes whose boxes meet the damaged area drawn into a
// buffer that is then copied to the window. Frames also report their heap allocations,
// which should be none after warm-up. Last, destroying many graphical objects before the
// next update, which must stay linear.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Counting_Allocation.h"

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
#include "graphics/Ov_Window_Surface.h"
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
    for (int warm = 0; warm < 300; ++warm) {
        left = (left + 4) % (Window_Size - 40);
        mover.Set(Ov_LEFT, left);
        Ov_Update_Windows();
    }
    std::uint64_t before = ov_test::allocations;
    for (auto _ : state) {
        left = (left + 4) % (Window_Size - 40);
        mover.Set(Ov_LEFT, left);
        Ov_Update_Windows();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["heap_allocs"] =
        benchmark::Counter(double(ov_test::allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Frame_With_A_Rectangle_Moving_Across_Shapes)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 100})
    ->ArgNames({"shapes", "texts"})
    ->Unit(benchmark::kMicrosecond);

// The same scene drawn by hand into the same window: each shape a kind, a box and a pen and
// brush made once; only the shapes whose boxes meet the damaged area are drawn.
class Hand_Drawn_Scene {
public:
    Hand_Drawn_Scene(HWND window, int count) : window(window)
    {
        HDC screen = GetDC(nullptr);
        buffer = CreateCompatibleDC(screen);
        buffer_bitmap = CreateCompatibleBitmap(screen, Window_Size, Window_Size);
        ReleaseDC(nullptr, screen);
        old_bitmap = SelectObject(buffer, buffer_bitmap);
        const COLORREF colors[] = {RGB(255, 0, 0), RGB(114, 159, 255), RGB(255, 255, 0), RGB(0, 255, 0)};
        for (COLORREF color : colors)
            brushes.push_back(CreateSolidBrush(color));
        const WORD gray[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
        stipple = CreateBitmap(8, 8, 1, 1, gray);
        brushes.push_back(CreatePatternBrush(stipple));
        thin = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        thick = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
        mover_brush = CreateSolidBrush(RGB(255, 165, 0));
        background = CreateSolidBrush(RGB(255, 255, 255));
        for (int i = 0; i < count; ++i) {
            int x = 4 + i % 31 * 32, y = 4 + i / 31 % 31 * 32;
            shapes.push_back({i % 6, {x, y, x + 29, y + (i % 6 == 5 ? 29 : 25)}, brushes[std::size_t(i / 6 % 5)],
                              i % 12 == 0 ? thick : thin});
        }
    }
    ~Hand_Drawn_Scene()
    {
        SelectObject(buffer, old_bitmap);
        DeleteDC(buffer);
        DeleteObject(buffer_bitmap);
        for (HBRUSH brush : brushes)
            DeleteObject(brush);
        DeleteObject(stipple);
        DeleteObject(thin);
        DeleteObject(thick);
        DeleteObject(mover_brush);
        DeleteObject(background);
    }

    // Moves the mover to its new box and redraws what its old and new boxes cover.
    void Frame(const RECT& old_box, const RECT& new_box)
    {
        RECT damage;
        UnionRect(&damage, &old_box, &new_box);
        HRGN clip = CreateRectRgnIndirect(&damage);
        SelectClipRgn(buffer, clip);
        SelectObject(buffer, background);
        PatBlt(buffer, damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top, PATCOPY);
        RECT meets;
        for (const Shape& shape : shapes)
            if (IntersectRect(&meets, &shape.box, &damage))
                Draw(shape);
        SelectObject(buffer, thin);
        SelectObject(buffer, mover_brush);
        Rectangle(buffer, new_box.left, new_box.top, new_box.right, new_box.bottom);
        HDC dc = GetDC(window);
        BitBlt(dc, damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top, buffer,
               damage.left, damage.top, SRCCOPY);
        ReleaseDC(window, dc);
        SelectClipRgn(buffer, nullptr);
        DeleteObject(clip);
    }

private:
    struct Shape {
        int kind;
        RECT box;
        HBRUSH brush;
        HPEN pen;
    };

    void Draw(const Shape& shape)
    {
        const RECT& b = shape.box;
        SelectObject(buffer, shape.pen);
        SelectObject(buffer, shape.brush);
        switch (shape.kind) {
        case 0:
        case 1:
            MoveToEx(buffer, b.left, b.top, nullptr);
            LineTo(buffer, b.left + 28, b.top + 20);
            if (shape.kind == 1) {
                POINT head[3] = {{b.left + 28, b.top + 20}, {b.left + 18, b.top + 18}, {b.left + 22, b.top + 11}};
                Polygon(buffer, head, 3);
            }
            break;
        case 2: Rectangle(buffer, b.left, b.top, b.right, b.bottom); break;
        case 3: Ellipse(buffer, b.left, b.top, b.right, b.bottom); break;
        case 4: RoundRect(buffer, b.left, b.top, b.right, b.bottom, 10, 10); break;
        default: {
            POINT corners[4] = {
                {b.left, b.top + 28}, {b.left + 14, b.top}, {b.left + 28, b.top + 28}, {b.left + 14, b.top + 18}};
            Polygon(buffer, corners, 4);
        }
        }
    }

    HWND window;
    HDC buffer;
    HBITMAP buffer_bitmap;
    HGDIOBJ old_bitmap;
    HBITMAP stipple;
    std::vector<HBRUSH> brushes;
    HPEN thin, thick;
    HBRUSH mover_brush, background;
    std::vector<Shape> shapes;
};

void Frame_Drawn_By_Hand(benchmark::State& state)
{
    Shape_Window shapes(0);
    auto* surface = static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(shapes.window));
    Hand_Drawn_Scene scene(surface->Window_Handle(), int(state.range(0)));
    RECT box = {0, 480, 40, 520};
    scene.Frame(box, box);
    for (auto _ : state) {
        RECT moved = box;
        moved.left = (box.left + 4) % (Window_Size - 40);
        moved.right = moved.left + 40;
        scene.Frame(box, moved);
        box = moved;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Frame_Drawn_By_Hand)->Arg(1000)->ArgName("shapes")->Unit(benchmark::kMicrosecond);

// A window of shapes made and closed again before any update, as when a document just
// loaded is closed: only the closing is timed.
void Destroy_Shapes_Before_Update(benchmark::State& state)
{
    Start_Graphics();
    for (auto _ : state) {
        state.PauseTiming();
        Ov_Object window = Ov_Window.Create("Document");
        window.Set(Ov_WIDTH, Window_Size).Set(Ov_HEIGHT, Window_Size);
        Ov_Screen.Add_Part(window);
        for (std::int64_t i = 0; i < state.range(0); ++i)
            window.Add_Part(Mixed_Shape(int(i), 4 + int(i) % 31 * 32, 4 + int(i) / 31 % 31 * 32));
        state.ResumeTiming();
        window.Destroy();
        state.PauseTiming();
        Settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Destroy_Shapes_Before_Update)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
