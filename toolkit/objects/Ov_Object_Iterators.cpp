/*
 * Steps through the slot keys visible on an object by moving a position, an object and an index
 * into its slot list, up the prototype chain.
 */
#include "objects/Ov_Object_Iterators.h"

namespace {

Ov_Object_Data* Valid_Record(const Ov_Object& object)
{
    return object.Is_Valid() ? object.Get_Data() : nullptr;
}

}  // namespace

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
    // A null walked means both not started and finished, so Next after the last key begins again.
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
        // If the object and its prototype both hold key 7, the prototype's entry fails this test
        // and is skipped.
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
    // A separate iterator does the counting, so this one keeps its position.
    Ov_Slot_Iterator walk(object);
    std::int32_t count = 0;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        ++count;
    return count;
}
