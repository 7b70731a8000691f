#include "descriptions/Candidate_Object_Descriptions.h"

#include "descriptions/Description_Reads_internal.h"

using namespace description_reads;

Ov_Value_List describe_candidate_objects(Context&, const Ov_Value_List& objects, const Ov_Value_List&,
                                         Ov_Value_List&)
{
    return List_Of(Items_In(List_Value(objects)));
}
