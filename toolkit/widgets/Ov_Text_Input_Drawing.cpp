#include "widgets/Ov_Text_Input_Drawing.h"

#include <cstdint>
#include <cstring>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Button_Reads_internal.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// The Motif look keeps this margin around the field for the key-selection ring.
constexpr int Motif_Ring_Margin = 2;
// Between the label and the entry box.
constexpr int Label_Gap = 2;

Ov_Object Text_Part_Of(const Ov_Object& field, int flags = Ov_GET_ERROR_VALUE)
{
    return Ov_Object_In(field.Get(Ov_TEXT_WIDGET_TEXT_OBJ, flags));
}

Ov_Widget_Label Label_Or_End(const Ov_Object& field)
{
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(field, label))
        Ov_Fatal_Error("String slot of widget should have string or object value");
    return label;
}

// Draws the object with its mask method (when it has a valid one) or its draw method.
void Draw_Part(const Ov_Object& part, Ov_Drawonable* surface, int x_offset, int y_offset, bool mask)
{
    if (!mask) {
        Ov_Draw_Object(part, surface, x_offset, y_offset);
        return;
    }
    const Ov_Value& method = part.Get(Ov_MASK_METHOD, Ov_GET_ERROR_VALUE);
    if (Ov_Draw_Method::Holds_Type(method) && method.Is_Valid()) {
        Ov_Draw_Method draw = method;
        draw(part, surface, x_offset, y_offset);
    }
}

// Draws the label at the area's left edge, vertically centred; gives the box's left edge.
// A label object's place and size may lie at either end of the int range: the offsets and
// the edge are taken in 64 bits and kept in the coordinate range.
int Draw_Label(const Ov_Object& field, const Ov_Widget_Label& label, const Ov_Rect& area, Ov_Drawonable* surface,
               bool mask)
{
    if (label.Is_Text()) {
        Ov_Font font(field.Get(Ov_LABEL_FONT));
        int length = int(std::strlen(label.Text()));
        int width, ascent, descent, left_bearing, right_bearing;
        surface->Get_String_Extents(font, label.Text(), length, width, ascent, descent, left_bearing, right_bearing);
        surface->Push_Clip_Rect(area.left, area.top, area.width, area.height);
        surface->Draw_Text(Ov_Black, label.Text(), length, font, area.left,
                           area.top + (area.height - ascent - descent) / 2, mask ? 7 : 0, Ov_Null_Style, false);
        surface->Pop_Clip();
        return area.left + width + Label_Gap;
    }
    if (label.object.Is_Valid()) {
        const Ov_Object& object = label.object;
        int x_offset = Ov_Coordinate_Sum(area.left, -std::int64_t{int(object.Get(Ov_LEFT))});
        int y_offset = Ov_Coordinate_Sum(area.top, -std::int64_t{int(object.Get(Ov_TOP))},
                                         (area.height - std::int64_t{int(object.Get(Ov_HEIGHT))}) / 2);
        Draw_Part(object, surface, x_offset, y_offset, mask);
        return Ov_Coordinate_Sum(area.left, int(object.Get(Ov_WIDTH)), Label_Gap);
    }
    return area.left + Label_Gap;
}

void Draw_Box(Ov_Rect box, Ov_Widget_Look look, const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    if (look == Ov_MOTIF_LOOK) {
        Ov_Draw_Motif_Box(box.left, box.top, box.width, box.height, true, colors, surface);
    } else if (look == Ov_WINDOWS_LOOK) {
        Ov_Draw_3D_Frame(box.left, box.top, box.width, box.height, colors.background, colors.highlight, surface);
        Ov_Inset_Rect(box, 1);
        Ov_Draw_3D_Frame(box.left, box.top, box.width, box.height, colors.shadow, colors.foreground, surface);
        Ov_Inset_Rect(box, 1);
        surface->Draw_Rectangle(Ov_Null_Style, Ov_White, box.left, box.top, box.width, box.height, 0);
    } else if (look == Ov_MACINTOSH_LOOK) {
        surface->Draw_Rectangle(Ov_Black, Ov_White, box.left, box.top, box.width, box.height, 0);
    } else {
        Ov_Unknown_Look();
    }
}

