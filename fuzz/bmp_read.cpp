// Fuzz target: BMP file bytes in, read by the BMP reader, then drawn opaque, transparent and
// monochrome into a small bitmap, its rows asked for and the file written back.

#include <windows.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform_windows/Ov_Bmp_File.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Ov_Bmp_File bmp;
    // Pictures of up to a million pixels, so that every input stays quick.
    if (!bmp.Read_Stream(in, 1 << 20))
        return 0;
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP pixels = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(canvas, pixels);
    bmp.Draw(canvas, 0, 0, 0, 0, 0, 0, false, false, false, SRCCOPY);
    bmp.Draw(canvas, 2, 1, 3, 3, 20, 20, true, false, false, SRCINVERT);
    bmp.Draw(canvas, 0, 0, 0, 0, 16, 16, true, true, true, SRCCOPY);
    bmp.Get_Bits();
    std::ostringstream out;
    bmp.Write_Stream(out);
    SelectObject(canvas, old);
    DeleteObject(pixels);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
    return 0;
}
