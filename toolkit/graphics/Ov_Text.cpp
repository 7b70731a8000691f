/*
 * Measures, scrolls and draws a single line of text, and makes its prototype. Formulas compute the
 * size from TEXT and FONT, the cursor's offset from CURSOR_INDEX, and the scroll from the cursor,
 * the text and the box width. Drawing reads those slots and paints the string and the cursor bar
 * inside a clip of the box. Ov_Text_Cursor_Offset and Ov_Draw_Text_Object take the measuring
 * function or the string as an argument, so other kinds of text can reuse them.
 */
#include "graphics/Ov_Text.h"

#include <algorithm>
#include <cstring>

#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Measuring.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "graphics/Ov_Shape_Surface.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Style.h"

// No text is narrower than this, so that an empty text can still be seen and clicked.
constexpr int Ov_MINIMUM_TEXT_WIDTH = 10;

namespace {

// TEXT read as formulas read it: a value of another type than a string ends the program.
Ov_String Text_Of(Ov_Object& text)
{
    return Ov_String(text.Get(Ov_TEXT));
}

int Length_Of(const Ov_String& text)
{
    // Counts bytes up to the terminating zero; a null string counts as 0.
    return text.Is_Valid() ? int(std::strlen(text)) : 0;
}

// The surface sizes are measured on: the screen's that shows the text (Ov_Screen's while it
// is in no window). The window is read as a dependency, so that a text that moves to
// another screen is measured there.
Ov_Drawonable* Measuring_Surface(Ov_Object& self)
{
    self.Get(Ov_WINDOW, Ov_LENIENT_READ);
    return Ov_Get_Measuring_Surface(Ov_Get_Screen_Of(self));
}

int compute_string_width(Ov_Object& self)
{
    Ov_String text = Text_Of(self);
    // A null string returns before FONT and the window are read, so the width then depends on TEXT
    // alone.
    if (!text.Is_Valid())
        return Ov_MINIMUM_TEXT_WIDTH;
    Ov_Font font = self.Get(Ov_FONT);
    Ov_Drawonable* surface = Measuring_Surface(self);
    int width = surface ? surface->Get_String_Width(font, text, Length_Of(text)) : 0;
    // A text 4 pixels wide gives 10, and so does a missing surface, whose width is taken as 0.
    return std::max(width, Ov_MINIMUM_TEXT_WIDTH);
}

int compute_string_height(Ov_Object& self)
{
    Ov_Font font = self.Get(Ov_FONT);
    Ov_Drawonable* surface = Measuring_Surface(self);
    int max_width = 0, min_width = 0, ascent = 0, descent = 0;
    if (surface)
        surface->Get_Font_Properties(font, max_width, min_width, ascent, descent);
    // Unlike the width, the height has no minimum: without a surface it is 0.
    return ascent + descent;
}

// The width of the first `length` bytes of the text in its font, on the text's surface.
int Prefix_Width(Ov_Object& self, const Ov_String& text, int length)
{
    Ov_Font font = self.Get(Ov_FONT);
    // Prefixes are measured on the surface the object is shown on, not on the measuring surface of
    // the size formulas. The lookup records dependencies, so the calling formula follows a change
    // of window.
    Ov_Drawonable* surface = Ov_Get_Drawonable_For_Object(self);
    return surface ? surface->Get_String_Width(font, text, length) : 0;
}

int compute_cursor_offset(Ov_Object& self)
{
    return Ov_Text_Cursor_Offset(self, Prefix_Width);
}

// Keeps the old scroll unless the text got too short for it or the cursor left the box, so that
// moving the cursor inside the box does not shift the text.
int compute_string_offset(Ov_Object& self)
{
    Ov_String text = Text_Of(self);
    if (!text.Is_Valid())
        return 0;
    int index = self.Get(Ov_CURSOR_INDEX);
    // The scroll as it stands, read as the formula's own earlier result.
    int old = Ov_Int_Or_Zero(self.Get(Ov_X_OFFSET, Ov_QUIET_READ));
    int width = self.Get(Ov_WIDTH);
    int length = Length_Of(text);
    // With a text 120 wide, a scroll of 50 and a box of 100, only 70 pixels would be filled, so
    // the scroll drops to 20. A text 80 wide drops it to 0.
    int text_width = Prefix_Width(self, text, length);
    // A scrolled text that now ends before the box's right edge scrolls back.
    if (old >= 1 && text_width - old < width)
        return std::max(0, text_width - width);
    if (index < 0)
        return old;
    int cursor = self.Get(Ov_CURSOR_OFFSET);
    int before_cursor = std::clamp(index, 0, length);
    // A cursor left of the visible part becomes the new left edge: with a scroll of 50 and 30
    // pixels before the cursor, the scroll becomes 30.
    if (cursor < old)
        return cursor == 0 ? 0 : Prefix_Width(self, text, before_cursor);
    // A cursor beyond the right edge scrolls just far enough: 130 pixels before it in a box of 100
    // give 30. A cursor exactly at old + width leaves the scroll alone.
    if (cursor > old + width)
        return std::max(0, Prefix_Width(self, text, before_cursor) - width);
    return old;
}

}  // namespace

