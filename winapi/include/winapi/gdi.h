#pragma once

// The graphics device interface: device contexts, pens, brushes, bitmaps and DIBs, bit-block
// transfers, regions, palettes and (below, in their own section) shapes. Every context draws
// into an in-memory pixel buffer: 32-bit colour, or 1 bit for monochrome bitmaps. Rectangles
// are [left, right) x [top, bottom) and colours are COLORREF 0x00BBGGRR, as in Windows.
//
// Index:
// [SECTION] Constants
// [SECTION] Structures
// [SECTION] Device contexts
// [SECTION] Objects
// [SECTION] Drawing state
// [SECTION] Pens and brushes
// [SECTION] Bitmaps and DIBs
// [SECTION] Bit-block transfers
// [SECTION] Regions and clipping
// [SECTION] Palettes
// [SECTION] Rectangle helpers
// [SECTION] Shapes

#include "winapi/types.h"

// [SECTION] Constants

// GetStockObject
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// GetObjectType, GetCurrentObject
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

// GetDeviceCaps
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define DT_RASDISPLAY 1
#define RC_BITBLT 0x0001
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800

// Binary raster operations (SetROP2): the result of pen or brush P and destination D.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Ternary raster operations: bits 16..23 are the truth table over pattern, source and
// destination (P = 0xF0, S = 0xCC, D = 0xAA); the low word is Windows' encoding hint.
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define NOTSRCERASE 0x001100A6
#define MERGECOPY 0x00C000CA
#define MERGEPAINT 0x00BB0226
#define PATCOPY 0x00F00021
#define PATPAINT 0x00FB0A09
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
#define MAKEROP4(fore, back) ((DWORD)((((back) << 8) & 0xFF000000) | (fore)))

// Background modes, polygon fill modes, stretch modes
#define TRANSPARENT 1
#define OPAQUE 2
#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

// Pen styles
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F

// Brush styles
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_PATTERN 3

// DIBs
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define BI_JPEG 4
#define BI_PNG 5
#define CBM_INIT 0x04
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

// Regions
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

#define CLR_INVALID 0xFFFFFFFF
#define GDI_ERROR 0xFFFFFFFFL
#define HGDI_ERROR ((HGDIOBJ)(LONG_PTR)-1)

// [SECTION] Structures

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct tagRGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
} RGBTRIPLE;

typedef struct tagBITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
} BITMAPCOREHEADER, *LPBITMAPCOREHEADER;

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef LONG FXPT2DOT30;
typedef struct tagCIEXYZ {
    FXPT2DOT30 ciexyzX;
    FXPT2DOT30 ciexyzY;
    FXPT2DOT30 ciexyzZ;
} CIEXYZ;
typedef struct tagCIEXYZTRIPLE {
    CIEXYZ ciexyzRed;
    CIEXYZ ciexyzGreen;
    CIEXYZ ciexyzBlue;
} CIEXYZTRIPLE;

typedef struct {
    DWORD bV4Size;
    LONG bV4Width;
    LONG bV4Height;
    WORD bV4Planes;
    WORD bV4BitCount;
    DWORD bV4V4Compression;
    DWORD bV4SizeImage;
    LONG bV4XPelsPerMeter;
    LONG bV4YPelsPerMeter;
    DWORD bV4ClrUsed;
    DWORD bV4ClrImportant;
    DWORD bV4RedMask;
    DWORD bV4GreenMask;
    DWORD bV4BlueMask;
    DWORD bV4AlphaMask;
    DWORD bV4CSType;
    CIEXYZTRIPLE bV4Endpoints;
    DWORD bV4GammaRed;
    DWORD bV4GammaGreen;
    DWORD bV4GammaBlue;
} BITMAPV4HEADER, *LPBITMAPV4HEADER;

typedef struct {
    DWORD bV5Size;
    LONG bV5Width;
    LONG bV5Height;
    WORD bV5Planes;
    WORD bV5BitCount;
    DWORD bV5Compression;
    DWORD bV5SizeImage;
    LONG bV5XPelsPerMeter;
    LONG bV5YPelsPerMeter;
    DWORD bV5ClrUsed;
    DWORD bV5ClrImportant;
    DWORD bV5RedMask;
    DWORD bV5GreenMask;
    DWORD bV5BlueMask;
    DWORD bV5AlphaMask;
    DWORD bV5CSType;
    CIEXYZTRIPLE bV5Endpoints;
    DWORD bV5GammaRed;
    DWORD bV5GammaGreen;
    DWORD bV5GammaBlue;
    DWORD bV5Intent;
    DWORD bV5ProfileData;
    DWORD bV5ProfileSize;
    DWORD bV5Reserved;
} BITMAPV5HEADER, *LPBITMAPV5HEADER;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;

