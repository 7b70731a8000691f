// The document framing: the N, R, P and D lines, numbering and back references, registered
// items, Forget_Items, line ends written on Windows, sharing of the context data, and the
// misuse that ends the program.

#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Document_Test.h"
#include "Scoped_Value.h"
#include "Test_Box.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Written_By_Reference.h"

namespace {

class Document : public Document_Test {};

// A saver and loader for boxes, a wrapper type that can contain references, written the
// way the program's own types write theirs (a type name, then the content).
void save_box(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    // The type name goes first because loading picks the loader by it. The content goes through
    // the context, so that wrappers inside the box are numbered or written as back references too.
    context.Save_Type_Name(stream, "TEST_BOX");
    context.Save(stream, Test_Box(value).Get_Data()->content);
}
// The empty box is handed to the context before its content is read, so that an R line inside the
// content can already name the box around it. If the content fails, the stream stays failed and
// the caller gets no value.
Ov_Value load_box(std::istream& stream, Ov_Load_Save_Context& context)
{
    Test_Box box(new Test_Box_Data(Ov_No_Value));
    context.Recursive_Load_Ahead(box.Get_Data());
    Ov_Value content = context.Load(stream);
    if (stream.fail())
        return Ov_No_Value;
    box.Get_Data()->content = content;
    return Ov_Value(box.To_Wrapper());
}
Ov_Save_Method::Wrapper save_box_wrapper(save_box, "save_box");
Ov_Load_Method::Wrapper load_box_wrapper(load_box, "load_box");

// The cast makes the value hold the new data as a wrapper. The value then has the only reference
// to it, which the test that counts references relies on.
Ov_Value Box_Of(const Ov_Value& content)
{
    return Ov_Value(static_cast<Ov_Wrapper*>(new Test_Box_Data(content)));
}

TEST_F(Document, ListHoldingFiveAndItselfSavesItselfAsBackReferenceAndLoadsHoldingItself)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    list.Add(5);
    list.Add(list.To_Wrapper(), true, false);  // in place: the list holds itself
    Ov_Value saved(list.To_Wrapper());
    // The list takes index 0 before its elements are written. The 5 is then D1, and the list, met
    // again inside itself, is already known and becomes R0.
    EXPECT_EQ(Saved(saved), "D0\nOv_VALUE_LIST\n2\nD1\nOv_INT\n5\nR0\n");

    bool failed = true;
    Ov_Value loaded = Loaded(Saved(saved), &failed);
    EXPECT_FALSE(failed);
    Ov_Value_List back = loaded;
    ASSERT_EQ(back.Length(), 2);
    EXPECT_EQ(back.Get_Nth(0), 5);
    // The addresses are compared, since the second element must be the loaded list itself and not
    // an equal copy.
    EXPECT_EQ(back.Get_Nth(1).Payload_Wrapper(), back.Get_Data());

    // A list that holds itself keeps its own reference count above zero, so both loops must be
    // broken or the lists would outlive the test.
    Break_List_Loop(saved);
    Break_List_Loop(loaded);
}

TEST_F(Document, WrapperMetTwiceIsWrittenOnceInFullThenByItsIndexAndAfterForgetItemsInFullAgain)
{
    Ov_Value shared = Box_Of(7);
    context.Add_Saver(Test_Box::Type_Tag(), Ov_Save_Method(&save_box_wrapper, save_box));
    // Every item written in full uses up an index, even a number that nothing refers back to: the
    // 1 is D0, the box D1, its content D2, and the second meeting with the box R1.
    EXPECT_EQ(Saved_All({Ov_Value(1), shared, shared}), "D0\nOv_INT\n1\nD1\nTEST_BOX\nD2\nOv_INT\n7\nR1\n");

    std::ostringstream out;
    context.Forget_Items();
    EXPECT_FALSE(Ov_Written_By_Reference(context, shared));
    context.Save(out, shared);
    EXPECT_TRUE(Ov_Written_By_Reference(context, shared));
    // A new box with equal content counts as unknown: items are recognised by identity, not by
    // content.
    EXPECT_FALSE(Ov_Written_By_Reference(context, Box_Of(7)));
    EXPECT_FALSE(Ov_Written_By_Reference(context, Ov_Value(7)));  // a number is written in full each time
    context.Forget_Items();
    EXPECT_FALSE(Ov_Written_By_Reference(context, shared));
    context.Save(out, shared);
    // Both saves went to one stream, so the second D0 shows that the numbering restarted in
    // between.
    EXPECT_EQ(out.str(), "D0\nTEST_BOX\nD1\nOv_INT\n7\nD0\nTEST_BOX\nD1\nOv_INT\n7\n");
}

