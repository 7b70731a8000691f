#pragma once

// What the tests of the object types' dialogs share: the widget tests' dialog fixture (a
// shown window with an undo history, answers given to modal dialogs while they wait) with
// the program's object prototypes made, and the dialogs' parts reached as a user sees them.

#include <string>
#include <vector>

#include "../../../../../toolkit/widgets/tests/Dialog_Test.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Value_List.h"

namespace form_dialog_test {

class Form_Dialog_Test : public widget_test::Dialog_Test {
protected:
    Form_Dialog_Test() { init_object_prototypes(); }
    ~Form_Dialog_Test() override
    {
        for (Ov_Object& object : dialogs)
            if (object.Is_Valid())
                object.Destroy();
        cleanup_object_prototypes();
    }

    // The object is destroyed at the end of the test, before the prototypes go.
    Ov_Object Dialog_Kept(Ov_Object object)
    {
        dialogs.push_back(object);
        return object;
    }

    // The graphical parts of the object, in order.
    static std::vector<Ov_Object> Parts_Of(const Ov_Object& object)
    {
        std::vector<Ov_Object> parts;
        Ov_Value_List list(object.Get(Ov_GRAPHICAL_PARTS));
        for (list.Start(); !list.Past_Last(); list.Next())
            parts.push_back(Ov_Object(list.Get()));
        return parts;
    }
    static Ov_Object Part_Of(const Ov_Object& object, int n) { return Parts_Of(object).at(n); }
    static std::string Text_Of_Value(const Ov_Value& value) { return std::string(Ov_String(value)); }

private:
    std::vector<Ov_Object> dialogs;
};

}  // namespace form_dialog_test
