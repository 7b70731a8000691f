// Input from the display to messages: key states, the pointer, double clicks.

#include "user/Input_internal.h"

#include "user/Back_End_internal.h"
#include "user/Scan_Code_internal.h"
#include "user/Window_Class_internal.h"
#include "user/Window_Placement_internal.h"
#include "user/Window_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace user {

namespace {

// Windows' own default, and what SetDoubleClickTime(0) restores; SetDoubleClickTime takes at
// most max_double_click_time, as Windows does.
constexpr UINT default_double_click_time = 500;
constexpr UINT max_double_click_time = 5000;

// The last plain press, kept so that the next one can be recognised as a double click. A null
// window means there is none, and matches no target.
struct Click {
    HWND window = nullptr;
    UINT button = 0;
    DWORD time = 0;
    POINT point{};
};

// One state shared by all threads, guarded by its mutex. The key tables differ in time: async_keys
// changes when Inject receives an event, sync_keys when that event leaves the queue or is dropped.
// A key pressed but not yet read is therefore down in the first and still up in the second.
struct Input_State {
    std::mutex mutex;
    // These three handles may outlive their windows or belong to another thread, so they are
    // looked up again at each use instead of being trusted as pointers.
    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;
    POINT cursor{};
    BYTE async_keys[256]{};  // 0x80 down, 0x01 toggled
    BYTE sync_keys[256]{};
    Click last_press;
    UINT double_click_time = 0;  // 0: not read yet
};

Input_State& State()
{
    static auto* state = new Input_State;  // kept to the end of the process
    return *state;
}

UINT Read_Double_Click_Time()
{
    const UINT time = GetProfileIntA("windows", "DoubleClickSpeed", default_double_click_time);
    // A profile value of 0 becomes the default, because 0 in double_click_time means the time has
    // not been read.
    return time ? time : default_double_click_time;
}

// A display that counts clicks itself is told the new time.
void Tell_Back_End_Double_Click_Time(UINT time)
{
    if (Back_End* back_end = Chosen_Back_End())
        back_end->Double_Click_Time_Changed(time);
}

// VK_SHIFT for VK_LSHIFT and VK_RSHIFT, and so on; other keys stay.
BYTE Generic_Key(BYTE key)
{
    switch (key) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return key;
    }
}

// The left-hand key of a generic modifier (what a plain "Shift" press stands for).
BYTE Specific_Key(BYTE key)
{
    switch (key) {
    case VK_SHIFT:
        return VK_LSHIFT;
    case VK_CONTROL:
        return VK_LCONTROL;
    case VK_MENU:
        return VK_LMENU;
    default:
        return key;
    }
}

// Presses or releases a key in a key state; a modifier's generic key is down while either
// of its keys is. Returns whether it was down before.
bool Set_Key(BYTE (&keys)[256], BYTE key, bool down, bool toggles)
{
    // A generic modifier is recorded as its left key, so the generic slot is only ever derived
    // from the two sides below. Toggle example, for a key without sides: the first press gives
    // 0x81, a repeat leaves it, the release gives 0x01, the next press 0x80 and its release 0.
    const BYTE specific = Specific_Key(key);
    const bool was_down = keys[specific] & 0x80;
    if (down) {
        // Only the change from up to down flips the toggle; otherwise the automatic repeats of a
        // held key would flip it again and again.
        if (!was_down && toggles)
            keys[specific] ^= 0x01;
        keys[specific] |= 0x80;
    } else {
        keys[specific] &= BYTE(~0x80);
    }
    const BYTE generic = Generic_Key(specific);
    if (generic != specific) {
        const BYTE left = Specific_Key(generic);
        // Each right-hand modifier code directly follows its left-hand one. With both Shift keys
        // held, releasing the left leaves VK_SHIFT down because the right still has 0x80.
        const BYTE right = BYTE(left + 1);
        const bool either = (keys[left] | keys[right]) & 0x80;
        keys[generic] = BYTE((keys[generic] & 0x01) | (either ? 0x80 : 0));
        if (down && !was_down && toggles)
            keys[generic] ^= 0x01;
    }
    return was_down;
}