void Mask_Box(Ov_Rect box, Ov_Widget_Look look, Ov_Drawonable* surface)
{
    if (look == Ov_MOTIF_LOOK) {
        surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, box.left, box.top, box.width, box.height, 0);
    } else if (look == Ov_WINDOWS_LOOK) {
        for (int frame = 0; frame < 2; ++frame) {
            surface->Draw_Rectangle(Ov_On_Bits, Ov_Null_Style, box.left, box.top, box.width, box.height, 0);
            Ov_Inset_Rect(box, 1);
        }
        surface->Draw_Rectangle(Ov_Null_Style, Ov_White, box.left, box.top, box.width, box.height, 7);
    } else if (look == Ov_MACINTOSH_LOOK) {
        surface->Draw_Rectangle(Ov_Black, Ov_White, box.left, box.top, box.width, box.height, 7);
    } else {
        Ov_Unknown_Look();
    }
}

// What the draw and mask methods share.
void Draw_Field(const Ov_Object& field, Ov_Drawonable* surface, int x_offset, int y_offset, bool mask)
{
    const Ov_Rect corner = Ov_Widget_Area(field, x_offset, y_offset);
    Ov_Rect area = corner;
    Ov_Widget_Label label = Label_Or_End(field);
    Ov_Widget_Look look = field.Get(Ov_WIDGET_LOOK);
    if (look == Ov_MOTIF_LOOK) {
        if (field.Get(Ov_KEY_SELECTED).Is_Valid())
            surface->Draw_Rectangle(Ov_Key_Selected_Line, Ov_Null_Style, area.left, area.top, area.width,
                                    area.height, mask ? 7 : 0);
        Ov_Inset_Rect(area, Motif_Ring_Margin);
    }
    // The area and the box's left edge lie in the coordinate range, so the box's width does
    // not overflow.
    int box_left = Draw_Label(field, label, area, surface, mask);
    Ov_Rect box{box_left, area.top, area.left + area.width - box_left, area.height};
    if (mask)
        Mask_Box(box, look, surface);
    else
        Draw_Box(box, look, *Ov_Widget_Colors(field).Get_Data(), surface);
    // The text part's LEFT and TOP are relative to the field's own corner.
    if (Ov_Object text = Text_Part_Of(field); text.Is_Valid())
        Draw_Part(text, surface, corner.left, corner.top, mask);
}

void Text_Input_Draw(Ov_Object field, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Field(field, surface, x_offset, y_offset, false);
}

void Text_Input_Mask(Ov_Object field, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Field(field, surface, x_offset, y_offset, true);
}

// [SECTION] Sizes

// The sizes and places below are sums of slots a document may set at either end of the int
// range: they are taken in 64 bits and kept in the int range.

int Text_Input_Height(Ov_Object& field)
{
    Ov_Drawonable* surface = Ov_Widget_Measuring_Surface(field);
    if (!surface)
        return 10;
    int extra = Ov_By_Look(field.Get(Ov_WIDGET_LOOK), 4, 0, 0);
    int height = 8;
    Ov_Widget_Label label;
    if (Ov_Read_Widget_Label(field, label)) {
        if (label.Is_Text()) {
            Ov_Text_Extents extents = Ov_Measure_Text(surface, field, label.Text());
            height = extents.ascent + extents.descent + extra;
        } else if (label.object.Is_Valid()) {
            height = Ov_Clamped_Int(std::int64_t{int(label.object.Get(Ov_HEIGHT))} + extra);
        }
    }
    if (Ov_Object text = Text_Part_Of(field); text.Is_Valid()) {
        int text_height = Ov_Clamped_Int(std::int64_t{int(text.Get(Ov_HEIGHT))} + extra + 6);
        if (text_height > height)
            height = text_height;
    }
    return height;
}

