// Saved forms: every registered name loads into its kind, older layouts load through their
// swap objects and are converted, damaged old forms load as they are with a message,
// numeric operators and training examples are written and read, and documents that give
// anything else fail to load without ending the program.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "descriptions/Number_Op.h"
#include "descriptions/geometry/Chain.h"
#include "descriptions/geometry/Connect.h"
#include "objects/Ov_Document_Text.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace description_test;

// Test forms of the Connect and the Chain, whose own saved forms come with the
// connections: a guide item, then for a chain three more items (the points are empty).
Ov_Value load_test_connect(std::istream& stream, Ov_Load_Save_Context& context)
{
    // Only the guide is read from the stream. The points are fixed at 1 for the guide and 9 for
    // the object, so a test can see which list ended up in which slot.
    Ov_Value guide = context.Load(stream);
    Ov_Value_List guide_points = List_Of({1}), object_points = List_Of({9});
    return Connect(guide, guide_points, object_points, false).To_Value();
}
Ov_Load_Method::Wrapper load_test_connect_wrapper(load_test_connect, "load_test_connect");
Ov_Value load_test_chain(std::istream& stream, Ov_Load_Save_Context& context)
{
    // Here too only the guide is read. The three point lists hold 1, 2 and 3, so that a mix-up
    // between them would show.
    Ov_Value guide = context.Load(stream);
    return Chain(guide, List_Value({1}), List_Value({2}), List_Value({3})).To_Value();
}
Ov_Load_Method::Wrapper load_test_chain_wrapper(load_test_chain, "load_test_chain");

class Saved_Form_Test : public Description_Test {
public:
    Saved_Form_Test()
    {
        // The loaders go into the default context that the whole program shares. The fixture is
        // built anew for each test, so the same names are simply added again each time.
        Ov_Default_Load_Save_Context.Add_Loader("TEST_CONNECT", Ov_Load_Method(&load_test_connect_wrapper,
                                                                               load_test_connect));
        Ov_Default_Load_Save_Context.Add_Loader("TEST_CHAIN", Ov_Load_Method(&load_test_chain_wrapper,
                                                                             load_test_chain));
    }

    // The object a document loads to, which must not fail; what it printed goes to `out`.
    Ov_Object Loaded_Object(const std::string& text, std::string* out = nullptr)
    {
        // Starting from true means that a load which never reports its outcome counts as failed;
        // Fails starts from false for the same reason.
        bool failed = true;
        if (out)
            testing::internal::CaptureStdout();
        Ov_Value value = Loaded(text, failed);
        if (out)
            *out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(failed) << text;
        // A document that loads to something other than an object gives an invalid object, so
        // callers check Is_Valid before they read slots.
        return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
    }

    // Whether the document fails to load; its refusal, if any, goes to `refusal`.
    bool Fails(const std::string& text, std::string* refusal = nullptr)
    {
        bool failed = false;
        // Refusals are written to the standard error, while the messages about old descriptions
        // that cannot be converted go to the standard output, which Loaded_Object captures.
        testing::internal::CaptureStderr();
        Loaded(text, failed);
        std::string error = testing::internal::GetCapturedStderr();
        if (refusal)
            *refusal = error;
        return failed;
    }
};

// An item opens with D and its index. The indices run through the whole document, nested items
// included, so whoever joins these pieces must number them in order: Header("ADD_DESC", 2) begins
// the item with index 2 inside another item.
std::string Header(const std::string& name, int index = 0)
{
    return "D" + std::to_string(index) + "\nOv_STANDARD_SAVE\nP" + name + "\n";
}
// Int_Item(1, 4) gives the lines D1, Ov_INT and 4, and uses up one index.
std::string Int_Item(int index, int number)
{
    return "D" + std::to_string(index) + "\nOv_INT\n" + std::to_string(number) + "\n";
}
// The count of 0 means that no elements follow, so the next item takes the very next index.
std::string Empty_List_Item(int index)
{
    return "D" + std::to_string(index) + "\nOv_VALUE_LIST\n0\n";
}

