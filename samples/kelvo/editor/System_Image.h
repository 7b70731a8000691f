#pragma once

// The program's own pictures (tool icons, palette arrows, the mode switch, the broken-image
// placeholder...), loaded by bare file name from the first of these folders that has it:
//   0. the folder that served the last lookup, while it keeps serving;
//   1. $KELVO_DIR/images, when KELVO_DIR is set;
//   2. <toolkit folder>/samples/kelvo/images;
//   3. ./images.
// Paths join with "/" and names are used as given. A file missing from the remembered
// folder prints "System Image Directory Changed" and starts the search again from 1; a file
// found nowhere prints "Could not find system image file: <name>" and gives the empty image
// array. Both messages go to the standard output. The toolkit folder and KELVO_DIR are read
// once per run. Main thread only.

#include <optional>
#include <string>

#include "platform_windows/Ov_Image_Array.h"

Ov_Image_Array find_system_image(const char* file_name);

// What the lookup remembers for the run. Tests give it back with a scoped guard
// (System_Image_Lookup{} is the state at start).
struct System_Image_Lookup {
    bool directories_read = false;
    std::string toolkit_directory;
    std::optional<std::string> program_directory;  // KELVO_DIR, when set
    std::optional<std::string> cached_directory;   // the folder that served the last lookup
};
extern System_Image_Lookup system_image_lookup;
