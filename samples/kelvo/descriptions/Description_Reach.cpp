/*
 * Finds which plain objects can be met below a description or action, and keeps the answers as bit
 * sets while a Description_Reach_Scope is current. Settling a record reads its listed slots,
 * settles what they hold, joins the bits and leaves links upward from each child. Those links let
 * a change at one record unsettle everything that relied on it, or list what leads to it. Kept
 * answers are not checked against the slots again, so a changed record has to be unsettled before
 * the next question. With no scope the kept answers are simply absent; only value_reaches_record
 * walks afresh each time.
 */
#include "descriptions/Description_Reach.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Outermost_Memory_internal.h"
#include "descriptions/geometry/Connect.h"
#include "events/Event_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"

namespace {

using Bits = std::vector<std::uint64_t>;

void Add_Bits(Bits& into, const Bits& from)
{
    // The set only ever grows; a shorter `from` leaves the higher words of `into` as they were.
    if (into.size() < from.size())
        into.resize(from.size(), 0);
    for (std::size_t i = 0; i < from.size(); ++i)
        into[i] |= from[i];
}

// Sets the bit of the number.
void Set_Bit(Bits& bits, std::size_t number)
{
    if (bits.size() <= number / 64)
        bits.resize(number / 64 + 1, 0);
    // Number 70 is bit 6 of word 1, so the set needs at least two words.
    bits[number / 64] |= std::uint64_t{1} << (number % 64);
}

// What the value holds directly below the record it is a part of: the descriptions and
// actions a walk enters go to `below`, any other object to `plain` (a reverse marker also as
// the object it stands for). A list may hold itself: one read along a path is enough.
template <typename Plain>
void Read_Below(const Ov_Value& value, std::vector<Ov_Object>& below, std::vector<const void*>& open_lists,
                Plain plain)
{
    if (Ov_Value_List::Holds_Type(value)) {
        const void* list = value.Payload_Wrapper();
        if (std::find(open_lists.begin(), open_lists.end(), list) != open_lists.end())
            return;
        open_lists.push_back(list);
        for (const Ov_Value& item : Ov_Items_In(value))
            Read_Below(item, below, open_lists, plain);
        // Only lists open on the current path are held here, so the same list met again beside
        // this one is read again, and open_lists is back to its former state on return.
        open_lists.pop_back();
        return;
    }
    if (Connect::Holds_Type(value)) {
        Read_Below(Connect(value).Get_Guide(), below, open_lists, plain);
        return;
    }
    Ov_Object object = Ov_Object_In(value);
    if (!object.Is_Valid())
        return;
    if (is_walked_into(object))
        below.push_back(object);
    else
        plain(object);
    if (Reverse_Marker.Is_Valid() && Is_Instance_Of_Prototype(object, Reverse_Marker)) {
        Ov_Object stands_for = Ov_Object_In(object.Get(REVERSE_OBJECT, Ov_QUIET_READ));
        if (stands_for.Is_Valid() && !is_walked_into(stands_for))
            plain(stands_for);
    }
}

// Reads the values of the slots the record lists in DESCRIPTION_SLOTS, as Read_Below does.
template <typename Plain>
void Read_Slots_Below(const Ov_Object& record, std::vector<Ov_Object>& below, std::vector<const void*>& open_lists,
                      Plain plain)
{
    for (const Ov_Value& item : Ov_Items_In(record.Get(DESCRIPTION_SLOTS, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY))) {
        Ov_Slot_Key slot;
        if (!Ov_Listed_Slot_Key(item, slot))
            continue;
        // A listed slot that cannot be read yields an error value and is passed over, so one bad
        // slot does not stop the walk.
        Ov_Value part = record.Get(slot, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
        if (part.Not_Error())
            Read_Below(part, below, open_lists, plain);
    }
}

// What is kept for one description or action. An entry can exist before its record is settled,
// because looking up a child creates it, so `settled` has to be tested and not mere presence.
struct Record {
    Ov_Object held;
    bool settled = false;
    Bits reach;                       // the plain objects met at or below, by number
    std::vector<const void*> above;   // records whose slots held this one when they settled
};

// One settling: Tarjan's strongly connected components, since descriptions may hold one
// another in a circle; the records of a circle reach the same objects.
struct Visit {
    // `index` is the order of entry; `low` is the smallest index still on the stack that this
    // record is known to lead back to. If they are equal once the children are done, the record is
    // the root of its circle.
    std::uint32_t index = 0;
    std::uint32_t low = 0;
    bool on_stack = false;
    Bits own;
    std::vector<const void*> below;
};

}  // namespace

// What a Description_Reach_Scope keeps: the records settled, and the plain objects by number.
class Description_Reach {
public:
    Record* Find(const void* record)
    {
        auto found = records.find(record);
        return found == records.end() ? nullptr : &found->second;
    }

