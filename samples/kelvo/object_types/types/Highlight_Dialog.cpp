/*
 * Builds the window in which a guide's colour and line style are chosen, and takes it down again.
 * Each choice climbs from its box through column and section to the choice column, where
 * combine_color_style supplies the LINE_SLOT that the top row and then the window pass on under
 * PALETTE. Every link is a formula that finds its part by key, so a part added under another key
 * breaks the chain. The item and feedback prototypes are held in one shared store, which must
 * outlive the window made from them.
 */
#include "object_types/types/Highlight_Dialog.h"

#include "descriptions/Description_Slot_Keys.h"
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
#include "object_types/base/Style_Naming.h"

using namespace dialog_parts;

Ov_Object Highlight_Dialog;

namespace {

Kept_Prototypes prototypes;

// Wrap a prototype in this when it is made here for others to be copied from;
// cleanup_highlight_dialog destroys what the store holds.
Ov_Object Kept(const Ov_Object& prototype)
{
    return prototypes.Keep(prototype);
}

Ov_Object Make_Color_Map()
{
    // The order matters, because the dialog names its first choice by position: index 0 is yellow
    // here, and index 1 in the line style list is Ov_Line_2.
    return Row_Map(Style_List({Ov_Yellow, Ov_Cyan, Ov_Purple, Ov_Green, Ov_Red, Ov_Blue}), 5,
                   Kept(Item_Square("guide color square", 40, 50)));
}

Ov_Object Make_Line_Style_Map()
{
    return Row_Map(Style_List({Ov_Line_1, Ov_Line_2, Ov_Line_4, Ov_Line_8, Ov_Dotted_Line, Ov_Dashed_Line}), 5,
                   Kept(Line_Sample_Item("guide line sample item", 40, 60)));
}

// A section: a border and, under `key`, a column of the heading over the box (also under
// `key`); the section and the column take `slot` from their part under `key`.
Ov_Object Section(Ov_Slot_Key key, Ov_Slot_Key slot, const Ov_Object& heading, const Ov_Object& box)
{
    // For the colour section the value goes from the box's COLOR_SLOT to the column and then to
    // the section, each reading its part under COLOR_SRC. Size takes the last of these steps too,
    // the section being as large as its column.
    Ov_Object section = Ov_Group.Create();
    section.Set(Ov_WIDTH, Ov_From_Part(key, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Part(key, Ov_HEIGHT))
        .Set(slot, Ov_From_Part(key, slot), Ov_SET_MAY_CREATE);
    Ov_Object column = Section_Column();
    column.Set(slot, Ov_From_Part(key, slot), Ov_SET_MAY_CREATE);
    column.Add_Part(heading);
    column.Add_Part(key, box);
    section.Add_Part(Border());
    section.Add_Part(key, column);
    return section;
}

}  // namespace

Ov_Object make_highlight_dialog(const Ov_Object& menubar, const Ov_Object& undo_handler)
{
    enter_highlight_dialog_styles();
    Ov_Object color_map = Make_Color_Map();
    Ov_Object line_style_map = Make_Line_Style_Map();
    // One feedback prototype serves both choice boxes, so a change to it shows in the colours and
    // the line styles alike.
    Ov_Object feedback = Kept(Make_Feedback_Prototype());

    Ov_Object window = Dialog_Window("Highlight_Dialog", "Guide Color Editor", undo_handler);
    // The null style means that a guide gets no fill. LINE_SLOT is a formula, so the window shows
    // the current combination without being told of a new choice.
    window.Set(FILL_SLOT, Style_Value(Ov_Style()), Ov_SET_MAY_CREATE)
        .Set(LINE_SLOT, Ov_From_Part(PALETTE, LINE_SLOT), Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, true, Ov_SET_MAY_CREATE);
    Ov_Object choices = Sized_By_Parts(Ov_Group);
    choices.Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(LINE_SLOT, combine_color_style, Ov_SET_MAY_CREATE)
        .Set(COLOR_SLOT, Ov_From_Part(COLOR_SRC, COLOR_SLOT), Ov_SET_MAY_CREATE)
        .Set(STYLE_SLOT, Ov_From_Part(STYLE_SRC, STYLE_SLOT), Ov_SET_MAY_CREATE);
    choices.Add_Part(COLOR_SRC, Section(COLOR_SRC, COLOR_SLOT, Title_Row("Line Color"),
                                        Choice_Box(COLOR_SRC, COLOR_SLOT, color_map, fetch_item, 0, feedback)));
    choices.Add_Part(STYLE_SRC, Section(STYLE_SRC, STYLE_SLOT, Label("Line Style"),
                                        Choice_Box(STYLE_SRC, STYLE_SLOT, line_style_map, fetch_item, 1, feedback)));
    Ov_Object top = Sized_By_Parts(Ov_Group);
    top.Set(Ov_LAYOUT, Ov_Horizontal_Layout).Set(LINE_SLOT, Ov_From_Part(PALETTE, LINE_SLOT), Ov_SET_MAY_CREATE);
    top.Add_Part(PALETTE, choices);
    top.Add_Part(Right_Column(PALETTE, false, Apply_Command("highlight dialog command", window, menubar, 1),
                              Close_Command(window)));
    window.Add_Part(PALETTE, top);
    Highlight_Dialog = window;
    return window;
}

void cleanup_highlight_dialog()
{
    // The window goes first, since its items were made from the kept prototypes. The handle is
    // emptied as well, so that a second cleanup finds no window to destroy.
    if (Highlight_Dialog.Is_Valid())
        Highlight_Dialog.Destroy();
    Highlight_Dialog = Ov_Object();
    prototypes.Destroy_All();
}
