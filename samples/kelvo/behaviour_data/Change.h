#pragma once

// Change: a difference record (type name "Change"): a value of the behaviour (what a
// description or a slot yields) must become the demonstrated value, which still needs a
// description. With the direct flag the resolution stores the described new value into the
// behaviour even when no description of it was found, instead of adding it as a new
// alternative of a decision.

#include <iosfwd>

#include "behaviour_data/Context.h"
#include "behaviour_data/Record_Handle.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper_Data.h"

class Change_Data : public Ov_Wrapper_Data<Change_Data> {
public:
    static constexpr const char* Type_Name = "Change";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Change_Data(const Context& context, const Ov_Value& old_value, const Ov_Value& new_value, bool direct)
        : context(context), old_value(old_value), new_value(new_value), direct(direct)
    {
    }

    // Writes "{ change ", the old value, " to ", the new value, " | ", the objects of the
    // Object_Context and Action_Context nodes from the current node towards the root
    // (separated by ", ") and " | }".
    void Print(std::ostream& stream) const override;

    Context context;
    Ov_Value old_value;  // what the behaviour holds at that place
    Ov_Value new_value;  // the demonstrated value
    bool direct;
};

class Change : public Record_Handle<Change, Change_Data> {
public:
    using Record_Handle::Record_Handle;
    using Record_Handle::operator=;

    constexpr Change() noexcept = default;
    // A new record; the Context is copied in, the flag kept as given.
    Change(const Context& context, const Ov_Value& old_value, const Ov_Value& new_value, bool direct)
        : Record_Handle(new Change_Data(context, old_value, new_value, direct))
    {
    }

    // No value and false for an empty handle.
    const Ov_Value& Get_Old_Value() const { return data ? data->old_value : Ov_No_Value; }
    const Ov_Value& Get_New_Value() const { return data ? data->new_value : Ov_No_Value; }
    bool Is_Direct() const { return data && data->direct; }
};
