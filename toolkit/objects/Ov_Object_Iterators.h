#pragma once

// Iterators over an object's instances, parts and visible slot keys, and over a slot's
// constraints and dependents. Each has Start, Next, Get, Past_Last and Length; assigning
// an object or slot rebinds it and clears the current item. A null or destroyed object, or
// a null slot, gives an empty iteration of length 0. The object iterators hold handles,
// so the objects stay referenced while iterated.

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot.h"

class Ov_Constraint;
struct Ov_Constraint_Entry;

// The direct instances of an object, newest first.
class Ov_Instance_Iterator {
public:
    Ov_Instance_Iterator() = default;
    explicit Ov_Instance_Iterator(const Ov_Object& object) : object(object) {}
    Ov_Instance_Iterator& operator=(const Ov_Object& other);

    void Start();                                   // the first (newest) instance
    void Next();                                    // the next; from no current, the first
    bool Past_Last() const { return !current.Get_Data(); }  // no current instance
    const Ov_Object& Get() const { return current; }        // the current instance
    std::int32_t Length() const;                    // the number of direct instances

private:
    Ov_Object object;
    Ov_Object current;
};

// The parts of an object, newest first.
class Ov_Part_Iterator {
public:
    Ov_Part_Iterator() = default;
    explicit Ov_Part_Iterator(const Ov_Object& object) : object(object) {}
    Ov_Part_Iterator& operator=(const Ov_Object& other);

    void Start();
    void Next();
    bool Past_Last() const { return !current.Get_Data(); }
    const Ov_Object& Get() const { return current; }
    std::int32_t Length() const;

private:
    Ov_Object object;
    Ov_Object current;
};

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

// The constraints on a slot, newest first.
class Ov_Constraint_Iterator {
public:
    Ov_Constraint_Iterator() = default;
    explicit Ov_Constraint_Iterator(Ov_Slot slot) : slot(slot) {}
    Ov_Constraint_Iterator& operator=(Ov_Slot other);

    void Start();
    void Next();
    bool Past_Last() const { return current == nullptr; }
    Ov_Constraint* Get() const;                          // the current constraint, or null
    Ov_Constraint_Entry* Get_Entry() const { return current; }  // for Remove_Constraint
    std::int32_t Length() const;

private:
    Ov_Slot slot;
    Ov_Constraint_Entry* current = nullptr;
};

// The dependents of a slot, newest first.
class Ov_Dependency_Iterator {
public:
    Ov_Dependency_Iterator() = default;
    explicit Ov_Dependency_Iterator(Ov_Slot slot) : slot(slot) {}
    Ov_Dependency_Iterator& operator=(Ov_Slot other);

    void Start();
    void Next();
    bool Past_Last() const { return current == nullptr; }
    Ov_Constraint* Get() const;                          // the current dependent, or null
    Ov_Constraint_Entry* Get_Entry() const { return current; }  // for Remove_Dependency
    std::int32_t Length() const;

private:
    Ov_Slot slot;
    Ov_Constraint_Entry* current = nullptr;
};
