#include "platform_windows/Ov_Cursor.h"

#include <utility>
#include <vector>

#include "platform_windows/Ov_Image_Array.h"

constinit const Ov_Cursor Ov_Default_Cursor;

namespace {

HBITMAP Bitmap_Of(const Ov_Image_Array& image, HDC dc)
{
    Ov_Image_Array_Data* data = image.Get_Data();
    return data ? data->Get_Bitmap(dc) : nullptr;
}

BITMAP Header_Of(HBITMAP bitmap)
{
    BITMAP header{};
    GetObjectA(bitmap, sizeof header, &header);
    return header;
}

// A monochrome copy of `source` stretched to width x height with the raster operation onto
// what `target` already holds. A colour source turns into 1 where it has the background
// colour of the context (white) and 0 elsewhere, as Windows converts colour to monochrome.
void Stretch_Into(HBITMAP target, HBITMAP source, int width, int height, DWORD rop)
{
    HDC screen = GetDC(nullptr);
    HDC target_dc = CreateCompatibleDC(screen);
    HDC source_dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old_target = SelectObject(target_dc, target);
    HGDIOBJ old_source = SelectObject(source_dc, source);
    BITMAP header = Header_Of(source);
    StretchBlt(target_dc, 0, 0, width, height, source_dc, 0, 0, header.bmWidth, header.bmHeight, rop);
    SelectObject(source_dc, old_source);
    SelectObject(target_dc, old_target);
    DeleteDC(source_dc);
    DeleteDC(target_dc);
}

HBITMAP Monochrome_Bitmap(int width, int height)
{
    return CreateBitmap(width, height, 1, 1, nullptr);
}

// The bits of a monochrome bitmap, rows padded to 16 bits as CreateCursor takes them.
std::vector<BYTE> Bits_Of(HBITMAP bitmap)
{
    BITMAP header = Header_Of(bitmap);
    std::vector<BYTE> bits(std::size_t(header.bmWidthBytes) * std::size_t(header.bmHeight));
    GetBitmapBits(bitmap, LONG(bits.size()), bits.data());
    return bits;
}

HBITMAP Copy_Of(HBITMAP plane)
{
    if (!plane)
        return nullptr;
    BITMAP header = Header_Of(plane);
    HBITMAP copy = Monochrome_Bitmap(header.bmWidth, header.bmHeight);
    if (copy)
        Stretch_Into(copy, plane, header.bmWidth, header.bmHeight, SRCCOPY);
    return copy;
}

}  // namespace

Ov_Cursor_Data::Ov_Cursor_Data(const Ov_Image_Array& image, const Ov_Image_Array& mask)
{
    HDC screen = GetDC(nullptr);
    HBITMAP image_bitmap = Bitmap_Of(image, screen);
    HBITMAP mask_bitmap = Bitmap_Of(mask, screen);
    ReleaseDC(nullptr, screen);
    if (!image_bitmap || !mask_bitmap)
        return;

    int width = GetSystemMetrics(SM_CXCURSOR);
    int height = GetSystemMetrics(SM_CYCURSOR);
    image.Get_Data()->Get_Hot_Spot(hot_spot_x, hot_spot_y);

    // Both planes are monochrome, as CreateCursor reads them. The image plane is the image
    // where the mask is clear and 0 where it is set (source and not destination), so that
    // set mask bits give transparent pixels rather than inverted ones.
    mask_plane = Monochrome_Bitmap(width, height);
    image_plane = Monochrome_Bitmap(width, height);
    if (!mask_plane || !image_plane) {
        DeleteObject(mask_plane);
        DeleteObject(image_plane);
        mask_plane = image_plane = nullptr;
        return;
    }
    Stretch_Into(mask_plane, mask_bitmap, width, height, SRCCOPY);
    Stretch_Into(image_plane, mask_plane, width, height, SRCCOPY);
    Stretch_Into(image_plane, image_bitmap, width, height, SRCERASE);
}

Ov_Cursor_Data::Ov_Cursor_Data(const Ov_Cursor_Data& other)
    : Ov_Wrapper_Data(other),
      hot_spot_x(other.hot_spot_x),
      hot_spot_y(other.hot_spot_y),
      image_plane(Copy_Of(other.image_plane)),
      mask_plane(Copy_Of(other.mask_plane))
{
}

Ov_Cursor_Data::~Ov_Cursor_Data()
{
    if (image_plane)
        DeleteObject(image_plane);
    if (mask_plane)
        DeleteObject(mask_plane);
    if (windows_cursor)
        DestroyCursor(windows_cursor);
}

void Ov_Cursor_Data::Set_Hot_Spot(int x, int y)
{
    if (x == hot_spot_x && y == hot_spot_y)
        return;
    hot_spot_x = x;
    hot_spot_y = y;
    // A Windows cursor made before points with the old spot: the next request makes a new one.
    if (windows_cursor)
        DestroyCursor(std::exchange(windows_cursor, nullptr));
}

void Ov_Cursor_Data::Get_Hot_Spot(int& x, int& y) const
{
    x = hot_spot_x;
    y = hot_spot_y;
}

void Ov_Cursor_Data::Get_Size(int& width, int& height) const
{
    width = height = 0;
    if (!mask_plane)
        return;
    BITMAP header = Header_Of(mask_plane);
    width = header.bmWidth;
    height = header.bmHeight;
}

HCURSOR Ov_Cursor_Data::Get_Windows_Cursor(HINSTANCE instance)
{
    if (windows_cursor || !image_plane || !mask_plane)
        return windows_cursor;
    int width, height;
    Get_Size(width, height);
    std::vector<BYTE> and_plane = Bits_Of(mask_plane);
    std::vector<BYTE> xor_plane = Bits_Of(image_plane);
    windows_cursor = CreateCursor(instance, hot_spot_x, hot_spot_y, width, height, and_plane.data(), xor_plane.data());
    return windows_cursor;
}

Ov_Cursor::Ov_Cursor(const Ov_Image_Array& image, const Ov_Image_Array& mask, const Ov_Style&, const Ov_Style&)
    : Ov_Handle(new Ov_Cursor_Data(image, mask))
{
}

void Ov_Cursor::Set_Hot_Spot(int x, int y)
{
    if (data)
        data->Set_Hot_Spot(x, y);
}

void Ov_Cursor::Get_Hot_Spot(int& x, int& y) const
{
    x = y = 0;
    if (data)
        data->Get_Hot_Spot(x, y);
}

void Ov_Cursor::Get_Size(int& width, int& height) const
{
    width = height = 0;
    if (data)
        data->Get_Size(width, height);
}

HCURSOR Ov_Cursor::Get_Windows_Cursor(HINSTANCE instance) const
{
    return data ? data->Get_Windows_Cursor(instance) : nullptr;
}
