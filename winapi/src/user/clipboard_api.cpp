// The clipboard: CF_TEXT in CP932, shared with other programs through the display.

#include "user/Back_End_internal.h"
#include "user/Fresh_Start_internal.h"
#include "user/Window_internal.h"

#include <cstring>
#include <mutex>
#include <string>

namespace {

// Holds one CF_TEXT block for the process and mirrors it to the display through the back end.
// OpenClipboard records the calling thread, and emptying, setting, reading and closing demand that
// same thread, so a caller opens first and closes last. Changes are made under the mutex and
// exported once it is released. Reading goes the other way: the display's text is imported, then
// stored if it differs, and the stored block is returned.
struct Clipboard {
    std::mutex mutex;
    DWORD open_thread = 0;
    HWND opener = nullptr;
    HWND owner = nullptr;
    HGLOBAL text = nullptr;  // owned: freed when replaced
};

Clipboard& Board()
{
    static auto* board = new Clipboard;  // kept to the end of the process
    return *board;
}

// The caller must hold the board's mutex, because open_thread is read here without locking.
bool Is_Open_Here(const Clipboard& board)
{
    // An open_thread of 0 means closed. No running thread has that id, so a closed clipboard fails
    // the same test as one opened by another thread.
    if (board.open_thread != GetCurrentThreadId()) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return false;
    }
    return true;
}

// The text of a CF_TEXT block: its bytes up to the first NUL.
std::string Text_Of(HGLOBAL block)
{
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes)
        return {};
    // The size bounds the search for the NUL, so a block without one is not read past its end. A
    // block holding "AB", a NUL and leftover bytes gives "AB".
    const SIZE_T size = GlobalSize(block);
    const std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(block);
    return text;
}

HGLOBAL Block_Of(const std::string& text)
{
    // One byte more than the text, for the NUL: "abc" takes 4 bytes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(block);
    }
    return block;
}

// Takes over the block; null just clears the text. The caller must hold the mutex.
void Replace_Text(Clipboard& board, HGLOBAL block)
{
    // Setting the block that is already stored must not free it, or board.text would point to
    // freed memory.
    if (board.text && board.text != block)
        GlobalFree(board.text);
    board.text = block;
}

}  // namespace

namespace user {

// Forgets the clipboard's contents (a test's fresh start).
void Reset_Clipboard()
{
    Clipboard& board = Board();
    std::lock_guard lock(board.mutex);
    Replace_Text(board, nullptr);
    board.open_thread = 0;
    board.opener = board.owner = nullptr;
}

}  // namespace user

BOOL OpenClipboard(HWND owner)
{
    Clipboard& board = Board();
    std::lock_guard lock(board.mutex);
    // The thread that has the clipboard open may open it again, which only replaces the opener.
    // Opens are not counted, so a single CloseClipboard ends them all.
    if (board.open_thread && board.open_thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    board.open_thread = GetCurrentThreadId();
    board.opener = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    Clipboard& board = Board();
    std::lock_guard lock(board.mutex);
    if (!Is_Open_Here(board))
        return FALSE;
    board.open_thread = 0;
    board.opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    Clipboard& board = Board();
    {
        // The inner scope releases the mutex before the back end is called.
        std::lock_guard lock(board.mutex);
        if (!Is_Open_Here(board))
            return FALSE;
        Replace_Text(board, nullptr);
        board.owner = board.opener;
    }
    user::Current_Back_End().Export_Clipboard_Text({});
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    Clipboard& board = Board();
    std::string text;
    {
        std::lock_guard lock(board.mutex);
        if (!Is_Open_Here(board))
            return nullptr;
        // Only text is kept, and delayed rendering (no data) is not offered.
        if (format != CF_TEXT || !data || !GlobalSize(data)) {
            SetLastError(ERROR_NOT_SUPPORTED);
            return nullptr;
        }
        // The text is copied while the lock is held; once it is released another thread could
        // replace and free the block. From the next line on the board owns the handle, and the
        // caller must not free it.
        text = Text_Of(data);
        Replace_Text(board, data);
    }
    user::Current_Back_End().Export_Clipboard_Text(text);
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    Clipboard& board = Board();
    {
        std::lock_guard lock(board.mutex);
        if (!Is_Open_Here(board) || format != CF_TEXT)
            return nullptr;
    }
    // Another program may have put text there since: the display's text wins.
    const std::optional<std::string> imported = user::Current_Back_End().Import_Clipboard_Text();
    // The import ran without the lock, so it is taken again before the block is compared or
    // replaced.
    std::lock_guard lock(board.mutex);
    // Equal text keeps the present block, so a handle returned earlier stays valid. No import
    // leaves the block alone, and an empty one clears it.
    if (imported && (!board.text || Text_Of(board.text) != *imported))
        Replace_Text(board, imported->empty() ? nullptr : Block_Of(*imported));
    return board.text;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (format != CF_TEXT)
        return FALSE;
    const std::optional<std::string> imported = user::Current_Back_End().Import_Clipboard_Text();
    // When the display gives an answer it decides alone, even if a block is stored here. The
    // clipboard need not be open for this question.
    if (imported)
        return !imported->empty();
    Clipboard& board = Board();
    std::lock_guard lock(board.mutex);
    return board.text != nullptr;
}