TEST_F(Document, BoxHoldingItselfLoadsThroughTheLoadAhead)
{
    context.Add_Loader("TEST_BOX", Ov_Load_Method(&load_box_wrapper, load_box));
    // R0 stands inside item 0 while that item is still being read. It is found only because
    // load_box registered the box ahead of loading its content.
    Ov_Value box = Loaded("D0\nTEST_BOX\nR0\n");
    ASSERT_TRUE(Test_Box::Holds_Type(box));
    Test_Box_Data* data = Test_Box(box).Get_Data();
    EXPECT_EQ(data->content.Payload_Wrapper(), data);
    data->content = Ov_No_Value;  // breaks the loop
}

TEST_F(Document, RegisteredItemsAreAlwaysWrittenByNameAndNeverNumbered)
{
    Ov_Value plain = List_Of({1});
    Ov_Value numbered = List_Of({2});
    context.Add_Prototype("foo", plain.operator Ov_Wrapper*());
    // The bare name and the name with a number are separate entries, so this one does not replace
    // the list registered above.
    context.Add_Prototype("foo", 3, numbered.operator Ov_Wrapper*());

    EXPECT_STREQ(context.Prototype_Name(plain.Payload_Wrapper()), "foo");
    // An equal list that was not registered has no name, as the search goes by the wrapper's
    // identity.
    EXPECT_EQ(context.Prototype_Name(List_Of({1}).Payload_Wrapper()), nullptr);
    EXPECT_TRUE(Ov_Written_By_Reference(context, numbered));
    EXPECT_FALSE(Ov_Written_By_Reference(context, List_Of({1})));
    // The plain list is written by name both times, never as an R line, and the 9 still gets D0
    // because registered items use up no index.
    EXPECT_EQ(Saved_All({plain, numbered, plain, Ov_Value(9)}), "Pfoo\nPfoo 3\nPfoo\nD0\nOv_INT\n9\n");

    EXPECT_EQ(Loaded("Pfoo\n").Payload_Wrapper(), plain.Payload_Wrapper());
    EXPECT_EQ(Loaded("Pfoo 3\n").Payload_Wrapper(), numbered.Payload_Wrapper());
    // White space before the letter and a missing line end after the name are both accepted.
    EXPECT_EQ(Loaded("  Pfoo").Payload_Wrapper(), plain.Payload_Wrapper());
}

TEST_F(Document, NumbersOfRegisteredNamesMayBeAnyThirtyTwoBitNumber)
{
    Ov_Value low = List_Of({1});
    Ov_Value high = List_Of({2});
    // Neither end of the range may double as a mark for "no number": both must be written out and
    // must lead back to their own list.
    context.Add_Prototype("edge", INT_MIN, low.operator Ov_Wrapper*());
    context.Add_Prototype("edge", INT_MAX, high.operator Ov_Wrapper*());
    EXPECT_EQ(Saved_All({low, high}), "Pedge -2147483648\nPedge 2147483647\n");
    EXPECT_EQ(Loaded("Pedge -2147483648\n").Payload_Wrapper(), low.Payload_Wrapper());
    EXPECT_EQ(Loaded("Pedge 2147483647\n").Payload_Wrapper(), high.Payload_Wrapper());
}

