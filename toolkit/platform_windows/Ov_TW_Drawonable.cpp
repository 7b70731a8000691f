// The surfaces' windows: the root and the window classes, making, destroying and re-making
// windows, and the window operations (stacking, iconifying, titles, geometry, visibility,
// background). Drawing is in Ov_TW_Drawonable_Draw.cpp, measuring, clipping, the clipboard
// and input settings in Ov_TW_Drawonable_State.cpp, the message operations in
// Ov_TW_Drawonable_Messages.cpp.

#include "platform_windows/Ov_TW_Drawonable.h"

#include <algorithm>
#include <ostream>

#include "objects/Ov_Coordinate_Range.h"
#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Event_Queue.h"
#include "platform_windows/Ov_Key_Name_Table.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"
#include "platform_windows/Ov_TW_Device_Context_internal.h"
#include "platform_windows/Ov_TW_Region.h"
#include "platform_windows/Ov_TW_Window_Proc.h"
#include "platform_windows/Ov_Win_Main.h"

namespace {

constexpr const char* Window_Class_Name = "Ov_TW_Window";
constexpr const char* Save_Under_Class_Name = "Ov_TW_SBt_Window";

// Null until the root is first asked for, and again after the root is destroyed; the next request
// then makes a new one.
Ov_TW_Drawonable* root_surface = nullptr;

// The check lets a root that is made anew after Destroy come through here again: a class that is
// already registered stays as it is.
void Register_Class_When_Missing(const char* name, UINT style)
{
    WNDCLASSA record{};
    if (GetClassInfoA(Ov_Instance_Handle, name, &record))
        return;
    record = WNDCLASSA{};
    record.style = style;
    record.lpfnWndProc = Ov_TW_Window_Proc;
    record.hInstance = Ov_Instance_Handle;
    record.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    record.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    record.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    record.lpszClassName = name;
    RegisterClassA(&record);
}

// The frame widths of a window of the style: a resizable frame on the left, right and
// bottom, and with a caption the frame plus the caption on the top.
void Borders_Of_Style(DWORD style, int& left, int& top, int& right, int& bottom)
{
    int frame_x = (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : 0;
    int frame_y = (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CYFRAME) : 0;
    left = right = frame_x;
    bottom = frame_y;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the caption counts only when both are
    // set. With a frame of 4 and a caption of 19, WS_OVERLAPPEDWINDOW gives 4 on the left, right
    // and bottom and 23 on the top; a plain WS_POPUP gives 0 on all sides.
    top = (style & WS_CAPTION) == WS_CAPTION ? frame_y + GetSystemMetrics(SM_CYCAPTION) : frame_y;
}

// Runs as a deferred record, so the handler is looked up at that later moment and not when the
// window is made; a surface without one is passed over.
void Border_Size_Notice(Ov_TW_Drawonable* surface, int left, int top, int right, int bottom)
{
    if (Ov_Drawonable_Event_Handler* handler = surface->Event_Handler())
        handler->Border_Size_Notify(surface, left, top, right, bottom);
}

}  // namespace

// [SECTION] The root, classes and display

Ov_Drawonable* Ov_Get_Root_Drawonable(const char*)
{
    if (root_surface)
        return root_surface;
    if (!Ov_Instance_Handle)
        Ov_Instance_Handle = GetModuleHandleA(nullptr);
    // The position, size and flags given here hold only until Set_Window_Handle replaces them with
    // the desktop's own.
    root_surface = new Ov_TW_Drawonable(nullptr, 0, 0, 100, 100, "", nullptr, true, false, Ov_Null_Style, false, 1,
                                        1, 0, 0, true, true, nullptr);
    // Set_Parent and Create_Window compare a parent's handle with this same desktop window to tell
    // a top-level surface from a child.
    root_surface->Set_Window_Handle(GetDesktopWindow());
    Ov_Build_Key_Tables();
    // Both classes must exist before the first Create_Window, which names one of them.
    Register_Class_When_Missing(Window_Class_Name, CS_DBLCLKS);
    Register_Class_When_Missing(Save_Under_Class_Name, CS_DBLCLKS | CS_SAVEBITS);
    return root_surface;
}

int Ov_Display_Depth(HDC dc)
{
    // Bits per pixel times planes: 32 bits on 1 plane give a depth of 32. With no context from the
    // caller, an information context on the screen answers the query.
    if (dc)
        return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
    HDC display = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    int depth = GetDeviceCaps(display, BITSPIXEL) * GetDeviceCaps(display, PLANES);
    DeleteDC(display);
    return depth;
}

// [SECTION] Making and destroying

Ov_TW_Drawonable::Ov_TW_Drawonable(Ov_TW_Drawonable* parent_surface, int new_left, int new_top, int new_width,
                                   int new_height, const char* new_title, const char* new_icon_title,
                                   bool new_visible, bool new_iconified, const Ov_Style& background,
                                   bool new_save_under, int new_min_width, int new_min_height, int new_max_width,
                                   int new_max_height, bool new_title_bar, bool new_clip_by_children,
                                   Ov_Drawonable_Event_Handler* new_event_handler)
{
    // The constructor only records the values and joins the parent's list of children. The window
    // is made from these fields afterwards, by Create_Window.
    left = new_left;
    top = new_top;
    width = new_width;
    height = new_height;
    title = new_title;
    icon_title = new_icon_title;
    visible = new_visible;
    iconified = new_iconified;
    background_style = background;
    border_width = new_title_bar ? 2 : 0;
    save_under = new_save_under;
    min_width = new_min_width;
    min_height = new_min_height;
    max_width = new_max_width;
    max_height = new_max_height;
    title_bar = new_title_bar;
    clip_by_children = new_clip_by_children;
    depth = Ov_Display_Depth(nullptr);
    event_handler = new_event_handler;
    if (parent_surface)
        Set_Parent(parent_surface);
}

// The release work is in Destroy, which has to be called instead of deleting the surface: it first
// gives up the window, the bitmap and the pointers that other surfaces hold to this one.
Ov_TW_Drawonable::~Ov_TW_Drawonable() = default;

Ov_Drawonable* Ov_TW_Drawonable::Create(int new_left, int new_top, int new_width, int new_height,
                                        const char* new_title, const char* new_icon_title, bool new_visible,
                                        bool new_iconified, const Ov_Style& background, bool new_save_under,
                                        int new_min_width, int new_min_height, int new_max_width,
                                        int new_max_height, bool new_title_bar, bool, bool,
                                        bool new_clip_by_children, Ov_Drawonable_Event_Handler* new_event_handler)
{
    // The surface is returned even when its window could not be made; window_handle is then null
    // and the settings live in the fields alone. The two unnamed flags have no effect.
    auto* child = new Ov_TW_Drawonable(this, new_left, new_top, new_width, new_height, new_title, new_icon_title,
                                       new_visible, new_iconified, background, new_save_under, new_min_width,
                                       new_min_height, new_max_width, new_max_height, new_title_bar,
                                       new_clip_by_children, new_event_handler);
    child->Create_Window();
    return child;
}

Ov_Drawonable* Ov_TW_Drawonable::Create_Offscreen(int new_width, int new_height, const Ov_Style& background)
{
    // An off-screen surface has a window too, a hidden one. With double_buffered set, drawing
    // contexts work on a bitmap instead, which Ov_TW_Device_Context makes at the first operation
    // that needs it.
    auto* surface = static_cast<Ov_TW_Drawonable*>(Create(0, 0, new_width, new_height, nullptr, nullptr, false,
                                                          false, background, false, 1, 1, 0, 0, true, false, false,
                                                          true, nullptr));
    surface->offscreen = true;
    surface->double_buffered = true;
    return surface;
}

// Takes the surface out of the lists that point at it and then deletes it, so the caller must not
// use it afterwards. The window goes before the deferred records and the queued input are removed:
// what its destruction may still add for this surface is then removed with them.
void Ov_TW_Drawonable::Destroy()
{
    Set_Double_Buffering(false);
    if (this == root_surface) {
        // The desktop stays; so do the top-level windows, which their surfaces destroy.
        Forget_Window_Handle();
        root_surface = nullptr;
    } else {
        // The children's windows go with this one. The children themselves stay (their
        // owners destroy them), without a window.
        Destroy_Window();
    }
    // With both fields null, a later Create_Window on such a child makes a top-level window.
    for (Ov_TW_Drawonable* child : children) {
        child->parent = nullptr;
        child->parent_window_handle = nullptr;
    }
    children.clear();
    if (parent)
        std::erase(parent->children, this);
    // Owned windows went with this one's; their surfaces stay without an owner.
    if (owner)
        std::erase(owner->owned, this);
    owner = nullptr;
    for (Ov_TW_Drawonable* kept_above : owned)
        kept_above->owner = nullptr;
    owned.clear();
    Ov_Remove_Deferred_Operations(this, nullptr);
    Ov_Forget_Queued_Input_Events(this);
    clip.Clear();
    delete this;
}

// Changes the links only and not the window, which is why Reparent destroys the window before this
// call and makes it again after. Below the root parent_window_handle stays null, and that null is
// what makes Compute_Window_Style choose a top-level style.
void Ov_TW_Drawonable::Set_Parent(Ov_TW_Drawonable* new_parent)
{
    if (parent)
        std::erase(parent->children, this);
    parent = new_parent;
    parent_window_handle = nullptr;
    if (!parent)
        return;
    parent->children.push_back(this);
    if (parent->window_handle != GetDesktopWindow())
        parent_window_handle = parent->window_handle;
}

// Needs parent_window_handle, title_bar and iconified to be current, and has to run before
// Inquire_Window_Borders, which measures from window_style.
void Ov_TW_Drawonable::Compute_Window_Style()
{
    if (!parent_window_handle)
        window_style = title_bar ? WS_OVERLAPPEDWINDOW : WS_POPUP;
    else
        window_style = title_bar ? WS_CHILD | WS_BORDER : WS_CHILD;
    window_style |= WS_CLIPCHILDREN;
    if (iconified)
        window_style |= WS_MINIMIZE;
}

void Ov_TW_Drawonable::Create_Window()
{
    // A surface whose window is alive keeps it, so calling this again, as the loop over the
    // children may do, changes nothing.
    if (IsWindow(window_handle))
        return;
    // The parent may have got a new window since Set_Parent ran, so its handle is fetched again.
    if (parent)
        parent_window_handle = parent->window_handle == GetDesktopWindow() ? nullptr : parent->window_handle;
    Compute_Window_Style();
    int border_left, border_top, border_right, border_bottom, outer_left, outer_top;
    Inquire_Window_Borders(border_left, border_top, border_right, border_bottom, outer_left, outer_top);
    // At this point the window does not exist yet; as a deferred record the notice reaches the
    // handler from the event loop and not in the middle of this call.
    if (event_handler)
        Ov_Defer_Operation(Border_Size_Notice, this, border_left, border_top, border_right, border_bottom);
    const char* window_name = iconified && icon_title ? icon_title : title;
    // A top-level window is made with its owner's window as its parent argument: owned.
    HWND owner_window = !parent_window_handle && owner ? owner->window_handle : nullptr;
    // The result is not read: the surface goes along as the creation parameter, and window_handle
    // has to be filled in while the call runs, or the next check takes the creation as failed. The
    // fields hold the client size, so the borders are added: a width of 200 with a frame of 4 on
    // each side asks for 208.
    CreateWindowExA(0, Get_Class_Name(save_under), window_name ? window_name : "", window_style, left, top,
                    Ov_Coordinate_Sum(width, border_left, border_right), Ov_Coordinate_Sum(height, border_top, border_bottom),
                    parent_window_handle ? parent_window_handle : owner_window, nullptr, Ov_Instance_Handle, this);
    if (!window_handle)
        return;
    if (visible) {
        ShowWindow(window_handle, iconified ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
        UpdateWindow(window_handle);
    }
    // Read back because Windows can adjust the bits it was given, and showing the window adds
    // WS_VISIBLE.
    window_style = DWORD(GetWindowLongA(window_handle, GWL_STYLE));
    extended_window_style = DWORD(GetWindowLongA(window_handle, GWL_EXSTYLE));
    // The children need this window's handle as their parent, so they come after it. Each call
    // goes on to the child's own children, and so one call brings a whole tree back after
    // Destroy_Window.
    for (Ov_TW_Drawonable* child : children)
        child->Create_Window();
    // Windows destroyed with this one's earlier window come back, owned by the new one.
    for (Ov_TW_Drawonable* kept_above : std::vector(owned))
        if (!kept_above->window_handle)
            kept_above->Create_Window();
}

void Ov_TW_Drawonable::Destroy_Window()
{
    // DestroyWindow takes the child windows along, so their surfaces drop the handles first. This
    // surface's handle is dropped before the call as well, so window_handle is already null while
    // the messages of the destruction are handled. The other fields stay, and Create_Window can
    // build the window again from them.
    Forget_Windows_Of_Children();
    if (HWND window = Forget_Window_Handle())
        DestroyWindow(window);
}

void Ov_TW_Drawonable::Forget_Windows_Of_Children()
{
    for (Ov_TW_Drawonable* child : children) {
        child->Forget_Windows_Of_Children();
        child->Forget_Window_Handle();
    }
}

// Adopts a window that already exists and overwrites the fields with what Windows reports about
// it. A null handle only lets go of the old window and leaves the other fields alone. The size
// taken over is that of the whole window, frame included, while Set_Size works with the client
// size.
void Ov_TW_Drawonable::Set_Window_Handle(HWND window)
{
    Forget_Window_Handle();
    window_handle = window;
    if (!window)
        return;
    Ov_Enter_Window(window, this);
    RECT outer{};
    GetWindowRect(window, &outer);
    left = outer.left;
    top = outer.top;
    width = outer.right - outer.left;
    height = outer.bottom - outer.top;
    int length = GetWindowTextLengthA(window);
    // One character more than the length, for the closing zero. The buffer starts zeroed, so a
    // failed read gives an empty title.
    std::unique_ptr<char[]> text(new char[std::size_t(length) + 1]());
    GetWindowTextA(window, text.get(), length + 1);
    title = Ov_String(std::move(text));
    icon_title = Ov_String();
    visible = IsWindowVisible(window);
    background_style = Ov_Null_Style;
    window_style = DWORD(GetWindowLongA(window, GWL_STYLE));
    extended_window_style = DWORD(GetWindowLongA(window, GWL_EXSTYLE));
    if ((extended_window_style & WS_EX_DLGMODALFRAME) || (window_style & WS_DLGFRAME) == WS_DLGFRAME)
        border_width = GetSystemMetrics(SM_CXDLGFRAME);
    else if (window_style & WS_THICKFRAME)
        border_width = GetSystemMetrics(SM_CXFRAME);
    else
        border_width = 0;
    if ((window_style & WS_BORDER) == WS_BORDER)
        border_width += GetSystemMetrics(SM_CXBORDER);
    title_bar = (window_style & WS_CAPTION) != 0;
    clip_by_children = (window_style & WS_CLIPCHILDREN) != 0;
    iconified = IsIconic(window);
    min_width = min_height = max_width = max_height = 0;
    depth = Ov_Display_Depth(nullptr);
}

// For a window made from this surface's own fields: unlike Set_Window_Handle it reads nothing
// back, so the title, size and limits stay as they were asked for.
void Ov_TW_Drawonable::Attach_Created_Window(HWND window)
{
    window_handle = window;
    Ov_Enter_Window(window, this);
}

// Leaves the window itself alive and hands its handle to the caller: Destroy_Window goes on to
// destroy it, while Destroy leaves the root's desktop window alone.
HWND Ov_TW_Drawonable::Forget_Window_Handle()
{
    HWND old = window_handle;
    if (old)
        Ov_Remove_Window(old, this);
    window_handle = nullptr;
    return old;
}

void Ov_TW_Drawonable::Close_Window()
{
    // SendMessage returns only when the message has been handled. Nothing of the surface is used
    // after it, so the handling is free to destroy the surface.
    if (window_handle)
        SendMessageA(window_handle, WM_CLOSE, 0, 0);
}

void Ov_TW_Drawonable::Reparent(Ov_Drawonable* new_parent_surface)
{
    // A null parent stands for the root, which is made here if there is none yet.
    auto* new_parent = new_parent_surface ? static_cast<Ov_TW_Drawonable*>(new_parent_surface)
                                          : static_cast<Ov_TW_Drawonable*>(Ov_Get_Root_Drawonable(nullptr));
    if (new_parent == parent || new_parent == this)
        return;
    // Noted before Destroy_Window clears the handle: a surface that had no window is only linked
    // to its new parent and gets none. One that had a window gets a new handle, so a handle kept
    // from before is no longer valid.
    bool had_window = window_handle != nullptr;
    Destroy_Window();
    Set_Parent(new_parent);
    if (had_window)
        Create_Window();
}

// [SECTION] Window operations

bool Ov_TW_Drawonable::Inquire_Window_Borders(int& border_left, int& border_top, int& border_right,
                                              int& border_bottom, int& outer_left, int& outer_top)
{
    // Measured from window_style and not from the window, so it also answers before the window
    // exists, but is only as current as that field.
    Borders_Of_Style(window_style, border_left, border_top, border_right, border_bottom);
    outer_left = left;
    outer_top = top;
    return true;
}

void Ov_TW_Drawonable::Get_Outer_Size(int client_width, int client_height, bool with_title_bar, bool resizable,
                                      int& outer_width, int& outer_height)
{
    // Starts from a style without borders and adds only what the options ask for, so no window is
    // needed to answer.
    DWORD style = WS_POPUP;
    if (resizable)
        style |= WS_THICKFRAME;
    if (with_title_bar)
        style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    int border_left, border_top, border_right, border_bottom;
    Borders_Of_Style(style, border_left, border_top, border_right, border_bottom);
    // Both sides of the frame: the outer size is what the window covers on the screen.
    outer_width = client_width + border_left + border_right;
    // With a frame of 4 and a caption of 19, a resizable client area of 300 by 200 with a title
    // bar gives 308 by 227: 300 + 4 + 4 and 200 + 23 + 4.
    outer_height = client_height + border_top + border_bottom;
}

const char* Ov_TW_Drawonable::Get_Class_Name(bool with_save_under)
{
    return with_save_under ? Save_Under_Class_Name : Window_Class_Name;
}

void Ov_TW_Drawonable::Raise_Window(Ov_Drawonable* other_surface)
{
    if (!window_handle)
        return;
    auto* other = static_cast<Ov_TW_Drawonable*>(other_surface);
    if (other && other->window_handle) {
        // This one behind the other, then the other behind this one: this one ends
        // directly above the other.
        SetWindowPos(window_handle, other->window_handle, 0, 0, 0, 0,
                     SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
        // The first call leaves the two in the opposite order for a moment and skips the redraw;
        // this one sets the final order and redraws.
        SetWindowPos(other->window_handle, window_handle, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    } else if (title_bar) {
        // BringWindowToTop also activates a top-level window. A surface without a title bar rises
        // through the other branch, which leaves the activation where it is.
        BringWindowToTop(window_handle);
    } else {
        SetWindowPos(window_handle, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE);
    }
}

void Ov_TW_Drawonable::Lower_Window(Ov_Drawonable* other_surface)
{
    if (!window_handle)
        return;
    auto* other = static_cast<Ov_TW_Drawonable*>(other_surface);
    // SetWindowPos places the window directly behind the one named here; with no other window it
    // goes behind all its siblings.
    HWND below = other && other->window_handle ? other->window_handle : HWND_BOTTOM;
    SetWindowPos(window_handle, below, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void Ov_TW_Drawonable::Set_Iconify(bool new_iconified)
{
    if (iconified == new_iconified)
        return;
    // Without a window the flag is all there is to change; Create_Window later takes the minimized
    // style, the window text and the show command from it.
    if (!window_handle) {
        iconified = new_iconified;
        return;
    }
    // The flag is not changed here: with a window, iconifying goes through the window's own
    // handling of the system command.
    SendMessageA(window_handle, WM_SYSCOMMAND, new_iconified ? SC_MINIMIZE : SC_RESTORE, 0);
}

void Ov_TW_Drawonable::Set_Title(const char* new_title)
{
    title = new_title;
    // An iconified window with an icon title goes on showing that one, so the new title is only
    // recorded.
    if (window_handle && !(iconified && icon_title))
        SetWindowTextA(window_handle, new_title ? new_title : "");
}

void Ov_TW_Drawonable::Set_Icon_Title(const char* new_icon_title)
{
    icon_title = new_icon_title;
    if (window_handle && iconified && new_icon_title)
        SetWindowTextA(window_handle, new_icon_title);
}

void Ov_TW_Drawonable::Set_Position(int new_left, int new_top)
{
    if (new_left == left && new_top == top)
        return;
    // Stored before the move, so that messages sent during SetWindowPos find the new position
    // already in the fields.
    left = new_left;
    top = new_top;
    if (window_handle)
        SetWindowPos(window_handle, nullptr, left, top, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
}

void Ov_TW_Drawonable::Set_Size(int new_width, int new_height)
{
    if (new_width == width && new_height == height)
        return;
    // An off-screen surface is its bitmap: without one of the new size (too large to make) it
    // keeps the size it has, so that what draws into it sees what it can hold.
    if (double_buffered && !Replace_Bitmap(new_width, new_height) && offscreen)
        return;
    if (window_handle) {
        int border_left, border_top, border_right, border_bottom, outer_left, outer_top;
        Inquire_Window_Borders(border_left, border_top, border_right, border_bottom, outer_left, outer_top);
        SetWindowPos(window_handle, nullptr, 0, 0, Ov_Coordinate_Sum(new_width, border_left, border_right),
                     Ov_Coordinate_Sum(new_height, border_top, border_bottom), SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    }
    // Set only now because Replace_Bitmap copies width by height pixels out of the old bitmap and
    // needs the old size for it.
    width = new_width;
    height = new_height;
}

void Ov_TW_Drawonable::Set_Max_Size(int new_max_width, int new_max_height)
{
    // Only recorded, as is the minimum below: a window that is outside the new limits is not
    // resized here.
    max_width = new_max_width;
    max_height = new_max_height;
}

void Ov_TW_Drawonable::Set_Min_Size(int new_min_width, int new_min_height)
{
    min_width = new_min_width;
    min_height = new_min_height;
}

void Ov_TW_Drawonable::Set_Visible(bool new_visible)
{
    if (offscreen && !new_visible && visible) {
        // The pixels have to be fetched while the window is still shown. Double buffering goes on
        // first, since that makes the context in Copy_Window_To_Bitmap one on the bitmap and not
        // on the window.
        Set_Double_Buffering(true);
        Copy_Window_To_Bitmap();
    }
    if (!window_handle) {
        visible = new_visible;
        return;
    }
    // The visible flag follows from WM_SHOWWINDOW.
    ShowWindow(window_handle, !new_visible ? SW_HIDE : title_bar ? SW_SHOW : SW_SHOWNOACTIVATE);
}

void Ov_TW_Drawonable::Set_Title_Bar(bool new_title_bar)
{
    title_bar = new_title_bar;
    border_width = new_title_bar ? 2 : 0;
    // Done for a surface without a window too, so that Inquire_Window_Borders already answers for
    // the new style.
    Compute_Window_Style();
    if (window_handle) {
        Destroy_Window();
        Create_Window();
    }
}

void Ov_TW_Drawonable::Set_Owner(Ov_Drawonable* new_owner_surface)
{
    auto* new_owner = static_cast<Ov_TW_Drawonable*>(new_owner_surface);
    if (new_owner == owner || new_owner == this)
        return;
    if (owner)
        std::erase(owner->owned, this);
    owner = new_owner;
    if (owner)
        owner->owned.push_back(this);
    // The owner is given to Windows when a window is made, so a top-level window is made anew. For
    // a child window or an off-screen surface the link is only recorded.
    if (window_handle && !parent_window_handle && !offscreen) {
        Destroy_Window();
        Create_Window();
    }
}

void Ov_TW_Drawonable::Set_Background(const Ov_Style& background)
{
    background_style = background;
    if (window_handle) {
        // TRUE has the background erased as well, and UpdateWindow paints at once instead of
        // waiting for the event loop. An existing bitmap is not refilled here.
        InvalidateRect(window_handle, nullptr, TRUE);
        UpdateWindow(window_handle);
    }
}

void Ov_TW_Drawonable::Beep()
{
    MessageBeep(MB_OK);
}

// [SECTION] Double buffering

void Ov_TW_Drawonable::Set_Double_Buffering(bool on)
{
    // Turning it on makes no bitmap yet; the first Ov_TW_Device_Context or a change of size does.
    if (on) {
        double_buffered = true;
        return;
    }
    double_buffered = false;
    if (offscreen_bitmap) {
        // What was drawn into the bitmap is lost. No device context may still have it selected, or
        // DeleteObject fails.
        DeleteObject(offscreen_bitmap);
        offscreen_bitmap = nullptr;
    }
}

// Fills the new bitmap with the background and copies the old one to its top left corner. Going
// from 100 by 80 to 150 by 60, the 50 new columns show the background and the lowest 20 rows are
// cut off. When the new bitmap cannot be made, the old one stays in use.
bool Ov_TW_Drawonable::Replace_Bitmap(int new_width, int new_height)
{
    HDC display = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(display, new_width, new_height);
    DeleteDC(display);
    if (!bitmap)
        return false;
    HDC target = CreateCompatibleDC(nullptr);
    HGDIOBJ old_target = SelectObject(target, bitmap);
    HGDIOBJ old_brush = SelectObject(target, Background_Brush(target));
    PatBlt(target, 0, 0, new_width, new_height, PATCOPY);
    SelectObject(target, old_brush);
    if (offscreen_bitmap) {
        HDC source = CreateCompatibleDC(nullptr);
        HGDIOBJ old_source = SelectObject(source, offscreen_bitmap);
        BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
        SelectObject(source, old_source);
        DeleteDC(source);
        DeleteObject(offscreen_bitmap);
    }
    // A bitmap can be selected into only one context at a time, so it is taken out here to be free
    // for the next Ov_TW_Device_Context.
    SelectObject(target, old_target);
    DeleteDC(target);
    offscreen_bitmap = bitmap;
    return true;
}

void Ov_TW_Drawonable::Copy_Window_To_Bitmap()
{
    if (!window_handle)
        return;
    HDC window_dc = GetDC(window_handle);
    // Needs double_buffered to be set: otherwise this would be a context of the window again, and
    // the window would be copied onto itself. A missing bitmap is made on the way.
    Ov_TW_Device_Context bitmap(*this);
    if (window_dc && bitmap)
        BitBlt(bitmap.Get(), 0, 0, width, height, window_dc, 0, 0, SRCCOPY);
    ReleaseDC(window_handle, window_dc);
}

// Falls back from the style's brush to the window class's and then to stock white, so that a
// surface with neither style nor window can be cleared too. Callers select the brush and put the
// old one back; they do not delete it.
HBRUSH Ov_TW_Drawonable::Background_Brush(HDC dc)
{
    if (background_style.Is_Valid()) {
        if (HBRUSH brush = background_style.Get_Data()->Get_Brush(dc))
            return brush;
    }
    if (window_handle) {
        if (auto brush = reinterpret_cast<HBRUSH>(GetClassLongA(window_handle, GCL_HBRBACKGROUND)))
            return brush;
    }
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void Ov_TW_Drawonable::Print(std::ostream& stream) const
{
    // A surface without a title prints an empty name, and the pointer in brackets still tells it
    // from the others.
    const char* text = title;
    stream << (text ? text : "") << " (" << static_cast<const void*>(this) << ")";
}
