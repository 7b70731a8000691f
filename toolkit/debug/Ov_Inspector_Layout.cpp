/*
 * Turns an object into lines of text parts in a window's group: a header, the slots, then parts
 * and instances where the window's flags ask for them. The constructor collects the display texts
 * the group already holds, Place hands them out in order and makes new ones once they run out, and
 * Drop_Unused destroys the leftovers. Markers in each text's slots say which object, slot or
 * constraint it stands for, and the font formula reads some of them. Old values go beside a value
 * text, either through a running layout or on their own.
 */
#include "debug/Ov_Inspector_Layout_internal.h"

#include <cstring>
#include <sstream>
#include <string>

#include "animation/Animation_Constraint.h"
#include "debug/Ov_Debug_Secrets.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer.h"
#include "debug/Ov_Tracer_List.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Constraint.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Where slot lines, parts and instances start, and where list items wrap.
constexpr int Line_Indent = 28;
constexpr int List_Indent = 40;
// Tested once a text has been placed, so the text that crosses it stays on its line and only the
// next one wraps.
constexpr int List_Wrap_X = 350;
constexpr int List_Item_Gap = 15;
constexpr int Old_Value_Gap = 15;
constexpr int Old_Value_Spacing = 7;

// Empty until Ov_Make_Inspector_Fonts fills them; Pick_Font reads them when a text's font is
// computed, so they must be made before that.
Ov_Font plain_font, bold_font, bold_underlined_font;

// Gives the plain font to a text that neither names a valid object nor shows a slot's value, so a
// slot's name stays plain; the others are bold, and underlined as well while INTERIM_SELECTED is
// set.
Ov_Value Pick_Font(Ov_Object& text)
{
    const Ov_Value& object = text.Get(Ov_INSPECTING_OBJECT, Ov_GET_ERROR_VALUE);
    // Place resets this marker to the integer 0, so the tag is tested before the value is taken as
    // an object.
    bool names_object = object.Get_Tag() == Ov_OBJECT_TAG && Ov_Object(object).Is_Valid();
    bool is_value = Ov_Int_Or_Zero(text.Get(Ov_INSPECTING_VALUE, Ov_GET_ERROR_VALUE)) != 0;
    if (!names_object && !is_value)
        return Ov_Value(plain_font.To_Wrapper());
    if (Ov_Int_Or_Zero(text.Get(Ov_INTERIM_SELECTED, Ov_GET_ERROR_VALUE)))
        return Ov_Value(bold_underlined_font.To_Wrapper());
    return Ov_Value(bold_font.To_Wrapper());
}

Ov_Formula pick_font(Pick_Font, "pick_font");

std::string Printed(Ov_Object object)
{
    std::ostringstream text;
    text << object;
    return text.str();
}

std::string Slot_Name(Ov_Slot_Key key)
{
    std::ostringstream text;
    text << key;
    return text.str();
}

// Keys without a name first; named keys in byte order of their names, each inserted before
// the first greater one.
void Insert_Sorted(std::vector<Ov_Slot_Key>& keys, Ov_Slot_Key key)
{
    const char* name = Ov_Get_Slot_Name(key);
    if (!name) {
        // Putting each unnamed key at the very front leaves them in the reverse of the order they
        // came in.
        keys.insert(keys.begin(), key);
        return;
    }
    for (auto place = keys.begin(); place != keys.end(); ++place) {
        const char* other = Ov_Get_Slot_Name(*place);
        // An unnamed key gives null here and is passed over, as strcmp can't take it. With Alpha
        // and Gamma in the list, Beta stops at Gamma and goes in before it.
        if (other && std::strcmp(other, name) > 0) {
            keys.insert(place, key);
            return;
        }
    }
    keys.push_back(key);
}

bool Flag_Of(Ov_Object window, Ov_Slot_Key key)
{
    return Ov_Int_Or_Zero(window.Get_Without_Error(key)) != 0;
}

}  // namespace

void Ov_Make_Inspector_Fonts()
{
    plain_font = Ov_Font(0, false, false, false, 1);
    bold_font = Ov_Font(0, true, false, false, 1);
    bold_underlined_font = Ov_Font(0, true, false, true, 1);
}

void Ov_Release_Inspector_Fonts()
{
    plain_font = Ov_Font();
    bold_font = Ov_Font();
    bold_underlined_font = Ov_Font();
}

Ov_Object Ov_New_Display_Text(Ov_Object group)
{
    Ov_Object text = Ov_Text.Create();
    // Ov_Is_Display_Text knows a display text by this slot, even at 0. Without it the next layout
    // would not find the text in the group, and would neither reuse nor destroy it.
    text.Set(Ov_INSPECTING_SLOT, 0, Ov_SET_MAY_CREATE);
    text.Set(Ov_FONT, static_cast<Ov_Constraint*>(pick_font));
    group.Add_Part(text);
    return text;
}

