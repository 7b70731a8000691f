#include "objects/Ov_Standard_Save_Object.h"

#include <iostream>
#include <sstream>
#include <vector>

#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Document_Text.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"

constinit Ov_Object Ov_Load_Object_Swap;

bool Ov_Listed_Slot_Key(const Ov_Value& item, Ov_Slot_Key& key)
{
    if (item.Get_Tag() != Ov_INT_TAG && item.Get_Tag() != Ov_LONG_TAG && item.Get_Tag() != Ov_SLOT_KEY_TAG)
        return false;
    std::int32_t number = item.Payload_Int();
    if (number < 0 || number > 0xFFFF)
        return false;
    key = Ov_Slot_Key(static_cast<std::uint16_t>(number));
    return true;
}

bool Ov_Has_Save_Method(const Ov_Object& object)
{
    const Ov_Value& held = object.Get(SAVE_OBJECT_METHOD, Ov_GET_ERROR_VALUE);
    return Ov_Save_Object_Method::Holds_Type(held) && Ov_Save_Object_Method(held).Is_Valid();
}

namespace {

Ov_Value Failed_Load(std::istream& stream)
{
    stream.setstate(std::ios::failbit);
    return Ov_No_Value;
}

// Half an object is no part of the document: one that a failed load made is destroyed with
// its parts, unless something the load did has destroyed it already.
void Destroy_Half_Made(Ov_Object& object)
{
    if (object.Is_Valid())
        object.Destroy();
}

// [SECTION] Saving

void Write_No_Save_Method(const Ov_Object& object)
{
    std::cerr << "** Orvane_Error: " << "Object " << object
              << " does not have a save method in its Ov_SAVE_OBJECT_METHOD slot" << std::endl;
}

void save_object(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Ov_Object object = value;
    if (Ov_Saving_Checked()) {
        // A missing slot or a value of another type would end the program in the read or
        // the conversion: in a checked save it only ends the save.
        if (!Ov_Has_Save_Method(object)) {
            Write_No_Save_Method(object);
            Ov_Cannot_Save();
            return;
        }
    }
    Ov_Save_Object_Method method = object.Get(SAVE_OBJECT_METHOD);
    if (!method.Is_Valid()) {
        Write_No_Save_Method(object);
        Ov_Object_Abort(object, SAVE_OBJECT_METHOD);
    }
    method(stream, context, object);
}

// The lines both standard save methods write: the type name, the prototype as a P line,
// and the value of each slot the prototype lists.
void Save_Prototype_And_Slots(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object,
                              const char* type_name)
{
    Ov_Object prototype = context.Prototype_Name(object.Get_Data()) ? object : object.Get_Prototype();
    if (!context.Prototype_Name(prototype.Get_Data())) {
        std::cerr << "** Orvane_Error: " << "Neither object " << object << " or its prototype " << prototype
                  << " have been registered for save for Ov_Standard_Save_Object" << std::endl;
        Ov_Cannot_Save();
        return;
    }
    // The keys and parts are taken before anything is saved: the program's save methods may
    // change the lists meanwhile. A SLOTS_TO_SAVE that is no list is the program's misuse,
    // which the list's conversion reports.
    std::vector<Ov_Value> keys = Ov_Items_In(Ov_Value_List(prototype.Get(SLOTS_TO_SAVE)));
    context.Save_Type_Name(stream, type_name);
    context.Save(stream, Ov_Value(prototype.To_Wrapper()));
    for (const Ov_Value& item : keys) {
        Ov_Slot_Key key;
        // An item that is no key is the program's misuse: the conversion reports it.
        if (!Ov_Listed_Slot_Key(item, key))
            key = static_cast<std::uint16_t>(static_cast<int>(item));
        if (Ov_Saving_Checked() && !object.Get(key, Ov_GET_ERROR_VALUE).Not_Error()) {
            std::cerr << "** Orvane_Error: " << "Object " << object << " has no slot ";
            Ov_Print_Key(std::cerr, key);
            std::cerr << " that its prototype " << prototype << " lists for saving" << std::endl;
            Ov_Cannot_Save();
            return;
        }
        context.Save(stream, Ov_Value(object.Get(key)));
    }
}

void standard_save_object(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object)
{
    Save_Prototype_And_Slots(stream, context, object, "Ov_STANDARD_SAVE");
}

void standard_save_group(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& object)
{
    Ov_Save_Standard_Group_As(stream, context, object, "Ov_STANDARD_SAVE_GROUP");
}

// [SECTION] Loading

// The slot keys the loaded prototype lists, or false when it lists none that a document
// could be read by (no list, or an item that is no key).
bool Slot_Keys_To_Load(const Ov_Object& prototype, std::vector<Ov_Slot_Key>& keys)
{
    const Ov_Value& list = prototype.Get(SLOTS_TO_SAVE, Ov_GET_ERROR_VALUE);
    if (!list.Get_Payload())
        return Ov_Type_Class(list.Get_Tag()) == Ov_WRAPPER_CLASS;  // a list without data
    if (!Ov_Value_List::Holds_Type(list))
        return false;
    // Nothing is called out while the items are read: they are turned into keys in place.
    Ov_Value_List items = list;
    keys.reserve(static_cast<std::size_t>(items.Length()));
    for (items.Start(); !items.Past_Last(); items.Next()) {
        Ov_Slot_Key key;
        if (!Ov_Listed_Slot_Key(items.Get(), key))
            return false;
        keys.push_back(key);
    }
    return true;
}

// The prototypes whose parts slots are ordinary slots (Ov_Open_Parts_Slots_For_Documents).
std::vector<Ov_Object>& Open_Parts_Prototypes()
{
    static std::vector<Ov_Object> prototypes;
    return prototypes;
}

bool Parts_Slots_Open(const Ov_Object& object)
{
    for (const Ov_Object& prototype : Open_Parts_Prototypes())
        if (prototype.Is_Valid() && object.Is_Instance_Of(prototype))
            return true;
    return false;
}

// Why a document may not set the slot of the key on an instance of the object, or null
// when it may. The object system's own keys (owner, prototype, parts) and the lists of
// parts belong to the object system and the groups, method slots and read-only slots to
// the program. A dynamic key that no name was registered for belongs to nothing; a fixed
// key is the program's constant even before the module that names it starts (groups save
// ~CREATED_GROUP~, which the widgets name).
const char* Why_Slot_Is_Closed(const Ov_Object& to_instance, Ov_Slot_Key key)
{
    if (key >= Ov_FIRST_DYNAMIC_KEY && !Ov_Get_Slot_Name(key))
        return "it has no registered name";
    if (key == NO_SLOT || key == NO_INHERIT || key == Ov_OWNER || key == PROTOTYPE || key == SOURCE_OF_COPY)
        return "the object system keeps it";
    if ((key == GRAPHICAL_PARTS || key == FLIP_BOOK_PARTS) && !Parts_Slots_Open(to_instance))
        return "the object system keeps it";
    if (key == SAVE_OBJECT_METHOD)
        return "it holds a method";
    const Ov_Slot_Data* slot = to_instance.Get_Data()->Find_Slot(key);
    if (!slot)
        return nullptr;
    if (slot->flags & Ov_SLOT_PART)
        return "it holds a part";
    if (slot->flags & Ov_SLOT_READ_ONLY)
        return "it is read-only";
    if (Ov_Type_Class(slot->value.Get_Tag()) == Ov_METHOD_CLASS)
        return "it holds a method";
    return nullptr;
}

// "the slot" and the slot's name, or its key when it has none.
void Name_Slot(std::ostream& stream, Ov_Slot_Key key)
{
    stream << "the slot ";
    if (const char* name = Ov_Get_Slot_Name(key))
        stream << name;
    else
        stream << "with the key " << int{key};
}

// Fails the load, naming the prototype and the slot that no document may set.
Ov_Value Refuse_Closed_Slot(std::istream& stream, const Ov_Object& prototype, Ov_Slot_Key key, const char* why)
{
    std::ostringstream reason;
    reason << prototype << " lists ";
    Name_Slot(reason, key);
    reason << " for documents, which a document may not set: " << why;
    Ov_Refuse_Document(stream, reason.str());
    return Ov_No_Value;
}

// The message of the type check that guards the object's slot of the key against the
// value, or null when the value passes or no check guards the slot.
const char* Type_Check_Message(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    // A slot that holds an enumeration is read as one, and an enumeration made from another
    // kind of value (an empty one too) ends the program: only its own values and ZERO fit.
    const Ov_Value& held = object.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY);
    if (Ov_Type_Class(held.Get_Tag()) == Ov_ENUM_CLASS && value.Get_Tag() != held.Get_Tag() &&
        value.Get_Tag() != Ov_ZERO_TAG)
        return "an enumeration slot holds only values of its enumeration";
    Ov_Object_Data* record = object.Get_Data();
    const Ov_Slot_Data* slot = record->Find_Slot(key);
    if (!slot || !slot->type_check || !record->demon_set)
        return nullptr;
    Ov_Type_Check check = record->demon_set->Type_Check_At(slot->type_check);
    return check ? check(value) : nullptr;
}

