#include "objects/Ov_Object_Data.h"

#include <charconv>
#include <cstring>
#include <iostream>

#include "objects/Ov_Constraint.h"
#include "objects/Ov_Fixed_Size_Pool.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Name_Registry_internal.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Object_Hooks.h"

// [SECTION] Making and naming records

namespace {

// The number of the next object named after its prototype, shared by all objects.
std::int32_t instance_counter = 0;

// "<base>_<counter>", taking the next counter value.
std::unique_ptr<char[]> Numbered_Name(const char* base)
{
    char number[16];
    auto [end, error] = std::to_chars(number, number + sizeof number, instance_counter++);
    (void)error;
    std::size_t base_length = std::strlen(base);
    std::size_t number_length = static_cast<std::size_t>(end - number);
    auto name = std::make_unique_for_overwrite<char[]>(base_length + 1 + number_length + 1);
    std::memcpy(name.get(), base, base_length);
    name[base_length] = '_';
    std::memcpy(name.get() + base_length + 1, number, number_length);
    name[base_length + 1 + number_length] = '\0';
    return name;
}

// The name of a new instance or copy: a copy of the name given, or the prototype's name
// numbered.
std::unique_ptr<char[]> Instance_Name(const Ov_Object_Data* prototype, const char* name)
{
    if (name)
        return Ov_Copy_String(name);
    const char* base = prototype ? prototype->Get_Name() : nullptr;
    if (!base) {
        std::cout << "Warning: instantiating object without a registered name!\n" << std::flush;
        base = "Warning_NULL";
    }
    return Numbered_Name(base);
}

}  // namespace

std::int32_t Ov_Next_Instance_Number()
{
    return instance_counter;
}

Ov_Object_Data::Ov_Object_Data(std::unique_ptr<char[]> name, const Ov_Demon_Queue& queue)
    : queue(queue), owner_slot(Ov_OBJECT_TAG), part_slot(Ov_OBJECT_TAG), name_text(std::move(name))
{
    // The embedded slots hold their objects without references (Ov_Overwrite_Value).
    owner_slot.owner = this;
    owner_slot.key = Ov_OWNER;
    owner_slot.inherit_rule = 1;
    part_slot.key = NO_SLOT;
    part_slot.flags = Ov_SLOT_PART;
    part_slot.inherit_rule = 1;
    Ov_Overwrite_Value(owner_slot.value, 0, Ov_OBJECT_TAG);
    Ov_Overwrite_Value(part_slot.value, reinterpret_cast<std::uintptr_t>(this), Ov_OBJECT_TAG);
}

// [SECTION] Late names
//
// Registering a name takes two entries in the registry's tables, which grow with the
// objects alive: for a document of 300,000 objects they were most of what the load missed
// in the cache. So a record named after its prototype queues its name, which is registered
// when the registry next names an item or looks one up by name; until then the record
// answers its name itself, and the registry asks the queue for the name of an item it does
// not know, which is what it would have answered. Names given by the maker are registered
// at once. (Making an instance asks for its prototype's name, so lookups of an item's name
// must not take the queue.)
//
// The numbered names are all different (the counter never repeats), and any registration
// takes the queue first: so while a name waits, nothing registered after its record was
// made has that name, and dropping it is exact once the name stops finding what was
// registered under it before (the record's registration would have replaced that entry,
// and its clearing removed it).

namespace {

struct Late_Names {
    std::vector<Ov_Object_Data*> records;  // in the order they were made; null once dropped
    std::size_t dropped = 0;
};

Late_Names& The_Late_Names()
{
    static auto* names = new Late_Names;
    return *names;
}

void Stop_Asking_Late_Names()
{
    ::Ov_Register_Late_Names = nullptr;
    ::Ov_Late_Debug_Name_Of = nullptr;
}

}  // namespace

void Ov_Object_Data::Queue_Late_Name()
{
    if (!name_text)
        return;
    Late_Names& late = The_Late_Names();
    late.records.push_back(this);
    late_name_place = static_cast<std::uint32_t>(late.records.size());
    ::Ov_Register_Late_Names = &Ov_Object_Data::Register_Late_Names;
    ::Ov_Late_Debug_Name_Of = [](const Ov_Registered_Type* item) -> const char* {
        const auto* record = dynamic_cast<const Ov_Object_Data*>(item);
        return record && record->late_name_place ? record->name_text.get() : nullptr;
    };
}

