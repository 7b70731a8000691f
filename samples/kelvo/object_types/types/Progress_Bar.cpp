/*
 * Shows the progress of a long computation in a modal window and handles pending events from
 * inside that computation. Show_Window, Update_Window and Hide_Window are reached through the
 * progress_bar_window pointer, which make_progress_bar sets and cleanup_progress_bar clears. They
 * write the counts to the window's slots, from which the red rectangle's width formula takes its
 * value. Show_Window and Update_Window share last_drawn, which decides when handling events is
 * worth the time.
 */
#include "behaviour_data/Progress_Bar_Service.h"
#include "object_types/types/Progress_Bar.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

constinit Ov_Object Progress_Bar;

namespace {

constexpr int Bar_Width = 250;
constexpr int Bar_Height = 30;
// The longest the window goes without handling events while its bar moves.
constexpr DWORD Redraw_Interval_Ms = 50;

// For a width of 250 with 4 of 10 steps remaining, 250 x 6 / 10 = 150. The product needs 64 bits:
// a total of 10,000,000 already gives 2,500,000,000, beyond a 32-bit int. The clamp answers 0 when
// more remains than the total.
std::int64_t Bar_Pixels(std::int64_t width, std::int64_t remaining, std::int64_t total)
{
    if (total <= 0)
        return width;
    return std::clamp<std::int64_t>(width * (total - remaining) / total, 0, width);
}

int Progress_Bar_Width(Ov_Object& self)
{
    Ov_Object bar = self.Get_Owner(Ov_LENIENT_READ);
    Ov_Object window = bar.Get_Owner(Ov_LENIENT_READ);
    if (!window.Is_Valid())
        return 0;
    return int(Bar_Pixels(Ov_Lenient_Int(bar, Ov_WIDTH), Ov_Lenient_Int(window, Ov_VALUE), Ov_Lenient_Int(window, Ov_VALUE_2)));
}

// Acts on the global window and ignores its argument. The window is kept alive because a running
// computation may still update and hide it.
void Progress_Destroy(Ov_Object)
{
    if (Progress_Bar.Is_Valid())
        Progress_Bar.Set(Ov_VISIBLE, false);
}

Ov_Object_Method::Wrapper progress_destroy_wrapper(Progress_Destroy, "progress_destroy");

// What the window last drew: the red bar's width and the time it handled events.
struct Last_Drawn {
    std::int64_t pixels = 0;
    DWORD at = 0;
};
Last_Drawn last_drawn;

void Handle_Events_Now(std::int64_t pixels)
{
    // Noted before the events run, so the interval counts from the start of handling, and an
    // update made by an event handler is compared with this width.
    last_drawn = {pixels, timeGetTime()};
    Ov_Handle_Events_Once(false);
}

// Remaining starts equal to the total, so a positive total begins with an empty bar. Events are
// handled at once to get the window drawn before the work goes on.
void Show_Window(std::int32_t total)
{
    Progress_Bar.Set(Ov_VALUE, total).Set(Ov_VALUE_2, total).Set(Ov_VISIBLE, true);
    Ov_To_Top(Progress_Bar);
    Ov_Add_Modal_Window(Progress_Bar);
    Handle_Events_Now(Bar_Pixels(Bar_Width, total, total));
}

void Update_Window(std::int32_t remaining)
{
    std::int32_t shown = Ov_Lenient_Int(Progress_Bar, Ov_VALUE);
    // The bar only moves forward: a count equal to or above the one shown is dropped.
    if (remaining >= shown)
        return;
    Progress_Bar.Set(Ov_VALUE, remaining);
    std::int64_t pixels = Bar_Pixels(Bar_Width, remaining, Ov_Lenient_Int(Progress_Bar, Ov_VALUE_2));
    // With a total of 1000, a step is a quarter of a pixel: 997 remaining still gives 0 pixels and
    // 996 gives 1. The unsigned subtraction stays right when the millisecond clock wraps around to
    // 0.
    if (pixels != last_drawn.pixels || timeGetTime() - last_drawn.at >= Redraw_Interval_Ms)
        Handle_Events_Now(pixels);
}

void Hide_Window()
{
    Ov_Remove_Modal_Window(Progress_Bar);
    Progress_Bar.Set(Ov_VISIBLE, false);
}

const Progress_Bar_Window window_procedures{Show_Window, Update_Window, Hide_Window};

Ov_Object Bar_Rectangle(const Ov_Style& line, const Ov_Style& fill)
{
    Ov_Object rectangle = Ov_Rectangle.Create();
    rectangle.Set(Ov_WIDTH, Bar_Width).Set(Ov_HEIGHT, Bar_Height);
    rectangle.Set(Ov_LINE_STYLE, line.To_Wrapper()).Set(Ov_FILL_STYLE, fill.To_Wrapper());
    return rectangle;
}

// The parts lie over one another in the order added: white ground, red bar, then the frame,
// unfilled so that the red shows through. The red rectangle must stay a direct part of the bar,
// and the bar of the window, because the width formula climbs exactly two owners.
Ov_Object Make_Bar()
{
    Ov_Object bar = Ov_Group.Create();
    bar.Set(Ov_WIDTH, Bar_Width).Set(Ov_HEIGHT, Bar_Height);
    bar.Add_Part(Bar_Rectangle(Ov_Style(), Ov_White));
    Ov_Object red = Bar_Rectangle(Ov_Style(), Ov_Red);
    red.Set(Ov_WIDTH, progress_bar_width);
    bar.Add_Part(red);
    bar.Add_Part(Bar_Rectangle(Ov_Line_2, Ov_Style()));
    return bar;
}

}  // namespace

