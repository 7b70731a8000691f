#pragma once

// Ov_Load_Save_Context: the reader and writer of the document text. Documents (the
// application the user builds) are a sequence of items, each starting on a line of its own
// with one letter and its argument:
//
//   N            a null wrapper
//   R<index>     the item written earlier under that index
//   P<name>      the item registered under (name, -1);  P<name> <number>: under (name, number)
//   D<index>     a value written in full: then a line with its type name, then the lines
//                the type's saver writes (nested values appear inline, each with its own line)
//
// Line ends are written as "\n"; "\r\n" (documents written on Windows) is read as well.
// The context owns the registrations that make the format extensible (a loader per type
// name, a saver per type tag, items written by name) and numbers every item it writes or
// reads, so an item met twice, or one that contains itself, is written once in full.
//
// Loading is outside input: it never ends the program. A Load that fails (a damaged,
// truncated or foreign document) gives Ov_No_Value and leaves the stream failed, so that a
// loaded NONE (stream still good) is told apart from a failure. Loaders follow the same
// rule: on a failed read they set the stream's failbit (a failed extraction does so by
// itself) and give Ov_No_Value. A Load that fails takes back what it made: each loader
// leaves an undo step for what it makes (On_Failed_Load), and when the outermost Load
// fails the steps run, newest first, so that nothing the failed item made is left behind
// and nothing an earlier Load gave is changed. Saving a value the program cannot save is the program's
// misuse and ends it; callers that own files write to a temporary file and rename it only
// on success.
//
// The registrations (Add_...) change a private copy of shared data; Load, Save and
// Recursive_Load_Ahead change the data in place, so every handle sharing it shares one
// numbering. Forget_Items ends one document's numbering.

#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Open_Map.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper_Data.h"

class Ov_Load_Save_Context;

// A loader reads one value of its type, the stream positioned just after the type-name word.
OV_DECLARE_METHOD_TYPE(Ov_Load_Method, Ov_Value(std::istream& stream, Ov_Load_Save_Context& context));
// A saver writes the type-name line (Save_Type_Name) and then the value's data.
OV_DECLARE_METHOD_TYPE(Ov_Save_Method,
                       void(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value));

// How deep items may nest inside one another in a document that is loaded. Deeper nesting
// is a load failure rather than an overflow of the program's stack.
inline constexpr std::int32_t Ov_MAX_DOCUMENT_NESTING = 1000;

// A name with a number (-1 for none) under which an item is registered. The name is the
// caller's text, not copied: it must live as long as the registration.
struct Ov_Name_Number_Pair {
    constexpr Ov_Name_Number_Pair() = default;
    constexpr Ov_Name_Number_Pair(const char* name, std::int32_t number = -1) : name(name), number(number) {}

    // The same bytes and the same number.
    bool operator==(const Ov_Name_Number_Pair& other) const
    {
        if (number != other.number)
            return false;
        if (!name || !other.name)
            return name == other.name;
        return std::strcmp(name, other.name) == 0;
    }

    const char* name = nullptr;
    std::int32_t number = -1;
};

// One reference to an Ov_Wrapper, held for as long as the holder lives: every table entry
// that holds an item keeps the item alive.
class Ov_Wrapper_Holder {
public:
    constexpr Ov_Wrapper_Holder() noexcept = default;
    // Takes over the reference handed over with the wrapper.
    static Ov_Wrapper_Holder Adopt(Ov_Wrapper* wrapper) { return Ov_Wrapper_Holder(wrapper); }
    // Adds a reference of its own to the borrowed wrapper.
    static Ov_Wrapper_Holder Share(Ov_Wrapper* wrapper)
    {
        return Ov_Wrapper_Holder(wrapper ? wrapper->Add_Reference() : nullptr);
    }

    Ov_Wrapper_Holder(const Ov_Wrapper_Holder& other) noexcept : wrapper(other.wrapper)
    {
        if (wrapper)
            wrapper->Add_Reference();
    }
    Ov_Wrapper_Holder(Ov_Wrapper_Holder&& other) noexcept : wrapper(std::exchange(other.wrapper, nullptr)) {}
    Ov_Wrapper_Holder& operator=(Ov_Wrapper_Holder other) noexcept
    {
        std::swap(wrapper, other.wrapper);
        return *this;
    }
    ~Ov_Wrapper_Holder()
    {
        if (wrapper)
            wrapper->Drop_Reference();
    }

    // The wrapper with one more reference, for the caller to keep; null when empty.
    Ov_Wrapper* Get() const { return wrapper ? wrapper->Add_Reference() : nullptr; }
    // The wrapper, borrowed.
    Ov_Wrapper* Borrow() const { return wrapper; }
    explicit operator bool() const { return wrapper != nullptr; }
    // Holders are the same when they hold the same wrapper.
    bool operator==(const Ov_Wrapper_Holder& other) const { return wrapper == other.wrapper; }

private:
    explicit Ov_Wrapper_Holder(Ov_Wrapper* adopted) : wrapper(adopted) {}

