#pragma once

// Ov_Window_Change: the work a window has pending for the next update: flags naming what
// must happen to its drawing surface, and the area of its client area to redraw. Every
// window (not the prototype) has one, made by its create or copy demon and kept in its
// ~TODO~ slot as an untyped pointer that the object system neither copies nor frees; its
// destroy demon deletes it.
//
// Changed windows wait on one first-in first-out list, oldest first, so that windows are
// drawn in the order in which they first changed. Areas are in the window's client
// coordinates; an area is empty when its width or height is 0.

#include <cstdint>
#include <memory>
#include <vector>

#include "objects/Ov_Object.h"

class Ov_Drawn_Boxes;
class Ov_Prev_State;

// One graphical part of a window as the window's last redraw met it: the part's record and
// the record in its ~PREV_STATE~ then (null for none).
struct Ov_Drawn_Part {
    const Ov_Object_Data* part;
    Ov_Prev_State* record;
};

// Flags of the pending work.
inline constexpr std::int32_t Ov_MAKE_SURFACE = 0x1;
inline constexpr std::int32_t Ov_DESTROY_SURFACE = 0x2;
inline constexpr std::int32_t Ov_REDRAW_AREA = 0x4;
inline constexpr std::int32_t Ov_REPARENT_SURFACE = 0x8;  // not supported
inline constexpr std::int32_t Ov_VISIBILITY_CHANGED = 0x10;
inline constexpr std::int32_t Ov_POSITION_CHANGED = 0x20;
inline constexpr std::int32_t Ov_SIZE_CHANGED = 0x40;
inline constexpr std::int32_t Ov_TITLE_CHANGED = 0x80;
inline constexpr std::int32_t Ov_ICON_TITLE_CHANGED = 0x100;
inline constexpr std::int32_t Ov_TITLE_BAR_CHANGED = 0x200;
inline constexpr std::int32_t Ov_BACKGROUND_CHANGED = 0x400;
inline constexpr std::int32_t Ov_MIN_SIZE_CHANGED = 0x800;
inline constexpr std::int32_t Ov_MAX_SIZE_CHANGED = 0x1000;
inline constexpr std::int32_t Ov_ICONIFIED_CHANGED = 0x2000;
inline constexpr std::int32_t Ov_CURSOR_CHANGED = 0x8000;

struct Ov_Window_Change {
    explicit Ov_Window_Change(const Ov_Object& window);
    ~Ov_Window_Change();
    Ov_Window_Change(const Ov_Window_Change&) = delete;
    Ov_Window_Change& operator=(const Ov_Window_Change&) = delete;

    // Whether the record is on the changed-window list.
    bool Is_Listed() const;
    // Adds the flags and puts the record on the list (when it is not there yet).
    void Add_Flags(std::int32_t added);

    // The record in the window's ~TODO~ (read without dependency), or null.
    static Ov_Window_Change* Of(const Ov_Object& window);

    Ov_Object window;
    std::int32_t flags = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    Ov_Window_Change* older = nullptr;
    Ov_Window_Change* newer = nullptr;
    // The window's parts in drawing order as its last redraw met them, and the count of
    // records made and deleted then (Ov_Redraw.cpp).
    std::vector<Ov_Drawn_Part> drawn_parts;
    std::uint64_t drawn_generation = 0;
    // The parts of drawn_parts found by where they lie, made on the first redraw
    // (Ov_Drawn_Boxes_internal.h).
    std::unique_ptr<Ov_Drawn_Boxes> drawn_boxes;
};

// Puts the record at the newest end of the changed-window list unless it is on it.
void Ov_Note_Window_Changed(Ov_Window_Change* record);
// Puts the record on the list right behind `earlier` (which must be on it), taking it off
// its old place first: so that it is taken right after that record.
void Ov_Note_Window_Changed_After(Ov_Window_Change* record, Ov_Window_Change* earlier);
// Takes the record off the list when it is on it; both links end cleared.
void Ov_Unlink_Window_Change(Ov_Window_Change* record);
// Merges the area into the record's pending area: their bounding rectangle, or the area
// itself when the pending area is empty.
void Ov_Merge_Window_Area(Ov_Window_Change* record, int left, int top, int width, int height);
// Takes the oldest record off the list and gives it; null when the list is empty.
Ov_Window_Change* Ov_Take_Oldest_Window_Change();
// Whether no window waits on the list.
bool Ov_No_Window_Changed();
