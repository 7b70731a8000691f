#include "behaviour_data/Context_Slot_Access.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"

namespace {

// The numbers of table marks; 0 is no table.
std::uint64_t last_mark = 0;

// What a read of a pair the table has no entry for finds.
const Ov_Value no_entry = Ov_No_Value;

// The table with a small direct-mapped memory of the entries read last. A learning step
// reads the same few hundred entries (the drawing's places) millions of times among
// thousands read once; a hit answers from one line instead of walking a chain of scattered
// entries. Entries are never removed while the table lives and growing only relinks them,
// so a remembered entry stays the table's entry for its pair: a hit gives exactly what a
// walk would. A read makes no entry: an entry holds its object, and the learner reads the
// slots of the thousands of descriptions it makes and lets go, which would all stay while
// the revision lives. A line may remember that a pair has no entry; recording one makes
// the entry and puts it in the line.
class Remembering_Table final : public Slot_Value_Table {
public:
    // The pair's recorded value, no value when none is recorded.
    const Ov_Value& Known(const Ov_Object& object, Ov_Slot_Key key)
    {
        const void* record = object.Get_Data();
        Line& line = lines[Line_Of(record, key)];
        if (line.value && line.record == record && line.key == key)
            return *line.value;
        const Ov_Value* found = Find_Value({object, key});
        line = {record, key, found ? found : &no_entry};
        return *line.value;
    }

    // The pair's entry, made when it has none, for recording a value.
    Ov_Value& Entry_For(const Ov_Object& object, Ov_Slot_Key key)
    {
        const void* record = object.Get_Data();
        Line& line = lines[Line_Of(record, key)];
        if (line.value && line.value != &no_entry && line.record == record && line.key == key)
            return *const_cast<Ov_Value*>(line.value);
        // New entries go to the head of their chain in front of the old ones that are read
        // most: the table grows fourfold while it holds more than half an entry a chain, so
        // that a walk seldom steps past another entry.
        if (Count() > Bucket_Count() / 2)
            Resize(4 * Bucket_Count() + 1);
        Ov_Value& value = Get_Reference({object, key});
        line = {record, key, &value};
        return value;
    }

private:
    struct Line {
        const void* record = nullptr;
        Ov_Slot_Key key = 0;
        const Ov_Value* value = nullptr;  // null while the line holds nothing
    };
    static constexpr int Line_Bits = 10;

    static std::size_t Line_Of(const void* record, Ov_Slot_Key key)
    {
        std::uint64_t mixed = (reinterpret_cast<std::uintptr_t>(record) >> 4) * 0x9E3779B97F4A7C15ull +
                              std::uint64_t(key) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(mixed >> (64 - Line_Bits));
    }

    std::array<Line, std::size_t(1) << Line_Bits> lines{};

public:
    std::uint64_t mark = ++last_mark;  // renewed with every value recorded
};

Remembering_Table& Remembering(Slot_Value_Table& table)
{
    return static_cast<Remembering_Table&>(table);
}

}  // namespace

// Every table is made here, so every layer's table is a Remembering_Table.
Context_Slot_Access::Context_Slot_Access() : table(std::make_shared<Remembering_Table>()) {}

// [SECTION] The slot-access context

const Ov_Value& Context_Slot_Access::Get(const Ov_Object& object, Ov_Slot_Key key, int flags)
{
    Ov_Object target = object;
    if (has_actual_object(object)) {
        target = Ov_Object(Ov_Default_Context.Get(object, ACTUAL_OBJECT, 0));
        if (!target.Is_Valid())
            return Raise_Get_Error(Ov_Get_On_Null_Object_Error_Value, target, key, flags, nullptr);
    }
    if (flags & Ov_GET_NO_DEPENDENCY)
        return Ov_Default_Context.Get(target, key, flags);
    // The entry's own value, not a copy: two recorded reads must not alias one another.
    const Ov_Value& recorded = Remembering(*table).Known(target, key);
    if (recorded.Has_Value())
        return recorded;
    if (later) {
        const Ov_Value& known_later = Remembering(*later).Known(target, key);
        if (known_later.Has_Value())
            return known_later;
    }
    return Ov_Default_Context.Get(target, key, flags);
}

void Context_Slot_Access::Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags)
{
    Ov_Default_Context.Set(object, key, value, flags);
}

void Context_Slot_Access::Note_Changed(const Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Default_Context.Note_Changed(object, key);
}

