// Making, destroying and describing windows.

#include "user/Back_End_internal.h"
#include "user/Input_internal.h"
#include "user/Message_Queue_internal.h"
#include "user/Paint_internal.h"
#include "user/Window_Class_internal.h"
#include "user/Window_Placement_internal.h"
#include "user/Window_Surface_internal.h"
#include "user/Window_internal.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

// Where windows made with CW_USEDEFAULT go: cascading from the top left.
POINT Default_Position()
{
    static int made = 0;
    // Ten steps of 26 and then over again: the first window goes to 32, 32, the second to 58, 58,
    // the tenth to 266, 266 and the eleventh back to 32, 32.
    const int step = 26 * (made++ % 10);
    return POINT{32 + step, 32 + step};
}

// Three quarters of the screen each way: 768 by 576 on a screen of 1024 by 768.
SIZE Default_Size()
{
    const SIZE screen = user::Current_Back_End().Screen_Size();
    return SIZE{screen.cx * 3 / 4, screen.cy * 3 / 4};
}

// Takes a window (whose children are gone) out of everything and out of the table.
void Unlink(HWND__& window)
{
    if (window.parent) {
        auto& siblings = window.parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &window), siblings.end());
    }
    // Undoes the count that CreateWindowExA raised, so the class knows how many windows still use
    // it.
    if (window.window_class)
        --window.window_class->windows;
    user::Detach_Contexts(window);
    user::Current_Queue().Drop_Window(&window);
    user::Forget_Input_Window(window);
    // Capture, focus and activity are dropped without messages here. DestroyWindow has sent those
    // earlier through Leave_Input; this catches what a handler took back since, and windows
    // destroyed without messages.
    if (user::Capture_Window() == &window)
        user::Exchange_Capture(nullptr);
    if (user::Focus_Window() == &window)
        user::Exchange_Focus(nullptr);
    if (user::Active_Window() == &window)
        user::Exchange_Active(nullptr);
    if (window.Is_Top_Level()) {
        user::Current_Back_End().Forget_Window(window);
        // Windows it owned that outlive it (destroyed without messages) own nothing now.
        for (HWND__* top : user::Desktop().children)
            if (top->owner == &window)
                top->owner = nullptr;
    }
    // A destroyed window held by a guard looks like a hidden top-level window without
    // pixels, so nothing walks to a parent that may be freed.
    window.parent = &user::Desktop();
    window.style &= ~WS_VISIBLE;
    // Comes last, because the steps above still need the window.
    user::Retire_Window(window);
}

// Sends WM_DESTROY to a window before its children, so a parent's handler still finds its children
// in place.
void Send_Destroy_Down(HWND__& window)
{
    user::Window_Guard guard(window);
    // Set before the message, so that a DestroyWindow call from the handler returns at once
    // instead of starting over.
    window.destroying = true;
    user::Send(window, WM_DESTROY);
    // A WM_DESTROY handler may destroy or add children: walk a copy, skip the gone.
    const std::vector<HWND__*> children = window.children;
    for (HWND__* child : children) {
        // A child that is already being destroyed got its WM_DESTROY from that call and must not
        // get a second one.
        if (user::Find_Window(child) && !child->destroying)
            Send_Destroy_Down(*child);
    }
}

// The second pass goes the other way: children get WM_NCDESTROY and are unlinked before their
// parent, so for a window this is the last message and its own children are gone by then.
void Send_Nc_Destroy_Up(HWND__& window)
{
    user::Window_Guard guard(window);
    const std::vector<HWND__*> children = window.children;
    for (HWND__* child : children) {
        if (user::Find_Window(child))
            Send_Nc_Destroy_Up(*child);
    }
    // Children added by a WM_NCDESTROY handler go with their parent, without messages.
    while (!window.children.empty())
        Unlink(*window.children.front());
    user::Send(window, WM_NCDESTROY);
    Unlink(window);
}

void Leave_Input(HWND__& window)
{
    if (HWND__* focus = user::Find_Window(user::Focus_Window()); focus && user::Is_Within(*focus, window)) {
        // Focus is given up before WM_KILLFOCUS goes out, so the handler already finds the window
        // without it. Activity below follows the same order.
        user::Exchange_Focus(nullptr);
        user::Send(*focus, WM_KILLFOCUS);
    }
    if (HWND__* capture = user::Find_Window(user::Capture_Window()); capture && user::Is_Within(*capture, window))
        ReleaseCapture();
    if (user::Active_Window() == &window) {
        user::Exchange_Active(nullptr);
        user::Send(window, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, window.Is_Minimized()), 0);
    }
}

