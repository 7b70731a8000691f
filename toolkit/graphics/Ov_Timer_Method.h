#pragma once

// Ov_Timer_Method: the method type of timer procedures (registered as "Ov_Timer_Method").
// A timer calls the procedure stored in the slot named when the timer was registered, with
// the object and the time elapsed on the timer clock since the timer started (or was last
// reset). The elapsed time is the caller's own copy: changing it changes no timer.

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Time.h"

OV_DECLARE_METHOD_TYPE(Ov_Timer_Method, void(Ov_Object object, Ov_Time& elapsed));
