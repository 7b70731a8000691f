#include "behaviour_data/Description_Rewriters.h"

bool Simplify_Choice_Descriptions(Ov_Value&, Object_Value_Map&)
{
    return false;
}
