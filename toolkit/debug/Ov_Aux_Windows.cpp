/*
 * Fills the inspector's auxiliary windows on prototypes and owners, constraint dependencies, slot
 * properties and slot uses. A fill starts from the text selected in the inspector window, works
 * out the object, slot or constraint it stands for, and lays out lines through Aux_Fill, whose
 * Finish must come last to size, place and show the window. The windows are kept in slots of the
 * inspector and reused by later fills. Menu commands enter through Fill_Command, while
 * update_aux_windows repeats the fills whose windows are visible.
 */
#include "debug/Ov_Aux_Windows.h"

#include <iostream>
#include <sstream>
#include <string>

#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Inspector_Interactors.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Layout_internal.h"
#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Window.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Constraint.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Type_Tags.h"

namespace {

// Indent of the names listed under a heading of the prototypes and owners window.
constexpr int Line_Indent = 28;
// Constraint entries deeper than this are not shown ("..." stands for them).
constexpr int Depth_Limit = 7;

Ov_Object Selected_Text(Ov_Object window)
{
    return Ov_Object_In(window.Get_Without_Error(Ov_SELECTED_ANY));
}

Ov_Object Shown_Object(Ov_Object window)
{
    return Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT));
}

// The object that holds the slot the object shows: itself, or the first prototype up its
// chain in which the slot is not inherited.
Ov_Object Holder_Of(Ov_Object object, Ov_Slot_Key key)
{
    // An object without the slot gives no holder, so callers test the result before they ask it
    // for the slot.
    if (!object.Is_Valid() || !object.Get_Slot_Locale(key).Is_Valid())
        return Ov_Object();
    while (object.Is_Valid() && object.Is_Slot_Inherited(key))
        object = object.Get_Prototype();
    return object;
}

Ov_Slot_Key Slot_Of(Ov_Object text)
{
    // Key 0 stands for a text that is about no slot, and callers test for it.
    return static_cast<Ov_Slot_Key>(Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT)));
}

// The address follows the name because several constraints may share a name. An unnamed constraint
// shows its address alone.
std::string Constraint_Text(Ov_Constraint* constraint)
{
    std::ostringstream text;
    if (const char* name = constraint->Get_Name())
        text << name << ' ';
    text << static_cast<const void*>(constraint);
    return text.str();
}

// The auxiliary window of the slot, made on first use.
Ov_Object Aux_Window(Ov_Object inspector, Ov_Slot_Key slot)
{
    // A window that was destroyed counts as missing, and the new one takes its place in the
    // inspector's slot.
    Ov_Object window = Ov_Object_In(inspector.Get_Without_Error(slot));
    if (window.Is_Valid())
        return window;
    window = Ov_Window.Create();
    window.Set(Ov_WINDOW_OF_DEBUGGER, true, Ov_SET_MAY_CREATE);
    window.Set(Ov_FILL_STYLE, Ov_Value(Inspector_Light_Gray.To_Wrapper()));
    window.Set(Ov_MAIN_INSPECTOR_WINDOW, inspector, Ov_SET_MAY_CREATE);
    // Destroying the window by this method only hides it, so the inspector's slot keeps a valid
    // window for the next fill, and update_aux_windows passes over it while it is hidden.
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(Ov_Window_Hide_Method), Ov_SET_MAY_CREATE);
    window.Set(Ov_GROUP_OBJECT, window, Ov_SET_MAY_CREATE);
    // Stays hidden until Finish has given it a size and a place.
    window.Set(Ov_VISIBLE, false);
    Ov_Add_Inspector_Interactors(window, false);
    Ov_Screen.Add_Part(window);
    inspector.Set(slot, window, Ov_SET_MAY_CREATE);
    return window;
}

// A fill of an auxiliary window: the layout from the top left, reusing the window's texts.
class Aux_Fill {
public:
    Aux_Fill(Ov_Object inspector, Ov_Slot_Key slot, Ov_Object from_text)
        : inspector(inspector), window(Aux_Window(inspector, slot)), from_text(from_text), layout(window, window)
    {
    }

    Ov_Inspector_Layout& operator*() { return layout; }
    Ov_Inspector_Layout* operator->() { return &layout; }