TEST_F(Saved_Form_Test, EveryRegisteredNameLoadsIntoItsKind)
{
    // Several names lead to one kind: those that differ only in a final digit are different
    // layouts of the same description, and all of them must end as the kind in the second column.
    const std::vector<std::pair<const char*, Ov_Object*>> names = {
        {"BEHAVIOR", &Behavior_Holder},
        {"CHOICE_DESC", &Choice_Command}, {"CHOICE_DESC1", &Choice_Command}, {"CHOICE_DESC2", &Choice_Command},
        {"SELECT_DESC", &Select_Command}, {"ALIGN_DESC", &Align_Command}, {"ALIGN_DESC1", &Align_Command},
        {"CONNECT_DESC", &Connect_Command}, {"CONNECT_DESC1", &Connect_Command},
        {"CONNECT_DESC2", &Connect_Command}, {"CHAIN_DESC", &Chain_Command}, {"CHAIN_DESC1", &Chain_Command},
        {"CHAIN_DESC2", &Chain_Command}, {"TOP_CARD_DESC", &Top_Card_Command},
        {"IN_GROUP_DESC", &In_Group_Command}, {"FETCH_DESC", &Fetch_Command}, {"FETCH_DESC1", &Fetch_Command},
        {"ADD_DESC", &Add_Command}, {"ADD_DESC1", &Add_Command}, {"HOLDER_DESC", &Holder_Command},
        {"ANTICIPATE_DESC", &Anticipate_Command}, {"PROTOTYPE_DESC", &Prototype_Command},
        {"DIST_SQUARED_DESC", &Distance_Squared_Command}, {"EQUAL_DESC", &Equal_Command},
        {"EQUAL_DESC1", &Equal_Command}, {"EQUAL_DESC2", &Equal_Command},
        {"NUMBER_TEST_DESC", &Number_Test_Comand}, {"CONNECT_TEST_DESC", &Connect_Test_Comand},
        {"MIN_MAX_DESC", &Min_Max_Command}, {"MIN_MAX_DESC1", &Min_Max_Command},
        {"REVERSED_DESC", &Reversed_Command}, {"ACTION_PARTS", &Action_Parts}, {"VIRTUAL_DECK", &Virtual_Deck},
        {"DEFAULT_DESC", &Default_Command}, {"SELECT_OBJECT", &Select_Object}, {"CREATE_VAR", &Create_Variable},
        {"MOUSE_DOWN", &Mouse_Down_Event}, {"MOUSE_LAST", &Mouse_Last_Event}, {"MOUSE_MOVE", &Mouse_Move_Event},
    };
    // A row added to the table or lost from it has to be matched here.
    EXPECT_EQ(names.size(), 39u);
    for (const auto& [name, kind] : names) {
        SCOPED_TRACE(name);
        // The registered item says how many slots the name's layout has: each is given as 0,
        // but for an operator, as a slot holding an enumeration takes only its own values.
        bool failed = true;
        // A line of P and a name, with no item around it, loads the registered object itself and
        // not a new description made from it.
        Ov_Object registered(Loaded("P" + std::string(name) + "\n", failed));
        ASSERT_FALSE(failed);
        // The slots are listed in the order in which their items must follow the header.
        Ov_Value_List slots(registered.Get(SLOTS_TO_SAVE));
        std::string document = Header(name);
        for (int i = 0; i < slots.Length(); ++i) {
            // Each key is kept in the list as its plain number and has to be turned back into a
            // key.
            Ov_Slot_Key key = Ov_Slot_Key(slots.Get_Nth(i).Payload_Int());
            // What the kind itself holds in the slot tells whether an operator belongs there. The
            // operator is given as 1, the lowest number a document may use. The header has index
            // 0, so slot i becomes item i + 1.
            if (Number_Op::Holds_Type(kind->Get(key, Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY)))
                document += "D" + std::to_string(i + 1) + "\nNUMBER_OP\n1\n";
            else
                document += Int_Item(i + 1, 0);
        }
        // Zeros are not what some old layouts expect, CONNECT_DESC for one, and these print a
        // message that they cannot be converted. The output is captured to keep it out of the
        // test's own and is not checked.
        std::string out;
        Ov_Object loaded = Loaded_Object(document, &out);
        ASSERT_TRUE(loaded.Is_Valid());
        // For an older name this shows that the swap object used in loading has given way to the
        // present kind.
        EXPECT_EQ(loaded.Get_Prototype(), *kind);
    }
}

