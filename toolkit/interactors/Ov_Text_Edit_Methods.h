#pragma once

// What the text-editing interactors ask of their text: the default text edit method, which
// applies one key through the interactor's EDIT_TRANSLATION_TABLE, and the check code of the
// interactor's TEXT_CHECK_LEGAL_METHOD, which decides whether an edit may end.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

// "Ov_Default_Text_Edit_Method" (text, key, interactor): runs the operation the key is bound
// to in the interactor's EDIT_TRANSLATION_TABLE; an unbound key inserts its character when it
// is printable (32..126) or has bit 0x80 set (Meta), beeps for any other character and does
// nothing for mouse events and keys without one.
extern const Ov_Text_Edit_Method Ov_Default_Text_Edit_Method;

// The code the interactor's TEXT_CHECK_LEGAL_METHOD (read without raising an error) gives
// for the text; 0 when the slot holds no method. 0 and 3 let the edit end, 1 aborts it, 2
// keeps it going; the interactor handles other codes.
int Ov_Text_Check_Legal_Code(const Ov_Object& interactor, const Ov_Object& text);

// While one lives, Ov_Text_Check_Legal_Code answers 0 for the interactor without asking its
// method: a caller whose check just let an edit end stops the interactor, whose stop would
// ask again, and a check with side effects (a number field's, which sets values) must run
// once per edit. The slot itself, which may hold a formula, is left alone. Guards nest.
class Ov_Text_Check_Passed {
public:
    explicit Ov_Text_Check_Passed(const Ov_Object& interactor);
    ~Ov_Text_Check_Passed();
    Ov_Text_Check_Passed(const Ov_Text_Check_Passed&) = delete;
    Ov_Text_Check_Passed& operator=(const Ov_Text_Check_Passed&) = delete;

private:
    Ov_Object saved;
};
