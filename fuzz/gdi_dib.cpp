// Fuzz target: DIB bytes in (a 4-byte little-endian length of the header part, then the
// header with its colour table, then the rows), decoded by the checked CreateDIBitmap path,
// copied into a small bitmap and read back in every GetDIBits format.

#include "gdi/gdi_internal.h"

#include <windows.h>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::size_t info_size = data[0] | (data[1] << 8) | (data[2] << 16) | (std::size_t(data[3]) << 24);
    data += 4;
    size -= 4;
    if (info_size > size)
        info_size = size;
    // Exact-size copies, so that the sanitizers see any read outside the input.
    std::vector<std::uint8_t> info(data, data + info_size), bits(data + info_size, data + size);

    HDC screen = GetDC(nullptr);
    HBITMAP picture = gdi::Create_Dib_Bitmap_Checked(screen, info.data(), info.size(),
                                                     bits.data(), bits.size());
    if (picture) {
        HDC source = CreateCompatibleDC(screen);
        HDC target = CreateCompatibleDC(screen);
        HBITMAP canvas = CreateCompatibleBitmap(screen, 16, 16);
        HGDIOBJ old_source = SelectObject(source, picture);
        HGDIOBJ old_target = SelectObject(target, canvas);
        BitBlt(target, 0, 0, 16, 16, source, 0, 0, SRCCOPY);
        StretchBlt(target, 15, 0, -16, 16, source, 0, 0, 40, 40, SRCINVERT);
        SelectObject(source, old_source);
        SelectObject(target, old_target);
        for (WORD bits_per_pixel : {1, 4, 8, 16, 24, 32}) {
            struct {
                BITMAPINFOHEADER header;
                RGBQUAD colors[256];
            } out{};
            out.header = BITMAPINFOHEADER{sizeof out.header, 16, -16, 1, bits_per_pixel, BI_RGB, 0, 0, 0, 0, 0};
            std::vector<std::uint8_t> rows(16 * 16 * 4);
            GetDIBits(screen, canvas, 0, 16, rows.data(), reinterpret_cast<BITMAPINFO*>(&out), DIB_RGB_COLORS);
        }
        DeleteObject(canvas);
        DeleteObject(picture);
        DeleteDC(source);
        DeleteDC(target);
    }
    ReleaseDC(nullptr, screen);
    return 0;
}
