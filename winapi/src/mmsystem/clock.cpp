#include "mmsystem/Timer_Service_internal.h"

#include <windows.h>
#include <winapi_testing.h>

#include <atomic>
#include <chrono>

// The clock is read from timer threads as well as the GUI thread, hence the atomics.
namespace {

std::atomic<bool> manual{false};
std::atomic<DWORD> manual_now{0};

std::chrono::steady_clock::time_point Process_Start()
{
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// Reading the start once during static construction makes "since process start" hold
// even when the first call to timeGetTime comes late.
const auto process_start_reader = Process_Start();

}  // namespace

DWORD timeGetTime()
{
    if (manual.load(std::memory_order_acquire))
        return manual_now.load(std::memory_order_acquire);
    auto elapsed = std::chrono::steady_clock::now() - Process_Start();
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return static_cast<DWORD>(static_cast<std::uint64_t>(milliseconds));
}

namespace mmsystem {

bool Clock_Is_Manual()
{
    return manual.load(std::memory_order_acquire);
}

}  // namespace mmsystem

void Winapi_Use_Manual_Clock(DWORD now)
{
    manual_now.store(now, std::memory_order_release);
    manual.store(true, std::memory_order_release);
    mmsystem::Notify_Clock_Changed();
}

void Winapi_Advance_Clock(DWORD milliseconds)
{
    manual_now.fetch_add(milliseconds, std::memory_order_acq_rel);
    mmsystem::Notify_Clock_Changed();
}

void Winapi_Use_Real_Clock()
{
    manual.store(false, std::memory_order_release);
    mmsystem::Notify_Clock_Changed();
}