typedef struct tagBITMAPCOREINFO {
    BITMAPCOREHEADER bmciHeader;
    RGBTRIPLE bmciColors[1];
} BITMAPCOREINFO, *LPBITMAPCOREINFO;

#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER, *LPBITMAPFILEHEADER;
#pragma pack(pop)

typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH, *LPLOGBRUSH;

typedef struct tagPALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY, *LPPALETTEENTRY;

typedef struct tagLOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *LPLOGPALETTE;

// [SECTION] Device contexts

// A new context on the window's client area; GetDC(NULL) is the whole (headless) screen,
// 1280 x 1024 at 32 bits per pixel. Release it with ReleaseDC.
HDC GetDC(HWND window);
// Releases a context from GetDC; 1 when released, 0 for any other context.
int ReleaseDC(HWND window, HDC dc);
// A memory context compatible with `dc` (NULL: the screen), holding a 1 x 1 monochrome bitmap.
HDC CreateCompatibleDC(HDC dc);
// A context on the display ("DISPLAY" only): the whole screen, like GetDC(NULL).
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* mode);
// An information context on the display ("DISPLAY" only): answers queries, draws nothing.
HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* mode);
// Deletes a context made by CreateCompatibleDC, CreateDCA or CreateICA.
BOOL DeleteDC(HDC dc);
// A device capability (BITSPIXEL, PLANES, LOGPIXELSY, ...) of the display the context is on.
int GetDeviceCaps(HDC dc, int index);

// [SECTION] Objects

// A stock pen, brush or palette (fonts: see gdi_text.h); never deleted.
HGDIOBJ GetStockObject(int index);
// Selects a pen, brush, font, bitmap (memory contexts only) or region; returns the object it
// replaces (for a region: the region type), NULL on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a pen, brush, bitmap, region, palette or font. A bitmap selected into a context
// is not deleted (FALSE); another selected object goes when its last context lets it go.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (BITMAP, LOGPEN, LOGBRUSH, palette entry count) into
// `buffer`; with a null buffer returns the size needed; 0 on failure.
int GetObjectA(HANDLE object, int size, LPVOID buffer);
// OBJ_PEN, OBJ_BRUSH, ... of a live object; 0 for anything else.
DWORD GetObjectType(HGDIOBJ object);
// The pen, brush, bitmap, font or palette (OBJ_...) selected into the context.
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

// [SECTION] Drawing state

// Each setter returns the previous value, or 0 (CLR_INVALID for colours) for a bad context.
int SetROP2(HDC dc, int rop2);
int GetROP2(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
// Pattern brushes repeat from this point of the context's device coordinates.
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetBrushOrgEx(HDC dc, LPPOINT origin);
// The colour itself: every colour is exact on a true-colour display.
COLORREF GetNearestColor(HDC dc, COLORREF color);

// [SECTION] Pens and brushes

// A cosmetic pen; width 0 or 1 draws one pixel wide (see the shapes for thick pens).
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
// A brush of a copy of the bitmap, repeated from the brush origin; a monochrome pattern
// draws 0 bits in the context's text colour and 1 bits in its background colour.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// BS_SOLID, BS_NULL or BS_PATTERN (lbHatch holding the HBITMAP).
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

// [SECTION] Bitmaps and DIBs

// A bitmap of 1 bit (monochrome) or of the screen's depth (any other planes x bits); `bits`
// holds rows aligned to 16 bits in that format (32, 24 or 16 bits accepted), or is NULL for
// black. NULL when a side is negative or the bitmap does not fit in memory (256 MiB here); a
// 0 side gives the 1 x 1 default bitmap.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// A bitmap in the format of the context's surface (a memory context: of its selected bitmap).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A bitmap compatible with `dc` (NULL: monochrome) of the header's size, filled from the DIB
// (`info`, `bits`) with CBM_INIT; NULL for a header or DIB that cannot be read.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
// Copies scan lines [start, start + lines) of the bitmap into `bits` in the format `info`
// asks for; with `bits` NULL fills in the header (and colour table). Returns the lines copied.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
              UINT usage);
