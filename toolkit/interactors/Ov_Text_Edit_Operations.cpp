// The edit operations: the cursor, the pending-delete selection and the changes of the text.
// Each change builds a new buffer and stores it into TEXT as a new string owning it, so a
// string shared with a command's OLD_VALUE is never changed under it.

#include "interactors/Ov_Text_Edit_Operations.h"

#include <cstring>
#include <memory>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Text_Bytes_internal.h"
#include "objects/Ov_String.h"

namespace {

void Set_Slot(const Ov_Object& text, Ov_Slot_Key key, const Ov_Value& value)
{
    Ov_Object(text).Set(key, value);
}

int Cursor_Of(const Ov_Object& text)
{
    return text.Get(Ov_CURSOR_INDEX);
}

// The cursor, first brought back to the end when it lies beyond it.
int Clamped_Cursor(const Ov_Object& text, const Ov_Text_Bytes& bytes)
{
    int cursor = Cursor_Of(text);
    if (cursor > bytes.Length()) {
        cursor = bytes.Length();
        Set_Slot(text, Ov_CURSOR_INDEX, cursor);
    }
    return cursor;
}

// The cursor when it stands within the text (0 up to the length), else -1.
int Cursor_Within(const Ov_Object& text, const Ov_Text_Bytes& bytes)
{
    int cursor = Cursor_Of(text);
    return cursor <= bytes.Length() ? cursor : -1;
}

// The text with `count` bytes at `at` replaced by the `inserted_length` bytes of `inserted`;
// the bytes after the text length (a closing escape) are kept.
std::unique_ptr<char[]> Spliced(const Ov_Text_Bytes& bytes, int at, int count, const char* inserted,
                                int inserted_length)
{
    std::size_t total = std::strlen(bytes.Bytes());
    std::size_t rest = total - std::size_t(at + count);
    auto buffer = std::make_unique<char[]>(total - std::size_t(count) + std::size_t(inserted_length) + 1);
    std::memcpy(buffer.get(), bytes.Bytes(), std::size_t(at));
    std::memcpy(buffer.get() + at, inserted, std::size_t(inserted_length));
    std::memcpy(buffer.get() + at + inserted_length, bytes.Bytes() + at + count, rest + 1);
    return buffer;
}

void Store_Text(const Ov_Object& text, std::unique_ptr<char[]> buffer)
{
    Set_Slot(text, Ov_TEXT, Ov_String(std::move(buffer)));
}

// Inserts the bytes at the cursor, after the selection is taken back and the cursor brought
// within the text; moves past them when `advance`.
void Insert_Bytes(const Ov_Object& text, const char* inserted, int inserted_length, bool advance)
{
    if (Cursor_Of(text) < 0)
        return;
    Ov_Text_Take_Pending_Delete(text);
    Ov_Text_Bytes bytes(text);
    int cursor = Clamped_Cursor(text, bytes);
    Store_Text(text, Spliced(bytes, cursor, 0, inserted, inserted_length));
    if (advance)
        Ov_Text_Cursor_Right(text, inserted_length);
}

// Deletes `count` bytes at `at` from the text read as `bytes`.
void Delete_Bytes(const Ov_Object& text, const Ov_Text_Bytes& bytes, int at, int count)
{
    Store_Text(text, Spliced(bytes, at, count, "", 0));
}

}  // namespace

// [SECTION] Shared with the clipboard operations

bool Ov_Text_Take_Pending_Delete(const Ov_Object& text)
{
    if (!bool(text.Get(Ov_PENDING_DELETE)))
        return false;
    Ov_Text_Delete_All(text);
    return true;
}

// [SECTION] The cursor and the selection

void Ov_Text_Set_Pending_Delete(const Ov_Object& text, bool flag)
{
    Set_Slot(text, Ov_PENDING_DELETE, flag);
    Set_Slot(text, Ov_INVERT, flag);
    if (flag)
        Set_Slot(text, Ov_CURSOR_INDEX, 0);
}

void Ov_Text_Cursor_To_Start(const Ov_Object& text)
{
    Set_Slot(text, Ov_CURSOR_INDEX, 0);
    Ov_Text_Set_Pending_Delete(text, false);
}

void Ov_Text_Cursor_To_End(const Ov_Object& text)
{
    Set_Slot(text, Ov_CURSOR_INDEX, Ov_Text_Bytes(text).Length());
    Ov_Text_Set_Pending_Delete(text, false);
}