int Ov_Text_Cursor_Offset(Ov_Object& self, int (*prefix_width)(Ov_Object& self, const Ov_String& string, int length))
{
    int index = self.Get(Ov_CURSOR_INDEX);
    // Without a cursor TEXT is not read at all, so its type does not matter then.
    if (index < 0)
        return 0;
    Ov_String text = Text_Of(self);
    int length = Length_Of(text);
    // An index past the end acts as the end: for a text of 3 bytes 24 pixels wide, both 3 and 9
    // give 23. A null text clamps to 0, so prefix_width must accept a length of 0.
    index = std::clamp(index, 0, length);
    int offset = prefix_width(self, text, index);
    // At the end of the text the bar stands on its last column rather than past it.
    return index > 0 && index == length ? offset - 1 : offset;
}

Ov_Formula compute_string_width_formula(compute_string_width, "compute_string_width");
Ov_Formula compute_string_height_formula(compute_string_height, "compute_string_height");
Ov_Formula compute_cursor_offset_formula(compute_cursor_offset, "compute_cursor_offset");
Ov_Formula compute_string_offset_formula(compute_string_offset, "compute_string_offset");

// The surface must not be null. The offsets move the box and its contents together, while X_OFFSET
// moves only the contents within the box.
void Ov_Draw_Text_Object(const Ov_Object& text, Ov_Drawonable* surface, int x_offset, int y_offset,
                         const char* shown, int length, int mode)
{
    int left = Ov_Coordinate_Sum(Ov_Quiet_Int(text, Ov_LEFT), x_offset);
    int top = Ov_Coordinate_Sum(Ov_Quiet_Int(text, Ov_TOP), y_offset);
    int width = Ov_Clamped_Coordinate(Ov_Quiet_Int(text, Ov_WIDTH));
    int height = Ov_Clamped_Coordinate(Ov_Quiet_Int(text, Ov_HEIGHT));
    int scroll = Ov_Clamped_Coordinate(Ov_Quiet_Int(text, Ov_X_OFFSET));
    Ov_Style line_style = Ov_Style_Slot(text, Ov_LINE_STYLE);
    Ov_Font font = Ov_Handle_In<Ov_Font>(text.Get(Ov_FONT));
    // Must be matched by the Pop_Clip at the end; a return added in between would leave the clip
    // on the surface. With left 20 and a scroll of 30 the text starts at -10, and the clip hides
    // what lies left of 20.
    surface->Push_Clip_Rect(left, top, width, height);
    surface->Draw_Text(line_style, shown, length, font, Ov_Coordinate_Sum(left, -scroll), top, mode,
                       Ov_Style_Slot(text, Ov_FILL_STYLE), Ov_Lenient_Bool(text, Ov_INVERT));
    if (int(text.Get(Ov_CURSOR_INDEX)) >= 0) {
        // The cursor moves with the scroll: left 20, offset 45 and scroll 30 put the bar at 35.
        int x = Ov_Coordinate_Sum(left, Ov_Quiet_Int(text, Ov_CURSOR_OFFSET), -scroll);
        int max_width = 0, min_width = 0, ascent = 0, descent = 0;
        surface->Get_Font_Properties(font, max_width, min_width, ascent, descent);
        // The bar's length comes from the font, not from HEIGHT, so in a lower box the clip cuts
        // it off.
        surface->Draw_Line(line_style, x, top, x, Ov_Coordinate_Sum(top, ascent, descent), mode);
    }
    surface->Pop_Clip();
}

