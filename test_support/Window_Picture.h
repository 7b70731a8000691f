#pragma once

// The pixels a window shows on the headless display, as a picture for the reference check
// (Reference_Picture.h). Header only: for test programs linking winapi.

#include <gtest/gtest.h>
#include <windows.h>
#include <winapi_testing.h>

#include "Reference_Picture.h"

namespace ov_test {

// The client area's top-left width x height pixels; a pixel the display cannot give stays
// black and is reported as a failure of the calling test.
inline Picture Window_Picture(HWND window, int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            COLORREF color = 0;
            EXPECT_TRUE(Winapi_Display_Pixel(window, x, y, &color)) << "no pixel at (" << x << ", " << y << ")";
            picture.At(x, y) = color;
        }
    return picture;
}

}  // namespace ov_test
