#pragma once

// What the text editing tests share: the text prototypes on the recording surfaces of the
// graphics tests (every byte 7 pixels wide), texts made from bytes with a cursor, and what a
// text holds after an edit.

#include <string>

#include "graphics/Ov_Hidden_Text.h"
#include "graphics/Ov_Text.h"
#include "graphics/tests/Graphics_Test.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Font.h"

namespace text_edit_test {

using namespace graphics_test;

// Two double-byte characters in CP932, and a lead byte.
inline constexpr const char* Nichi = "\x93\xfa";
inline constexpr const char* Hon = "\x96\x7b";
inline constexpr char Lead = '\x82';

// What a text holds: its bytes, its cursor and whether the whole text is selected.
struct Text_State {
    std::string text;
    int cursor;
    bool pending;
    bool operator==(const Text_State&) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const Text_State& state)
{
    stream << '"';
    for (unsigned char byte : state.text) {
        if (byte >= 0x80)
            stream << "\\x" << std::hex << int(byte) << std::dec;
        else
            stream << byte;
    }
    return stream << "\" cursor " << state.cursor << (state.pending ? " pending" : "");
}

// A text of the bytes with the cursor at the index, in a Japanese font when
// `double_byte`; the whole text selected when `pending`.
inline Ov_Object Text_Of(const std::string& bytes, int cursor, bool double_byte = false, bool pending = false,
                         const Ov_Object& prototype = Ov_Text)
{
    Ov_Object text = prototype.Create();
    text.Set(Ov_TEXT, Ov_String(bytes.c_str())).Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
    if (double_byte)
        text.Set(Ov_FONT, Ov_Font(3, false, false, false, 1).To_Wrapper());
    text.Set(Ov_CURSOR_INDEX, cursor);
    text.Set(Ov_PENDING_DELETE, pending).Set(Ov_INVERT, pending);
    return text;
}

inline Text_State State_Of(const Ov_Object& text)
{
    Ov_String string(text.Get(Ov_TEXT));
    return {string.Is_Valid() ? std::string(string) : std::string("<no string>"), int(text.Get(Ov_CURSOR_INDEX)),
            bool(text.Get(Ov_PENDING_DELETE))};
}

class Text_Edit_Test : public Graphics_Test {
protected:
    Text_Edit_Test()
    {
        Ov_Make_Text_Prototype();
        Ov_Make_Hidden_Text_Prototype();
        surface_log.clear();
    }
    ~Text_Edit_Test() override
    {
        Ov_Object doomed = std::exchange(Ov_Text, Ov_Object());
        doomed.Destroy();
        Ov_Hidden_Text = Ov_Object();
    }
};

}  // namespace text_edit_test
