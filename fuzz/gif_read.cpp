// Fuzz target: GIF file bytes in, the first image read by the GIF reader, then drawn opaque,
// transparent and monochrome into a small bitmap, its rows asked for and written as a BMP.

#include <windows.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform_windows/Ov_Gif_File.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Ov_Gif_File gif;
    // Pictures of up to a million pixels, so that every input stays quick.
    if (!gif.Read_Stream(in, 1 << 20))
        return 0;
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP pixels = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(canvas, pixels);
    gif.Draw(canvas, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    gif.Draw(canvas, 2, 1, 3, 3, 20, 20, true, false, false, SRCINVERT);
    gif.Draw(canvas, 0, 0, 0, 0, 16, 16, true, true, true, SRCCOPY);
    gif.Get_Bits();
    std::ostringstream out;
    gif.Write_Stream(out);
    SelectObject(canvas, old);
    DeleteObject(pixels);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
    return 0;
}
