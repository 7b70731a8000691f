#pragma once

// Replace: a difference record (type name "Replace"): a part of the behaviour must be
// replaced by a given new value without further search. The resolution stores the new value
// into the current node of the record's Context.

#include <iosfwd>

#include "behaviour_data/Context.h"
#include "behaviour_data/Record_Handle.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper_Data.h"

class Replace_Data : public Ov_Wrapper_Data<Replace_Data> {
public:
    static constexpr const char* Type_Name = "Replace";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Replace_Data(const Context& context, const Ov_Value& old_value, const Ov_Value& new_value)
        : context(context), old_value(old_value), new_value(new_value)
    {
    }

    // Writes "{ replace ", the old value, " to ", the new value and " }".
    void Print(std::ostream& stream) const override;

    Context context;
    Ov_Value old_value;  // the part that no longer fits
    Ov_Value new_value;  // what replaces it
};

class Replace : public Record_Handle<Replace, Replace_Data> {
public:
    using Record_Handle::Record_Handle;
    using Record_Handle::operator=;

    constexpr Replace() noexcept = default;
    // A new record; the Context is copied in.
    Replace(const Context& context, const Ov_Value& old_value, const Ov_Value& new_value)
        : Record_Handle(new Replace_Data(context, old_value, new_value))
    {
    }

    // No value for an empty handle.
    const Ov_Value& Get_Old_Value() const { return data ? data->old_value : Ov_No_Value; }
    const Ov_Value& Get_New_Value() const { return data ? data->new_value : Ov_No_Value; }
};