void Ov_Object_Data::Drop_Late_Name()
{
    Ov_Forget_Debug_Name(name_text.get());
    Late_Names& late = The_Late_Names();
    late.records[late_name_place - 1] = nullptr;
    late_name_place = 0;
    ++late.dropped;
    // Records made last go first (a document taken down, a temporary object): the queue
    // shrinks from its end; otherwise it is packed once half of it was dropped.
    while (!late.records.empty() && !late.records.back()) {
        late.records.pop_back();
        --late.dropped;
    }
    if (late.dropped > 64 && late.dropped * 2 > late.records.size()) {
        std::size_t kept = 0;
        for (Ov_Object_Data* record : late.records) {
            if (record) {
                late.records[kept++] = record;
                record->late_name_place = static_cast<std::uint32_t>(kept);
            }
        }
        late.records.resize(kept);
        late.dropped = 0;
    }
    if (late.records.empty())
        Stop_Asking_Late_Names();
}

void Ov_Object_Data::Register_Late_Names()
{
    // Taken first: registering calls the registry, which must find nothing waiting.
    Late_Names& late = The_Late_Names();
    std::vector<Ov_Object_Data*> records = std::move(late.records);
    late.records.clear();
    late.dropped = 0;
    Stop_Asking_Late_Names();
    for (Ov_Object_Data* record : records) {
        if (record) {
            record->late_name_place = 0;
            Ov_Set_Debug_Name(record, record->name_text.get());
        }
    }
}

const char* Ov_Object_Data::As_Text() const
{
    return late_name_place ? name_text.get() : Ov_Registered_Type::As_Text();
}

Ov_Object_Data* Ov_Object_Data::New_Root()
{
    auto* root = new Ov_Object_Data(Numbered_Name("ROOT"), Ov_Demon_Queue());
    root->Queue_Late_Name();
    root->demon_set = Ov_Demon_Set().Get_Data()->Add_Reference();
    return root;
}

Ov_Object_Data* Ov_Object_Data::New_Instance_Record(Ov_Object_Data* prototype, const char* name,
                                                    Ov_Object_Data* settings)
{
    // The queue is shared from the start: making one only to replace it costs an allocation
    // for every object made.
    auto* object = new Ov_Object_Data(Instance_Name(prototype, name), settings->queue);
    if (name)
        Ov_Set_Debug_Name(object, object->name_text.get());
    else
        object->Queue_Late_Name();
    if (prototype) {
        object->prototype = static_cast<Ov_Object_Data*>(prototype->Add_Reference());
        object->next_instance = prototype->first_instance;
        if (prototype->first_instance)
            prototype->first_instance->previous_instance = object;
        prototype->first_instance = object;
    }
    object->default_demon_bits = settings->default_demon_bits;
    object->demon_mask = settings->demon_mask;
    object->default_inherit_rule = settings->default_inherit_rule;
    object->demon_set = settings->demon_set ? settings->demon_set->Add_Reference() : nullptr;
    object->activity = settings->activity & Ov_DEMONS_ACTIVE;
    return object;
}

void Ov_Object_Data::Set_Name(const char* name)
{
    // The old text is freed only after the registry has let go of it, so that no name
    // stays findable that points at freed text or names this record wrongly.
    std::unique_ptr<char[]> new_text = Ov_Copy_String(name);
    if (late_name_place)
        Drop_Late_Name();
    Ov_Clear_Debug_Name(this);
    Ov_Set_Debug_Name(this, new_text.get());
    name_text = std::move(new_text);
}

Ov_Object_Data::~Ov_Object_Data()
{
    Ov_Overwrite_Value(part_slot.value, 0, Ov_OBJECT_TAG);
    Ov_Overwrite_Value(owner_slot.value, 0, Ov_OBJECT_TAG);
    if (late_name_place)
        Drop_Late_Name();
    else
        Ov_Clear_Debug_Name(this);
}

// A pool aligns its elements to a pointer, and steps from a line-aligned start by the
// element's size: records stay 16-byte aligned, which the slot hook filter's places use.
static_assert(alignof(Ov_Object_Data) <= sizeof(void*), "pool elements are aligned to a pointer");
static_assert(sizeof(Ov_Object_Data) % 16 == 0, "object records from the pool stay 16-byte aligned");

void* Ov_Object_Data::operator new(std::size_t size)
{
#if defined(OV_ADDRESS_SANITIZER)
    return ::operator new(size);
#else
    (void)size;  // always a whole record: the class is final
    return Ov_Pool_Of<Ov_Object_Data>().Allocate();
#endif
}