// The next owned window to destroy, or null. Leaving out those already being destroyed is what
// ends the loop in DestroyWindow.
HWND__* Owned_Window_Of(const HWND__& owner)
{
    for (HWND__* top : user::Desktop().children) {
        if (top->owner == &owner && !top->destroying)
            return top;
    }
    return nullptr;
}

}  // namespace

namespace user {

void Destroy_Without_Messages(HWND__& window)
{
    Window_Guard guard(window);
    window.destroying = true;
    // Each call unlinks the front child from this list, so the loop ends once the list is empty.
    // Children go before their parent, as Unlink expects.
    while (!window.children.empty())
        Destroy_Without_Messages(*window.children.front());
    Unlink(window);
}

}  // namespace user

// Checks the class and the parent, fills in a window, enters it in the table and the parent's
// list, and then sends the creation messages: WM_GETMINMAXINFO for framed top-level windows,
// WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE. Showing comes last. Returns null if a check fails,
// if the program refuses the window, or if a handler has destroyed it on the way.
HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    user::Current_Back_End();
    user::Window_Class* window_class = user::Find_Class(class_name);
    if (!window_class) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    HWND__* parent_window = nullptr;
    if (parent && !(parent_window = user::Find_Own_Window(parent)))
        return nullptr;
    const bool child = (style & WS_CHILD) != 0;
    // A child needs a real window to live in; the desktop does not count as one.
    if (child && (!parent_window || parent_window->Is_Desktop())) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    auto made = std::make_unique<HWND__>();
    made->window_class = window_class;
    made->procedure = window_class->record.lpfnWndProc;
    made->instance = instance;
    // WS_VISIBLE is held back so the window stays hidden during the creation messages; ShowWindow
    // at the end sets it off properly.
    made->style = style & ~DWORD(WS_VISIBLE);
    made->ex_style = ex_style;
    made->text = window_name ? window_name : "";
    made->thread_id = GetCurrentThreadId();
    if (child) {
        made->parent = parent_window;
        // The menu parameter has a second use: for a child window it carries the child's id.
        made->id = LONG_PTR(menu);
    } else {
        made->parent = &user::Desktop();
        // For a window without WS_CHILD, the parent argument names its owner. Owners are top-level
        // windows, so a child given here stands for the one that holds it.
        if (parent_window && !parent_window->Is_Desktop())
            made->owner = &user::Top_Level_Of(*parent_window);
        // The default in x decides for both coordinates and y is then ignored; width decides for
        // height in the same way.
        if (x == CW_USEDEFAULT) {
            const POINT place = Default_Position();
            x = place.x;
            y = place.y;
        }
        if (width == CW_USEDEFAULT) {
            const SIZE size = Default_Size();
            width = size.cx;
            height = size.cy;
        }
    }
    // Only child windows still have the default here, as top-level ones got theirs above. They go
    // to 0, 0 with no size.
    if (x == CW_USEDEFAULT)
        x = y = 0;
    if (width == CW_USEDEFAULT)
        width = height = 0;
    // A negative size counts as 0, so the rectangle's right and bottom never lie before its left
    // and top.
    made->window_rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    made->client_rect = user::Client_Rect_Within(made->window_rect, made->style, ex_style);
    // Only top-level windows get pixels of their own.
    if (!child)
        made->surface = std::make_unique<user::Window_Surface>(made->Client_Width(), made->Client_Height());

    HWND__* window = user::Adopt_Window(std::move(made));
    ++window_class->windows;
    // The front of the list is the top of the stacking order, so a new window starts above its
    // siblings.
    window->parent->children.insert(window->parent->children.begin(), window);
    // Each message from here on runs program code that may destroy the window. The guard keeps the
    // object readable, so that its destroyed flag can be checked after each step.
    user::Window_Guard guard(*window);

    if (window->Is_Top_Level() && (style & (WS_THICKFRAME | WS_CAPTION))) {
        MINMAXINFO limits = user::Default_Min_Max(*window);
        user::Send(*window, WM_GETMINMAXINFO, 0, LPARAM(&limits));
    }
    // The structure lists height before width and y before x, the other way round from the
    // parameters. It holds the places and sizes put in for CW_USEDEFAULT, and the style as the
    // caller gave it, WS_VISIBLE included.
    CREATESTRUCTA creation{param, instance, menu, parent, height, width, y, x, LONG(style),
                           window_name, class_name, ex_style};
    // The two messages refuse differently: WM_NCCREATE with 0, WM_CREATE with -1. A procedure that
    // returns 0 for everything therefore fails here already.
    if (user::Send(*window, WM_NCCREATE, 0, LPARAM(&creation)) == 0 || window->destroyed) {
        DestroyWindow(window);
        return nullptr;
    }
    if (user::Send(*window, WM_CREATE, 0, LPARAM(&creation)) == -1 || window->destroyed) {
        DestroyWindow(window);
        return nullptr;
    }
    if (window->Is_Minimized())
        user::Send(*window, WM_SIZE, SIZE_MINIMIZED, 0);
    else
        user::Send(*window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->Client_Width(), window->Client_Height()));
    user::Send(*window, WM_MOVE, 0, MAKELPARAM(window->client_rect.left, window->client_rect.top));
    if ((style & WS_VISIBLE) && !window->destroyed)
        ShowWindow(window, window->Is_Minimized() ? SW_SHOWMINIMIZED : SW_SHOW);
    return window->destroyed ? nullptr : window;
}

