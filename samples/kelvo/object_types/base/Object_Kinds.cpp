/*
 * Holds the single definitions of the prototype handles, each default-constructed here and
 * assigned elsewhere at start-up.
 */
#include "object_types/base/Object_Kinds.h"

Ov_Object String_Proto;
Ov_Object Number_Proto;
Ov_Object Check_Proto;
Ov_Object Radio_Proto;
Ov_Object Button_Proto;
Ov_Object Window_View_Proto;
Ov_Object Timer_Proto;
Ov_Object Card_Proto;
Ov_Object Empty_Sign;
Ov_Object Page_Flip;
Ov_Object Shuffle_Sign;
