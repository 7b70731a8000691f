#pragma once

// Internal to the inspector: the layout of an object into a window's display group, the
// display texts and their fonts.

#include <cstddef>
#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Style.h"

// Makes the three fonts of display texts (plain, bold, bold and underlined).
void Ov_Make_Inspector_Fonts();
void Ov_Release_Inspector_Fonts();

// A new display text in the group: an unnamed text whose font follows its markers.
Ov_Object Ov_New_Display_Text(Ov_Object group);
// Whether the object is one of the inspector's display texts.
bool Ov_Is_Display_Text(Ov_Object object);

// The value as the display shows it: its stream output, or "<hidden>" for a secret of the
// object.
std::string Ov_Shown_Value_Text(Ov_Object object, const Ov_Value& value);

// The running position of a layout, with the texts it may reuse.
class Ov_Inspector_Layout {
public:
    // A layout into the group, reusing its display texts in order.
    Ov_Inspector_Layout(Ov_Object window, Ov_Object group);
    // Lays the object out, selecting the name text of the slot of the key.
    void Lay_Out(Ov_Object object, Ov_Slot_Key key);
    // Destroys the texts not used.
    void Drop_Unused();

    // The next text (reused or new) at the running position with the text and colour, its
    // markers reset; the position moves past it.
    Ov_Object Place(const char* text, const Ov_Style& style);
    // Ends the line after the text; the next line starts at the indent.
    void End_Line(Ov_Object text, int indent = 0);

    // A text naming the object (its stream output), which a click shows.
    Ov_Object Name_Text(Ov_Object object, const Ov_Style& style);
    // A text naming the slot, with the text given before the name.
    void Slot_Name_Text(Ov_Slot_Key key, const Ov_Style& style, const char* before = "");
    // The value of the object's slot: a value text, or a list's texts wrapped.
    Ov_Object Value_Text(Ov_Object object, const Ov_Value& value, Ov_Slot_Key key, const Ov_Style& style,
                         bool ends_line, bool in_list);
    // The text placed last.
    Ov_Object Last_Placed() const { return last_placed; }

    int Height() const { return y; }
    int Widest() const { return widest; }
    int x = 0;
    int y = 0;

private:
    void Slot_Line(Ov_Object object, Ov_Slot_Key key, Ov_Slot_Key selected);
    void Header(Ov_Object object);
    void Slots(Ov_Object object, Ov_Slot_Key selected);
    void Parts(Ov_Object object);
    void Instances(Ov_Object object);

    Ov_Object window;
    Ov_Object group;
    std::vector<Ov_Object> pool;
    std::size_t next = 0;
    int widest = 0;
    Ov_Object last_placed;

    friend void display_old_values(Ov_Object, const Ov_Value_List&, Ov_Inspector_Layout*);
};

// Shows the old values beside the value text, taking texts from the layout's pool when one
// is given.
void display_old_values(Ov_Object value_text, const Ov_Value_List& old_values, Ov_Inspector_Layout* layout);