// Destroys owned windows first, hides the window, takes input away from it, and then makes two
// passes over its tree: WM_DESTROY downwards and WM_NCDESTROY upwards. Only the thread that made a
// window can destroy it, and the desktop cannot be destroyed.
BOOL DestroyWindow(HWND handle)
{
    HWND__* window = user::Find_Own_Window(handle);
    if (!window || window->Is_Desktop())
        return FALSE;
    // A handler that calls this again for a window already on its way out gets success and no
    // second round of messages.
    if (window->destroying)
        return TRUE;
    user::Window_Guard guard(*window);
    window->destroying = true;
    // Looked up afresh each time, since destroying one owned window runs handlers that may change
    // the list.
    while (HWND__* owned = Owned_Window_Of(*window))
        DestroyWindow(owned);
    if (window->style & WS_VISIBLE)
        user::Hide(*window);
    // Read before Leave_Input, which clears the active window.
    const bool was_active = user::Active_Window() == window;
    Leave_Input(*window);
    Send_Destroy_Down(*window);
    // Kept now, because Unlink puts the desktop in place of the window's parent.
    HWND__* parent = window->parent;
    Send_Nc_Destroy_Up(*window);
    if (parent && !parent->Is_Desktop() && !parent->destroyed)
        user::Refresh_Contexts(*parent);
    // The active window gone, the next of the thread takes the keyboard, as after hiding it.
    if (was_active && !user::Active_Window())
        if (HWND__* next = user::Next_To_Activate(*window))
            user::Activate(*next);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return user::Find_Window(window) != nullptr;
}

BOOL IsWindowVisible(HWND window)
{
    HWND__* found = user::Find_Window(window);
    return found && user::Is_Visible(*found);
}

BOOL IsIconic(HWND window)
{
    HWND__* found = user::Find_Window(window);
    return found && found->Is_Minimized();
}

// True at any depth below the ancestor, but not for the window itself and not for owned windows,
// which lack WS_CHILD.
BOOL IsChild(HWND parent, HWND window)
{
    HWND__* ancestor = user::Find_Window(parent);
    HWND__* found = user::Find_Window(window);
    if (!ancestor || !found || found == ancestor || !(found->style & WS_CHILD))
        return FALSE;
    return user::Is_Within(*found, *ancestor);
}

// Gives a child its parent and any other window its owner, or null if it has none; for a top-level
// window the desktop is not reported.
HWND GetParent(HWND window)
{
    HWND__* found = user::Find_Window(window);
    if (!found || found->Is_Desktop())
        return nullptr;
    if (found->style & WS_CHILD)
        return found->parent;
    return found->owner;
}

HWND GetWindow(HWND window, UINT relation)
{
    HWND__* found = user::Find_Window(window);
    if (!found)
        return nullptr;
    if (relation == GW_CHILD)
        return found->children.empty() ? nullptr : found->children.front();
    if (relation == GW_OWNER)
        return found->owner;
    // Siblings are found through the parent's list, so a window without a parent, such as the
    // desktop, has none.
    if (!found->parent)
        return nullptr;
    const auto& siblings = found->parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), found);
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        // Next is one place further from the top, previous one nearer to it. A window at the end
        // of the list, or no longer in it, gives null.
        return at != siblings.end() && at + 1 != siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV:
        return at != siblings.end() && at != siblings.begin() ? *(at - 1) : nullptr;
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND window)
{
    // A null window means the desktop, which gives the topmost top-level window.
    return GetWindow(window ? window : &user::Desktop(), GW_CHILD);
}

