#pragma once

// The set-up of the document tests: ROOT, a context of their own with the basic savers and
// loaders, and helpers that save values to text and load them back from text.

#include <sstream>
#include <string>
#include <vector>

#include "Object_Test.h"
#include "objects/Ov_Basic_Savers.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"

class Document_Test : public Object_Test {
protected:
    static constexpr Ov_Slot_Key X1{139};
    static constexpr Ov_Slot_Key Y1{140};

    Document_Test()
    {
        Name_Key_For_Test(GRAPHICAL_PARTS, "GRAPHICAL_PARTS");
        Name_Key_For_Test(ITEM_METHOD, "ITEM_METHOD");
        Name_Key_For_Test(ITEM_PROTOTYPE, "ITEM_PROTOTYPE");
        Name_Key_For_Test(SAVE_OBJECT_METHOD, "SAVE_OBJECT_METHOD");
        Name_Key_For_Test(SLOTS_TO_SAVE, "SLOTS_TO_SAVE");
        Name_Key_For_Test(X1, "X1");
        Name_Key_For_Test(Y1, "Y1");
        Ov_Add_Basic_Savers_And_Loaders(context);
    }

    // The text of saving the values, one after the other, into a new document.
    std::string Saved_All(const std::vector<Ov_Value>& values)
    {
        context.Forget_Items();
        std::ostringstream out;
        for (const Ov_Value& value : values)
            context.Save(out, value);
        return out.str();
    }
    std::string Saved(const Ov_Value& value) { return Saved_All({value}); }

    // The first value of a new document holding the text; `failed` tells whether the load
    // left the stream failed.
    Ov_Value Loaded(const std::string& text, bool* failed = nullptr)
    {
        context.Forget_Items();
        std::istringstream in(text);
        Ov_Value value = context.Load(in);
        if (failed)
            *failed = in.fail();
        return value;
    }

    // A list value of the items.
    static Ov_Value List_Of(const std::vector<Ov_Value>& items)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& item : items)
            list.Add(item);
        return Ov_Value(list.To_Wrapper());
    }

    // A prototype that saves its instances with the given save method and slots, registered
    // under the name.
    Ov_Object Registered_Prototype(const char* name, const Ov_Save_Object_Method& method,
                                   const std::vector<Ov_Value>& slots_to_save)
    {
        Ov_Object prototype = ROOT.Create(name);
        prototype.Add(SAVE_OBJECT_METHOD, Ov_Value(method));
        prototype.Add(SLOTS_TO_SAVE, List_Of(slots_to_save));
        context.Add_Prototype(name, prototype.To_Wrapper());
        return prototype;
    }

    Ov_Load_Save_Context context;
};

// Empties a list in place, so that a list that holds itself can be freed at the end of a test.
inline void Break_List_Loop(const Ov_Value& value)
{
    Ov_Value_List list = value;
    while (!list.Empty()) {
        list.Start();
        list.Delete(false);
    }
}