void Ov_Object_Data::operator delete(void* record)
{
#if defined(OV_ADDRESS_SANITIZER)
    ::operator delete(record);
#else
    Ov_Pool_Of<Ov_Object_Data>().Free(record);
#endif
}

void Ov_Mark_Hook_Watched(const Ov_Object_Data* object)
{
    const_cast<Ov_Object_Data*>(object)->set_marks.hook_watched = true;
}

void Ov_Object_Data::Last_Reference_Dropped()
{
    if (set_marks.destroyed) {
        delete this;
        return;
    }
    // Destroying the contents runs demons and hooks that take handles of the record, and
    // a destroy demon may keep one (storing its object in another object's slot): the
    // reference held meanwhile keeps the record alive, and dropping it deletes the record
    // only when nothing kept it.
    Add_Reference();
    Destroy_Contents();
    Drop_Reference();
}

Ov_Wrapper* Ov_Object_Data::Unshared_Copy()
{
    if (Has_One_Reference())
        return this;
    Drop_Reference();
    return New_Root();
}

// [SECTION] Finding slots

Ov_Slot_Data* Ov_Object_Data::Find_Inherited_Slot(Ov_Slot_Key key) const
{
    // The first prototype that holds the key decides; its slot counts unless local.
    for (Ov_Object_Data* object = prototype; object; object = object->prototype)
        if (Ov_Slot_Data* slot = object->slots.Find(key))
            return slot->inherit_rule != 0 ? slot : nullptr;
    return nullptr;
}

Ov_Slot_Data* Ov_Object_Data::Find_Slot_Anywhere(Ov_Slot_Key key)
{
    if (key == Ov_OWNER)
        return &owner_slot;
    for (Ov_Object_Data* object = this; object; object = object->prototype)
        if (Ov_Slot_Data* slot = object->slots.Find(key))
            return slot;
    return &Ov_Missing_Slot;
}

Ov_Slot_Data* Ov_Object_Data::Find_Own_Slot(Ov_Slot_Key key, std::int32_t* index) const
{
    std::int32_t i = slots.Index_Of(key);
    if (index)
        *index = i;
    return i < 0 ? nullptr : slots.At(static_cast<std::uint32_t>(i));
}

Ov_Object_Data* Ov_Object_Data::Slot_Locale(Ov_Slot_Key key)
{
    if (key == Ov_OWNER || slots.Find(key))
        return this;
    for (Ov_Object_Data* object = prototype; object; object = object->prototype)
        if (Ov_Slot_Data* slot = object->slots.Find(key))
            return slot->inherit_rule != 0 ? object : nullptr;
    return nullptr;
}

Ov_Slot_Data* Ov_Object_Data::Append_New_Slot(Ov_Slot_Key key)
{
    Ov_Slot_Data* slot = Ov_Slot_Data::New(this, key);
    // Instances that looked for the key before this object had it hold inherited copies
    // of the missing value: the new slot's changes must reach them.
    if (first_instance && (slot->inherit_rule == 1 || slot->inherit_rule == 2))
        slot->flags |= Ov_SLOT_PROPAGATE;
    slots.Append(slot, key);
    return slot;
}

Ov_Slot_Data* Ov_Object_Data::Get_Slot(Ov_Slot_Key key)
{
    if (key == Ov_OWNER)
        return &owner_slot;
    if (Ov_Slot_Data* own = slots.Find(key))
        return own;
    // What the object sees through its prototypes: a prototype's local slot is not
    // copied, as it is not read.
    Ov_Slot_Data* inherited = prototype ? Find_Inherited_Slot(key) : nullptr;
    if (inherited && !(inherited->flags & Ov_SLOT_PART) && inherited->inherit_rule == 3)
        return inherited;
    Ov_Slot_Data* slot = Ov_Slot_Data::New(this, key);
    if (!inherited || (inherited->flags & Ov_SLOT_PART)) {
        slot->flags = Ov_SLOT_PROPAGATE | Ov_SLOT_INHERITED;
    } else {
        slot->flags = inherited->flags & Ov_SLOT_COPIED_FLAGS;
        if (inherited->inherit_rule == 1) {
            // The copy follows the slot it mirrors, which must therefore pass its changes
            // down even when it was added after this object was made.
            slot->flags |= Ov_SLOT_PROPAGATE | Ov_SLOT_INHERITED;
            inherited->flags |= Ov_SLOT_PROPAGATE;
        }
        slot->type_check = inherited->type_check;
        slot->demon_bits = inherited->demon_bits;
        slot->inherit_rule = inherited->inherit_rule;
        slot->value = inherited->value;
        // A private copy (rule 2) stands where instances of this object may hold copies
        // that followed the slot it copies: they must be reached by its changes.
        if (slot->inherit_rule == 2 && first_instance)
            slot->flags |= Ov_SLOT_PROPAGATE;
    }
    slots.Append(slot, key);
    return slot;
}

