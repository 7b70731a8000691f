/*
 * Builds the list of parts that a document keeps, by putting each object among them to a test the
 * program can install; the results go into a new list.
 */
#include "objects/Ov_Parts_To_Save.h"

#include <vector>

Ov_Part_Left_Out_Procedure* Ov_Part_Left_Out_Of_Documents = nullptr;

Ov_Value_List Ov_Parts_To_Save(const Ov_Value& parts)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    if (!Ov_Value_List::Holds_Type(parts))
        return kept;
    // The items are taken first: the hook may read slots whose demons change the list.
    Ov_Value_List list = parts;
    std::vector<Ov_Value> items;
    items.reserve(static_cast<std::size_t>(list.Length()));
    for (list.Start(); !list.Past_Last(); list.Next())
        items.push_back(list.Get());
    for (const Ov_Value& item : items) {
        // Items that are no objects, and object values with a null payload, are kept unasked, so
        // the hook never receives an object without data.
        const bool object = Ov_Object::Holds_Type(item) && item.Get_Payload();
        if (!(object && Ov_Part_Left_Out_Of_Documents && Ov_Part_Left_Out_Of_Documents(Ov_Object(item))))
            kept.Add(item, true, false);
    }
    return kept;
}
