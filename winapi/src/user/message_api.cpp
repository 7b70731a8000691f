// Retrieving, waiting for, posting, sending and dispatching messages.

#include "user/Back_End_internal.h"
#include "user/Input_internal.h"
#include "user/Message_Queue_internal.h"
#include "user/Paint_internal.h"
#include "user/Window_internal.h"

#include <vector>

namespace {

// Waits until the calling thread has a message to retrieve or the deadline passes; true
// for a message. Sent messages are handled meanwhile.
bool Wait_For_Message(user::Thread_Queue& queue, std::optional<user::Steady_Clock::time_point> deadline)
{
    user::Back_End& back_end = user::Current_Back_End();
    for (;;) {
        // A handled sent message also ends the wait, even if nothing is queued, so GetMessageA
        // peeks again after each wait.
        const bool handled = queue.Handle_Sent_Messages();
        back_end.Pump();
        if (handled || queue.Has_Waiting() || user::Window_Needing_Paint(queue.Thread(), nullptr))
            return true;
        // Tested only after looking for messages, so a timeout of 0 still makes one full pass.
        if (deadline && user::Steady_Clock::now() >= *deadline)
            return false;
        back_end.Wait(queue, deadline);
    }
}

bool Includes(UINT first, UINT last, UINT message)
{
    // Zero for both ends means no filter. Otherwise both ends are included: 0x100 to 0x109 leaves
    // out WM_PAINT, 0x0F.
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

MSG Message_Now(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    MSG made{};
    made.hwnd = window;
    made.message = message;
    made.wParam = wparam;
    made.lParam = lparam;
    made.time = timeGetTime();
    made.pt = user::Cursor_Position();
    return made;
}

std::vector<HWND__*> Top_Level_Windows()
{
    // Returned by value, so a walk over the list is not upset when windows are created or
    // destroyed.
    return user::Desktop().children;
}

}  // namespace

BOOL PeekMessageA(LPMSG message, HWND window, UINT first, UINT last, UINT remove)
{
    if (!message)
        return FALSE;
    // The handle -1 is let through although it is no window: it asks for messages posted to the
    // thread itself.
    if (window && window != reinterpret_cast<HWND>(-1) && !user::Find_Own_Window(window))
        return FALSE;
    // Pumping before the queue is read lets this same call find whatever the pump adds to it.
    user::Current_Back_End().Pump();
    user::Thread_Queue& queue = user::Current_Queue();
    queue.Handle_Sent_Messages();
    const bool removing = (remove & PM_REMOVE) != 0;
    if (std::optional<MSG> taken = queue.Take(window, first, last, removing)) {
        *message = *taken;
        return TRUE;
    }
    // WM_PAINT is made up while a window needs painting; removing it does not validate.
    if (Includes(first, last, WM_PAINT)) {
        // Looked for only after the queue gave nothing, so waiting messages go before painting.
        if (HWND__* dirty = user::Window_Needing_Paint(queue.Thread(), window)) {
            *message = Message_Now(dirty, WM_PAINT, 0, 0);
            // These fields feed GetMessageTime and GetMessagePos. A peek that does not remove the
            // message leaves them unchanged.
            if (removing) {
                queue.last_time = message->time;
                queue.last_position = DWORD(MAKELONG(message->pt.x, message->pt.y));
            }
            return TRUE;
        }
    }
    return FALSE;
}

BOOL GetMessageA(LPMSG message, HWND window, UINT first, UINT last)
{
    // Checked here because PeekMessageA answers FALSE for such arguments, and the loop below would
    // then never end.
    if (!message || (window && window != reinterpret_cast<HWND>(-1) && !user::Find_Own_Window(window)))
        return -1;
    user::Thread_Queue& queue = user::Current_Queue();
    while (!PeekMessageA(message, window, first, last, PM_REMOVE))
        Wait_For_Message(queue, std::nullopt);
    // WM_QUIT gives 0, which ends the usual message loop; the message itself is still filled in.
    return message->message != WM_QUIT;
}

LRESULT DispatchMessageA(const MSG* message)
{
    // A message without a window, such as one from PostThreadMessageA, has no procedure to go to
    // and is dropped.
    if (!message || !message->hwnd)
        return 0;
    HWND__* window = user::Find_Own_Window(message->hwnd);
    if (!window)
        return 0;
    return user::Send(*window, message->message, message->wParam, message->lParam);
}

BOOL WaitMessage()
{
    Wait_For_Message(user::Current_Queue(), std::nullopt);
    return TRUE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD)
{
    // Waiting on handles is not offered, so any count but 0 fails. The wait mask is ignored as
    // well.
    if (count != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::optional<user::Steady_Clock::time_point> deadline;
    // INFINITE leaves the deadline empty. Taken as a number it would end the wait after some 49.7
    // days.
    if (milliseconds != INFINITE)
        deadline = user::Steady_Clock::now() + std::chrono::milliseconds(milliseconds);
    return Wait_For_Message(user::Current_Queue(), deadline) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Without a window the message goes to the calling thread's own queue, with a null hwnd.
    if (!window)
        return PostThreadMessageA(GetCurrentThreadId(), message, wparam, lparam);
    if (window == HWND_BROADCAST) {
        // Each window's post goes to the queue of its own thread. The broadcast reports TRUE even
        // if some of them fail.
        for (HWND__* top : Top_Level_Windows())
            PostMessageA(top, message, wparam, lparam);
        return TRUE;
    }
    HWND__* found = user::Find_Window(window);
    if (!found || found->Is_Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The queue belongs to the window's thread, not the caller's, so a message can be posted
    // across threads.
    user::Thread_Queue* queue = user::Queue_Of_Thread(found->thread_id);
    if (!queue)
        return FALSE;
    queue->Post(Message_Now(window, message, wparam, lparam));
    return TRUE;
}

BOOL PostThreadMessageA(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam)
{
    user::Thread_Queue* queue = user::Queue_Of_Thread(thread_id);
    if (!queue) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    // The null hwnd marks a message for the thread; the program must pick it out of its loop
    // before dispatching.
    queue->Post(Message_Now(nullptr, message, wparam, lparam));
    return TRUE;
}

void PostQuitMessage(int exit_code)
{
    user::Current_Queue().Post_Quit(exit_code);
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (window == HWND_BROADCAST) {
        // A procedure may destroy the windows after it: walk a copy and skip the gone.
        for (HWND__* top : Top_Level_Windows()) {
            if (user::Find_Window(top))
                user::Send(*top, message, wparam, lparam);
        }
        return 0;
    }
    // Looked up first, so a handle of a window already gone sets an error instead of being
    // dereferenced.
    HWND__* found = user::Find_Window(window);
    if (!found || found->Is_Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return user::Send(*found, message, wparam, lparam);
}

LONG GetMessageTime()
{
    return LONG(user::Current_Queue().last_time);
}

DWORD GetMessagePos()
{
    return user::Current_Queue().last_position;
}