TEST_F(Document, NullWrapperLoadsAsNullWrapperNotAsNoValue)
{
    EXPECT_EQ(Saved(Ov_Value(static_cast<Ov_Wrapper*>(nullptr))), "N\n");
    // A null object is written just like a null wrapper, so its own tag is lost and N loads with
    // the general null tag.
    EXPECT_EQ(Saved(Ov_Value(0, Ov_OBJECT_TAG)), "N\n");
    // The flag starts true so that the check below passes only if the load really cleared it. A
    // null is a loaded item, and the unfailed stream sets it apart from a failed load.
    bool failed = true;
    Ov_Value loaded = Loaded("N\n", &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(loaded.Get_Tag(), Ov_NULL_WRAPPER_TAG);
    EXPECT_EQ(loaded.Get_Payload(), 0u);
    EXPECT_FALSE(loaded.Is_Valid());
}

TEST_F(Document, DocumentsThatGiveNoItemLoadAsNoValueWithTheStreamFailed)
{
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"", "an empty stream"},
        {" \n\t ", "only white space"},
        {"X0\n", "an unknown leading letter"},
        {"D4\nOv_MYSTERY\n12\n", "a type name without a loader"},
        {"D\nOv_INT\n1\n", "a D line without an index"},
        {"R3\n", "an index never written"},
        {"R\n", "an R line without an index"},
        {"Pnothing\n", "a name never registered"},
        {"Pnothing 4\n", "a name and number never registered"},
        {"P\n", "a P line without a name"},
    };
    for (const Case& c : cases) {
        // Reset to false for each case, so that a failure reported by the case before cannot make
        // this one pass.
        bool failed = false;
        Ov_Value value = Loaded(c.text, &failed);
        EXPECT_EQ(value.Get_Tag(), Ov_NO_VALUE_TAG) << c.why;
        EXPECT_TRUE(failed) << c.why;
    }
}

