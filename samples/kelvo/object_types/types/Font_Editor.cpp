/*
 * Lets the user put together a font from a family, three flags and a size, with a sample that
 * follows the choices. The find_ formulas read the font of the first object the window operates on
 * and set the panels; combine_font turns the panels' choices back into a font on the row's FONT.
 * The sample draws in that font and OK answers with it, while Cancel answers with no value. Codes
 * and labels are tied together by place in the label tables, so reordering a table changes what a
 * code means.
 */
#include "object_types/types/Font_Editor.h"

#include <array>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Modal_Wait.h"
#include "object_types/types/Font_Table.h"
#include "object_types/types/Form_Dialog_Parts_internal.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace form_dialog_parts;

const Ov_Slot_Key FAMILY_PART = Ov_Register_Slot_Name("FAMILY_PART");
const Ov_Slot_Key BOOL_PART = Ov_Register_Slot_Name("BOOL_PART");
const Ov_Slot_Key SIZE_PART = Ov_Register_Slot_Name("SIZE_PART");

constinit Ov_Object Font_Editor;

namespace {

// [SECTION] The labels of the font codes

// The labels of one choice, the code of each its place; made on first use and kept, so
// that the panels are always given the same strings.
template <std::size_t Count>
struct Labels {
    std::array<const char*, Count> texts;
    // Filled in by the const operator[], hence mutable; an entry without a value has not been made
    // yet.
    mutable std::array<Ov_Value, Count> values{};

    // The code is not checked and must be below Count, so the callers clamp it first. The
    // reference points into this table and stays good as long as the table does.
    const Ov_Value& operator[](std::size_t code) const
    {
        if (!values[code].Has_Value())
            values[code] = Ov_Value(Ov_String(texts[code]).To_Wrapper());
        return values[code];
    }
    // The code of the label; the last code for any other text.
    int Code_Of(const Ov_Value& label) const
    {
        Ov_String text = Ov_String::Holds_Type(label) ? Ov_String(label) : Ov_String("");
        // Stops before the last label, since that code is the result anyway: for the sizes
        // "Medium" gives 1, and "Very Large" falls through to 3.
        for (std::size_t i = 0; i + 1 < Count; ++i)
            if (text == texts[i])
                return int(i);
        return int(Count - 1);
    }
    Ov_Value_List All() const
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (std::size_t i = 0; i < Count; ++i)
            list.Add((*this)[i], true, false);
        return list;
    }
};

const Labels<3> family_labels{{"Fixed", "Serif", "Sans Serif"}};
const Labels<3> flag_labels{{"Italic", "Bold", "Underline"}};
const Labels<4> size_labels{{"Small", "Medium", "Large", "Very Large"}};
// Places in flag_labels; the two must be changed together.
constexpr int Italic = 0, Bold = 1, Underline = 2;

// [SECTION] Formulas

struct Font_Codes {
    int family = 0;
    bool bold = false, italic = false, underline = false;
    int size = 1;
};

// The codes of the font of the first object the window of the panel operates on; the fixed,
// plain, medium codes without one.
Font_Codes First_Font(Ov_Object& panel)
{
    // Three levels up: from the panel to its frame, the row of choices and the window.
    Ov_Object window = panel.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ);
    Note_Showing(window);
    Ov_Value_List objects = Ov_Lenient_List(window, Ov_OPERATES_ON);
    Ov_Object first = objects.Is_Valid() ? Ov_Object_In(objects.Get_First()) : Ov_Object();
    const Ov_Value& value = first.Is_Valid() ? first.Get(Ov_FONT, Ov_LENIENT_READ) : Ov_No_Value;
    Font_Codes codes;
    Ov_Font font = Ov_Font::Holds_Type(value) ? Ov_Font(value) : Ov_Font();
    // Without an object, a font value or a valid font, the codes keep their defaults, so the
    // panels still have something to show.
    if (font.Is_Valid()) {
        // The call writes straight into the codes. The face name is read because the call returns
        // it, and then dropped: the panels can show a family but not a face.
        Ov_String face_name;
        font.Get(face_name, codes.family, codes.bold, codes.italic, codes.underline, codes.size);
    }
    return codes;
}