HWND GetDesktopWindow()
{
    return &user::Desktop();
}

LONG_PTR GetWindowLongPtrA(HWND window, int index)
{
    HWND__* found = user::Find_Window(window);
    if (!found) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWL_STYLE:
        // Goes through the signed LONG, so a style with its top bit set, such as WS_POPUP, comes
        // back negative.
        return LONG(found->style);
    case GWL_EXSTYLE:
        return LONG(found->ex_style);
    case GWLP_WNDPROC:
        return LONG_PTR(found->procedure);
    case GWLP_HINSTANCE:
        return LONG_PTR(found->instance);
    case GWLP_HWNDPARENT:
        return LONG_PTR((found->style & WS_CHILD) ? found->parent : found->owner);
    case GWLP_ID:
        return found->id;
    case GWLP_USERDATA:
        return found->user_data;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

// Returns the value from before the change. 0 is also the result of a failure, so it does not by
// itself tell the two apart.
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value)
{
    HWND__* found = user::Find_Own_Window(window);
    if (!found || found->Is_Desktop())
        return 0;
    const LONG_PTR old = GetWindowLongPtrA(window, index);
    switch (index) {
    case GWL_STYLE:
        // Visibility and minimizing stay with ShowWindow.
        found->style = (DWORD(value) & ~DWORD(WS_VISIBLE | WS_MINIMIZE)) | (found->style & (WS_VISIBLE | WS_MINIMIZE));
        user::Refresh_Contexts(*found);
        break;
    case GWL_EXSTYLE:
        found->ex_style = DWORD(value);
        break;
    case GWLP_WNDPROC:
        // A null procedure is refused and the old one stays, as the next message would have
        // nothing to call.
        if (!value)
            return 0;
        found->procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        found->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWLP_ID:
        found->id = value;
        break;
    case GWLP_USERDATA:
        found->user_data = value;
        break;
    // The parent or owner can be read with GetWindowLongPtrA but not set: GWLP_HWNDPARENT ends up
    // here.
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return old;
}

LONG GetWindowLongA(HWND window, int index)
{
    return LONG(GetWindowLongPtrA(window, index));
}

LONG SetWindowLongA(HWND window, int index, LONG value)
{
    // Only the values that are plain numbers are let through. The procedure and the instance are
    // pointers, which a LONG would cut short on a 64-bit system.
    if (index != GWL_STYLE && index != GWL_EXSTYLE && index != GWLP_ID && index != GWLP_USERDATA) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Styles are bit sets, so they are widened without a sign; the id and the user data keep
    // theirs, so -1 stays -1.
    return LONG(SetWindowLongPtrA(window, index, index == GWL_STYLE || index == GWL_EXSTYLE ? LONG_PTR(DWORD(value)) : value));
}

int GetWindowTextA(HWND window, LPSTR buffer, int buffer_size)
{
    HWND__* found = user::Find_Window(window);
    if (!found || !buffer || buffer_size <= 0)
        return 0;
    // Ends the buffer first, so the caller has an empty string even if the window's procedure
    // writes nothing.
    buffer[0] = '\0';
    // The text is asked for by message and not read from the window, so a procedure that keeps its
    // own text can answer.
    return int(user::Send(*found, WM_GETTEXT, WPARAM(buffer_size), LPARAM(buffer)));
}

int GetWindowTextLengthA(HWND window)
{
    HWND__* found = user::Find_Window(window);
    return found ? int(user::Send(*found, WM_GETTEXTLENGTH)) : 0;
}

BOOL SetWindowTextA(HWND window, LPCSTR text)
{
    HWND__* found = user::Find_Window(window);
    if (!found)
        return FALSE;
    // Set by message for the same reason; a procedure that returns 0 makes the call fail.
    return user::Send(*found, WM_SETTEXT, 0, LPARAM(text)) != 0;
}

DWORD GetWindowThreadProcessId(HWND window, LPDWORD process_id)
{
    HWND__* found = user::Find_Window(window);
    if (!found)
        return 0;
    // The process is always this one, as the table holds only windows made here. The pointer may
    // be null when only the thread is wanted.
    if (process_id)
        *process_id = DWORD(getpid());
    return found->thread_id;
}