// Tests that the slot exists, not what it holds, since a display text may carry 0 there. The
// prototype must be Ov_Text itself, so an instance of a display text doesn't count.
bool Ov_Is_Display_Text(Ov_Object object)
{
    return object.Is_Valid() && object.Get_Prototype() == Ov_Text &&
           object.Get_Slot_Type(Ov_INSPECTING_SLOT) != Ov_MISSING_SLOT_ERROR_TAG;
}

std::string Ov_Shown_Value_Text(Ov_Object object, const Ov_Value& value)
{
    std::ostringstream text;
    Ov_Print_Shown_Value(text, object, value);
    return text.str();
}

// [SECTION] Placing texts

Ov_Inspector_Layout::Ov_Inspector_Layout(Ov_Object window, Ov_Object group)
    : window(window), group(group)
{
    const Ov_Value& parts = group.Get_Without_Error(Ov_GRAPHICAL_PARTS);
    // A group with no list of parts leaves the pool empty, and Place then makes each text new.
    if (!Ov_Value_List::Holds_Type(parts))
        return;
    Ov_Value_List list(parts);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        if (list.Get().Get_Tag() != Ov_OBJECT_TAG)
            continue;
        Ov_Object part(list.Get());
        // Other parts of the group stay out of the pool, so Place does not overwrite them and
        // Drop_Unused does not destroy them.
        if (Ov_Is_Display_Text(part))
            pool.push_back(part);
    }
}

Ov_Object Ov_Inspector_Layout::Place(const char* text, const Ov_Style& style)
{
    // Texts before next are in use, the rest are free. A new text isn't put in the pool; being a
    // part of the group, it is found by the next layout's constructor.
    Ov_Object placed = next < pool.size() ? pool[next++] : Ov_New_Display_Text(group);
    placed.Set(Ov_LEFT, x).Set(Ov_TOP, y).Set(Ov_TEXT, text).Set(Ov_LINE_STYLE, Ov_Value(style.To_Wrapper()));
    // A reused text still carries the markers of its last use and would stand for the wrong slot
    // or object. Callers must therefore set their own markers after Place, not before.
    for (Ov_Slot_Key key : {Ov_INSPECTING_SLOT, Ov_INSPECTING_OBJECT, Ov_VALUE_STRING_OBJECT, Ov_OLD_VALUE_STRINGS,
                            Ov_INSPECTING_CONSTRAINT})
        placed.Set(key, 0, Ov_SET_MAY_CREATE);
    for (Ov_Slot_Key key : {Ov_INSPECTING_SLOT_KEY, Ov_INSPECTING_VALUE, Ov_TRACING_SLOT, Ov_INTERIM_SELECTED,
                            Ov_INVERT})
        placed.Set(key, false, Ov_SET_MAY_CREATE);
    // The width is read after the new string is set. With x at 28 and a text 40 wide, the next
    // text starts at 68.
    x += Ov_Int_Or_Zero(placed.Get(Ov_WIDTH));
    last_placed = placed;
    return placed;
}

// The line is as high as the one text given, plus 1: from y 20, a text 13 high puts the next line
// at 34. The width is noted before x goes back to the indent, so a line that isn't ended here
// doesn't count in Widest.
void Ov_Inspector_Layout::End_Line(Ov_Object text, int indent)
{
    y += Ov_Int_Or_Zero(text.Get(Ov_HEIGHT)) + 1;
    widest = std::max(widest, x);
    x = indent;
}

void Ov_Inspector_Layout::Drop_Unused()
{
    // With 10 texts in the pool and 7 handed out, the last 3 are destroyed. Afterwards next equals
    // the pool's size, so a second call does nothing.
    for (; next < pool.size(); ++next) {
        Ov_Object unused = pool[next];
        unused.Destroy();
    }
}

// [SECTION] The display

Ov_Object Ov_Inspector_Layout::Name_Text(Ov_Object object, const Ov_Style& style)
{
    Ov_Object text = Place(Printed(object).c_str(), style);
    text.Set(Ov_INSPECTING_OBJECT, object);
    return text;
}

void Ov_Inspector_Layout::Lay_Out(Ov_Object object, Ov_Slot_Key key)
{
    Header(object);
    Slots(object, key);
    if (Flag_Of(window, Ov_SHOW_PARTS))
        Parts(object);
    if (Flag_Of(window, Ov_SHOW_INSTANCES))
        Instances(object);
    // Has to come last, since the parts and instances still draw on the pool.
    Drop_Unused();
}

