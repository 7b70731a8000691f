// The threads' message queues.

#include "user/Message_Queue_internal.h"

#include "user/Back_End_internal.h"
#include "user/Input_internal.h"
#include "user/Window_internal.h"

#include <memory>
#include <sys/syscall.h>
#include <unistd.h>
#include <unordered_map>

namespace user {

namespace {

// Keeps one queue per thread id and moves messages through it: other threads append under the
// queue's mutex and wake the owner, which answers sent messages through Handle_Sent_Messages and
// retrieves the rest through Take. Raw input stays unresolved until Take's scan reaches it, and
// WM_QUIT is a flag that Take turns into a message once the scan finds nothing. The registry's
// mutex guards only the map, and no code here removes a queue from it, so pointers and references
// to queues outlive that lock. Wakes, window procedures and visitors run with the mutexes
// released, since they may come back to a queue.
struct Queue_Registry {
    std::mutex mutex;
    std::unordered_map<DWORD, std::unique_ptr<Thread_Queue>> queues;
};

Queue_Registry& Registry()
{
    static auto* registry = new Queue_Registry;  // kept to the end of the process
    return *registry;
}

Thread_Queue& Queue_Made_For(DWORD thread)
{
    Queue_Registry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    // The subscript inserts an empty pointer for a new id, which is filled before the lock goes.
    // The queue sits behind a unique_ptr, so its address survives a rehash of the map.
    std::unique_ptr<Thread_Queue>& queue = registry.queues[thread];
    if (!queue)
        queue = std::make_unique<Thread_Queue>(thread);
    return *queue;
}

bool Is_Thread_Of_This_Process(DWORD thread)
{
    // Signal 0 delivers nothing: the kernel only checks that the id names a thread in this
    // process.
    return thread != 0 && syscall(SYS_tgkill, getpid(), pid_t(thread), 0) == 0;
}

// Wakes the queue's thread wherever it waits: on the queue, or on the display.
void Wake(Thread_Queue& queue)
{
    queue.changed.notify_all();
    if (Back_End* back_end = Chosen_Back_End())
        back_end->Wake(queue);
}

bool Passes(const MSG& message, HWND window, UINT first, UINT last)
{
    // The handle -1 selects messages without a window, null selects everything, and another handle
    // selects that window and those within it.
    if (window == reinterpret_cast<HWND>(-1)) {
        if (message.hwnd)
            return false;
    } else if (window && message.hwnd != window) {
        HWND__* ancestor = Find_Window(window);
        HWND__* target = Find_Window(message.hwnd);
        if (!ancestor || !target || !Is_Within(*target, *ancestor))
            return false;
    }
    // The range 0, 0 means no filter. With 0x0100 to 0x0109, WM_KEYDOWN (0x0100) passes and
    // WM_MOUSEMOVE (0x0200) does not.
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

}  // namespace

// [SECTION] Any thread

void Thread_Queue::Post(const MSG& message)
{
    {
        std::lock_guard lock(mutex);
        entries_.push_back(Queue_Entry{message, std::nullopt, true});
    }
    Wake(*this);
}

void Thread_Queue::Post_Quit(int exit_code)
{
    {
        std::lock_guard lock(mutex);
        // A flag rather than an entry, so messages posted later are still read before WM_QUIT. A
        // second call replaces the exit code.
        quit_ = true;
        quit_code_ = exit_code;
    }
    Wake(*this);
}

LRESULT Thread_Queue::Send_And_Wait(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Lives on this stack while the queue holds only its address, so this function must not return
    // before `done` is set.
    Sent_Message sent{window, message, wparam, lparam};
    std::unique_lock lock(mutex);
    sent_.push_back(&sent);
    lock.unlock();
    Wake(*this);
    lock.lock();
    // All senders to this queue share the condition, so each tests its own flag. An answer given
    // before the wait began is seen at once.
    sent_done_.wait(lock, [&] { return sent.done; });
    return sent.result;
}

bool Thread_Queue::Has_Waiting()
{
    std::lock_guard lock(mutex);
    return Has_Waiting_Locked();
}

void Thread_Queue::Wait_Until(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    std::unique_lock lock(mutex);
    // The predicate is tested before sleeping, so something queued just before the call ends the
    // wait immediately.
    if (deadline)
        changed.wait_until(lock, *deadline, [this] { return Has_Waiting_Locked(); });
    else
        changed.wait(lock, [this] { return Has_Waiting_Locked(); });
}

// [SECTION] The owning thread

void Thread_Queue::Post_Input(const Input_Event& event)
{
    {
        std::lock_guard lock(mutex);
        // Windows reports only where the mouse is now: an unread move is brought up to date.
        if (event.kind == Input_Event::Kind::Mouse_Move && !entries_.empty()) {
            Queue_Entry& newest = entries_.back();
            // Only the newest entry may be replaced: a press between two moves keeps both. Unread
            // moves to (10, 10) and (12, 11) with equal modifiers leave one entry at (12, 11), and
            // no wake is needed as that entry was already waiting.
            if (newest.input && !newest.resolved && newest.input->kind == Input_Event::Kind::Mouse_Move &&
                newest.input->modifiers == event.modifiers) {
                newest.input = event;
                return;
            }
        }
        entries_.push_back(Queue_Entry{MSG{}, event, false});
    }
    Wake(*this);
}

void Thread_Queue::Post_First(const MSG& message)
{
    {
        std::lock_guard lock(mutex);
        entries_.push_front(Queue_Entry{message, std::nullopt, true});
    }
    Wake(*this);
}

bool Thread_Queue::Handle_Sent_Messages()
{
    for (bool handled = false;; handled = true) {
        std::unique_lock lock(mutex);
        if (sent_.empty())
            return handled;
        Sent_Message* sent = sent_.front();
        sent_.pop_front();
        // The window procedure may post to this queue, and the mutex is not recursive.
        lock.unlock();
        // The window may have been destroyed since the send; the sender then gets 0.
        HWND__* window = Find_Window(sent->window);
        const LRESULT result = window && window->thread_id == thread_
                                   ? Send(*window, sent->message, sent->wparam, sent->lparam)
                                   : 0;
        lock.lock();
        sent->result = result;
        // Set after the result and under the lock, because the sender's stack object may be gone
        // once the lock is released.
        sent->done = true;
        sent_done_.notify_all();
    }
}

std::optional<MSG> Thread_Queue::Take(HWND window, UINT first, UINT last, bool remove)
{
    std::unique_lock lock(mutex);
    for (auto at = entries_.begin(); at != entries_.end();) {
        if (at->input && !at->resolved) {
            if (!Resolve_Input(*at->input, at->message)) {
                Note_Input_Dropped(*at->input);
                at = entries_.erase(at);
                continue;
            }
            // Resolved once, even if the filter then rejects it: a later retrieval sees the same
            // window and message.
            at->resolved = true;
        }
        if (!Passes(at->message, window, first, last)) {
            ++at;
            continue;
        }
        const MSG found = at->message;
        const std::optional<Input_Event> input = at->input;
        if (remove)
            entries_.erase(at);
        // Note_Input_Removed may call a window procedure, so it works on copies with the queue
        // unlocked.
        lock.unlock();
        if (remove) {
            last_time = found.time;
            // x goes in the low word and y in the high word: (100, 50) gives 0x00320064.
            last_position = DWORD(MAKELONG(found.pt.x, found.pt.y));
            if (input)
                Note_Input_Removed(found, *input);
        }
        return found;
    }
    // WM_QUIT comes once nothing else is queued, whatever the message range asked for; a
    // retrieval for one window leaves it for the thread's own loop.
    if (quit_ && (!window || window == reinterpret_cast<HWND>(-1))) {
        MSG quit{};
        quit.message = WM_QUIT;
        quit.wParam = WPARAM(quit_code_);
        quit.time = timeGetTime();
        if (remove)
            quit_ = false;
        return quit;
    }
    return std::nullopt;
}

void Thread_Queue::Drop_Window(const HWND__* window)
{
    std::lock_guard lock(mutex);
    std::erase_if(entries_, [window](const Queue_Entry& entry) {
        // Unresolved input has no window yet and stays, to be resolved by a later Take.
        const bool dropped = entry.resolved && entry.message.hwnd == window;
        if (dropped && entry.input)
            Note_Input_Dropped(*entry.input);
        return dropped;
    });
}

void Thread_Queue::Clear()
{
    std::lock_guard lock(mutex);
    entries_.clear();
    quit_ = false;
    // Releases the blocked senders, whose result stays 0.
    for (Sent_Message* sent : sent_)
        sent->done = true;
    sent_.clear();
    sent_done_.notify_all();
}

// [SECTION] The queues

Thread_Queue& Current_Queue()
{
    thread_local Thread_Queue* mine = &Queue_Made_For(GetCurrentThreadId());
    return *mine;
}

Thread_Queue* Queue_Of_Thread(DWORD thread)
{
    {
        Queue_Registry& registry = Registry();
        std::lock_guard lock(registry.mutex);
        auto found = registry.queues.find(thread);
        if (found != registry.queues.end())
            return found->second.get();
    }
    // Asked only for ids without a queue. The registry lock is already released, as Queue_Made_For
    // takes it again and repeats the lookup.
    if (!Is_Thread_Of_This_Process(thread))
        return nullptr;
    return &Queue_Made_For(thread);
}

void For_Each_Queue(const std::function<void(Thread_Queue&)>& visit)
{
    // Visiting a copy lets `visit` look up or make queues without deadlock; queues made meanwhile
    // are not visited.
    std::vector<Thread_Queue*> queues;
    {
        Queue_Registry& registry = Registry();
        std::lock_guard lock(registry.mutex);
        for (auto& entry : registry.queues)
            queues.push_back(entry.second.get());
    }
    for (Thread_Queue* queue : queues)
        visit(*queue);
}

LRESULT Send_To_Thread(HWND__& window, UINT message, WPARAM wparam, LPARAM lparam)
{
    Thread_Queue* queue = Queue_Of_Thread(window.thread_id);
    return queue ? queue->Send_And_Wait(&window, message, wparam, lparam) : 0;
}

}  // namespace user