    // Texts not reused go; the window takes the fill's size and title, is placed beside
    // the text the fill was asked from, shown and raised.
    void Finish(const std::string& title)
    {
        // Only after the last line has been placed is it known which of the earlier texts were not
        // needed again.
        layout.Drop_Unused();
        int widest = layout.Widest();
        window.Set(Ov_TITLE, title.c_str()).Set(Ov_ICON_TITLE, title.c_str());
        window.Set(Ov_WIDTH, widest + 5).Set(Ov_HEIGHT, layout.Height() + 2);
        int x = -1, y = -1;
        // The point is taken relative to the text. With a widest line of 200 it lies 230 to the
        // left and 24 above, and the window is 205 wide, so its right edge ends 25 short of the
        // text. Resetting both coordinates sends a failed translation down the same path as a
        // point off the screen.
        if (!from_text.Is_Valid() || !Ov_Translate_Coordinates(from_text, -(widest + 30), -24, Ov_Screen, x, y))
            x = y = -1;
        // With no room on the left, the window goes to the inspector's right edge, overlapping it
        // by 10: an inspector at 100 with width 400 gives 490.
        if (x < 0)
            x = Ov_Int_Or_Zero(inspector.Get(Ov_LEFT)) + Ov_Int_Or_Zero(inspector.Get(Ov_WIDTH)) - 10;
        if (y < 0)
            y = 0;
        window.Set(Ov_LEFT, x).Set(Ov_TOP, y);
        window.Set(Ov_VISIBLE, true);
        Ov_To_Top(window);
    }

private:
    Ov_Object inspector;
    Ov_Object window;
    Ov_Object from_text;
    // Must stay declared after window: members are initialised in the order of declaration, and
    // the layout is built from the window.
    Ov_Inspector_Layout layout;
};

// [SECTION] Prototypes and owners

void Walk_Line(Ov_Inspector_Layout& layout, Ov_Object object, bool first)
{
    // The nearest prototype or owner is red and the ones further up are black.
    layout.x = Line_Indent;
    layout.End_Line(layout.Name_Text(object, first ? Ov_Red : Ov_Black));
}

void Heading(Ov_Inspector_Layout& layout, const char* words, Ov_Object object)
{
    layout.x = 0;
    layout.Place(words, Ov_Red);
    layout.Name_Text(object, Ov_Red);
    layout.End_Line(layout.Place(":", Ov_Red));
}

// [SECTION] Constraint dependencies

void Constraint_Entry(Ov_Inspector_Layout& layout, Ov_Constraint* constraint, int depth, Ov_Object shown,
                      Ov_Slot_Key key)
{
    // Depth is both indent and recursion guard. The constraint asked about has depth 0 and each
    // nested one adds 3, so constraints appear at depths 0, 3 and 6, indented by twice the depth,
    // and the slots they depend on by two more.
    layout.x = 0;
    if (depth == 0) {
        layout.End_Line(layout.Place(("Dependencies of constraint " + Constraint_Text(constraint)).c_str(), Ov_Red));
        layout.Place(" in slot  ", Ov_Red);
        layout.Slot_Name_Text(key, Ov_Red);
        layout.Place(" of ", Ov_Red);
        layout.End_Line(layout.Name_Text(shown, Ov_Red));
    } else {
        std::string text = std::string(2 * depth, ' ') + "Contains Constraint  " + Constraint_Text(constraint);
        layout.End_Line(layout.Place(text.c_str(), Ov_Black));
    }
    // The slots depended on are read from a formula, so any other kind of constraint ends here
    // with a note.
    auto* formula = dynamic_cast<Formula_Constraint*>(constraint);
    if (!formula) {
        layout.End_Line(layout.Place("      UNKNOWN because not FORMULA", Ov_Black));
        return;
    }
    Ov_Depends_Iterator depends(formula);
    for (depends.Start(); !depends.Past_Last(); depends.Next()) {
        Ov_Slot slot = depends.Get();
        // A dependency whose slot is no longer valid is left out, as it has neither owner nor
        // value to show.
        if (!slot.Is_Valid())
            continue;
        Ov_Object owner = slot.Get_Owner();
        layout.x = 0;
        layout.Slot_Name_Text(slot.Get_Key(), Ov_Black, std::string(2 * (depth + 1), ' ').c_str());
        layout.Place(" of ", Ov_Black);
        layout.Name_Text(owner, Ov_Black);
        layout.Place(" =  ", Ov_Black);
        layout.Value_Text(owner, slot.Get(), slot.Get_Key(), Ov_Black, true, false);
        Ov_Constraint_Iterator inner(slot);
        inner.Start();
        // Tested before the depth limit, so that "..." appears only below a slot that really has
        // constraints.
        if (inner.Past_Last())
            continue;
        // At depth 0 the sum is 2 and at depth 3 it is 5, so both go on. At depth 6 it is 8 and
        // "..." is written instead. This also ends the recursion when constraints depend on each
        // other in a circle.
        if (depth + 2 >= Depth_Limit) {
            layout.x = 0;
            layout.End_Line(layout.Place((std::string(2 * (depth + 2), ' ') + "...").c_str(), Ov_Black));
            continue;
        }
        // The shown object and key are only handed on: they are printed in the heading at depth 0
        // and nowhere below it.
        for (; !inner.Past_Last(); inner.Next())
            Constraint_Entry(layout, inner.Get(), depth + 3, shown, key);
    }
}