Ov_Formula progress_bar_width(Progress_Bar_Width, "progress_bar_width");
const Ov_Object_Method progress_destroy(&progress_destroy_wrapper, Progress_Destroy);

void make_progress_bar()
{
    Ov_Object window = Ov_Window.Create("Progress_Bar");
    window.Set(Ov_TITLE, "Progress").Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    // Both slots are created here, since Show_Window and Update_Window set them without the flag
    // that allows creation.
    window.Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE).Set(Ov_VALUE_2, 10, Ov_SET_MAY_CREATE);
    window.Set(Ov_VISIBLE, false).Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(progress_destroy));
    window.Set(Ov_WIDTH, Ov_Width_Of_Parts.Persistent_Constraint());
    window.Set(Ov_HEIGHT, Ov_Height_Of_Parts.Persistent_Constraint());
    window.Set(Ov_LAYOUT, Ov_Vertical_Layout, Ov_SET_MAY_CREATE);
    window.Set(Ov_TOP_OFFSET, 10).Set(Ov_BOTTOM_OFFSET, 10).Set(Ov_LEFT_OFFSET, 10).Set(Ov_RIGHT_OFFSET, 10);
    window.Set(Ov_V_SPACING, 10).Set(Ov_H_ALIGN, Ov_Value(Ov_LEFT_ALIGN));
    Ov_Object working = Ov_Text.Create();
    working.Set(Ov_TEXT, "Working...").Set(Ov_FONT, Ov_Font(0, true, false, false, 2).To_Wrapper());
    window.Add_Part(working);
    window.Add_Part(Make_Bar());
    Progress_Bar = window;
    last_drawn = {};
    // Installed last, because the procedures work on Progress_Bar and last_drawn, which have to be
    // ready by then.
    progress_bar_window = &window_procedures;
}

void cleanup_progress_bar()
{
    // Cleared only while it still points to this window's procedures, so that another window
    // installed since is left in place.
    if (progress_bar_window == &window_procedures)
        progress_bar_window = nullptr;
    if (Progress_Bar.Is_Valid()) {
        // The window may still be shown at this point; it leaves the modal list before it is
        // destroyed, so that the list keeps no dead window.
        Ov_Remove_Modal_Window(Progress_Bar);
        Progress_Bar.Destroy();
    }
    Progress_Bar = Ov_Object();
}
