// bench-links: orvane_platform_windows
// Messages through the toolkit's event wait and window procedure on the headless back end:
// posted messages dispatched in one step, input events one step each (a key, a click), and
// events queued by another thread.

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <thread>

#include "objects/Ov_Time.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Event_Queue.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_Style.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

class Counting_Handler : public Ov_Drawonable_Event_Handler {
public:
    void Iconify_Notify(Ov_Drawonable*, bool) override {}
    void Border_Size_Notify(Ov_Drawonable*, int, int, int, int) override {}
    void Destroy_Notify(Ov_Drawonable*) override {}
    void Configure_Notify(Ov_Drawonable*, int, int, int, int) override {}
    void Exposure_Notify(Ov_Drawonable*, int, int, int, int) override {}
    void Input_Notify(Ov_Drawonable*, Ov_Input_Event&) override { ++inputs; }

    long inputs = 0;
};

Counting_Handler handler;

// A shown top-level surface with the focus, its first paint done.
Ov_TW_Drawonable* Bench_Surface()
{
    static Ov_TW_Drawonable* surface = [] {
        Winapi_Use_Headless_Back_End();
        Ov_Drawonable* root = Ov_Get_Root_Drawonable(nullptr);
        auto* made = static_cast<Ov_TW_Drawonable*>(root->Create(0, 0, 320, 240, "Bench", nullptr, true, false,
                                                                 Ov_Null_Style, false, 0, 0, 0, 0, true, false,
                                                                 false, false, &handler));
        SetFocus(made->Window_Handle());
        Ov_Dispatch_Pending_Events();
        return made;
    }();
    return surface;
}

// Posted messages are not input: one step dispatches the whole batch.
void BM_PostedMessagesInOneStep(benchmark::State& state)
{
    HWND window = Bench_Surface()->Window_Handle();
    const auto batch = state.range(0);
    for (auto _ : state) {
        for (long i = 0; i < batch; ++i)
            PostMessageA(window, WM_USER + 1, WPARAM(i), 0);
        Ov_Dispatch_Pending_Events();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_PostedMessagesInOneStep)->Arg(1)->Arg(16)->Arg(256);

// A key that gives an event at key-down: the press and the release, one step.
void BM_KeyEventPerStep(benchmark::State& state)
{
    Bench_Surface();
    for (auto _ : state) {
        Winapi_Inject_Key(VK_F5, TRUE);
        Winapi_Inject_Key(VK_F5, FALSE);
        Ov_Dispatch_Pending_Events();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyEventPerStep);

// A press and a release of the left button: two steps, two input events.
void BM_ClickEvents(benchmark::State& state)
{
    HWND window = Bench_Surface()->Window_Handle();
    for (auto _ : state) {
        Winapi_Inject_Mouse_Button_In(window, VK_LBUTTON, TRUE, 10, 10);
        Winapi_Inject_Mouse_Button_In(window, VK_LBUTTON, FALSE, 10, 10);
        Ov_Dispatch_Pending_Events();
        Ov_Dispatch_Pending_Events();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ClickEvents);

// Events queued by another thread and delivered on this one, the wait woken by the queue.
void BM_EventsFromAnotherThread(benchmark::State& state)
{
    Ov_TW_Drawonable* surface = Bench_Surface();
    const auto batch = state.range(0);
    const Ov_Input_Char press("LEFT_DOWN", true);
    for (auto _ : state) {
        long expected = handler.inputs + batch;
        std::thread producer([&] {
            for (long i = 0; i < batch; ++i)
                Ov_Queue_Input_Event(surface, press, int(i), 0, Ov_Value(1));
        });
        while (handler.inputs < expected)
            Ov_Wait_And_Dispatch_Events(Ov_Time::Current() + 100);
        producer.join();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_EventsFromAnotherThread)->Arg(64);

}  // namespace
