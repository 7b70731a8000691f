// The alternatives of similar demonstrated actions: what each action's slot description
// proposes, then a Change of it, in a Context at the action's slot.

#include <string>

#include "Description_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Change.h"
#include "descriptions/Difference_Resolution.h"
#include "events/Event_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"

namespace {

using namespace description_test;

// Proposes one record: a text naming the description, the value it was shown and the
// extra object its Context searches around.
void proposing_difference(Ov_Value_List& records, Context& context, Ov_Object& description, Ov_Value& shown)
{
    std::string text = std::string("from ") + description.Get_Name() + " for " + Printed(shown) + " around " +
                       Printed(Ov_Value(context.Extra_Object().To_Wrapper()));
    records.Add(text.c_str());
}
Difference_Method::Wrapper proposing_difference_wrapper(proposing_difference, "test proposing difference");

class Similar_Test : public Description_Test {
protected:

    Ov_Object Proposing(const char* name)
    {
        Ov_Object description = Made(Description_Command, name);
        description.Set(DIFFERENCE_METHOD, Ov_Value(&proposing_difference_wrapper), Ov_SET_MAY_CREATE);
        return description;
    }
    Ov_Object Similar(const Ov_Object& kind, Ov_Slot_Key slot, const Ov_Value& held, const Ov_Value& demonstrated)
    {
        Ov_Object action = Made(kind);
        action.Set(slot, held, Ov_SET_MAY_CREATE);
        action.Set(CHANGED_SLOT, int(slot.number), Ov_SET_MAY_CREATE);
        action.Set(CHANGED_VALUE, demonstrated, Ov_SET_MAY_CREATE);
        return action;
    }
    // The records of one alternatives list, as text.
    static std::string Records(const Ov_Value& alternatives)
    {
        std::string text;
        Ov_Value_List list(alternatives);
        for (list.Start(); !list.Past_Last(); list.Next()) {
            if (Change::Holds_Type(list.Get())) {
                Change change(list.Get());
                text += "Change " + Printed(change.Get_Old_Value()) + " to " + Printed(change.Get_New_Value()) + "; ";
            } else {
                text += Printed(list.Get()) + "; ";
            }
        }
        return text;
    }

    Ov_Object window = Named("window");
    Ov_Object square = Named("square");
    Ov_Object loose = Named("loose");
    Object_Map map{53};
};

TEST_F(Similar_Test, EachSimilarActionGivesOneAlternativesList)
{
    window.Add_Part(square);
    Ov_Object which = Proposing("which");
    Ov_Object how = Proposing("how");
    Ov_Value place = Ov_Value(Ov_Inter_Location(false, Ov_Object(), 1, 2, 3, 4).To_Wrapper());

    Ov_Object moved = Similar(Move_Grow_Action, Ov_OBJECT_MODIFIED, Ov_Value_Of(which), Ov_Value_Of(square));
    Ov_Object recolored = Similar(Change_Property_Action, Ov_VALUE, Ov_Value_Of(how), 7);
    recolored.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(square), Ov_SET_MAY_CREATE);
    Ov_Object placed = Similar(Move_Grow_Action, Ov_VALUE, Ov_Value_Of(how), place);
    placed.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(square), Ov_SET_MAY_CREATE);
    Ov_Object labelled = Similar(Change_Property_Action, Ov_LABEL, Ov_Value_Of(how), 1);
    Ov_Object nowhere = Similar(Change_Property_Action, Ov_VALUE, Ov_Value_Of(how), 7);
    nowhere.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(List_Of({})), Ov_SET_MAY_CREATE);

    Ov_Value_List similar = List_Of({Ov_Value_Of(moved), Ov_Value_Of(recolored), Ov_Value_Of(placed), Ov_Value_Of(labelled),
                                     Ov_Value_Of(nowhere)});
    testing::internal::CaptureStdout();
    change_records_for_similar(event, Ov_No_Value, layer, map, similar);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    ASSERT_EQ(similar.Length(), 5);
    EXPECT_EQ(Records(similar.Get_Nth(0)), "from which for <square> around <window>; Change <which> to <square>; ");
    EXPECT_EQ(Records(similar.Get_Nth(1)), "from how for 7 around <window>; Change <how> to 7; ");
    // A place is explained by alignments, never changed as a value.
    EXPECT_EQ(Records(similar.Get_Nth(2)),
              "from how for " + Printed(place) + " around <window>; ");
    EXPECT_EQ(Records(similar.Get_Nth(3)), "");
    EXPECT_EQ(Records(similar.Get_Nth(4)), "");
    // The actions keep what they held.
    EXPECT_EQ(moved.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(which));
}

