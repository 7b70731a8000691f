/*
 * Keeps a nesting depth and one failure flag shared by all nested saves.
 */
#include "objects/Ov_Checked_Save.h"

#include "objects/Ov_Fatal_Error.h"

namespace {

int depth = 0;
bool failed = false;

}  // namespace

void Ov_Begin_Checked_Save()
{
    if (depth++ == 0)
        failed = false;
}

bool Ov_End_Checked_Save()
{
    if (depth == 0)
        Ov_Fatal_Error("Ov_End_Checked_Save called without a checked save under way");
    // Read before the reset below, which would otherwise hide the failure.
    const bool written = !failed;
    // After a failure at depth 2, both ends return false; only the outer one clears the flag.
    if (--depth == 0)
        failed = false;
    return written;
}

bool Ov_Saving_Checked()
{
    return depth > 0;
}

bool Ov_Checked_Save_Failed()
{
    return depth > 0 && failed;
}

void Ov_Cannot_Save()
{
    if (depth == 0)
        Ov_Fatal_Error();
    failed = true;
}