TEST_F(Saved_Form_Test, DescriptionsComeBackAsTheyWereSaved)
{
    Ov_Object decision = Made(Choice_Command);
    Ov_Object predicate = Made(Equal_Command);
    Ov_Value_List truths = List_Of({true});
    // The one example says that branch 1 was right when the single predicate was true.
    Ov_Value_List examples = List_Of({Ov_Value(Example(1, truths).To_Wrapper())});
    decision.Set(ALL_ACTIONS, List_Value({1, 2})).Set(PREDICATES, List_Value({Ov_Value_Of(predicate)}));
    decision.Set(EXAMPLES, Ov_Value(Examples(examples).To_Wrapper())).Set(BRANCH_METRIC, List_Value({1, 2}));
    std::string text = Saved(Ov_Value_Of(decision));
    // The 34 characters are the first three lines with their line ends: 3 for the item, 17 for the
    // format and 14 for the name. A decision is written under CHOICE_DESC2 whichever layouts can
    // still be read.
    EXPECT_EQ(text.substr(0, 34), "D0\nOv_STANDARD_SAVE\nPCHOICE_DESC2\n");

    Ov_Object loaded = Loaded_Object(text);
    ASSERT_TRUE(loaded.Is_Valid());
    EXPECT_EQ(loaded.Get_Prototype(), Choice_Command);
    EXPECT_EQ(Slot_Text(loaded, ALL_ACTIONS), "LIST(2) [1, 2]");
    EXPECT_EQ(Slot_Text(loaded, BRANCH_METRIC), "LIST(2) [1, 2]");
    Ov_Object loaded_predicate(Ov_Value_List(loaded.Get(PREDICATES)).Get_First());
    EXPECT_EQ(loaded_predicate.Get_Prototype(), Equal_Command);
    EXPECT_EQ(Printed(Examples(loaded.Get(EXAMPLES))), Printed(Examples(examples)));
    // Saving the loaded copy must give the same text again, which also covers saved slots that are
    // not compared one by one above.
    EXPECT_EQ(Saved(Ov_Value_Of(loaded)), text);
}

TEST_F(Saved_Form_Test, AnOldEqualityTestKeepsThePrototypesFlags)
{
    // This layout holds just the two operands. The three flags checked below are not in the
    // document, so their values can only come from the prototype.
    Ov_Object test = Loaded_Object(Header("EQUAL_DESC") + Int_Item(1, 4) + Int_Item(2, 5));
    EXPECT_EQ(test.Get_Prototype(), Equal_Command);
    EXPECT_EQ(test.Get(Ov_VALUE_1), 4);
    EXPECT_EQ(test.Get(Ov_VALUE_2), 5);
    EXPECT_EQ(test.Get(REVISABLE), false);
    EXPECT_EQ(test.Get(PRIMARY), true);
    EXPECT_EQ(test.Get(BRANCH), 0);
}

// An EXAMPLES item of examples of the branches, with no predicate values.
std::string Examples_Item(int index, const std::vector<int>& branches)
{
    // The item itself takes the given index and its list the next one; each example then takes
    // three, for itself, its branch and its empty list. With index 6 and branches 0 and 2, the
    // list is 7 and the examples start at 8 and 11.
    std::string text = "D" + std::to_string(index) + "\nEXAMPLES\nD" + std::to_string(index + 1) +
                       "\nOv_VALUE_LIST\n" + std::to_string(branches.size()) + "\n";
    int next = index + 2;
    for (int branch : branches) {
        text += "D" + std::to_string(next) + "\nEXAMPLE\n" + Int_Item(next + 1, branch) + Empty_List_Item(next + 2);
        next += 3;
    }
    return text;
}

TEST_F(Saved_Form_Test, AnOldDecisionGetsItsMetricFromItsExamples)
{
    // The list is item 1 and its three alternatives are items 2 to 4, so the empty list that
    // follows is item 5 and the examples start at 6.
    std::string alternatives = "D1\nOv_VALUE_LIST\n3\n" + Int_Item(2, 10) + Int_Item(3, 11) + Int_Item(4, 12);
    Ov_Object decision =
        Loaded_Object(Header("CHOICE_DESC") + alternatives + Empty_List_Item(5) + Examples_Item(6, {0, 2}));
    // The metric has one place for each alternative. Branches 0 and 2 have an example and get 1
    // and 3, the place plus one; branch 1 has none and stays 0.
    EXPECT_EQ(Slot_Text(decision, BRANCH_METRIC), "LIST(3) [1, 0, 3]");
    EXPECT_EQ(Slot_Text(decision, ALL_ACTIONS), "LIST(3) [10, 11, 12]");

    // An example of a branch no alternative has is passed over.
    decision = Loaded_Object(Header("CHOICE_DESC1") + "D1\nOv_VALUE_LIST\n2\n" + Int_Item(2, 10) + Int_Item(3, 11) +
                             Empty_List_Item(4) + Empty_List_Item(5) + Examples_Item(6, {5, 0}));
    // Branch 5 lies beyond the two alternatives, so only the example of branch 0 leaves a mark.
    // The CHOICE_DESC1 layout has one more list before the examples than CHOICE_DESC.
    EXPECT_EQ(Slot_Text(decision, BRANCH_METRIC), "LIST(2) [1, 0]");
}

