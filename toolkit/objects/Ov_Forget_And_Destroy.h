#pragma once

#include <utility>

#include "objects/Ov_Object.h"

// Empties the handle, then destroys the object it held, if any. The handle is emptied first
// so that nothing the destruction runs (demons, the destruction of instances) finds the
// object through it half taken down; the prototypes and windows a module keeps in globals
// are let go this way at its cleanup.
inline void Ov_Forget_And_Destroy(Ov_Object& held)
{
    Ov_Object doomed = std::exchange(held, Ov_Object());
    if (doomed.Is_Valid())
        doomed.Destroy();
}