// [SECTION] Slot properties and uses

const char* Rule_Name(int rule)
{
    // The numbers must match those Get_Inherit_Rule gives. A number outside 0 to 3 is a fatal
    // error, not a line with a made-up name.
    switch (rule) {
    case 0:
        return "LOCAL";
    case 1:
        return "INHERIT";
    case 2:
        return "COPY";
    case 3:
        return "STATIC";
    default:
        Ov_Fatal_Error("bad slot inheritance rule");
    }
}

void Property_Line(Ov_Inspector_Layout& layout, const char* label, const std::string& value)
{
    layout.x = 0;
    layout.Place(label, Ov_Black);
    layout.End_Line(layout.Place(value.c_str(), Ov_Black));
}

// The object a slot line of the window is about and its selected slot key; false when the
// window shows nothing valid or no slot is selected.
bool Selected_Slot(Ov_Object window, Ov_Object& object, Ov_Slot_Key& key, Ov_Object& text)
{
    // All three results are set even when the answer is false. Without a selected text the key is
    // 0, which makes the answer false.
    object = Shown_Object(window);
    text = Selected_Text(window);
    key = text.Is_Valid() ? Slot_Of(text) : Ov_Slot_Key(0);
    return object.Is_Valid() && key != 0;
}

// [SECTION] Commands

// A fill for the window of the menu command; nothing when it cannot be found.
template <void (*Fill)(Ov_Object)>
void Fill_Command(Ov_Object command)
{
    // The fill is a template argument, so that each menu command gets a plain function taking just
    // the command object.
    Ov_Object window = window_of_menu_command(command);
    if (window.Is_Valid())
        Fill(window);
}

}  // namespace

OV_DEBUG_OBJECT_METHOD(inspect_protos_and_owners, Fill_Command<Ov_Fill_Protos_And_Owners>)
OV_DEBUG_OBJECT_METHOD(inspect_constraints, Fill_Command<Ov_Fill_Constraint_Dependencies>)
OV_DEBUG_OBJECT_METHOD(show_slot_properties, Fill_Command<Ov_Fill_Slot_Properties>)
OV_DEBUG_OBJECT_METHOD(show_slot_uses, Fill_Command<Ov_Fill_Slot_Uses>)

Ov_Constraint* Ov_Constraint_Of_Text(Ov_Object window, Ov_Object text)
{
    if (!text.Is_Valid())
        return nullptr;
    // This address is only tested for null and compared, never followed, because the constraint
    // may be gone.
    void* pointer = text.Get_Without_Error(Ov_INSPECTING_CONSTRAINT, Ov_GET_NO_DEPENDENCY).Payload_Pointer();
    Ov_Object object = Shown_Object(window);
    Ov_Slot_Key key = Slot_Of(text);
    if (!pointer || !object.Is_Valid() || key == 0)
        return nullptr;
    // The text keeps only the constraint's address, which may have gone with its formula,
    // its slot or its object: it counts only while that slot still holds it.
    Ov_Object locale = Holder_Of(object, key);
    if (!locale.Is_Valid() || !locale.Get_Slot(key).Is_Valid())
        return nullptr;
    // The pointer returned comes from the slot's own list, so it is a constraint the slot holds
    // now. A slot may have several, and all are compared.
    Ov_Constraint_Iterator constraints(locale.Get_Slot(key));
    for (constraints.Start(); !constraints.Past_Last(); constraints.Next())
        if (constraints.Get() == pointer)
            return constraints.Get();
    return nullptr;
}

