// Damaged, truncated, hand-edited and foreign documents: each loads as a clean failure
// (Ov_No_Value, the stream failed), never ends the program, leaves no half-made object
// behind and touches nothing that was open before. The sanitizers watch every case.

#include <sstream>
#include <string>
#include <vector>

#include "Document_Test.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Point_List.h"

namespace {

// Fixture that registers LINE and GROUP, on which most documents are built, and a set of
// prototypes each unusable for a document in its own way. It also keeps a part and its owner from
// outside the documents, so that a test can notice a load that disturbs them.
class Malformed_Documents : public Document_Test {
protected:
    Malformed_Documents()
    {
        // The saved slots are listed in order, and a document gives their values in that order
        // without naming them: after PLINE the first item is X1 and the second Y1.
        line = Registered_Prototype("LINE", Ov_Standard_Save_Object, {Ov_Value(int{X1}), Ov_Value(int{Y1})});
        // A group saves X1, then a part count and that many parts.
        group = Registered_Prototype("GROUP", Ov_Standard_Save_Group, {Ov_Value(int{X1})});
        line.Add(X1, 0).Add(Y1, 0);
        group.Add(X1, 0).Add(GRAPHICAL_PARTS, Ov_Value_List::New_Empty_List().To_Wrapper());
        // Registered directly with the context and given no list of slots to save.
        Ov_Object bare = ROOT.Create("BARE");
        context.Add_Prototype("BARE", bare.To_Wrapper());
        // Lists the text "X1" where the key X1 would belong.
        Registered_Prototype("ODD_KEYS", Ov_Standard_Save_Object, {Ov_Value("X1")});
        Ov_Make_Load_Object_Swap();
        // The line before has to run first, since it sets up the swap prototype that this instance
        // is created from. The instance is given nothing to stand for.
        context.Add_Prototype("EMPTY_SWAP", Ov_Load_Object_Swap.Create("EMPTY_SWAP").To_Wrapper());
        // A list under a prototype's name, to check that a registered name is not taken for an
        // object without looking.
        context.Add_Prototype("foo", List_Of({1}).operator Ov_Wrapper*());
        // Prototypes that list for documents slots no document may set.
        Registered_Prototype("OWNER_KEYS", Ov_Standard_Save_Object, {Ov_Value(int{Ov_OWNER})});
        Registered_Prototype("PARTS_KEYS", Ov_Standard_Save_Group, {Ov_Value(int{GRAPHICAL_PARTS})});
        Registered_Prototype("SAVE_KEYS", Ov_Standard_Save_Object, {Ov_Value(int{SAVE_OBJECT_METHOD})});
        // X1 is an ordinary key that LINE saves too; here it is the method held in the slot that
        // rules it out, so the check has to look at the slot's content as well as its key.
        Registered_Prototype("METHOD_KEYS", Ov_Standard_Save_Object, {Ov_Value(int{X1})})
            .Add(X1, Ov_Value(Ov_Standard_Save_Object));
        Registered_Prototype("READ_ONLY_KEYS", Ov_Standard_Save_Object, {Ov_Value(int{Y1})})
            .Add(Y1, 0)
            .Set_Read_Only(Y1, true);
        Registered_Prototype("UNNAMED_KEYS", Ov_Standard_Save_Object, {Ov_Value(65000)});
        // A slot holding an enumeration, which is read as one.
        Registered_Prototype("ENUM_KEYS", Ov_Standard_Save_Object, {Ov_Value(int{Y1})})
            .Add(Y1, Ov_Value(2, Ov_Get_Unique_ID_Tag("Test_Document_Enum", Ov_ENUM_CLASS)));
        // An object of the open work: a part of another, registered nowhere.
        open_owner = line.Create();
        // Each malformed case checks afterwards that this part still belongs to open_owner.
        open_part = line.Create();
        open_owner.Add_Part(open_part);
    }

    // Instances of the prototypes that anything keeps alive.
    int Instances() const { return Ov_Instance_Iterator(line).Length() + Ov_Instance_Iterator(group).Length(); }

    Ov_Object line;
    Ov_Object group;
    Ov_Object open_owner;
    Ov_Object open_part;
};

std::string Long_Word(char letter, int length)
{
    return std::string(static_cast<std::size_t>(length), letter);
}

// Chains lines through their second slot. For depth 2 the text is a line D0 with X1 = D1, an int,
// and Y1 = D2, another line, whose X1 is D3; the closing int fills the Y1 of the innermost line.
std::string Nested_Objects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "D" + std::to_string(2 * i) + "\nOv_STANDARD_SAVE\nPLINE\nD" + std::to_string(2 * i + 1) + "\nOv_INT\n1\n";
    return text + "D0\nOv_INT\n1\n";
}

