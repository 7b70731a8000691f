#pragma once

// Value_Leaf (type name "Value_Leaf"): a slot of an action, or of a description object,
// holds a plain value that needs a description.

#include <iosfwd>

#include "behaviour_data/Leaf_Record.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Wrapper_Data.h"

class Value_Leaf_Data : public Ov_Wrapper_Data<Value_Leaf_Data>, public Leaf_Fields {
public:
    static constexpr const char* Type_Name = "Value_Leaf";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Value_Leaf_Data(const Leaf_Fields& fields, const Ov_Object& action, Ov_Slot_Key key, const Ov_Value& value)
        : Leaf_Fields(fields), action(action), key(key), value(value)
    {
    }

    // Writes "{ leaf ", the action, " ", the slot key as "<NAME[n]>", " ", the value and " }".
    void Print(std::ostream& stream) const override;

    Ov_Object action;  // the action or description whose slot the parameter fills
    Ov_Slot_Key key;
    Ov_Value value;    // the demonstrated value
};

class Value_Leaf : public Leaf_Handle<Value_Leaf, Value_Leaf_Data> {
public:
    using Leaf_Handle::Leaf_Handle;
    using Leaf_Handle::operator=;

    constexpr Value_Leaf() noexcept = default;
    // A new leaf without users; the Context is copied in, lists and objects shared.
    Value_Leaf(const Context& context, const Ov_Value_List& highlighted, const Ov_Value_List& candidates,
               bool several_allowed, const Ov_Object& action, Ov_Slot_Key key, const Ov_Value& value)
        : Leaf_Handle(new Value_Leaf_Data(Leaf_Fields(context, highlighted, candidates, several_allowed), action,
                                          key, value))
    {
    }

    // Null, 0 and no value for an empty handle.
    const Ov_Object& Action_Object() const { return data ? data->action : Ov_Null_Object; }
    Ov_Slot_Key Get_Key() const { return data ? data->key : Ov_Slot_Key{}; }
    const Ov_Value& Get_Value() const { return data ? data->value : Ov_No_Value; }
};
