// The object types' tests run in the program as it starts: the whole toolkit with the
// widgets and the selection module, the program's own parts up to the editor
// (init_editor_program_parts), then the card, deck and page-flip prototypes; all of it once
// for the program, taken down in reverse order at its end.

#include "Started_Toolkit_Environment.h"
#include "editor/Program_Parts.h"
#include "object_types/types/Card_Prototypes.h"

namespace {

class Started_Program : public ov_test::Started_Toolkit_Environment {
public:
    void SetUp() override
    {
        Started_Toolkit_Environment::SetUp();
        init_editor_program_parts();
        init_card_prototypes(Ov_Object());
    }
    void TearDown() override
    {
        cleanup_card_prototypes();
        cleanup_editor_program_parts();
        Started_Toolkit_Environment::TearDown();
    }
};

[[maybe_unused]] ::testing::Environment* const started_program =
    ::testing::AddGlobalTestEnvironment(new Started_Program);

}  // namespace
