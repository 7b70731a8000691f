// The situation a behaviour was first demonstrated in, as the behaviour keeps it: what the
// demonstration left as it was noted beside what it changed, the entries a document can
// hold, and a layer made again from them.

#include <string>

#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Start_Situation.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "descriptions/tests/Description_Test.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Parts_To_Save.h"
#include "Scoped_Value.h"

namespace {

using namespace description_test;

// The demonstration's feedback for the hook that leaves it out of documents.
Ov_Object feedback;

class Start_Situation_Test : public Description_Test_Of<geometry_test::Drawing_Test> {
protected:
    Start_Situation_Test()
    {
        ball.Add(Ov_VALUE, 3).Add(VALUE_SLOTS, List_Value({Ov_Value(number.To_Wrapper())}));
    }
    static std::string Read(Context_Slot_Access& layer, const Ov_Object& object, Ov_Slot_Key key)
    {
        return Printed(layer.Get(object, key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
    }

    Key_Holder number{"VALUE", Ov_VALUE};
    Ov_Object ball = Rectangle_In(drawing, 120, 120, 40, 40);
    Ov_Object wall = Rectangle_In(drawing, 300, 100, 20, 80);
};

TEST_F(Start_Situation_Test, WhatTheDemonstrationLeftIsNotedBesideWhatItChanged)
{
    Context_Slot_Access layer;
    layer.Set_Slot(ball, Ov_LEFT, 60);  // the demonstration moved it from there
    Ov_Object made = Rectangle_In(drawing, 0, 0, 5, 5);
    layer.Set_Slot(made, Ov_OWNER, Ov_Value(Ov_Object().To_Wrapper()));  // and made this one
    Note_Demonstrated_Objects(layer, List_Of({Ov_Value_Of(ball), Ov_Value_Of(made)}));
    EXPECT_EQ(Read(layer, ball, Ov_LEFT), "60");
    ball.Set(Ov_VALUE, 4).Set(Ov_TOP, 10);
    EXPECT_EQ(Read(layer, ball, Ov_VALUE), "3");
    EXPECT_EQ(Read(layer, ball, Ov_TOP), "120");
    EXPECT_FALSE(layer.Table().Get({made, Ov_LEFT}).Has_Value());
}

TEST_F(Start_Situation_Test, EntriesKeepWhatADocumentHoldsAndMakeTheSameLayerAgain)
{
    Context_Slot_Access layer;
    layer.Set_Slot(wall, Ov_LEFT, 250);
    layer.Set_Slot(ball, Ov_TOP, 100);
    layer.Set_Slot(ball, Ov_LEFT, 60);
    layer.Set_Slot(ball, Ov_OWNER, Ov_Value_Of(drawing));
    Ov_Object outside = Named("outside");
    layer.Set_Slot(outside, Ov_LEFT, 1);              // no object of a drawing
    layer.Set_Slot(wall, Ov_OWNER, Ov_Value_Of(outside));  // a value no document holds
    layer.Get(wall, Ov_TOP, 0);                         // a read leaves no entry
    // What the demonstration shows in the drawing for a while, and what lies in it, no
    // document keeps; nor a value naming it.
    ov_test::Scoped_Value<Ov_Object> feedback_guard{feedback, Group_In(drawing, 0, 0, 10, 10)};
    ov_test::Scoped_Value<Ov_Part_Left_Out_Procedure*> left_out{
        Ov_Part_Left_Out_Of_Documents, [](const Ov_Object& part) { return part == feedback; }};
    const Ov_Object in_feedback = Rectangle_In(feedback, 1, 1, 2, 2);
    layer.Set_Slot(feedback, Ov_LEFT, 5);
    layer.Set_Slot(in_feedback, Ov_LEFT, 5);
    layer.Set_Slot(ball, Ov_VALUE, Ov_Value_Of(in_feedback));

    Ov_Value_List entries = Situation_Entries(layer, List_Of({Ov_Value_Of(ball), Ov_Value_Of(wall)}));
    const std::string ball_name = Printed(Ov_Value_Of(ball)), wall_name = Printed(Ov_Value_Of(wall));
    EXPECT_EQ(Printed(Ov_Value(entries.To_Wrapper())), "LIST(4) [LIST(3) [" + ball_name + ", OWNER, " +
                                                Printed(Ov_Value_Of(drawing)) + "], LIST(3) [" + ball_name +
                                                ", LEFT, 60], LIST(3) [" + ball_name + ", TOP, 100], LIST(3) [" +
                                                wall_name + ", LEFT, 250]]");

    Context_Slot_Access again = Situation_Layer(Ov_Value(entries.To_Wrapper()));
    EXPECT_EQ(Read(again, ball, Ov_LEFT), "60");
    EXPECT_EQ(Read(again, wall, Ov_LEFT), "250");
    EXPECT_EQ(Read(again, wall, Ov_TOP), "100");  // the wall's own

    // A damaged document: items that are no entries, or name no slot, are passed over.
    entries.Add(7).Add(List_Value({Ov_Value_Of(ball), "NO SUCH SLOT", 1})).Add(List_Value({Ov_Value_Of(ball), "TOP"}));
    Context_Slot_Access damaged = Situation_Layer(Ov_Value(entries.To_Wrapper()));
    EXPECT_EQ(Read(damaged, ball, Ov_TOP), "100");
}

TEST_F(Start_Situation_Test, OwnersThatGoRoundAreFound)
{
    auto owned_by = [](const Ov_Object& object, const Ov_Object& owner) {
        return List_Value({Ov_Value_Of(object), "OWNER", Ov_Value_Of(owner)});
    };
    Ov_Object group = Named("group");
    EXPECT_FALSE(Situation_Owners_Loop(List_Value({owned_by(ball, group), owned_by(group, drawing)})));
    EXPECT_FALSE(Situation_Owners_Loop(Ov_Value(7)));
    EXPECT_TRUE(Situation_Owners_Loop(List_Value({owned_by(ball, ball)})));
    EXPECT_TRUE(Situation_Owners_Loop(List_Value({owned_by(ball, group), owned_by(group, wall), owned_by(wall, group)})));
}

TEST_F(Start_Situation_Test, AValueItsSlotWouldRefuseIsFound)
{
    auto entry = [](const Ov_Object& object, const char* slot, const Ov_Value& value) {
        return List_Value({Ov_Value_Of(object), slot, value});
    };
    const Ov_Value fits = List_Value({entry(ball, "LEFT", 60), entry(ball, "FILL_STYLE", ball.Get(Ov_LINE_STYLE)),
                                      entry(ball, "NO SUCH SLOT", Ov_Value_Of(wall)), Ov_Value(7)});
    EXPECT_EQ(Situation_Value_Refused(fits), "");
    const struct {
        Ov_Value entry;
        std::string reason;
    } refused[] = {
        {entry(wall, "FILL_STYLE", Ov_Value_Of(ball)),
         "the slot FILL_STYLE of " + Printed(Ov_Value_Of(wall)) + " can't hold " + Printed(Ov_Value_Of(ball)) +
             ": Ov_Style type check error"},
        {entry(ball, "TOP", "high"), "the slot TOP of " + Printed(Ov_Value_Of(ball)) + " can't hold high: int type check error"},
    };
    for (const auto& c : refused) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Situation_Value_Refused(List_Value({entry(ball, "LEFT", 60), c.entry})), c.reason);
        testing::internal::GetCapturedStderr();
    }
}

}  // namespace