// Runs each text through one load and checks five things: the stream failed, no value came back,
// no instance remains, the open part kept its owner, and the program is still running to say so.
TEST_F(Malformed_Documents, EachLoadsAsACleanFailure)
{
    // Stops just before the part count, so each case adds its own count and parts. The group has
    // the number 0, which lets R0 further on refer back to it while it is still being read.
    const std::string group_start = "D0\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD1\nOv_INT\n5\n";
    // Has no number line of its own, so the text before it must end with one, such as D8. Its two
    // slots use up the numbers 9 and 10.
    const std::string a_line = "Ov_STANDARD_SAVE\nPLINE\nD9\nOv_INT\n1\nD10\nOv_INT\n2\n";
    struct Case {
        std::string text;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"D0\nOv_STANDARD_SAVE\nD1\nOv_INT\n5\nD2\nOv_INT\n1\n", "an int where the prototype belongs"},
        {"D0\nOv_STANDARD_SAVE\nD1\nOv_STRING\n4\nLINE\n", "a string where the prototype belongs"},
        {"D0\nOv_STANDARD_SAVE\nPfoo\n", "a registered list where the prototype belongs"},
        {"D0\nOv_STANDARD_SAVE\nN\n", "a null item where the prototype belongs"},
        {"D0\nOv_STANDARD_SAVE\nPBARE\n", "a prototype without slots to save"},
        {"D0\nOv_STANDARD_SAVE\nPODD_KEYS\nD1\nOv_INT\n1\n", "slots to save that are no keys"},
        {"D0\nOv_STANDARD_SAVE\nPEMPTY_SWAP\n", "a swap prototype standing for nothing"},
        {"D0\nOv_STANDARD_SAVE\nPLINE\nD1\nOv_INT\n1\nD2\nOv_MYSTERY\n2\n", "a slot that fails to load"},
        {"D0\nOv_STANDARD_SAVE\nPLINE\nD1\nOv_INT\n1\n", "a missing slot"},
        {group_start + "1\nR0\n", "the group itself among its parts"},
        {group_start + "1\nD2\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD3\nOv_INT\n1\n1\nR0\n",
         "the group's owner among its parts"},
        {group_start + "2\nD8\n" + a_line + "R8\n", "a part that already has an owner"},
        {group_start + "1\nPLINE\n", "a registered prototype among the parts"},
        {group_start + "1\nD2\nOv_INT\n3\n", "an int among the parts"},
        {"D0\nOv_STANDARD_SAVE_GROUP\nD1\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD2\nOv_INT\n1\n0\nD3\nOv_INT\n4\n1\nR1\n",
         "the group's prototype among its parts"},
        {"D0\nOv_STANDARD_SAVE\nPLINE\nD1\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD2\nOv_INT\n5\n2\nR0\nD3\nOv_INT\n7\n",
         "an object taken along as a part by a failing group in its own slot"},
        {"D0\nOv_STANDARD_SAVE\nPLINE\nD1\nOv_STANDARD_SAVE\nR0\nD2\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD3\nOv_INT\n5\n"
         "2\nR0\nD4\nOv_INT\n7\n",
         "an instance destroyed with its prototype while its own slots load"},
        {group_start + "-1\n", "a negative part count"},
        {group_start + "3\nD8\n" + a_line, "fewer parts than counted"},
        {"D0\nOv_STRING\n-1\n\n", "a string length of -1"},
        {"D0\nOv_STRING\n2147483648\nabc\n", "a string length of 2^31"},
        {"D0\nOv_STRING\n2147483647\nabc\n", "a string length far beyond the text"},
        {"D0\nOv_STRING\n10\nabc", "a string cut short"},
        {"D0\nOv_VALUE_LIST\n-1\n", "a list count of -1"},
        {"D0\nOv_VALUE_LIST\n2147483647\nD1\nOv_INT\n1\n", "a list count far beyond the items"},
        {"D0\nOv_VALUE_LIST\n2\nR0\nX\n", "a list holding itself that fails"},
        {"D0\nOv_VALUE_LIST\n2\nD1\nOv_INT\n1\nD2\nOv_MYSTERY\n", "a list item without a loader"},
        {"D0\nOv_POINT_LIST\n-3\n", "a point count of -3"},
        {"D0\nOv_POINT_LIST\n2147483647\n1 2\n", "a point count far beyond the points"},
        {"D0\nOv_POINT_LIST\n1\n1 two\n", "a coordinate that is no number"},
        {"D0\n" + Long_Word('T', 200) + "\n1\n", "a 200-character type name"},
        {"D0\n" + Long_Word('T', 100) + "\n1\n", "a 100-character type name"},
        {"P" + Long_Word('p', 200) + "\n", "a 200-character P name"},
        {"D0\nOv_BOOL\n" + Long_Word('t', 20) + "\n", "a 20-character bool word"},
        {"Pfoo -50\n", "a P number that is registered nowhere"},
        {"Pfoo 99999999999\n", "a P number beyond 32 bits"},
        {"Pfoo x\n", "a P number that is no number"},
        {"D99999999999\nOv_INT\n1\n", "a D index beyond 32 bits"},
        {"R-1\n", "a negative R index"},
        {"D0\nOv_INT\nseven\n", "an int that is no number"},
        {"D0\nOv_INT\n99999999999\n", "an int beyond 32 bits"},
        {"D0\nOv_LONG\n-99999999999\n", "a long beyond 32 bits"},
        {"D0\nOv_FLOAT\n1.5x\n", "a float with a tail"},
        {"D0\nOv_DOUBLE\n\n", "a double at the end of the document"},
        {"D0\nOv_CHAR\n", "a char at the end of the document"},
        {Nested_Objects(Ov_MAX_DOCUMENT_NESTING), "objects nested too deep"},
        {"D0\nOv_VALUE_LIST\n2\nD1\n" + a_line + "D4\nOv_STANDARD_SAVE\nR1\nD5\nOv_INT\n1\nD6\nOv_INT\n2\n",
         "an object of the document as a prototype"},
        {"D0\nOv_STANDARD_SAVE\nPOWNER_KEYS\nN\n", "a prototype listing the owner"},
        {"D0\nOv_STANDARD_SAVE\nPPARTS_KEYS\nN\n", "a prototype listing the parts"},
        {"D0\nOv_STANDARD_SAVE\nPSAVE_KEYS\nN\n", "a prototype listing the save method"},
        {"D0\nOv_STANDARD_SAVE\nPMETHOD_KEYS\nD1\nOv_INT\n1\n", "a prototype listing a slot holding a method"},
        {"D0\nOv_STANDARD_SAVE\nPREAD_ONLY_KEYS\nD1\nOv_INT\n1\n", "a prototype listing a read-only slot"},
        {"D0\nOv_STANDARD_SAVE\nPUNNAMED_KEYS\nD1\nOv_INT\n1\n", "a prototype listing a key without a name"},
        {"D0\nOv_STANDARD_SAVE\nPENUM_KEYS\nD1\nOv_NONE\n\n", "no value for an enumeration"},
        {"D0\nOv_STANDARD_SAVE\nPENUM_KEYS\nN\n", "a null item for an enumeration"},
        {"D0\nOv_STANDARD_SAVE\nPENUM_KEYS\nD1\nOv_INT\n1\n", "an int for an enumeration"},
        {std::string("D0\nOv_INT") + '\0' + "x\n5\n", "a type name holding a zero byte"},
        {std::string("D0\nOv_STANDARD_SAVE\nPLINE") + '\0' + "x\nD1\nOv_INT\n1\nD2\nOv_INT\n2\n",
         "a P name holding a zero byte"},
        {"D0\nOv_POINT_LIST\n2\n1 2\nnan 4\n", "a point that is not a number"},
        {"D0\nOv_POINT_LIST\n1\n1 -inf\n", "a point at infinity"},
    };
    // Taken once for all cases and already includes open_owner and open_part. A case that leaves
    // something behind therefore makes the following ones fail too, so the first report is the one
    // to look at.
    int before = Instances();
    for (const Case& c : cases) {
        bool failed = false;
        Ov_Value value = Loaded(c.text, &failed);
        EXPECT_TRUE(failed) << c.why;
        EXPECT_EQ(value.Get_Tag(), Ov_NO_VALUE_TAG) << c.why;
        // The value and the context's numbered items can both keep objects alive. They are let go
        // before counting, so that whatever is still counted was really left behind.
        value.Reset();
        context.Forget_Items();
        EXPECT_EQ(Instances(), before) << c.why << ": a half-made object was left behind";
        EXPECT_EQ(open_part.Get_Owner(), open_owner) << c.why;
    }
}

