// The window system's controls for tests (winapi_testing.h).

#include "mmsystem/Timer_Service_internal.h"
#include "user/Back_End_internal.h"
#include "user/Cp932_internal.h"
#include "user/Cursor_internal.h"
#include "user/Fresh_Start_internal.h"
#include "user/Input_internal.h"
#include "user/Message_Queue_internal.h"
#include "user/Window_Class_internal.h"
#include "user/Window_Placement_internal.h"
#include "user/Window_internal.h"

#include <winapi_testing.h>

namespace {

// Lets a test play the user: it injects mouse, key and text input, resizes, moves and closes
// windows, reads back displayed pixels and puts the window system into its starting state. Input
// takes the same way as the display's, through an Input_Event given to Inject. Positions given
// inside a window are turned into screen coordinates first, since mouse events carry those.
// Resizing, moving and closing act only on top-level windows of the caller and do nothing for
// others.
void Inject_Mouse(user::Input_Event::Kind kind, int button, bool down, POINT screen)
{
    user::Current_Back_End();
    user::Input_Event event;
    event.kind = kind;
    event.button = UINT(button);
    event.down = down;
    event.point = screen;
    user::Inject(event);
}

POINT Screen_Point(HWND window, int x, int y)
{
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

// Null for child windows as well as unknown ones, since a user can only drag, size or close a
// top-level window.
HWND__* Own_Top_Level(HWND window)
{
    HWND__* found = user::Find_Own_Window(window);
    return found && found->Is_Top_Level() ? found : nullptr;
}

}  // namespace

// [SECTION] Window system

BOOL Winapi_Use_Headless_Back_End()
{
    return user::Choose_Headless();
}

const char* Winapi_Back_End_Name()
{
    return user::Current_Back_End().Name();
}

void Winapi_Reset_Window_System()
{
    mmsystem::Kill_All_Timers();
    // Walks a copy, because each destroyed window leaves the desktop's list. Windows it owned stay
    // valid and merely lose their owner, so the later entries of the copy can still be used.
    for (HWND__* top : std::vector<HWND__*>(user::Desktop().children))
        user::Destroy_Without_Messages(*top);
    user::For_Each_Queue([](user::Thread_Queue& queue) {
        queue.Clear();
        queue.last_time = 0;
        queue.last_position = 0;
    });
    // Classes go only after the windows, because destroying a window still lowers the count in its
    // class.
    user::Forget_All_Classes();
    user::Reset_Input();
    user::Reset_Cursors();
    user::Reset_Clipboard();
    user::Reset_Message_Boxes();
}

// [SECTION] Injected input

void Winapi_Inject_Mouse_Move(int screen_x, int screen_y)
{
    // The button and its state mean nothing for a move, so they are 0 and false.
    Inject_Mouse(user::Input_Event::Kind::Mouse_Move, 0, false, POINT{screen_x, screen_y});
}

void Winapi_Inject_Mouse_Button(int button, BOOL down, int screen_x, int screen_y)
{
    // The button is a virtual key such as VK_LBUTTON, as in the events made from the display's
    // input.
    Inject_Mouse(user::Input_Event::Kind::Mouse_Button, button, down, POINT{screen_x, screen_y});
}

void Winapi_Inject_Mouse_Move_In(HWND window, int x, int y)
{
    Inject_Mouse(user::Input_Event::Kind::Mouse_Move, 0, false, Screen_Point(window, x, y));
}

void Winapi_Inject_Mouse_Button_In(HWND window, int button, BOOL down, int x, int y)
{
    Inject_Mouse(user::Input_Event::Kind::Mouse_Button, button, down, Screen_Point(window, x, y));
}

void Winapi_Inject_Key(BYTE virtual_key, BOOL down)
{
    user::Current_Back_End();
    user::Input_Event event;
    event.kind = user::Input_Event::Kind::Key;
    event.virtual_key = virtual_key;
    event.down = down;
    user::Inject(event);
}

void Winapi_Inject_Text(const char* utf8)
{
    if (!utf8)
        return;
    user::Current_Back_End();
    // One event per CP932 byte, so a two-byte character makes two. ASCII characters are typed this
    // way too, without any key event.
    for (const char byte : user::Cp932_From_Utf8(utf8)) {
        user::Input_Event event;
        event.kind = user::Input_Event::Kind::Char;
        event.character = BYTE(byte);
        user::Inject(event);
    }
}

// The size is that of the client area; the frame comes on top of it.
void Winapi_User_Resize(HWND window, int client_width, int client_height)
{
    if (HWND__* top = Own_Top_Level(window))
        user::Resize_By_User(*top, client_width, client_height);
}

void Winapi_User_Move(HWND window, int x, int y)
{
    if (HWND__* top = Own_Top_Level(window))
        user::Move_By_User(*top, x, y);
}

void Winapi_User_Close(HWND window)
{
    // The same command as the display's close button sends, so the program's procedure may refuse
    // it.
    if (HWND__* top = Own_Top_Level(window))
        user::Send(*top, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// [SECTION] What the user sees and hears

BOOL Winapi_Display_Pixel(HWND window, int x, int y, COLORREF* color)
{
    HWND__* found = user::Find_Own_Window(window);
    if (!found || found->Is_Desktop() || !color)
        return FALSE;
    HWND__& top = user::Top_Level_Of(*found);
    // Only the top-level window has pixels, so a child's point is shifted by the child's place in
    // that surface: 3, 4 in a child at 10, 20 reads 13, 24.
    const POINT in_window = user::Client_Origin_In_Surface(*found);
    user::Current_Back_End().Pump();
    const std::optional<COLORREF> shown =
        user::Current_Back_End().Displayed_Pixel(top, x + in_window.x, y + in_window.y);
    // The caller's colour is left as it was when there is no pixel to show.
    if (!shown)
        return FALSE;
    *color = *shown;
    return TRUE;
}

DWORD Winapi_Display_Window_Id(HWND window)
{
    HWND__* found = user::Find_Own_Window(window);
    if (!found || found->Is_Desktop())
        return 0;
    // A child window gives the id of the top-level window that holds it.
    return user::Current_Back_End().Native_Window_Id(user::Top_Level_Of(*found));
}
