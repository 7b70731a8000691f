#pragma once

// Select: a difference record (type name "Select"): a selection description chose one object,
// or a list of objects, among its candidates, and the demonstration shows another choice of
// the same form.

#include <iosfwd>

#include "behaviour_data/Context.h"
#include "behaviour_data/Record_Handle.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

class Select_Data : public Ov_Wrapper_Data<Select_Data> {
public:
    static constexpr const char* Type_Name = "Select";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Select_Data(const Context& context, const Ov_Object& description, const Ov_Value_List& candidates,
                const Ov_Value& old_choice, const Ov_Value& new_choice)
        : context(context), description(description), candidates(candidates), old_choice(old_choice),
          new_choice(new_choice)
    {
    }

    // Writes "{ select ", the old choice, " to ", the new choice, " from ", the candidates
    // and " }".
    void Print(std::ostream& stream) const override;

    Context context;
    Ov_Object description;     // the selection description
    Ov_Value_List candidates;  // the objects its alternatives yield in the Context
    Ov_Value old_choice;       // an object, or a list of objects
    Ov_Value new_choice;       // of the same form
};

class Select : public Record_Handle<Select, Select_Data> {
public:
    using Record_Handle::Record_Handle;
    using Record_Handle::operator=;

    constexpr Select() noexcept = default;
    // A new record of object choices, stored as object values.
    Select(const Context& context, const Ov_Object& description, const Ov_Value_List& candidates,
           const Ov_Object& old_choice, const Ov_Object& new_choice);
    // A new record of list choices, stored as list values.
    Select(const Context& context, const Ov_Object& description, const Ov_Value_List& candidates,
           const Ov_Value_List& old_choice, const Ov_Value_List& new_choice);

    // Null, no list and no value for an empty handle.
    const Ov_Object& Get_Description() const { return data ? data->description : Ov_Null_Object; }
    const Ov_Value_List& Get_Candidates() const { return data ? data->candidates : Ov_Null_Value_List; }
    const Ov_Value& Get_Old_Choice() const { return data ? data->old_choice : Ov_No_Value; }
    const Ov_Value& Get_New_Choice() const { return data ? data->new_choice : Ov_No_Value; }
};
