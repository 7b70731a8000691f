#pragma once

// Styles made from two choices and named in words. The colour and highlight dialogs combine
// a pattern or line style with a colour through the style tables (Style_Tables.h), and the
// explanations of the learner describe any style in words: a plain colour by its name
// (" red"), a combination by its pattern or line-style word and its colour word (" thick",
// " red"), a style that no dialog made as " clear". Every word begins with a blank so that
// callers can join them.

#include "object_types/base/Style_Pair.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Style.h"

// The style combined from the pattern or line style and the colour: the null style for a
// null pattern (nothing looked up); else combined_style_of the two.
Ov_Style combine_styles(const Ov_Style& style, const Ov_Style& color);

// The one style combined from the two: the one made before for the same two styles; else a
// new style, the pattern with the colour's colour (the default style's attributes for a
// null pattern, black for a null colour), entered in the combined and part tables. What a
// document's combined colour is read back as.
Ov_Style combined_style_of(const Ov_Style& style, const Ov_Style& color);

// "combine_color_style": the combination of the object's STYLE_SLOT and COLOR_SLOT.
extern Ov_Formula combine_color_style;

// The style's word in the name table; null when it has none. Adds no entry.
const char* style_name(const Ov_Style& style);

// "name_of_color": the word of the object's COLOR_SLOT; the empty text when it has none.
extern Ov_Formula name_of_color;

// The words of a style: [" clear"] when the part table does not take it apart into a
// pattern or line style; else the pattern's word (" *style*" without one) unless it is
// Ov_Black or Ov_Line_1 (the plain choices), then the colour's word (" *color*" without
// one). Adds no entry to any table.
Ov_Value_List describe_style(const Ov_Style& style);