void Ov_Inspector_Layout::Header(Ov_Object object)
{
    Place("Inspecting: ", Ov_Red);
    Ov_Object name = Name_Text(object, Ov_Red);
    End_Line(name);
    // Set on each layout, as the object's name may land in a different text from the pool.
    window.Set(Ov_VALUE_STRING_OBJECT, name, Ov_SET_MAY_CREATE);

    Place("Instance of ", Ov_Black);
    End_Line(Name_Text(object.Get_Prototype(), Ov_Black));

    Place("Part of ", Ov_Black);
    Ov_Object last = Name_Text(object.Get_Owner(Ov_GET_ERROR_VALUE), Ov_Black);
    Ov_Slot_Key part_key = object.Get_Key();
    // NO_SLOT and NO_INHERIT are not slots with a name to show, so for them the line ends after
    // the owner.
    if (part_key != NO_SLOT && part_key != NO_INHERIT) {
        Place(" in part slot ", Ov_Black);
        last = Place(Slot_Name(part_key).c_str(), Ov_Black);
        last.Set(Ov_INSPECTING_SLOT, int(part_key)).Set(Ov_INSPECTING_SLOT_KEY, true);
    }
    End_Line(last);
}

void Ov_Inspector_Layout::Slots(Ov_Object object, Ov_Slot_Key selected)
{
    std::string heading = "Slots:";
    bool sorted = Flag_Of(window, Ov_SORT_BY_NAME);
    bool hide_inherited = Flag_Of(window, Ov_HIDE_INHERITED);
    bool hide_internal = Flag_Of(window, Ov_HIDE_INTERNAL);
    if (sorted)
        heading += " Sorted by name.";
    if (hide_inherited)
        heading += " Inherited slots hidden.";
    if (hide_internal)
        heading += " Internal slots hidden.";
    End_Line(Place(heading.c_str(), Ov_Black));

    // The texts the tracers showed values in are handed out anew by the slot lines.
    Ov_Forget_Trace_Displays(object, group);
    // Collected before a line is drawn, because a key read late may still sort to the front.
    std::vector<Ov_Slot_Key> keys;
    Ov_Slot_Iterator slots(object);
    for (slots.Start(); !slots.Past_Last(); slots.Next()) {
        Ov_Slot_Key key = slots.Get();
        if (hide_inherited && object.Is_Slot_Inherited(key))
            continue;
        // Internal slots are those whose name starts with a tilde; a key without a name is kept.
        const char* name = Ov_Get_Slot_Name(key);
        if (hide_internal && name && name[0] == '~')
            continue;
        if (sorted)
            Insert_Sorted(keys, key);
        else
            keys.push_back(key);
    }
    for (Ov_Slot_Key key : keys)
        Slot_Line(object, key, selected);
    // Also reached when the object has slots but the two hiding flags left none of them.
    if (keys.empty())
        End_Line(Place("    (NONE)", Ov_Black));
}

void Ov_Inspector_Layout::Slot_Name_Text(Ov_Slot_Key key, const Ov_Style& style, const char* before)
{
    Ov_Object text = Place((before + Slot_Name(key)).c_str(), style);
    // INSPECTING_SLOT_KEY tells the slot's name from its value and constraint texts, which carry
    // the same slot number without it.
    text.Set(Ov_INSPECTING_SLOT, int(key)).Set(Ov_INSPECTING_SLOT_KEY, true);
}