TEST_F(Saved_Form_Test, AnOldSumOfNestedAdditionsBecomesOneListOfItsOperands)
{
    // The second operand of each addition is the next addition: 1 + (2 + (3 + 4)). Items 0, 2 and
    // 4 are the additions and the others their plain numbers.
    std::string text = Header("ADD_DESC") + Int_Item(1, 1) + Header("ADD_DESC", 2) + Int_Item(3, 2) +
                       Header("ADD_DESC", 4) + Int_Item(5, 3) + Int_Item(6, 4);
    Ov_Object sum = Loaded_Object(text);
    EXPECT_EQ(sum.Get_Prototype(), Add_Command);
    // The operands stand in one flat list in their written order, and that list is itself the only
    // element of ALL_ACTIONS.
    EXPECT_EQ(Slot_Text(sum, ALL_ACTIONS), "LIST(1) [LIST(4) [1, 2, 3, 4]]");

    // A chain that comes back to its first addition stops there.
    Ov_Object looping = Loaded_Object(Header("ADD_DESC") + Int_Item(1, 1) + Header("ADD_DESC", 2) + Int_Item(3, 2) +
                                      "R0\n");
    // R0 refers back to item 0, so the inner addition's second operand is the outer one. The
    // conversion gathers 1 and 2, meets the first addition again and ends there; without that stop
    // it would go round for ever.
    EXPECT_EQ(Slot_Text(looping, ALL_ACTIONS), "LIST(1) [LIST(2) [1, 2]]");
}

TEST_F(Saved_Form_Test, OldConnectionAndChainDescriptionsAreSplit)
{
    Ov_Object guide = Named("guide");
    made.Add(Ov_Value_Of(guide));
    // Registering the guide under a name lets the documents refer to it as PGUIDE and load this
    // very object, so the checks below can compare with it directly.
    Ov_Default_Load_Save_Context.Add_Prototype("GUIDE", guide.To_Wrapper());

    // The old layout keeps the whole connection in one slot; the conversion must spread it over
    // the guide and the two point slots.
    Ov_Object connection = Loaded_Object(Header("CONNECT_DESC") + "D1\nTEST_CONNECT\nPGUIDE\n");
    EXPECT_EQ(connection.Get_Prototype(), Connect_Command);
    EXPECT_EQ(connection.Get_Object(GUIDE_OBJECT), guide);
    EXPECT_EQ(Slot_Text(connection, GUIDE_POINTS), "LIST(1) [1]");
    EXPECT_EQ(Slot_Text(connection, OBJECT_POINTS), "LIST(1) [9]");

    // The second item is the path length. It happens to be 3, as is the object point from the test
    // loader, but the two arrive by different ways.
    Ov_Object chain = Loaded_Object(Header("CHAIN_DESC") + "D1\nTEST_CHAIN\nPGUIDE\n" + Int_Item(2, 3));
    EXPECT_EQ(chain.Get_Prototype(), Chain_Command);
    EXPECT_EQ(chain.Get_Object(GUIDE_OBJECT), guide);
    EXPECT_EQ(Slot_Text(chain, GUIDE_POINTS), "LIST(1) [1]");
    EXPECT_EQ(Slot_Text(chain, NEXT_POINTS), "LIST(1) [2]");
    EXPECT_EQ(Slot_Text(chain, OBJECT_POINTS), "LIST(1) [3]");
    EXPECT_EQ(chain.Get(Ov_PATH_LENGTH), 3);
}