void Ov_Fill_Protos_And_Owners(Ov_Object window)
{
    // Without a selection the text of the value string is used, if there is one.
    Ov_Object text = Selected_Text(window);
    if (!text.Is_Valid())
        text = Ov_Object_In(window.Get_Without_Error(Ov_VALUE_STRING_OBJECT));
    // Unlike in the other fills, the object comes from the text and not from the window, so the
    // chains shown are those of the object the text stands for.
    Ov_Object object = text.Is_Valid() ? Ov_Object_In(text.Get_Without_Error(Ov_INSPECTING_OBJECT)) : Ov_Object();
    if (!object.Is_Valid())
        return;
    // Made only once there is an object to show, because the constructor creates the window if it
    // does not exist yet.
    Aux_Fill fill(window, Ov_PROTOTYPES_OWNERS_WINDOW, text);
    Heading(*fill, "Prototypes for ", object);
    Ov_Object prototype = object.Get_Prototype();
    // The root object has no prototype: it stands alone under its heading.
    if (!prototype.Is_Valid())
        prototype = object;
    // Climbs from the direct prototype to the root, which has none and so ends the loop.
    for (bool first = true; prototype.Is_Valid(); prototype = prototype.Get_Prototype(), first = false)
        Walk_Line(*fill, prototype, first);
    Heading(*fill, "Owners for ", object);
    bool first = true;
    // The owner is asked for with an error value, so the object at the top of the chain gives an
    // invalid owner, which ends the loop.
    for (Ov_Object owner = object.Get_Owner(Ov_GET_ERROR_VALUE); owner.Is_Valid();
         owner = owner.Get_Owner(Ov_GET_ERROR_VALUE), first = false)
        Walk_Line(*fill, owner, first);
    fill.Finish("Prototypes & Owners for " + Ov_Debug_Printed(object));
}

void Ov_Fill_Constraint_Dependencies(Ov_Object window)
{
    Ov_Object text = Selected_Text(window);
    // A selected text that is about no constraint leaves the auxiliary window as it was, without a
    // complaint.
    if (!text.Is_Valid() || !text.Get_Without_Error(Ov_INSPECTING_CONSTRAINT, Ov_GET_NO_DEPENDENCY).Payload_Pointer())
        return;
    Ov_Constraint* constraint = Ov_Constraint_Of_Text(window, text);
    // The text did carry an address, but the slot no longer holds that constraint. The inspector
    // is out of date, so it is filled again besides the complaint.
    if (!constraint) {
        inspector_complaint(window, "** Constraint no longer exists");
        refill_inspector_window(window, Shown_Object(window), 0);
        return;
    }
    Aux_Fill fill(window, Ov_CONSTRAINT_DEP_WINDOW, text);
    Constraint_Entry(*fill, constraint, 0, Shown_Object(window), Slot_Of(text));
    std::ostringstream title;
    if (const char* name = constraint->Get_Name())
        title << name;
    else
        title << static_cast<const void*>(constraint);
    // The title has either the name or the address, not both as in the lines of the window.
    title << " Depends On";
    fill.Finish(title.str());
}

void Ov_Fill_Slot_Properties(Ov_Object window)
{
    Ov_Object object, text;
    Ov_Slot_Key key;
    if (!Selected_Slot(window, object, key, text))
        return;
    Ov_Object locale = Holder_Of(object, key);
    // Stays an empty slot when the object has no such slot, and the lines on type, rule, read-only
    // state and demon bits are then left out.
    Ov_Slot slot = locale.Is_Valid() ? locale.Get_Slot(key) : Ov_Slot();
    Aux_Fill fill(window, Ov_SLOT_PROPS_WINDOW, text);
    fill->Place("Properties of the  ", Ov_Red);
    fill->Slot_Name_Text(key, Ov_Red);
    fill->Place(" slot of  ", Ov_Red);
    fill->End_Line(fill->Name_Text(object, Ov_Red));

    std::ostringstream address;
    address << static_cast<const void*>(slot.Get_Data());
    Property_Line(*fill, "Slot memory address : ", address.str());
    // The value is read through the object shown, while the address, rule and bits are those of
    // the holder's slot. A tag without a type name gives an empty text.
    const char* type = Ov_Type_Name_Of(object.Get_Without_Error(key).Get_Tag());
    Property_Line(*fill, "Current value type : ", type ? type : "");
    bool inherited = object.Is_Slot_Inherited(key);
    Property_Line(*fill, "Inherited from : ", inherited ? Ov_Debug_Printed(locale) : "(NOT INHERITED)");
    if (slot.Is_Valid()) {
        // Shown as the bare number of the type check, not as a name.
        Property_Line(*fill, "Declared type : ", std::to_string(slot.Get_Type_Check()));
        Property_Line(*fill, "Inheritance Rule : ", Rule_Name(slot.Get_Inherit_Rule()));
        Property_Line(*fill, "Read Only : ", slot.Get_Read_Only() ? "true" : "false");
        std::ostringstream bits;
        bits << std::hex << slot.Get_Demon_Bits();
        Property_Line(*fill, "Demon bits : ", bits.str());
    }
    // For an inherited slot the title names the holder, although the heading in the window names
    // the object shown.
    fill.Finish(Ov_Debug_Key_Name(key) + " of " + Ov_Debug_Printed(inherited ? locale : object));
}

