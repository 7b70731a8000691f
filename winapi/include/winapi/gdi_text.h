#pragma once

// Fonts, text metrics and text output. Fonts are TrueType faces found through fontconfig
// and drawn aliased (one colour, no smoothing), whatever quality is asked for. Advances
// are whole pixels with no kerning, so the width of a text is the sum of the widths of
// its characters. Bytes are read in the selected font's character set: Shift-JIS (CP932)
// for SHIFTJIS_CHARSET and DEFAULT_CHARSET, Windows-1252 for the others.

#include "winapi/types.h"

// [SECTION] Logical fonts
#define LF_FACESIZE 32

typedef struct tagLOGFONTA {
    LONG lfHeight;          // < 0: character (em) height in pixels; > 0: cell height; 0: default
    LONG lfWidth;           // ignored: characters keep their own proportions
    LONG lfEscapement;      // ignored: text runs left to right
    LONG lfOrientation;     // ignored
    LONG lfWeight;          // FW_*; 0 is FW_NORMAL, above 550 bold
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;         // *_CHARSET: how the bytes of a text are read
    BYTE lfOutPrecision;    // ignored: every face is an outline face
    BYTE lfClipPrecision;   // ignored
    BYTE lfQuality;         // ignored: text is always aliased
    BYTE lfPitchAndFamily;  // *_PITCH | FF_*: chooses the face when lfFaceName is empty or unknown
    CHAR lfFaceName[LF_FACESIZE];  // zero-terminated, in the font's character set
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8

#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2

#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2

#define FF_DONTCARE (0 << 4)
#define FF_ROMAN (1 << 4)
#define FF_SWISS (2 << 4)
#define FF_MODERN (3 << 4)
#define FF_SCRIPT (4 << 4)
#define FF_DECORATIVE (5 << 4)

// [SECTION] Text metrics
typedef struct tagTEXTMETRICA {
    LONG tmHeight;           // tmAscent + tmDescent: the height of the text cell
    LONG tmAscent;           // cell top to baseline
    LONG tmDescent;          // baseline to cell bottom
    LONG tmInternalLeading;  // tmHeight less the em height
    LONG tmExternalLeading;  // extra space the face asks for between lines
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;         // always 0: synthesized bold is included in the advances
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;   // TMPF_* | FF_*
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;

// Note Windows' inverted meaning: TMPF_FIXED_PITCH is set for a variable-pitch font.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

// [SECTION] Calls
// A context starts with SYSTEM_FONT selected. GetStockObject's fonts: SYSTEM_FONT,
// SYSTEM_FIXED_FONT, OEM_FIXED_FONT and DEVICE_DEFAULT_FONT are a fixed-pitch Gothic
// reading Shift-JIS in an 8 x 16 cell; DEFAULT_GUI_FONT a proportional Gothic reading
// Shift-JIS; ANSI_FIXED_FONT and ANSI_VAR_FONT read Windows-1252. SelectObject,
// DeleteObject and GetObjectA (a LOGFONTA) treat fonts like the other GDI objects.

// A new font object for the logical font `font`; NULL when no face can be found for it.
HFONT CreateFontIndirectA(const LOGFONTA* font);
// Fills `metrics` for the font selected into `hdc`; FALSE for a bad context or pointer.
BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics);
// The width (sum of the characters' advances) and height (tmHeight) of the first `count`
// bytes of `text` in the selected font; FALSE for a bad context, pointer or count.
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size);
// The advances of the character codes first..last (a code above 0xFF is a double-byte
// character, lead byte high) into `widths`; FALSE when first > last or on a bad argument.
BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths);
// Draws the first `count` bytes of `text` with the top-left of the text cell at (x, y) in
// the text colour, filling the cell with the background colour when the mode is OPAQUE.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count);
