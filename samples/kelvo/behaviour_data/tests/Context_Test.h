#pragma once

// What the tests of Contexts, node chains and records share: the node prototypes made (and
// cleaned up again), stand-ins for the description prototypes and the reverse marker
// prototype, a layer, an event and a Context of it, and short ways to make named objects
// and read their slots.

#include <string>

#include "Behaviour_Test.h"
#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Prototypes.h"
#include "behaviour_data/Editor_Services.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Load_Save_Context.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace behaviour_test {

class Context_Test : public Behaviour_Test {
public:
    Context_Test()
    {
        Name_Key_For_Test(Ov_VALUE, "VALUE");
        Name_Key_For_Test(Ov_OPERATES_ON, "OPERATES_ON");
        Init_Context_Nodes();
        init_connects();
        Description_Command = ROOT.Create("Description_Stand_In");
        Align_Command = Description_Command.Create("Align_Stand_In");
        Ghost_Group = ROOT.Create("Ghost_Stand_In").Add(GHOST_OBJECT, Ov_Object());
    }
    ~Context_Test() override
    {
        context = Context();
        for (Ov_Object* made : {&Ghost_Group, &Align_Command, &Description_Command, &Reverse_Marker}) {
            Ov_Object doomed = *made;
            if (doomed.Is_Valid())
                doomed.Destroy();
            *made = Ov_Object();
        }
        Cleanup_Context_Nodes();
        for (made.Start(); !made.Past_Last(); made.Next()) {
            Ov_Object doomed(made.Get());
            if (doomed.Is_Valid())
                doomed.Destroy();
        }
    }

    // A new object of that name (its prototype ROOT), destroyed with the test's objects.
    Ov_Object Named(const char* name)
    {
        Ov_Object object = ROOT.Create(name);
        made.Add(Ov_Value(object.To_Wrapper()));
        return object;
    }
    // A new description (an instance of the stand-in) of that name.
    Ov_Object Description(const char* name)
    {
        Ov_Object description = Description_Command.Create(name);
        made.Add(Ov_Value(description.To_Wrapper()));
        return description;
    }

    // The printed value of the slot.
    static std::string Slot_Text(const Ov_Object& object, Ov_Slot_Key key)
    {
        return Printed(object.Get(key, Ov_GET_ERROR_VALUE));
    }

    ov_test::Scoped_Value<Ov_Object> description_guard{Description_Command};
    ov_test::Scoped_Value<Ov_Object> align_guard{Align_Command};
    ov_test::Scoped_Value<Ov_Object> ghost_guard{Ghost_Group};
    ov_test::Scoped_Value<Ov_Object> marker_guard{Reverse_Marker};
    // init_connects registers the saved forms of geometric values with the document context.
    ov_test::Scoped_Value<Ov_Load_Save_Context> document_guard{Ov_Default_Load_Save_Context};
    Ov_Value_List made = Ov_Value_List::New_Empty_List();
    Context_Slot_Access layer;
    Ov_Object event = Named("event");
    Context context{event, Ov_No_Value, layer};
};

}  // namespace behaviour_test
