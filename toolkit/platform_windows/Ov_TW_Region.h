#pragma once

// Ov_TW_Region: the clip region on Windows. The rectangle is a Windows RECT, [left, right)
// x [top, bottom). The GDI region that device contexts select is made from it when first
// asked for, and after every change is set to the new rectangle when next asked for, so
// that it never shows an older rectangle.

#include <memory>
#include <vector>

#include <windows.h>

#include "platform_windows/Ov_Region.h"

class Ov_TW_Region final : public Ov_Region {
public:
    // An empty rectangle: no clip yet.
    Ov_TW_Region();
    Ov_TW_Region(int left, int top, int width, int height);
    // The other region's current rectangle only, without its saved rectangles.
    explicit Ov_TW_Region(const Ov_Region& other);
    Ov_TW_Region(const Ov_TW_Region& other) : Ov_TW_Region(static_cast<const Ov_Region&>(other)) {}
    Ov_TW_Region& operator=(const Ov_TW_Region&) = delete;

    void Destroy() override;
    void Clear() override;
    void Set(int left, int top, int width, int height) override;
    void Push(int left, int top, int width, int height) override;
    void Push(const Ov_Region& region) override;
    void Pop() override;
    void Union(int left, int top, int width, int height) override;
    void Intersect(int left, int top, int width, int height) override;
    bool In(const Ov_Region& region, bool& totally_inside) const override;
    bool In(int left, int top, int width, int height, bool& totally_inside) const override;
    bool In(int x, int y) const override;
    void Get_Rect(int& left, int& top, int& width, int& height) const override;

    // Deletes the GDI region.
    virtual ~Ov_TW_Region();
    // Forgets every saved rectangle, then clears.
    void Clear_Stack();
    // As Union and Intersect with the other region's rectangle.
    void Union(const Ov_Region& region);
    void Intersect(const Ov_Region& region);

    // The GDI region of the current rectangle, made on first use and brought up to date
    // after each change; the region keeps it (a context that selects it takes a copy).
    HRGN Get_GDI_Region();
    // The rectangle, as Windows keeps it.
    const RECT& Rect() const { return rect; }
    // The number of saved rectangles.
    int Saved_Count() const { return int(saved.size()); }

private:
    void Push_Rect(const RECT& pushed);
    void Union_Rect(const RECT& other);
    void Intersect_Rect(const RECT& other);
    bool In_Rect(const RECT& other, bool& totally_inside) const;
    void Drop_GDI_Region();
    // Notes that the GDI region no longer shows the rectangle.
    void Mark_Changed() { gdi_region_current = false; }

    HRGN gdi_region = nullptr;
    bool gdi_region_current = false;
    RECT rect{};
    std::vector<RECT> saved;  // the most recent last
};

// Ov_TW_Clip: a surface's clip, as the platform surface and the tests' recording surface keep
// it. No region while nothing clips (every in-clip test answers "inside, totally"); else a
// region whose stack saves the pushed clips. A push without a clip makes the region, so
// popping past it leaves no clip again.
class Ov_TW_Clip {
public:
    // The region; null while nothing clips.
    Ov_TW_Region* Region() const { return region.get(); }
    void Clear() { region.reset(); }
    // The rectangle alone, without saved clips; the region is kept and set anew, since windows
    // set their clip at every redraw.
    void Set(int left, int top, int width, int height);
    // The other region's current rectangle alone.
    void Set(const Ov_Region& other);
    void Push(int left, int top, int width, int height);
    void Push(const Ov_Region& other);
    // Back to the clip saved by the last push; nothing happens without a clip.
    void Pop();
    bool In(const Ov_Region& other, bool& totally_inside) const;
    bool In(int left, int top, int width, int height, bool& totally_inside) const;
    bool In(int x, int y) const;
    // The clip's rectangle; false, and the arguments untouched, while nothing clips.
    bool Get_Bounds(int& left, int& top, int& width, int& height) const;

private:
    std::unique_ptr<Ov_TW_Region> region;
};
