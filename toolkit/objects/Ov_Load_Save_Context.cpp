#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Written_By_Reference.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <iostream>

#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Document_Text.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_List_Loops.h"
#include "objects/Ov_Object.h"

// Every table starts with the same number of buckets. Only the tables that grow with a
// document (the numbering) grow their bucket arrays; their order is never seen, and a
// document of many thousand items would otherwise make every lookup walk long chains.
static constexpr int Table_Buckets = 53;

constinit Ov_Load_Save_Context Ov_Default_Load_Save_Context;

namespace {

// The items that are numbered and written as R lines: values whose payload is counted
// wrapper data. (Uncounted pointer wrappers share the class but carry no reference.)
bool Is_Numbered_Item(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    return Ov_Type_Class(tag) == Ov_WRAPPER_CLASS && Ov_Is_Reference_Counted(tag) && value.Get_Payload();
}

Ov_Value Failed_Load(std::istream& stream)
{
    stream.setstate(std::ios::failbit);
    return Ov_No_Value;
}

// Counts one Load running inside another for as long as it runs; the data is held so
// that a loader that re-registers (and so replaces the handle's data) cannot free it.
class Nesting_Scope {
public:
    explicit Nesting_Scope(Ov_Load_Save_Context_Data* data)
        : held(Ov_Wrapper_Holder::Share(data)), data(data)
    {
        ++data->load_depth;
    }
    ~Nesting_Scope() { --data->load_depth; }
    Nesting_Scope(const Nesting_Scope&) = delete;
    Nesting_Scope& operator=(const Nesting_Scope&) = delete;

    bool Too_Deep() const { return data->load_depth > Ov_MAX_DOCUMENT_NESTING; }
    bool Outermost() const { return data->load_depth == 1; }

private:
    Ov_Wrapper_Holder held;
    Ov_Load_Save_Context_Data* data;
};

}  // namespace

// [SECTION] Numbering

std::size_t Ov_Items_By_Index::Place_Of(std::int32_t index) const
{
    std::size_t place = static_cast<std::size_t>(index);
    if (index < 0 || place / 64 >= groups.size())
        return Not_Marked;
    const Group& group = groups[place / 64];
    std::uint64_t bit = std::uint64_t{1} << (place % 64);
    if (!(group.marks & bit))
        return Not_Marked;
    return group.items_before + static_cast<std::size_t>(std::popcount(group.marks & (bit - 1)));
}

void Ov_Items_By_Index::Set(std::int32_t index, Ov_Wrapper_Holder item)
{
    if (std::size_t marked = Place_Of(index); marked != Not_Marked) {
        // The old item goes only once the new one is in: releasing it may call out.
        std::swap(in_order[marked], item);
        return;
    }
    if (!item) {
        Remove(index);
        return;
    }
    // An index past every marked one is marked when the row of groups stays within a few
    // groups for each item held.
    std::size_t place = static_cast<std::size_t>(index);
    std::size_t group = place / 64;
    bool past_marked = index >= 0 && (group >= groups.size() ||
                                      (group + 1 == groups.size() && groups.back().marks >> (place % 64) == 0));
    if (past_marked && group < 4 * (in_order.size() + others.Count() + 1)) {
        Ov_Wrapper_Holder earlier;
        if (Ov_Wrapper_Holder* stored = others.Find({index, true})) {
            earlier = std::move(*stored);
            others.Remove({index, true});
        }
        while (group >= groups.size())
            groups.push_back({0, static_cast<std::uint32_t>(in_order.size())});
        groups[group].marks |= std::uint64_t{1} << (place % 64);
        in_order.push_back(std::move(item));
        return;
    }
    others.Set({index, true}, std::move(item));
}

const Ov_Wrapper_Holder* Ov_Items_By_Index::Find(std::int32_t index) const
{
    if (std::size_t marked = Place_Of(index); marked != Not_Marked)
        return in_order[marked] ? &in_order[marked] : nullptr;
    return others.Find({index, true});
}

void Ov_Items_By_Index::Remove(std::int32_t index)
{
    if (std::size_t marked = Place_Of(index); marked != Not_Marked) {
        // The mark stays, with an empty holder: a later Set stores in the same place.
        Ov_Wrapper_Holder removed = std::move(in_order[marked]);
        return;
    }
    others.Remove({index, true});
}

