// The window record's table, guards and the family and geometry helpers.

#include "user/Window_internal.h"

#include "user/Back_End_internal.h"
#include "user/Message_Queue_internal.h"
#include "user/Window_Surface_internal.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace user {

namespace {

struct Window_Table {
    std::mutex mutex;
    std::unordered_map<const HWND__*, std::unique_ptr<HWND__>> live;
    // Destroyed windows still held by a guard.
    std::unordered_map<const HWND__*, std::unique_ptr<HWND__>> retired;
};

Window_Table& Table()
{
    static auto* table = new Window_Table;  // kept to the end of the process
    return *table;
}

}  // namespace

// [SECTION] The table of live windows

HWND__* Find_Window(HWND handle)
{
    if (!handle)
        return nullptr;
    if (handle == &Desktop())
        return handle;
    Window_Table& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.live.find(handle);
    return found == table.live.end() ? nullptr : found->second.get();
}

HWND__* Find_Own_Window(HWND handle)
{
    HWND__* window = Find_Window(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!window->Is_Desktop() && window->thread_id != GetCurrentThreadId()) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return nullptr;
    }
    return window;
}

HWND__& Desktop()
{
    static HWND__* desktop = [] {
        auto* made = new HWND__;  // kept to the end of the process
        made->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        return made;
    }();
    return *desktop;
}

HWND__* Adopt_Window(std::unique_ptr<HWND__> window)
{
    HWND__* adopted = window.get();
    Window_Table& table = Table();
    std::lock_guard lock(table.mutex);
    table.live.emplace(adopted, std::move(window));
    return adopted;
}

void Retire_Window(HWND__& window)
{
    std::unique_ptr<HWND__> owned;
    {
        Window_Table& table = Table();
        std::lock_guard lock(table.mutex);
        auto found = table.live.find(&window);
        if (found == table.live.end())
            return;
        owned = std::move(found->second);
        table.live.erase(found);
        window.destroyed = true;
        if (window.guards > 0)
            table.retired.emplace(&window, std::move(owned));
    }
    // `owned` frees the window here when nothing guards it.
}

std::vector<HWND__*> All_Windows()
{
    Window_Table& table = Table();
    std::lock_guard lock(table.mutex);
    std::vector<HWND__*> windows;
    windows.reserve(table.live.size());
    for (const auto& entry : table.live)
        windows.push_back(entry.second.get());
    return windows;
}

Window_Guard::Window_Guard(HWND__& window) : window_(&window)
{
    ++window_->guards;
}

Window_Guard::~Window_Guard()
{
    if (--window_->guards > 0 || !window_->destroyed)
        return;
    std::unique_ptr<HWND__> owned;
    Window_Table& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.retired.find(window_);
    if (found != table.retired.end()) {
        owned = std::move(found->second);
        table.retired.erase(found);
    }
}

LRESULT Send(HWND__& window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (window.destroyed || !window.procedure)
        return 0;
    if (window.thread_id != GetCurrentThreadId())
        return Send_To_Thread(window, message, wparam, lparam);
    Window_Guard guard(window);
    return window.procedure(&window, message, wparam, lparam);
}

// [SECTION] Family

HWND__& Top_Level_Of(HWND__& window)
{
    HWND__* at = &window;
    while (at->parent && !at->Is_Top_Level())
        at = at->parent;
    return *at;
}

bool Is_Within(const HWND__& window, const HWND__& ancestor)
{
    for (const HWND__* at = &window; at; at = at->parent) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

bool Is_Visible(const HWND__& window)
{
    for (const HWND__* at = &window; at; at = at->parent) {
        if (!(at->style & WS_VISIBLE))
            return false;
    }
    return true;
}

bool Is_Showing(const HWND__& window)
{
    if (window.Is_Desktop())
        return true;
    return Is_Visible(window) && !Top_Level_Of(const_cast<HWND__&>(window)).Is_Minimized();
}

void Restack(HWND__& window, HWND__* above)
{
    if (!window.parent || above == &window)
        return;
    auto& siblings = window.parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &window), siblings.end());
    auto place = siblings.begin();
    if (above) {
        auto found = std::find(siblings.begin(), siblings.end(), above);
        if (found != siblings.end())
            place = found + 1;
    }
    siblings.insert(place, &window);
}

void Restack_To_Bottom(HWND__& window)
{
    if (!window.parent)
        return;
    auto& siblings = window.parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &window), siblings.end());
    siblings.push_back(&window);
}