// Builds one line such as "name (constraint = a, b) : value", or "name : value" without
// constraints. Inherited slots are blue, and old values follow when the slot is traced for them.
void Ov_Inspector_Layout::Slot_Line(Ov_Object object, Ov_Slot_Key key, Ov_Slot_Key selected)
{
    const Ov_Style& style = object.Is_Slot_Inherited(key) ? Ov_Blue : Ov_Black;
    x = Line_Indent;
    Slot_Name_Text(key, style);
    // Kept because last_placed moves on with the next Place, while this text gets its value text
    // and tracing state further down.
    Ov_Object name_text = last_placed;
    if (key == selected)
        select_display_text(window, name_text);

    // The slot is read from the object that holds it, which for an inherited slot is not the one
    // shown. Without a valid holder the slot is empty and the value falls back to an empty
    // Ov_Value.
    Ov_Object locale = object.Get_Slot_Locale(key);
    Ov_Slot slot = locale.Is_Valid() ? locale.Get_Slot(key) : Ov_Slot();
    bool had_constraints = false;
    Ov_Constraint_Iterator constraints(slot);
    for (constraints.Start(); !constraints.Past_Last(); constraints.Next()) {
        Ov_Constraint* constraint = constraints.Get();
        // A constraint that has a prototype is blue even when its slot is local and black.
        const Ov_Style& color = constraint->Get_Prototype() ? Ov_Blue : style;
        Place(had_constraints ? ", " : " (constraint = ", color);
        had_constraints = true;
        std::ostringstream text;
        if (const char* name = constraint->Get_Name())
            text << name << ' ';
        // The address tells apart constraints that share a name or have none.
        text << static_cast<const void*>(constraint);
        Ov_Object shown = Place(text.str().c_str(), color);
        shown.Set(Ov_INSPECTING_SLOT, int(key));
        shown.Set(Ov_INSPECTING_CONSTRAINT, Ov_Value(static_cast<void*>(constraint)));
        // A constraint with an animator also names that object, which makes its text bold and lets
        // a click show the animator.
        Ov_Object animator = Ov_Animator_Of_Constraint(constraint);
        if (animator.Is_Valid())
            shown.Set(Ov_INSPECTING_OBJECT, animator);
    }
    Place(had_constraints ? ") : " : " : ", style);

    Ov_Value value = slot.Is_Valid() ? slot.Get() : Ov_Value();
    Ov_Object value_text = Value_Text(object, value, key, style, true, false);
    name_text.Set(Ov_VALUE_STRING_OBJECT, value_text);
    std::uint16_t tracing = Ov_Slot_Value_Tracing_State(object, key);
    name_text.Set(Ov_TRACING_SLOT, Ov_Value(static_cast<int>(tracing)));
    // Called for its effect, not its result: the tracers get this line's value text in place of
    // the ones Slots made them forget.
    Ov_Slot_Trace_State(object, key, value_text);
    if (tracing & (Ov_TRACER_ACTIVE | Ov_TRACER_OLD_VALUES))
        display_old_values(value_text, Ov_Slot_Old_Values(object, key, value_text), this);
}

// Calls itself for the items of a list, so lists may nest. For a list it returns the opening text,
// which gets no slot or value marker, and it ends the line whatever ends_line says.
Ov_Object Ov_Inspector_Layout::Value_Text(Ov_Object object, const Ov_Value& value, Ov_Slot_Key key,
                                          const Ov_Style& style, bool ends_line, bool in_list)
{
    Ov_Object text;
    if (Ov_Value_List::Holds_Type(value)) {
        Ov_Value_List list(value);
        std::int32_t count = list.Length();
        std::string opening = " LIST(" + std::to_string(count) + ") [ ";
        text = Place(opening.c_str(), style);
        if (x >= List_Wrap_X)
            End_Line(text, List_Indent);
        for (std::int32_t n = 0; n < count; ++n) {
            Ov_Object item = Value_Text(object, list.Get_Nth(n), key, style, false, true);
            // An item ending at 340 puts the next one at 355; one ending at 352 sends it to 40 on
            // a new line. The last item doesn't wrap, so the closing bracket stays beside it.
            if (x < List_Wrap_X || n == count - 1)
                x += List_Item_Gap;
            else
                End_Line(item, List_Indent);
        }
        End_Line(Place(" ]", style), List_Indent);
        return text;
    }
    if (value.Get_Tag() == Ov_OBJECT_TAG) {
        text = Name_Text(Ov_Object(value), style);
    } else {
        // The object goes along with the value because it decides whether the value prints as
        // "<hidden>".
        text = Place(Ov_Shown_Value_Text(object, value).c_str(), style);
    }
    text.Set(Ov_INSPECTING_SLOT, int(key));
    // A list item is only a piece of the slot's value, so it isn't marked as the value itself.
    if (!in_list)
        text.Set(Ov_INSPECTING_VALUE, true);
    if (ends_line)
        End_Line(text);
    return text;
}

void Ov_Inspector_Layout::Parts(Ov_Object object)
{
    End_Line(Place(" Parts:", Ov_Black));
    Ov_Part_Iterator parts(object);
    bool any = false;
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        any = true;
        Ov_Object part = parts.Get();
        x = Line_Indent;
        Ov_Object last = Name_Text(part, Ov_Black);
        Ov_Slot_Key part_key = part.Get_Key();
        // A part outside inheritance gets a note, a part without a slot only its name, and the
        // others the slot that holds them.
        if (part_key == NO_INHERIT) {
            End_Line(Place("   *Won't be Inherited*", Ov_Black));
        } else if (part_key == NO_SLOT) {
            End_Line(last, Line_Indent);
        } else {
            std::string text = "   in part slot " + Slot_Name(part_key);
            End_Line(Place(text.c_str(), Ov_Black));
        }
    }
    if (!any)
        End_Line(Place("    (NONE)", Ov_Black));
}

