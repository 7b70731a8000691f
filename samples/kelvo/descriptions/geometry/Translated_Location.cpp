#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/geometry/Translated_Location.h"

#include <array>
#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "descriptions/Description_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"

namespace {

// Owner chains are walked no deeper than documents may nest, so that owners recorded in a
// layer from another moment cannot make the walk go round for ever.
constexpr int Longest_Owner_Chain = Ov_MAX_DOCUMENT_NESTING;

// The object whose place stands for the object's: a reverse marker's line (reverse is set),
// a deck's flip book. The null object when that is missing.
Ov_Object Located_Object(const Ov_Object& object, bool& reverse)
{
    Ov_Object located = object;
    reverse = false;
    if (Is_Instance_Of_Prototype(located, Reverse_Marker)) {
        located = Ov_Lenient_Object(located, REVERSE_OBJECT);
        reverse = true;
    }
    if (Is_Instance_Of_Prototype(located, Deck_Proto))
        located = Ov_Lenient_Object(located, FLIP_BOOK);
    return located;
}

// Whether the object holds the four numbers of its place (read through the current
// context): a line its ends, any other object its sides.
bool Has_Place(const Ov_Object& object)
{
    bool as_line = (Ov_Line.Is_Valid() && object.Is_Instance_Of(Ov_Line)) ||
                   object.Get_Without_Error(Ov_AS_LINE).Is_Valid();
    const auto keys = as_line ? std::array{Ov_X1, Ov_Y1, Ov_X2, Ov_Y2} : std::array{Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT};
    for (Ov_Slot_Key key : keys)
        if (!object.Get_Without_Error(key).Has_Value())
            return false;
    return true;
}

// The owner, or its first owner, that is a Drawing_Group; the null object when none is.
Ov_Object Drawing_Group_From(Ov_Object owner)
{
    for (int count = 0; owner.Is_Valid() && !Is_Instance_Of_Prototype(owner, Drawing_Group); ++count)
        owner = count < Longest_Owner_Chain ? owner.Get_Owner(Ov_LENIENT_READ) : Ov_Object();
    return owner;
}

// Re-expresses the location, made relative to the object's owner, in the drawing group.
void Translate_To_Drawing_Group(const Ov_Object& object, Ov_Inter_Location& location)
{
    Ov_Object owner = object.Get_Owner(Ov_LENIENT_READ);
    if (Is_Instance_Of_Prototype(object, Arrow_Proto)) {
        // An arrow outside the drawing points at its first point only, in its window group.
        if (!owner.Is_Valid()) {
            location.Set_Ref_Obj(Ov_Lenient_Object(object, WINDOW_GROUP), true);
        } else if (!Is_Instance_Of_Prototype(owner, Drawing_Group)) {
            int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
            location.Get_Points(n1, n2, n3, n4);
            location.Set_Points(n1, n2, 0, 0, true);
            location.Translate_To(Ov_Lenient_Object(owner, WINDOW_GROUP));
        }
        return;
    }
    Ov_Object group = Drawing_Group_From(owner);
    if (group != owner)
        location.Translate_To(group);
}

// The location of a valid object, read through the current context.
Ov_Inter_Location Located(const Ov_Object& object)
{
    bool reverse = false;
    Ov_Object located = Located_Object(object, reverse);
    if (!located.Is_Valid() || !Has_Place(located))
        return Ov_Inter_Location();
    Ov_Inter_Location location(located);
    Translate_To_Drawing_Group(located, location);
    if (reverse)
        location.Reverse(true);
    return location;
}

}  // namespace

Ov_Inter_Location Get_Translated_Location(const Ov_Object& object)
{
    if (!object.Is_Valid()) {
        std::cout << "Get_Translated_Location called on destroyed" << std::endl;
        return Ov_Inter_Location();
    }
    return Located(object);
}

void Get_Translated_Location_In_Context(Ov_Inter_Location& result, Ov_Slot_Access_Context& layer,
                                        const Ov_Object& object)
{
    if (!object.Is_Valid()) {
        result = Ov_Inter_Location();
        return;
    }
    bool reverse = false;
    Ov_Object located = Located_Object(object, reverse);
    if (!located.Is_Valid()) {
        result = Ov_Inter_Location();
        return;
    }
    {
        Ov_Context_Scope current(&layer);
        if (!Has_Place(located)) {
            result = Ov_Inter_Location();
            return;
        }
        result = Ov_Inter_Location(located);
        Translate_To_Drawing_Group(located, result);
    }
    if (reverse)
        result.Reverse(true);
}

Ov_Inter_Location Get_Location_If_Placed(const Ov_Object& object)
{
    if (!object.Is_Valid() || !Has_Place(object))
        return Ov_Inter_Location();
    return Ov_Inter_Location(object);
}

Ov_Object drawing_group_of(Ov_Slot_Access_Context& layer, const Ov_Object& object)
{
    Ov_Object start = object;
    if (Is_Instance_Of_Prototype(start, Reverse_Marker))
        start = Ov_Lenient_Object(start, REVERSE_OBJECT);
    if (!start.Is_Valid())
        return Ov_Object();
    if (has_actual_object(start)) {
        Ov_Object step = start;
        for (int count = 0; count < Longest_Owner_Chain; ++count) {
            {
                Ov_Context_Scope current(&layer);
                step = Ov_Lenient_Object(step, Ov_OWNER);
            }
            step = ghost_or_object(step);
            if (!step.Is_Valid() || Is_Instance_Of_Prototype(step, Drawing_Group))
                return step;
        }
        return Ov_Object();
    }
    Ov_Object owner = start.Get_Owner(Ov_LENIENT_READ);
    if (Is_Instance_Of_Prototype(start, Arrow_Proto))
        return Is_Instance_Of_Prototype(owner, Drawing_Group) ? owner : Ov_Lenient_Object(owner, WINDOW_GROUP);
    return Drawing_Group_From(owner);
}

Ov_Inter_Location Get_Guide_Location(const Ov_Value& guide)
{
    if (Ov_Object::Holds_Type(guide))
        return Ov_Object(guide).Is_Valid() ? Get_Translated_Location(Ov_Object(guide)) : Ov_Inter_Location();
    if (Ov_Inter_Location::Holds_Type(guide))
        return Ov_Inter_Location(guide);
    return Ov_Inter_Location();
}