void Ov_Items_By_Index::Clear()
{
    // The items go once the tables are empty: releasing them may call out.
    std::vector<Ov_Wrapper_Holder> items;
    std::swap(items, in_order);
    groups = {};
    others.Clear();
}

// [SECTION] Data

Ov_Load_Save_Context_Data::Ov_Load_Save_Context_Data()
    : loaders(std::make_unique<Loader_Map>(Table_Buckets)),
      savers(std::make_unique<Saver_Map>(Table_Buckets)),
      items_by_name(std::make_unique<Item_By_Name_Map>(Table_Buckets)),
      names_by_item(std::make_unique<Name_By_Item_Map>(Table_Buckets)),
      items_by_index(std::make_unique<Ov_Items_By_Index>()),
      indexes_by_item(std::make_unique<Index_By_Item_Map>(Table_Buckets, -1))
{
}

Ov_Load_Save_Context_Data::Ov_Load_Save_Context_Data(const Ov_Load_Save_Context_Data& other)
    : Ov_Wrapper_Data(other),
      loaders(other.loaders->Copy()),
      savers(other.savers->Copy()),
      items_by_name(other.items_by_name->Copy()),
      names_by_item(other.names_by_item->Copy()),
      items_by_index(std::make_unique<Ov_Items_By_Index>()),
      indexes_by_item(std::make_unique<Index_By_Item_Map>(Table_Buckets, -1))
{
}

Ov_Load_Save_Context_Data::~Ov_Load_Save_Context_Data() = default;

// [SECTION] Registrations

Ov_Load_Save_Context_Data& Ov_Load_Save_Context::Data_To_Register()
{
    if (!data)
        data = new Ov_Load_Save_Context_Data();
    return *Unshared_Data();
}

void Ov_Load_Save_Context::Add_Prototype(const char* name, Ov_Wrapper* item)
{
    Add_Prototype(name, -1, item);
}

void Ov_Load_Save_Context::Add_Prototype(const char* name, std::int32_t number, Ov_Wrapper* item)
{
    Ov_Wrapper_Holder handed_over = Ov_Wrapper_Holder::Adopt(item);
    Ov_Load_Save_Context_Data& tables = Data_To_Register();
    Ov_Name_Number_Pair key(name, number);
    tables.items_by_name->Set(key, handed_over);
    tables.names_by_item->Set(handed_over, key);
}

void Ov_Load_Save_Context::Add_Loader(const char* type_name, const Ov_Load_Method& loader)
{
    Data_To_Register().loaders->Set(type_name, loader);
}

void Ov_Load_Save_Context::Add_Saver(Ov_ID_Tag tag, const Ov_Save_Method& saver)
{
    Data_To_Register().savers->Set(tag, saver);
}

const char* Ov_Load_Save_Context::Prototype_Name(const Ov_Wrapper* item) const
{
    if (!data || !item)
        return nullptr;
    return data->names_by_item->Get(Ov_Wrapper_Holder::Share(const_cast<Ov_Wrapper*>(item))).name;
}

void Ov_Load_Save_Context::Forget_Items()
{
    if (!data)
        return;
    Ov_Load_Save_Context_Data& tables = *Unshared_Data();
    tables.current_index = 0;
    tables.items_by_index->Clear();
    tables.indexes_by_item->Clear();
    // The document's items are let go: lists that held themselves and nothing else holds
    // any more are freed now.
    Ov_Release_List_Loops();
}

// [SECTION] Writing

void Ov_Load_Save_Context::Save_Type_Name(std::ostream& stream, const char* name)
{
    if (!data)
        Ov_Fatal_Error("Save_Type_Name called on a NULL load/save context");
    stream << name << '\n';
}