    Ov_Wrapper* wrapper = nullptr;
};

// Key rules of the context's tables (Ov_Hash_Map.h).
struct Ov_Name_Number_Key {
    // (text hash of the name + number + 10), taken modulo the bucket count as a
    // non-negative remainder: numbers come from documents and may be anything.
    static unsigned Bucket_Of(const Ov_Name_Number_Pair& key, int bucket_count)
    {
        std::int64_t sum = std::int64_t{Ov_Text_Hash(key.name, bucket_count)} + key.number + 10;
        std::int64_t remainder = sum % bucket_count;
        return static_cast<unsigned>(remainder < 0 ? remainder + bucket_count : remainder);
    }
    static bool Same(const Ov_Name_Number_Pair& a, const Ov_Name_Number_Pair& b) { return a == b; }
};
struct Ov_Wrapper_Holder_Key {
    static unsigned Bucket_Of(const Ov_Wrapper_Holder& key, int bucket_count)
    {
        return Ov_Pointer_Key::Bucket_Of(key.Borrow(), bucket_count);
    }
    static bool Same(const Ov_Wrapper_Holder& a, const Ov_Wrapper_Holder& b) { return a == b; }
};
// A document index as a key of Ov_Open_Map, where a value-initialized key marks a free place.
struct Ov_Document_Index {
    std::int32_t index = 0;
    bool used = false;
};
struct Ov_Document_Index_Key {
    static std::uint64_t Hash(const Ov_Document_Index& key) { return Ov_Mixed_Hash(static_cast<std::uint32_t>(key.index)); }
    static bool Same(const Ov_Document_Index& a, const Ov_Document_Index& b) { return a.index == b.index; }
    static bool Empty(const Ov_Document_Index& key) { return !key.used; }
};

// The items of a document by the index it gave them. Reading a document stores its items
// in the order of their indexes, counted up from 0 with gaps where values are not items (a
// document of objects with five numbers each has one item in six indexes). So the indexes
// stored in that order are marked in a row of bits, 64 to a group that counts the items
// before it, and their items sit packed in the same order: an index is found by counting the
// marks before it, and a large document takes a few bytes for each index that holds no
// item. An index below one stored so (a loader that numbers its contents before itself),
// or one so far beyond that the row would no longer stay within a few groups for each item
// held (a damaged document's), goes to a hash map.
class Ov_Items_By_Index {
public:
    // Stores the item under the index, in place of what the index held.
    void Set(std::int32_t index, Ov_Wrapper_Holder item);
    // The item stored under the index, or null.
    const Ov_Wrapper_Holder* Find(std::int32_t index) const;
    void Remove(std::int32_t index);
    void Clear();

private:
    struct Group {
        std::uint64_t marks = 0;          // bit i: index 64 * group + i is stored in order
        std::uint32_t items_before = 0;   // the marks of the groups before this one
    };
    static constexpr std::size_t Not_Marked = SIZE_MAX;
    // The place in `in_order` of a marked index, or Not_Marked.
    std::size_t Place_Of(std::int32_t index) const;

    std::vector<Group> groups;                 // from index 0 up to the last marked index
    std::vector<Ov_Wrapper_Holder> in_order;   // an item (or, once removed, an empty holder) a mark
    Ov_Open_Map<Ov_Document_Index, Ov_Wrapper_Holder, Ov_Document_Index_Key> others;
};

// The shared data: the registrations and one document's numbering. Distinct data are never
// equal (no content comparison).
class Ov_Load_Save_Context_Data : public Ov_Wrapper_Data<Ov_Load_Save_Context_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Load_Save_Context";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    using Loader_Map = Ov_Hash_Map<const char*, Ov_Load_Method, Ov_Text_Key>;
    using Saver_Map = Ov_Hash_Map<int, Ov_Save_Method, Ov_Int_Key>;
    using Item_By_Name_Map = Ov_Hash_Map<Ov_Name_Number_Pair, Ov_Wrapper_Holder, Ov_Name_Number_Key>;
    using Name_By_Item_Map = Ov_Hash_Map<Ov_Wrapper_Holder, Ov_Name_Number_Pair, Ov_Wrapper_Holder_Key>;
    // One document's numbering takes an entry for every item written or read.
    using Item_By_Index_Map = Ov_Items_By_Index;
    using Index_By_Item_Map = Ov_Hash_Map<Ov_Wrapper_Holder, int, Ov_Wrapper_Holder_Key>;

    Ov_Load_Save_Context_Data();
    // A copy holds copies of the loaders, savers and both name tables, and starts a new
    // numbering (index 0, no items).
    Ov_Load_Save_Context_Data(const Ov_Load_Save_Context_Data& other);
    ~Ov_Load_Save_Context_Data() override;

    std::unique_ptr<Loader_Map> loaders;
    std::unique_ptr<Saver_Map> savers;
    std::unique_ptr<Item_By_Name_Map> items_by_name;
    std::unique_ptr<Name_By_Item_Map> names_by_item;
    std::int32_t current_index = 0;
    std::unique_ptr<Item_By_Index_Map> items_by_index;
    std::unique_ptr<Index_By_Item_Map> indexes_by_item;
    // How many Loads are running inside one another.
    std::int32_t load_depth = 0;
    // What undoes the outermost Load under way, step by step in the order they were left,
    // and the indexes under which it stored items.
    std::vector<std::function<void()>> undo_steps;
    std::vector<std::int32_t> indexes_loaded;
    // While a caller reads several items as one document (Keep_Undo_Steps), the steps of the
    // Loads that succeeded, in the order they were left.
    bool keeping_steps = false;
    std::vector<std::function<void()>> kept_steps;
    // Where the steps of the last outermost Load begin among the kept steps, and the indexes
    // under which it stored items, so that it can be taken back on its own.
    std::size_t last_load_steps_from = 0;
    std::vector<std::int32_t> last_load_indexes;
};

