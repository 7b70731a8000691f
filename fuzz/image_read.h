#pragma once

// The body the image reader fuzz targets share: the bytes read by one kind of image file
// object, then drawn opaque, transparent and monochrome into a small bitmap, its rows asked
// for and its DIB written as a BMP file.

#include <windows.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform_windows/Ov_Image_File.h"

inline void Read_And_Draw(Ov_Image_File& image, const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    // Pictures of up to a million pixels, so that every input stays quick.
    if (!image.Read_Stream(in, 1 << 20))
        return;
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP pixels = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(canvas, pixels);
    image.Draw(canvas, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    image.Draw(canvas, 2, 1, 3, 3, 20, 20, true, false, false, SRCINVERT);
    image.Draw(canvas, 0, 0, 0, 0, 16, 16, true, true, true, SRCCOPY);
    image.Get_Bits();
    std::ostringstream out;
    image.Write_Stream(out);
    SelectObject(canvas, old);
    DeleteObject(pixels);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
}