int Text_Widget_Box_Left(Ov_Object& field)
{
    Ov_Drawonable* surface = Ov_Widget_Measuring_Surface(field);
    if (!surface)
        return 10;
    int extra = Ov_By_Look(field.Get(Ov_WIDGET_LOOK), Motif_Ring_Margin, 0, 0);
    int label_width = 0;
    Ov_Widget_Label label;
    if (Ov_Read_Widget_Label(field, label)) {
        if (label.Is_Text()) {
            // The label font is read without dependency: changing it alone leaves the box.
            Ov_Font font(field.Get(Ov_LABEL_FONT, Ov_GET_NO_DEPENDENCY));
            int ascent, descent, left_bearing, right_bearing;
            surface->Get_String_Extents(font, label.Text(), int(std::strlen(label.Text())), label_width, ascent,
                                        descent, left_bearing, right_bearing);
        } else if (label.object.Is_Valid()) {
            label_width = label.object.Get(Ov_WIDTH);
        }
    }
    return Ov_Clamped_Int(std::int64_t{extra} + label_width + Label_Gap);
}

// [SECTION] The text part

Ov_Object Owner_Of(Ov_Object& text)
{
    return text.Get_Owner(Ov_GET_ERROR_VALUE);
}

int Value_Left(Ov_Object& text)
{
    Ov_Object field = Owner_Of(text);
    return field.Is_Valid() ? Ov_Clamped_Int(std::int64_t{int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT))} + 3) : 0;
}

int Value_Top(Ov_Object& text)
{
    Ov_Object field = Owner_Of(text);
    return field.Is_Valid() ? Ov_Clamped_Int((std::int64_t{int(field.Get(Ov_HEIGHT))} - int(text.Get(Ov_HEIGHT))) / 2)
                            : 0;
}

int Value_Width(Ov_Object& text)
{
    Ov_Object field = Owner_Of(text);
    if (!field.Is_Valid())
        return 100;
    int margin = Ov_By_Look(field.Get(Ov_WIDGET_LOOK), Motif_Ring_Margin, 0, 0);
    return Ov_Clamped_Int(std::int64_t{int(field.Get(Ov_WIDTH))} - margin - int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT)) -
                          6);
}

Ov_Wrapper* Value_Style(Ov_Object& text)
{
    Ov_Object field = Owner_Of(text);
    if (!field.Is_Valid())
        return Ov_Black.To_Wrapper();
    // The look and the fill are followed, so a field given a dark fill or another look after
    // it was made shows its text in the colour they give. The colours record itself is read
    // without a dependency, as the look is by the drawing: it is only derived from the fill.
    field.Get(Ov_FILL_STYLE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    bool light = true;
    if (Ov_Widget_Look(field.Get(Ov_WIDGET_LOOK)) == Ov_MOTIF_LOOK) {
        const Ov_Value& record = field.Get(Ov_STYLE_RECORD, Ov_WIDGET_QUIET_KEEPING_ERRORS);
        if (Computed_Colors_Record::Holds_Type(record))
            light = Computed_Colors_Record(record)->light;
    }
    const Ov_Style& style = field.Get(Ov_ACTIVE, Ov_GET_ERROR_VALUE).Is_Valid()
                                ? (light ? Ov_Black : Ov_White)
                                : (light ? Ov_Inactive_Stipple : Ov_Inactive_Stipple_White);
    return style.To_Wrapper();
}

Ov_Draw_Method::Wrapper draw_wrapper(Text_Input_Draw, "text_input_draw");
Ov_Draw_Method::Wrapper mask_wrapper(Text_Input_Mask, "text_input_mask");

}  // namespace

const Ov_Draw_Method text_input_draw(&draw_wrapper, Text_Input_Draw);
const Ov_Draw_Method text_input_mask(&mask_wrapper, Text_Input_Mask);
Ov_Formula get_text_input_height(Text_Input_Height, "get_text_input_height");
Ov_Formula text_widget_box_left(Text_Widget_Box_Left, "text_widget_box_left");
Ov_Formula text_widget_value_left(Value_Left, "text_widget_value_left");
Ov_Formula text_widget_value_top(Value_Top, "text_widget_value_top");
Ov_Formula text_widget_value_width(Value_Width, "text_widget_value_width");
Ov_Formula text_widget_value_style(Value_Style, "text_widget_value_style");
