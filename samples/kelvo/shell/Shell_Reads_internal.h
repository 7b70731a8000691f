#pragma once

// Internal to the shell: the reads of its commands that are its own. Commands run on
// whatever the menus and panels hand them, and a document may leave a slot missing or a null
// object where an object is expected; the shell reads them with the lenient reads of
// objects/Ov_Lenient_Reads.h, which give the empty result rather than ending the program.

#include <vector>

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace shell_reads {

// The objects selected for the command: the VALUE of its SELECTION_WIDGET, in selection
// order (none when either is missing or the value is no list).
inline std::vector<Ov_Object> Selected_Objects(const Ov_Object& command, int flags = 0)
{
    const int read = flags | Ov_LENIENT_READ;
    Ov_Object widget = Ov_Object_In(command.Get(Ov_SELECTION_WIDGET, read));
    return Ov_Objects_In(widget.Get(Ov_VALUE, read));
}

}  // namespace shell_reads
