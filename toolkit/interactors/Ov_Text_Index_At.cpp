// The character boundary nearest a point: the text is measured on its window's surface, one
// character more at a time, until the point falls within a character. A hidden text is
// measured as it is shown and as its cursor is placed: one replacement character per byte.

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Hidden_Text.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Text_Bytes_internal.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Font.h"

namespace {

bool Shown(const Ov_Object& text)
{
    return Ov_Quiet_Object(text, Ov_OWNER).Is_Valid() && text.Get(Ov_VISIBLE, Ov_QUIET_READ).Is_Valid();
}

}  // namespace

int Ov_Text_Index_At(const Ov_Object& text, int x, int y)
{
    Ov_Object window = Ov_Quiet_Object(text, Ov_WINDOW);
    if (!window.Is_Valid() || !Shown(text))
        return 0;
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    if (!surface)
        return 0;
    Ov_Translate_Coordinates(window, x, y, text, x, y);
    x += Ov_Int_Or_Zero(text.Get(Ov_X_OFFSET, Ov_QUIET_READ));
    // Left of the first character: the walk below finds no character there.
    if (x < 0)
        return 0;
    Ov_Text_Bytes bytes(text);
    Ov_Font font = text.Get(Ov_FONT);
    // The width of the first `length` bytes as the text shows them.
    bool hidden = Ov_Hidden_Text.Is_Valid() && text.Is_Instance_Of(Ov_Hidden_Text);
    auto prefix_width = [&](int length) {
        return hidden ? Ov_Hidden_Text_Prefix_Width(text, length)
                      : surface->Get_String_Width(font, bytes.Bytes(), length);
    };
    for (int start = 0; start < bytes.Length();) {
        int end = start + bytes.Char_Size_At(start);
        int left = prefix_width(start);
        int right = prefix_width(end);
        if (left <= x && x <= right)
            return right - x < x - left ? end : start;
        start = end;
    }
    return bytes.Length();
}
