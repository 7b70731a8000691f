// Choosing the back end.

#include "user/Back_End_internal.h"

#include "user/Headless_Back_End_internal.h"
#include "user/Sdl_Back_End_internal.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace user {

namespace {

// Null until a back end is chosen. Both writers hold the choosing mutex and store only after
// seeing null, so the pointer never changes once set.
std::atomic<Back_End*> chosen{nullptr};
std::mutex choosing;

bool Display_Named()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

Back_End& Current_Back_End()
{
    if (Back_End* back_end = chosen.load(std::memory_order_acquire))
        return *back_end;
    std::lock_guard lock(choosing);
    // Another thread may have chosen while this one waited for the lock; without this second look,
    // two back ends could be made.
    if (Back_End* back_end = chosen.load(std::memory_order_acquire))
        return *back_end;
    // Kept to the end of the process: other threads may still wake it while it exits.
    Back_End* made = Display_Named() ? Make_Sdl_Back_End() : nullptr;
    if (!made)
        made = new Headless_Back_End;
    chosen.store(made, std::memory_order_release);
    return *made;
}

Back_End* Chosen_Back_End()
{
    return chosen.load(std::memory_order_acquire);
}

bool Choose_Headless()
{
    std::lock_guard lock(choosing);
    // An earlier headless choice also counts as success; false means a display is already in use.
    if (Back_End* back_end = chosen.load(std::memory_order_acquire))
        return !back_end->Is_Display();
    chosen.store(new Headless_Back_End, std::memory_order_release);
    return true;
}

}  // namespace user

BOOL Winapi_Display_Present()
{
    return user::Current_Back_End().Is_Display();
}