namespace {

void Paint_Text(const Ov_Object& text, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    const Ov_Value& value = Ov_Quiet_Value(text, Ov_TEXT);
    // With no string in TEXT the cursor bar is not drawn either.
    if (!Ov_String::Holds_Type(value))
        return;
    Ov_String shown = value;
    Ov_Draw_Text_Object(text, surface, x_offset, y_offset, shown, Length_Of(shown), mode);
}

Ov_Draw_Method::Wrapper text_draw_wrapper(Ov_Paint_Drawn<Paint_Text>, "text_draw");
Ov_Draw_Method::Wrapper text_mask_wrapper(Ov_Paint_Mask<Paint_Text>, "text_mask");

}  // namespace

// The methods hold the addresses of the wrappers, which are defined earlier in this file and so
// are initialised first.
const Ov_Draw_Method text_draw_method(&text_draw_wrapper, Ov_Paint_Drawn<Paint_Text>);
const Ov_Draw_Method text_mask_method(&text_mask_wrapper, Ov_Paint_Mask<Paint_Text>);

void Ov_Make_Text_Prototype()
{
    Ov_Object proto = Ov_Graphical_Object.Create("Ov_Text");
    // FONT and TEXT feed the size formulas and get bits 9; the cursor index, styles and INVERT do
    // not and get 5.
    proto.Add(Ov_FONT, Ov_Default_Font.To_Wrapper()).Set_Demon_Bits(Ov_FONT, Ov_DEMON_BITS_9);
    proto.Add(Ov_TEXT, Ov_String("")).Set_Demon_Bits(Ov_TEXT, Ov_DEMON_BITS_9);
    proto.Set(Ov_WIDTH, compute_string_width_formula);
    proto.Set(Ov_HEIGHT, compute_string_height_formula);
    proto.Add(Ov_CURSOR_INDEX, -1).Set_Demon_Bits(Ov_CURSOR_INDEX, Ov_DEMON_BITS_5);
    // The plain 0 comes before the formula because compute_string_offset reads this slot's earlier
    // value as the current scroll.
    proto.Add(Ov_X_OFFSET, 0);
    proto.Set(Ov_X_OFFSET, compute_string_offset_formula);
    proto.Add(Ov_CURSOR_OFFSET, compute_cursor_offset_formula);
    proto.Add(Ov_LINE_STYLE, Ov_Line_2.To_Wrapper()).Set_Demon_Bits(Ov_LINE_STYLE, Ov_DEMON_BITS_5);
    proto.Add(Ov_FILL_STYLE, Ov_Null_Style.To_Wrapper()).Set_Demon_Bits(Ov_FILL_STYLE, Ov_DEMON_BITS_5);
    proto.Add(Ov_INVERT, false).Set_Demon_Bits(Ov_INVERT, Ov_DEMON_BITS_5);
    proto.Add(Ov_PENDING_DELETE, false);
    proto.Set(Ov_DRAW_METHOD, text_draw_method);
    proto.Set(Ov_MASK_METHOD, text_mask_method);
    proto.Set_Type_Check(Ov_FONT, Ov_FONT_TYPE_CHECK).Set_Type_Check(Ov_TEXT, Ov_TEXT_TYPE_CHECK);
    proto.Set_Type_Check(Ov_CURSOR_INDEX, Ov_INT_TYPE_CHECK);
    proto.Set_Type_Check(Ov_LINE_STYLE, Ov_STYLE_TYPE_CHECK).Set_Type_Check(Ov_FILL_STYLE, Ov_STYLE_TYPE_CHECK);
    Ov_Text = proto;
}
