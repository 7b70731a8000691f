// Setting a slot of objects by behaviour: old values kept in order, undo and redo, a slot
// an object lacks never made, an empty key holder, null objects, the stop, the ghost.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Action_Kind_Methods.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/base/Style_Naming.h"

namespace {

using namespace event_test;

// Runs the do, undo, redo, stop, restore and dialog methods of a property change directly on
// actions made by hand. The do method records the old values in the action's Ov_OLD_VALUE, and
// undo, stop and restore depend on that record, so it has to run first unless a test fills the
// slot itself. Objects, new values and old values belong together by their position in the lists,
// which is why an object that can't be changed still keeps its place.
class Change_Property_Test : public Drawn_Description_Test {
public:
    Ov_Object Change(const Ov_Value& objects, const Ov_Value& values)
    {
        Ov_Object action = Made(Change_Property_Action, "change");
        // LEFT is a slot that a rectangle has and a plain named object lacks, which the tests use
        // to tell the two cases apart. A test of another slot replaces this holder afterwards.
        action.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder("LEFT", Ov_LEFT).To_Wrapper()));
        action.Set(Ov_OBJECT_MODIFIED, objects).Set(Ov_VALUE, values);
        return action;
    }
};

TEST_F(Change_Property_Test, EachObjectGetsItsOwnOldValueBackAndAMissingSlotIsNeverMade)
{
    Ov_Object a = Rectangle_In(drawing, 1, 0, 5, 5), b = Rectangle_In(drawing, 2, 0, 5, 5);
    Ov_Object plain = Named("plain");
    // The values go by position: a takes 10, the plain object would take 20, the null object 30,
    // and b takes 40. If skipped objects did not use up their value, b would wrongly get 20.
    Ov_Object action = Change(List_Value({Ov_Value_Of(a), Ov_Value_Of(plain), Ov_Value_Of(Ov_Object()), Ov_Value_Of(b)}),
                              List_Value({10, 20, 30, 40}));
    change_prop_do_method(action);
    EXPECT_TRUE(a.Get(Ov_LEFT) == 10 && b.Get(Ov_LEFT) == 40);
    Ov_Value_List olds(action.Get(Ov_OLD_VALUE));
    // The old values have four entries as well, 1 for a and 2 for b at index 3, with no value for
    // the plain object. A shorter list would give b another object's old value on undo.
    ASSERT_EQ(olds.Length(), 4);
    EXPECT_TRUE(olds.Get_Nth(0) == 1 && olds.Get_Nth(3) == 2);
    EXPECT_FALSE(olds.Get_Nth(1).Has_Value());
    change_prop_undo_method(action);
    EXPECT_TRUE(a.Get(Ov_LEFT) == 1 && b.Get(Ov_LEFT) == 2);
    change_prop_redo_method(action);
    EXPECT_TRUE(a.Get(Ov_LEFT) == 10 && b.Get(Ov_LEFT) == 40);
    EXPECT_FALSE(plain.Get_Without_Error(Ov_LEFT).Has_Value()) << "never created, not even by redo";

    Ov_Value stopped = List_Value({Ov_Value_Of(b)});
    // Only b is stopped, so the action that comes back must return b to 2 and leave a at the 10
    // that redo gave it.
    Ov_Object back = change_prop_stop_method(action, stopped);
    ASSERT_TRUE(back.Is_Valid());
    made.Add(Ov_Value_Of(back));
    change_prop_do_method(back);
    EXPECT_TRUE(a.Get(Ov_LEFT) == 10 && b.Get(Ov_LEFT) == 2);

    Ov_Object ghost = Rectangle_In(drawing, 0, 0, 5, 5);
    // The ghost is a third rectangle that the action never named; it takes the old value recorded
    // for b, which is 2, and not the 1 recorded for a.
    change_prop_restore_method(action, b, ghost);
    EXPECT_TRUE(ghost.Get(Ov_LEFT) == 2);
}

// A single object that lacks the slot: its old value is kept as no value, which the action's
// slot can hold (the missing-slot error value ended the program, the random user's run
// drawing a widget while a learnt property change ran on it).
TEST_F(Change_Property_Test, ASingleObjectWithoutTheSlotKeepsNoOldValueAndIsLeftAlone)
{
    Ov_Object plain = Named("plain");
    Ov_Object action = Change(Ov_Value_Of(plain), 20);
    change_prop_do_method(action);
    EXPECT_FALSE(action.Get(Ov_OLD_VALUE).Has_Value());
    // Undo and redo both run with no old value recorded, and neither may take that as a reason to
    // make the slot.
    change_prop_undo_method(action);
    change_prop_redo_method(action);
    EXPECT_FALSE(plain.Get_Without_Error(Ov_LEFT).Has_Value()) << "never created";
}

