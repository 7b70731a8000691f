/*
 * Applies one key to a text through the interactor's key table, and answers whether an edit may
 * end. The answer comes from the interactor's own check method unless check_passed names that
 * interactor, which a living Ov_Text_Check_Passed arranges.
 */
#include "interactors/Ov_Text_Edit_Methods.h"

#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Edit_Translation_Table.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Edit_Operations.h"

namespace {

// The interactor whose check has just passed (Ov_Text_Check_Passed); the null object for none.
constinit Ov_Object check_passed;

void Default_Text_Edit(Ov_Object text, Ov_Input_Char key, Ov_Object interactor)
{
    Ov_Edit_Translation_Table table = interactor.Get(Ov_EDIT_TRANSLATION_TABLE);
    if (Ov_Text_Edit_Procedure* procedure = table.Lookup(key)) {
        procedure(text);
        return;
    }
    unsigned char character = key.As_Char();
    // The bit test admits what the range leaves out: 0x82 (130) is inserted, while 9 and 127 fail
    // both tests and beep.
    if ((character >= 32 && character <= 126) || (character & 0x80))
        Ov_Text_Insert_Char(text, char(character), true);
    else if (character != 0)
        Ov_Beep(text);
}

}  // namespace

Ov_Text_Edit_Method::Wrapper default_text_edit_wrapper(Default_Text_Edit, "Ov_Default_Text_Edit_Method");
const Ov_Text_Edit_Method Ov_Default_Text_Edit_Method(&default_text_edit_wrapper, Default_Text_Edit);

int Ov_Text_Check_Legal_Code(const Ov_Object& interactor, const Ov_Object& text)
{
    if (check_passed.Is_Valid() && check_passed == interactor)
        return 0;
    const Ov_Value& value = interactor.Get(Ov_TEXT_CHECK_LEGAL_METHOD, Ov_QUIET_READ);
    if (!value.Is_Valid())
        return 0;
    Ov_Text_Check_Legal_Method check = value;
    return check(text, interactor);
}

Ov_Text_Check_Passed::Ov_Text_Check_Passed(const Ov_Object& interactor) : saved(check_passed)
{
    // The member initializer has already kept the former value, so an inner guard's end brings the
    // outer one back. Only one interactor is excused at a time: while the inner guard lives, the
    // outer guard's interactor is asked again.
    check_passed = interactor;
}

Ov_Text_Check_Passed::~Ov_Text_Check_Passed()
{
    check_passed = saved;
}
