#pragma once

// Internal to winapi: the message queue of each thread.
//
// A queue holds, in the order they arrived, posted messages and raw input events. An input
// event gets its window, its message and its client coordinates only when it is first
// examined by a retrieval (Resolve_Input), as Windows decides them when the message is read:
// so a capture set while handling a press steers the moves queued after it. Messages sent
// from other threads wait in their own list and are handled first. The queue's mutex guards
// its lists, which other threads add to; the rest belongs to the owning thread.

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

struct HWND__;

namespace user {

// One input event as the display or a test gives it, before it has a window.
struct Input_Event {
    enum class Kind : std::uint8_t { Mouse_Move, Mouse_Button, Key, Char };
    Kind kind = Kind::Mouse_Move;
    POINT point{};         // screen coordinates (mouse)
    UINT button = 0;       // VK_LBUTTON, VK_RBUTTON or VK_MBUTTON
    bool down = false;     // buttons and keys
    int clicks = 0;        // the display's own click count for a press; 0: counted here
    BYTE virtual_key = 0;  // as pressed: VK_LSHIFT rather than VK_SHIFT, for example
    WORD scan_code = 0;
    bool extended = false;
    bool repeat = false;   // a key pressed again while down
    BYTE character = 0;    // Kind::Char: one byte of CP932 text
    WORD modifiers = 0;    // MK_ flags held when it happened (the button itself included)
    bool alt = false;      // Alt held when it happened
    bool control = false;  // Control held when it happened
    DWORD time = 0;
};

struct Queue_Entry {
    MSG message{};                     // posted: complete; input: filled when resolved
    std::optional<Input_Event> input;  // set for input
    bool resolved = false;
};

// A message sent from another thread, waiting for the owning thread.
struct Sent_Message {
    HWND window;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    LRESULT result = 0;
    bool done = false;
};

class Thread_Queue {
public:
    explicit Thread_Queue(DWORD thread) : thread_(thread) {}
    Thread_Queue(const Thread_Queue&) = delete;
    Thread_Queue& operator=(const Thread_Queue&) = delete;

    DWORD Thread() const { return thread_; }

    // [SECTION] Any thread
    // Appends a message and wakes the owning thread.
    void Post(const MSG& message);
    // Marks WM_QUIT as due once nothing else is queued.
    void Post_Quit(int exit_code);
    // Hands a message to the owning thread's procedure and waits for its result.
    LRESULT Send_And_Wait(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    // True when a posted or input message, a sent message or WM_QUIT waits.
    bool Has_Waiting();
    // Sleeps until Has_Waiting or the deadline (none: no limit).
    void Wait_Until(std::optional<std::chrono::steady_clock::time_point> deadline);

    // [SECTION] The owning thread
    // Appends an input event (a move replaces a move still unread at the end).
    void Post_Input(const Input_Event& event);
    // Puts a message first (the character TranslateMessage makes is read next).
    void Post_First(const MSG& message);
    // Handles the messages other threads sent; true when there were any.
    bool Handle_Sent_Messages();
    // The first message for `window` (see PeekMessageA) within [first, last], removing it with
    // `remove`; WM_QUIT when nothing else is there. Input that finds no window is dropped.
    std::optional<MSG> Take(HWND window, UINT first, UINT last, bool remove);
    // Forgets everything queued for a destroyed window.
    void Drop_Window(const HWND__* window);
    // Forgets everything (a test's fresh start).
    void Clear();

    // The last message retrieved (GetMessageTime, GetMessagePos).
    DWORD last_time = 0;
    DWORD last_position = 0;

    std::mutex mutex;
    std::condition_variable changed;  // something was added

private:
    bool Has_Waiting_Locked() const { return !entries_.empty() || quit_ || !sent_.empty(); }

    DWORD thread_;
    std::deque<Queue_Entry> entries_;
    std::deque<Sent_Message*> sent_;
    std::condition_variable sent_done_;
    bool quit_ = false;
    int quit_code_ = 0;
};

// The calling thread's queue, made on first use.
Thread_Queue& Current_Queue();
// The queue of a thread of this process (made when it has none yet); null for an id that
// is no thread of this process.
Thread_Queue* Queue_Of_Thread(DWORD thread);
// Calls `visit` for every queue.
void For_Each_Queue(const std::function<void(Thread_Queue&)>& visit);
// Sends to a window of another thread (Send's path for such windows).
LRESULT Send_To_Thread(HWND__& window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace user
