/*
 * Tracks nested shows in one shared counter, which decides whether a show or hide reaches the
 * installed window; updates bypass it.
 */
#include "behaviour_data/Progress_Bar_Service.h"

namespace {

std::int32_t progress_nesting = 0;
std::int32_t progress_remaining = 0;

}  // namespace

const Progress_Bar_Window* progress_bar_window = nullptr;

void show_progress_bar(std::int32_t total)
{
    progress_remaining = total;
    // The increment stands first, so the count rises even without a window.
    if (progress_nesting++ == 0 && progress_bar_window)
        progress_bar_window->show(total);
}

std::int32_t hide_progress_bar()
{
    if (progress_nesting == 1 && progress_bar_window)
        progress_bar_window->hide();
    // A hide without its show leaves the count at 0, so that the next show still shows.
    if (progress_nesting > 0)
        --progress_nesting;
    return progress_nesting;
}

std::int32_t suspend_progress_bar()
{
    std::int32_t saved = progress_nesting;
    // From 2, a nested show gives 3 and its hide 2 again, missing the 0 and 1 tested above.
    progress_nesting = 2;
    return saved;
}

void restore_progress_bar(std::int32_t count)
{
    // Overwrites the count, so nested suspensions must be restored in reverse order.
    progress_nesting = count;
}

bool progress_bar_at_top_level()
{
    return progress_nesting == 1;
}

void update_progress_bar(std::int32_t remaining)
{
    progress_remaining = remaining;
    if (progress_bar_window)
        progress_bar_window->update(remaining);
}

std::int32_t progress_bar_nesting()
{
    return progress_nesting;
}

std::int32_t progress_bar_remaining()
{
    return progress_remaining;
}
