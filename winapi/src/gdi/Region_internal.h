#pragma once

// Internal to winapi: an area of the plane as y-x banded rectangles, the shape Windows
// gives its regions. Rectangles are [left, right) x [top, bottom); they are disjoint,
// sorted by top then left, every rectangle of a band shares its top and bottom, and no two
// touching bands hold the same spans (they are merged).

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace gdi {

// The rectangles of a region. Most regions are one rectangle (a clip, a window's area), and
// contexts copy and combine them at every drawing call: one rectangle is kept inline,
// without a heap block.
class Rect_List {
public:
    Rect_List() = default;
    Rect_List(const Rect_List& other) { Copy_From(other); }
    Rect_List& operator=(const Rect_List& other)
    {
        if (this != &other) {
            size_ = 0;
            Copy_From(other);
        }
        return *this;
    }
    Rect_List(Rect_List&& other) noexcept { Take_From(other); }
    Rect_List& operator=(Rect_List&& other) noexcept
    {
        if (this != &other)
            Take_From(other);
        return *this;
    }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    RECT* begin() { return Data(); }
    RECT* end() { return Data() + size_; }
    const RECT* begin() const { return Data(); }
    const RECT* end() const { return Data() + size_; }
    RECT& operator[](std::size_t i) { return Data()[i]; }
    const RECT& operator[](std::size_t i) const { return Data()[i]; }
    const RECT& front() const { return Data()[0]; }
    void clear() { size_ = 0; }
    void push_back(const RECT& rect)
    {
        if (size_ == capacity_)
            Grow();
        Data()[size_++] = rect;
    }
    // Keeps the rectangles for which `keep` is true, in order.
    template <class Keep>
    void keep_if(Keep keep)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size_; ++i)
            if (keep(Data()[i]))
                Data()[kept++] = Data()[i];
        size_ = kept;
    }

private:
    RECT* Data() { return heap_ ? heap_.get() : &single_; }
    const RECT* Data() const { return heap_ ? heap_.get() : &single_; }
    void Grow()
    {
        std::size_t capacity = capacity_ * 2;
        auto grown = std::make_unique<RECT[]>(capacity);
        std::copy(begin(), end(), grown.get());
        heap_ = std::move(grown);
        capacity_ = capacity;
    }
    void Copy_From(const Rect_List& other)
    {
        for (const RECT& rect : other)
            push_back(rect);
    }
    void Take_From(Rect_List& other)
    {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            capacity_ = other.capacity_;
        } else {
            heap_.reset();
            capacity_ = 1;
            single_ = other.single_;
        }
        size_ = other.size_;
        other.size_ = 0;
        other.capacity_ = 1;
    }

    RECT single_{};
    std::unique_ptr<RECT[]> heap_;  // when more than one rectangle was ever held
    std::size_t size_ = 0;
    std::size_t capacity_ = 1;
};

class Region {
public:
    // The empty region.
    Region() = default;
    // The rectangle's area; empty for a rectangle with no area (sides are put in order).
    explicit Region(const RECT& rect);

    // a `mode` b for RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF (RGN_COPY gives a).
    [[nodiscard]] static Region Combined(const Region& a, const Region& b, int mode);

    bool Is_Empty() const { return rects_.empty(); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    // The bounding box; all zero when empty.
    const RECT& Bounds() const { return bounds_; }
    const Rect_List& Rects() const { return rects_; }
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rect) const;
    void Offset(int dx, int dy);
    // A rectangle of the region moved as Offset moves it (it may come out empty).
    static RECT Moved(const RECT& rect, int dx, int dy);
    bool operator==(const Region& other) const;

    // Calls piece(left, right) for each part of [x0, x1) on row y inside the region, from
    // the left.
    template <class Piece>
    void For_Each_Span_Piece(int y, int x0, int x1, Piece&& piece) const
    {
        auto band = std::partition_point(rects_.begin(), rects_.end(),
                                         [y](const RECT& r) { return r.bottom <= y; });
        if (band == rects_.end() || band->top > y)
            return;
        LONG top = band->top;
        for (auto r = band; r != rects_.end() && r->top == top; ++r) {
            if (r->left >= x1)
                break;
            LONG left = std::max<LONG>(r->left, x0);
            LONG right = std::min<LONG>(r->right, x1);
            if (left < right)
                piece(int(left), int(right));
        }
    }

private:
    void Compute_Bounds();

    Rect_List rects_;
    RECT bounds_{};
};

}  // namespace gdi