// [SECTION] Setting values and constraints

void Ov_Object_Data::Set(Ov_Slot_Key key, const Ov_Value& value, int flags)
{
    Ov_Slot_Hook_Reason_Scope reason(Ov_REASON_SET);
    if (set_marks.destroyed)
        Ov_Slot_Error("Set called on destroyed object", Ov_Object::Of(this), key);
    // The object's own slot is the common case, looked for inline.
    Ov_Slot_Data* slot = key == Ov_OWNER ? nullptr : slots.Find(key);
    if (!slot)
        slot = Find_Slot_Anywhere(key);
    if (key == Ov_OWNER)
        Ov_Slot_Error("Cannot set Ov_OWNER slot directly; use Add_Part or Set_Part", Ov_Object::Of(this), key);
    bool exists = slot != &Ov_Missing_Slot && slot->value.Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG &&
                  !(slot->inherit_rule == 0 && slot->owner != this);
    if (!exists && !(flags & Ov_SET_MAY_CREATE))
        Ov_Slot_Warning("Set called on slot which is not there.  Use Add instead", Ov_Object::Of(this), key);
    if (exists && !(flags & Ov_SET_MAY_EXIST))
        Ov_Slot_Warning("Add called on slot which is already there.  Use Set instead", Ov_Object::Of(this), key);
    if (Ov_Type_Class(value.Get_Tag()) == Ov_ERROR_CLASS) {
        std::cerr << "** Trying to set the error value: " << value << " into a slot.\n";
        Ov_Slot_Error("", Ov_Object::Of(this), key);
    }
    if (slot->owner == this) {
        if (slot->flags & Ov_SLOT_PART) {
            // The part set back under its own key (an inspector's value confirmed unchanged)
            // is what the slot holds already; replacing it would destroy it and leave the
            // slot holding the dead part.
            if (value.Get_Tag() == Ov_OBJECT_TAG && value.Payload_Wrapper() == slot->value.Payload_Wrapper())
                return;
            // A plain value replaces the part stored under the key, which is destroyed.
            Ov_Object part = Ov_Object::Of(static_cast<Ov_Object_Data*>(slot->value.Payload_Wrapper()));
            part.Get_Data()->Detach_From_Owner();
            Append_New_Slot(key)->Set_Explicitly(value, flags);
            part.Destroy();
            return;
        }
        if (slot->inherit_rule == 2 && (slot->flags & Ov_SLOT_PROPAGATE))
            Give_Copies(slot);
    } else if (slot == &Ov_Missing_Slot || slot->inherit_rule != 3) {
        Ov_Slot_Data* inherited = slot;
        if (inherited != &Ov_Missing_Slot && !(inherited->flags & Ov_SLOT_PART) && inherited->inherit_rule == 2)
            Give_Copies(inherited);
        slot = Append_New_Slot(key);
        if (inherited != &Ov_Missing_Slot && !(inherited->flags & Ov_SLOT_PART)) {
            slot->flags = inherited->flags & Ov_SLOT_COPIED_FLAGS;
            slot->type_check = inherited->type_check;
            slot->demon_bits = inherited->demon_bits;
            slot->inherit_rule = inherited->inherit_rule;
            // A slot made after a prototype's local slot is local too: it hides the key
            // from this object's instances as the prototype's did, so its value must not
            // reach their copies, which hold what the instances see. Without instances
            // there is nobody to pass the value to (passing it would only clear the mark
            // again), and the set stays a plain one: every object a document loads sets
            // its slots this way.
            if (slot->inherit_rule != 0 && first_instance)
                slot->flags |= Ov_SLOT_PROPAGATE;
        }
    }
    if (slot->Set_Explicitly(value, flags))
        slot->flags &= ~Ov_SLOT_INHERITED;
}

