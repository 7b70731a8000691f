#pragma once

// Internal to the graphics layer: the crash guard of drawing and invalidation. Bit 0 of an
// object's ~OBJECT_IN_PROGRESS~ is set while its window is drawn or its changes are
// flushed; an object found with the bit still set is one whose earlier draw or flush never
// came back (the program was stopped inside it and then resumed, as the error hook's
// inspector does with a nested main loop), and it is skipped rather than failing again.

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"

// Whether the object's earlier draw or flush did not come back.
inline bool Ov_Crashed_Last_Time(const Ov_Object& object)
{
    return Ov_Quiet_Int(object, Ov_OBJECT_IN_PROGRESS) & 1;
}

// Sets the guard for the life of the scope and clears it at its end (when the object is
// still there).
class Ov_Crash_Guard {
public:
    explicit Ov_Crash_Guard(const Ov_Object& object) : object(object) { Set(1); }
    ~Ov_Crash_Guard() { Set(0); }
    Ov_Crash_Guard(const Ov_Crash_Guard&) = delete;
    Ov_Crash_Guard& operator=(const Ov_Crash_Guard&) = delete;

private:
    void Set(int value)
    {
        if (object.Is_Valid())
            object.Set(Ov_OBJECT_IN_PROGRESS, value, Ov_SET_MAY_CREATE);
    }
    Ov_Object object;
};