void Ov_Text_Cursor_Right(const Ov_Object& text, int n)
{
    int length = Ov_Text_Bytes(text).Length();
    int position;
    if (bool(text.Get(Ov_PENDING_DELETE))) {
        position = length;
        Ov_Text_Set_Pending_Delete(text, false);
    } else {
        position = Cursor_Of(text) + n;
    }
    if (position <= length)
        Set_Slot(text, Ov_CURSOR_INDEX, position);
}

void Ov_Text_Cursor_Left(const Ov_Object& text, int n)
{
    int position = Cursor_Of(text) - n;
    if (position >= 0)
        Set_Slot(text, Ov_CURSOR_INDEX, position);
    Ov_Text_Set_Pending_Delete(text, false);
}

void Ov_Text_Forward_Char(const Ov_Object& text)
{
    Ov_Text_Bytes bytes(text);
    Ov_Text_Cursor_Right(text, bytes.Lead_At_Boundary(Cursor_Of(text)) ? 2 : 1);
}

void Ov_Text_Backward_Char(const Ov_Object& text)
{
    Ov_Text_Bytes bytes(text);
    int cursor = Cursor_Of(text);
    Ov_Text_Cursor_Left(text, cursor >= 2 && bytes.Lead_At_Boundary(cursor - 2) ? 2 : 1);
}

void Ov_Text_Set_Cursor(const Ov_Object& text, int index)
{
    if (index >= 0 && index <= Ov_Text_Bytes(text).Length())
        Set_Slot(text, Ov_CURSOR_INDEX, index);
    Ov_Text_Set_Pending_Delete(text, false);
}

// [SECTION] Changing the text

void Ov_Text_Insert_Char(const Ov_Object& text, char character, bool advance)
{
    Insert_Bytes(text, &character, 1, advance);
}

void Ov_Text_Insert_String(const Ov_Object& text, const char* string, bool advance)
{
    if (!string)
        return;
    int end = Ov_Text_Length_Of(string);
    int start = string[0] == '\x1b' && string[1] == '$' ? 2 : 0;
    Insert_Bytes(text, string + start, end - start, advance);
}

void Ov_Text_Delete_Previous_Char(const Ov_Object& text)
{
    if (Ov_Text_Take_Pending_Delete(text))
        return;
    Ov_Text_Bytes bytes(text);
    int cursor = Clamped_Cursor(text, bytes);
    if (cursor < 1)
        return;
    int count = cursor > 1 && bytes.Lead_At_Boundary(cursor - 2) ? 2 : 1;
    // The step back is judged on the text before the bytes go, where the character is whole.
    Ov_Text_Backward_Char(text);
    Delete_Bytes(text, bytes, cursor - count, count);
}

void Ov_Text_Delete_Next_Char(const Ov_Object& text)
{
    if (Ov_Text_Take_Pending_Delete(text))
        return;
    Ov_Text_Bytes bytes(text);
    int cursor = Clamped_Cursor(text, bytes);
    if (cursor < 0 || cursor >= bytes.Length())
        return;
    Delete_Bytes(text, bytes, cursor, bytes.Lead_At_Boundary(cursor) ? 2 : 1);
}

void Ov_Text_Delete_Previous_Word(const Ov_Object& text)
{
    if (Ov_Text_Take_Pending_Delete(text))
        return;
    Ov_Text_Bytes bytes(text);
    int cursor = Cursor_Within(text, bytes);
    if (cursor < 0)
        return;
    // A blank is never the second byte of a double-byte character, so the walk back byte by
    // byte stops only between characters.
    int start = cursor;
    while (start > 0 && bytes.Bytes()[start - 1] == ' ')
        --start;
    while (start > 0 && bytes.Bytes()[start - 1] != ' ')
        --start;
    if (start == cursor)
        return;
    Delete_Bytes(text, bytes, start, cursor - start);
    Ov_Text_Cursor_Left(text, cursor - start);
}

void Ov_Text_Kill_To_End(const Ov_Object& text)
{
    if (Ov_Text_Take_Pending_Delete(text))
        return;
    Ov_Text_Bytes bytes(text);
    int cursor = Cursor_Within(text, bytes);
    if (cursor >= 0)
        Delete_Bytes(text, bytes, cursor, int(std::strlen(bytes.Bytes())) - cursor);
}

void Ov_Text_Delete_All(const Ov_Object& text)
{
    Set_Slot(text, Ov_TEXT, Ov_String(""));
    Ov_Text_Cursor_To_Start(text);
}
