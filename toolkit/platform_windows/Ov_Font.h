#pragma once

// Ov_Font: the drawing value text is drawn with (type name "Ov_Font"): a family, bold,
// italic and underline flags and a size code, or a Windows face name, behind a shared
// handle. The data never changes after it is made, except for its Windows font, which is
// made on first use and kept until the data goes.
//
// Family codes: 0 FIXED, 1 SERIF, 2 SANS_SERIF, 3 JFIXED, 4 JPROPORTIONAL, 5 CFIXED,
// 6 KFIXED (3 to 6 are the Japanese faces and read text as Shift-JIS).
// Size codes: 0 SMALL 6pt, 1 MEDIUM 8pt, 2 LARGE 12pt, 3 VERY_LARGE 18pt, 16 TSMALL 9pt,
// 17 TMEDIUM 11pt, 18 TLARGE 14pt, 19 TVERY_LARGE 20pt; any other code is 10 points.

#include <iosfwd>

#include <windows.h>

#include "objects/Ov_Handle.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Wrapper_Data.h"

class Ov_Font_Data : public Ov_Wrapper_Data<Ov_Font_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Font";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Ov_Font_Data(int family, bool bold, bool italic, bool underline, int size);
    // Keeps a copy of the face name and guesses family and size from it (see Ov_Font).
    explicit Ov_Font_Data(const char* face_name);
    // The same family, flags, size and face name; the copy makes its own Windows font.
    Ov_Font_Data(const Ov_Font_Data& other);
    Ov_Font_Data& operator=(const Ov_Font_Data&) = delete;
    // Deletes the Windows font when one was made.
    ~Ov_Font_Data() override;

    // The registered debug name; else "Font From File(<face name>)" for a face-name font;
    // else "Font(<address>)=[<family>, BOLD, ITALIC, UNDERLINE, <size>]" with only the
    // words that apply.
    void Print(std::ostream& stream) const override;

    // The Windows font, made for the context's vertical resolution on the first call and
    // returned unchanged afterwards, whatever context is passed then. A null context
    // stands for the screen. Null when Windows cannot make the font; the next call tries
    // again.
    HFONT Get_Windows_Font(HDC dc);
    // The Windows font if one has been made, else null; makes none.
    HFONT Cached_Windows_Font() const { return windows_font; }

    int Family() const { return family; }
    bool Is_Bold() const { return bold; }
    bool Is_Italic() const { return italic; }
    bool Is_Underlined() const { return underline; }
    int Size() const { return size; }
    const Ov_String& Face_Name() const { return face_name; }  // empty for a family font

private:
    int family;
    bool bold;
    bool italic;
    bool underline;
    int size;
    Ov_String face_name;  // never changed, so copies may share it
    HFONT windows_font = nullptr;
};

class Ov_Font : public Ov_Handle<Ov_Font, Ov_Font_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    constexpr Ov_Font() noexcept = default;
    // New data of the family, flags and size code; no face name.
    Ov_Font(int family, bool bold, bool italic, bool underline, int size);
    // New data naming a Windows face. A name with any byte of 0x80 or more is a Japanese
    // face: family 4 when it contains the full-width letter P (bytes 82 6F), else 3, and
    // size code 17; any other name (also a null one) is family 0 with size code 1. No
    // bold, italic or underline.
    explicit Ov_Font(const char* face_name);

    // Fills the six attributes from the data (an empty face-name handle for a family
    // font);
    // a null font ends the program with "Get called on NULL font".
    void Get(Ov_String& face_name, int& family, bool& bold, bool& italic, bool& underline, int& size) const;

    // The same data (two fonts made alike are different fonts).
    bool operator==(const Ov_Font& other) const { return data == other.data; }
    bool operator!=(const Ov_Font& other) const { return data != other.data; }
};

// The size in points of a size code (10 for a code outside the table).
int Ov_Font_Size_Points(int size);

// The Windows pitch-and-family byte of a family code (0 outside the table).
int Ov_Font_Pitch_And_Family(int family);
