// Moving objects to another owner by behaviour: the owners and part orders kept, undo and
// redo, null objects in the lists, a move into the object itself refused, and the stop.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Action_Kind_Methods.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

using namespace event_test;

class Reparent_Test : public Drawn_Description_Test {
public:
    Reparent_Test() { drawing.Set(WINDOW_GROUP, drawing, Ov_SET_MAY_CREATE); }

    static std::vector<std::string> Names(const Ov_Value& value)
    {
        std::vector<std::string> names;
        auto name_of = [](const Ov_Value& item) {
            Ov_Object object = Ov_Object::Holds_Type(item) ? Ov_Object(item) : Ov_Object();
            return object.Is_Valid() ? std::string(object.Get_Name()) : std::string("-");
        };
        if (!Ov_Value_List::Holds_Type(value))
            return {name_of(value)};
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            names.push_back(Ov_Value_List::Holds_Type(list.Get()) ? "(" + std::to_string(Ov_Value_List(list.Get()).Length()) + ")"
                                                                   : name_of(list.Get()));
        return names;
    }
    Ov_Object Part(const char* name)
    {
        Ov_Object part = Rectangle_In(drawing, 0, 0, 10, 10);
        part.Set_Name(name);
        return part;
    }
    Ov_Object Group(const char* name)
    {
        Ov_Object group = Ov_Group.Create(name);
        drawing.Add_Part(group);
        return group;
    }
};

using Names_List = std::vector<std::string>;

TEST_F(Reparent_Test, AMoveKeepsTheOwnersAndOrdersAndUndoAndRedoMoveBack)
{
    Ov_Object p = Part("p"), q = Part("q"), g = Group("g");
    g.Set(WINDOW_GROUP, g, Ov_SET_MAY_CREATE);  // a window: its parts move by themselves
    Ov_Object action = Made(Reparent_Action, "reparent");
    action.Set(Ov_OBJECT_MODIFIED, List_Value({Value_Of(p), Value_Of(Ov_Object()), Value_Of(q)}));
    action.Set(Ov_VALUE, List_Value({Value_Of(g), Value_Of(g), Value_Of(g)}));
    reparent_do_method(action);
    EXPECT_EQ(Names(g.Get(Ov_GRAPHICAL_PARTS)), (Names_List{"p", "q"}));
    std::string d = drawing.Get_Name();
    EXPECT_EQ(Names(action.Get(Ov_OLD_VALUE)), (Names_List{d, "-", d}));
    EXPECT_EQ(Names(action.Get(OLD_ORDER)), (Names_List{"(3)", "(0)", "(2)"})) << "read before each move";
    EXPECT_EQ(Names(action.Get(NEW_ORDER)), (Names_List{"(0)", "(0)", "(1)"}));

    reparent_undo_method(action);
    EXPECT_TRUE(p.Get_Owner() == drawing && q.Get_Owner() == drawing);
    reparent_redo_method(action);
    EXPECT_TRUE(p.Get_Owner() == g && q.Get_Owner() == g);

    Ov_Object two = Made(Reparent_Action, "two");
    two.Set(Ov_OBJECT_MODIFIED, List_Value({Value_Of(p), Value_Of(q)})).Set(Ov_VALUE, List_Value({Value_Of(drawing), Value_Of(drawing)}));
    reparent_do_method(two);
    Ov_Value stopped = List_Value({Value_Of(q)});
    Ov_Object back = reparent_stop_method(two, stopped);
    ASSERT_TRUE(back.Is_Valid());
    made.Add(Value_Of(back));
    reparent_do_method(back);
    EXPECT_TRUE(q.Get_Owner() == g && p.Get_Owner() == drawing) << "only the stopped one goes back";
    Ov_Value both = List_Value({Value_Of(p), Value_Of(q)});
    EXPECT_FALSE(reparent_stop_method(two, both).Is_Valid());
}

TEST_F(Reparent_Test, AMoveIntoTheObjectItselfIsRefused)
{
    Ov_Object g = Group("g");
    Ov_Object inner = Ov_Group.Create("inner");
    g.Add_Part(inner);
    Ov_Object action = Made(Reparent_Action, "reparent");
    action.Set(Ov_OBJECT_MODIFIED, Value_Of(g)).Set(Ov_VALUE, Value_Of(inner));
    testing::internal::CaptureStdout();
    reparent_do_method(action);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** cannot put an object inside itself: <g>\n");
    EXPECT_TRUE(g.Get_Owner() == drawing);

    Ov_Object wrong = Made(Reparent_Action, "wrong");
    wrong.Set(Ov_OBJECT_MODIFIED, Value_Of(g)).Set(Ov_VALUE, 7);
    testing::internal::CaptureStdout();
    reparent_do_method(wrong);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** action value of the wrong type: 7\n");
    EXPECT_TRUE(g.Get_Owner() == drawing);
}

}  // namespace