void Ov_Fill_Slot_Uses(Ov_Object window)
{
    Ov_Object object, text;
    Ov_Slot_Key key;
    if (!Selected_Slot(window, object, key, text))
        return;
    Ov_Object locale = Holder_Of(object, key);
    // The window is opened even when nothing uses the slot, and then shows the heading alone.
    Aux_Fill fill(window, Ov_USE_SLOT_WINDOW, text);
    fill->Place("Slot  ", Ov_Red);
    fill->Slot_Name_Text(key, Ov_Red);
    fill->Place(" in  ", Ov_Red);
    fill->Name_Text(object, Ov_Red);
    fill->End_Line(fill->Place(" is used by:", Ov_Red));
    // Uses are looked up on the holder's slot, so for an inherited slot the list is that of the
    // prototype's slot.
    if (locale.Is_Valid() && locale.Get_Slot(key).Is_Valid()) {
        Ov_Dependency_Iterator uses(locale.Get_Slot(key));
        for (uses.Start(); !uses.Past_Last(); uses.Next()) {
            Ov_Constraint* constraint = uses.Get();
            fill->x = 0;
            std::ostringstream text_of;
            text_of << "  Constraint ";
            if (const char* name = constraint->Get_Name())
                text_of << name << ' ';
            else
                text_of << static_cast<const void*>(constraint);
            // Remembers the last text of the line, which End_Line needs and which differs with and
            // without the part on the computed slot.
            Ov_Object last = fill->Place(text_of.str().c_str(), Ov_Black);
            auto* formula = dynamic_cast<Formula_Constraint*>(constraint);
            // Only a formula is asked for the slot it computes. For other constraints, or a
            // formula without a valid slot, the line ends after the name or address.
            Ov_Slot computed = formula ? formula->Get_Slot() : Ov_Slot();
            if (computed.Is_Valid()) {
                fill->Place(" in slot  ", Ov_Black);
                fill->Slot_Name_Text(computed.Get_Key(), Ov_Black);
                fill->Place(" of ", Ov_Black);
                last = fill->Name_Text(computed.Get_Owner(), Ov_Black);
            }
            fill->End_Line(last);
        }
    }
    fill.Finish("Uses of " + Ov_Debug_Key_Name(key));
}

void update_aux_windows(Ov_Object window, Ov_Object)
{
    if (!window.Is_Valid())
        return;
    struct Refill {
        Ov_Slot_Key* slot;
        void (*fill)(Ov_Object);
    };
    // Pairs each inspector slot with the fill that uses it. A new auxiliary window needs an entry
    // here to be kept up to date.
    for (const Refill& refill : {Refill{&Ov_PROTOTYPES_OWNERS_WINDOW, Ov_Fill_Protos_And_Owners},
                                 Refill{&Ov_CONSTRAINT_DEP_WINDOW, Ov_Fill_Constraint_Dependencies},
                                 Refill{&Ov_SLOT_PROPS_WINDOW, Ov_Fill_Slot_Properties},
                                 Refill{&Ov_USE_SLOT_WINDOW, Ov_Fill_Slot_Uses}}) {
        Ov_Object aux = Ov_Object_In(window.Get_Without_Error(*refill.slot));
        // Windows not made yet or hidden are skipped, because a fill would create or show them.
        // The fill gets the inspector window, not the auxiliary one, as the selection is read from
        // there.
        if (aux.Is_Valid() && Ov_Int_Or_Zero(aux.Get_Without_Error(Ov_VISIBLE)))
            refill.fill(window);
    }
}