// Sets scan lines [start, start + lines) of the bitmap from the DIB; returns the lines set.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage);
// Raw rows of the bitmap (16-bit aligned, CreateBitmap's format); bytes copied.
LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
// The pixel's colour; CLR_INVALID outside the clip or the surface.
COLORREF GetPixel(HDC dc, int x, int y);
// Sets the pixel to the nearest colour the surface holds and returns it; -1 when clipped.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);

// [SECTION] Bit-block transfers

// Combines the rectangle with the context's brush by a raster operation that takes no
// source (PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, ...).
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Combines the rectangle with the same-sized rectangle of `source` (and the brush) by any
// of the 256 raster operations, converting between colour and monochrome.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x,
            int source_y, DWORD rop);
// As BitBlt with scaling; extents of opposite signs mirror that direction.
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x,
                int source_y, int source_width, int source_height, DWORD rop);
// As BitBlt where the monochrome `mask` is 1 (foreground operation, low 3 bytes of `rop4`)
// and with the background operation (high byte) where it is 0.
BOOL MaskBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x,
             int source_y, HBITMAP mask, int mask_x, int mask_y, DWORD rop4);

// [SECTION] Regions and clipping

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// Makes `destination` the combination of the sources (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF,
// RGN_COPY); returns its type (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN region1, HRGN region2);
// The context clips to a copy of the region (NULL: no clip); returns the clip's type.
int SelectClipRgn(HDC dc, HRGN region);
// Combines the clip with the region by `mode`; a NULL region with RGN_COPY removes the clip.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// The bounding box of what the context may draw on, in its coordinates; returns its type.
int GetClipBox(HDC dc, LPRECT box);
// Copies the selected clip into `region`: 1, 0 when there is none, -1 on error.
int GetClipRgn(HDC dc, HRGN region);

// [SECTION] Palettes

// A palette on a true-colour display changes nothing that is drawn; these keep Windows' results.
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL background);
UINT RealizePalette(HDC dc);

// [SECTION] Rectangle helpers

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT destination, const RECT* source);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* rect1, const RECT* rect2);
// The overlap; an empty rectangle and FALSE when there is none.
BOOL IntersectRect(LPRECT destination, const RECT* rect1, const RECT* rect2);
// The smallest rectangle holding both (an empty one counts for nothing).
BOOL UnionRect(LPRECT destination, const RECT* rect1, const RECT* rect2);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT point);

// [SECTION] Shapes

// Rectangles are drawn as Windows draws them: the pen outlines [left, right) x [top,
// bottom) and the brush fills inside it; with the null pen the fill covers one pixel less
// on the right and at the bottom. Ellipses, round rectangles, arcs, chords and pies touch
// all four sides of their box. One-pixel lines leave out their last point. A pen wider
// than one pixel is solid with round ends and joins; PS_INSIDEFRAME keeps figures drawn in
// a box inside it. Coordinates beyond +-2^27 are refused (FALSE), as Windows limits them.

typedef VOID(CALLBACK* LINEDDAPROC)(int x, int y, LPARAM data);

// Moves the current position, returning the previous one in `previous` (may be NULL).
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
// The current position that LineTo starts from.
BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);
// A line with the pen from the current position to (x, y), which becomes the current
// position; (x, y) itself is left out (one-pixel pens).
BOOL LineTo(HDC dc, int x, int y);
// Lines through `count` (>= 2) points with the pen; the current position stays.
BOOL Polyline(HDC dc, const POINT* points, int count);
// Calls `callback` for each pixel of the line from the start up to, not including, the end:
// the pixels LineTo lights.
BOOL LineDDA(int start_x, int start_y, int end_x, int end_y, LINEDDAPROC callback, LPARAM data);
// The rectangle outlined with the pen and filled with the brush (see above for its extent).
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// The ellipse inscribed in the box, outlined with the pen and filled with the brush.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// A rectangle whose corners are quarters of a corner_width x corner_height ellipse.
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int corner_width,
               int corner_height);
// The part of the box's ellipse counter-clockwise from where the ray from its centre
// through (start_x, start_y) meets it to where the ray through (end_x, end_y) does; the
// whole ellipse when both meet it at the same point. Drawn with the pen only.
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
         int end_y);
// As Arc, closed by the straight line between its ends, and filled with the brush.
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y,
           int end_x, int end_y);
// As Arc, closed through the ellipse's centre, and filled with the brush.
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
         int end_y);
// The polygon through `count` (>= 2) points, closed, outlined with the pen and filled with
// the brush by the context's fill mode (ALTERNATE or WINDING).
BOOL Polygon(HDC dc, const POINT* points, int count);
