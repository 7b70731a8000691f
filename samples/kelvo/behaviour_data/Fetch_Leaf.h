#pragma once

// Fetch_Leaf (type name "Fetch_Leaf"): a value is fetched from a property of a source
// object.

#include <iosfwd>

#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Leaf_Record.h"
#include "objects/Ov_Wrapper_Data.h"

class Fetch_Leaf_Data : public Ov_Wrapper_Data<Fetch_Leaf_Data>, public Leaf_Fields {
public:
    static constexpr const char* Type_Name = "Fetch_Leaf";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Fetch_Leaf_Data(const Leaf_Fields& fields, const Ov_Object& action, const Ov_Object& source,
                    const Key_Holder& property)
        : Leaf_Fields(fields), action(action), source(source), property(property)
    {
    }

    // Writes "{ leaf ", the action, " ", the property's key as "<NAME[n]>", " ", the source
    // and " }".
    void Print(std::ostream& stream) const override;

    Ov_Object action;
    Ov_Object source;     // the object the value is fetched from
    Key_Holder property;  // the slot fetched
};

class Fetch_Leaf : public Leaf_Handle<Fetch_Leaf, Fetch_Leaf_Data> {
public:
    using Leaf_Handle::Leaf_Handle;
    using Leaf_Handle::operator=;

    constexpr Fetch_Leaf() noexcept = default;
    // A new leaf without users; the Context is copied in, lists, objects and holder shared.
    Fetch_Leaf(const Context& context, const Ov_Value_List& highlighted, const Ov_Value_List& candidates,
               bool several_allowed, const Ov_Object& action, const Ov_Object& source, const Key_Holder& property)
        : Leaf_Handle(new Fetch_Leaf_Data(Leaf_Fields(context, highlighted, candidates, several_allowed), action,
                                          source, property))
    {
    }

    // Null and the empty holder for an empty handle.
    const Ov_Object& Action_Object() const { return data ? data->action : Ov_Null_Object; }
    const Ov_Object& Get_Source() const { return data ? data->source : Ov_Null_Object; }
    Key_Holder Get_Property() const { return data ? data->property : Key_Holder(); }
};
