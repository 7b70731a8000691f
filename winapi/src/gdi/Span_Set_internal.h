#pragma once

// Internal to winapi: a set of pixels as horizontal runs, the working shape of every figure
// before it is painted. Shapes build the pixels they cover here (interiors, wide outlines),
// combine them (an interior never repaints its outline) and paint each pixel once, so that
// raster operations such as R2_XORPEN see every pixel of a figure exactly once.
//
// A set lives inside a box (context coordinates, normally what the context may draw on) and
// silently drops everything outside it, so that figures far larger than any surface cost
// only what is visible.

#include "gdi/Recycled_Blocks_internal.h"
#include "gdi/Span_Painter_internal.h"

#include <cstdint>

namespace gdi {

class Span_Set {
public:
    struct Span {
        int y;
        int left;   // [left, right)
        int right;
    };

    // An empty set that keeps only pixels inside `box`.
    explicit Span_Set(const RECT& box) : box_(box) {}

    const RECT& Box() const { return box_; }
    // Adds [left, right) on row y; what lies outside the box is dropped.
    void Add(std::int64_t y, std::int64_t left, std::int64_t right);
    // Adds [left, right) x [top, bottom).
    void Add_Rect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // Adds every pixel of `other`.
    void Add_Set(const Span_Set& other);
    // Removes every pixel of `other`.
    void Subtract(const Span_Set& other);
    // Moves every pixel by (dx, dy), dropping what leaves the box.
    void Offset(int dx, int dy);

    bool Is_Empty() const;
    bool Contains(int x, int y) const;
    // The runs, sorted by row and then from the left, disjoint and not touching.
    const Scratch_Vector<Span>& Spans() const;
    // Paints every run once through `painter`.
    void Paint(const Span_Painter& painter) const;

private:
    // Sorts and merges the runs added since the last call.
    void Normalize() const;

    RECT box_;
    mutable Scratch_Vector<Span> spans_;
    mutable bool normalized_ = true;
};

}  // namespace gdi
