#pragma once

// The program's object prototypes made for a test over the editor's prototypes and the
// behaviour commands (which the editor harness makes) and destroyed at its end: the card,
// deck and page-flip prototypes (recording in the undo handler given), then the object
// prototypes (buttons, check boxes, string boxes, ...).

#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Object_Prototypes.h"

class Scoped_Program_Prototypes {
public:
    explicit Scoped_Program_Prototypes(const Ov_Object& undo_handler)
    {
        init_card_prototypes(undo_handler);
        init_object_prototypes();
    }
    ~Scoped_Program_Prototypes()
    {
        cleanup_object_prototypes();
        cleanup_card_prototypes();
    }
    Scoped_Program_Prototypes(const Scoped_Program_Prototypes&) = delete;
    Scoped_Program_Prototypes& operator=(const Scoped_Program_Prototypes&) = delete;
};
