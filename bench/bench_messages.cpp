// bench-links: winapi
// Messages through the window system's queue on the headless back end: post, peek and
// dispatch one at a time and in batches, typed keys through TranslateMessage, and sends.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

namespace {

// Counting_Procedure adds to this from whichever benchmark is running. It is not reset between
// runs, so it holds a running total and not a count for one benchmark.
long handled = 0;

// Takes the posted, sent and typed messages itself and returns 0, so their cost leaves out default
// handling. Creation, painting and the rest go to DefWindowProcA, without which CreateWindowExA
// would fail.
LRESULT CALLBACK Counting_Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_USER || message == WM_KEYDOWN || message == WM_CHAR || message == WM_KEYUP) {
        ++handled;
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

// A shown top-level window with the focus, its first paint done.
HWND Bench_Window()
{
    // The static initializer runs once, so the benchmarks share one window. The back end is chosen
    // before the class and the window are made.
    static HWND window = [] {
        Winapi_Use_Headless_Back_End();
        WNDCLASSA record{};
        record.lpfnWndProc = Counting_Procedure;
        record.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        record.lpszClassName = "Bench_Window";
        RegisterClassA(&record);
        HWND made = CreateWindowExA(0, "Bench_Window", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240,
                                    nullptr, nullptr, nullptr, nullptr);
        MSG message;
        // Empties the queue here so that start-up messages are not timed in the first benchmark.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        return made;
    }();
    return window;
}

void BM_PostPeekDispatch(benchmark::State& state)
{
    HWND window = Bench_Window();
    MSG message;
    for (auto _ : state) {
        PostMessageA(window, WM_USER, 0, 0);
        PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
        // WM_USER is no key message, so this adds nothing to the queue; it is timed as part of a
        // usual message loop.
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostPeekDispatch);

void BM_PostBatchThenDrain(benchmark::State& state)
{
    HWND window = Bench_Window();
    const auto batch = state.range(0);
    MSG message;
    for (auto _ : state) {
        for (long i = 0; i < batch; ++i)
            PostMessageA(window, WM_USER, WPARAM(i), 0);
        // For a batch of 16 this peeks 17 times, the last finding the queue empty.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_PostBatchThenDrain)->Arg(16)->Arg(256);

// A key pressed and released: WM_KEYDOWN, the WM_CHAR TranslateMessage makes, WM_KEYUP.
void BM_TypedKeys(benchmark::State& state)
{
    // Called for its effect: injected keys need a window with the focus.
    Bench_Window();
    MSG message;
    for (auto _ : state) {
        Winapi_Inject_Key('A', TRUE);
        Winapi_Inject_Key('A', FALSE);
        // The WM_CHAR that TranslateMessage posts is picked up by this same loop.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    // Items are messages, not keys: three for one press and release.
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_TypedKeys);

void BM_SendMessage(benchmark::State& state)
{
    HWND window = Bench_Window();
    // A send within one thread calls the procedure directly, so no message loop is needed.
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessageA(window, WM_USER, 0, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendMessage);

}  // namespace
