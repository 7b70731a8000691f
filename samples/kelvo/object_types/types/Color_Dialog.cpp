/*
 * Builds the colour dialog from the inside out: item prototypes first, then two sections of the
 * same shape, then the row and the window around them. The choices travel the other way, through
 * slots that read from the part below: chooser to box, box to column, column to section, where
 * colour and style are combined, and on to the row and the window. Prototypes made on the way pass
 * through Kept, so that cleanup can destroy them once the window is gone.
 */
#include "object_types/types/Color_Dialog.h"

#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "object_types/types/Dialog_Formulas.h"
#include "object_types/types/Dialog_Parts_internal.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Stipple_Styles.h"
#include "object_types/base/Style_Naming.h"
#include "descriptions/Description_Slot_Keys.h"

using namespace dialog_parts;

Ov_Object Color_Dialog;

namespace {

// Holds the prototypes from the moment they are made until cleanup_color_dialog. A new prototype
// of this dialog should pass through Kept too, or cleanup will not reach it.
Kept_Prototypes prototypes;

Ov_Object Kept(const Ov_Object& prototype)
{
    return prototypes.Keep(prototype);
}

Ov_Object Make_Palette()
{
    Ov_Object square = Kept(Ov_Rectangle.Create("color square"));
    square.Set(Ov_WIDTH, 20)
        .Set(Ov_HEIGHT, 20)
        .Set(Ov_LINE_STYLE, Style_Value(Ov_Style()))
        .Set(Ov_FILL_STYLE, palette_color);
    Ov_Object palette = Kept(Ov_Map.Create("palette"));
    palette.Set(Ov_ITEMS, Palette_Size)
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout, Ov_SET_MAY_CREATE)
        .Set(Ov_MAX_RANK, 8, Ov_SET_MAY_CREATE)
        .Set(Ov_ITEM_PROTOTYPE, square);
    return palette;
}

// The position in this list is the index make_color_dialog gives as first choice, counted from 0:
// the null style is 0 and Ov_Black is 4. Inserting or reordering entries means changing that
// number.
Ov_Object Make_Pattern_Map()
{
    return Row_Map(Style_List({Ov_Style(), Ov_Diamond_Stipple, Checker_Style, Circle_Style, Ov_Black}), 2,
                   Kept(Item_Square("pattern square", 30, 30)));
}

// Indexes count from 0 here too: the null style is 0 and Ov_Line_1, the first choice, is 1.
Ov_Object Make_Line_Style_Map()
{
    return Row_Map(Style_List({Ov_Style(), Ov_Line_1, Ov_Line_2, Ov_Line_4, Ov_Line_8, Ov_Dotted_Line, Ov_Dashed_Line}),
                   2, Kept(Line_Sample_Item("line sample item", 20, 30)));
}

// A fill or line section: `slot` (FILL_SLOT or LINE_SLOT) combines the chosen colour and
// pattern or line style.
Ov_Object Section(Ov_Slot_Key slot, const char* title, const Ov_Object& palette, int first_color,
                  const Ov_Object& style_map, int first_style, const Ov_Object& feedback)
{
    Ov_Object section = Ov_Group.Create();
    section.Set(Ov_WIDTH, Ov_From_Part(PALETTE, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Part(PALETTE, Ov_HEIGHT))
        .Set(slot, combine_color_style, Ov_SET_MAY_CREATE)
        .Set(COLOR_SLOT, Ov_From_Part(PALETTE, COLOR_SLOT), Ov_SET_MAY_CREATE)
        .Set(STYLE_SLOT, Ov_From_Part(PALETTE, STYLE_SLOT), Ov_SET_MAY_CREATE);
    Ov_Object column = Section_Column();
    // The column repeats both slots because the section reads them from its part PALETTE, which is
    // this column, while the choosers' values lie one level deeper, in the two boxes.
    column.Set(COLOR_SLOT, Ov_From_Part(COLOR_SRC, COLOR_SLOT), Ov_SET_MAY_CREATE)
        .Set(STYLE_SLOT, Ov_From_Part(STYLE_SRC, STYLE_SLOT), Ov_SET_MAY_CREATE);
    column.Add_Part(Title_Row(title));
    column.Add_Part(COLOR_SRC, Choice_Box(COLOR_SRC, COLOR_SLOT, palette, fetch_color, first_color, feedback));
    column.Add_Part(STYLE_SRC, Choice_Box(STYLE_SRC, STYLE_SLOT, style_map, fetch_item, first_style, feedback));
    section.Add_Part(Border());
    section.Add_Part(PALETTE, column);
    return section;
}

}  // namespace

Ov_Object make_color_dialog(const Ov_Object& menubar, const Ov_Object& undo_handler)
{
    Ov_Object palette = Make_Palette();
    // The sections choose independently, so each gets its own palette map; both are instances of
    // one prototype and share its square.
    Ov_Object fill_palette = palette.Create();
    Ov_Object line_palette = palette.Create();
    enter_color_dialog_styles();
    Ov_Object pattern_map = Make_Pattern_Map();
    Ov_Object line_style_map = Make_Line_Style_Map();
    Ov_Object feedback = Kept(Make_Feedback_Prototype());

    Ov_Object window = Dialog_Window("Color_Dialog", "Color Editor", undo_handler);
    window.Set(FILL_SLOT, Ov_From_Part(PALETTE, FILL_SLOT), Ov_SET_MAY_CREATE)
        .Set(LINE_SLOT, Ov_From_Part(PALETTE, LINE_SLOT), Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE);
    Ov_Object top = Sized_By_Parts(Ov_Group);
    top.Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(FILL_SLOT, Ov_From_Part(FILL_SRC, FILL_SLOT), Ov_SET_MAY_CREATE)
        .Set(LINE_SLOT, Ov_From_Part(LINE_SRC, LINE_SLOT), Ov_SET_MAY_CREATE);
    // Palette_Size - 1 is the last square: with 64 squares it is index 63, the white one. The line
    // section below starts at 0, the black one.
    top.Add_Part(FILL_SRC, Section(FILL_SLOT, "Fill Style", fill_palette, Palette_Size - 1, pattern_map, 4, feedback));
    top.Add_Part(LINE_SRC, Section(LINE_SLOT, "Line Style", line_palette, 0, line_style_map, 1, feedback));
    top.Add_Part(Right_Column(LINE_SRC, true, Apply_Command("color dialog command", window, menubar, 0),
                              Close_Command(window)));
    window.Add_Part(PALETTE, top);
    Color_Dialog = window;
    return window;
}

void cleanup_color_dialog()
{
    // The test lets cleanup run when the dialog was never made, and resetting the variable
    // afterwards makes a second call pass over the window.
    if (Color_Dialog.Is_Valid())
        Color_Dialog.Destroy();
    Color_Dialog = Ov_Object();
    // Comes after the window, whose items were made from these prototypes.
    prototypes.Destroy_All();
}
