#include "graphics/Ov_Formula_Makers.h"

#include <cmath>
#include <limits>

#include "graphics/Key_Store.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Slot_Access_Context.h"

namespace {

// The key store of the running formula, held for the length of one evaluation (the
// formula may be removed from its slot by what it reads, and its store with it).
class Running_Store {
public:
    Running_Store() : wrapper(Ov_Current_Context->Get_Data()) {}
    ~Running_Store()
    {
        if (wrapper)
            wrapper->Drop_Reference();
    }
    Running_Store(const Running_Store&) = delete;
    Running_Store& operator=(const Running_Store&) = delete;

    // The store as a T, or null when it is of another type (or there is none: the formula
    // evaluated outside any slot).
    template <typename T>
    const T* As() const
    {
        return T::Data_Of(wrapper);
    }

private:
    Ov_Wrapper* wrapper;
};

// The number truncated toward zero, saturated at the ends of the 32-bit range.
std::int32_t Truncated(double number)
{
    if (std::isnan(number))
        return 0;
    if (number >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (number <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(number);
}

// trunc(number x multiplier) + offset, saturated. The sum is exact in a double: both terms
// are whole numbers far below 2^53.
std::int32_t Scaled_Integer(std::int32_t number, std::int32_t offset, float multiplier)
{
    return Truncated(std::trunc(double(number) * multiplier) + offset);
}

// The value of the slot read where the formula points, scaled when the store carries an
// offset and a multiplier. `Plain` and `Scaled` are the two store types of one maker.
template <typename Plain, typename Scaled, typename Read>
Ov_Value Follow(Read read)
{
    Running_Store store;
    if (const Plain* plain = store.As<Plain>())
        return read(*plain);
    if (const Scaled* scaled = store.As<Scaled>())
        return Ov_Scaled_Value(read(*scaled), scaled->offset, scaled->multiplier);
    return Ov_Value();
}

Ov_Value same_as(Ov_Object& self)
{
    return Follow<Key_Store, Key_Offset_Store>([&](const auto& store) { return self.Get(store.key); });
}

Ov_Value from_owner(Ov_Object& self)
{
    return Follow<Key_Store, Key_Offset_Store>([&](const auto& store) -> Ov_Value {
        Ov_Object owner = self.Get_Owner();
        if (!owner.Is_Valid())
            return Ov_Zero_Constant;
        return owner.Get(store.key);
    });
}

Ov_Value from_part(Ov_Object& self)
{
    return Follow<Part_Key_Store, Part_Key_Offset_Store>(
        [&](const auto& store) { return self.Get_Object(store.part_key).Get(store.key); });
}

Ov_Value from_sibling(Ov_Object& self)
{
    return Follow<Part_Key_Store, Part_Key_Offset_Store>(
        [&](const auto& store) { return self.Get_Sibling(store.part_key).Get(store.key); });
}

Ov_Value from_object(Ov_Object&)
{
    return Follow<Object_Key_Store, Object_Key_Offset_Store>(
        [&](const auto& store) { return store.object.Get(store.key); });
}

// The sibling's far edge on one axis (its position plus its size, summed in 64 bits and kept
// in the int range), scaled.
Ov_Value Sibling_Edge(Ov_Object& self, Ov_Slot_Key position, Ov_Slot_Key size)
{
    Running_Store store;
    const Part_Key_Offset_Store* keys = store.As<Part_Key_Offset_Store>();
    if (!keys)
        return Ov_Value();
    Ov_Object sibling = self.Get_Sibling(keys->part_key);
    int edge = Ov_Clamped_Int(std::int64_t{int(sibling.Get(position))} + int(sibling.Get(size)));
    return Ov_Scaled_Value(edge, keys->offset, keys->multiplier);
}

Ov_Value bottom_of_sibling(Ov_Object& self)
{
    return Sibling_Edge(self, Ov_TOP, Ov_HEIGHT);
}

Ov_Value right_of_sibling(Ov_Object& self)
{
    return Sibling_Edge(self, Ov_LEFT, Ov_WIDTH);
}

Ov_Value rest_of_height_above(Ov_Object& self)
{
    Running_Store store;
    const Part_Key_Offset_Store* keys = store.As<Part_Key_Offset_Store>();
    if (!keys)
        return Ov_Value();
    // Either top may lie at an end of the int range: the height is taken in 64 bits and kept
    // in the range.
    int sibling_top = self.Get_Sibling(keys->part_key).Get(Ov_TOP);
    return Ov_Value(Ov_Clamped_Int(std::int64_t{sibling_top} - int(self.Get(Ov_TOP)) - keys->offset));
}

// A new formula of the procedure under the name, carrying the store.
Ov_Formula Made(Ov_Value (*procedure)(Ov_Object&), const char* name, Ov_Wrapper* store)
{
    Ov_Formula formula(procedure, name);
    formula.Set_Data(store);
    return formula;
}

}  // namespace

Ov_Value Ov_Scaled_Value(const Ov_Value& value, std::int32_t offset, float multiplier)
{
    switch (value.Get_Tag()) {
    case Ov_INT_TAG:
        return Ov_Value(int(Scaled_Integer(value.Payload_Int(), offset, multiplier)));
    case Ov_LONG_TAG:
        return Ov_Value(long(Scaled_Integer(value.Payload_Int(), offset, multiplier)));
    case Ov_FLOAT_TAG:
        return Ov_Value(float(value) * multiplier + float(offset));
    case Ov_DOUBLE_TAG:
        return Ov_Value(double(value) * double(multiplier) + double(offset));
    default:
        return value;
    }
}

Ov_Formula Ov_Same_As(Ov_Slot_Key key)
{
    return Made(same_as, "Ov_Same_As", new Key_Store(key));
}

Ov_Formula Ov_Same_As(Ov_Slot_Key key, std::int32_t offset, float multiplier)
{
    return Made(same_as, "Ov_Same_As", new Key_Offset_Store(key, offset, multiplier));
}

Ov_Formula Ov_From_Owner(Ov_Slot_Key key)
{
    return Made(from_owner, "Ov_From_Owner", new Key_Store(key));
}

Ov_Formula Ov_From_Owner(Ov_Slot_Key key, std::int32_t offset, float multiplier)
{
    return Made(from_owner, "Ov_From_Owner", new Key_Offset_Store(key, offset, multiplier));
}

Ov_Formula Ov_From_Part(Ov_Slot_Key part_key, Ov_Slot_Key key)
{
    return Made(from_part, "Ov_From_Part", new Part_Key_Store(part_key, key));
}

Ov_Formula Ov_From_Part(Ov_Slot_Key part_key, Ov_Slot_Key key, std::int32_t offset, float multiplier)
{
    return Made(from_part, "Ov_From_Part", new Part_Key_Offset_Store(part_key, key, offset, multiplier));
}

Ov_Formula Ov_From_Sibling(Ov_Slot_Key sibling_key, Ov_Slot_Key key)
{
    return Made(from_sibling, "Ov_From_Sibling", new Part_Key_Store(sibling_key, key));
}

Ov_Formula Ov_From_Sibling(Ov_Slot_Key sibling_key, Ov_Slot_Key key, std::int32_t offset, float multiplier)
{
    return Made(from_sibling, "Ov_From_Sibling", new Part_Key_Offset_Store(sibling_key, key, offset, multiplier));
}

Ov_Formula Ov_From_Object(const Ov_Object& object, Ov_Slot_Key key)
{
    return Made(from_object, "Ov_From_Object", new Object_Key_Store(object, key));
}

Ov_Formula Ov_From_Object(const Ov_Object& object, Ov_Slot_Key key, std::int32_t offset, float multiplier)
{
    return Made(from_object, "Ov_From_Object", new Object_Key_Offset_Store(object, key, offset, multiplier));
}

Ov_Formula Ov_Bottom_Of_Sibling(Ov_Slot_Key sibling_key, std::int32_t offset, float multiplier)
{
    return Made(bottom_of_sibling, "Ov_Bottom_Of_Sibling",
                new Part_Key_Offset_Store(sibling_key, 0, offset, multiplier));
}

Ov_Formula Ov_Right_Of_Sibling(Ov_Slot_Key sibling_key, std::int32_t offset, float multiplier)
{
    return Made(right_of_sibling, "Ov_Right_Of_Sibling",
                new Part_Key_Offset_Store(sibling_key, 0, offset, multiplier));
}

Ov_Formula Ov_Rest_Of_Height_Above(Ov_Slot_Key sibling_key, std::int32_t offset)
{
    return Made(rest_of_height_above, "Ov_Rest_Of_Height_Above",
                new Part_Key_Offset_Store(sibling_key, 0, offset, 0.0f));
}