void Ov_Object_Data::Set_Constraint(Ov_Slot_Key key, Ov_Constraint* constraint, int flags)
{
    Ov_Slot_Hook_Reason_Scope reason(Ov_REASON_SET);
    Ov_Object self = Ov_Object::Of(this);
    if (set_marks.destroyed)
        Ov_Slot_Error("Set called on destroyed object", self, key);
    Ov_Slot_Data* slot = Find_Slot(key);
    if (key == Ov_OWNER)
        Ov_Slot_Error("Cannot set Ov_OWNER slot directly; use Add_Part or Set_Part", self, key);
    bool exists = slot && slot->value.Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG;
    if (!exists && !(flags & Ov_SET_MAY_CREATE))
        Ov_Slot_Warning("Set called on slot which is not there.  Use Add instead", self, key);
    if (exists && !(flags & Ov_SET_MAY_EXIST))
        Ov_Slot_Warning("Add called on slot which is already there.  Use Set instead", self, key);
    if (slot && slot->owner == this && (slot->flags & Ov_SLOT_PART)) {
        Ov_Object part = Ov_Object::Of(static_cast<Ov_Object_Data*>(slot->value.Payload_Wrapper()));
        part.Get_Data()->Detach_From_Owner();
        part.Destroy();
        slot = nullptr;
    }
    if (!slot || (slot->owner != this && slot->inherit_rule != 3)) {
        Ov_Slot_Data* inherited = slot;
        slot = Append_New_Slot(key);
        if (inherited) {
            slot->demon_bits = inherited->demon_bits;
            slot->value = inherited->value;
            slot->flags = inherited->flags & Ov_SLOT_COPIED_FLAGS;
            if (inherited->inherit_rule == 2) {
                slot->inherit_rule = 2;
            } else {
                slot->inherit_rule = 1;
                slot->flags |= Ov_SLOT_PROPAGATE;
            }
        } else {
            slot->value.Reset(Ov_INVALID_FORMULA_ERROR_TAG);
        }
    }
    if (slot->flags & Ov_SLOT_PROPAGATE) {
        if (slot->inherit_rule == 1)
            Propagate_Constraint(key, constraint, slot);
        else if (slot->inherit_rule == 2)
            Give_Copies(slot);
    }
    slot->Add_Constraint(constraint);
    slot->Invalidate(constraint);
    if (slot->flags & Ov_SLOT_INHERITED) {
        slot->flags &= ~Ov_SLOT_INHERITED;
        slot->Send_Slot_Event(0);
    }
    slot->Call_Slot_Hook();
}

// [SECTION] Destroying

namespace {

// Marks a record's destruction as running for the life of the guard.
class Destruction_Running {
public:
    explicit Destruction_Running(bool& flag) : flag(flag), was(flag) { flag = true; }
    ~Destruction_Running() { flag = was; }
    Destruction_Running(const Destruction_Running&) = delete;
    Destruction_Running& operator=(const Destruction_Running&) = delete;

private:
    bool& flag;
    bool was;
};

}  // namespace

void Ov_Object_Data::Destroy()
{
    if (Ov_Object_Hook)
        Ov_Object_Hook(Ov_Object::Of(this), Ov_Null_Object, Ov_HOOK_DESTROYING);
    doomed = true;
    // Running from here on: the part demons of the detach may already destroy what would
    // destroy this record in turn (its prototype, its owner).
    Destruction_Running running(in_destruction);
    Detach_From_Owner();
    // With the caller's reference the only one, the record goes with it and destroys its
    // contents then; it has no instances, since each would hold a reference.
    if (!Has_One_Reference()) {
        Destroy_Instances();
        Destroy_Contents();
    }
}

void Ov_Object_Data::Destroy_Members(std::vector<Ov_Object>& members)
{
    // Destroying one member may destroy a later one (a prototype its instance, an object
    // its parts), and a member may be a record whose destruction runs further up (an
    // object that is a part of its own prototype): both are left alone, so that each
    // record is destroyed once.
    for (Ov_Object& member : members) {
        Ov_Object_Data* record = member.Get_Data();
        if (!record->set_marks.destroyed && !record->in_destruction)
            record->Destroy();
        member = Ov_Object();
    }
}

void Ov_Object_Data::Destroy_Instances()
{
    // The list is emptied first; the handles keep each instance alive while the ones
    // before it are destroyed, whatever their demons do.
    std::vector<Ov_Object> instances = Instances();
    for (Ov_Object& instance : instances) {
        Ov_Object_Data* record = instance.Get_Data();
        record->next_instance = record->previous_instance = nullptr;
    }
    first_instance = nullptr;
    Destroy_Members(instances);
}

