#pragma once

// Branch: a difference record (type name "Branch"): a decision took one alternative, and the
// demonstration matches others. The new branches list the alternatives that fit, as the
// decision's difference method found them.

#include <cstdint>
#include <iosfwd>

#include "behaviour_data/Context.h"
#include "behaviour_data/Record_Handle.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

class Branch_Data : public Ov_Wrapper_Data<Branch_Data> {
public:
    static constexpr const char* Type_Name = "Branch";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Branch_Data(const Context& context, std::int32_t old_branch, const Ov_Value_List& new_branches)
        : context(context), old_branch(old_branch), new_branches(new_branches)
    {
    }

    // Writes "{ branch ", the old branch, " to ", the list of new branches and " }".
    void Print(std::ostream& stream) const override;

    Context context;
    std::int32_t old_branch;     // the alternative the decision takes now
    Ov_Value_List new_branches;  // of ints: the alternatives that fit the demonstration
};

class Branch : public Record_Handle<Branch, Branch_Data> {
public:
    using Record_Handle::Record_Handle;
    using Record_Handle::operator=;

    constexpr Branch() noexcept = default;
    // A new record; the Context is copied in, the list shared.
    Branch(const Context& context, std::int32_t old_branch, const Ov_Value_List& new_branches)
        : Record_Handle(new Branch_Data(context, old_branch, new_branches))
    {
    }

    // -1 and no list for an empty handle.
    std::int32_t Get_Old_Branch() const { return data ? data->old_branch : -1; }
    const Ov_Value_List& Get_New_Branches() const { return data ? data->new_branches : Ov_Null_Value_List; }
};
