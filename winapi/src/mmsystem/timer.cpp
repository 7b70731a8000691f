// Multimedia timers: one thread waits for the earliest timer and calls its callback. With
// the tests' manual clock, timers fall due when the clock is advanced.

#include "mmsystem/Timer_Service_internal.h"

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

constexpr UINT min_delay = 1;
constexpr UINT max_delay = 1000000;

struct Timer {
    UINT delay = 0;
    bool periodic = false;
    LPTIMECALLBACK callback = nullptr;
    DWORD_PTR user = 0;
    DWORD start_tick = 0;   // manual clock: when the current period started
    Steady::time_point due; // real clock
};

class Timer_Service {
public:
    UINT Set(UINT delay, LPTIMECALLBACK callback, DWORD_PTR user, bool periodic)
    {
        std::lock_guard lock(mutex_);
        Start_Thread();
        const UINT id = next_id_++;
        if (next_id_ == 0)
            next_id_ = 1;
        Timer& timer = timers_[id];
        timer.delay = delay;
        timer.periodic = periodic;
        timer.callback = callback;
        timer.user = user;
        timer.start_tick = timeGetTime();
        timer.due = Steady::now() + std::chrono::milliseconds(delay);
        changed_.notify_all();
        return id;
    }

    bool Kill(UINT id)
    {
        std::unique_lock lock(mutex_);
        if (timers_.erase(id) == 0 && firing_ != id)
            return false;
        // A callback under way finishes before the timer counts as gone, unless it is the
        // callback itself that kills its timer.
        if (std::this_thread::get_id() != thread_id_)
            fired_.wait(lock, [&] { return firing_ != id; });
        changed_.notify_all();
        return true;
    }

    void Kill_All()
    {
        std::unique_lock lock(mutex_);
        timers_.clear();
        if (std::this_thread::get_id() != thread_id_)
            fired_.wait(lock, [&] { return firing_ == 0; });
        changed_.notify_all();
    }

    void Clock_Changed()
    {
        std::lock_guard lock(mutex_);
        changed_.notify_all();
    }

private:
    void Start_Thread()
    {
        if (started_)
            return;
        started_ = true;
        // The service lives to the end of the process, so the thread never outlives it.
        std::thread thread([this] { Run(); });
        thread_id_ = thread.get_id();
        thread.detach();
    }

    bool Is_Due(const Timer& timer, bool manual, Steady::time_point now) const
    {
        if (manual)
            return DWORD(timeGetTime() - timer.start_tick) >= timer.delay;
        return now >= timer.due;
    }

    void Run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            const bool manual = mmsystem::Clock_Is_Manual();
            const Steady::time_point now = Steady::now();
            auto due = timers_.end();
            Steady::time_point earliest = Steady::time_point::max();
            for (auto at = timers_.begin(); at != timers_.end(); ++at) {
                if (Is_Due(at->second, manual, now)) {
                    due = at;
                    break;
                }
                earliest = std::min(earliest, at->second.due);
            }
            if (due == timers_.end()) {
                // The manual clock only moves by an advance, which notifies.
                if (manual || earliest == Steady::time_point::max())
                    changed_.wait(lock);
                else
                    changed_.wait_until(lock, earliest);
                continue;
            }
            const UINT id = due->first;
            const Timer timer = due->second;
            if (timer.periodic) {
                due->second.start_tick += timer.delay;
                due->second.due += std::chrono::milliseconds(timer.delay);
            } else {
                timers_.erase(due);
            }
            firing_ = id;
            lock.unlock();
            timer.callback(id, 0, timer.user, 0, 0);
            lock.lock();
            firing_ = 0;
            fired_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;  // a timer was set or killed, or the clock moved
    std::condition_variable fired_;    // a callback returned
    std::map<UINT, Timer> timers_;
    UINT next_id_ = 1;
    UINT firing_ = 0;
    bool started_ = false;
    std::thread::id thread_id_;
};

Timer_Service& Service()
{
    static auto* service = new Timer_Service;  // kept to the end of the process
    return *service;
}

}  // namespace

namespace mmsystem {

void Notify_Clock_Changed()
{
    Service().Clock_Changed();
}

void Kill_All_Timers()
{
    Service().Kill_All();
}

}  // namespace mmsystem

MMRESULT timeSetEvent(UINT delay, UINT, LPTIMECALLBACK callback, DWORD_PTR user, UINT kind)
{
    if (!callback || delay < min_delay || delay > max_delay)
        return 0;
    return Service().Set(delay, callback, user, (kind & TIME_PERIODIC) != 0);
}

MMRESULT timeKillEvent(UINT timer_id)
{
    return Service().Kill(timer_id) ? TIMERR_NOERROR : MMSYSERR_INVALPARAM;
}

MMRESULT timeBeginPeriod(UINT period)
{
    return period == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR;
}

MMRESULT timeEndPeriod(UINT period)
{
    return period == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR;
}