TEST_F(Change_Property_Test, AnEmptyHolderOrANullObjectChangesNothing)
{
    Ov_Object a = Rectangle_In(drawing, 1, 0, 5, 5);
    Ov_Object empty = Change(Ov_Value_Of(a), 9);
    // A holder made without arguments has no key. The whole output is compared, so the message
    // must come exactly once.
    empty.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder().To_Wrapper()));
    testing::internal::CaptureStdout();
    change_prop_do_method(empty);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** NULL key in change property action\n");
    EXPECT_TRUE(a.Get(Ov_LEFT) == 1);

    Ov_Object nobody = Change(Ov_Value_Of(Ov_Object()), 9);
    change_prop_do_method(nobody);
    // Undo is run although the do method had nothing to change, since it must cope with a null
    // object too.
    change_prop_undo_method(nobody);
    EXPECT_FALSE(nobody.Get(Ov_OLD_VALUE).Has_Value());
}

TEST_F(Change_Property_Test, AnEventOfSeveralSlotsSetsTheGhostsSlotsKeyByKey)
{
    Ov_Object a = Rectangle_In(drawing, 1, 2, 5, 5), other = Rectangle_In(drawing, 0, 0, 5, 5);
    Ov_Object ghost = Rectangle_In(drawing, 0, 0, 5, 5);
    Ov_Object event = Made(Change_Property_Event, "event");
    // Here the slot is a list of plain keys and not a Key_Holder, so each object's old value must
    // itself be a list in the same order.
    event.Set(Ov_SLOT_FOR_VALUE, List_Value({int{Ov_LEFT}, int{Ov_TOP}}), Ov_SET_MAY_CREATE);
    event.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(other), Ov_Value_Of(a)}));
    // The entry for a is 7 for LEFT and 8 for TOP. The entry for the other object is the single
    // number 3, which can't be divided among two keys and leads to the message below.
    event.Set(Ov_OLD_VALUE, List_Value({3, List_Value({7, 8})}));
    change_prop_restore_method(event, a, ghost);
    EXPECT_TRUE(ghost.Get(Ov_LEFT) == 7 && ghost.Get(Ov_TOP) == 8);
    testing::internal::CaptureStdout();
    change_prop_restore_method(event, other, ghost);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** sub old value is not a list\n");
}

TEST_F(Change_Property_Test, QuestionsWordTheChangedPropertyAndItsValues)
{
    Ov_Object a = Rectangle_In(drawing, 1, 0, 5, 5);
    Ov_Object action = Change(Ov_Value_Of(a), Ov_Value(Ov_Red.To_Wrapper()));
    action.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder("FILL_STYLE", Ov_FILL_STYLE).To_Wrapper()));
    Ov_Object no_description;
    // The old fill has no value, and the question words that as " clear".
    Ov_Value unset = Ov_No_Value;
    Ov_Value red = Ov_Value(Ov_Red.To_Wrapper());
    std::vector<std::string> expected = {"The", " object", " marked with the purple", " box has", " changed", " color",
                                         " from", " clear", " to"};
    // The words for red are taken from describe_style, so this test does not depend on how a style
    // is worded.
    for (const std::string& word : Texts(describe_style(Ov_Red)))
        expected.push_back(word);
    for (const char* rest : {". Please highlight everything that the new", " value depends",
                             " on and press Learn. To replace the original", " value", " with the new", " value",
                             " press Replace."})
        expected.push_back(rest);
    EXPECT_EQ(Texts(change_prop_dialog_method(context, action, Ov_VALUE, no_description, 0, unset, red)), expected);

    // Two old objects against one new object bring out both forms: " objects" for the old ones, "
    // object" and " one," for the new.
    Ov_Value old_objects = List_Value({Ov_Value_Of(a), Ov_Value_Of(a)});
    Ov_Value new_object = Ov_Value_Of(a);
    // The slot passed decides the question: Ov_OBJECT_MODIFIED asks about which objects change,
    // while Ov_VALUE above asks about the value they get.
    EXPECT_EQ(Texts(change_prop_dialog_method(context, action, Ov_OBJECT_MODIFIED, no_description, 0, old_objects,
                                              new_object)),
              (std::vector<std::string>{"The red marked", " object", " have had", " its", " color",
                                        " changed instead of the blue marked", " objects.",
                                        " Please highlight everything that shows when to change the red marked",
                                        " object", " and press Learn. To replace the original", " objects",
                                        " with the new", " one,", " press Replace."}));
}

}  // namespace
