// Thread ids, sleeping and debugger breaks.

#include <windows.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

DWORD GetCurrentThreadId()
{
    // The system's own id: unique among the live threads, and what /proc names them by.
    thread_local const DWORD id = DWORD(gettid());
    return id;
}

void Sleep(DWORD milliseconds)
{
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void DebugBreak()
{
    std::raise(SIGTRAP);
}