std::vector<HWND__*> Keep_Owned_Above_Owners()
{
    auto& tops = Desktop().children;  // topmost first
    std::vector<HWND__*> moved;
    // Each move puts a window above the one it was below, so the walk starts again after
    // it; ownership has no cycles, and the list is short.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t at = 0; at < tops.size() && !again; ++at) {
            HWND__* window = tops[at];
            if (!window->owner)
                continue;
            const auto owner = std::find(tops.begin(), tops.begin() + std::ptrdiff_t(at), window->owner);
            if (owner == tops.begin() + std::ptrdiff_t(at))
                continue;  // the owner is below it, or gone
            tops.erase(tops.begin() + std::ptrdiff_t(at));
            tops.insert(owner, window);
            std::erase(moved, window);
            moved.push_back(window);
            again = true;
        }
    }
    std::sort(moved.begin(), moved.end(), [&](HWND__* a, HWND__* b) {
        return std::find(tops.begin(), tops.end(), a) > std::find(tops.begin(), tops.end(), b);
    });
    return moved;
}

// [SECTION] Geometry

RECT Frame_Borders(DWORD style, DWORD ex_style)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME))
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    RECT borders{frame, frame, frame, frame};
    if ((style & WS_CAPTION) == WS_CAPTION)
        borders.top += GetSystemMetrics(SM_CYCAPTION);
    return borders;
}

RECT Client_Rect_Within(const RECT& window_rect, DWORD style, DWORD ex_style)
{
    const RECT borders = Frame_Borders(style, ex_style);
    RECT client{window_rect.left + borders.left, window_rect.top + borders.top,
                window_rect.right - borders.right, window_rect.bottom - borders.bottom};
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

POINT Client_Origin_On_Screen(const HWND__& window)
{
    if (window.Is_Desktop())
        return POINT{0, 0};
    const POINT parent = Client_Origin_On_Screen(*window.parent);
    return POINT{parent.x + window.client_rect.left, parent.y + window.client_rect.top};
}

POINT Frame_Origin_On_Screen(const HWND__& window)
{
    if (window.Is_Desktop())
        return POINT{0, 0};
    const POINT parent = Client_Origin_On_Screen(*window.parent);
    return POINT{parent.x + window.window_rect.left, parent.y + window.window_rect.top};
}

POINT Client_Origin_In_Surface(const HWND__& window)
{
    if (window.Is_Desktop() || window.Is_Top_Level())
        return POINT{0, 0};
    const POINT parent = Client_Origin_In_Surface(*window.parent);
    return POINT{parent.x + window.client_rect.left, parent.y + window.client_rect.top};
}

POINT Frame_Origin_In_Surface(const HWND__& window)
{
    if (window.Is_Desktop())
        return POINT{0, 0};
    if (window.Is_Top_Level())
        return POINT{window.window_rect.left - window.client_rect.left,
                     window.window_rect.top - window.client_rect.top};
    const POINT parent = Client_Origin_In_Surface(*window.parent);
    return POINT{parent.x + window.window_rect.left, parent.y + window.window_rect.top};
}

RECT Offset(RECT rect, POINT by)
{
    return RECT{rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

int Hit_Test(const HWND__& window, POINT screen)
{
    const POINT frame = Frame_Origin_On_Screen(window);
    const RECT outer{frame.x, frame.y, frame.x + window.window_rect.right - window.window_rect.left,
                     frame.y + window.window_rect.bottom - window.window_rect.top};
    if (!PtInRect(&outer, screen))
        return HTNOWHERE;
    const POINT client = Client_Origin_On_Screen(window);
    const RECT inner{client.x, client.y, client.x + window.Client_Width(),
                     client.y + window.Client_Height()};
    if (PtInRect(&inner, screen))
        return HTCLIENT;
    const RECT borders = Frame_Borders(window.style, window.ex_style);
    const bool has_caption = (window.style & WS_CAPTION) == WS_CAPTION;
    if (has_caption && screen.y < inner.top && screen.y >= outer.top + (borders.top - GetSystemMetrics(SM_CYCAPTION)) &&
        screen.x >= inner.left && screen.x < inner.right)
        return HTCAPTION;
    return HTBORDER;
}

namespace {

// The deepest showing window at `point` (in `parent`'s client coordinates) among
// `parent`'s children, topmost first.
HWND__* Child_Under(HWND__& parent, POINT point)
{
    for (HWND__* child : parent.children) {
        if (!(child->style & WS_VISIBLE) || child->Is_Minimized() || child->destroyed)
            continue;
        if (!PtInRect(&child->window_rect, point))
            continue;
        const POINT inner{point.x - child->client_rect.left, point.y - child->client_rect.top};
        if (PtInRect(&child->client_rect, point)) {
            if (HWND__* deeper = Child_Under(*child, inner))
                return deeper;
        }
        return child;
    }
    return nullptr;
}

}  // namespace

HWND__* Window_Under(POINT screen)
{
    return Child_Under(Desktop(), screen);
}

}  // namespace user

HWND__::HWND__() = default;
HWND__::~HWND__() = default;
