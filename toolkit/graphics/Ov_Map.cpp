#include "graphics/Ov_Map.h"

#include <iostream>

#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"

namespace {

// The parts of one refill of a map: the map, what makes a part and the list of parts,
// walked with its current item standing on the part of the item being refilled.
class Map_Refill {
public:
    Map_Refill(Ov_Object& map, Ov_Value_List& parts)
        : map(map), method(map.Get(Ov_ITEM_METHOD)),
          prototype(Ov_Object_In(map.Get(Ov_ITEM_PROTOTYPE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO))), parts(parts)
    {
        parts.Start();
    }

    // Gives the item of that rank and value its part: the one at the current place of the
    // list, refilled, or a new one at the end.
    void Fill(int rank, const Ov_Value& value)
    {
        if (parts.Past_Last())
            Add_New(rank, value);
        else
            Refill_Current(rank, value);
    }

    // Takes the parts beyond the last item off the list and destroys those of the map.
    void Drop_Rest()
    {
        while (!parts.Past_Last()) {
            Ov_Object part = Ov_Object_In(parts.Get());
            parts.Delete(false);
            if (Is_Mine(part))
                part.Destroy();
            parts.Next();
        }
    }

private:
    bool Is_Mine(const Ov_Object& part) const { return part.Is_Valid() && Ov_Quiet_Owner(part) == map; }

    Ov_Object New_Part() const { return prototype.Is_Valid() ? prototype.Create() : Ov_Object(); }

    // Whatever the item method gave, in place of the part it was given.
    Ov_Object Filled(int rank, const Ov_Value& value, Ov_Object part)
    {
        Ov_Object result = method(rank, value, part);
        if (!(result == part) && part.Is_Valid())
            part.Destroy();
        return result;
    }

    void Adopt(const Ov_Object& part)
    {
        if (part.Is_Valid() && !Ov_Quiet_Owner(part).Is_Valid())
            map.Add_Part(part, false);
    }

    void Add_New(int rank, const Ov_Value& value)
    {
        Ov_Object part = New_Part();
        if (part.Is_Valid())
            map.Add_Part(part, false);
        Ov_Object result = Filled(rank, value, part);
        Adopt(result);
        if (result.Is_Valid())
            parts.Add(result.To_Wrapper(), true, false);
    }

    void Refill_Current(int rank, const Ov_Value& value)
    {
        Ov_Object part = Ov_Object_In(parts.Get());
        // A part that left the map is replaced by a new one.
        if (!Is_Mine(part))
            part = New_Part();
        Ov_Object result = Filled(rank, value, part);
        if (result.Is_Valid()) {
            parts.Set(result.To_Wrapper(), false);
            Adopt(result);
        } else {
            parts.Delete(false);
        }
        parts.Next();
    }

    Ov_Object& map;
    Ov_Item_Method method;
    Ov_Object prototype;
    Ov_Value_List& parts;
};

Ov_Value map_make_components(Ov_Object& map)
{
    map.Unshared_Copy(Ov_GRAPHICAL_PARTS);
    Ov_Value_List parts = Ov_Quiet_List(map, Ov_GRAPHICAL_PARTS);
    bool had_list = parts.Has_Data();
    bool had_parts = !parts.Empty();

    Map_Refill refill(map, parts);
    // A copy: the item method may change the map's ITEMS.
    Ov_Value items = map.Get(Ov_ITEMS);
    if (items.Get_Tag() == Ov_INT_TAG || items.Get_Tag() == Ov_LONG_TAG) {
        for (int rank = 0; rank < items.Payload_Int(); ++rank)
            refill.Fill(rank, Ov_Value(0));
    } else if (items.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Value_List values = items;
        int rank = 0;
        for (values.Start(); !values.Past_Last(); values.Next())
            refill.Fill(rank++, values.Get());
    } else if (items.Is_Valid()) {
        std::cerr << "** Value of Ov_ITEMS slot in object, " << map << ", is not an integer or Ov_Value_List."
                  << std::endl;
        Ov_Fatal_Error();
    }
    refill.Drop_Rest();

    if (parts.Empty())
        return Ov_Value(Ov_Value_List().To_Wrapper());
    // The list the slot holds was changed in place: that is announced, since the value
    // given back is then the very list the slot holds already. (A list made here from none
    // is new, and its value tells the change.)
    if (had_list || had_parts)
        map.Note_Changed(Ov_GRAPHICAL_PARTS);
    return Ov_Value(parts.To_Wrapper());
}

Ov_Object standard_item_method(int rank, Ov_Value value, Ov_Object item)
{
    if (item.Is_Valid()) {
        item.Set(Ov_RANK, rank, Ov_SET_MAY_CREATE);
        item.Set(Ov_ITEM, value, Ov_SET_MAY_CREATE);
    }
    return item;
}

Ov_Item_Method::Wrapper standard_item_wrapper(standard_item_method, "Ov_Standard_Item_Method");

}  // namespace

Ov_Formula map_make_components_formula(map_make_components, "map_make_components");
const Ov_Item_Method Ov_Standard_Item_Method(&standard_item_wrapper, standard_item_method);

void Ov_Make_Map_Prototype()
{
    Ov_Object proto = Ov_Aggregate.Create("Ov_Map");
    proto.Set(Ov_WIDTH, Ov_Width_Of_Parts);
    proto.Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    proto.Set(Ov_GRAPHICAL_PARTS, map_make_components_formula).Set_Demon_Bits(Ov_GRAPHICAL_PARTS, Ov_DEMON_BITS_9);
    proto.Add(Ov_ITEMS, 0);
    proto.Add(Ov_ITEM_METHOD, Ov_Standard_Item_Method);
    proto.Add(Ov_ITEM_PROTOTYPE, 0);
    Ov_Map = proto;
}
