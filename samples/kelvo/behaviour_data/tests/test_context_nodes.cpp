// Context node chains: the node kinds made at start-up with their slots and methods, values
// stored through a chain into copies of the containers, the shape of chains that branch,
// and what a chain's first node does without a sink.

#include <string>
#include <utility>
#include <vector>

#include "Context_Test.h"
#include "Object_Count.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"

namespace {

using namespace behaviour_test;

using Node_Kind_Test = Context_Test;

// One row of expectations for a node kind. The kind is held by address, so a row reads the global
// object itself, and the slot values and method names are kept as the text they print as.
struct Kind_Row {
    Ov_Object* kind;
    const char* name;
    // Only the slots a kind has beyond the ones shared through Context_Object belong here, each
    // with the text its first value prints as.
    std::vector<std::pair<Ov_Slot_Key, const char*>> extra_slots;
    const char* store;
    const char* fetch;
    const char* test;
};

// The kinds, their own slots with their first values, and the methods of each.
std::vector<Kind_Row> Kind_Table()
{
    // A kind without a store or fetch of its own names the shared no_store or no_fetch, as
    // Branch_Context and Append_Context do, and non_object_test stands in the same way for a
    // missing test. The expected texts are exact: a slot holding no object prints "(NULL)", one
    // holding no value prints "NONE (No value)".
    return {
        {&Assemble_Node, "Assemble_Node", {{Ov_OPERATES_ON, "(NULL)"}, {Ov_VALUE, "LIST(0) []"}, {CHECK_MATCH, "1"}},
         "assemble_store", "assemble_fetch", "non_object_test"},
        {&Fork_Node, "Fork_Node", {{Ov_OPERATES_ON, "(NULL)"}, {Ov_VALUE, "NONE (No value)"}}, "fork_store", "fork_fetch",
         "non_object_test"},
        {&Replicate_Node,
         "Replicate_Node",
         {{CONTEXT, "NONE (No value)"}, {Ov_OPERATES_ON, "(NULL)"}, {PREDICATES, "LIST(0) []"}, {EXAMPLES, "NONE (No value)"},
          {NUM_BRANCHES, "0"}},
         "replicate_store", "replicate_fetch", "replicate_test"},
        {&Catch_Node, "Catch_Node", {{Ov_OPERATES_ON, "(NULL)"}}, "catch_store", "catch_fetch", "catch_test"},
        {&Action_Context, "Action_Context", {{Ov_OPERATES_ON, "(NULL)"}, {Ov_VALUE, "0"}},
         "action_context_store", "action_context_fetch", "action_context_test"},
        {&Branch_Context,
         "Branch_Context",
         {{Ov_OPERATES_ON, "(NULL)"}, {PREDICATES, "LIST(0) []"}, {EXAMPLES, "LIST(0) []"},
          {NEW_PREDS, "LIST(0) []"}},
         "no_store", "branch_context_fetch", "non_object_test"},
        {&Select_Context,
         "Select_Context",
         {{Ov_OPERATES_ON, "(NULL)"}, {PREDICATES, "LIST(0) []"}, {EXAMPLES, "LIST(0) []"},
          {NEW_PREDS, "LIST(0) []"}},
         "select_context_store", "select_context_fetch", "non_object_test"},
        {&Object_Context, "Object_Context", {{CONTEXT, "NONE (No value)"}, {Ov_OPERATES_ON, "(NULL)"}, {Ov_VALUE, "0"}},
         "object_context_store", "object_context_fetch", "object_context_test"},
        {&Connect_Context,
         "Connect_Context",
         {{Ov_OPERATES_ON, "(NULL)"}, {Ov_VALUE, "0"}, {Ov_OLD_VALUE, "(NULL)"}},
         "connect_context_store", "connect_context_fetch", "non_object_test"},
        {&List_Context, "List_Context", {{Ov_OPERATES_ON, "LIST(0) []"}, {Ov_VALUE, "0"}, {Ov_OLD_VALUE, "(NULL)"}},
         "list_context_store", "list_context_fetch", "non_object_test"},
        {&Insert_Context,
         "Insert_Context",
         {{Ov_OPERATES_ON, "LIST(0) []"}, {Ov_VALUE, "0"}, {Ov_OLD_VALUE, "(NULL)"}},
         "insert_context_store", "insert_context_fetch", "non_object_test"},
        {&Add_Context, "Add_Context", {{Ov_OPERATES_ON, "LIST(0) []"}, {Ov_VALUE, "NONE (No value)"}}, "add_context_store",
         "add_context_fetch", "non_object_test"},
        {&Append_Context, "Append_Context", {{Ov_OPERATES_ON, "LIST(0) []"}, {Ov_OLD_VALUE, "(NULL)"}},
         "append_context_store", "no_fetch", "non_object_test"},
    };
}

// Every kind's slots and methods, printed one kind a line.
std::string Kinds_Printed()
{
    std::string text;
    for (const Kind_Row& row : Kind_Table()) {
        // The kind is read through the row's pointer on each call, so the text shows the globals
        // as they are now, including after they were cleaned up and made again.
        const Ov_Object& kind = *row.kind;
        text += Printed(kind) + ":";
        // The slots common to the kinds come first and the row's own follow. The row's expected
        // texts are not used here, because this text is only compared with another run of the same
        // function.
        for (Ov_Slot_Key key : {STORE_METHOD, FETCH_METHOD, TEST_METHOD, STORE_COPIED, SINK, SOURCES, BRANCH, NEW_BRANCH})
            text += " " + Printed(kind.Get(key));
        for (const auto& [key, expected] : row.extra_slots)
            text += " " + Printed(kind.Get(key));
        text += "\n";
    }
    return text;
}

TEST_F(Node_Kind_Test, EachKindHasItsSlotsAndMethods)
{
    EXPECT_EQ(Printed(Context_Object), "<Context_Object>");
    // The shared slots are checked once on Context_Object. The loop below then checks that the
    // kinds have it as their prototype, and looks only at their methods and extra slots.
    EXPECT_EQ(Context_Object.Get_Prototype(), ROOT);
    EXPECT_EQ(Slot_Text(Context_Object, STORE_COPIED), "0");
    EXPECT_EQ(Slot_Text(Context_Object, SINK), "(NULL)");
    EXPECT_EQ(Slot_Text(Context_Object, SOURCES), "LIST(0) []");
    EXPECT_EQ(Slot_Text(Context_Object, BRANCH), "-1");
    EXPECT_EQ(Slot_Text(Context_Object, NEW_BRANCH), "-1");
    for (const Kind_Row& row : Kind_Table()) {
        SCOPED_TRACE(row.name);
        const Ov_Object& kind = *row.kind;
        EXPECT_EQ(Printed(kind), "<" + std::string(row.name) + ">");
        EXPECT_EQ(kind.Get_Prototype(), Context_Object);
        EXPECT_EQ(Slot_Text(kind, STORE_METHOD), row.store);
        EXPECT_EQ(Slot_Text(kind, FETCH_METHOD), row.fetch);
        EXPECT_EQ(Slot_Text(kind, TEST_METHOD), row.test);
        // The key is printed on failure because the trace names only the kind, not which of its
        // slots differed.
        for (const auto& [key, expected] : row.extra_slots)
            EXPECT_EQ(Slot_Text(kind, key), expected) << Printed(key);
    }
    // The slot prints as "(NULL)", just as an empty object slot does, so the text alone can't tell
    // them apart. The tag shows that this empty value is a Connect.
    EXPECT_EQ(Connect_Context.Get(Ov_OPERATES_ON).Get_Tag(), Connect::Type_Tag());
}

TEST_F(Node_Kind_Test, TheNodeMethodsAreRegisteredUnderTheirNamesAndTypes)
{
    // The tag fixes the signature a method is called with. The stores of the Assemble, Fork and
    // Replicate kinds have the type Assemble_Store_Method, while the other stores have
    // Context_Store_Method. There is no branch_context_store and no append_context_fetch, since
    // those kinds use no_store and no_fetch.
    const std::vector<std::pair<const char*, Ov_ID_Tag>> methods = {
        {"no_store", Context_Store_Method::Type_Tag()},
        {"no_fetch", Context_Fetch_Method::Type_Tag()},
        {"non_object_test", Context_Test_Method::Type_Tag()},
        {"assemble_store", Assemble_Store_Method::Type_Tag()},
        {"assemble_fetch", Context_Fetch_Method::Type_Tag()},
        {"fork_store", Assemble_Store_Method::Type_Tag()},
        {"fork_fetch", Context_Fetch_Method::Type_Tag()},
        {"replicate_store", Assemble_Store_Method::Type_Tag()},
        {"replicate_fetch", Context_Fetch_Method::Type_Tag()},
        {"replicate_test", Context_Test_Method::Type_Tag()},
        {"catch_store", Context_Store_Method::Type_Tag()},
        {"catch_fetch", Context_Fetch_Method::Type_Tag()},
        {"catch_test", Context_Test_Method::Type_Tag()},
        {"action_context_store", Context_Store_Method::Type_Tag()},
        {"action_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"action_context_test", Context_Test_Method::Type_Tag()},
        {"branch_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"select_context_store", Context_Store_Method::Type_Tag()},
        {"select_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"object_context_store", Context_Store_Method::Type_Tag()},
        {"object_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"object_context_test", Context_Test_Method::Type_Tag()},
        {"connect_context_store", Context_Store_Method::Type_Tag()},
        {"connect_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"list_context_store", Context_Store_Method::Type_Tag()},
        {"list_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"insert_context_store", Context_Store_Method::Type_Tag()},
        {"insert_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"add_context_store", Context_Store_Method::Type_Tag()},
        {"add_context_fetch", Context_Fetch_Method::Type_Tag()},
        {"append_context_store", Context_Store_Method::Type_Tag()},
    };
    // Guards the table itself: a row added or lost by accident fails here, so this number has to
    // change together with the list.
    EXPECT_EQ(methods.size(), 31u);
    for (const auto& [name, tag] : methods) {
        // dynamic_cast gives null when the item found is not a method wrapper. The ASSERT then
        // leaves the test before the pointer is used on the next line.
        auto* method = dynamic_cast<Ov_Method_Wrapper*>(Ov_Item_With_Debug_Name(name));
        ASSERT_NE(method, nullptr) << name;
        EXPECT_EQ(method->Get_Tag(), tag) << name;
    }
}

TEST_F(Node_Kind_Test, StartingAgainAfterTheCleanUpGivesTheSameKinds)
{
    std::string first = Kinds_Printed();
    // This call comes while the kinds still exist, and must leave their slots and methods printing
    // as before.
    Init_Context_Nodes();
    EXPECT_EQ(Kinds_Printed(), first);
    Cleanup_Context_Nodes();
    // After the clean-up the global handles remain but no longer refer to a live object, which
    // Is_Valid reports.
    EXPECT_FALSE(Context_Object.Is_Valid());
    EXPECT_FALSE(Catch_Node.Is_Valid());
    // Has to come last: it makes the kinds again, so the test ends with them in place, as it found
    // them.
    Init_Context_Nodes();
    EXPECT_EQ(Kinds_Printed(), first);
}

// An action whose VALUE holds a list, and a chain whose root is that slot.
class Store_Test : public Context_Test {
public:
    Store_Test()
    {
        // The slot must be filled before the list is taken from it, and the action's node is added
        // last, so each test starts with a chain of one node that stores into VALUE.
        action = Named("action");
        action.Add(Ov_VALUE, List_Value({1, 2, 3}));
        held = Ov_Value_List(action.Get(Ov_VALUE));
        context.Add_Action_Node(action, Ov_VALUE);
    }

    std::string Action_Value() const { return Slot_Text(action, Ov_VALUE); }

    Ov_Object action;
    // The list as it was before any store. Tests build nodes on it and then compare it again, to
    // show that a store worked on a copy.
    Ov_Value_List held;
};

TEST_F(Store_Test, AnItemStoredGoesIntoACopyOfTheListAndTheCopyIntoTheAction)
{
    // Items count from 0, so this node stands for the 2 in [1, 2, 3]. Storing 9 makes the copy [1,
    // 9, 3], which the node passes to its sink, the action's node, and that one puts it in VALUE.
    context.Add_List_Node(held, 1);
    EXPECT_TRUE(context.Store_Into_Current_Node(9));
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 9, 3]");
    EXPECT_EQ(Printed(held), "LIST(3) [1, 2, 3]");
    // The node's method is called directly because Fetch_From_Current_Node returns an object, and
    // would give the null object for the number 9.
    Context_Fetch_Method fetch = context.Current_Node().Get(FETCH_METHOD);
    Ov_Object node = context.Current_Node();
    EXPECT_EQ(Printed(fetch(node)), "9");
}

TEST_F(Store_Test, AFetchedValueThatIsNoObjectReadsAsTheNullObject)
{
    Ov_Object item = Named("item");
    for (const Ov_Value& stored : {Ov_Value(5), Ov_Value("text"), List_Value({1})}) {
        // Each pass works on its own copy of the Context, so the node it adds does not move the
        // fixture's context, which still ends at the action's node after the loop.
        Context at(context);
        at.Add_List_Node(held, 1);
        ASSERT_TRUE(at.Store_Into_Current_Node(stored));
        EXPECT_EQ(at.Fetch_From_Current_Node(), Ov_Object()) << Printed(stored);
    }
    context.Add_List_Node(held, 1);
    // The same store with a wrapped object gives that object back, so the null results above come
    // from the kind of value and not from a failed store.
    ASSERT_TRUE(context.Store_Into_Current_Node(Ov_Value(item.To_Wrapper())));
    EXPECT_EQ(context.Fetch_From_Current_Node(), item);
}

TEST_F(Store_Test, ListNodesReplaceAppendOrAddTheirItem)
{
    struct List_Case {
        const char* what;
        // A pointer to the member that adds the node, so one loop can drive both kinds. Both
        // members take the list and an item number.
        void (Context::*add)(const Ov_Value_List&, std::int32_t);
        std::vector<int> values;
        const char* after_first;
        const char* after_second;
    };
    // Each node stores 7, then 8.
    const std::vector<List_Case> cases = {
        {"List_Context replaces item 1", &Context::Add_List_Node, {7, 8}, "LIST(3) [1, 7, 3]", "LIST(3) [1, 8, 3]"},
        {"Insert_Context appends once, then replaces that item", &Context::Add_Insert_Node, {7, 8},
         "LIST(4) [1, 2, 3, 7]", "LIST(4) [1, 2, 3, 8]"},
    };
    // The item number 1 picks the place for List_Context, but Insert_Context puts 7 at the end,
    // after the 3. Its second store then replaces the 7 with 8, so the list stays at four items
    // instead of growing to five.
    for (const List_Case& list_case : cases) {
        SCOPED_TRACE(list_case.what);
        action.Set(Ov_VALUE, List_Value({1, 2, 3}));
        // A fresh chain is needed for each case, because a node remembers what it has stored. The
        // list is set before this, as the new node is built on the list the action holds at that
        // moment.
        context = Context(event, Ov_No_Value, layer);
        context.Add_Action_Node(action, Ov_VALUE);
        (context.*list_case.add)(Ov_Value_List(action.Get(Ov_VALUE)), 1);
        EXPECT_TRUE(context.Store_Into_Current_Node(list_case.values[0]));
        EXPECT_EQ(Action_Value(), list_case.after_first);
        EXPECT_TRUE(context.Store_Into_Current_Node(list_case.values[1]));
        EXPECT_EQ(Action_Value(), list_case.after_second);
    }

    // Add_Context replaces the item equal to the value it was made with, then the value it
    // stored last; without such an item it appends.
    action.Set(Ov_VALUE, List_Value({1, 5, 3}));
    context = Context(event, Ov_No_Value, layer);
    context.Add_Action_Node(action, Ov_VALUE);
    // The node looks for 5, which is item 1 of [1, 5, 3], so 9 takes its place. From then on it
    // looks for 9, which is why the 4 lands in the same place.
    context.Add_Add_Node(5, Ov_Value_List(action.Get(Ov_VALUE)));
    EXPECT_TRUE(context.Store_Into_Current_Node(9));
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 9, 3]");
    EXPECT_TRUE(context.Store_Into_Current_Node(4));
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 4, 3]");
    action.Set(Ov_VALUE, List_Value({1, 3}));
    context = Context(event, Ov_No_Value, layer);
    context.Add_Action_Node(action, Ov_VALUE);
    // [1, 3] holds no 5, so the 9 is added at the end.
    context.Add_Add_Node(5, Ov_Value_List(action.Get(Ov_VALUE)));
    EXPECT_TRUE(context.Store_Into_Current_Node(9));
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 3, 9]");

    // Append_Context appends every item of the value.
    action.Set(Ov_VALUE, List_Value({1}));
    context = Context(event, Ov_No_Value, layer);
    context.Add_Action_Node(action, Ov_VALUE);
    context.Add_Append_Node(Ov_Value_List(action.Get(Ov_VALUE)));
    // The value is itself a list and its items are joined on one by one: [1] with [2, 3] becomes
    // [1, 2, 3], not a list with a list inside.
    EXPECT_TRUE(context.Store_Into_Current_Node(List_Value({2, 3})));
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 2, 3]");
}

TEST_F(Store_Test, AnObjectNodeStoresIntoACopyOfItsDescription)
{
    Ov_Object description = Description("description");
    description.Add(Ov_VALUE, 1);
    action.Set(Ov_VALUE, description);
    context.Add_Object_Node(description, Ov_VALUE);
    Ov_Object node = context.Current_Node();
    EXPECT_TRUE(context.Store_Into_Current_Node(4));

    Ov_Object copy(action.Get(Ov_VALUE));
    // The first store puts a new object in the action's slot. The copy is still an instance of
    // Description_Command and holds 4, while the original keeps its 1.
    EXPECT_NE(copy, description);
    EXPECT_TRUE(copy.Is_Instance_Of(Description_Command));
    EXPECT_EQ(Slot_Text(copy, Ov_VALUE), "4");
    EXPECT_EQ(Slot_Text(description, Ov_VALUE), "1");
    // The node is moved on to the copy as well. Without that, a later store or test through it
    // would still refer to the original description.
    EXPECT_EQ(Ov_Object(node.Get(Ov_OPERATES_ON)), copy);

    // A second store finds the copy through the action and changes it in place.
    EXPECT_TRUE(context.Store_Into_Current_Node(5));
    EXPECT_EQ(Ov_Object(action.Get(Ov_VALUE)), copy);
    EXPECT_EQ(Slot_Text(copy, Ov_VALUE), "5");
    // The test follows what the node operates on now, so after a store the copy matches and the
    // description the node was made with does not.
    EXPECT_TRUE(context.Test_Current_Node(copy));
    EXPECT_FALSE(context.Test_Current_Node(description));
}

TEST_F(Store_Test, AnObjectNodeWithoutADescriptionStoresNothing)
{
    // Copying no object would give the root object, whose slot would then change.
    context.Add_Object_Node(Ov_Object(), Ov_VALUE);
    // The refusal must come before anything is changed: the store returns false, ROOT gets no
    // VALUE slot of its own, and the action keeps its list.
    EXPECT_FALSE(context.Store_Into_Current_Node(4));
    EXPECT_EQ(ROOT.Get_Slot_Locale(Ov_VALUE), Ov_Object());
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 2, 3]");
}

TEST_F(Store_Test, AConnectNodeChangesAPrivateCopyOfTheConnect)
{
    Ov_Object guide = Named("guide");
    Connect connect(guide, List_Of({1}), List_Of({2}), false);
    action.Set(Ov_VALUE, connect.To_Value());
    context.Add_Connect_Node(connect, 1);
    // Part 1 is the guide points, so [1] becomes [3, 4] while the object points stay [2]. The
    // Connect the node was made with keeps its [1].
    EXPECT_TRUE(context.Store_Into_Current_Node(List_Value({3, 4})));

    Connect stored(action.Get(Ov_VALUE));
    EXPECT_FALSE(stored == connect);
    EXPECT_EQ(Printed(stored.Get_Guide_Points()), "LIST(2) [3, 4]");
    EXPECT_EQ(Printed(stored.Get_Object_Points()), "LIST(1) [2]");
    EXPECT_EQ(Printed(connect.Get_Guide_Points()), "LIST(1) [1]");
    Context_Fetch_Method fetch = context.Current_Node().Get(FETCH_METHOD);
    Ov_Object node = context.Current_Node();
    EXPECT_EQ(Printed(fetch(node)), "LIST(2) [3, 4]");

    // The Connect node's part 3 is the directional flag; a part past 3 changes nothing.
    context = Context(event, Ov_No_Value, layer);
    context.Add_Action_Node(action, Ov_VALUE);
    // This chain is built on the Connect stored above, so stored is now the original that must
    // stay unchanged: the flag is true in the action's value and still false in stored.
    context.Add_Connect_Node(stored, 3);
    EXPECT_TRUE(context.Store_Into_Current_Node(true));
    EXPECT_TRUE(Connect(action.Get(Ov_VALUE)).Get_Ignore_Directional());
    EXPECT_FALSE(stored.Get_Ignore_Directional());
}

// An Assemble_Node or Fork_Node after the action's node, with two List_Context sources.
class Branching_Test : public Store_Test {
public:
    // Takes the member that adds the join, so the same shape serves both kinds. The join is added
    // to the fixture's context before the copies are made. That way left and right share it as
    // their sink, and each then adds a source of its own, on item 0 and item 2.
    void Branch_At(void (Context::*add_join)())
    {
        (context.*add_join)();
        join = context.Current_Node();
        left = context;
        right = context;
        left.Add_List_Node(held, 0);
        right.Add_List_Node(held, 2);
    }

    // A handle on the shared node. It counts as a holder from outside, so a test that wants the
    // chain destroyed has to clear it too.
    Ov_Object join;
    Context left;
    Context right;
};

TEST_F(Branching_Test, AnAssembleNodePassesOnOnceEverySourceStored)
{
    Branch_At(&Context::Add_Assemble_Node);
    EXPECT_TRUE(left.Store_Into_Current_Node(7));
    // Storing twice from one source does not count as two sources: the join still waits for right,
    // and the action keeps [1, 2, 3]. When right stores 9, the result has left's latest value, 8,
    // at item 0 and 9 at item 2.
    EXPECT_TRUE(left.Store_Into_Current_Node(8));
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 2, 3]");
    EXPECT_TRUE(right.Store_Into_Current_Node(9));
    EXPECT_EQ(Action_Value(), "LIST(3) [8, 2, 9]");
    // The join's VALUE lists the nodes that have stored, in the order they first did so, with left
    // there once despite its two stores.
    EXPECT_EQ(Slot_Text(join, Ov_VALUE), "LIST(2) [" + Printed(left.Current_Node()) + ", " +
                                             Printed(right.Current_Node()) + "]");
}

TEST_F(Branching_Test, AForkNodeRefusesASecondSource)
{
    Branch_At(&Context::Add_Fork_Node);
    EXPECT_TRUE(left.Store_Into_Current_Node(7));
    EXPECT_EQ(Action_Value(), "LIST(3) [7, 2, 3]");
    // The first source to store claims the fork. The other is refused with false and changes
    // nothing, while the first may go on storing, as the 8 below shows.
    EXPECT_FALSE(right.Store_Into_Current_Node(9));
    EXPECT_EQ(Action_Value(), "LIST(3) [7, 2, 3]");
    EXPECT_TRUE(left.Store_Into_Current_Node(8));
    EXPECT_EQ(Action_Value(), "LIST(3) [8, 2, 3]");
}

TEST_F(Branching_Test, DroppingEmptyNodesStopsAtTheBranch)
{
    Branch_At(&Context::Add_Assemble_Node);
    Ov_Object first_left = left.Current_Node();
    left.Add_List_Node(held, 1);
    Ov_Object second_left = left.Current_Node();
    // A second Context at the same node, kept to show that dropping nodes moves left alone.
    Context before = left;

    // Starting from the newest node, the drop removes second_left and then first_left. It stops at
    // the join, which still has right's node as a source.
    left.Drop_Empty_Nodes();
    EXPECT_EQ(left.Current_Node(), join);
    EXPECT_FALSE(first_left.Is_Valid());
    EXPECT_FALSE(second_left.Is_Valid());
    // A dropped node is taken out of its sink's sources, so the join no longer waits for it. This
    // differs from an abandoned node, whose place is kept.
    EXPECT_EQ(Slot_Text(join, SOURCES), "LIST(1) [" + Printed(right.Current_Node()) + "]");
    // The node is destroyed by now, so the data pointers are compared to show that before still
    // refers to the one it had.
    EXPECT_EQ(before.Get_Data()->current_node.Get_Data(), second_left.Get_Data());

    // The chain's first node is never dropped.
    Context alone(event, Ov_No_Value, layer);
    alone.Add_Action_Node(action, Ov_VALUE);
    Ov_Object root = alone.Current_Node();
    alone.Drop_Empty_Nodes();
    EXPECT_EQ(alone.Current_Node(), root);
    EXPECT_TRUE(root.Is_Valid());
}

// Nodes hold one another both ways (a node its sink, the sink its sources, a node the Context
// it was made in): a chain whose Contexts are gone holds itself. Dropping the abandoned nodes
// destroys what no holder outside reaches, keeps every chain a Context still holds, and keeps
// the place of a source that went, so that the Assemble_Node still waits for it.
TEST_F(Branching_Test, ChainsNoContextHoldsAnyMoreAreDestroyedAndTheirPlacesKept)
{
    Branch_At(&Context::Add_Assemble_Node);
    // Taken after the branch is built, so the counts below measure only what the block adds and
    // the drop removes.
    const int nodes_held = ov_test::Count_Below(Context_Object);
    {
        // The copy stands at the join, so its first node becomes a third source there. The other
        // two nodes hang behind that one, and no Context refers to the three once the block ends.
        Context gone = context;
        gone.Add_List_Node(held, 1);
        gone.Add_Object_Node(Description("described"), Ov_VALUE);
        gone.Add_List_Node(held, 2);
    }
    EXPECT_EQ(ov_test::Count_Below(Context_Object), nodes_held + 3) << "the gone Context's nodes hold themselves";
    EXPECT_EQ(Drop_Abandoned_Nodes(), 3);
    EXPECT_EQ(ov_test::Count_Below(Context_Object), nodes_held);
    EXPECT_TRUE(left.Current_Node().Is_Valid() && right.Current_Node().Is_Valid());
    // Two sources are left but three places are counted: left, right and the one that went. The
    // second drop returning 0 shows that the kept place is not taken for a node.
    EXPECT_EQ(Ov_Value_List(join.Get(SOURCES)).Length(), 3);
    EXPECT_EQ(Drop_Abandoned_Nodes(), 0);

    // The join still counts the source that went: the two left store, and it waits.
    EXPECT_TRUE(left.Store_Into_Current_Node(7));
    EXPECT_TRUE(right.Store_Into_Current_Node(9));
    EXPECT_EQ(Action_Value(), "LIST(3) [1, 2, 3]");

    // Once every Context lets go, the whole chain goes, the Assemble_Node's record of the
    // sources that stored with it.
    context = Context();
    left = Context();
    right = Context();
    join = Ov_Object();
    EXPECT_EQ(Drop_Abandoned_Nodes(), 4);
    // The 13 rows of Kind_Table and Context_Object itself make up the 14.
    EXPECT_EQ(ov_test::Count_Below(Context_Object), 14) << "the kinds alone";
}

TEST_F(Store_Test, TheSizeCountsSlotNodesNotOnAlignments)
{
    Ov_Object align = Align_Command.Create("align");
    made.Add(Ov_Value(align.To_Wrapper()));
    context.Add_Object_Node(align, Ov_VALUE);
    context.Add_List_Node(held, 0);
    // The chain has three nodes here, the action's, the alignment's and the list's, yet the size
    // is 2, so size is not simply the number of nodes. An object node on a description then raises
    // it by 2, to 4.
    EXPECT_EQ(context.Context_Size(), 2);
    context.Add_Object_Node(Description("description"), Ov_VALUE);
    EXPECT_EQ(context.Context_Size(), 4);
}

TEST_F(Store_Test, AChainsFirstNodeHasNothingBeforeIt)
{
    // Built without Add_Action_Node, so there is no node at all yet. Store and test must give
    // false and fetch the null object instead of failing.
    Context alone(event, Ov_No_Value, layer);
    EXPECT_FALSE(alone.Store_Into_Current_Node(1));
    EXPECT_EQ(alone.Fetch_From_Current_Node(), Ov_Object());
    EXPECT_FALSE(alone.Test_Current_Node(action));

    alone.Add_List_Node(held, 0);
    // The list node is now the first of its chain and has no sink to pass the changed list to. The
    // store reports false and held keeps its items.
    EXPECT_FALSE(alone.Store_Into_Current_Node(9));
    Ov_Object first = alone.Current_Node();
    // Fetching from a sink that isn't there gives the number 0, not an object.
    EXPECT_EQ(Printed(Fetch_From_Sink(first)), "0");
    EXPECT_FALSE(alone.Test_Current_Node(action));
    EXPECT_EQ(Printed(held), "LIST(3) [1, 2, 3]");
}

}  // namespace
