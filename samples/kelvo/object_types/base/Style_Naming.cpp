/*
 * Combines a style with a colour and finds words for the result. A combination is looked up by its
 * pair; a miss makes the style and enters it in the combined and part tables, and describe_style
 * later reads the part table to name each half.
 */
#include "object_types/base/Style_Naming.h"

#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Style_Tables.h"
#include "objects/Ov_Object.h"

namespace {

Ov_Wrapper* Combine_Color_Style(Ov_Object& self)
{
    Ov_Style color = self.Get(COLOR_SLOT);
    Ov_Style style = self.Get(STYLE_SLOT);
    return combine_styles(style, color).To_Wrapper();
}

const char* Name_Of_Color(Ov_Object& self)
{
    const char* name = style_name(Ov_Style(self.Get(COLOR_SLOT)));
    return name ? name : "";
}

}  // namespace

Ov_Style combine_styles(const Ov_Style& style, const Ov_Style& color)
{
    // Tested before the lookup, because combined_style_of would make and enter a style even for a
    // null pattern.
    if (!style.Is_Valid())
        return Ov_Style();
    return combined_style_of(style, color);
}

Ov_Style combined_style_of(const Ov_Style& style, const Ov_Style& color)
{
    Style_Pair pair{style, color};
    Ov_Style& combined = combined_style_table().Find_Or_Add(pair);
    // An entry just added holds the null style, which marks the pair as not made yet.
    if (!combined.Is_Valid()) {
        combined = style.Copy_With_Color_Of(color);
        style_part_table().Find_Or_Add(combined) = pair;
    }
    return combined;
}

Ov_Formula combine_color_style(Combine_Color_Style, "combine_color_style");

const char* style_name(const Ov_Style& style)
{
    return style_name_table().Find(style);
}

Ov_Formula name_of_color(Name_Of_Color, "name_of_color");

Ov_Value_List describe_style(const Ov_Style& style)
{
    // A style without an entry gives an empty pair, so a null style part below means that no
    // combination is known.
    Style_Pair parts = style_part_table().Find(style);
    Ov_Value_List words;
    if (!parts.style.Is_Valid()) {
        words.Add(" clear");
        return words;
    }
    if (parts.style != Ov_Black && parts.style != Ov_Line_1) {
        const char* name = style_name(parts.style);
        words.Add(name ? name : " *style*");
    }
    const char* name = style_name(parts.color);
    words.Add(name ? name : " *color*");
    return words;
}
