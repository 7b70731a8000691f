#pragma once

// Internal to the object types: the pieces the colour and highlight dialogs are both made
// of (Color_Dialog.cpp, Highlight_Dialog.cpp). Every object made here is a new one; item
// prototypes that belong to no window are listed with `keep` so that the dialogs' cleanup
// can destroy them.

#include <vector>

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Style.h"

namespace dialog_parts {

// The item prototypes of a dialog, which belong to no window: destroyed together, the last
// made first (instances go before their prototypes).
class Kept_Prototypes {
public:
    // Lists the prototype and gives it back.
    Ov_Object Keep(const Ov_Object& prototype);
    void Destroy_All();

private:
    std::vector<Ov_Object> prototypes;
};

// The style as a slot value.
Ov_Value Style_Value(const Ov_Style& style);

// A new instance of the prototype as large as its parts.
Ov_Object Sized_By_Parts(const Ov_Object& prototype, const char* name = nullptr);

// A bevelled background as large as its owner, in Motif grey.
Ov_Object Border();

// The frame around a chooser's chosen item: a 2-pixel black frame lined in white, placed and
// sized by the item of the chooser in its OPERATES_ON.
Ov_Object Make_Feedback_Prototype();

// An item prototype of a map: a rectangle of that size outlined in black and filled with
// its ITEM.
Ov_Object Item_Square(const char* name, int width, int height);

// An item prototype of a line-style map: a white card of that size outlined in black with a
// vertical line down its middle, 5 pixels short of each end, drawn in its ITEM.
Ov_Object Line_Sample_Item(const char* name, int width, int height);

// A map laid out in a row.
Ov_Object Row_Map(const Ov_Value& items, int spacing, const Ov_Object& item_prototype);

// The list of the styles, in order.
Ov_Value Style_List(const std::vector<Ov_Style>& styles);

// A box of the map and a feedback frame: the map gets `slot` from its chooser (part
// `key`, choosing with Ov_CHOICE_SET, `slot` = `fetch`, first choice the item of that
// rank), the box gets `slot` from the map.
Ov_Object Choice_Box(Ov_Slot_Key key, Ov_Slot_Key slot, Ov_Object map, const Ov_Formula& fetch, int first_choice,
                     const Ov_Object& feedback_prototype);

// The inner group of a section: a column with offsets of 10 and spacing 5, left-aligned.
Ov_Object Section_Column();

// A row of the title and the name of the colour in the owner's COLOR_SLOT (fixed, plain,
// small), as wide as the colour box beside it.
Ov_Object Title_Row(const char* title);

// A plain text.
Ov_Object Label(const char* text);

// The dialog window: title, undo handler, invisible, Motif grey, as large as its parts,
// hidden (not destroyed) when closed from its frame.
Ov_Object Dialog_Window(const char* name, const char* title, const Ov_Object& undo_handler);

// The right column: the sample (a 50 x 50 square, filled by FILL_SLOT when `filled`, else
// 50 x 40 without fill, outlined by LINE_SLOT, and an arrow in LINE_SLOT) over the Apply
// and Close buttons; as high as the sibling `height_from`.
Ov_Object Right_Column(Ov_Slot_Key height_from, bool filled, const Ov_Object& apply, const Ov_Object& close);

// The Close command: hides the window, never recorded.
Ov_Object Close_Command(const Ov_Object& window);

// The Apply command of the window (registered under `name`), recorded as a property change
// of LINE_STYLE and FILL_STYLE; `dialog` is its item of the colour selector.
Ov_Object Apply_Command(const char* name, const Ov_Object& window, const Ov_Object& menubar, int dialog);

}  // namespace dialog_parts