void Ov_Inspector_Layout::Instances(Ov_Object object)
{
    End_Line(Place(" Instances:", Ov_Black));
    Ov_Instance_Iterator instances(object);
    bool any = false;
    for (instances.Start(); !instances.Past_Last(); instances.Next()) {
        any = true;
        x = Line_Indent;
        End_Line(Name_Text(instances.Get(), Ov_Black));
    }
    if (!any)
        End_Line(Place("    (NONE)", Ov_Black));
}

// [SECTION] Old values

void display_old_values(Ov_Object value_text, const Ov_Value_List& old_values, Ov_Inspector_Layout* layout)
{
    if (!value_text.Is_Valid())
        return;
    Ov_Object group = value_text.Get_Owner(Ov_GET_ERROR_VALUE);
    // A value text at 120 that is 60 wide puts the first old value at 195.
    int x = Ov_Int_Or_Zero(value_text.Get(Ov_LEFT)) + Ov_Int_Or_Zero(value_text.Get(Ov_WIDTH)) + Old_Value_Gap;
    int y = Ov_Int_Or_Zero(value_text.Get(Ov_TOP));
    // A missing width counts as 0, so the first old value already becomes the dots that end the
    // row.
    int limit = Ov_Int_Or_Zero(group.Get_Without_Error(Ov_INNER_WIDTH));
    Ov_Object window = group.Get_Object(Ov_WINDOW, Ov_GET_ERROR_VALUE);
    Ov_Object shown_object = window.Is_Valid() ? window.Get_Object(Ov_INSPECTING_OBJECT, Ov_GET_ERROR_VALUE) : Ov_Object();

    // During a layout this stays empty, because Place has just reset the value text's list. The
    // loop at the end then destroys nothing the layout has handed out.
    std::vector<Ov_Object> shown_before;
    const Ov_Value& before = value_text.Get_Without_Error(Ov_OLD_VALUE_STRINGS);
    if (Ov_Value_List::Holds_Type(before)) {
        Ov_Value_List list(before);
        for (list.Start(); !list.Past_Last(); list.Next())
            if (list.Get().Get_Tag() == Ov_OBJECT_TAG)
                shown_before.push_back(Ov_Object(list.Get()));
    }
    // A layout under way goes on where it was, on the line after the value.
    int layout_x = layout ? layout->x : 0, layout_y = layout ? layout->y : 0;
    std::size_t reused = 0;
    Ov_Value_List shown = Ov_Value_List::New_Empty_List();
    Ov_Value_List values = old_values;
    for (std::int32_t n = 0; n < values.Length(); ++n) {
        std::string printed = Ov_Shown_Value_Text(shown_object, values.Get_Nth(n));
        Ov_Object text;
        if (layout) {
            layout->x = x;
            layout->y = y;
            text = layout->Place(printed.c_str(), Ov_Orange);
            x = layout->x;
        } else {
            text = reused < shown_before.size() && shown_before[reused].Is_Valid() ? shown_before[reused++]
                                                                                    : Ov_New_Display_Text(group);
            text.Set(Ov_LEFT, x).Set(Ov_TOP, y).Set(Ov_TEXT, printed.c_str());
            text.Set(Ov_LINE_STYLE, Ov_Value(Ov_Orange.To_Wrapper()));
            x += Ov_Int_Or_Zero(text.Get(Ov_WIDTH));
        }
        shown.Add(text.To_Wrapper());
        x += Old_Value_Spacing;
        // The text that reaches the limit is itself replaced. With a limit of 300, a start at 215
        // and texts 40 wide, x goes to 262 and then 309, so the second text becomes the dots and
        // the rest are left out.
        if (x >= limit) {
            text.Set(Ov_TEXT, "...");
            break;
        }
    }
    // Only End_Line updates the widest line and it isn't called here, so old values don't count in
    // Widest.
    if (layout) {
        layout->x = layout_x;
        layout->y = layout_y;
    }
    // Texts shown before that this showing does not need any more go with it.
    for (; reused < shown_before.size(); ++reused)
        if (shown_before[reused].Is_Valid())
            shown_before[reused].Destroy();
    // Keeps the texts, not the values, so that the next showing outside a layout can reuse or
    // destroy them.
    value_text.Set(Ov_OLD_VALUE_STRINGS, Ov_Value(shown.To_Wrapper()), Ov_SET_MAY_CREATE);
}

void display_old_values(Ov_Object value_text, const Ov_Value_List& old_values)
{
    display_old_values(value_text, old_values, nullptr);
}