TEST_F(Saved_Form_Test, AnOldFetchGetsTheHolderOfItsKey)
{
    // The old layout gives the slot as a bare key number, where the present one holds a
    // Key_Holder. The N stands for the first slot and has no index, so the key is item 1.
    Key_Holder fill("FILL_STYLE", Ov_FILL_STYLE);
    Ov_Object fetch = Loaded_Object(Header("FETCH_DESC") + "N\n" + Int_Item(1, int{Ov_FILL_STYLE}));
    EXPECT_EQ(fetch.Get_Prototype(), Fetch_Command);
    EXPECT_EQ(Key_Holder(fetch.Get(Ov_SLOT_FOR_VALUE)), fill);

    // A key number that no holder is found for gives an empty holder, and the document still
    // loads.
    Ov_Object unknown = Loaded_Object(Header("FETCH_DESC") + "N\n" + Int_Item(1, 29999));
    EXPECT_EQ(Key_Holder(unknown.Get(Ov_SLOT_FOR_VALUE)), Key_Holder());
}

TEST_F(Saved_Form_Test, DamagedOldFormsLoadAsTheyAreWithAMessage)
{
    // `kept` is the slot in which the unconverted value must still be found, and `kept_text` is
    // how it prints.
    struct Case {
        std::string document;
        Ov_Slot_Key kept;
        std::string kept_text;
    };
    // The damage is a number where a connection or a chain belongs, a text where a key number
    // belongs, and a negative key number.
    const std::vector<Case> cases = {
        {Header("CONNECT_DESC") + Int_Item(1, 5), GUIDE_OBJECT, "5"},
        {Header("CHAIN_DESC") + Int_Item(1, 5) + Int_Item(2, 2), GUIDE_OBJECT, "5"},
        {Header("FETCH_DESC") + "N\nD1\nOv_STRING\n4\nFILL\n", Ov_SLOT_FOR_VALUE, "FILL"},
        {Header("FETCH_DESC") + "N\n" + Int_Item(1, -3), Ov_SLOT_FOR_VALUE, "-3"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.document);
        std::string out;
        Ov_Object loaded = Loaded_Object(item.document, &out);
        ASSERT_TRUE(loaded.Is_Valid());
        // The whole output is compared, so the message must come exactly once and name the loaded
        // object.
        EXPECT_EQ(out, "** Error ** cannot convert old description: " + std::string(loaded.Get_Name()) + "\n");
        EXPECT_EQ(Slot_Text(loaded, item.kept), item.kept_text);
    }
}

TEST_F(Saved_Form_Test, NumericOperatorsAreWrittenAsNumbersAndPrintedByName)
{
    // The document holds the operator's number and not its name, so changing the numbers would
    // change the meaning of saved documents.
    EXPECT_EQ(Saved(Ov_Value(NUM_LESSER)), "D0\nNUMBER_OP\n2\n");
    const std::vector<std::pair<Number_Op, const char*>> names = {
        {NUM_ERROR, "NUM_ERROR"},     {NUM_EQUAL, "NUM_EQUAL"},
        {NUM_LESSER, "NUM_LESSER"},   {NUM_GREATER, "NUM_GREATER"},
        {NUM_LESSER_OR_EQUAL, "NUM_LESSER_OR_EQUAL"}, {NUM_GREATER_OR_EQUAL, "NUM_GREATER_OR_EQUAL"},
        {NUM_NOT_EQUAL, "NUM_NOT_EQUAL"},
    };
    for (const auto& [op, name] : names) {
        EXPECT_EQ(Printed(op), name);
        EXPECT_STREQ(Ov_Value(op).As_Text(), name);
    }
    EXPECT_EQ(Number_Op(Ov_Value(NUM_GREATER)), NUM_GREATER);
    // A plain zero is accepted and reads as NUM_ERROR, whereas another plain number, such as the 3
    // below, ends the program.
    EXPECT_EQ(Number_Op(Ov_Zero_Constant), NUM_ERROR);
    EXPECT_OV_FATAL(Printed(Number_Op(7)), ov_test::Fatal_Text("Bad Switch Statement"));
    EXPECT_OV_FATAL(Number_Op(Ov_Value(3)),
                    ov_test::Fatal_Text_After("** Tried to assign a Number_Op enum with a non Number_Op wrapper: 3\n"));
}

