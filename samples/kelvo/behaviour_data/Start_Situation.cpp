#include "behaviour_data/Start_Situation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Key_Holder.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Written_By_Reference.h"

namespace {

// Whether the object is a drawing or its owners lead to one, so that a document holds it:
// not what the demonstration shows in a drawing for a while (a ghost, a marker), which no
// document keeps and no saver writes.
bool In_A_Drawing(const Ov_Object& object)
{
    Ov_Object step = object;
    for (int count = 0; step.Is_Valid() && count < Ov_MAX_DOCUMENT_NESTING; ++count) {
        if (step.Is_Instance_Of(Drawing_Group))
            return true;
        if (Ov_Part_Left_Out_Of_Documents && Ov_Part_Left_Out_Of_Documents(step))
            return false;
        step = step.Get_Owner(Ov_LENIENT_READ);
    }
    return false;
}

// Whether a document can keep the value in an entry: every object in it (a list's items
// too) is null or lies in a drawing.
bool Keepable(const Ov_Value& value, int depth = 0)
{
    if (!value.Has_Value())
        return false;
    if (Ov_Object::Holds_Type(value)) {
        Ov_Object object(value);
        return !object.Is_Valid() || In_A_Drawing(object);
    }
    if (Ov_Value_List::Holds_Type(value)) {
        if (depth > 4)
            return false;
        for (const Ov_Value& item : Ov_Items_In(value))
            if (!Keepable(item, depth + 1))
                return false;
    }
    return true;
}

// The slots of the object a learnt test may read: its listed properties, then its place.
std::vector<Ov_Slot_Key> Readable_Slots(const Ov_Object& object)
{
    std::vector<Ov_Slot_Key> keys;
    for (const Ov_Value& item : Ov_Items_In(object.Get_Without_Error(VALUE_SLOTS)))
        if (Key_Holder::Holds_Type(item))
            keys.push_back(Key_Holder(item).Get_Key());
    bool as_line = (Ov_Line.Is_Valid() && object.Is_Instance_Of(Ov_Line)) ||
                   object.Get_Without_Error(Ov_AS_LINE).Is_Valid();
    for (Ov_Slot_Key key : as_line ? std::array{Ov_X1, Ov_Y1, Ov_X2, Ov_Y2}
                                   : std::array{Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT})
        keys.push_back(key);
    return keys;
}

}  // namespace

void Note_Demonstrated_Objects(Context_Slot_Access& layer, const Ov_Value_List& objects)
{
    for (const Ov_Value& item : Ov_Items_In(objects)) {
        Ov_Object object = Ov_Object_In(item);
        // A ghost is no object of the drawing; one the demonstration made was not there.
        if (!object.Is_Valid() || has_actual_object(object) || layer.Slot_Known(object, Ov_OWNER))
            continue;
        for (Ov_Slot_Key key : Readable_Slots(object)) {
            if (layer.Slot_Known(object, key))
                continue;
            Ov_Value value = object.Get_Without_Error(key);
            if (value.Has_Value())
                layer.Set_Slot(object, key, value);
        }
    }
}

Ov_Value_List Situation_Entries(const Context_Slot_Access& layer, const Ov_Value_List& objects)
{
    struct Entry {
        std::size_t rank;  // the object's place in `objects`, or past them
        Ov_Slot_Key key;
        Ov_Value object, value;
    };
    std::vector<Ov_Value> order = Ov_Items_In(objects);
    std::vector<Entry> entries;
    const Slot_Value_Table& table = layer.Table();
    Ov_Hash_Map_Iterator<Slot_Value_Key, Ov_Value, Slot_Value_Key_Rules> walk(table);
    walk.Start();
    for (int i = 0; i < table.Count(); ++i) {
        const Ov_Value value = walk.Next();
        const Slot_Value_Key key = walk.Key();
        if (!key.object.Is_Valid() || !Ov_Get_Slot_Name(key.key) || !In_A_Drawing(key.object) || !Keepable(value))
            continue;
        Ov_Value object(key.object.To_Wrapper());
        std::size_t rank = std::find(order.begin(), order.end(), object) - order.begin();
        entries.push_back({rank, key.key, object, value});
    }
    // The table's order follows the objects' addresses; entries of the same slot of objects
    // outside `objects` go by the objects' names, so that a document is written the same
    // each time.
    auto name = [](const Ov_Value& object) {
        const char* text = Ov_Object(object).Get_Name();
        return std::string(text ? text : "");
    };
    std::stable_sort(entries.begin(), entries.end(), [&name](const Entry& a, const Entry& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.key != b.key)
            return a.key < b.key;
        return name(a.object) < name(b.object);
    });
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Entry& entry : entries) {
        Ov_Value_List triple = Ov_Value_List::New_Empty_List();
        triple.Add(entry.object).Add(Ov_Value(Ov_Get_Slot_Name(entry.key))).Add(entry.value);
        kept.Add(Ov_Value(triple.To_Wrapper()));
    }
    return kept;
}

