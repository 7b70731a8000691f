#pragma once

// The prototypes of the program's objects that the editor tells objects apart by (what a
// press selects, which events a copy carries). The object types make them and fill these
// handles at start-up (Object_Prototypes.h, Timer_Prototype.h, Card_Types.h,
// Card_Prototypes.h); they are kept here, below the editor, so that the editor can test
// instances without standing on the object types. Null until the object types make them.

#include "objects/Ov_Object.h"

extern Ov_Object String_Proto;
extern Ov_Object Number_Proto;
extern Ov_Object Check_Proto;
extern Ov_Object Radio_Proto;
extern Ov_Object Button_Proto;
extern Ov_Object Window_View_Proto;
extern Ov_Object Timer_Proto;
extern Ov_Object Card_Proto;
extern Ov_Object Empty_Sign;
extern Ov_Object Page_Flip;
extern Ov_Object Shuffle_Sign;