TEST_F(Saved_Form_Test, ANumericOperatorLoadsAndLeavesTheNextItemIntact)
{
    // The operator's reader must take the rest of its line, with a carriage return if there is
    // one; otherwise the next item would start in the wrong place. The second item is there to
    // show this.
    for (const char* line_end : {"\n", "\r\n"}) {
        std::string text = std::string("D0\nNUMBER_OP\n5") + line_end + "D1\nOv_INT\n9" + line_end;
        // The shared context remembers items by index so that later ones can refer to them, and
        // both rounds use 0 and 1. They are forgotten before and after, so that no document sees
        // another's items.
        Ov_Default_Load_Save_Context.Forget_Items();
        std::istringstream in(text);
        Ov_Value op = Ov_Default_Load_Save_Context.Load(in);
        Ov_Value next = Ov_Default_Load_Save_Context.Load(in);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(op.Get_Tag(), Number_Op::Type_Tag());
        EXPECT_EQ(Number_Op(op), NUM_GREATER_OR_EQUAL);
        EXPECT_EQ(next, 9);
        Ov_Default_Load_Save_Context.Forget_Items();
    }
    // 0 and 7 lie just outside the allowed 1 to 6. The others are negative, too large for a 32-bit
    // number, not a number, and missing altogether.
    for (const char* number : {"0", "7", "-1", "99999999999", "x", ""}) {
        std::string refusal;
        EXPECT_TRUE(Fails(std::string("D0\nNUMBER_OP\n") + number + "\n", &refusal)) << number;
    }
    std::string refusal;
    Fails("D0\nNUMBER_OP\n0\n", &refusal);
    EXPECT_EQ(refusal, "** Document refused: the numeric operator 0 is not one of 1 to 6\n");
}

TEST_F(Saved_Form_Test, TrainingExamplesRoundTrip)
{
    Examples empty(Ov_Value_List::New_Empty_List());
    std::string text = Saved(Ov_Value(empty.To_Wrapper()));
    EXPECT_EQ(text, "D0\nEXAMPLES\nD1\nOv_VALUE_LIST\n0\n");
    bool failed = true;
    Ov_Value loaded = Loaded(text, failed);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(Examples::Holds_Type(loaded));
    EXPECT_TRUE(Examples(loaded).Get_Examples().Empty());
    EXPECT_EQ(Saved(loaded), text);

    // The second example has no predicate values and a branch other than its place in the list, so
    // neither can be lost or worked out from the position without being noticed.
    Examples two(List_Of({Ov_Value(Example(0, Truths({true, false})).To_Wrapper()),
                          Ov_Value(Example(3, Truths({})).To_Wrapper())}));
    text = Saved(Ov_Value(two.To_Wrapper()));
    loaded = Loaded(text, failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(Printed(Examples(loaded)), Printed(two));
    EXPECT_EQ(Saved(loaded), text);
}

TEST_F(Saved_Form_Test, DamagedExamplesFailToLoad)
{
    // Each part is damaged in two ways: the branch is negative or a text, the predicate values are
    // a list of the wrong type or no list, and likewise for the list of examples.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"D0\nEXAMPLE\n" + Int_Item(1, -1) + Empty_List_Item(2), "an example's branch is not a number of 0 or more"},
        {"D0\nEXAMPLE\nD1\nOv_STRING\n1\na\n" + Empty_List_Item(2), "an example's branch is not a number of 0 or more"},
        {"D0\nEXAMPLE\n" + Int_Item(1, 1) + "D2\nOv_VALUE_LIST\n1\n" + Int_Item(3, 1),
         "an example's predicate values are not a list of truth values"},
        {"D0\nEXAMPLE\n" + Int_Item(1, 1) + Int_Item(2, 1),
         "an example's predicate values are not a list of truth values"},
        {"D0\nEXAMPLES\nD1\nOv_VALUE_LIST\n1\n" + Int_Item(2, 1), "a decision's examples are not a list of examples"},
        {"D0\nEXAMPLES\n" + Int_Item(1, 1), "a decision's examples are not a list of examples"},
    };
    for (const auto& [document, reason] : cases) {
        std::string refusal;
        EXPECT_TRUE(Fails(document, &refusal)) << document;
        // The whole of the error output is compared, so a second message after the refusal would
        // fail the test too.
        EXPECT_EQ(refusal, "** Document refused: " + reason + "\n") << document;
    }
    // A truncated example fails without a refusal of its own.
    EXPECT_TRUE(Fails("D0\nEXAMPLE\n" + Int_Item(1, 1)));
}

}  // namespace