    // The number of the plain object, given one when it has none.
    std::size_t Number_Of(const Ov_Object& object)
    {
        // The number is the object's position in `plain`: the first gets 0, the next 1, and an
        // object seen before keeps its own.
        auto [found, made] = numbers.try_emplace(object.Get_Data(), plain.size());
        if (made)
            plain.push_back(object);
        return found->second;
    }

    // The reference lasts until Unsettle_All empties the map, but an Unsettle in between clears
    // the reach it shows.
    const Record& Settled(const Ov_Object& object)
    {
        Record& record = records[object.Get_Data()];
        if (!record.settled) {
            std::uint32_t next = 0;
            std::unordered_map<const void*, Visit> visits;
            std::vector<const void*> stack;
            Settle(object, next, visits, stack);
        }
        return records[object.Get_Data()];
    }

    // Forgets the record and all that was settled on top of it. If A holds B and B holds C,
    // unsettling C clears all three, while unsettling B leaves C settled. Links upward can be
    // dropped because the records above are unsettled too and add themselves again when they next
    // settle. Clearing `settled` first ends the walk in a circle.
    void Unsettle(const void* start)
    {
        std::vector<const void*> pending{start};
        while (!pending.empty()) {
            const void* at = pending.back();
            pending.pop_back();
            Record* record = Find(at);
            if (!record || !record->settled)
                continue;
            record->settled = false;
            record->reach.clear();
            pending.insert(pending.end(), record->above.begin(), record->above.end());
            record->above.clear();
        }
    }

    // The numbers of plain objects stay: a walk may hold them.
    void Unsettle_All() { records.clear(); }

    // The starts are part of the answer when they are settled; an unsettled one adds nothing, as
    // its links upward are not complete.
    std::unordered_set<const void*> Reaching(const std::vector<const void*>& starts)
    {
        std::unordered_set<const void*> reaching;
        std::vector<const void*> pending(starts.begin(), starts.end());
        while (!pending.empty()) {
            const void* at = pending.back();
            pending.pop_back();
            Record* record = Find(at);
            if (!record || !record->settled || !reaching.insert(at).second)
                continue;
            pending.insert(pending.end(), record->above.begin(), record->above.end());
        }
        return reaching;
    }

private:
    // Depth first: say A (index 0) holds B (index 1), and B holds A and C. B meets A on the stack
    // and takes low 0; C settles alone and B adds its reach. B returns unsettled since its low is
    // not 1, and A, whose low is still 0, then settles both with the same reach.
    void Settle(const Ov_Object& object, std::uint32_t& next, std::unordered_map<const void*, Visit>& visits,
                std::vector<const void*>& stack)
    {
        const void* key = object.Get_Data();
        Visit& visit = visits[key];
        visit.index = visit.low = next++;
        visit.on_stack = true;
        stack.push_back(key);
        records[key].held = object;

        Bits own;
        std::vector<Ov_Object> below;
        std::vector<const void*> open_lists;
        Read_Slots_Below(object, below, open_lists, [&](const Ov_Object& plain) { Note_Plain(plain, own); });
        for (const Ov_Object& child : below) {
            const void* child_key = child.Get_Data();
            // Noted for settled children too, since they need the link upward as much as new ones.
            visits[key].below.push_back(child_key);
            Record& known = records[child_key];
            if (known.settled) {
                Add_Bits(own, known.reach);
                continue;
            }
            auto visited = visits.find(child_key);
            if (visited == visits.end()) {
                Settle(child, next, visits, stack);
                Record& settled = records[child_key];
                // A child still unsettled after its own call belongs to a circle whose root is
                // further down the stack. Its bits are joined at that root, so only its low is
                // passed on here.
                if (settled.settled)
                    Add_Bits(own, settled.reach);
                else
                    visits[key].low = std::min(visits[key].low, visits[child_key].low);
            } else if (visited->second.on_stack) {
                visits[key].low = std::min(visits[key].low, visited->second.index);
            }
        }
        Visit& done = visits[key];
        Add_Bits(done.own, own);
        // Not a root: the record stays on the stack with its own bits until the root collects it.
        if (done.low != done.index)
            return;
        // The root of a circle: every record of it reaches what any of them reaches.
        std::vector<const void*> members;
        Bits reach;
        while (true) {
            const void* member = stack.back();
            stack.pop_back();
            Visit& of_member = visits[member];
            of_member.on_stack = false;
            Add_Bits(reach, of_member.own);
            members.push_back(member);
            if (member == key)
                break;
        }
        // Links are made only now, when the reach is complete. Members of a circle become links of
        // one another, so unsettling one unsettles them all. A child held in two slots gets the
        // same link twice, which the walks upward tolerate.
        for (const void* member : members) {
            Record& record = records[member];
            record.settled = true;
            record.reach = reach;
            for (const void* child : visits[member].below)
                records[child].above.push_back(member);
        }
    }

