#pragma once

// The progress bar of long computations: the learner shows it while it learns and suspends
// it while it searches for predicates, and the descriptions update it. The count of nested
// shows is kept here; the window is the object types' ("Working...", object_types/
// Progress_Bar.h), which they install in progress_bar_window when they build it and take out
// when they destroy it.
//
// Showing raises the nesting count and hiding lowers it; only the outermost show and hide
// (count 0 before the show, 1 at the hide) reach the window. A suspended bar has the count
// 2, so that nested shows and hides do nothing visible, until it is restored. The bar is at
// top level when the count is 1. Without a window the operations keep the count only.

#include <cstdint>

void show_progress_bar(std::int32_t total);
// Lowers the count (never below 0) and gives the new count; the outermost hide hides the
// window.
std::int32_t hide_progress_bar();
// Sets the count to 2 and gives the count it had.
std::int32_t suspend_progress_bar();
void restore_progress_bar(std::int32_t count);
bool progress_bar_at_top_level();
// Hands the remaining count to the window, which fills its bar (never emptying it).
void update_progress_bar(std::int32_t remaining);
// What the operations keep, for checks: the nesting count and the last remaining count.
std::int32_t progress_bar_nesting();
std::int32_t progress_bar_remaining();

// The window side of the progress bar; no window while null.
struct Progress_Bar_Window {
    void (*show)(std::int32_t total);       // the outermost show
    void (*update)(std::int32_t remaining);  // every update
    void (*hide)();                          // the outermost hide
};
extern const Progress_Bar_Window* progress_bar_window;

// The progress bar suspended for the life of the scope (while nested work would show it),
// restored on every way out.
class Suspended_Progress_Bar {
public:
    Suspended_Progress_Bar() : saved(suspend_progress_bar()) {}
    ~Suspended_Progress_Bar() { restore_progress_bar(saved); }
    Suspended_Progress_Bar(const Suspended_Progress_Bar&) = delete;
    Suspended_Progress_Bar& operator=(const Suspended_Progress_Bar&) = delete;

private:
    std::int32_t saved;
};