// Reads the generic VK_SHIFT and VK_CONTROL slots, which are right only because Set_Key updates
// them with every change of a left or right key.
WORD Modifiers_Of(const BYTE (&keys)[256])
{
    WORD modifiers = 0;
    if (keys[VK_LBUTTON] & 0x80)
        modifiers |= MK_LBUTTON;
    if (keys[VK_RBUTTON] & 0x80)
        modifiers |= MK_RBUTTON;
    if (keys[VK_MBUTTON] & 0x80)
        modifiers |= MK_MBUTTON;
    if (keys[VK_SHIFT] & 0x80)
        modifiers |= MK_SHIFT;
    if (keys[VK_CONTROL] & 0x80)
        modifiers |= MK_CONTROL;
    return modifiers;
}

// A window of the calling thread that a handle still names, or null.
HWND__* Own(HWND handle)
{
    HWND__* window = Find_Window(handle);
    // The thread test keeps one thread from being handed another's capture, focus or active
    // window.
    return window && !window->Is_Desktop() && window->thread_id == GetCurrentThreadId() ? window : nullptr;
}

// WM_LBUTTONDOWN, WM_RBUTTONDOWN or WM_MBUTTONDOWN (and their non-client forms).
UINT Press_Message(UINT button, bool client)
{
    // Each button has three consecutive messages: down, up, double click. The right button in the
    // client area gives 0x0201 + 3 = 0x0204, WM_RBUTTONDOWN. Callers add 1 for the release and 2
    // for the double click.
    const UINT offset = button == VK_RBUTTON ? 3 : button == VK_MBUTTON ? 6 : 0;
    return (client ? WM_LBUTTONDOWN : WM_NCLBUTTONDOWN) + offset;
}

