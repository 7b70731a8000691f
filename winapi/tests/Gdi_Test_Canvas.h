#pragma once

// Test helpers for drawing tests: a memory context on a fresh bitmap, and the bitmap's
// pixels as rows of characters so that a picture reads in the test itself.

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gdi_test {

// One string per row of the context's pixels, one character per pixel from `legend`; '?'
// for other colours.
inline std::vector<std::string> Picture_Of(HDC dc, int width, int height,
                                           const std::map<COLORREF, char>& legend)
{
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            auto found = legend.find(GetPixel(dc, x, y));
            row += found == legend.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// The same for a bitmap (selected into a context of its own for the reading).
inline std::vector<std::string> Picture_Of(HBITMAP bitmap, int width, int height,
                                           const std::map<COLORREF, char>& legend)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto rows = Picture_Of(dc, width, height, legend);
    SelectObject(dc, old);
    DeleteDC(dc);
    return rows;
}

// A memory context holding a new bitmap (colour: compatible with the screen).
class Canvas {
public:
    Canvas(int width, int height, bool monochrome = false) : width_(width), height_(height)
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = monochrome ? CreateBitmap(width, height, 1, 1, nullptr)
                             : CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_bitmap_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas()
    {
        SelectObject(dc_, old_bitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    HBITMAP Bitmap() const { return bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Fills the whole canvas with a colour through a solid brush, leaving the context as it was.
    void Fill(COLORREF color) const
    {
        HBRUSH brush = CreateSolidBrush(color);
        HGDIOBJ old = SelectObject(dc_, brush);
        PatBlt(dc_, 0, 0, width_, height_, PATCOPY);
        SelectObject(dc_, old);
        DeleteObject(brush);
    }

    // One string per row, one character per pixel, from `legend`; '?' for other colours.
    std::vector<std::string> Picture(const std::map<COLORREF, char>& legend) const
    {
        return Picture_Of(dc_, width_, height_, legend);
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_bitmap_;
};

inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);
inline constexpr COLORREF Green = RGB(0, 255, 0);

// The usual legend: '.' white, '#' black, 'R' red, 'B' blue, 'G' green.
inline std::map<COLORREF, char> Basic_Legend()
{
    return {{White, '.'}, {Black, '#'}, {Red, 'R'}, {Blue, 'B'}, {Green, 'G'}};
}

}  // namespace gdi_test