TEST_F(Similar_Test, TheMatchingActionGivesTheValueAndTheMapTheObject)
{
    Ov_Object image = Named("image");
    window.Add_Part(image);
    map.Set(square, image);
    Ov_Object how = Proposing("how");
    Ov_Object matching = Made(Change_Property_Action);
    matching.Set(Ov_VALUE, 9, Ov_SET_MAY_CREATE);
    Ov_Object recolored = Similar(Change_Property_Action, Ov_VALUE, Ov_Value_Of(how), 7);
    recolored.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(List_Of({Ov_Value_Of(square), Ov_Value_Of(loose)})), Ov_SET_MAY_CREATE);
    recolored.Set(MATCHING_ACTION, Ov_Value_Of(matching), Ov_SET_MAY_CREATE);

    Ov_Object which = Proposing("which");
    Ov_Object created = Similar(Create_Object_Action, Ov_OBJECT_MODIFIED, Ov_Value_Of(which), Ov_Value_Of(loose));

    Ov_Value_List similar = List_Of({Ov_Value_Of(recolored), Ov_Value_Of(created)});
    testing::internal::CaptureStdout();
    change_records_for_similar(event, Ov_No_Value, layer, map, similar);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** window set to NULL\n");
    EXPECT_EQ(Records(similar.Get_Nth(0)), "from how for 9 around <window>; Change <how> to 9; ");
    EXPECT_EQ(Records(similar.Get_Nth(1)), "from which for <loose> around " + Printed(Ov_Value(Ov_Object().To_Wrapper())) +
                                               "; Change <which> to <loose>; ");
}

// A move paired by its objects with another object's move (the deck's next card dealt
// again) and shown to another place gets, after the list for its objects, a list for its
// place, made as for a move of the object moved now: around the owner it had before. Shown
// where the old description puts that object, the place is not asked about.
TEST_F(Similar_Test, AMoveOfAnotherObjectShownElsewhereGetsTheRecordsOfItsPlace)
{
    window.Add_Part(square);
    layer.Set_Slot(square, Ov_OWNER, Ov_Value_Of(loose));  // taken out of another group, as a card out of its deck
    Ov_Value old_place = Ov_Value(Ov_Inter_Location(false, Ov_Object(), 10, 20, 30, 40).To_Wrapper());
    Ov_Value other_place = Ov_Value(Ov_Inter_Location(false, Ov_Object(), 110, 20, 30, 40).To_Wrapper());
    for (const Ov_Value& shown : {old_place, other_place}) {
        Ov_Object which = Proposing("which");
        Ov_Object where = Proposing("where");
        where.Set(Ov_VALUE, old_place, Ov_SET_MAY_CREATE);
        Ov_Object moved = Similar(Move_Grow_Action, Ov_OBJECT_MODIFIED, Ov_Value_Of(which), Ov_No_Value);
        moved.Set(Ov_VALUE, Ov_Value_Of(where), Ov_SET_MAY_CREATE);
        Ov_Object matching = Made(Move_Grow_Action);
        matching.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(square), Ov_SET_MAY_CREATE)
            .Set(Ov_VALUE, shown, Ov_SET_MAY_CREATE);
        moved.Set(MATCHING_ACTION, Ov_Value_Of(matching), Ov_SET_MAY_CREATE);

        Ov_Value_List similar = List_Of({Ov_Value_Of(moved)});
        change_records_for_similar(event, Ov_No_Value, layer, map, similar);
        const bool elsewhere = shown == other_place;
        ASSERT_EQ(similar.Length(), elsewhere ? 2 : 1) << Printed(shown);
        EXPECT_EQ(Records(similar.Get_Nth(0)), "from which for <square> around <window>; Change <which> to <square>; ");
        if (elsewhere) {
            EXPECT_EQ(Records(similar.Get_Nth(1)), "from where for " + Printed(other_place) + " around <loose>; ");
        }
        EXPECT_EQ(moved.Get(Ov_VALUE), Ov_Value_Of(where));
    }
}

}  // namespace