// Whether a press is the second of a double click: the same button in the same window,
// near the first and strictly sooner than the double-click time after it. The history then
// starts over, so a third press is a plain press again.
bool Is_Second_Press(Input_State& state, const HWND__& target, const Input_Event& event)
{
    bool second;
    if (event.clicks > 0) {
        second = event.clicks % 2 == 0;  // the display counts: 1, 2, 3, 4 are press, double, ...
    } else {
        const Click& last = state.last_press;
        const UINT time = state.double_click_time ? state.double_click_time : default_double_click_time;
        second = last.window == &target && last.button == event.button &&
                 DWORD(event.time - last.time) < time &&
                 std::abs(event.point.x - last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                 std::abs(event.point.y - last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    }
    if (second)
        state.last_press = Click{};
    else
        state.last_press = Click{const_cast<HWND__*>(&target), event.button, event.time, event.point};
    // A class without CS_DBLCLKS gets a plain press instead, though the history has already
    // started over.
    return second && target.window_class && (target.window_class->record.style & CS_DBLCLKS);
}

bool Resolve_Mouse(Input_State& state, const Input_Event& event, MSG& message)
{
    // A capture takes the mouse wherever the pointer is, and its hit is fixed as the client area.
    // Client coordinates may then be negative or lie beyond the window.
    HWND__* capture = Own(state.capture);
    HWND__* target = capture ? capture : Window_Under(event.point);
    if (!target || target->thread_id != GetCurrentThreadId())
        return false;
    const int hit = capture ? HTCLIENT : Hit_Test(*target, event.point);
    const bool client = hit == HTCLIENT;
    const POINT origin = Client_Origin_On_Screen(*target);
    // Client messages carry client coordinates, non-client ones screen coordinates. With the
    // client origin at (100, 50), a press at (150, 80) is sent as (50, 30).
    const POINT at = client ? POINT{event.point.x - origin.x, event.point.y - origin.y} : event.point;
    if (event.kind == Input_Event::Kind::Mouse_Move) {
        message.message = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    } else if (!event.down) {
        message.message = Press_Message(event.button, client) + 1;
    } else {
        // A non-client press is not tested, so it stays a plain press and leaves last_press as it
        // was.
        const bool second = client && Is_Second_Press(state, *target, event);
        message.message = Press_Message(event.button, client) + (second ? 2 : 0);
    }
    message.hwnd = target;
    // Note_Input_Removed reads the hit code back from wParam for non-client messages.
    message.wParam = client ? WPARAM(event.modifiers) : WPARAM(hit);
    message.lParam = MAKELPARAM(at.x, at.y);
    return true;
}

bool Resolve_Keyboard(Input_State& state, const Input_Event& event, MSG& message)
{
    HWND__* focus = Own(state.focus);
    // Without a focus window the keyboard goes to the active window; with neither, the event
    // yields no message.
    HWND__* target = focus ? focus : Own(state.active);
    if (!target)
        return false;
    message.hwnd = target;
    if (event.kind == Input_Event::Kind::Char) {
        message.message = WM_CHAR;
        message.wParam = event.character;
        message.lParam = 1;
        return true;
    }
    // The message names the generic key, while the event keeps the left or right one for
    // sync_keys.
    const BYTE key = Generic_Key(event.virtual_key);
    // Alt makes system keys, and so does every key while no window has the focus.
    const bool system = (event.alt && !event.control) || key == VK_MENU || key == VK_F10 || !focus;
    if (event.down)
        message.message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
    else
        message.message = system ? WM_SYSKEYUP : WM_KEYUP;
    message.wParam = key;
    // The repeat count 1 is in the low word, the scan code in bits 16 to 23 and the KF_ flags
    // above them. For scan code 0x1E, a first press gives 0x001E0001, a repeat 0x401E0001 and a
    // release 0xC01E0001, since a released key was down before.
    DWORD flags = 1 | (DWORD(event.scan_code & 0xFF) << 16);
    if (event.extended)
        flags |= DWORD(KF_EXTENDED) << 16;
    if (event.alt)
        flags |= DWORD(KF_ALTDOWN) << 16;
    if (!event.down || event.repeat)
        flags |= DWORD(KF_REPEAT) << 16;
    if (!event.down)
        flags |= DWORD(KF_UP) << 16;
    message.lParam = LPARAM(flags);
    return true;
}

}  // namespace

// [SECTION] From the display to the queues

void Inject(Input_Event event)
{
    GetDoubleClickTime();  // read from the profile now, not while a queue is locked
    DWORD thread = 0;
    {
        Input_State& state = State();
        std::lock_guard lock(state.mutex);
        switch (event.kind) {
        case Input_Event::Kind::Mouse_Move:
            state.cursor = event.point;
            break;
        case Input_Event::Kind::Mouse_Button:
            state.cursor = event.point;
            Set_Key(state.async_keys, BYTE(event.button), event.down, false);
            break;
        case Input_Event::Kind::Key: {
            // Set_Key returns the earlier state, so a press of a key already down is a repeat; a
            // release never is.
            event.repeat = Set_Key(state.async_keys, event.virtual_key, event.down, true) && event.down;
            // The display may know a key's place better (the keypad's Enter is extended).
            const Scan_Code scan = Scan_Code_Of(event.virtual_key);
            if (event.scan_code == 0)
                event.scan_code = scan.code;
            event.extended = event.extended || scan.extended;
            break;
        }
        case Input_Event::Kind::Char:
            break;
        }
        // The modifiers are fixed now, so keys that change while the event is queued do not alter
        // it. They are taken after Set_Key: a button's press includes its own MK_ flag and its
        // release does not.
        event.modifiers = Modifiers_Of(state.async_keys);
        event.alt = state.async_keys[VK_MENU] & 0x80;
        event.control = state.async_keys[VK_CONTROL] & 0x80;
        if (event.time == 0)
            event.time = timeGetTime();
        // Only the receiving thread is settled here. The window is looked up again in
        // Resolve_Input, as capture, focus or the windows may change while the event waits. The
        // comparisons with Mouse_Button rely on both mouse kinds being declared before Key and
        // Char.
        HWND__* target = nullptr;
        if (HWND__* capture = Find_Window(state.capture); capture && event.kind <= Input_Event::Kind::Mouse_Button)
            target = capture;
        else if (event.kind <= Input_Event::Kind::Mouse_Button)
            target = Window_Under(event.point);
        else if (HWND__* focus = Find_Window(state.focus))
            target = focus;
        else
            target = Find_Window(state.active);
        if (target && !target->Is_Desktop())
            thread = target->thread_id;
    }
    // Posted after the state's lock is released. An event with no target window, or whose thread
    // has no queue, goes to the calling thread's queue.
    Thread_Queue* queue = thread ? Queue_Of_Thread(thread) : nullptr;
    (queue ? *queue : Current_Queue()).Post_Input(event);
}

// [SECTION] From the queue to messages

bool Resolve_Input(const Input_Event& event, MSG& message)
{
    Input_State& state = State();
    // Held through both resolvers, which get the state by reference. The mutex is not recursive,
    // so they must not call functions that lock it again, such as Focus_Window or
    // GetDoubleClickTime.
    std::lock_guard lock(state.mutex);
    message.time = event.time;
    message.pt = event.point;
    // Inject sets no point for keyboard events, so they report where the pointer is now.
    if (event.kind == Input_Event::Kind::Key || event.kind == Input_Event::Kind::Char)
        message.pt = state.cursor;
    if (event.kind <= Input_Event::Kind::Mouse_Button)
        return Resolve_Mouse(state, event, message);
    return Resolve_Keyboard(state, event, message);
}

namespace {

// A press gives the keyboard to the window it lands in: its top-level window becomes active
// unless the window answers WM_MOUSEACTIVATE with one of the "no" answers or the top-level
// window never takes activation (WS_EX_NOACTIVATE, or disabled).
void Activate_On_Press(HWND__& window, int hit, UINT press)
{
    Window_Guard guard(window);
    HWND__& top = Top_Level_Of(window);
    // Active_Window locks the input state, so this function must be called with that lock free. A
    // press in the window that is already active sends no WM_MOUSEACTIVATE.
    if (Active_Window() == &top || top.destroyed || (top.ex_style & WS_EX_NOACTIVATE) || (top.style & WS_DISABLED))
        return;
    const LRESULT answer = Send(window, WM_MOUSEACTIVATE, WPARAM(&top), MAKELPARAM(hit, press));
    // The window procedure may destroy windows while it answers, so the flags are read again
    // before activating.
    if ((answer == MA_NOACTIVATE || answer == MA_NOACTIVATEANDEAT) || window.destroyed || top.destroyed)
        return;
    Activate(top);
}

}  // namespace

// Brings sync_keys up to the message just taken, so that GetKeyState agrees with what the program
// has read. For mouse input outside a capture, it then activates the pressed window and sends
// WM_SETCURSOR.
void Note_Input_Removed(const MSG& message, const Input_Event& event)
{
    HWND capture;
    {
        // The lock ends with this block, before any Send: a window procedure that calls
        // GetKeyState would otherwise lock the same mutex twice.
        Input_State& state = State();
        std::lock_guard lock(state.mutex);
        if (event.kind == Input_Event::Kind::Key)
            Set_Key(state.sync_keys, event.virtual_key, event.down, true);
        else if (event.kind == Input_Event::Kind::Mouse_Button)
            Set_Key(state.sync_keys, BYTE(event.button), event.down, false);
        capture = state.capture;
    }
    if (event.kind > Input_Event::Kind::Mouse_Button || Own(capture))
        return;
    HWND__* window = Find_Window(message.hwnd);
    if (!window)
        return;
    // Messages outside the client mouse range are non-client ones, whose wParam holds the hit
    // code.
    const bool client = message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST;
    const int hit = client ? HTCLIENT : int(message.wParam);
    if (event.kind == Input_Event::Kind::Mouse_Button && event.down)
        Activate_On_Press(*window, hit, message.message);
    // Activation runs window procedures, which may have destroyed the window.
    if (!Find_Window(message.hwnd))
        return;
    Send(*window, WM_SETCURSOR, WPARAM(window), MAKELPARAM(hit, message.message));
}

// Records a release that reaches no window. If a press was read and its window then vanished,
// GetKeyState would otherwise report the key as down until its next release. Dropped presses are
// ignored, as the program never saw them.
void Note_Input_Dropped(const Input_Event& event)
{
    if (event.down || (event.kind != Input_Event::Kind::Key && event.kind != Input_Event::Kind::Mouse_Button))
        return;
    Input_State& state = State();
    std::lock_guard lock(state.mutex);
    if (event.kind == Input_Event::Kind::Key)
        Set_Key(state.sync_keys, event.virtual_key, false, true);
    else
        Set_Key(state.sync_keys, BYTE(event.button), false, false);
}

// [SECTION] State

namespace {

// The capture, focus or active window while a window of the calling thread.
HWND Current(HWND Input_State::*field)
{
    Input_State& state = State();
    std::lock_guard lock(state.mutex);
    return Own(state.*field) ? state.*field : nullptr;
}

// Reads and replaces under one lock, so no other thread's change can fall between. The new handle
// is stored unchecked; the old one is returned only if it is still a window of the calling thread,
// else null.
HWND Exchange(HWND Input_State::*field, HWND window)
{
    Input_State& state = State();
    std::lock_guard lock(state.mutex);
    const HWND before = Own(state.*field) ? state.*field : nullptr;
    state.*field = window;
    return before;
}

}  // namespace

HWND Capture_Window()
{
    return Current(&Input_State::capture);
}

HWND Focus_Window()
{
    return Current(&Input_State::focus);
}

HWND Active_Window()
{
    return Current(&Input_State::active);
}

HWND Exchange_Capture(HWND window)
{
    return Exchange(&Input_State::capture, window);
}

HWND Exchange_Focus(HWND window)
{
    return Exchange(&Input_State::focus, window);
}

HWND Exchange_Active(HWND window)
{
    return Exchange(&Input_State::active, window);
}

void Forget_Input_Window(const HWND__& window)
{
    Input_State& state = State();
    std::lock_guard lock(state.mutex);
    // Presses are compared by window address, so a new window created at the same address could
    // otherwise receive a double click begun in the old one.
    if (state.last_press.window == &window)
        state.last_press = Click{};
}

POINT Cursor_Position()
{
    Input_State& state = State();
    std::lock_guard lock(state.mutex);
    return state.cursor;
}

// Moves only the recorded position; SetCursorPos goes through Inject and so also queues a mouse
// move.
void Set_Cursor_Position(POINT point)
{
    Input_State& state = State();
    std::lock_guard lock(state.mutex);
    state.cursor = point;
}

void Reset_Input()
{
    Input_State& state = State();
    // The profile is read before locking and the back end told after unlocking, so neither call
    // runs while the input state is locked.
    const UINT time = Read_Double_Click_Time();
    {
        std::lock_guard lock(state.mutex);
        state.capture = state.focus = state.active = nullptr;
        state.cursor = POINT{};
        std::memset(state.async_keys, 0, sizeof state.async_keys);
        std::memset(state.sync_keys, 0, sizeof state.sync_keys);
        state.last_press = Click{};
        state.double_click_time = time;
    }
    Tell_Back_End_Double_Click_Time(time);
}

}  // namespace user