namespace {

bool Written_By_Reference(const Ov_Value& value, const Ov_Load_Save_Context& context, int depth = 0)
{
    if (Ov_Object::Holds_Type(value))
        return !value.Get_Payload() || (Ov_Object(value).Is_Valid() && Ov_Written_By_Reference(context, value));
    if (Ov_Value_List::Holds_Type(value)) {
        if (depth > 4)
            return false;
        for (const Ov_Value& item : Ov_Items_In(value))
            if (!Written_By_Reference(item, context, depth + 1))
                return false;
    }
    return true;
}

}  // namespace

namespace {

// One entry of a document's situation: an object, one of its slots and a value.
struct Entry {
    Ov_Object object;
    Ov_Slot_Key key = 0;
    Ov_Value value;
};

// The item as an entry naming a valid object and a registered slot; false for anything else
// (a damaged document).
bool Read_Entry(const Ov_Value& item, Entry& entry)
{
    std::vector<Ov_Value> triple = Ov_Items_In(item);
    if (triple.size() != 3 || !Ov_String::Holds_Type(triple[1]))
        return false;
    entry = {Ov_Object_In(triple[0]), Ov_Get_Slot_Key(triple[1].As_Text()), triple[2]};
    return entry.object.Is_Valid() && entry.key != 0;
}

}  // namespace

Ov_Value_List Entries_Written_By_Reference(const Ov_Value& entries, const Ov_Load_Save_Context& context)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& entry : Ov_Items_In(entries)) {
        std::vector<Ov_Value> triple = Ov_Items_In(entry);
        if (triple.size() == 3 && Written_By_Reference(triple[0], context) &&
            Written_By_Reference(triple[2], context))
            kept.Add(entry, true, false);
    }
    return kept;
}

Context_Slot_Access Situation_Layer(const Ov_Value& entries)
{
    Context_Slot_Access layer;
    for (const Ov_Value& item : Ov_Items_In(entries)) {
        Entry entry;
        if (Read_Entry(item, entry) && entry.value.Has_Value())
            layer.Set_Slot(entry.object, entry.key, entry.value);
    }
    return layer;
}

bool Situation_Owners_Loop(const Ov_Value& entries)
{
    std::unordered_map<const void*, Ov_Object> owner_of;
    for (const Ov_Value& item : Ov_Items_In(entries)) {
        std::vector<Ov_Value> triple = Ov_Items_In(item);
        if (triple.size() != 3 || !Ov_String::Holds_Type(triple[1]) ||
            Ov_Get_Slot_Key(triple[1].As_Text()) != Ov_OWNER)
            continue;
        Ov_Object object = Ov_Object_In(triple[0]);
        Ov_Object owner = Ov_Object_In(triple[2]);
        if (object.Is_Valid() && owner.Is_Valid())
            owner_of[object.Get_Data()] = owner;
    }
    for (const auto& [start, first_owner] : owner_of) {
        // Each walk takes at most as many steps as there are entries; more means a loop.
        Ov_Object step = first_owner;
        for (std::size_t steps = 0; step.Is_Valid(); ++steps) {
            if (step.Get_Data() == start || steps > owner_of.size())
                return true;
            auto next = owner_of.find(step.Get_Data());
            step = next == owner_of.end() ? Ov_Object() : next->second;
        }
    }
    return false;
}

std::string Situation_Value_Refused(const Ov_Value& entries)
{
    for (const Ov_Value& item : Ov_Items_In(entries)) {
        Entry entry;
        if (!Read_Entry(item, entry))
            continue;
        if (std::string why = Ov_Why_Slot_Refuses(entry.object, entry.key, entry.value); !why.empty())
            return why;
    }
    return "";
}
