#pragma once

// Ov_Demon_Set: the demons of a family of objects, shared by a prototype with its
// instances (reference counted) and replaced as a whole.
//   object demons  create, copy and destroy, called with the object at once;
//   part demons    owner side (owner, old part, new part) and part side (part, old
//                  owner, new owner), called at once when parts come and go;
//   slot demons    two lists of at most 5 entries, one run after a watched slot's value
//                  changes and one after it is invalidated; they are queued on the
//                  object's demon queue (Ov_Demon_Queue.h) and run later;
//   type checks    a 1-based table of procedures that a slot selects by its type-check index.
// A slot is watched by an entry when the slot's demon bits include the entry's bit.

#include <cstdint>
#include <vector>

class Ov_Object;
class Ov_Slot;
class Ov_Value;

using Ov_Object_Demon = void (*)(const Ov_Object& object);
using Ov_Part_Demon = void (*)(const Ov_Object& self, const Ov_Object& old_other, const Ov_Object& new_other);
using Ov_Slot_Demon = void (*)(Ov_Slot slot);
// Answers null when the value passes, else the message of a slot error.
using Ov_Type_Check = const char* (*)(const Ov_Value& value);

// Object demon kinds and part demon kinds.
inline constexpr int Ov_CREATE_DEMON = 0;
inline constexpr int Ov_COPY_DEMON = 1;
inline constexpr int Ov_DESTROY_DEMON = 2;
inline constexpr int Ov_OWNER_SIDE_PART_DEMON = 0;
inline constexpr int Ov_PART_SIDE_PART_DEMON = 1;

// Slot demon flags.
inline constexpr int Ov_DEMON_ONCE_PER_OBJECT = 1;
inline constexpr int Ov_DEMON_ON_INVALIDATE = 2;
inline constexpr int Ov_DEMON_ON_CHANGE = 4;

struct Ov_Slot_Demon_Entry {
    Ov_Slot_Demon procedure = nullptr;
    std::uint16_t once_per_object = 0;  // 0 or 1
    std::uint16_t bit = 0;
};

// A list of slot demons: at most 5 entries, kept packed.
struct Ov_Slot_Demon_List {
    static constexpr int Capacity = 5;
    std::uint16_t count = 0;
    Ov_Slot_Demon_Entry entries[Capacity];
};

struct Ov_Demon_Set_Data {
    std::int32_t reference_count = 1;
    Ov_Object_Demon create_demon = nullptr;
    Ov_Object_Demon copy_demon = nullptr;
    Ov_Object_Demon destroy_demon = nullptr;
    Ov_Part_Demon part_side_demon = nullptr;
    Ov_Part_Demon owner_side_demon = nullptr;
    Ov_Slot_Demon_List change_list;
    Ov_Slot_Demon_List invalidate_list;
    std::vector<Ov_Type_Check> type_checks;

    // The type check of a 1-based index, or null (index 0, beyond the table, or empty).
    Ov_Type_Check Type_Check_At(std::uint16_t index) const
    {
        return index >= 1 && index <= type_checks.size() ? type_checks[index - 1] : nullptr;
    }
    Ov_Demon_Set_Data* Add_Reference()
    {
        ++reference_count;
        return this;
    }
    void Drop_Reference()
    {
        if (--reference_count == 0)
            delete this;
    }
};

// The demon that the default set runs for bit 1 on invalidation: it validates the slot,
// so that formulas recompute at the next run of the queue.
void Ov_Validate_Slot_Demon(Ov_Slot slot);

class Ov_Demon_Set {
public:
    // A new default set: no object or part demons, no change demons, the invalidate list
    // {Ov_Validate_Slot_Demon, not once per object, bit 1}, no type checks.
    Ov_Demon_Set();
    // Takes over the reference handed over with the record (null gives an empty handle).
    explicit Ov_Demon_Set(Ov_Demon_Set_Data* adopted) : data(adopted) {}
    Ov_Demon_Set(const Ov_Demon_Set& other);
    Ov_Demon_Set& operator=(const Ov_Demon_Set& other);
    ~Ov_Demon_Set();

    // A new record holding copies of all demons, both lists and the type-check table.
    Ov_Demon_Set Copy() const;

    // The object demon of the kind (create, copy, destroy), null for other kinds.
    Ov_Object_Demon Get_Object_Demon(int kind) const;
    // Sets the object demon of the kind; other kinds are ignored.
    void Set_Object_Demon(int kind, Ov_Object_Demon procedure);
    // Sets the owner-side (0) or part-side (1) part demon; other kinds are ignored.
    void Set_Part_Demon(int kind, Ov_Part_Demon procedure);
    // Removes every entry of the bit from both lists, then appends (procedure, flags & 1,
    // bit) to the change list when flags has 4 and to the invalidate list when flags has
    // 2. A list already holding 5 entries ends the program.
    void Set_Slot_Demon(std::uint16_t bit, Ov_Slot_Demon procedure, int flags);
    // Sets type check `index` (1-based), growing the table with empty entries as needed.
    void Set_Type_Check(std::uint16_t index, Ov_Type_Check procedure);

    Ov_Demon_Set_Data* Get_Data() const { return data; }  // the record, borrowed
    bool Is_Valid() const { return data != nullptr; }     // whether the handle has a record

private:
    Ov_Demon_Set_Data* data;
};
