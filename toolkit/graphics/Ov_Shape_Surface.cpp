/*
 * Finds the surface an object is shown on by reading its window's DRAWONABLE slot, with the
 * screen's as the fallback. The two public lookups share Drawonable_For and differ only in the
 * flag that suppresses dependencies. The result can be null, so callers must test it as Ov_Beep
 * does.
 */
#include "graphics/Ov_Shape_Surface.h"

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"

namespace {

Ov_Drawonable* Surface_Held(const Ov_Object& object, int flags)
{
    const Ov_Value& value = object.Get(Ov_DRAWONABLE, flags | Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    // The type is tested before the cast, so a missing slot or a value of another type gives null.
    if (!Ov_Drawonable_Pointer::Holds_Type(value))
        return nullptr;
    return static_cast<Ov_Drawonable*>(value.Payload_Pointer());
}

Ov_Drawonable* Drawonable_For(const Ov_Object& object, int flags)
{
    flags |= Ov_GET_ERROR_VALUE | Ov_GET_ZERO;
    if (object.Is_Valid()) {
        Ov_Object window = Ov_Object_In(object.Get(Ov_WINDOW, flags));
        // OWNER is read only once a valid window is found, so a formula on a windowless object
        // gains no dependency on it.
        if (window.Is_Valid() && Ov_Object_In(object.Get(Ov_OWNER, flags)).Is_Valid())
            if (Ov_Drawonable* surface = Surface_Held(window, flags))
                return surface;
    }
    return Surface_Held(Ov_Screen, flags);
}

}  // namespace

Ov_Drawonable* Ov_Get_Drawonable_For_Object(const Ov_Object& object)
{
    return Drawonable_For(object, 0);
}

Ov_Drawonable* Ov_Get_Drawonable_For_Object_No_Dependency(const Ov_Object& object)
{
    return Drawonable_For(object, Ov_GET_NO_DEPENDENCY);
}

void Ov_Beep(const Ov_Object& object)
{
    if (Ov_Drawonable* surface = Ov_Get_Drawonable_For_Object_No_Dependency(object)) {
        surface->Beep();
        surface->Flush_Output();
    }
}
