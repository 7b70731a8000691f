#pragma once

// Align_Leaf (type name "Align_Leaf"): an object's place is given by a Connect to other
// objects.

#include <iosfwd>

#include "behaviour_data/Leaf_Record.h"
#include "descriptions/geometry/Connect.h"
#include "objects/Ov_Wrapper_Data.h"

class Align_Leaf_Data : public Ov_Wrapper_Data<Align_Leaf_Data>, public Leaf_Fields {
public:
    static constexpr const char* Type_Name = "Align_Leaf";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Align_Leaf_Data(const Leaf_Fields& fields, const Connect& connect, const Ov_Object& object)
        : Leaf_Fields(fields), connect(connect), object(object)
    {
    }

    // Writes "{ leaf [connect] ", the object and " }", whatever the Connect.
    void Print(std::ostream& stream) const override;

    Connect connect;   // how the place relates to the guide objects
    Ov_Object object;  // the object whose place it is
};

class Align_Leaf : public Leaf_Handle<Align_Leaf, Align_Leaf_Data> {
public:
    using Leaf_Handle::Leaf_Handle;
    using Leaf_Handle::operator=;

    constexpr Align_Leaf() noexcept = default;
    // A new leaf without users; the Context is copied in, lists, object and Connect shared.
    Align_Leaf(const Context& context, const Ov_Value_List& highlighted, const Ov_Value_List& candidates,
               bool several_allowed, const ::Connect& connect, const Ov_Object& object)
        : Leaf_Handle(new Align_Leaf_Data(Leaf_Fields(context, highlighted, candidates, several_allowed), connect,
                                          object))
    {
    }

    // A copy of the Connect handle; the empty Connect for an empty handle.
    ::Connect Connect() const { return data ? data->connect : ::Connect(); }
    const Ov_Object& Get_Object() const { return data ? data->object : Ov_Null_Object; }
};
