#pragma once

// The edit operations on a text object (Ov_Text, Ov_Hidden_Text), which the text-editing
// interactors run one key at a time. They change the object's slots:
//   TEXT            the string, CP932 bytes; a TEXT holding no string is edited as "";
//   CURSOR_INDEX    the byte index the cursor stands before, negative while it is off;
//   PENDING_DELETE  the whole text is selected: the next change replaces it (INVERT, which
//                   shows the selection, always follows it).
//
// Positions are byte indices. In a double-byte text (a font of the Japanese faces) the
// cursor steps over a two-byte character at once and deletions take both of its bytes; a
// lead byte left alone at the end counts as one character. The text length is the byte
// count, except for a text opening with the escape ESC '$': the bytes up to the next ESC.
//
// Every operation that changes the text first takes back a pending-delete selection by
// deleting the whole text; a deleting operation then does nothing more. The insertions and
// the two character deletions first bring a cursor beyond the end back to the end.

#include <memory>

#include "objects/Ov_Object.h"

// [SECTION] The cursor and the selection

// PENDING_DELETE := flag and INVERT := flag; selecting also puts the cursor at 0.
void Ov_Text_Set_Pending_Delete(const Ov_Object& text, bool flag);
// The cursor to 0; the selection off.
void Ov_Text_Cursor_To_Start(const Ov_Object& text);
// The cursor to the text length; the selection off.
void Ov_Text_Cursor_To_End(const Ov_Object& text);
// The cursor n bytes right, when that stays within the text; with a selection, to the end
// instead (the selection off).
void Ov_Text_Cursor_Right(const Ov_Object& text, int n);
// The cursor n bytes left, when that stays at 0 or more; the selection off.
void Ov_Text_Cursor_Left(const Ov_Object& text, int n);
// The cursor one character right (two bytes over a double-byte character).
void Ov_Text_Forward_Char(const Ov_Object& text);
// The cursor one character left (two bytes back over a double-byte character).
void Ov_Text_Backward_Char(const Ov_Object& text);
// The cursor to the index when 0 <= index <= the text length; the selection off always.
void Ov_Text_Set_Cursor(const Ov_Object& text, int index);

// [SECTION] Changing the text

// Inserts the byte at the cursor, and moves the cursor past it when `advance`; nothing while
// the cursor is off.
void Ov_Text_Insert_Char(const Ov_Object& text, char character, bool advance);
// Inserts the string (after its leading ESC '$', up to its text length) at the cursor, and
// moves the cursor past it when `advance`; nothing for null or while the cursor is off.
void Ov_Text_Insert_String(const Ov_Object& text, const char* string, bool advance);
// Deletes the character before the cursor and moves back over it.
void Ov_Text_Delete_Previous_Char(const Ov_Object& text);
// Deletes the character at the cursor; the cursor stays.
void Ov_Text_Delete_Next_Char(const Ov_Object& text);
// Deletes, back from the cursor, the blanks and then the word before them.
void Ov_Text_Delete_Previous_Word(const Ov_Object& text);
// Deletes everything from the cursor on.
void Ov_Text_Kill_To_End(const Ov_Object& text);
// Empties the text and puts the cursor at 0 (the selection off).
void Ov_Text_Delete_All(const Ov_Object& text);

// [SECTION] The clipboard

// Inserts the clipboard's text at the cursor (through the text's window) and moves past it.
void Ov_Text_Paste(const Ov_Object& text);
// Puts the whole text on the clipboard (through the text's window). A hidden text (a
// password) puts nothing there: its text never leaves the program.
void Ov_Text_Copy(const Ov_Object& text);
// Puts the text on the clipboard of the window's surface; nothing without a valid window
// with a surface.
void Ov_Text_Put_Clipboard(const Ov_Object& window, const char* text);
// A copy of the clipboard's text through the window's surface; null without a valid window
// with a surface, or when the clipboard holds no text.
std::unique_ptr<char[]> Ov_Text_Get_Clipboard(const Ov_Object& window);

// [SECTION] Pointing

// The byte index whose boundary lies nearest the window point: 0 left of the text, the
// text length right of it. 0 unless the text is visible in a window that has a surface.
int Ov_Text_Index_At(const Ov_Object& text, int x, int y);