Ov_Value Find_Font_Family(Ov_Object& self)
{
    int family = First_Font(self).family;
    // A family code other than 0 or 1 shows as "Sans Serif", which also keeps the index within the
    // table.
    return family_labels[family == 0 || family == 1 ? family : 2];
}

Ov_Wrapper* Find_Font_Bool(Ov_Object& self)
{
    Ov_Value_List flags = Ov_Value_List::New_Empty_List();
    Font_Codes codes = First_Font(self);
    // A checkbox panel's VALUE is a list of labels, where a radio panel's is a single label. A
    // bold, underlined font gives "Bold", "Underline"; a plain one gives an empty list.
    for (auto [set, flag] : {std::pair{codes.italic, Italic}, std::pair{codes.bold, Bold},
                             std::pair{codes.underline, Underline}})
        if (set)
            flags.Add(flag_labels[flag], true, false);
    return flags.To_Wrapper();
}

Ov_Value Find_Font_Size(Ov_Object& self)
{
    int size = First_Font(self).size;
    // Codes 0 to 2 have their own label; a larger or negative one shows as "Very Large".
    return size_labels[size >= 0 && size <= 2 ? size : 3];
}

const Ov_Value& Choice_Of(Ov_Object& row, Ov_Slot_Key frame)
{
    // From the row to the named frame, then to the panel in its PART.
    return Ov_Lenient_Object(Ov_Lenient_Object(row, frame), PART).Get(Ov_VALUE, Ov_LENIENT_READ);
}

bool Flag_Chosen(Ov_Value_List chosen, int flag)
{
    for (chosen.Start(); !chosen.Past_Last(); chosen.Next())
        if (Ov_String::Holds_Type(chosen.Get()) && Ov_String(chosen.Get()) == flag_labels.texts[flag])
            return true;
    return false;
}

// Runs on the row and reads the three panels' VALUE slots, so a click in any of them leads to a
// new font. "Serif", "Bold" and "Large" give family 1, bold, size 2.
Ov_Wrapper* Combine_Font(Ov_Object& self)
{
    const int family = family_labels.Code_Of(Choice_Of(self, FAMILY_PART));
    Ov_Value_List flags = Ov_List_In(Choice_Of(self, BOOL_PART));
    const bool bold = Flag_Chosen(flags, Bold);
    const bool italic = Flag_Chosen(flags, Italic);
    const bool underline = Flag_Chosen(flags, Underline);
    const int size = size_labels.Code_Of(Choice_Of(self, SIZE_PART));
    // A reference to the table's own entry, so that the assignment below stores the new font there
    // and the same choice later finds it ready made.
    Ov_Font& entry = font_table().Get_Or_Insert(family, bold, italic, underline, size);
    if (!entry.Is_Valid())
        entry = Ov_Font(family, bold, italic, underline, size);
    return entry.To_Wrapper();
}

// [SECTION] Methods

void Font_Okay_Do(Ov_Object command)
{
    Ov_Object window = Window_Of_Button_Command(command);
    // The window's PART is the row of choices, whose FONT is combine_font's result. The answer is
    // that font even when the user has changed nothing.
    Ov_Finish_Pop_Up_Waiting(window, Ov_Lenient_Object(window, PART).Get(Ov_FONT, Ov_LENIENT_READ));
}

void Font_Cancel_Do(Ov_Object)
{
    // Needs no window from its argument, because the editor is the one window this method serves.
    Ov_Finish_Pop_Up_Waiting(Font_Editor, Ov_No_Value);
}

Ov_Object_Method::Wrapper font_okay_do_wrapper(Font_Okay_Do, "font_okay_do");
Ov_Object_Method::Wrapper font_cancel_do_wrapper(Font_Cancel_Do, "font_cancel_do");

}  // namespace

