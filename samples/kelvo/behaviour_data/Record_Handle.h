#pragma once

// The handle family of the behaviour records: the four difference records (Replace, Change,
// Branch, Select) and the four leaf records (Value_Leaf, Object_Leaf, Align_Leaf,
// Fetch_Leaf). Each is a wrapper type with the family of Ov_Handle.h under its own type
// name, and every one keeps a Context of its own: a copy of the Context it was made in,
// frozen there (Contexts copy on write), whose node chain leads to the place in the
// behaviour the record is about. Records have no content equality: two records are equal
// only when they are the same data.

#include "behaviour_data/Context.h"
#include "objects/Ov_Handle.h"

template <typename Handle, typename Data>
class Record_Handle : public Ov_Handle<Handle, Data> {
public:
    using Ov_Handle<Handle, Data>::Ov_Handle;
    using Ov_Handle<Handle, Data>::operator=;

    constexpr Record_Handle() noexcept = default;

    // The record's Context; the empty Context for an empty handle.
    const Context& Get_Context() const { return this->data ? this->data->context : No_Context; }
};
