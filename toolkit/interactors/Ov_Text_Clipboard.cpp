// Text between text objects and the clipboard. The bytes stay CP932 up to the window
// system, which converts them at its clipboard edge.

#include <memory>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Text_Bytes_internal.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

Ov_Drawonable* Surface_Of(const Ov_Object& window)
{
    return window.Is_Valid() ? Ov_Window_Surface_Of(window) : nullptr;
}

}  // namespace

void Ov_Text_Put_Clipboard(const Ov_Object& window, const char* text)
{
    if (Ov_Drawonable* surface = Surface_Of(window))
        surface->Put_Clipboard_Text(text);
}

std::unique_ptr<char[]> Ov_Text_Get_Clipboard(const Ov_Object& window)
{
    Ov_Drawonable* surface = Surface_Of(window);
    return surface ? surface->Get_Clipboard_Text() : nullptr;
}

void Ov_Text_Paste(const Ov_Object& text)
{
    Ov_Text_Take_Pending_Delete(text);
    Ov_Object window = Ov_Quiet_Object(text, Ov_WINDOW);
    if (!window.Is_Valid())
        return;
    std::unique_ptr<char[]> pasted = Ov_Text_Get_Clipboard(window);
    Ov_Text_Insert_String(text, pasted.get(), true);
}

void Ov_Text_Copy(const Ov_Object& text)
{
    // A hidden text is a password: it must not reach other programs in the clear.
    if (text.Is_Instance_Of(Ov_Hidden_Text))
        return;
    Ov_Object window = Ov_Quiet_Object(text, Ov_WINDOW);
    if (!window.Is_Valid())
        return;
    Ov_Text_Put_Clipboard(window, Ov_Text_Bytes(text).Bytes());
}
