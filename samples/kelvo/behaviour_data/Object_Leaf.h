#pragma once

// Object_Leaf (type name "Object_Leaf"): a slot holds an object that needs a description;
// the leaf also names the property through which the object was reached (the deck whose top
// card was demonstrated, the group one of whose parts was), or holds the empty holder.

#include <iosfwd>

#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Leaf_Record.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Wrapper_Data.h"

class Object_Leaf_Data : public Ov_Wrapper_Data<Object_Leaf_Data>, public Leaf_Fields {
public:
    static constexpr const char* Type_Name = "Object_Leaf";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Object_Leaf_Data(const Leaf_Fields& fields, const Ov_Object& action, Ov_Slot_Key key, const Ov_Object& object,
                     const Key_Holder& property)
        : Leaf_Fields(fields), action(action), key(key), object(object), property(property)
    {
    }

    // Writes "{ leaf ", the action, " ", the slot key, " ", the object, " ", the property's
    // key and " }"; keys as "<NAME[n]>".
    void Print(std::ostream& stream) const override;

    Ov_Object action;
    Ov_Slot_Key key;
    Ov_Object object;      // the object the slot holds
    Key_Holder property;   // the property the object was named by, or the empty holder
};

class Object_Leaf : public Leaf_Handle<Object_Leaf, Object_Leaf_Data> {
public:
    using Leaf_Handle::Leaf_Handle;
    using Leaf_Handle::operator=;

    constexpr Object_Leaf() noexcept = default;
    // A new leaf without users; the Context is copied in, lists, objects and holder shared.
    Object_Leaf(const Context& context, const Ov_Value_List& highlighted, const Ov_Value_List& candidates,
                bool several_allowed, const Ov_Object& action, Ov_Slot_Key key, const Ov_Object& object,
                const Key_Holder& property)
        : Leaf_Handle(new Object_Leaf_Data(Leaf_Fields(context, highlighted, candidates, several_allowed), action,
                                           key, object, property))
    {
    }

    // Null, 0 and the empty holder for an empty handle.
    const Ov_Object& Action_Object() const { return data ? data->action : Ov_Null_Object; }
    Ov_Slot_Key Get_Key() const { return data ? data->key : Ov_Slot_Key{}; }
    const Ov_Object& Get_Object() const { return data ? data->object : Ov_Null_Object; }
    Key_Holder Get_Property() const { return data ? data->property : Key_Holder(); }
};
