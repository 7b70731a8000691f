#pragma once

// Test helpers for the window system: a fixture on the headless back end that starts each
// test afresh, a window class whose procedure records every message (and lets a test answer
// some of them), and a message pump.

#include <windows.h>
#include <winapi_testing.h>

#include <gtest/gtest.h>

#include "Winapi_Test_State.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace user_test {

struct Seen {
    HWND window;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;

    int X() const { return GET_X_LPARAM(lparam); }
    int Y() const { return GET_Y_LPARAM(lparam); }
};

inline std::vector<Seen>& Log()
{
    static std::vector<Seen> log;
    return log;
}

// A test's own answer to a message: a result stops the default processing.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline Handler& Current_Handler()
{
    static Handler handler;
    return handler;
}

inline LRESULT CALLBACK Recording_Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    Log().push_back(Seen{window, message, wparam, lparam});
    if (Current_Handler()) {
        if (std::optional<LRESULT> answer = Current_Handler()(window, message, wparam, lparam))
            return *answer;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

inline constexpr const char* Class_Name = "Test_Window";
inline constexpr const char* Plain_Class_Name = "Test_Window_Without_Double_Clicks";

// The messages logged for `window` (NULL: every window), in order, without those in `ignored`.
inline std::vector<UINT> Messages_Of(HWND window, std::vector<UINT> ignored = {WM_SETCURSOR})
{
    std::vector<UINT> messages;
    for (const Seen& seen : Log()) {
        if ((!window || seen.window == window) &&
            std::find(ignored.begin(), ignored.end(), seen.message) == ignored.end())
            messages.push_back(seen.message);
    }
    return messages;
}

// The logged messages of one kind.
inline std::vector<Seen> Seen_Of(UINT message)
{
    std::vector<Seen> found;
    for (const Seen& seen : Log()) {
        if (seen.message == message)
            found.push_back(seen);
    }
    return found;
}

// Retrieves, translates and dispatches until nothing is waiting; returns how many messages.
inline int Dispatch_All()
{
    int count = 0;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            break;
        TranslateMessage(&message);
        DispatchMessageA(&message);
        if (++count > 10000)
            ADD_FAILURE() << "the queue never empties";
    }
    return count;
}

class User_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ov_test::Start_Headless_Window_System());
        Log().clear();
        Current_Handler() = nullptr;
        Register(Class_Name, CS_DBLCLKS);
        Register(Plain_Class_Name, 0);
    }

    void TearDown() override
    {
        Current_Handler() = nullptr;
        ov_test::Finish_Window_System();
        Log().clear();
    }

    static void Register(const char* name, UINT style)
    {
        WNDCLASSA record{};
        record.style = style;
        record.lpfnWndProc = Recording_Procedure;
        record.hInstance = GetModuleHandleA(nullptr);
        record.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        record.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        record.lpszClassName = name;
        ASSERT_NE(RegisterClassA(&record), 0);
    }

    // A visible top-level window with a caption and a sizing frame (borders 4 and 23), its
    // messages so far dispatched and forgotten.
    static HWND Top_Level(int x = 100, int y = 100, int width = 200, int height = 150,
                          DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                          const char* class_name = Class_Name)
    {
        HWND window = CreateWindowExA(0, class_name, "Top", style, x, y, width, height, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(window, nullptr);
        Dispatch_All();
        Log().clear();
        return window;
    }

    // A visible child window.
    static HWND Child(HWND parent, int x, int y, int width, int height, DWORD style = WS_CHILD | WS_VISIBLE,
                      const char* class_name = Class_Name)
    {
        HWND window = CreateWindowExA(0, class_name, "Child", style, x, y, width, height, parent, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(window, nullptr);
        Dispatch_All();
        Log().clear();
        return window;
    }
};

}  // namespace user_test