void Ov_Object_Data::Destroy_Contents()
{
    if (set_marks.destroyed)
        Ov_Fatal_Error("** Object deleted twice");
    doomed = true;
    Destruction_Running running(in_destruction);
    Ov_Object self = Ov_Object::Of(this);
    bool was_active = Demons_Active();
    activity &= static_cast<std::uint16_t>(~Ov_DEMONS_ACTIVE);
    if (Owner())
        Detach_From_Owner();
    queue.Remove_Object(this);
    if (was_active) {
        queue.Invoke();
        if (Ov_Object_Demon demon = Object_Demon(Ov_DESTROY_DEMON))
            demon(self);
    }
    // The parts are doomed with their destroy demons; a demon that detaches one meanwhile
    // does not save it. (Being doomed, this object takes no new parts.)
    std::vector<Ov_Object> parts = Parts();
    for (const Ov_Object& part : parts)
        part.Get_Data()->Run_Destroy_Demons();
    std::vector<Ov_Object> taken = Take_Parts();
    Destroy_Members(parts);
    Destroy_Members(taken);
    // Instances made by the demons above go with their prototype.
    if (first_instance)
        Destroy_Instances();

    set_marks.destroyed = true;
    Ov_Slot_List taken_slots;
    taken_slots.Take_Over(slots);
    Unlink_From_Prototype();
    for (std::uint32_t i = 0; i < taken_slots.Count(); ++i) {
        Ov_Slot_Data* slot = taken_slots.At(i);
        if (!(slot->flags & Ov_SLOT_PART))
            slot->Destroy();
    }
    taken_slots.Release();
    part_slot.Remove_All_Dependencies();
    owner_slot.Remove_All_Dependencies();
    if (demon_set) {
        demon_set->Drop_Reference();
        demon_set = nullptr;
    }
}

void Ov_Object_Data::Unlink_From_Prototype()
{
    Ov_Object_Data* parent = prototype;
    if (!parent)
        return;
    if (previous_instance)
        previous_instance->next_instance = next_instance;
    else if (parent->first_instance == this)
        parent->first_instance = next_instance;
    if (next_instance)
        next_instance->previous_instance = previous_instance;
    next_instance = previous_instance = nullptr;
    prototype = nullptr;
    parent->Drop_Reference();
}

Ov_Object_Demon Ov_Object_Data::Object_Demon(int kind) const
{
    if (!demon_set)
        return nullptr;
    switch (kind) {
    case Ov_CREATE_DEMON:
        return demon_set->create_demon;
    case Ov_COPY_DEMON:
        return demon_set->copy_demon;
    case Ov_DESTROY_DEMON:
        return demon_set->destroy_demon;
    default:
        return nullptr;
    }
}

void Ov_Object_Data::Run_Create_Demons(int kind)
{
    for (const Ov_Object& part : Parts())
        part.Get_Data()->Run_Create_Demons(kind);
    if (Demons_Active())
        if (Ov_Object_Demon demon = Object_Demon(kind))
            demon(Ov_Object::Of(this));
}

void Ov_Object_Data::Run_Destroy_Demons()
{
    doomed = true;
    bool was_active = Demons_Active();
    activity &= static_cast<std::uint16_t>(~Ov_DEMONS_ACTIVE);
    queue.Remove_Object(this);
    if (was_active)
        if (Ov_Object_Demon demon = Object_Demon(Ov_DESTROY_DEMON))
            demon(Ov_Object::Of(this));
    for (const Ov_Object& part : Parts())
        part.Get_Data()->Run_Destroy_Demons();
}

// [SECTION] Printing

void Ov_Object_Data::Print(std::ostream& stream) const
{
    stream << '<';
    const char* name = Get_Name();
    if (name && *name)
        stream << name;
    else
        stream << std::hex << reinterpret_cast<std::uintptr_t>(this) << std::dec;
    stream << '>';
}

void Ov_Object_Data::Print_Slot_Line(Ov_Slot_Key key, Ov_Slot_Data* slot)
{
    std::cout << key;
    if (!slot) {
        std::cout << " ** SLOT IS MISSING\n";
        return;
    }
    if (slot->flags & Ov_SLOT_INVALID)
        std::cout << " **SLOT VALUE IS INVALID**";
    if (slot->owner != this || (slot->flags & Ov_SLOT_INHERITED))
        std::cout << " (inherited)";
    std::cout << " = " << slot->value << '\n';
}