Ov_Value standard_load_object(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value loaded = context.Load(stream);
    if (stream.fail())
        return Ov_No_Value;
    // Whatever the document gives where the prototype belongs is checked, never assumed.
    if (!Ov_Object::Holds_Type(loaded))
        return Failed_Load(stream);
    Ov_Object prototype = loaded;
    if (!prototype.Is_Valid())
        return Failed_Load(stream);
    // Only the program's registered prototypes make objects: the savers write nothing else,
    // and an instance of an object of the document could not be saved again.
    if (!context.Prototype_Name(prototype.Get_Data())) {
        std::ostringstream reason;
        reason << "the prototype " << prototype << " of an object is not registered for documents";
        Ov_Refuse_Document(stream, reason.str());
        return Ov_No_Value;
    }

    Ov_Object to_instance = prototype;
    Ov_Object_Method fix_up;
    if (Ov_Load_Object_Swap.Is_Valid() && prototype.Is_Instance_Of(Ov_Load_Object_Swap)) {
        const Ov_Value& stand_in = prototype.Get(ITEM_PROTOTYPE, Ov_GET_ERROR_VALUE);
        if (!Ov_Object::Holds_Type(stand_in))
            return Failed_Load(stream);
        to_instance = stand_in;
        if (!to_instance.Is_Valid())
            return Failed_Load(stream);
        const Ov_Value& method = prototype.Get(ITEM_METHOD, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
        if (Ov_Object_Method::Holds_Type(method))
            fix_up = method;
    }
    std::vector<Ov_Slot_Key> keys;
    if (!Slot_Keys_To_Load(prototype, keys))
        return Failed_Load(stream);
    for (Ov_Slot_Key key : keys)
        if (const char* why = Why_Slot_Is_Closed(to_instance, key))
            return Refuse_Closed_Slot(stream, prototype, key, why);

    Ov_Object object = to_instance.Create();
    // Should the document fail later, the object goes with it (its parts too).
    context.On_Failed_Load([object]() mutable { Destroy_Half_Made(object); });
    context.Recursive_Load_Ahead(object.Get_Data());
    for (Ov_Slot_Key key : keys) {
        Ov_Value value = context.Load(stream);
        // An item inside the object's own data may refer back to it and take it along when
        // it fails (as a part of a group that fails, or as its prototype). What failed is
        // undone by the outermost Load.
        if (stream.fail() || !object.Is_Valid())
            return Failed_Load(stream);
        if (!Ov_Set_Loaded_Slot(stream, object, key, value))
            return Ov_No_Value;
    }
    if (fix_up.Is_Valid())
        fix_up(object);
    return Ov_Value(object.To_Wrapper());
}

// Attaches a loaded item as a part of the group. Only an object that the load made its
// own is taken: one without an owner, neither the group nor one of its owners (a loop in
// the part tree), nor one of the group's prototypes (which would be destroyed with its own
// instance), nor an item registered with the context (which belongs to the program). A
// null item is passed over, as attaching a null part does nothing.
bool Attach_Loaded_Part(Ov_Load_Save_Context& context, Ov_Object& group, const Ov_Value& item)
{
    if (Ov_Type_Class(item.Get_Tag()) == Ov_WRAPPER_CLASS && !item.Get_Payload())
        return true;
    if (!Ov_Object::Holds_Type(item))
        return false;
    Ov_Object part = item;
    if (!part.Is_Valid() || part.Get_Data()->Owner() || group.Is_Part_Of(part) || group.Is_Instance_Of(part) ||
        context.Prototype_Name(part.Get_Data()))
        return false;
    group.Add_Part(part, true);
    // Should the document fail later, the part is given back first: it may be an object
    // that an earlier Load gave, which must outlive the group.
    context.On_Failed_Load([group, part]() mutable {
        if (part.Is_Valid() && group.Is_Valid() && part.Get_Owner() == group)
            group.Remove_Part(part);
    });
    return true;
}

Ov_Value standard_load_group(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value result = standard_load_object(stream, context);
    if (stream.fail())
        return result;
    Ov_Object group = result;
    std::int32_t count = 0;
    bool loaded = Ov_Read_Document_Count(stream, count);
    for (std::int32_t i = 0; loaded && i < count; ++i) {
        Ov_Value part = context.Load(stream);
        loaded = !stream.fail() && group.Is_Valid() && Attach_Loaded_Part(context, group, part);
    }
    if (!loaded)
        return Failed_Load(stream);
    return result;
}

// [SECTION] Method objects

Ov_Save_Method::Wrapper save_object_wrapper(save_object, "save_object");
Ov_Save_Object_Method::Wrapper standard_save_object_wrapper(standard_save_object, "Ov_Standard_Save_Object");
Ov_Save_Object_Method::Wrapper standard_save_group_wrapper(standard_save_group, "Ov_Standard_Save_Group");
Ov_Load_Method::Wrapper standard_load_object_wrapper(standard_load_object, "Ov_Standard_Load_Object");
Ov_Load_Method::Wrapper standard_load_group_wrapper(standard_load_group, "Ov_Standard_Load_Group");

}  // namespace