    void Note_Plain(const Ov_Object& object, Bits& own) { Set_Bit(own, Number_Of(object)); }

    std::unordered_map<const void*, Record> records;
    std::unordered_map<const void*, std::size_t> numbers;
    std::vector<Ov_Object> plain;  // held, so that a number's record is not reused
};

// Description_Reach is complete only in this source file, so the template's code for it is made
// here.
template class Outermost_Memory<Description_Reach>;

bool is_walked_into(const Ov_Object& object)
{
    return object.Is_Valid() && (Is_Instance_Of_Prototype(object, Description_Command) ||
                                 Is_Instance_Of_Prototype(object, Action_Command));
}

// Uses no kept answers, so it needs no scope and sees the slots as they are now. A value that
// holds the record directly counts as reaching it; `entered` ends the walk when descriptions hold
// one another.
bool value_reaches_record(const Ov_Value& value, const Ov_Object& record)
{
    if (!is_walked_into(record))
        return false;
    auto ignored = [](const Ov_Object&) {};
    std::vector<Ov_Object> pending;
    std::vector<const void*> open_lists;
    Read_Below(value, pending, open_lists, ignored);
    std::unordered_set<const void*> entered;
    while (!pending.empty()) {
        Ov_Object at = pending.back();
        pending.pop_back();
        if (at == record)
            return true;
        if (entered.insert(at.Get_Data()).second)
            Read_Slots_Below(at, pending, open_lists, ignored);
    }
    return false;
}

Plain_Objects_Sought::Plain_Objects_Sought(const std::vector<Ov_Object>& objects)
{
    Description_Reach* kept = Description_Reach_Scope::Current();
    if (!kept)
        return;
    for (const Ov_Object& object : objects) {
        if (!object.Is_Valid())
            continue;
        // A reach records plain objects only, so it cannot answer for a description or action; the
        // whole set then stays unusable.
        if (is_walked_into(object))
            return;
        Set_Bit(bits, kept->Number_Of(object));
    }
    usable = true;
}

// True is a firm answer from the settled slots; false may also mean that nothing could be told.
// The numbers belong to the memory current at construction, so ask under that same one. An empty
// set that is usable is found nowhere.
bool Plain_Objects_Sought::Found_Nowhere_Below(const Ov_Object& record) const
{
    Description_Reach* kept = Description_Reach_Scope::Current();
    if (!usable || !kept || !is_walked_into(record))
        return false;
    const Bits& reach = kept->Settled(record).reach;
    // Words beyond the shorter set count as zero: with 3 and 70 sought and a reach of one word,
    // only 3 can match.
    for (std::size_t i = 0; i < bits.size() && i < reach.size(); ++i)
        if (bits[i] & reach[i])
            return false;
    return true;
}

// Does the settling ahead of the questions, and numbers the plain objects that the value holds
// directly.
void settle_descriptions_below(const Ov_Value& value)
{
    Description_Reach* kept = Description_Reach_Scope::Current();
    if (!kept)
        return;
    std::vector<Ov_Object> below;
    std::vector<const void*> open_lists;
    Read_Below(value, below, open_lists, [kept](const Ov_Object& plain) { kept->Number_Of(plain); });
    for (const Ov_Object& object : below)
        kept->Settled(object);
}

std::unordered_set<const void*> settled_records_reaching(const std::vector<const void*>& records)
{
    Description_Reach* kept = Description_Reach_Scope::Current();
    return kept ? kept->Reaching(records) : std::unordered_set<const void*>();
}

// Looks without settling, so asking changes nothing.
bool is_settled_description(const void* record)
{
    Description_Reach* kept = Description_Reach_Scope::Current();
    if (!kept)
        return false;
    const Record* found = kept->Find(record);
    return found && found->settled;
}

// Call it when a listed slot of the record changes, or Settled goes on returning the old reach.
void unsettle_description(const Ov_Object& record)
{
    if (Description_Reach* kept = Description_Reach_Scope::Current(); kept && record.Is_Valid())
        kept->Unsettle(record.Get_Data());
}

void unsettle_all_descriptions()
{
    if (Description_Reach* kept = Description_Reach_Scope::Current())
        kept->Unsettle_All();
}
