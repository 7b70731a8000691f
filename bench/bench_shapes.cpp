// bench-links: winapi
// What the toolkit's redraws cost in the stand-in's shapes: many small filled rectangles
// (the typical scene), lines of one pixel and of a thick pen, and filled ellipses, all on
// a screen-sized memory bitmap.

#include <benchmark/benchmark.h>

#include <windows.h>

namespace {

// A 1000 x 800 colour canvas with a black pen and an orange brush.
class Canvas {
public:
    Canvas()
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, 1000, 800);
        ReleaseDC(nullptr, screen);
        old_bitmap_ = SelectObject(dc_, bitmap_);
        brush_ = CreateSolidBrush(RGB(255, 200, 0));
        old_brush_ = SelectObject(dc_, brush_);
    }
    ~Canvas()
    {
        SelectObject(dc_, old_brush_);
        SelectObject(dc_, old_bitmap_);
        DeleteObject(brush_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HBRUSH brush_;
    HGDIOBJ old_bitmap_;
    HGDIOBJ old_brush_;
};

// Positions spread over the canvas, the same in every run.
int Spread(int i, int range)
{
    return int((unsigned(i) * 2654435761u) % unsigned(range));
}

void Fill_10000_Small_Rectangles(benchmark::State& state)
{
    Canvas canvas;
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i) {
            int x = Spread(i, 980), y = Spread(i + 7, 780);
            Rectangle(canvas.Dc(), x, y, x + 20, y + 20);
        }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(Fill_10000_Small_Rectangles)->Unit(benchmark::kMillisecond);

void Draw_3000_Lines(benchmark::State& state)
{
    Canvas canvas;
    HPEN pen = CreatePen(PS_SOLID, int(state.range(0)), RGB(0, 0, 200));
    HGDIOBJ old = SelectObject(canvas.Dc(), pen);
    for (auto _ : state)
        for (int i = 0; i < 3000; ++i) {
            MoveToEx(canvas.Dc(), Spread(i, 1000), Spread(i + 1, 800), nullptr);
            LineTo(canvas.Dc(), Spread(i + 2, 1000), Spread(i + 3, 800));
        }
    state.SetItemsProcessed(state.iterations() * 3000);
    SelectObject(canvas.Dc(), old);
    DeleteObject(pen);
}
BENCHMARK(Draw_3000_Lines)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void Fill_3000_Ellipses(benchmark::State& state)
{
    Canvas canvas;
    HPEN pen = CreatePen(PS_SOLID, int(state.range(0)), RGB(0, 0, 200));
    HGDIOBJ old = SelectObject(canvas.Dc(), pen);
    for (auto _ : state)
        for (int i = 0; i < 3000; ++i) {
            int x = Spread(i, 940), y = Spread(i + 5, 740);
            Ellipse(canvas.Dc(), x, y, x + 10 + Spread(i, 50), y + 10 + Spread(i + 1, 50));
        }
    state.SetItemsProcessed(state.iterations() * 3000);
    SelectObject(canvas.Dc(), old);
    DeleteObject(pen);
}
BENCHMARK(Fill_3000_Ellipses)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