Ov_Formula find_font_family(Find_Font_Family, "find_font_family");
Ov_Formula find_font_bool(Find_Font_Bool, "find_font_bool");
Ov_Formula find_font_size(Find_Font_Size, "find_font_size");
Ov_Formula combine_font(Combine_Font, "combine_font");
const Ov_Object_Method font_okay_do(&font_okay_do_wrapper, Font_Okay_Do);
const Ov_Object_Method font_cancel_do(&font_cancel_do_wrapper, Font_Cancel_Do);

namespace {

// [SECTION] The window's parts

// A choice panel of the labels in its frame; the panel's choice starts from the formula and
// keeps the user's clicks until the formula's objects change.
Ov_Object Framed_Panel(const Ov_Object& prototype, const Ov_Value_List& labels, const Ov_Formula& value)
{
    Ov_Object panel = prototype.Create();
    panel.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    panel.Set(Ov_ITEMS, Ov_Value_Of(labels)).Set(Ov_VALUE, value.Persistent_Constraint());
    Ov_Object frame = Framed(panel);
    frame.Set(Ov_WIDTH, Ov_From_Part(PART, Ov_WIDTH, 20, 1));
    // Makes the frames as high as the one for the sizes, which has the most labels. The frame must
    // therefore be added to a row that has a part SIZE_PART.
    frame.Set(Ov_HEIGHT, Ov_From_Sibling(SIZE_PART, Ov_HEIGHT));
    return frame;
}

Ov_Object Choices()
{
    Ov_Object row = Group_Of_Parts_Size(Ov_Horizontal_Layout);
    row.Set(Ov_FONT, combine_font, Ov_SET_MAY_CREATE);
    row.Add_Part(FAMILY_PART, Framed_Panel(Radio_Button_Panel, family_labels.All(), find_font_family));
    row.Add_Part(BOOL_PART, Framed_Panel(Checkbox_Panel, flag_labels.All(), find_font_bool));
    Ov_Object sizes = Framed_Panel(Radio_Button_Panel, size_labels.All(), find_font_size);
    // Replaces the sibling formula from Framed_Panel, which in this frame would refer to its own
    // height. It is the panel's height plus 10 pixels above and below: 80 gives 100.
    sizes.Set(Ov_HEIGHT, Ov_From_Part(PART, Ov_HEIGHT, 20, 1));
    row.Add_Part(SIZE_PART, sizes);
    return row;
}

Ov_Object Sample()
{
    Ov_Object text = Ov_Text.Create();
    text.Set(Ov_TOP, 10).Set(Ov_LEFT, Ov_Center_X_Is_Center_Of_Owner);
    text.Set(Ov_TEXT, "AaBbCc").Set(Ov_FONT, Ov_From_Owner(Ov_FONT));
    Ov_Object sample = Framed(text);
    sample.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Part(PART, Ov_HEIGHT, 20, 1));
    // The frame needs a FONT of its own because the text looks just one level up. The sibling PART
    // is the row of choices.
    sample.Set(Ov_FONT, Ov_From_Sibling(PART, Ov_FONT), Ov_SET_MAY_CREATE);
    return sample;
}

}  // namespace

void make_font_editor()
{
    Ov_Object window = Modal_Dialog_Window("Font_Editor", "Change Font", font_cancel_do);
    Give_Size_Of_Parts(window);
    // The key matters: the sample finds the row as its sibling PART, and Font_Okay_Do reads the
    // answer from it.
    window.Add_Part(PART, Choices());
    window.Add_Part(Sample());
    window.Add_Part(Modal_Dialog_Buttons(font_okay_do, font_cancel_do));
    Font_Editor = window;
}

void cleanup_font_editor()
{
    if (Font_Editor.Is_Valid())
        Font_Editor.Destroy();
    // The emptied handle makes a second call harmless and lets make_font_editor fill it again.
    Font_Editor = Ov_Object();
}