// An item that fails, and the last item of a document being kept taken back on its own, take
// back what they made and give back the part they took; the item before them stays.
TEST_F(Malformed_Documents, AFailedOrTakenBackItemTakesBackWhatItMadeAndGivesBackThePartItTook)
{
    const std::string line_then_group = "D0\nOv_STANDARD_SAVE\nPLINE\nD1\nOv_INT\n1\nD2\nOv_INT\n2\n"
                                        "D3\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD4\nOv_STANDARD_SAVE\nPLINE\nD5\nOv_INT\n3\n"
                                        "D6\nOv_INT\n4\n";
    const struct {
        const char* what;
        bool kept;  // the document's steps are kept and the group, read whole, is taken back
        std::string text;
    } cases[] = {
        {"a group that fails", false, line_then_group + "2\nR0\nD7\nOv_MYSTERY\n"},
        {"a group taken back", true, line_then_group + "1\nR0\n"},
    };
    for (const auto& c : cases) {
        const int before = Instances();
        // Clears the numbers of the previous case, as both documents start again from 0.
        context.Forget_Items();
        if (c.kept)
            context.Keep_Undo_Steps();
        // Both loads read from this one stream, so the second goes on where the first stopped and
        // can refer to item 0.
        std::istringstream in(c.text);
        Ov_Object first = context.Load(in);
        ASSERT_TRUE(first.Is_Valid()) << c.what;
        // This local value hides the fixture's prototype of the same name until the end of the
        // loop body; Instances still counts by the prototype.
        Ov_Value group = context.Load(in);
        if (c.kept) {
            // Makes sure that the group really took the line, without which giving it back would
            // prove nothing.
            ASSERT_EQ(first.Get_Owner(), Ov_Object(group)) << c.what;
            // Takes back the group and the line in its slot but not the first item, which came
            // from an earlier Load.
            context.Undo_Last_Load();
        } else {
            EXPECT_EQ(group.Get_Tag(), Ov_NO_VALUE_TAG) << c.what;
            EXPECT_TRUE(in.fail()) << c.what;
        }
        // The group and the line in its slot are gone; the line of the first item is back on its own.
        EXPECT_TRUE(first.Is_Valid()) << c.what;
        EXPECT_FALSE(first.Get_Owner().Is_Valid()) << c.what;
        // The one extra instance is the line of the first item.
        EXPECT_EQ(Instances(), before + 1) << c.what;
        // Nothing the group numbered is met again; what the first item numbered is.
        for (const char* reference : {"R3\n", "R4\n"}) {
            // Each reference gets a stream of its own, because the document's stream has already
            // failed in the first case.
            std::istringstream again(reference);
            EXPECT_EQ(context.Load(again).Get_Tag(), Ov_NO_VALUE_TAG) << c.what << ": " << reference;
        }
        std::istringstream earlier("R0\n");
        EXPECT_EQ(Ov_Object(context.Load(earlier)), first) << c.what;
        if (c.kept) {
            // The last Load is now that of the reference, which made nothing: taking it back
            // leaves the first item, which goes with the rest of the document.
            context.Undo_Last_Load();
            EXPECT_TRUE(first.Is_Valid()) << c.what;
            // Takes back what is left of the document. The handle first is still there, but its
            // object is gone, so it is no longer valid.
            context.Undo_Kept_Steps();
            EXPECT_FALSE(first.Is_Valid()) << c.what;
        }
        context.Forget_Items();
        // Only the kept case has removed the line by undoing; in the failing case it is still
        // alive and is destroyed by hand so that the count returns to its start.
        if (first.Is_Valid())
            first.Destroy();
        EXPECT_EQ(Instances(), before) << c.what;
    }
}

