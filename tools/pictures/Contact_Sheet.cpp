/*
 * Draws every picture of the set, enlarged and labelled, onto one sheet and can save that sheet as
 * a bitmap file. Drawing takes two passes, because the sheet's size is known only once each cell
 * has a place. Saving draws the sheet afresh, turns its palette indexes into an 8-bit DIB, and
 * hands a bitmap made from that to the file writer.
 */
#include "pictures/Contact_Sheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/Picture_Set.h"
#include "pictures/Pixel_Font.h"
#include "platform_windows/Ov_Bmp_File.h"

namespace {

constexpr int Zoom = 4;
constexpr int Label_Scale = 2;
constexpr int Margin = 16;
constexpr int Max_Width = 2600;

struct Cell {
    Picture_Canvas picture;
    std::string label;
    int x = 0;
    int y = 0;

    int Width() const
    {
        // A small picture can be narrower than its name, so the wider of the two keeps
        // neighbouring labels apart.
        return std::max(picture.Width() * Zoom, Pixel_Font::Text_Width(label, Label_Scale));
    }
    int Height() const { return picture.Height() * Zoom + 6 + Pixel_Font::Glyph_Height * Label_Scale; }
};

}  // namespace

Picture_Canvas Contact_Sheet::Draw()
{
    std::vector<Cell> cells;
    for (const Program_Picture& picture : Picture_Set::All())
        cells.push_back({picture.draw(), std::string(picture.File_Name()), 0, 0});
    // Lay the cells out in rows as wide as the widest allowed.
    int x = Margin, y = Margin, row_height = 0, width = 0;
    for (Cell& cell : cells) {
        // The right margin counts too: at x 2500 a cell 80 wide ends at 2596 and stays, while one
        // 100 wide reaches 2616 and wraps. A row's first cell never wraps, however wide.
        if (x > Margin && x + cell.Width() + Margin > Max_Width) {
            x = Margin;
            y += row_height + Margin;
            row_height = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.Width() + Margin;
        row_height = std::max(row_height, cell.Height());
        width = std::max(width, x);
    }
    // The last row's height has not been added to y yet, while width already includes the right
    // margin.
    Picture_Canvas sheet(width, y + row_height + Margin, Ink::White);
    for (const Cell& cell : cells) {
        const Picture_Canvas zoomed = cell.picture.Scaled(Zoom);
        sheet.Fill_Rect(cell.x, cell.y, zoomed.Width(), zoomed.Height(), Ink::Background);
        sheet.Paste(zoomed, cell.x, cell.y);
        Pixel_Font::Draw_Text(sheet, cell.x, cell.y + zoomed.Height() + 6, cell.label, Ink::Black, Label_Scale);
    }
    return sheet;
}

bool Contact_Sheet::Write_Bmp(const std::filesystem::path& path)
{
    const Picture_Canvas sheet = Draw();
    const std::vector<COLORREF> palette = Picture_Palette();
    // An 8-bit DIB of the sheet, rows from the bottom, made into a bitmap for the screen.
    const int width = sheet.Width(), height = sheet.Height();
    // DIB rows are padded to multiples of four bytes, so 641 pixels take 644.
    const std::size_t stride = (std::size_t(width) + 3) / 4 * 4;
    // The header structure declares one colour only, so room for 256 is allocated; the palette
    // must not be longer.
    std::vector<BYTE> info_bytes(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(info_bytes.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 8;
    info->bmiHeader.biCompression = BI_RGB;
    info->bmiHeader.biClrUsed = DWORD(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i)
        info->bmiColors[i] = {GetBValue(palette[i]), GetGValue(palette[i]), GetRValue(palette[i]), 0};
    std::vector<BYTE> rows(stride * std::size_t(height));
    // Row 0 of the sheet is stored last, as a positive height means bottom-up.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            rows[stride * std::size_t(height - 1 - row) + std::size_t(column)] = BYTE(sheet.At(column, row));
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, rows.data(), info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (!bitmap)
        return false;
    // The writer writes a DIB: the picture gets one from its bitmap first.
    Ov_Bmp_File file(bitmap, width, height);
    return file.Get_Bits() && file.Write_File(path.c_str()) == 1;
}
