#pragma once

// The key stores: the arguments a formula maker (Ov_Formula_Makers.h) gives the formula it
// makes. Each is small reference-counted data attached to the formula; every constraint
// made from the formula holds it, and the formula's procedure reads it back through the
// current slot-access context. Each type is registered under its own name.
//
// Two stores are equal when they are the same record, or of the same type with equal
// fields (objects by identity, the multiplier as a float).

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Wrapper_Data.h"

// The slot key the formula reads.
class Key_Store : public Ov_Wrapper_Data<Key_Store> {
public:
    static constexpr const char* Type_Name = "Key_Store";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    explicit Key_Store(Ov_Slot_Key key) : key(key) {}
    bool Contents_Equal(const Key_Store& other) const { return key == other.key; }

    Ov_Slot_Key key;
};

// The key of a part (or of a sibling) and the slot key read there.
class Part_Key_Store : public Ov_Wrapper_Data<Part_Key_Store> {
public:
    static constexpr const char* Type_Name = "Part_Key_Store";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Part_Key_Store(Ov_Slot_Key part_key, Ov_Slot_Key key) : part_key(part_key), key(key) {}
    bool Contents_Equal(const Part_Key_Store& other) const
    {
        return part_key == other.part_key && key == other.key;
    }

    Ov_Slot_Key part_key;
    Ov_Slot_Key key;
};

// An object (one reference held) and the slot key read there.
class Object_Key_Store : public Ov_Wrapper_Data<Object_Key_Store> {
public:
    static constexpr const char* Type_Name = "Object_Key_Store";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Object_Key_Store(const Ov_Object& object, Ov_Slot_Key key) : object(object), key(key) {}
    bool Contents_Equal(const Object_Key_Store& other) const { return object == other.object && key == other.key; }

    Ov_Object object;
    Ov_Slot_Key key;
};

// The slot key read, and the offset and multiplier of the value read (Ov_Scaled_Value).
class Key_Offset_Store : public Ov_Wrapper_Data<Key_Offset_Store> {
public:
    static constexpr const char* Type_Name = "Key_Offset_Store";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Key_Offset_Store(Ov_Slot_Key key, std::int32_t offset, float multiplier)
        : key(key), offset(offset), multiplier(multiplier)
    {
    }
    bool Contents_Equal(const Key_Offset_Store& other) const
    {
        return key == other.key && offset == other.offset && multiplier == other.multiplier;
    }

    Ov_Slot_Key key;
    std::int32_t offset;
    float multiplier;
};

// A part's (or sibling's) key, the slot key read there, the offset and the multiplier.
class Part_Key_Offset_Store : public Ov_Wrapper_Data<Part_Key_Offset_Store> {
public:
    static constexpr const char* Type_Name = "Part_Key_Offset_Store";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Part_Key_Offset_Store(Ov_Slot_Key part_key, Ov_Slot_Key key, std::int32_t offset, float multiplier)
        : part_key(part_key), key(key), offset(offset), multiplier(multiplier)
    {
    }
    bool Contents_Equal(const Part_Key_Offset_Store& other) const
    {
        return part_key == other.part_key && key == other.key && offset == other.offset &&
               multiplier == other.multiplier;
    }

    Ov_Slot_Key part_key;
    Ov_Slot_Key key;
    std::int32_t offset;
    float multiplier;
};

// An object (one reference held), the slot key read there, the offset and the multiplier.
class Object_Key_Offset_Store : public Ov_Wrapper_Data<Object_Key_Offset_Store> {
public:
    static constexpr const char* Type_Name = "Object_Key_Offset_Store";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Object_Key_Offset_Store(const Ov_Object& object, Ov_Slot_Key key, std::int32_t offset, float multiplier)
        : object(object), key(key), offset(offset), multiplier(multiplier)
    {
    }
    bool Contents_Equal(const Object_Key_Offset_Store& other) const
    {
        return object == other.object && key == other.key && offset == other.offset &&
               multiplier == other.multiplier;
    }

    Ov_Object object;
    Ov_Slot_Key key;
    std::int32_t offset;
    float multiplier;
};