TEST_F(Malformed_Documents, ObjectMayBeAPartOfAGroupItHoldsInASlot)
{
    // Starts as true, so the check below passes only if the load itself reports success.
    bool failed = true;
    Ov_Object part = Loaded("D0\nOv_STANDARD_SAVE\nPLINE\nD1\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD2\nOv_INT\n5\n1\n"
                            "R0\nD3\nOv_INT\n2\n",
                            &failed);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(part.Is_Valid());
    Ov_Object owner = part.Get_Object(X1);
    EXPECT_EQ(part.Get_Owner(), owner);
    EXPECT_EQ(part.Get(Y1), 2);
    // The line holds the group in a slot and the group has the line as a part, so each refers to
    // the other and they are ended explicitly.
    owner.Destroy();
}

// The same document is loaded three times: refused while the parts slots are closed, accepted once
// they are opened for this prototype, and refused again after they are closed.
TEST_F(Malformed_Documents, APrototypeWhosePartsSlotsAreOrdinaryLoadsThem)
{
    Ov_Object described = Registered_Prototype("DESCRIBED_PARTS", Ov_Standard_Save_Object,
                                               {Ov_Value(int{GRAPHICAL_PARTS}), Ov_Value(int{FLIP_BOOK_PARTS})});
    const std::string document = "D0\nOv_STANDARD_SAVE\nPDESCRIBED_PARTS\nD1\nOv_INT\n1\nD2\nOv_INT\n2\n";
    bool failed = false;
    Loaded(document, &failed);
    EXPECT_TRUE(failed);

    Ov_Open_Parts_Slots_For_Documents(described);
    Ov_Object loaded = Loaded(document, &failed);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(loaded.Is_Valid());
    // The slots hold the plain numbers from the document, so they were filled like any other slot
    // and not treated as parts.
    EXPECT_EQ(loaded.Get(GRAPHICAL_PARTS), 1);
    EXPECT_EQ(loaded.Get(FLIP_BOOK_PARTS), 2);
    // A group's parts stay closed.
    Loaded("D0\nOv_STANDARD_SAVE\nPPARTS_KEYS\nN\n", &failed);
    // Opening applies to the prototype it was called for: PARTS_KEYS lists the same slot and is
    // still refused.
    EXPECT_TRUE(failed);

    Ov_Close_Parts_Slots_For_Documents(described);
    Loaded(document, &failed);
    // Closing affects later loads; the object loaded in between is still there and is destroyed
    // below.
    EXPECT_TRUE(failed);
    loaded.Destroy();
}

