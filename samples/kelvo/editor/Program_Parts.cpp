#include "editor/Program_Parts.h"

#include "commands/editing/Ov_Selection_Widgets.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Prototypes.h"
#include "events/Behaviour_Start_Up.h"
#include "interactors/Ov_Inter_Basics.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// The toolkit's modules start from their entries in the program's list; linking an entry
// brings its module (the interactors' with the choice, move/grow and text interactors, the
// widgets' with the widgets), so whatever starts the editor's parts links these.
[[gnu::used]] Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const widgets_link = &Widgets_Basics_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;

}  // namespace

void init_editor_program_parts()
{
    init_behaviour_parts();
    init_editor_parts();
    init_behavior_commands();
}

void cleanup_editor_program_parts()
{
    cleanup_behavior_commands();
    cleanup_editor_parts();
    cleanup_behaviour_parts();
}
