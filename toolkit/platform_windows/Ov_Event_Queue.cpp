#include "platform_windows/Ov_Event_Queue.h"

#include <iostream>
#include <list>
#include <mutex>

#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Input_Event.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "platform_windows/Ov_TW_Window_Proc.h"

namespace {

// Constant-initialized, so it exists before any thread runs.
constinit std::mutex queue_mutex;

// Oldest first. Guarded by queue_mutex.
std::list<Ov_Input_Event>& Queue()
{
    static std::list<Ov_Input_Event> queue;
    return queue;
}

// The queued mouse move of the newest event of the user, or null when that event is no
// mouse move (or the user has none queued).
Ov_Input_Event* Move_To_Replace(std::list<Ov_Input_Event>& queue, const Ov_Value& user_id)
{
    for (auto node = queue.rbegin(); node != queue.rend(); ++node) {
        if (node->user_id == user_id)
            return node->input_char.Code() == Ov_CODE_MOUSE_MOVED ? &*node : nullptr;
    }
    return nullptr;
}

// The surface an event goes to: its own, or, when both are multi-window, the multi-window
// surface under its point (the event's point then moved into that surface's coordinates).
Ov_TW_Drawonable* Receiver_Of(Ov_Input_Event& event)
{
    auto* surface = static_cast<Ov_TW_Drawonable*>(event.drawonable);
    HWND window = surface->Window_Handle();
    if (!surface->Is_Multi_Window() || !window)
        return surface;
    POINT point{event.x, event.y};
    ClientToScreen(window, &point);
    HWND under = WindowFromPoint(point);
    Ov_TW_Drawonable* other = under != window ? Ov_Drawonable_Of_Window(under) : nullptr;
    if (!other || !other->Is_Multi_Window())
        return surface;
    ScreenToClient(under, &point);
    event.x = point.x;
    event.y = point.y;
    event.drawonable = other;
    return other;
}

}  // namespace

bool Ov_Queue_Input_Event(Ov_Drawonable* surface, const Ov_Input_Char& character, int x, int y,
                          const Ov_Value& user_id)
{
    if (!surface)
        return false;
    const Ov_Value user{static_cast<int>(user_id)};
    std::lock_guard lock(queue_mutex);
    std::list<Ov_Input_Event>& queue = Queue();
    Ov_Input_Event* node = nullptr;
    if (character.Code() == Ov_CODE_MOUSE_MOVED) {
        node = Move_To_Replace(queue, user);
        if (node && Ov_Trace_Input_Events)
            std::cout << "Discarding " << node->input_char << " t = " << node->time << " user_id=" << node->user_id
                      << std::endl;
    }
    if (!node)
        node = &queue.emplace_back();
    node->Set(character, x, y, 0, surface, user);
    if (queue.size() == 1)
        PostMessageA(static_cast<Ov_TW_Drawonable*>(surface)->Window_Handle(), Ov_EVENT_QUEUE_MESSAGE, 0, 0);
    return true;
}

void Ov_Lock_Event_Queue()
{
    queue_mutex.lock();
}

void Ov_Unlock_Event_Queue()
{
    queue_mutex.unlock();
}

void Ov_Deliver_Queued_Input_Events()
{
    std::unique_lock lock(queue_mutex);
    std::list<Ov_Input_Event>& queue = Queue();
    while (!queue.empty()) {
        Ov_Input_Event event = std::move(queue.front());
        queue.pop_front();
        // Other threads may queue more while this one is delivered, and the handler may
        // destroy surfaces, which drops their events from the queue.
        lock.unlock();
        if (Ov_Trace_Input_Events)
            std::cout << "<V><V> " << event.input_char << " t = " << event.time << " user_id=" << event.user_id
                      << std::endl;
        Ov_TW_Drawonable* receiver = Receiver_Of(event);
        if (Ov_Drawonable_Event_Handler* handler = receiver->Event_Handler())
            handler->Input_Notify(receiver, event);
        lock.lock();
    }
}

void Ov_Forget_Queued_Input_Events(Ov_TW_Drawonable* surface)
{
    std::lock_guard lock(queue_mutex);
    std::list<Ov_Input_Event>& queue = Queue();
    bool forgotten = std::erase_if(queue, [surface](const Ov_Input_Event& event) {
        return event.drawonable == static_cast<Ov_Drawonable*>(surface);
    });
    // The queue message may have gone to the surface's window, which goes with it: the
    // events of other surfaces still waiting get a message of their own.
    if (forgotten && !queue.empty())
        PostMessageA(static_cast<Ov_TW_Drawonable*>(queue.front().drawonable)->Window_Handle(),
                     Ov_EVENT_QUEUE_MESSAGE, 0, 0);
}

int Ov_Queued_Input_Event_Count()
{
    std::lock_guard lock(queue_mutex);
    return int(Queue().size());
}