class Ov_Load_Save_Context : public Ov_Handle<Ov_Load_Save_Context, Ov_Load_Save_Context_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // An empty handle: the registrations make its data.
    constexpr Ov_Load_Save_Context() noexcept = default;

    // [SECTION] Registrations (each makes the data of an empty handle first)

    // Registers an item (usually an object's record) to be written as "P" and the name, and
    // read back from that line. Takes over the reference handed over with the item.
    void Add_Prototype(const char* name, Ov_Wrapper* item);
    // The same under (name, number), written as "P", the name, " " and the number.
    void Add_Prototype(const char* name, std::int32_t number, Ov_Wrapper* item);
    // The loader for items whose type-name line is the name (the caller's text, kept as it
    // is); a later registration replaces an earlier one.
    void Add_Loader(const char* type_name, const Ov_Load_Method& loader);
    // The saver for values of the tag; a later registration replaces an earlier one.
    void Add_Saver(Ov_ID_Tag tag, const Ov_Save_Method& saver);
    // The name the item is registered under, or null (also for an empty handle).
    const char* Prototype_Name(const Ov_Wrapper* item) const;

    // [SECTION] Writing and reading

    // Writes one item. Ends the program for an empty handle, and for a value whose tag has
    // no saver ("** Don't have a method for saving values of type <type>").
    void Save(std::ostream& stream, const Ov_Value& value);
    // Reads one item; Ov_No_Value with the stream failed when the document does not give
    // one. Ends the program only for an empty handle.
    Ov_Value Load(std::istream& stream);
    // Writes the type name and a line end; every saver begins its data with it.
    void Save_Type_Name(std::ostream& stream, const char* name);
    // For loaders of types that can contain references: stores the (still empty) result
    // under the index being loaded before its contents are read, so that an R line inside
    // its own data finds it. The item is borrowed; the table keeps its own reference.
    void Recursive_Load_Ahead(Ov_Wrapper* item);
    // Ends one document's numbering: index 0 again, the numbered items released. Loaders,
    // savers and named items stay. Nothing for an empty handle.
    void Forget_Items();
    // For loaders: a step that undoes something the Load under way made or changed (destroys
    // an object it made, takes back a part it attached). The steps run, newest first, when
    // the outermost Load fails, and are dropped when it succeeds; outside a Load nothing is
    // kept.
    void On_Failed_Load(std::function<void()> undo);
    // For callers that read several items as one document: from now on the undo steps of
    // the Loads that succeed are kept too, so that a document refused after some of its
    // items loaded (a later item fails, or what was read is not what the document must
    // hold) leaves nothing behind. Undo_Kept_Steps runs them, newest first; Drop_Kept_Steps
    // accepts what was loaded. Either ends the keeping. Nothing for an empty handle.
    void Keep_Undo_Steps();
    void Undo_Kept_Steps();
    void Drop_Kept_Steps();
    // While steps are kept: takes back the last Load as if it had failed (its steps run,
    // newest first, and the numbers it gave out are forgotten), keeping the steps of the
    // Loads before it. For a reader that stops at an item it cannot use and keeps those
    // before it. Nothing when the last Load failed, or when nothing is kept.
    void Undo_Last_Load();

private:
    Ov_Load_Save_Context_Data& Data_To_Register();
    // One item, read inside the Load that counts the nesting.
    Ov_Value Load_Item(std::istream& stream);
};

// The context the document commands save and open files with. Empty at start; module
// initializers fill it (Ov_Add_Basic_Savers_And_Loaders, Ov_Basic_Savers.h).
extern Ov_Load_Save_Context Ov_Default_Load_Save_Context;
