// The SDL back end on a display. These tests run under a virtual X server through the
// ctest test winapi_sdl_under_xvfb, which sets WINAPI_SDL_TESTS; elsewhere they skip.

#include "User_Test_Window.h"
#include "Timer_Wake.h"

#include <gmock/gmock.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

using namespace user_test;
using ::testing::ElementsAre;

namespace {

using timer_wake::Process_Cpu_Seconds;
using timer_wake::waiting_thread;
using timer_wake::Wake_Waiting_Thread;

// Checks the back end against SDL itself: window state is read through SDL calls, and input is
// pushed into SDL's event queue as if the display had sent it. A pushed event names its target by
// the display window id, and becomes window messages once the test dispatches. Text crosses
// between CP932 on the program's side and UTF-8 on SDL's. The fixture prepares the window system
// itself and skips the tests unless the environment asks for them.
constexpr COLORREF painted_red = RGB(255, 0, 0);
constexpr COLORREF painted_white = RGB(255, 255, 255);

// Goes through the id rather than a stored pointer; SDL answers null for an id it has no window
// for.
SDL_Window* Native(HWND window)
{
    return SDL_GetWindowFromID(Winapi_Display_Window_Id(window));
}

// Only queues the event; nothing reaches the window until messages are dispatched. The click count
// is the caller's, so a double click needs no timing.
void Push_Button(HWND window, bool down, int clicks, int x, int y)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = Winapi_Display_Window_Id(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = Uint8(clicks);
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Fills in the scancode alone. The key symbol and modifier state stay zero, so the character for
// Ctrl+C has to come from the scancode and the earlier event of the Ctrl key.
void Push_Key(HWND window, SDL_Scancode key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = Winapi_Display_Window_Id(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
}

}  // namespace

class UserSdl : public User_Test {
protected:
    // Replaces the base set-up without calling it, so the reset, the empty log, the cleared
    // handler and the window class are all seen to here. Both the skip and a failed ASSERT leave
    // the function at once and keep the test body from running, so no window is made without a
    // display.
    void SetUp() override
    {
        if (!std::getenv("WINAPI_SDL_TESTS"))
            GTEST_SKIP() << "the SDL back end is tested under xvfb-run (ctest winapi_sdl_under_xvfb)";
        ASSERT_STREQ(Winapi_Back_End_Name(), "sdl") << "no display back end under the virtual X server";
        Winapi_Reset_Window_System();
        Log().clear();
        Current_Handler() = nullptr;
        Register(Class_Name, CS_DBLCLKS);
    }
};

TEST_F(UserSdl, ATopLevelWindowAppearsWithItsClientSizeDrawsAndIsReadBack)
{
    HWND window = Top_Level(50, 60, 200, 150);
    SDL_Window* native = Native(window);
    ASSERT_NE(native, nullptr);
    int width = 0, height = 0;
    SDL_GetWindowSize(native, &width, &height);
    // The SDL window covers the client area only: 200 - 8 = 192 by 150 - 27 = 123.
    EXPECT_EQ(width, 192);
    EXPECT_EQ(height, 123);
    EXPECT_FALSE(SDL_GetWindowFlags(native) & SDL_WINDOW_HIDDEN);

    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(painted_red);
    HGDIOBJ old = SelectObject(dc, brush);
    PatBlt(dc, 10, 10, 20, 20, PATCOPY);
    // The brush must be out of the device context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(brush);
    ReleaseDC(window, dc);
    COLORREF shown = 0;
    // The square covers 10 to 29 both ways, so 15, 15 lies inside it and 100, 100 on the untouched
    // background.
    ASSERT_TRUE(Winapi_Display_Pixel(window, 15, 15, &shown));  // presented, then read back
    EXPECT_EQ(shown, painted_red);
    ASSERT_TRUE(Winapi_Display_Pixel(window, 100, 100, &shown));
    EXPECT_EQ(shown, painted_white);

    // Four bytes of CP932, two characters, must reach SDL as six bytes of UTF-8.
    SetWindowTextA(window, "\x93\xfa\x96\x7b");
    EXPECT_STREQ(SDL_GetWindowTitle(native), "\xE6\x97\xA5\xE6\x9C\xAC");
    ShowWindow(window, SW_HIDE);
    EXPECT_TRUE(SDL_GetWindowFlags(native) & SDL_WINDOW_HIDDEN);
    // Read while the window still exists, since the id is needed after the handle is dead.
    const DWORD id = Winapi_Display_Window_Id(window);
    DestroyWindow(window);
    EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
}

TEST_F(UserSdl, ASyntheticClickArrivesAsTheRightMessages)
{
    HWND window = Top_Level(50, 60, 200, 150);
    // Counts 1 to 4 stand for four quick clicks. Even counts become double clicks and odd ones
    // plain presses, so the third starts a new pair. This relies on the class having CS_DBLCLKS.
    for (int clicks = 1; clicks <= 4; ++clicks) {
        Push_Button(window, true, clicks, 10, 20);
        Push_Button(window, false, clicks, 10, 20);
    }
    Dispatch_All();
    EXPECT_THAT(Messages_Of(window, {WM_SETCURSOR, WM_MOUSEMOVE}),
                ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDOWN,
                            WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
    const Seen down = Seen_Of(WM_LBUTTONDOWN).at(0);
    EXPECT_EQ(down.X(), 10);
    EXPECT_EQ(down.Y(), 20);
}

TEST_F(UserSdl, KeysAndTypedTextFromTheDisplayBecomeKeyAndCharacterMessages)
{
    HWND window = Top_Level(50, 60, 200, 150);
    Push_Key(window, SDL_SCANCODE_LCTRL, true);
    Push_Key(window, SDL_SCANCODE_C, true);
    Push_Key(window, SDL_SCANCODE_C, false);
    Push_Key(window, SDL_SCANCODE_LCTRL, false);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = Winapi_Display_Window_Id(window);
    std::strcpy(typed.text.text, "\xE6\x97\xA5");  // 日
    SDL_PushEvent(&typed);
    Dispatch_All();
    std::vector<WPARAM> characters;
    for (const Seen& seen : Seen_Of(WM_CHAR))
        characters.push_back(seen.wparam);
    // Ctrl+C gives the control character 3 ('C' is 0x43, and 0x43 & 0x1F = 3). The typed character
    // takes two bytes in CP932 and arrives as two WM_CHAR messages, lead byte first.
    EXPECT_THAT(characters, ElementsAre(3, 0x93, 0xFA));
    // Index 0 is the Ctrl key itself.
    EXPECT_EQ(Seen_Of(WM_KEYDOWN).at(1).wparam, WPARAM('C'));
}

TEST_F(UserSdl, TheWaitSleepsOnTheDisplayAndWakesForTheTimer)
{
    Top_Level(50, 60, 200, 150);
    // Set before the timer starts, because the callback runs on another thread and needs to know
    // whom to wake.
    waiting_thread = GetCurrentThreadId();
    const double cpu_before = Process_Cpu_Seconds();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_NE(timeSetEvent(1000, 0, Wake_Waiting_Thread, 0, TIME_ONESHOT), 0u);
    MSG message;
    int wakes = 0;
    // Filters on WM_USER, so the new window's other messages stay queued; WaitMessage must not
    // keep returning for those.
    while (!PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_REMOVE)) {
        WaitMessage();
        ++wakes;
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(990));
    // Asleep until the timer's message: the wait returns for a few messages of the new
    // window at most, not over and over. The processor time only has to tell a sleep from
    // a second of busy waiting; a loaded machine adds some to a sleep, never half a second.
    EXPECT_LT(wakes, 50) << "the wait returned without a new message";
    // Counts the whole process, so a helper thread that spins would show up as well.
    EXPECT_LT(Process_Cpu_Seconds() - cpu_before, 0.5) << "seconds of processor time while waiting";
}

TEST_F(UserSdl, ClipboardTextIsUtf8OnTheDisplay)
{
    const char cp932[] = "\x93\xfa\x96\x7b abc";
    // sizeof includes the final null, which CF_TEXT needs to mark its end.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof cp932);
    std::memcpy(GlobalLock(block), cp932, sizeof cp932);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // On success the clipboard owns the block, which is why the test does not free it.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    char* shown = SDL_GetClipboardText();
    EXPECT_STREQ(shown, "\xE6\x97\xA5\xE6\x9C\xAC abc");
    SDL_free(shown);

    SDL_SetClipboardText("\xEF\xBD\xB1 \xF0\x9F\x98\x80 z");  // half-width A, an emoji CP932 lacks, z
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE text = GetClipboardData(CF_TEXT);
    ASSERT_NE(text, nullptr);
    // The half-width letter becomes one byte. The emoji has no CP932 form and is dropped, leaving
    // the spaces on both sides of it.
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "\xB1  z");
    GlobalUnlock(text);
    CloseClipboard();
}

TEST_F(UserSdl, CursorsMadeFromPlanesAreShown)
{
    Top_Level(50, 60, 200, 150);
    // One bit per pixel: 32 / 8 = 4 bytes a row for 32 rows. AND 1 with XOR 0 leaves the screen as
    // it is, so the cursor starts out fully transparent.
    std::vector<BYTE> and_plane(4 * 32, 0xFF), xor_plane(4 * 32, 0x00);
    // In the first byte the left four pixels get AND 0 and XOR 1, which is white; the other four
    // stay transparent.
    and_plane[0] = 0x0F;
    xor_plane[0] = 0xF0;
    HCURSOR cursor = CreateCursor(nullptr, 0, 0, 32, 32, and_plane.data(), xor_plane.data());
    SetCursor(cursor);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    SDL_Cursor* shown = SDL_GetCursor();
    EXPECT_NE(shown, nullptr);
    EXPECT_NE(shown, SDL_GetDefaultCursor());
    DestroyCursor(cursor);
    // Destroying the cursor in use must also clear it as the current one.
    EXPECT_EQ(GetCursor(), nullptr);
}
