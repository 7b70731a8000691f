#pragma once

// What the description tests share: the descriptions' start-up made into a document
// context of the test's own (the basic savers and the key holders' form registered), the
// context nodes, the reverse marker and the action prototype made, and everything given
// back at the end: the prototypes destroyed, their handles and the document context as they
// were. Also short ways to make descriptions, read slots, and save and load documents.

#include <iterator>
#include <sstream>
#include <string>

#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/tests/Behaviour_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Basic_Savers.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace description_test {

using namespace behaviour_test;

// Base is the fixture that starts the object system: Behaviour_Test, or a drawing fixture
// for tests that need graphical objects.
template <typename Base>
class Description_Test_Of : public Base {
public:
    Description_Test_Of()
    {
        // The graphics' names all at once, as the graphics tests of this program name them.
        if (!Ov_Slot_Name_Exists("LEFT"))
            Ov_Register_Graphics_Slot_Keys();
        for (auto [key, name] : {std::pair{Ov_VALUE, "VALUE"}, {Ov_AS_LINE, "AS_LINE"}, {Ov_LABEL, "LABEL"},
                                 {Ov_OPERATES_ON, "OPERATES_ON"},
                                 {Ov_OBJECT_MODIFIED, "OBJECT_MODIFIED"}, {Ov_VALUE_1, "VALUE_1"},
                                 {Ov_VALUE_2, "VALUE_2"}, {Ov_SLOT_FOR_VALUE, "SLOT_FOR_VALUE"},
                                 {Ov_PATH_LENGTH, "PATH_LENGTH"}})
            Name_Key_For_Test(key, name);
        Ov_Add_Basic_Savers_And_Loaders(Ov_Default_Load_Save_Context);
        Add_Key_Holder_Saver_And_Loader(Ov_Default_Load_Save_Context);
        Init_Context_Nodes();
        init_descriptions();
        init_connects();
        if (!Ov_Command.Is_Valid()) {
            Ov_Make_Command_Prototypes();
            made_commands = true;
        }
        init_actions();
    }
    ~Description_Test_Of() override
    {
        context = Context();
        Ov_Default_Load_Save_Context.Forget_Items();
        for (made.Start(); !made.Past_Last(); made.Next()) {
            Ov_Object doomed(made.Get());
            if (doomed.Is_Valid())
                doomed.Destroy();
        }
        Cleanup_Context_Nodes();
        cleanup_descriptions();
        cleanup_actions();
        if (made_commands)
            Ov_Destroy_Command_Prototypes();
        if (Reverse_Marker.Is_Valid())
            Reverse_Marker.Destroy();
        Reverse_Marker = Ov_Object();
    }

    // A new instance of the kind (or of any prototype), destroyed with the test's objects.
    Ov_Object Made(const Ov_Object& kind, const char* name = nullptr)
    {
        Ov_Object object = kind.Create(name);
        made.Add(Ov_Value(object.To_Wrapper()));
        return object;
    }
    // A new object of ROOT.
    Ov_Object Named(const char* name) { return Made(ROOT, name); }
    // A Holder_Command-like description that stands for the value: a Description_Command
    // whose VALUE holds it (no_compute gives it back, computing a description there).
    Ov_Object Standing_For(const Ov_Value& value, const char* name = nullptr)
    {
        Ov_Object description = Made(Description_Command, name);
        description.Add(Ov_VALUE, value);
        return description;
    }

    // The printed value of the slot.
    static std::string Slot_Text(const Ov_Object& object, Ov_Slot_Key key)
    {
        return Printed(object.Get(key, Ov_GET_ERROR_VALUE));
    }

    // The document text of the value, numbered from 0.
    static std::string Saved(const Ov_Value& value)
    {
        Ov_Default_Load_Save_Context.Forget_Items();
        std::ostringstream out;
        Ov_Default_Load_Save_Context.Save(out, value);
        Ov_Default_Load_Save_Context.Forget_Items();
        return out.str();
    }
    // The value the document text loads to; `failed` tells whether the load failed. What
    // follows the value is left in `rest`.
    Ov_Value Loaded(const std::string& text, bool& failed, std::string* rest = nullptr)
    {
        Ov_Default_Load_Save_Context.Forget_Items();
        std::istringstream in(text);
        Ov_Value value = Ov_Default_Load_Save_Context.Load(in);
        failed = in.fail();
        if (rest) {
            in.clear();
            *rest = std::string(std::istreambuf_iterator<char>(in), {});
        }
        Ov_Default_Load_Save_Context.Forget_Items();
        if (Ov_Object::Holds_Type(value))
            made.Add(value);
        return value;
    }

    ov_test::Scoped_Value<Ov_Load_Save_Context> document_guard{Ov_Default_Load_Save_Context};
    ov_test::Scoped_Value<Ov_Value_List> holders{Key_Holder_List()};
    Ov_Value_List made = Ov_Value_List::New_Empty_List();
    bool made_commands = false;  // whether this test made the command prototypes
    Context_Slot_Access layer;
    Ov_Object event = Named("event");
    Context context{event, Ov_No_Value, layer};
};

using Description_Test = Description_Test_Of<Behaviour_Test>;

}  // namespace description_test