TEST_F(Malformed_Documents, ObjectsNestedAsDeepAsAllowedLoad)
{
    // One level less than the nesting that must fail in the table above, so the two tests together
    // pin down the limit from both sides.
    bool failed = true;
    Ov_Object outer = Loaded(Nested_Objects(Ov_MAX_DOCUMENT_NESTING - 1), &failed);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(outer.Is_Valid());
}

// Saves a document with many kinds of values, then loads each shorter beginning of it. All cuts
// but the one that drops just the final line end must fail, and no cut may leave an instance
// behind.
TEST_F(Malformed_Documents, EveryTruncationOfAValidDocumentFailsCleanly)
{
    Ov_Object first = line.Create();
    // A text containing a line end and a character that is a space: reading them back cannot rely
    // on splitting the document at white space.
    first.Set(X1, Ov_Value("two\nlines")).Set(Y1, ' ');
    Ov_Object second = line.Create();
    // The second line holds the first in a slot, and both are parts of the same group, so one
    // object is met in several places.
    second.Set(X1, Ov_Value(first.To_Wrapper())).Set(Y1, 2.5);
    Ov_Object whole = group.Create();
    whole.Set(X1, List_Of({Ov_No_Value, 'x', true}));
    whole.Add_Part(first).Add_Part(second);
    whole.Set(GRAPHICAL_PARTS, List_Of({Ov_Value(first.To_Wrapper()), Ov_Value(second.To_Wrapper())}));
    Ov_Point_List points;
    points.Add(1, 2).Add(3.5f, -4);
    // The first line comes up again as an item of its own after the group. The last item is a
    // single digit for a reason: a longer number cut in the middle, such as 77 cut to 7, would
    // still read as a number and the load would not fail.
    const std::vector<Ov_Value> top = {Ov_Value(whole.To_Wrapper()), Ov_Value(points.To_Wrapper()),
                                       Ov_Value(first.To_Wrapper()), Ov_Value(7L)};
    const std::string text = Saved_All(top);
    // Drops these handles, but the values in top still hold the objects, so they stay alive and
    // are part of the count taken below.
    first = second = whole = Ov_Object();

    // Loads as many items as were saved, going on even after one fails, and reports whether the
    // stream had failed by the end. It lets go of the loaded values and the numbered items before
    // returning, so the caller can count instances right away.
    auto load_all = [&](const std::string& document) {
        context.Forget_Items();
        std::istringstream in(document);
        std::vector<Ov_Value> loaded;
        for (std::size_t i = 0; i < top.size(); ++i)
            loaded.push_back(context.Load(in));
        bool failed = in.fail();
        loaded.clear();
        context.Forget_Items();
        return failed;
    };
    // The whole text has to load first; otherwise the failures below would say nothing about the
    // cuts.
    ASSERT_FALSE(load_all(text));
    // Counted after a full load has been dropped, so the comparison below covers what the cut
    // documents add.
    int before = Instances();
    // Goes from the empty text to the text without its last character, so cuts fall inside names,
    // numbers and counts as well as between items.
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        bool failed = load_all(text.substr(0, cut));
        // Only the last line end may be missing from a document that loads.
        if (cut + 1 < text.size()) {
            EXPECT_TRUE(failed) << "cut after " << cut << " characters";
        }
        // Checked for every cut, including the one that is allowed to load.
        EXPECT_EQ(Instances(), before) << "cut after " << cut << " characters";
    }
}

}  // namespace
