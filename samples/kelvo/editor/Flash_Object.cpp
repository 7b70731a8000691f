#include "editor/Flash_Object.h"

#include "animation/Ov_Animation_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Type_Tags.h"

namespace {

void blink_timer_done(Ov_Object object, Ov_Time&)
{
    if (object.Is_Valid())
        object.Set(FLASH, false, Ov_SET_MAY_CREATE);
}

Ov_Timer_Method::Wrapper blink_timer_done_wrapper(blink_timer_done, "blink_timer_done_method");

// Whether the object's flash timer has not fired yet: it still flashes, and its
// ANIMATION_METHOD is the blink's, so the timer on that slot is the flash's own.
bool Flash_Pending(const Ov_Object& object)
{
    const Ov_Value& flash = object.Get_Without_Error(FLASH, Ov_GET_NO_DEPENDENCY);
    const Ov_Value& method = object.Get_Without_Error(Ov_ANIMATION_METHOD, Ov_GET_NO_DEPENDENCY);
    return flash.Get_Tag() == Ov_BOOL_TAG && bool(flash) && Ov_Timer_Method::Holds_Type(method) &&
           Ov_Timer_Method(method).Get_Wrapper() == &blink_timer_done_wrapper;
}

}  // namespace

const Ov_Timer_Method blink_timer_done_method(&blink_timer_done_wrapper, blink_timer_done);

void editor_flash_object(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return;
    if (Flash_Pending(object))
        Ov_Stop_Timer(object, Ov_ANIMATION_METHOD);
    Ov_Object flashing = object;
    flashing.Set(FLASH, true, Ov_SET_MAY_CREATE);
    flashing.Set(Ov_ANIMATION_METHOD, Ov_Value(blink_timer_done_method), Ov_SET_MAY_CREATE);
    Ov_Register_Timer(Ov_Time(flash_milliseconds), object, Ov_ANIMATION_METHOD, true);
}
