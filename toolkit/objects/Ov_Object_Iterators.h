#pragma once

// Iterators over an object's instances, parts and visible slot keys, and over a slot's
// constraints and dependents. Each has Start, Next, Get, Past_Last and Length; assigning
// an object or slot rebinds it and clears the current item. A null or destroyed object, or
// a null slot, gives an empty iteration of length 0. The object iterators hold handles,
// so the objects stay referenced while iterated.

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Data.h"

// The objects of one of an object's lists (its direct instances or its parts), newest first.
template <Ov_Object_Data* Ov_Object_Data::*First_Link, Ov_Object_Data* Ov_Object_Data::*Next_Link>
class Ov_Object_List_Iterator {
public:
    Ov_Object_List_Iterator() = default;
    explicit Ov_Object_List_Iterator(const Ov_Object& object) : object(object) {}
    Ov_Object_List_Iterator& operator=(const Ov_Object& other)
    {
        object = other;
        current = Ov_Object();
        return *this;
    }

    // The first (newest) object.
    void Start() { current = Ov_Object::Of(object.Is_Valid() ? object.Get_Data()->*First_Link : nullptr); }
    // The next object; from no current object, the first.
    void Next()
    {
        if (current.Get_Data())
            current = Ov_Object::Of(current.Get_Data()->*Next_Link);
        else
            Start();
    }
    bool Past_Last() const { return !current.Get_Data(); }  // no current object
    const Ov_Object& Get() const { return current; }        // the current object
    // The number of objects in the list.
    std::int32_t Length() const
    {
        std::int32_t count = 0;
        for (Ov_Object_Data* item = object.Is_Valid() ? object.Get_Data()->*First_Link : nullptr; item; item = item->*Next_Link)
            ++count;
        return count;
    }

private:
    Ov_Object object;
    Ov_Object current;
};

using Ov_Instance_Iterator = Ov_Object_List_Iterator<&Ov_Object_Data::first_instance, &Ov_Object_Data::next_instance>;
using Ov_Part_Iterator = Ov_Object_List_Iterator<&Ov_Object_Data::first_part, &Ov_Object_Data::next_part>;

// The keys of the slots an object sees: its own slot list, then each prototype's, each in
// list order, a key counted only where the object walked holds the visible slot, so every
// visible key comes once and overridden or local prototype slots are left out.
class Ov_Slot_Iterator {
public:
    Ov_Slot_Iterator() = default;
    explicit Ov_Slot_Iterator(const Ov_Object& object) : object(object) {}
    Ov_Slot_Iterator& operator=(const Ov_Object& other);

    void Start();
    void Next();
    bool Past_Last() const { return walked == nullptr; }
    Ov_Slot_Key Get() const;                        // the current key (0 when none)
    std::int32_t Length() const;                    // counted by a full walk

private:
    // From the current position on, the first position that yields a key.
    void Settle();

    Ov_Object object;
    Ov_Object_Data* walked = nullptr;  // the object whose list is being walked
    std::uint32_t index = 0;
};

// The entries of one of a slot's lists (its constraints or its dependents), newest first.
template <Ov_Constraint_Entry* Ov_Slot_Data::*First_Link>
class Ov_Entry_Iterator {
public:
    Ov_Entry_Iterator() = default;
    explicit Ov_Entry_Iterator(Ov_Slot slot) : slot(slot) {}
    Ov_Entry_Iterator& operator=(Ov_Slot other)
    {
        slot = other;
        current = nullptr;
        return *this;
    }

    void Start() { current = First_Entry(); }
    // The next entry; from no current entry, the first.
    void Next() { current = current ? current->link_b : First_Entry(); }
    bool Past_Last() const { return current == nullptr; }
    // The current constraint or dependent, or null.
    Ov_Constraint* Get() const { return current ? current->item : nullptr; }
    // The current entry itself, for Remove_Constraint and Remove_Dependency.
    Ov_Constraint_Entry* Get_Entry() const { return current; }
    std::int32_t Length() const
    {
        std::int32_t count = 0;
        for (Ov_Constraint_Entry* entry = First_Entry(); entry; entry = entry->link_b)
            ++count;
        return count;
    }

private:
    Ov_Constraint_Entry* First_Entry() const { return slot.Get_Data() ? slot.Get_Data()->*First_Link : nullptr; }

    Ov_Slot slot;
    Ov_Constraint_Entry* current = nullptr;
};

using Ov_Constraint_Iterator = Ov_Entry_Iterator<&Ov_Slot_Data::constraints>;
using Ov_Dependency_Iterator = Ov_Entry_Iterator<&Ov_Slot_Data::dependencies>;
