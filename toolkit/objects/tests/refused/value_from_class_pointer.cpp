// Values made from class pointers that must not compile; built alone by the tests of
// CMakeLists.txt, once per case, each expecting the compiler's refusal with its message.
// Without a case the file must compile: the pointers a value does take.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

class Declared_Only;  // a constraint or wrapper class whose header was not included

struct Plain_Record {
    int field = 0;
};

class Some_Wrapper : public Ov_Wrapper {};  // a wrapper class, complete here

void Store(Ov_Object object, Declared_Only* declared, Plain_Record* record, Some_Wrapper* wrapper)
{
#if defined(REFUSE_DECLARED_ONLY_CLASS)
    object.Set(Ov_Slot_Key{500}, declared);
#elif defined(REFUSE_DECLARED_ONLY_CLASS_IN_ADD)
    object.Add(Ov_Slot_Key{500}, declared);
#elif defined(REFUSE_DECLARED_ONLY_CLASS_AS_VALUE)
    Ov_Value value(declared);
#elif defined(REFUSE_PLAIN_CLASS)
    object.Set(Ov_Slot_Key{500}, record);
#else
    object.Set(Ov_Slot_Key{500}, static_cast<void*>(declared));
    object.Set(Ov_Slot_Key{501}, static_cast<void*>(record));
    object.Add(Ov_Slot_Key{502}, wrapper);
    Ov_Value value(wrapper);
#endif
}
