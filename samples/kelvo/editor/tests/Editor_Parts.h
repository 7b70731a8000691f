#pragma once

// The editor's prototypes made for a test and destroyed at its end, with the hooks and the
// picture lookup's remembered folder given back.

#include "Scoped_Value.h"
#include "editor/Editor_Prototypes.h"
#include "editor/System_Image.h"

class Scoped_Editor_Parts {
public:
    Scoped_Editor_Parts() { init_editor_parts(); }
    ~Scoped_Editor_Parts() { cleanup_editor_parts(); }
    Scoped_Editor_Parts(const Scoped_Editor_Parts&) = delete;
    Scoped_Editor_Parts& operator=(const Scoped_Editor_Parts&) = delete;

private:
    ov_test::Scoped_Value<System_Image_Lookup> lookup{system_image_lookup};
};
