#pragma once

// Context_Slot_Access: a table of hypothetical slot values seen as a slot-access context.
// When the user finishes a demonstration the objects already hold the demonstrated values,
// but the behaviour's descriptions must be judged on the objects as they were when the
// event happened. The revision records each value a demonstrated action replaced here, and
// while the layer is the current slot-access context every read looks in the table first
// and falls through to the object. Writes are not held: they go to the objects.
//
// Layers made from one another share one table (it goes with the last of them), so every
// Context of one revision sees the same records. Entries are never removed while the table
// lives, and when the table grows it only relinks them, each keeping its place in memory,
// so a reference to an entry's value stays good as long as the table does. Every read
// without flag 4 leaves an entry, without a value when nothing was recorded. A ghost is
// read as the real object it stands for.
//
// A read through the layer never reports a failure: a missing slot answers ZERO, or the
// error value with flag 1.

#include <cstdint>
#include <memory>

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"

// The table's key: the same object record and the same slot key.
struct Slot_Value_Key {
    Ov_Object object;
    Ov_Slot_Key key;
};

struct Slot_Value_Key_Rules {
    // (the record's address + the slot key) modulo the bucket count, unsigned.
    static unsigned Bucket_Of(const Slot_Value_Key& key, int bucket_count)
    {
        auto address = reinterpret_cast<std::uintptr_t>(key.object.Get_Data());
        return static_cast<unsigned>((address + key.key) % static_cast<std::uintptr_t>(bucket_count));
    }
    static bool Same(const Slot_Value_Key& a, const Slot_Value_Key& b)
    {
        return a.object == b.object && a.key == b.key;
    }
};

// The hypothetical values by (object, slot); a missing pair reads as NONE. It starts with
// 53 chains and grows as entries arrive.
class Slot_Value_Table : public Ov_Hash_Map<Slot_Value_Key, Ov_Value, Slot_Value_Key_Rules> {
public:
    static constexpr int Initial_Bucket_Count = 53;
    Slot_Value_Table() : Ov_Hash_Map(Initial_Bucket_Count) {}
};

class Context_Slot_Access final : public Ov_Slot_Access_Context {
public:
    // A layer over a new, empty table.
    Context_Slot_Access();
    // A layer over the other's table.
    Context_Slot_Access(const Context_Slot_Access& other) = default;
    // Takes the other's table, letting go of its own.
    Context_Slot_Access& operator=(const Context_Slot_Access& other) = default;
    ~Context_Slot_Access() = default;

    // [SECTION] The slot-access context

    Ov_ID_Tag Get_Tag() override { return 0; }
    // The recorded value of (object, key) when it has one, else the object's own; flag 4
    // reads the object only. A ghost is read as its ACTUAL_OBJECT.
    const Ov_Value& Get(const Ov_Object& object, Ov_Slot_Key key, int flags) override;
    // Writes the object (through the default context); nothing is recorded.
    void Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags) override;
    void Note_Changed(const Ov_Object& object, Ov_Slot_Key key) override;  // as the default context
    void Note_Unchanged(const Ov_Object&, Ov_Slot_Key) override {}
    // The error value with flag 1, else ZERO; never reports.
    const Ov_Value& Raise_Get_Error(const Ov_Value& error, const Ov_Object& object, Ov_Slot_Key key, int flags,
                                    const char* message) override;
    Ov_Wrapper* Get_Data() override { return nullptr; }
    void Set_Data(Ov_Wrapper*) override {}

    // [SECTION] Recording

    // Records the value as the hypothetical value of (object, key), replacing an earlier one.
    void Set_Slot(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);
    // Records the location's numbers: X1, Y1, X2, Y2 for a line, else LEFT, TOP, WIDTH, HEIGHT.
    void Set_Location(const Ov_Object& object, const Ov_Inter_Location& location);
    // Unless the object's GRAPHICAL_PARTS has a recorded value, records its flip book's
    // FLIP_BOOK_PARTS (read through the current context) as its GRAPHICAL_PARTS.
    void Note_Flip_Book_Parts(const Ov_Object& object);

    // [SECTION] Questions (the table only, never the objects)

    // Whether (object, key) has a recorded value, or the object has a recorded OWNER that
    // is not set (the demonstration took it out of its owner or deleted it).
    bool Slot_Known(const Ov_Object& object, Ov_Slot_Key key) const;
    // Whether any of X1, Y1, X2, Y2 (as_line) or LEFT, TOP, WIDTH, HEIGHT is known.
    bool Location_Known(const Ov_Object& object, bool as_line) const;
    // Whether the object lies inside the group, walking owners up from the object (each
    // mapped to its shown ghost, owners read through this layer) until a Drawing_Group.
    bool Is_Inside(const Ov_Object& group, const Ov_Object& object);

    // The table, for checks.
    const Slot_Value_Table& Table() const { return *table; }

    // A mark of what reads through the layer give: layers with the same mark read every slot
    // alike while the objects stay as they are. Each table gets a number of its own when it
    // is made and a new one with every value recorded in it, so a mark is never given again.
    struct Reading_Mark {
        std::uint64_t table = 0;
        std::uint64_t later = 0;  // 0 without a later table
        bool operator==(const Reading_Mark&) const = default;
    };
    Reading_Mark Mark() const;
    // The mark of what reads through the slot-access context give: no table for the default
    // context, a layer's Mark; false for any other context, whose reads cannot be told apart.
    static bool Mark_Of(Ov_Slot_Access_Context* context, Reading_Mark& mark);

    // [SECTION] The situation a behaviour was first demonstrated in
    // A decision made from a behaviour demonstrated once starts with an example of that
    // demonstration; its predicates are judged in the situation of that demonstration too.

    // Keeps the other layer's table as the first demonstration's situation of the behaviour
    // this layer revises. Only this layer and the layers copied from it afterwards keep it.
    void Keep_Start_Situation(const Context_Slot_Access& first);
    bool Has_Start_Situation() const { return start != nullptr; }
    // A layer over the kept table; a layer over a new, empty table when none is kept.
    Context_Slot_Access Start_Situation() const;
    // A layer over the earlier layer's table that reads this layer's recorded values where
    // the earlier one recorded nothing, and the objects where neither did: the situation of
    // the earlier demonstration, as far as this revision knows it.
    Context_Slot_Access Seen_Before(const Context_Slot_Access& earlier) const;

private:
    // The table's entry for the pair, made (holding NONE) when absent.
    Ov_Value& Entry_For(const Ov_Object& object, Ov_Slot_Key key);

    std::shared_ptr<Slot_Value_Table> table;
    std::shared_ptr<Slot_Value_Table> start;  // the first demonstration's table, or null
    std::shared_ptr<Slot_Value_Table> later;  // read where `table` has no value, or null
};