TEST_F(Document, LoadingALaterItemAfterOneWithoutLoaderKeepsFailing)
{
    context.Forget_Items();
    std::istringstream in("D0\nOv_MYSTERY\nD1\nOv_INT\n5\n");
    EXPECT_EQ(context.Load(in).Get_Tag(), Ov_NO_VALUE_TAG);
    // The D1 item is well formed, but the stream is still failed from the unknown type before it.
    // Reading on takes a clear() by the caller.
    EXPECT_EQ(context.Load(in).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_TRUE(in.fail());
}

TEST_F(Document, DocumentsWrittenWithWindowsLineEndsLoadAlike)
{
    // The string and the two characters are the delicate items, because there a line end or a
    // blank is content and may not be skipped as white space.
    std::string unix_text = Saved_All({List_Of({Ov_Value(1), Ov_Value("a\nb"), Ov_Value('\n'), Ov_Value(' ')}),
                                   Ov_Value(2.5f)});
    std::string windows_text;
    for (char c : unix_text)
        windows_text += c == '\n' ? std::string("\r\n") : std::string(1, c);

    // Loading starts from an empty numbering, whatever the saving left behind.
    context.Forget_Items();
    std::istringstream in(windows_text);
    Ov_Value_List list = context.Load(in);
    Ov_Value number = context.Load(in);
    // One check after both loads is enough, since a stream that failed in the first stays failed
    // through the second.
    ASSERT_FALSE(in.fail());
    ASSERT_EQ(list.Length(), 4);
    EXPECT_EQ(list.Get_Nth(0), 1);
    EXPECT_EQ(list.Get_Nth(1), "a\nb");
    EXPECT_EQ(list.Get_Nth(2), '\n');
    EXPECT_EQ(list.Get_Nth(3), ' ');
    EXPECT_EQ(number, 2.5f);
}

TEST_F(Document, StringsOfDocumentsWrittenWithReversedLineEndsLoadAlike)
{
    // The empty string and the string that is only a line end are the edge cases: reading one
    // character too many or too few there would upset the item that follows.
    std::string plain_text = Saved_All({List_Of({Ov_Value(1), Ov_Value("a\nb"), Ov_Value("")}), Ov_Value("\n")});
    std::string reversed_text;
    for (char c : plain_text)
        reversed_text += c == '\n' ? std::string("\n\r") : std::string(1, c);

    context.Forget_Items();
    std::istringstream in(reversed_text);
    Ov_Value_List list = context.Load(in);
    Ov_Value line_end = context.Load(in);
    ASSERT_FALSE(in.fail());
    ASSERT_EQ(list.Length(), 3);
    EXPECT_EQ(list.Get_Nth(0), 1);
    EXPECT_EQ(list.Get_Nth(1), "a\nb");
    EXPECT_EQ(list.Get_Nth(2), "");
    EXPECT_EQ(line_end, "\n");
}

TEST_F(Document, ForgetItemsRestartsTheNumberingAndDropsTheNumberedItems)
{
    Ov_Value box = Box_Of(1);
    context.Add_Saver(Test_Box::Type_Tag(), Ov_Save_Method(&save_box_wrapper, save_box));
    std::ostringstream out;
    context.Forget_Items();
    context.Save(out, box);
    EXPECT_EQ(box.Payload_Wrapper()->Reference_Count(), 2);  // the value and the numbering
    context.Forget_Items();
    EXPECT_EQ(box.Payload_Wrapper()->Reference_Count(), 1);

    context.Add_Loader("TEST_BOX", Ov_Load_Method(&load_box_wrapper, load_box));
    std::istringstream in("D0\nTEST_BOX\nD1\nOv_INT\n3\n");
    Ov_Value loaded = context.Load(in);
    context.Forget_Items();
    // Item 0 was the loaded box, so R0 would still find it if the numbering had survived.
    std::istringstream again("R0\n");
    EXPECT_EQ(context.Load(again).Get_Tag(), Ov_NO_VALUE_TAG);
    // Only `loaded` holds the box now, so the numbering let go of its reference as well.
    EXPECT_EQ(loaded.Payload_Wrapper()->Reference_Count(), 1);
}

// Items numbered in any order, below zero or far beyond the others are found under the
// index the document gave them; an index numbered again holds its newest item, and one
// whose item failed holds nothing until an item that loads takes it.
TEST_F(Document, ItemsAreFoundUnderTheIndexesTheDocumentGaveThem)
{
    context.Add_Loader("TEST_BOX", Ov_Load_Method(&load_box_wrapper, load_box));
    // The number at the bottom of the boxes held under the index, plus 100 for each box
    // around the first; -1 when the index holds nothing.
    auto held_under = [this](std::int64_t index) {
        // The probe reads from a stream of its own, so an index that holds nothing does not fail
        // the stream of the case.
        std::istringstream in("R" + std::to_string(index) + "\n");
        Ov_Value value = context.Load(in);
        if (in.fail())
            return -1;
        int boxes = 0;
        for (; Test_Box::Holds_Type(value); ++boxes)
            value = Test_Box(value).Get_Data()->content;
        // For example, a box around a box around 3 counts two boxes and gives 3 + 100 = 103, while
        // a single box gives 3. A bare 3 would give -97 and so cannot pass for a box.
        return static_cast<int>(value) + 100 * (boxes - 1);
    };
    // Each box uses two indexes, its own and the next one for the number inside: box(70, 70)
    // writes D70 and D71.
    auto box = [](int index, int number) {
        return "D" + std::to_string(index) + "\nTEST_BOX\nD" + std::to_string(index + 1) + "\nOv_INT\n" +
               std::to_string(number) + "\n";
    };
    // The content of box 2 has no loader. The box was already registered ahead when that shows, so
    // its index must be emptied again.
    const std::string failing = "D2\nTEST_BOX\nD3\nOv_MYSTERY\n";
    struct Case {
        std::string text;
        std::vector<std::pair<std::int64_t, int>> held;  // index, what it holds
        const char* why;
    };
    // Indexes given to plain numbers are expected to hold nothing, as with 1 and 2 in the first
    // case: an R line finds only wrappers.
    const Case cases[] = {
        {box(0, 10) + "D2\nOv_INT\n0\n" + box(70, 70) + box(700, 7),
         {{0, 10}, {1, -1}, {2, -1}, {64, -1}, {69, -1}, {70, 70}, {700, 7}, {701, -1}, {702, -1}},
         "counted up with gaps"},
        {"D10\nTEST_BOX\n" + box(3, 3) + box(11, 11), {{10, 103}, {3, 3}, {4, -1}, {11, 11}},
         "a box numbered below the box around it"},
        {box(-4, 4) + box(2000000000, 2) + box(5, 5), {{-4, 4}, {-3, -1}, {2000000000, 2}, {5, 5}},
         "below zero and far beyond"},
        {box(300, 3) + box(0, 0) + box(300, 30), {{300, 30}, {0, 0}}, "far beyond, then numbered in turn"},
        {box(0, 1) + box(0, 2) + box(5, 5) + box(2, 2) + box(2, 9), {{0, 2}, {5, 5}, {2, 9}}, "numbered again"},
        {box(0, 1) + failing, {{0, 1}, {2, -1}, {3, -1}}, "an item that failed"},
        {box(0, 1) + failing + box(2, 5), {{0, 1}, {2, 5}}, "an item that failed, then one that loads"},
    };
    for (const Case& c : cases) {
        // Without this, boxes of the case before would still be found under indexes that this case
        // expects to be empty.
        context.Forget_Items();
        std::istringstream in(c.text);
        while (in.peek() != EOF) {
            context.Load(in);
            in.clear();  // past an item that failed, the next is read
        }
        for (auto [index, held] : c.held)
            EXPECT_EQ(held_under(index), held) << c.why << ", index " << index;
    }
    context.Forget_Items();
}

TEST_F(Document, HandlesSharingDataShareOneNumberingUntilOneRegistersSomething)
{
    Ov_Load_Save_Context other = context;
    Ov_Value box = Box_Of(1);
    context.Add_Saver(Test_Box::Type_Tag(), Ov_Save_Method(&save_box_wrapper, save_box));
    // Registering gave `context` a private copy: `other` has no box saver and kept its data.
    EXPECT_NE(context.Get_Data(), other.Get_Data());

    context.Forget_Items();
    // Copied after the saver was registered, so both handles have the saver and the same data.
    Ov_Load_Save_Context sharer = context;
    std::ostringstream out;
    sharer.Save(out, box);
    context.Save(out, box);
    // The box was numbered through `sharer`, yet `context` writes R0, so the two use one
    // numbering.
    EXPECT_EQ(out.str(), "D0\nTEST_BOX\nD1\nOv_INT\n1\nR0\n");
}

TEST_F(Document, LoadedItemsNestOnlySoDeep)
{
    // A depth of 2 gives list 0 holding list 1 holding the number 2, three nested items.
    // Ov_MAX_DOCUMENT_NESTING - 1 therefore reaches the limit exactly, and the next depth passes
    // it by one.
    auto nested_lists = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "D" + std::to_string(i) + "\nOv_VALUE_LIST\n1\n";
        return text + "D" + std::to_string(depth) + "\nOv_INT\n1\n";
    };
    bool failed = true;
    Ov_Value deepest = Loaded(nested_lists(Ov_MAX_DOCUMENT_NESTING - 1), &failed);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(Ov_Value_List::Holds_Type(deepest));
    Ov_Value too_deep = Loaded(nested_lists(Ov_MAX_DOCUMENT_NESTING), &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(too_deep.Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Document, SavingAValueWhoseTypeHasNoSaverEndsTheProgram)
{
    std::ostringstream out;
    // The zero constant has a type of its own, ZERO, so the saver for ints does not serve it.
    EXPECT_OV_FATAL(context.Save(out, Ov_Zero_Constant),
                    ov_test::Fatal_Text_After("** Don't have a method for saving values of type ZERO\n"));
}

TEST_F(Document, EmptyHandleRefusesToLoadOrSaveButRegistersAndForgets)
{
    Ov_Load_Save_Context empty;
    std::ostringstream out;
    std::istringstream in("N\n");
    EXPECT_OV_FATAL(empty.Load(in), ov_test::Fatal_Text("Load called on a NULL load/save context"));
    EXPECT_OV_FATAL(empty.Save(out, Ov_Value(1)), ov_test::Fatal_Text("Save called on a NULL load/save context"));
    EXPECT_OV_FATAL(empty.Save_Type_Name(out, "X"),
                    ov_test::Fatal_Text("Save_Type_Name called on a NULL load/save context"));
    EXPECT_OV_FATAL(empty.Recursive_Load_Ahead(nullptr),
                    ov_test::Fatal_Text("Recursive_Load_Ahead called on a NULL load/save context"));
    // This context has data, so the refusal concerns the null item and has its own message.
    EXPECT_OV_FATAL(context.Recursive_Load_Ahead(nullptr),
                    ov_test::Fatal_Text("Not allowed to store NULL as a load ahead"));

    // The calls from here on accept a handle without data. Forgetting creates none, so the handle
    // is still not valid afterwards.
    empty.Forget_Items();
    EXPECT_FALSE(empty.Is_Valid());
    EXPECT_EQ(empty.Prototype_Name(nullptr), nullptr);
    EXPECT_FALSE(Ov_Written_By_Reference(empty, List_Of({1})));
    out.str("");
    out << empty;
    EXPECT_EQ(out.str(), "(Ov_Load_Save_Context)NULL");
    // Registering needs somewhere to store the loader, so it gives the empty handle data and makes
    // it valid.
    empty.Add_Loader("Ov_INT", load_int_method);
    EXPECT_TRUE(empty.Is_Valid());
}

TEST_F(Document, DefaultContextStartsEmptyAndTakesTheBasicRegistrations)
{
    EXPECT_FALSE(Ov_Default_Load_Save_Context.Is_Valid());
    // The default context is shared by the whole program. It must be empty again when this test
    // ends, or the check above would fail on a repeated run.
    ov_test::Scoped_Value emptied_at_the_end(Ov_Default_Load_Save_Context);
    Ov_Add_Basic_Savers_And_Loaders(Ov_Default_Load_Save_Context);
    std::ostringstream out;
    Ov_Default_Load_Save_Context.Save(out, List_Of({Ov_Value(2L), Ov_Value("x")}));
    EXPECT_EQ(out.str(), "D0\nOv_VALUE_LIST\n2\nD1\nOv_LONG\n2\nD2\nOv_STRING\n1\nx\n");
    EXPECT_EQ(Ov_Item_With_Debug_Name("load_list"), load_list_method.Get_Wrapper());
    EXPECT_EQ(Ov_Item_With_Debug_Name("Ov_Standard_Save_Group"), Ov_Standard_Save_Group.Get_Wrapper());
}

TEST_F(Document, DistinctContextDataAreNeverEqual)
{
    Ov_Load_Save_Context other;
    // A registration is needed for `other` to have data at all, as an empty handle has nothing to
    // compare.
    other.Add_Loader("Ov_INT", load_int_method);
    Ov_Wrapper& mine = *context.Get_Data();
    EXPECT_TRUE(mine == mine);
    EXPECT_FALSE(mine == *other.Get_Data());
}

}  // namespace
