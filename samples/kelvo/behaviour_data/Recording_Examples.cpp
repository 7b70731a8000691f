#include "behaviour_data/Recording_Examples.h"

#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Reads_internal.h"
#include "descriptions/Description_Slot_Keys.h"

using namespace description_reads;

void Clear_Cached_Min_Max(const Ov_Value_List& predicates)
{
    for (const Ov_Value& item : Items_In(List_Value(predicates))) {
        Ov_Object predicate = Object_In(item);
        if (predicate.Is_Valid() && Is_Instance_Of_Prototype(predicate, Min_Max_Command))
            predicate.Set(CACHED_VALUE, Ov_No_Value);
    }
}
