// The shell's tests run in the program as it starts: the whole toolkit with the widgets, the
// selection and editing modules, the animation modules and the inspector, then the program's
// own parts up to the editor (init_editor_program_parts), then the card and object
// prototypes; all of it once for the program, taken down in reverse order at its end.

#include "Started_Toolkit_Environment.h"
#include "animation/Ov_Anim_Constraint_Module.h"
#include "animation/Ov_Inter_Anim_Module.h"
#include "debug/Ov_Inspector_Module.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "editor/Program_Parts.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Module_Init_Entry.h"

namespace {

// The modules the program links besides the editor's parts' own.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_anim_link = &Inter_Anim_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const anim_constraint_link = &Anim_Constraint_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const inspector_link = &Inspector_Module;

class Started_Program : public ov_test::Started_Toolkit_Environment {
public:
    void SetUp() override
    {
        Started_Toolkit_Environment::SetUp();
        init_editor_program_parts();
        init_card_prototypes(Ov_Object());
        init_object_prototypes();
    }
    void TearDown() override
    {
        if (!ROOT.Is_Valid())
            return;
        cleanup_object_prototypes();
        cleanup_card_prototypes();
        cleanup_editor_program_parts();
        Started_Toolkit_Environment::TearDown();
    }
};

[[maybe_unused]] ::testing::Environment* const started_program =
    ::testing::AddGlobalTestEnvironment(new Started_Program);

}  // namespace
