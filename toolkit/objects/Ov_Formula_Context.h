#pragma once

// Ov_Formula_Context: the slot-access context current while a formula evaluates. Its
// reads become the formula's dependencies (in read order, reusing the nodes of the last
// evaluation where the same slot is read at the same place); a failed read makes the
// formula invalid instead of stopping the program; a set of the formula's own slot
// stores the value directly and tells validation that the formula supplies none.
//
// Made on the stack by Formula_Constraint::Get for one evaluation. Ov_Object::Get calls
// Read directly, without the virtual Get.

#include <cstdint>

#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value.h"

class Formula_Constraint;

// One slot a formula read: the slot (null once it went away), the dependency entry the
// formula has on it, and the next node in read order. The entry on the slot's list is kept
// in the node (`entry` names it while it is on the list), so a recorded read is one record,
// made and freed once, rather than a node and an entry from two pools. It is not padded to
// a whole line: eight nodes take seven lines, and a formula's nodes, made together, lie
// together (measured with a formula keeping its own constraint entry: clearing 10,000
// rectangles misses a 32 MB last level 6.6 % less).
struct Ov_Dependency_Node {
    Ov_Slot_Data* slot = nullptr;
    Ov_Constraint_Entry* entry = nullptr;
    Ov_Dependency_Node* next = nullptr;
    Ov_Constraint_Entry kept_entry;
};

static_assert(sizeof(Ov_Dependency_Node) == 56, "a dependency node is seven words, with no padding");

class Ov_Formula_Context final : public Ov_Slot_Access_Context {
public:
    Ov_Formula_Context(Formula_Constraint* constraint, Ov_Slot_Data* own_slot);

    // Get, for a valid object and its record. Inline for the commonest read of all: the
    // slot read at the same place in the last evaluation (or the slot just read, read
    // again), up to date.
    const Ov_Value& Read(const Ov_Object& object, Ov_Object_Data* record, Ov_Slot_Key key, int flags)
    {
        if (flags & Ov_GET_NO_DEPENDENCY) [[unlikely]]
            return Read_Without_Dependency(object, key, flags);
        Ov_Slot_Data* slot = Recorded_Slot(record, key);
        if (slot->Needs_Validation()) [[unlikely]]
            return Validated_Value(slot);
        return slot->value;
    }

    // The Formula_Constraint tag.
    Ov_ID_Tag Get_Tag() override;
    // Flag 4 reads as the default context does; any other read records the slot (made
    // local to the object) as a dependency, validates it and gives its value.
    const Ov_Value& Get(const Ov_Object& object, Ov_Slot_Key key, int flags) override;
    // A set of the formula's own slot stores the value on the formula's behalf; every
    // other set (and any with flag 4) is the default context's.
    void Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags) override;
    void Note_Changed(const Ov_Object& object, Ov_Slot_Key key) override;
    void Note_Unchanged(const Ov_Object& object, Ov_Slot_Key key) override;
    // Flag 2: ZERO; flag 1: the error itself; otherwise the formula becomes invalid and
    // the read gives ZERO, so the procedure runs on.
    const Ov_Value& Raise_Get_Error(const Ov_Value& error, const Ov_Object& object, Ov_Slot_Key key, int flags,
                                    const char* message) override;
    // The formula's data, with a reference for the caller.
    Ov_Wrapper* Get_Data() override;
    void Set_Data(Ov_Wrapper* data) override;

    // After the procedure returned: drops the nodes of slots no longer read.
    void Drop_Stale_Dependencies();

    bool Own_Slot_Changed() const { return own_slot_changed; }  // changed in place or set by the formula
    const bool& Own_Slot_Changed_Flag() const { return own_slot_changed; }
    bool Is_Valid() const { return valid; }                      // no failed read
    bool Supplies_Value() const { return supplies_value; }       // the formula did not set its own slot

private:
    bool Is_Own_Slot(const Ov_Object& object, Ov_Slot_Key key) const;
    static bool Names(const Ov_Dependency_Node* node, const Ov_Object_Data* object, Ov_Slot_Key key)
    {
        return node && node->slot && node->slot->key == key && node->slot->owner == object;
    }
    // The slot of the read, recorded as a dependency at the cursor's place.
    Ov_Slot_Data* Recorded_Slot(Ov_Object_Data* record, Ov_Slot_Key key)
    {
        if (Names(cursor, record, key)) {
            // The same read at the same place as last time: the node stays as it is.
            last_kept = cursor;
            cursor = cursor->next;
            return last_kept->slot;
        }
        if (Names(last_kept, record, key))
            return last_kept->slot;  // the slot just read, read again: recorded once
        return Record_Other_Read(record, key);
    }
    // A read the last evaluation did not make at this place.
    Ov_Slot_Data* Record_Other_Read(Ov_Object_Data* record, Ov_Slot_Key key);
    // Records the read of `slot` at the cursor's place in the list.
    void Record_Read(Ov_Slot_Data* slot);
    const Ov_Value& Read_Without_Dependency(const Ov_Object& object, Ov_Slot_Key key, int flags);
    // The slot's value after validating it (a missing-slot error when it went away).
    static const Ov_Value& Validated_Value(Ov_Slot_Data* slot);

    Ov_Slot_Data* own_slot;
    Ov_Dependency_Node* last_kept = nullptr;  // the last node this evaluation's reads kept
    Ov_Dependency_Node* cursor;               // the next node of the last evaluation
    Formula_Constraint* constraint;
    bool own_slot_changed = false;
    bool valid = true;
    bool supplies_value = true;
    Ov_Value saved_error;
};
