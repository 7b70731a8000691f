#pragma once

// The editor's prototypes made for a test and destroyed at its end, with the hooks given back.

#include "editor/Editor_Prototypes.h"

class Scoped_Editor_Parts {
public:
    Scoped_Editor_Parts() { init_editor_parts(); }
    ~Scoped_Editor_Parts() { cleanup_editor_parts(); }
    Scoped_Editor_Parts(const Scoped_Editor_Parts&) = delete;
    Scoped_Editor_Parts& operator=(const Scoped_Editor_Parts&) = delete;
};
