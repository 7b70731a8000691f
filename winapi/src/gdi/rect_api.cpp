// Rectangle helpers of Windows, on [left, right) x [top, bottom) rectangles.

#include <windows.h>

#include <algorithm>

// Every helper here checks its pointers first and returns FALSE for a null one.
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (!rect)
        return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT destination, const RECT* source)
{
    if (!destination || !source)
        return FALSE;
    *destination = *source;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect)
{
    // Null and inverted rectangles count as empty too, so {8, 0, 2, 10} is empty because right 2
    // <= left 8.
    return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

// Compares coordinates only: two empty rectangles at different places are unequal, and null equals
// nothing, not even null.
BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}

BOOL IntersectRect(LPRECT destination, const RECT* a, const RECT* b)
{
    if (!destination || !a || !b)
        return FALSE;
    // Built in a local, so destination may be the same rectangle as a or b.
    RECT overlap{std::max(a->left, b->left), std::max(a->top, b->top),
                 std::min(a->right, b->right), std::min(a->bottom, b->bottom)};
    // Rectangles that only touch share no pixel: [0, 10) and [10, 20) give left 10 and right 10,
    // which is empty.
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&overlap)) {
        SetRectEmpty(destination);
        return FALSE;
    }
    *destination = overlap;
    return TRUE;
}

BOOL UnionRect(LPRECT destination, const RECT* a, const RECT* b)
{
    if (!destination || !a || !b)
        return FALSE;
    bool a_empty = IsRectEmpty(a), b_empty = IsRectEmpty(b);
    if (a_empty && b_empty) {
        SetRectEmpty(destination);
        return FALSE;
    }
    // An empty rectangle must not stretch the union: {0, 0, 0, 0} with {10, 10, 20, 20} gives the
    // second one, not {0, 0, 20, 20}.
    if (a_empty || b_empty) {
        *destination = a_empty ? *b : *a;
        return TRUE;
    }
    *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                        std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

// Each side moves, so the width changes by 2 * dx. Negative values shrink without a clamp: {0, 0,
// 10, 10} by -6 gives left 6 and right 4, which IsRectEmpty reports as empty.
BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    // {0, 0, 10, 10} holds (9, 9) but not (10, 9).
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                   point.y < rect->bottom
               ? TRUE
               : FALSE;
}