std::string Ov_Why_Slot_Refuses(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    const char* message = Type_Check_Message(object, key, value);
    if (!message)
        return "";
    std::ostringstream reason;
    Name_Slot(reason, key);
    reason << " of " << object << " can't hold " << value << ": " << message;
    return reason.str();
}

bool Ov_Set_Loaded_Slot(std::istream& stream, Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    // A value the slot's type check refuses would end the program when stored.
    if (std::string why = Ov_Why_Slot_Refuses(object, key, value); !why.empty()) {
        Ov_Refuse_Document(stream, why);
        return false;
    }
    object.Set(key, value, Ov_SET_MAY_CREATE);
    return true;
}

constinit const Ov_Save_Method save_object_method(&save_object_wrapper, save_object);
constinit const Ov_Save_Object_Method Ov_Standard_Save_Object(&standard_save_object_wrapper, standard_save_object);
constinit const Ov_Save_Object_Method Ov_Standard_Save_Group(&standard_save_group_wrapper, standard_save_group);
constinit const Ov_Load_Method Ov_Standard_Load_Object(&standard_load_object_wrapper, standard_load_object);
constinit const Ov_Load_Method Ov_Standard_Load_Group(&standard_load_group_wrapper, standard_load_group);

void Ov_Save_Standard_Group_As(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& group,
                               const char* type_name)
{
    Save_Prototype_And_Slots(stream, context, group, type_name);
    std::vector<Ov_Value> parts = Ov_Items_In(Ov_Parts_To_Save(group.Get(GRAPHICAL_PARTS)));
    stream << parts.size() << '\n';
    for (const Ov_Value& part : parts)
        context.Save(stream, part);
}

void Ov_Open_Parts_Slots_For_Documents(const Ov_Object& prototype)
{
    Open_Parts_Prototypes().push_back(prototype);
}

void Ov_Close_Parts_Slots_For_Documents(const Ov_Object& prototype)
{
    std::vector<Ov_Object>& prototypes = Open_Parts_Prototypes();
    std::erase(prototypes, prototype);
}

void Ov_Make_Load_Object_Swap()
{
    if (Ov_Load_Object_Swap.Is_Valid())
        return;
    Ov_Load_Object_Swap = ROOT.Create("Ov_Load_Object_Swap");
    Ov_Load_Object_Swap.Add(ITEM_PROTOTYPE, Ov_Null_Object);
    Ov_Load_Object_Swap.Add(SLOTS_TO_SAVE, Ov_Value_List::New_Empty_List().To_Wrapper());
    Ov_Load_Object_Swap.Add(ITEM_METHOD, Ov_Value(Ov_Object_Method()));
}