void Ov_Load_Save_Context::Save(std::ostream& stream, const Ov_Value& value)
{
    if (!data)
        Ov_Fatal_Error("Save called on a NULL load/save context");
    // A checked save that failed writes nothing more: its text is thrown away.
    if (Ov_Checked_Save_Failed())
        return;
    // The value is held for the whole save: a caller may pass a slot's value, which the
    // demons that saving runs could otherwise replace under us.
    const Ov_Value held = value;
    Ov_ID_Tag tag = held.Get_Tag();
    // An object that is gone is written as no object: a value may still hold its handle (a
    // learnt test naming an object deleted since), and nothing of it is left to write.
    if ((Ov_Type_Class(tag) == Ov_WRAPPER_CLASS && !held.Get_Payload()) ||
        (tag == Ov_OBJECT_TAG && !Ov_Object(held).Is_Valid())) {
        stream << "N\n";
        return;
    }
    if (Is_Numbered_Item(held)) {
        Ov_Wrapper_Holder item = Ov_Wrapper_Holder::Share(held.Payload_Wrapper());
        std::int32_t index = data->indexes_by_item->Get(item);
        if (index >= 0) {
            stream << 'R' << index << '\n';
            return;
        }
        Ov_Name_Number_Pair name = data->names_by_item->Get(item);
        if (name.name) {
            stream << 'P' << name.name;
            if (name.number != -1)
                stream << ' ' << name.number;
            stream << '\n';
            return;
        }
        // Entered before the saver runs, so that a reference to the item from inside its
        // own data, or from anything saved after it, is written as an R line.
        data->indexes_by_item->Set(item, data->current_index);
        data->indexes_by_item->Grow_When_Crowded();
    }
    stream << 'D' << data->current_index << '\n';
    // Wraps rather than overflows when a damaged document left the index at the top.
    data->current_index = static_cast<std::int32_t>(static_cast<std::uint32_t>(data->current_index) + 1u);
    Ov_Save_Method saver = data->savers->Get(tag);
    if (!saver.Is_Valid()) {
        std::cerr << "** Don't have a method for saving values of type ";
        Ov_Print_Type_Name(std::cerr, tag);
        std::cerr << std::endl;
        Ov_Cannot_Save();
        return;
    }
    saver(stream, *this, held);
}

// [SECTION] Reading

void Ov_Load_Save_Context::Recursive_Load_Ahead(Ov_Wrapper* item)
{
    if (!data)
        Ov_Fatal_Error("Recursive_Load_Ahead called on a NULL load/save context");
    if (!item)
        Ov_Fatal_Error("Not allowed to store NULL as a load ahead");
    data->items_by_index->Set(data->current_index, Ov_Wrapper_Holder::Share(item));
    if (data->load_depth > 0)
        data->indexes_loaded.push_back(data->current_index);
}

void Ov_Load_Save_Context::On_Failed_Load(std::function<void()> undo)
{
    if (data && data->load_depth > 0)
        data->undo_steps.push_back(std::move(undo));
}

void Ov_Load_Save_Context::Keep_Undo_Steps()
{
    if (!data)
        return;
    data->kept_steps.clear();
    data->last_load_steps_from = 0;
    data->last_load_indexes.clear();
    data->keeping_steps = true;
}

void Ov_Load_Save_Context::Undo_Kept_Steps()
{
    if (!data)
        return;
    // Taken out first: a step may call out, and the data may be replaced meanwhile.
    Ov_Wrapper_Holder held = Ov_Wrapper_Holder::Share(data);
    std::vector<std::function<void()>> steps;
    std::swap(steps, data->kept_steps);
    data->keeping_steps = false;
    data->last_load_steps_from = 0;
    data->last_load_indexes.clear();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)();
}

void Ov_Load_Save_Context::Drop_Kept_Steps()
{
    if (!data)
        return;
    data->keeping_steps = false;
    data->last_load_steps_from = 0;
    data->last_load_indexes.clear();
    std::vector<std::function<void()>> steps;
    std::swap(steps, data->kept_steps);
}

void Ov_Load_Save_Context::Undo_Last_Load()
{
    if (!data || !data->keeping_steps)
        return;
    // Taken out first, as in Undo_Kept_Steps: a step may call out.
    Ov_Wrapper_Holder held = Ov_Wrapper_Holder::Share(data);
    Ov_Load_Save_Context_Data* tables = data;
    auto from = tables->kept_steps.begin() +
                static_cast<std::ptrdiff_t>(std::min(tables->last_load_steps_from, tables->kept_steps.size()));
    std::vector<std::function<void()>> steps(std::make_move_iterator(from),
                                             std::make_move_iterator(tables->kept_steps.end()));
    tables->kept_steps.erase(from, tables->kept_steps.end());
    std::vector<std::int32_t> indexes;
    std::swap(indexes, tables->last_load_indexes);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)();
    for (std::int32_t index : indexes)
        tables->items_by_index->Remove(index);
}

