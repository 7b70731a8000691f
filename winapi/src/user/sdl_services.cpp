// The SDL back end: cursors, the clipboard, message boxes and the beep.

#include "user/Sdl_Back_End_internal.h"

#include "user/Cp932_internal.h"
#include "user/Cursor_internal.h"

#include <SDL.h>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace user {

namespace {

// Serves the program's cursors, clipboard text, message boxes and beep by way of SDL and the
// terminal. The SDL calls are made only on the GUI thread; on another thread, the methods with a
// result return nullopt, so the caller can tell "not done" from an answer. An SDL cursor is made
// when first shown and kept in the cursor's native field until Forget_Cursor. Text is CP932 on the
// program's side and UTF-8 on SDL's.
SDL_SystemCursor System_Cursor_Of(WORD id)
{
    switch (id) {
    case 32513:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case 32514:
        return SDL_SYSTEM_CURSOR_WAIT;
    case 32515:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case 32646:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case 32648:
        return SDL_SYSTEM_CURSOR_NO;
    case 32649:
        return SDL_SYSTEM_CURSOR_HAND;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// An SDL cursor from Windows' planes. SDL's data and mask bits say: 1/1 black, 0/1 white,
// 0/0 transparent, 1/0 inverted; Windows' AND and XOR bits say 0/0 black, 0/1 white,
// 1/0 transparent, 1/1 inverted. So mask = not AND, data = not (AND xor XOR). SDL wants a
// width of whole bytes: the extra columns are transparent.
SDL_Cursor* Cursor_From_Planes(const HICON__& cursor)
{
    // Rounds up to a multiple of 8: a width of 17 gives (17 + 7) / 8 * 8 = 24, so three bytes a
    // row.
    const int width = (cursor.width + 7) / 8 * 8;
    const std::size_t row_bytes = std::size_t(width / 8);
    std::vector<Uint8> data(row_bytes * std::size_t(cursor.height));
    std::vector<Uint8> mask(data.size());
    for (int y = 0; y < cursor.height; ++y) {
        for (int x = 0; x < cursor.width; ++x) {
            const bool and_bit = cursor.Bit(cursor.and_plane, x, y);
            const bool xor_bit = cursor.Bit(cursor.xor_plane, x, y);
            // The leftmost pixel is the highest bit of its byte: x = 10 falls in the row's second
            // byte, as 0x80 >> 2 = 0x20.
            const Uint8 bit = Uint8(0x80 >> (x % 8));
            const std::size_t at = row_bytes * std::size_t(y) + std::size_t(x / 8);
            if (!(and_bit ^ xor_bit))
                data[at] |= bit;
            if (!and_bit)
                mask[at] |= bit;
        }
    }
    return SDL_CreateCursor(data.data(), mask.data(), width, cursor.height, cursor.hot_spot.x, cursor.hot_spot.y);
}

}  // namespace

void Sdl_Back_End::Show_Cursor(HCURSOR handle)
{
    if (!On_Gui_Thread())
        return;
    HICON__* cursor = Find_Cursor(handle);
    // No cursor for the handle means hiding the pointer, which stays hidden until a call with a
    // cursor enables it again.
    if (!cursor) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    // Made once and reused, so showing the same cursor again costs no new SDL object. Shared
    // cursors take the system's shape and others are built from their planes.
    if (!cursor->native)
        cursor->native = cursor->shared ? SDL_CreateSystemCursor(System_Cursor_Of(cursor->system_id))
                                        : Cursor_From_Planes(*cursor);
    // If SDL could not make the cursor, the one set before stays and is shown.
    if (cursor->native)
        SDL_SetCursor(static_cast<SDL_Cursor*>(cursor->native));
    SDL_ShowCursor(SDL_ENABLE);
}

void Sdl_Back_End::Forget_Cursor(HICON__& cursor)
{
    if (On_Gui_Thread() && cursor.native)
        SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor.native));
    // With the field null, a later Show_Cursor would make the SDL cursor anew instead of using a
    // freed one.
    cursor.native = nullptr;
}

void Sdl_Back_End::Beep()
{
    // The display has no bell of its own; a terminal does.
    if (isatty(STDERR_FILENO)) {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
}

void Sdl_Back_End::Export_Clipboard_Text(const std::string& cp932)
{
    if (On_Gui_Thread())
        SDL_SetClipboardText(Utf8_From_Cp932(cp932).c_str());
}

std::optional<std::string> Sdl_Back_End::Import_Clipboard_Text()
{
    if (!On_Gui_Thread())
        return std::nullopt;
    // Empty text means the clipboard was asked and holds none, unlike the nullopt above.
    if (!SDL_HasClipboardText())
        return std::string();
    char* utf8 = SDL_GetClipboardText();
    std::string cp932 = utf8 ? Cp932_From_Utf8(utf8) : std::string();
    // SDL allocated the text, so SDL has to free it, after the conversion has made its own copy.
    SDL_free(utf8);
    return cp932;
}

std::optional<int> Sdl_Back_End::Show_Message_Box(const std::string& text, const std::string& caption, UINT type)
{
    if (!On_Gui_Thread())
        return std::nullopt;
    struct Button {
        int id;
        const char* label;
    };
    std::vector<Button> buttons;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
        break;
    case MB_YESNO:
        buttons = {{IDYES, "Yes"}, {IDNO, "No"}};
        break;
    case MB_RETRYCANCEL:
        buttons = {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
        break;
    default:
        buttons = {{IDOK, "OK"}};
        break;
    }
    // The default button's number sits in bits 8 to 11: MB_DEFBUTTON2 is 0x100 and gives index 1.
    // The limit keeps MB_DEFBUTTON3 on a box with two buttons at index 1, the last one.
    const std::size_t default_index = std::min<std::size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (i == default_index)
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // Escape presses Cancel, or the only button of a plain OK box. Yes/No and
        // Abort/Retry/Ignore have no such button, so Escape picks none of them.
        if (buttons[i].id == IDCANCEL || (buttons.size() == 1))
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back(SDL_MessageBoxButtonData{flags, buttons[i].id, buttons[i].label});
    }
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    if ((type & MB_ICONMASK) == MB_ICONERROR)
        kind = SDL_MESSAGEBOX_ERROR;
    else if ((type & MB_ICONMASK) == MB_ICONWARNING)
        kind = SDL_MESSAGEBOX_WARNING;
    const SDL_MessageBoxData box{kind, nullptr, caption.c_str(), text.c_str(), int(data.size()), data.data(), nullptr};
    int pressed = 0;
    // A negative number is no button's id, so it counts as no answer, like a box that could not be
    // shown.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0)
        return std::nullopt;
    // The buttons carry the Windows ids, so the number is already what MessageBox returns, such as
    // IDYES.
    return pressed;
}

}  // namespace user
