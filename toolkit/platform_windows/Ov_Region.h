#pragma once

// Ov_Region: the clip area of a drawing surface, one rectangle with a stack of saved
// rectangles, so that nested drawing (a part inside a group inside a window) can push a
// smaller clip and pop back to the outer one. Rectangles are passed as left, top, width
// and height; a rectangle with no width or no height is empty and contains no point.
//
// This is the platform-independent interface; Ov_TW_Region implements it on Windows.

class Ov_Region {
public:
    Ov_Region(const Ov_Region&) = delete;
    Ov_Region& operator=(const Ov_Region&) = delete;

    // Deletes the region; only for regions made with new and owned by a plain pointer.
    virtual void Destroy() = 0;
    // Empties the rectangle; the saved rectangles stay.
    virtual void Clear() = 0;
    // The rectangle becomes the one given; the saved rectangles stay.
    virtual void Set(int left, int top, int width, int height) = 0;
    // Saves the rectangle, then clips it by the one given. When the saved rectangle is the
    // only one and was empty, the given rectangle becomes the clip instead: an empty
    // region before the first push means "no clip yet", not "clip everything".
    virtual void Push(int left, int top, int width, int height) = 0;
    // As Push with the other region's rectangle.
    virtual void Push(const Ov_Region& region) = 0;
    // Restores the rectangle saved by the last push; nothing when none is saved.
    virtual void Pop() = 0;
    // The rectangle becomes the smallest one holding both (an empty one counts as none).
    virtual void Union(int left, int top, int width, int height) = 0;
    // The rectangle becomes the overlap of both (empty when they do not meet).
    virtual void Intersect(int left, int top, int width, int height) = 0;
    // Whether the other region's rectangle overlaps this one; `totally_inside` tells
    // whether all of it lies inside (false when there is no overlap).
    virtual bool In(const Ov_Region& region, bool& totally_inside) const = 0;
    // As above for a rectangle.
    virtual bool In(int left, int top, int width, int height, bool& totally_inside) const = 0;
    // Whether the point lies in the rectangle.
    virtual bool In(int x, int y) const = 0;

    // The rectangle as left, top, width and height (all 0 when it is empty).
    virtual void Get_Rect(int& left, int& top, int& width, int& height) const = 0;

protected:
    Ov_Region() = default;
    // Regions are deleted through their platform class or Destroy, never through this one.
    ~Ov_Region() = default;
};
