#pragma once

// What the four leaf records share (Value_Leaf, Object_Leaf, Align_Leaf, Fetch_Leaf). A
// leaf stands for one parameter of a new behaviour that still holds the demonstrated value
// (the object moved, the place it went to, the value a property got) and has to be replaced
// by a description computing it from other objects.
//
// The leaf operations change the leaf's data in place, without copying it first, so every
// list that holds the leaf sees the change; only the leaf's Context copies itself on write,
// so a noted value reaches no other record's Context.

#include "behaviour_data/Context.h"
#include "behaviour_data/Record_Handle.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

struct Leaf_Fields {
    Leaf_Fields(const Context& context, const Ov_Value_List& highlighted, const Ov_Value_List& candidates,
                bool several_allowed)
        : context(context), highlighted(highlighted), candidates(candidates), several_allowed(several_allowed)
    {
    }
    // Every field shared but the users: a copy starts without them.
    Leaf_Fields(const Leaf_Fields& other)
        : context(other.context), highlighted(other.highlighted), candidates(other.candidates),
          several_allowed(other.several_allowed)
    {
    }
    Leaf_Fields& operator=(const Leaf_Fields&) = delete;

    // The Context the parameter was demonstrated in: its current and target objects,
    // forbidden objects, location points and noted values steer the description search.
    Context context;
    Ov_Value_List highlighted;  // the objects the user highlighted when the leaf was made
    Ov_Value_List candidates;   // further candidate objects for the description, often none
    // Handed to the description search: whether selections of several objects are allowed
    // (false for leaves of a demonstration, where a selection picks one object).
    bool several_allowed;
    // The descriptions waiting for the leaf, in order of adding.
    Ov_Value_List used = Ov_Value_List::New_Empty_List();
};

template <typename Handle, typename Data>
class Leaf_Handle : public Record_Handle<Handle, Data> {
public:
    using Record_Handle<Handle, Data>::Record_Handle;
    using Record_Handle<Handle, Data>::operator=;

    constexpr Leaf_Handle() noexcept = default;

    // Notes the value in the leaf's own Context (Context::Note_Value). Nothing when empty.
    void Note_Value(const Ov_Value& value) const
    {
        if (this->data)
            this->data->context.Note_Value(value);
    }
    // Appends the object to the users, also when it is there already. Nothing when empty.
    void Add_Used_Object(const Ov_Object& object) const
    {
        if (this->data)
            this->data->used.Add(Ov_Value(object.To_Wrapper()));
    }

    // No list and false for an empty handle.
    const Ov_Value_List& Get_Highlighted() const { return this->data ? this->data->highlighted : Ov_Null_Value_List; }
    const Ov_Value_List& Get_Candidates() const { return this->data ? this->data->candidates : Ov_Null_Value_List; }
    bool Several_Allowed() const { return this->data && this->data->several_allowed; }
    const Ov_Value_List& Get_Used() const { return this->data ? this->data->used : Ov_Null_Value_List; }
};
