#include "descriptions/Align_Difference_Method.h"

#include "descriptions/Description_Method_Objects_internal.h"

KELVO_UNBUILT_METHOD(Difference_Method, Align_Difference, Unbuilt_Difference);
