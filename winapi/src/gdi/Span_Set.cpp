/*
 * Collects clipped runs of pixels and puts them in order only when needed. Add appends and notes
 * whether the list is still sorted and disjoint; Spans, through which other sets, Contains and
 * Paint read the runs, calls Normalize to sort and merge them if not. The list and its flag are
 * mutable for this, so even a const read may rearrange the runs.
 */
#include "gdi/Span_Set_internal.h"

#include <algorithm>

namespace gdi {

void Span_Set::Add(std::int64_t y, std::int64_t left, std::int64_t right)
{
    if (y < box_.top || y >= box_.bottom)
        return;
    left = std::max<std::int64_t>(left, box_.left);
    right = std::min<std::int64_t>(right, box_.right);
    if (left >= right)
        return;
    // Runs on one row that touch also clear the flag: [0,5) followed by [5,9) has to become [0,9).
    if (normalized_ && !spans_.empty()) {
        const Span& last = spans_.back();
        // Runs that arrive in order keep the set normalized without sorting.
        if (last.y > y || (last.y == y && last.right >= left))
            normalized_ = false;
    }
    spans_.push_back(Span{int(y), int(left), int(right)});
}

void Span_Set::Add_Rect(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom)
{
    // Clipping the rows before the loop bounds its length by the box height, however tall the
    // rectangle is.
    top = std::max<std::int64_t>(top, box_.top);
    bottom = std::min<std::int64_t>(bottom, box_.bottom);
    for (std::int64_t y = top; y < bottom; ++y)
        Add(y, left, right);
}

void Span_Set::Add_Set(const Span_Set& other)
{
    for (const Span& s : other.Spans())
        Add(s.y, s.left, s.right);
}

void Span_Set::Subtract(const Span_Set& other)
{
    const Scratch_Vector<Span>& cut = other.Spans();
    if (cut.empty())
        return;
    // With both lists sorted and disjoint, one forward pass is enough.
    Normalize();
    Scratch_Vector<Span> kept;
    kept.reserve(spans_.size());
    auto c = cut.begin();
    for (const Span& s : spans_) {
        while (c != cut.end() && (c->y < s.y || (c->y == s.y && c->right <= s.left)))
            ++c;
        int left = s.left;
        // A second iterator is used because one cut may reach into the next run. Runs [0,10) and
        // [15,30) less [2,4) and [6,20) leave [0,2), [4,6) and [20,30); the cut [6,20) serves
        // both.
        for (auto k = c; k != cut.end() && k->y == s.y && k->left < s.right; ++k) {
            if (k->left > left)
                kept.push_back(Span{s.y, left, k->left});
            left = std::max(left, k->right);
        }
        if (left < s.right)
            kept.push_back(Span{s.y, left, s.right});
    }
    // The pieces come out in order and apart, so the set stays normalized.
    spans_ = std::move(kept);
}

void Span_Set::Offset(int dx, int dy)
{
    Scratch_Vector<Span> moved;
    // Emptying the list first lets Add refill it, clipping each moved run to the box.
    moved.swap(spans_);
    bool was_normalized = normalized_;
    normalized_ = true;
    for (const Span& s : moved)
        Add(std::int64_t(s.y) + dy, std::int64_t(s.left) + dx, std::int64_t(s.right) + dx);
    normalized_ = normalized_ && was_normalized;
}

bool Span_Set::Is_Empty() const
{
    // Needs no Normalize, since merging never removes the last run.
    return spans_.empty();
}

bool Span_Set::Contains(int x, int y) const
{
    const Scratch_Vector<Span>& spans = Spans();
    auto it = std::partition_point(spans.begin(), spans.end(), [&](const Span& s) {
        return s.y < y || (s.y == y && s.right <= x);
    });
    return it != spans.end() && it->y == y && it->left <= x;
}

const Scratch_Vector<Span_Set::Span>& Span_Set::Spans() const
{
    Normalize();
    return spans_;
}

void Span_Set::Paint(const Span_Painter& painter) const
{
    if (spans_.empty() || painter.Paints_Nothing())
        return;
    for (const Span& s : Spans())
        painter.Fill_Span(s.y, s.left, s.right);
}

void Span_Set::Normalize() const
{
    if (normalized_)
        return;
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        return a.y < b.y || (a.y == b.y && a.left < b.left);
    });
    // Compacts in place: `out` never passes `i`, so no unread run is overwritten. Runs [0,5),
    // [3,8) and [8,9) on one row end as [0,9).
    std::size_t out = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (out > 0 && spans_[out - 1].y == spans_[i].y && spans_[out - 1].right >= spans_[i].left)
            spans_[out - 1].right = std::max(spans_[out - 1].right, spans_[i].right);
        else
            spans_[out++] = spans_[i];
    }
    spans_.resize(out);
    normalized_ = true;
}

}  // namespace gdi
