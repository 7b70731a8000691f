#pragma once

// What the tests of the descriptions that place and find objects share: a drawing with the
// graphics, editor and deck prototypes (geometry_test::Drawing_Test), the descriptions and
// context nodes started, a Context over a layer of its own, and short ways to write point
// lists, Connects and locations. Everything is given back at the end of the test.

#include <initializer_list>
#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/tests/Behaviour_Test.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"

namespace description_test {

using namespace geometry_test;
using enum Point_Name;

// A value holding a new list of the values.
using behaviour_test::List_Value;

// "rect (left,top,width,height)", "line (x1,y1,x2,y2)", or "no location" for any value that
// holds no location with data.
inline std::string Described(const Ov_Value& value)
{
    if (!Ov_Inter_Location::Holds_Type(value) || !Ov_Inter_Location(value).Is_Valid())
        return "no location";
    bool as_line = false;
    Ov_Object reference;
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    Ov_Inter_Location(value).Get_Location(as_line, reference, n1, n2, n3, n4);
    return std::string(as_line ? "line (" : "rect (") + std::to_string(n1) + "," + std::to_string(n2) + "," +
           std::to_string(n3) + "," + std::to_string(n4) + ")";
}

// The descriptions a Recording_Forbid was asked to forbid for, in order.
inline std::vector<Ov_Object> asked_to_forbid;
// A forbid method that records the description and answers whether its OLD_VALUE is set.
inline bool Recording_Forbid(Context&, Ov_Object& description)
{
    asked_to_forbid.push_back(description);
    return Ov_Int_Or_Zero(description.Get(Ov_OLD_VALUE)) != 0;
}
inline Forbid_Method::Wrapper recording_forbid_wrapper(Recording_Forbid, "Recording_Forbid");
inline const Forbid_Method recording_forbid(&recording_forbid_wrapper, Recording_Forbid);

class Geometry_Description_Test : public Drawing_Test {
protected:
    Geometry_Description_Test()
    {
        Init_Context_Nodes();
        init_descriptions();
        context.Set_Extra_Object(drawing);
    }
    ~Geometry_Description_Test() override
    {
        context = Context();
        Cleanup_Context_Nodes();
        cleanup_descriptions();
    }

    // A Connect value to the guide (an object, a location or a description).
    static Ov_Value Connect_To(const Ov_Value& guide, std::initializer_list<Point_Name> guide_points,
                               std::initializer_list<Point_Name> object_points, bool ignore_directional = false)
    {
        return Connect(guide, Names(guide_points), Names(object_points), ignore_directional).To_Value();
    }

    // A Description_Command that stands for the value (its no_compute gives VALUE back).
    static Ov_Object Standing_For(const Ov_Value& value)
    {
        Ov_Object description = Description_Command.Create();
        description.Add(Ov_VALUE, value);
        return description;
    }

    // A description standing for the value whose forbid method records the request and
    // gives the answer.
    static Ov_Object Forbidding_Guide(bool answer, const Ov_Value& value = Ov_No_Value)
    {
        Ov_Object description = Standing_For(value);
        description.Set(FORBID_METHOD, Ov_Value(recording_forbid)).Add(Ov_OLD_VALUE, answer);
        return description;
    }

    // The description's value, computed without a Context.
    static Ov_Value Computed(const Ov_Object& description)
    {
        Evaluation_Environment environment;
        return evaluate_description(environment, Ov_Value_Of(description));
    }
    // The printed value a computation gives, or "no value".
    static std::string Found(const Ov_Object& description)
    {
        Ov_Value found = Computed(description);
        return found.Has_Value() ? Printed(found) : "no value";
    }
    // The records the description's difference method makes in the test's Context.
    Ov_Value_List Differences(const Ov_Object& description, const Ov_Value& demonstrated)
    {
        Ov_Value_List records = Ov_Value_List::New_Empty_List();
        Difference_Method difference = description.Get(DIFFERENCE_METHOD);
        Ov_Object self = description;
        Ov_Value value = demonstrated;
        difference(records, context, self, value);
        return records;
    }

    ov_test::Scoped_Value<Ov_Load_Save_Context> document_guard{Ov_Default_Load_Save_Context};
    Context_Slot_Access layer;
    Context context{Ov_Object(), Ov_No_Value, layer};
};

}  // namespace description_test
