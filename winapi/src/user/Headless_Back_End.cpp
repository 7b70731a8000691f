/*
 * Answers the back end's questions from memory: the screen size comes from the GDI's screen, and a
 * displayed pixel is read from the window's own buffer.
 */
#include "user/Headless_Back_End_internal.h"

#include "gdi/gdi_internal.h"
#include "user/Message_Queue_internal.h"
#include "user/Window_Surface_internal.h"
#include "user/Window_internal.h"

namespace user {

SIZE Headless_Back_End::Screen_Size() const
{
    const gdi::Pixel_Buffer& screen = gdi::Screen();
    return SIZE{screen.Width(), screen.Height()};
}

void Headless_Back_End::Wait(Thread_Queue& queue, std::optional<Steady_Clock::time_point> deadline)
{
    // Wake keeps its empty base version in this class, so ending the wait early is left to the
    // queue itself.
    queue.Wait_Until(deadline);
}

std::optional<COLORREF> Headless_Back_End::Displayed_Pixel(HWND__& top, int x, int y)
{
    return Surface_Pixel(top, x, y);
}

std::optional<COLORREF> Surface_Pixel(HWND__& top, int x, int y)
{
    gdi::Pixel_Buffer* pixels = top.surface ? top.surface->Pixels() : nullptr;
    if (!pixels || !pixels->Contains(x, y))
        return std::nullopt;
    return gdi::Colorref_From_Pixel(pixels->Get(x, y));
}

}  // namespace user
