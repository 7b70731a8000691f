// The difference and leaf records: their printed forms, the handle family's texts, equality
// by identity, copies without users, and the Context each keeps to itself.

#include <functional>
#include <string>
#include <vector>

#include "Context_Test.h"
#include "behaviour_data/Align_Leaf.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "behaviour_data/Value_Leaf.h"

namespace {

using namespace behaviour_test;

// Each test gets its own fixture, so what a test adds to context or to these objects does not
// reach the next test. The objects are told apart in the expected texts by the names given to them
// here.
class Record_Test : public Context_Test {
public:
    Record_Test()
    {
        // The printed records must spell this key as the tests do, so the name given here has to
        // match the one passed to Key_Text and Key_Holder.
        Name_Key_For_Test(Ov_LEFT, "LEFT");
        action = Named("action");
        action.Add(Ov_VALUE, 5);
        description = Description("description");
        other = Named("other");
    }

    // The key as slot errors name it: "<VALUE[n]>".
    static std::string Key_Text(const char* name, Ov_Slot_Key key)
    {
        // The number is taken from the key itself, so the expected texts hold whatever value the
        // key has: a key of 7 named LEFT would give "<LEFT[7]>".
        return "<" + std::string(name) + "[" + std::to_string(key) + "]>";
    }

    // An empty list that exists, unlike a handle made without arguments. It prints as "LIST(0) []"
    // in the Select case below.
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Ov_Object action, description, other;
};

TEST_F(Record_Test, RecordsPrintTheirFields)
{
    Key_Holder left("LEFT", Ov_LEFT);
    // The nodes go on a copy. The later Change case made from context itself expects nothing
    // between its bars, so context must stay without them.
    Context with_slots = context;
    with_slots.Add_Action_Node(action, Ov_VALUE);
    // This node lies between the other two but has no part in the expected Change text, which
    // names only the objects of the other two nodes, the last added first: description, then
    // action.
    with_slots.Add_List_Node(List_Of({1}), 0);
    with_slots.Add_Object_Node(description, Ov_VALUE);
    std::string left_key = Key_Text("LEFT", Ov_LEFT);
    // The record is built inside the callable, so it is made and printed only when the loop at the
    // end runs the case.
    struct Print_Case {
        std::function<std::string()> print;
        std::string printed;
    };
    // The lambdas capture by reference, so the locals above must live until the loop is done. The
    // texts leave out the boolean argument, as the Fetch_Leaf case with true shows, and Fetch_Leaf
    // prints its key before its object where Object_Leaf prints the object first.
    const std::vector<Print_Case> cases = {
        {[&] { return Printed(Value_Leaf(context, none, none, false, action, Ov_VALUE, 5)); },
         "{ leaf <action> " + Key_Text("VALUE", Ov_VALUE) + " 5 }"},
        {[&] { return Printed(Object_Leaf(context, none, none, false, action, Ov_VALUE, other, left)); },
         "{ leaf <action> " + Key_Text("VALUE", Ov_VALUE) + " <other> " + left_key + " }"},
        {[&] { return Printed(Align_Leaf(context, none, none, false, Connect(other, none, none, true), action)); },
         "{ leaf [connect] <action> }"},
        {[&] { return Printed(Fetch_Leaf(context, none, none, true, action, other, left)); },
         "{ leaf <action> " + left_key + " <other> }"},
        {[&] { return Printed(Replace(context, 1, 2)); }, "{ replace 1 to 2 }"},
        {[&] { return Printed(Branch(context, 0, List_Of({2, 1}))); }, "{ branch 0 to LIST(2) [2, 1] }"},
        {[&] { return Printed(Change(with_slots, 1, 2, false)); }, "{ change 1 to 2 | <description>, <action> | }"},
        {[&] { return Printed(Change(context, 1, 2, true)); }, "{ change 1 to 2 |  | }"},
        {[&] { return Printed(Select(context, description, List_Of({Ov_Value(other.To_Wrapper())}), action, other)); },
         "{ select <action> to <other> from LIST(1) [<other>] }"},
        {[&] {
             // Given lists instead of lone objects, Select prints both sides as lists, even with
             // one item in each.
             return Printed(Select(context, description, none, List_Of({Ov_Value(action.To_Wrapper())}),
                                   List_Of({Ov_Value(other.To_Wrapper())})));
         },
         "{ select LIST(1) [<action>] to LIST(1) [<other>] from LIST(0) [] }"},
        {[] { return Printed(Replace()) + Printed(Change()) + Printed(Branch()) + Printed(Select()); },
         "(Replace)NULL(Change)NULL(Branch)NULL(Select)NULL"},
        {[] { return Printed(Value_Leaf()) + Printed(Object_Leaf()) + Printed(Align_Leaf()) + Printed(Fetch_Leaf()); },
         "(Value_Leaf)NULL(Object_Leaf)NULL(Align_Leaf)NULL(Fetch_Leaf)NULL"},
    };
    for (const Print_Case& print : cases)
        EXPECT_EQ(print.print(), print.printed);
}

TEST_F(Record_Test, RecordsAreEqualOnlyToThemselves)
{
    // Both records get the same arguments, so only identity can tell them apart.
    Change first(context, 1, 2, false);
    Change second(context, 1, 2, false);
    Ov_Value first_value(first.To_Wrapper());
    EXPECT_NE(first_value, Ov_Value(second.To_Wrapper()));
    EXPECT_EQ(first_value, Ov_Value(first.To_Wrapper()));
    EXPECT_TRUE(Change::Holds_Type(first_value));
    EXPECT_FALSE(Replace::Holds_Type(first_value));
    // Going through a value and back must lead to the same data, not to an equal copy.
    EXPECT_EQ(Change(first_value).Get_Data(), first.Get_Data());
    EXPECT_EQ(Change::Type_Tag(), Change_Data::Type_Tag());
}

TEST_F(Record_Test, TheHandleFamilyRefusesAnotherType)
{
    Ov_Value replace(Replace(context, 1, 2).To_Wrapper());
    // Making a handle from a value of another type is fatal, and the message ends with the value's
    // printed form. The Narrow message below has no such text.
    EXPECT_OV_FATAL(Object_Leaf{replace}, ov_test::Fatal_Text_After(
                                              "** Tried to set a Object_Leaf with a non Object_Leaf wrapper: "
                                              "{ replace 1 to 2 }\n"));
    EXPECT_OV_FATAL(Align_Leaf::Narrow(replace.Payload_Wrapper()->Add_Reference()),
                    ov_test::Fatal_Text("** Tried to set a Align_Leaf with a non Align_Leaf wrapper."));
    // Asking for the data is the mild way to test a type: a mismatch gives null instead of a fatal
    // error.
    EXPECT_EQ(Value_Leaf_Data::Data_Of(replace.Payload_Wrapper()), nullptr);
    Branch from_zero;
    from_zero = Ov_Zero_Constant;
    EXPECT_FALSE(from_zero.Is_Valid());
}

TEST_F(Record_Test, LeavesGainUsersInPlaceAndCopiesStartWithout)
{
    Value_Leaf leaf(context, none, none, false, action, Ov_VALUE, 5);
    // A second handle on the same data. Reading through it later shows that the users were added
    // in place.
    Value_Leaf holder = leaf;
    leaf.Add_Used_Object(description);
    // Adding the same object again is not filtered out: the list counts it twice.
    leaf.Add_Used_Object(description);
    EXPECT_EQ(Printed(holder.Get_Used()), "LIST(2) [<description>, <description>]");

    Value_Leaf copy = holder;
    // Until this call copy shares its data with leaf. Afterwards it has data of its own with an
    // empty user list, while leaf keeps its two users and the action and Context data remain
    // common to both.
    copy.Unshared_Data();
    EXPECT_NE(copy.Get_Data(), leaf.Get_Data());
    EXPECT_EQ(Printed(copy.Get_Used()), "LIST(0) []");
    EXPECT_EQ(leaf.Get_Used().Length(), 2);
    EXPECT_EQ(copy.Action_Object(), action);
    EXPECT_EQ(copy.Get_Context().Get_Data(), leaf.Get_Context().Get_Data());
}

TEST_F(Record_Test, ANoteReachesOnlyTheLeafsOwnContext)
{
    Replace record(context, 1, 2);
    Fetch_Leaf leaf(context, none, none, false, action, other, Key_Holder());
    Fetch_Leaf holder = leaf;
    // The note must show through holder, which shares the leaf's data, but neither in record nor
    // in context, although both records were made from that same context.
    leaf.Note_Value(9);
    EXPECT_EQ(Printed(holder.Get_Context().Noted_Values()), "LIST(1) [9]");
    // Without a note there is no list at all, so validity is tested here rather than a length of
    // 0.
    EXPECT_FALSE(record.Get_Context().Noted_Values().Is_Valid());
    EXPECT_FALSE(context.Noted_Values().Is_Valid());

    // A record's Context stays as it was when the Context it came from moves on.
    context.Add_Fork_Node();
    context.Forbid_Object(other);
    EXPECT_EQ(record.Get_Context().Current_Node(), Ov_Object());
    EXPECT_FALSE(record.Get_Context().Is_Forbidden(other));
}

}  // namespace