Ov_Value Ov_Load_Save_Context::Load(std::istream& stream)
{
    if (!data)
        Ov_Fatal_Error("Load called on a NULL load/save context");
    Nesting_Scope nesting(data);
    if (nesting.Too_Deep())
        return Failed_Load(stream);
    if (!nesting.Outermost())
        return Load_Item(stream);
    // The outermost Load answers for the whole item. When it fails, what its loaders made
    // is undone, and the numbers it gave out are forgotten, so that an R line read later
    // cannot bring back a destroyed object or an emptied list.
    Ov_Load_Save_Context_Data* tables = data;
    tables->undo_steps.clear();
    tables->indexes_loaded.clear();
    tables->last_load_steps_from = tables->kept_steps.size();
    tables->last_load_indexes.clear();
    Ov_Value result = Load_Item(stream);
    std::vector<std::function<void()>> undo_steps;
    std::vector<std::int32_t> indexes;
    std::swap(undo_steps, tables->undo_steps);
    std::swap(indexes, tables->indexes_loaded);
    if (stream.fail()) {
        result = Ov_No_Value;
        for (auto step = undo_steps.rbegin(); step != undo_steps.rend(); ++step)
            (*step)();
        for (std::int32_t index : indexes)
            tables->items_by_index->Remove(index);
    }
    else if (tables->keeping_steps) {
        for (auto& step : undo_steps)
            tables->kept_steps.push_back(std::move(step));
        tables->last_load_indexes = indexes;
    }
    // The lists go back emptied, so that the next item's reuse their memory.
    undo_steps.clear();
    indexes.clear();
    if (tables->undo_steps.empty())
        std::swap(undo_steps, tables->undo_steps);
    if (tables->indexes_loaded.empty())
        std::swap(indexes, tables->indexes_loaded);
    return result;
}

Ov_Value Ov_Load_Save_Context::Load_Item(std::istream& stream)
{
    Ov_Skip_Document_White(stream);
    int letter = Ov_Read_Document_Character(stream);
    if (letter == std::char_traits<char>::eof())
        return Failed_Load(stream);
    // A type name or P name is at most 99 characters.
    char name[100];
    std::int32_t number = 0;
    switch (letter) {
    case 'D': {
        if (!Ov_Read_Document_Int(stream, number) || !Ov_Read_Document_Word(stream, name, sizeof name))
            return Failed_Load(stream);
        data->current_index = number;
        Ov_Load_Method loader = data->loaders->Get(name);
        // Without a loader the type's data cannot be skipped: the rest of the document is lost.
        if (!loader.Is_Valid())
            return Failed_Load(stream);
        Ov_Value result = loader(stream, *this);
        if (stream.fail())
            return Failed_Load(stream);
        if (Is_Numbered_Item(result)) {
            // Replaces what Recursive_Load_Ahead stored: a loader may give another item
            // than the one it announced.
            data->items_by_index->Set(number, Ov_Wrapper_Holder::Share(result.Payload_Wrapper()));
            data->indexes_loaded.push_back(number);
        }
        return result;
    }
    case 'R': {
        if (!Ov_Read_Document_Int(stream, number))
            return Failed_Load(stream);
        const Ov_Wrapper_Holder* item = data->items_by_index->Find(number);
        if (!item || !*item)
            return Failed_Load(stream);
        return Ov_Value(item->Get());
    }
    case 'N':
        return Ov_Value(static_cast<Ov_Wrapper*>(nullptr));
    case 'P': {
        if (!Ov_Read_Document_Word(stream, name, sizeof name))
            return Failed_Load(stream);
        number = -1;
        // The one character after the name: a blank brings a number; anything else
        // (normally the line end, consumed here) or the end of the stream means none.
        if (!stream.eof() && Ov_Read_Document_Character(stream) == ' ' && !Ov_Read_Document_Int(stream, number))
            return Failed_Load(stream);
        Ov_Wrapper_Holder item = data->items_by_name->Get(Ov_Name_Number_Pair(name, number));
        if (!item)
            return Failed_Load(stream);
        return Ov_Value(item.Get());
    }
    default:
        return Failed_Load(stream);
    }
}

bool Ov_Written_By_Reference(const Ov_Load_Save_Context& context, const Ov_Value& value)
{
    const Ov_Load_Save_Context_Data* data = context.Get_Data();
    if (!data || !Is_Numbered_Item(value))
        return false;
    Ov_Wrapper_Holder item = Ov_Wrapper_Holder::Share(value.Payload_Wrapper());
    return data->indexes_by_item->Get(item) >= 0 || data->names_by_item->Get(item).name != nullptr;
}