// [SECTION] Key state and pointer calls

SHORT GetKeyState(int virtual_key)
{
    if (virtual_key < 0 || virtual_key > 255)
        return 0;
    user::Input_State& state = user::State();
    std::lock_guard lock(state.mutex);
    const BYTE key = state.sync_keys[virtual_key];
    // 0x8000 makes the SHORT negative while the key is down, and the low bit is the toggle: a
    // toggle key that is on and held gives 0x8001.
    return SHORT((key & 0x80 ? 0x8000 : 0) | (key & 0x01));
}

SHORT GetAsyncKeyState(int virtual_key)
{
    if (virtual_key < 0 || virtual_key > 255)
        return 0;
    user::Input_State& state = user::State();
    std::lock_guard lock(state.mutex);
    // Reports only whether the key is down now; the low bit is always 0.
    return SHORT(state.async_keys[virtual_key] & 0x80 ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* keys)
{
    if (!keys)
        return FALSE;
    user::Input_State& state = user::State();
    std::lock_guard lock(state.mutex);
    // Copies all 256 entries, so the caller's buffer must have room for 256 bytes.
    std::memcpy(keys, state.sync_keys, sizeof state.sync_keys);
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = user::Cursor_Position();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    user::Input_Event move;
    move.kind = user::Input_Event::Kind::Mouse_Move;
    move.point = POINT{x, y};
    user::Inject(move);
    return TRUE;
}

UINT GetDoubleClickTime()
{
    user::Input_State& state = user::State();
    {
        std::lock_guard lock(state.mutex);
        if (state.double_click_time)
            return state.double_click_time;
    }
    const UINT time = user::Read_Double_Click_Time();
    std::lock_guard lock(state.mutex);
    // The lock was free during the profile read, so SetDoubleClickTime may have stored a time
    // meanwhile; that one is kept.
    if (!state.double_click_time)
        state.double_click_time = time;
    return state.double_click_time;
}

BOOL SetDoubleClickTime(UINT milliseconds)
{
    // 0 gives 500, 9000 is cut to 5000, and 300 stays. The result is never 0, so a later
    // GetDoubleClickTime does not go back to the profile.
    const UINT time = milliseconds == 0 ? user::default_double_click_time
                                        : std::min(milliseconds, user::max_double_click_time);
    {
        user::Input_State& state = user::State();
        std::lock_guard lock(state.mutex);
        state.double_click_time = time;
    }
    user::Tell_Back_End_Double_Click_Time(time);
    return TRUE;
}
