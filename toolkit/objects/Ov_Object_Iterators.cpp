#include "objects/Ov_Object_Iterators.h"

#include "objects/Ov_Slot_Data.h"

namespace {

Ov_Object_Data* Valid_Record(const Ov_Object& object)
{
    return object.Is_Valid() ? object.Get_Data() : nullptr;
}

Ov_Constraint_Entry* First_Of(Ov_Slot slot, bool dependencies)
{
    Ov_Slot_Data* record = slot.Get_Data();
    if (!record)
        return nullptr;
    return dependencies ? record->dependencies : record->constraints;
}

std::int32_t Count_From(const Ov_Constraint_Entry* entry)
{
    std::int32_t count = 0;
    for (; entry; entry = entry->link_b)
        ++count;
    return count;
}

}  // namespace

// [SECTION] Instances

Ov_Instance_Iterator& Ov_Instance_Iterator::operator=(const Ov_Object& other)
{
    object = other;
    current = Ov_Object();
    return *this;
}

void Ov_Instance_Iterator::Start()
{
    Ov_Object_Data* record = Valid_Record(object);
    current = Ov_Object::Of(record ? record->first_instance : nullptr);
}

void Ov_Instance_Iterator::Next()
{
    if (!current.Get_Data()) {
        Start();
        return;
    }
    current = Ov_Object::Of(current.Get_Data()->next_instance);
}

std::int32_t Ov_Instance_Iterator::Length() const
{
    std::int32_t count = 0;
    Ov_Object_Data* record = Valid_Record(object);
    for (Ov_Object_Data* instance = record ? record->first_instance : nullptr; instance;
         instance = instance->next_instance)
        ++count;
    return count;
}

// [SECTION] Parts

Ov_Part_Iterator& Ov_Part_Iterator::operator=(const Ov_Object& other)
{
    object = other;
    current = Ov_Object();
    return *this;
}

void Ov_Part_Iterator::Start()
{
    Ov_Object_Data* record = Valid_Record(object);
    current = Ov_Object::Of(record ? record->first_part : nullptr);
}

void Ov_Part_Iterator::Next()
{
    if (!current.Get_Data()) {
        Start();
        return;
    }
    current = Ov_Object::Of(current.Get_Data()->next_part);
}

std::int32_t Ov_Part_Iterator::Length() const
{
    std::int32_t count = 0;
    Ov_Object_Data* record = Valid_Record(object);
    for (Ov_Object_Data* part = record ? record->first_part : nullptr; part; part = part->next_part)
        ++count;
    return count;
}

// [SECTION] Slot keys

Ov_Slot_Iterator& Ov_Slot_Iterator::operator=(const Ov_Object& other)
{
    object = other;
    walked = nullptr;
    index = 0;
    return *this;
}

void Ov_Slot_Iterator::Start()
{
    walked = Valid_Record(object);
    index = 0;
    Settle();
}

void Ov_Slot_Iterator::Next()
{
    if (!walked) {
        Start();
        return;
    }
    ++index;
    Settle();
}

void Ov_Slot_Iterator::Settle()
{
    Ov_Object_Data* record = Valid_Record(object);
    while (walked) {
        if (index >= walked->Slots().Count()) {
            walked = walked->prototype;
            index = 0;
            continue;
        }
        if (record->Slot_Locale(walked->Slots().At(index)->key) == walked)
            return;
        ++index;
    }
}

Ov_Slot_Key Ov_Slot_Iterator::Get() const
{
    return walked ? walked->Slots().At(index)->key : Ov_Slot_Key{};
}

std::int32_t Ov_Slot_Iterator::Length() const
{
    Ov_Slot_Iterator walk(object);
    std::int32_t count = 0;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        ++count;
    return count;
}

// [SECTION] Constraints and dependents

Ov_Constraint_Iterator& Ov_Constraint_Iterator::operator=(Ov_Slot other)
{
    slot = other;
    current = nullptr;
    return *this;
}

void Ov_Constraint_Iterator::Start()
{
    current = First_Of(slot, false);
}

void Ov_Constraint_Iterator::Next()
{
    current = current ? current->link_b : First_Of(slot, false);
}

Ov_Constraint* Ov_Constraint_Iterator::Get() const
{
    return current ? current->item : nullptr;
}

std::int32_t Ov_Constraint_Iterator::Length() const
{
    return Count_From(First_Of(slot, false));
}

Ov_Dependency_Iterator& Ov_Dependency_Iterator::operator=(Ov_Slot other)
{
    slot = other;
    current = nullptr;
    return *this;
}

void Ov_Dependency_Iterator::Start()
{
    current = First_Of(slot, true);
}

void Ov_Dependency_Iterator::Next()
{
    current = current ? current->link_b : First_Of(slot, true);
}

Ov_Constraint* Ov_Dependency_Iterator::Get() const
{
    return current ? current->item : nullptr;
}

std::int32_t Ov_Dependency_Iterator::Length() const
{
    return Count_From(First_Of(slot, true));
}
