#pragma once

// Test helpers of the drawing surface, the window procedure and the event wait: a fixture
// on the headless window system that makes the root surface afresh for each test, an event
// handler that records what it hears, and pictures of a window's pixels.

#include <windows.h>
#include <winapi_testing.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Image_Test_Support.h"
#include "Ov_Test_Support.h"
#include "Winapi_Test_State.h"
#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Input_Event.h"
#include "platform_windows/Ov_Style.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "platform_windows/Ov_TW_Window_Proc.h"

namespace surface_test {

using image_test::Black;
using image_test::White;

// One report of a surface to its handler.
struct Notice {
    Notice(std::string kind, Ov_Drawonable* surface, int a = 0, int b = 0, int c = 0, int d = 0,
           Ov_Input_Char input_char = {})
        : kind(std::move(kind)), surface(surface), a(a), b(b), c(c), d(d), input_char(input_char)
    {
    }

    std::string kind;  // "iconify", "borders", "destroy", "configure", "exposure", "input"
    Ov_Drawonable* surface;
    int a, b, c, d;            // the report's numbers (input: x, y)
    Ov_Input_Char input_char;  // input only
};

class Recording_Handler : public Ov_Drawonable_Event_Handler {
public:
    void Iconify_Notify(Ov_Drawonable* surface, bool iconified) override
    {
        notices.push_back({"iconify", surface, iconified});
    }
    void Border_Size_Notify(Ov_Drawonable* surface, int left, int top, int right, int bottom) override
    {
        notices.push_back({"borders", surface, left, top, right, bottom});
    }
    void Destroy_Notify(Ov_Drawonable* surface) override { notices.push_back({"destroy", surface}); }
    void Configure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) override
    {
        notices.push_back({"configure", surface, left, top, width, height});
    }
    void Exposure_Notify(Ov_Drawonable* surface, int left, int top, int width, int height) override
    {
        notices.push_back({"exposure", surface, left, top, width, height});
    }
    void Input_Notify(Ov_Drawonable* surface, Ov_Input_Event& event) override
    {
        notices.push_back({"input", surface, event.x, event.y, 0, 0, event.input_char});
    }

    // The notices of one kind, in order.
    std::vector<Notice> Of(const std::string& kind) const
    {
        std::vector<Notice> found;
        for (const Notice& notice : notices)
            if (notice.kind == kind)
                found.push_back(notice);
        return found;
    }
    // The input characters heard, in their long form.
    std::vector<std::string> Inputs() const
    {
        std::vector<std::string> names;
        for (const Notice& notice : Of("input"))
            names.push_back(notice.input_char.As_Long_String());
        return names;
    }

    std::vector<Notice> notices;
};

class Surface_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ov_test::Start_Headless_Window_System());
        root = static_cast<Ov_TW_Drawonable*>(Ov_Get_Root_Drawonable(nullptr));
        Ov_Main_Loop_Running = true;
    }

    void TearDown() override
    {
        for (auto surface = made.rbegin(); surface != made.rend(); ++surface)
            (*surface)->Destroy();
        made.clear();
        Ov_Run_Deferred_Operations();
        root->Destroy();
        ov_test::Finish_Window_System();
        Ov_Main_Loop_Running = true;
    }

    // A visible top-level surface with a title bar (frame 4, top border 23), its first
    // messages dispatched and its first notices forgotten. The fixture destroys it.
    Ov_TW_Drawonable* Top_Level(int left = 100, int top = 100, int width = 40, int height = 30,
                                const Ov_Style& background = Ov_Null_Style, bool title_bar = true)
    {
        auto* surface = static_cast<Ov_TW_Drawonable*>(root->Create(left, top, width, height, "Top", "Icon", true,
                                                                    false, background, false, 0, 0, 0, 0, title_bar,
                                                                    false, false, false, &handler));
        made.push_back(surface);
        Settle();
        return surface;
    }

    // Dispatches every queued message and runs the deferred notices; then forgets the notices.
    void Settle()
    {
        Dispatch_All();
        handler.notices.clear();
    }

    // Dispatches every queued message, one event-wait step after another, without waiting.
    static void Dispatch_All()
    {
        MSG message;
        for (int steps = 0; steps < 1000 && Ov_Main_Loop_Running; ++steps) {
            Ov_Dispatch_Pending_Events();
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
                return;
        }
    }

    // The window's pixels as rows of characters: '#' black, '.' white, '?' anything else.
    static std::vector<std::string> Picture(HWND window, int width, int height)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                COLORREF color = 0;
                if (!Winapi_Display_Pixel(window, x, y, &color))
                    row += ' ';
                else
                    row += color == Black ? '#' : color == White ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The number of black pixels in the window's client area.
    static int Black_Count(HWND window, int width, int height)
    {
        int count = 0;
        for (const std::string& row : Picture(window, width, height))
            count += int(std::count(row.begin(), row.end(), '#'));
        return count;
    }

    Ov_TW_Drawonable* root = nullptr;
    Recording_Handler handler;
    std::vector<Ov_TW_Drawonable*> made;
};

// The fixture with one focused top-level surface of 60 x 40 at (100, 100), its notices
// forgotten.
class One_Window_Test : public Surface_Test {
protected:
    void SetUp() override
    {
        Surface_Test::SetUp();
        surface = Top_Level(100, 100, 60, 40);
        window = surface->Window_Handle();
        SetFocus(window);
        Settle();
    }

    Ov_TW_Drawonable* surface = nullptr;
    HWND window = nullptr;
};

}  // namespace surface_test
