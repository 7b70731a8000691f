#pragma once

// Internal to the interactors: the bytes of a text object's TEXT as the edit operations see
// them, with the walks over its characters.
//
// Texts are CP932 bytes. In a double-byte text (one whose FONT is of family 3 or more, the
// Japanese faces) a byte in 0x81..0x9F or 0xE0..0xFC at a character boundary leads a
// two-byte character with the byte after it. Boundaries are found by walking from the start
// by whole characters. A lead byte with nothing after it (the text's last byte, as Meta with
// a letter can leave) is a character of one byte, so no walk ever steps past the end.
//
// The text length is the byte count, except for a text that opens with the escape ESC '$':
// then the bytes up to the next ESC, or to the end.

#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"

// Whether the byte leads a two-byte character in CP932.
inline bool Ov_Is_Lead_Byte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The text length of a terminated text (see the top of this file); 0 for null.
int Ov_Text_Length_Of(const char* text);

// Takes back a pending-delete selection: when the text's PENDING_DELETE is set, deletes the
// whole text (which turns the selection off) and answers true.
bool Ov_Text_Take_Pending_Delete(const Ov_Object& text);

// TEXT of a text object at the moment it is read. A TEXT that holds no string reads as the
// empty text; a value of another type ends the program with the string's type error.
class Ov_Text_Bytes {
public:
    explicit Ov_Text_Bytes(const Ov_Object& text);

    const char* Bytes() const { return bytes; }  // never null
    int Length() const { return length; }        // the text length
    bool Double_Byte() const { return double_byte; }

    // The size of the character that starts at the index: 2 for a lead byte with a byte
    // after it in a double-byte text, else 1.
    int Char_Size_At(int index) const;
    // Whether a walk by whole characters from the start lands on the index and the byte
    // there leads a two-byte character. False outside the text.
    bool Lead_At_Boundary(int index) const;

private:
    Ov_String string;  // keeps the bytes while the operation runs
    const char* bytes;
    int length;
    bool double_byte;
};
