#pragma once

// Internal to winapi: the back end without a display. The screen is the GDI's headless
// screen; windows live only in memory and input comes from the tests.

#include "user/Back_End_internal.h"

namespace user {

class Headless_Back_End final : public Back_End {
public:
    const char* Name() const override { return "headless"; }
    bool Is_Display() const override { return false; }
    SIZE Screen_Size() const override;
    void Wait(Thread_Queue& queue, std::optional<Steady_Clock::time_point> deadline) override;
    std::optional<COLORREF> Displayed_Pixel(HWND__& top, int x, int y) override;
};

// The pixel a top-level window's buffer holds at a client point, if it has one there.
std::optional<COLORREF> Surface_Pixel(HWND__& top, int x, int y);

}  // namespace user
