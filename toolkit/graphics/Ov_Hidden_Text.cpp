/*
 * Makes a text object that shows a replacement character in place of each character of its text.
 * Drawing and cursor placement both take that character from START_CHAR, and the text itself stays
 * unchanged in its slot. The prototype is derived from Ov_Text, which must exist first.
 */
#include "graphics/Ov_Hidden_Text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "graphics/Ov_Shape_Surface.h"
#include "graphics/Ov_Text.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Font.h"

int Ov_Hidden_Text_Prefix_Width(const Ov_Object& text, int length)
{
    Ov_Object self = text;
    Ov_Font font = self.Get(Ov_FONT);
    char replacement = self.Get(Ov_START_CHAR);
    Ov_Drawonable* surface = Ov_Get_Drawonable_For_Object(self);
    int character_width = surface ? surface->Get_Char_Width(font, replacement) : 0;
    // Each character counts for its width plus 1: with a width of 7, three characters give 24.
    // Without a surface the width is 0 and the result is 3.
    return length * (character_width + 1);
}

namespace {

int Hidden_Prefix_Width(Ov_Object& self, const Ov_String&, int length)
{
    // The string is ignored because every character has the same replacement, so the length alone
    // decides the width.
    return Ov_Hidden_Text_Prefix_Width(self, length);
}

int compute_cursor_offset_for_hidden(Ov_Object& self)
{
    return Ov_Text_Cursor_Offset(self, Hidden_Prefix_Width);
}

void Paint_Hidden_Text(const Ov_Object& text, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    const Ov_Value& value = Ov_Quiet_Value(text, Ov_TEXT);
    // A TEXT slot that holds no string draws nothing.
    if (!Ov_String::Holds_Type(value))
        return;
    // The count is in bytes and is capped, so a longer text shows only Ov_MAX_HIDDEN_CHARACTERS
    // replacements.
    int count = std::min(int(std::strlen(Ov_String(value))), Ov_MAX_HIDDEN_CHARACTERS);
    std::string shown(count, char(text.Get(Ov_START_CHAR)));
    Ov_Draw_Text_Object(text, surface, x_offset, y_offset, shown.c_str(), count, mode);
}

Ov_Draw_Method::Wrapper hidden_text_draw_wrapper(Ov_Paint_Drawn<Paint_Hidden_Text>, "hidden_text_draw");

}  // namespace

const Ov_Draw_Method hidden_text_draw_method(&hidden_text_draw_wrapper, Ov_Paint_Drawn<Paint_Hidden_Text>);
Ov_Formula compute_cursor_offset_for_hidden_formula(compute_cursor_offset_for_hidden,
                                                    "compute_cursor_offset_for_hidden");

void Ov_Make_Hidden_Text_Prototype()
{
    Ov_Object proto = Ov_Text.Create("Ov_Hidden_Text");
    proto.Add(Ov_START_CHAR, '*').Set_Demon_Bits(Ov_START_CHAR, Ov_DEMON_BITS_9);
    proto.Set(Ov_CURSOR_OFFSET, compute_cursor_offset_for_hidden_formula);
    proto.Set(Ov_DRAW_METHOD, hidden_text_draw_method);
    Ov_Hidden_Text = proto;
}