const Ov_Value& Context_Slot_Access::Raise_Get_Error(const Ov_Value& error, const Ov_Object&, Ov_Slot_Key, int flags,
                                                     const char*)
{
    return (flags & Ov_GET_ERROR_VALUE) ? error : Ov_Zero_Constant;
}

// [SECTION] Recording

void Context_Slot_Access::Set_Slot(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    Entry_For(object, key) = value;
    Remembering(*table).mark = ++last_mark;
}

Ov_Value& Context_Slot_Access::Entry_For(const Ov_Object& object, Ov_Slot_Key key)
{
    return Remembering(*table).Entry_For(object, key);
}

void Context_Slot_Access::Set_Location(const Ov_Object& object, const Ov_Inter_Location& location)
{
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    location.Get_Points(n1, n2, n3, n4);
    bool line = location.Is_As_Line();
    Set_Slot(object, line ? Ov_X1 : Ov_LEFT, n1);
    Set_Slot(object, line ? Ov_Y1 : Ov_TOP, n2);
    Set_Slot(object, line ? Ov_X2 : Ov_WIDTH, n3);
    Set_Slot(object, line ? Ov_Y2 : Ov_HEIGHT, n4);
}

void Context_Slot_Access::Note_Flip_Book_Parts(const Ov_Object& object)
{
    if (table->Get({object, Ov_GRAPHICAL_PARTS}).Has_Value())
        return;
    // A deck the demonstration shuffled may be gone by the time it is looked at (made and
    // shuffled, then taken back): there is nothing left to note of it.
    Ov_Object flip_book = Ov_Object_In(object.Get_Without_Error(FLIP_BOOK));
    if (!flip_book.Is_Valid())
        return;
    Set_Slot(object, Ov_GRAPHICAL_PARTS, flip_book.Get(Ov_FLIP_BOOK_PARTS));
}

// [SECTION] Questions

Context_Slot_Access::Reading_Mark Context_Slot_Access::Mark() const
{
    return {Remembering(*table).mark, later ? Remembering(*later).mark : 0};
}

bool Context_Slot_Access::Mark_Of(Ov_Slot_Access_Context* context, Reading_Mark& mark)
{
    mark = {};
    if (context == &Ov_Default_Context)
        return true;
    auto* layer = dynamic_cast<Context_Slot_Access*>(context);
    if (!layer)
        return false;
    mark = layer->Mark();
    return true;
}

bool Context_Slot_Access::Slot_Known(const Ov_Object& object, Ov_Slot_Key key) const
{
    if (table->Get({object, key}).Has_Value())
        return true;
    Ov_Value owner = table->Get({object, Ov_OWNER});
    return owner.Has_Value() && !owner.Is_Valid();
}

bool Context_Slot_Access::Location_Known(const Ov_Object& object, bool as_line) const
{
    static constexpr std::array<Ov_Slot_Key, 4> line_keys = {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2};
    static constexpr std::array<Ov_Slot_Key, 4> box_keys = {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT};
    for (Ov_Slot_Key key : as_line ? line_keys : box_keys)
        if (Slot_Known(object, key))
            return true;
    return false;
}

bool Context_Slot_Access::Is_Inside(const Ov_Object& group, const Ov_Object& object)
{
    Ov_Object shown_group = ghost_or_object(group);
    Ov_Object step = object;
    // The owners are the ones recorded here, which a damaged document may have made into a
    // loop: an owner met again ends the walk as one that reaches no drawing. Chains of owners
    // are short, and the learner asks this of every pair of candidates: a list, not a set.
    std::vector<const void*> met;
    while (true) {
        step = ghost_or_object(step);
        if (!step.Is_Valid() || step.Is_Instance_Of(Drawing_Group) ||
            std::find(met.begin(), met.end(), step.Get_Data()) != met.end())
            return false;
        met.push_back(step.Get_Data());
        if (step == shown_group)
            return true;
        step = Ov_Object(Get(step, Ov_OWNER, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
    }
}

// [SECTION] The situation a behaviour was first demonstrated in

void Context_Slot_Access::Keep_Start_Situation(const Context_Slot_Access& first)
{
    start = first.table;
}

Context_Slot_Access Context_Slot_Access::Start_Situation() const
{
    Context_Slot_Access situation;
    if (start)
        situation.table = start;
    return situation;
}

Context_Slot_Access Context_Slot_Access::Seen_Before(const Context_Slot_Access& earlier) const
{
    Context_Slot_Access situation(earlier);
    situation.start = nullptr;
    situation.later = table;
    return situation;
}
