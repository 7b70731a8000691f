// Key holders: printing, look-ups by key and name, identity, the shared holders made at
// start-up, and their saved form, loaded by name with this run's key.

#include <array>
#include <memory>
#include <sstream>
#include <string>

#include "Behaviour_Test.h"
#include "Scoped_Value.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Basic_Savers.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

using behaviour_test::Printed;

// Every test starts from an empty list of holders and gives the list back at its end.
class Key_Holder_Test : public behaviour_test::Behaviour_Test {
protected:
    // Both sets of loaders are needed, because a key holder is saved as an item that contains its
    // name as a separate string item.
    Key_Holder_Test()
    {
        Ov_Add_Basic_Savers_And_Loaders(context);
        Add_Key_Holder_Saver_And_Loader(context);
    }

    // Earlier items are forgotten first, since each text numbers its items from D0 again. Whether
    // the stream failed is passed back through failed; the tests set it beforehand to the opposite
    // of what they expect, so a value left over cannot pass.
    Ov_Value Loaded(const std::string& text, bool& failed)
    {
        context.Forget_Items();
        std::istringstream in(text);
        Ov_Value value = context.Load(in);
        failed = in.fail();
        return value;
    }

    // Making a named holder adds it to this list, and the look-ups search it, so holders left from
    // elsewhere would change what the tests find.
    ov_test::Scoped_Value<Ov_Value_List> holders{Key_Holder_List(), Ov_Value_List::New_Empty_List()};
    Ov_Load_Save_Context context;
};

TEST_F(Key_Holder_Test, PrintsItsNameAndAnEmptyHolderPrintsNull)
{
    Key_Holder label("LABEL", Ov_LABEL);
    Key_Holder empty;
    EXPECT_EQ(Printed(label), "{ key: LABEL }");
    EXPECT_EQ(Printed(empty), "(Key_Holder)NULL");
    // An empty holder can still be asked: it answers 0 and an empty string rather than a null
    // pointer.
    EXPECT_EQ(empty.Get_Key(), 0);
    EXPECT_STREQ(empty.Get_Name(), "");
}

TEST_F(Key_Holder_Test, KeepsItsOwnCopyOfTheName)
{
    std::string name = "LABEL";
    Key_Holder label(name.c_str(), Ov_LABEL);
    // Changes the characters the constructor was given. A holder that had kept only the pointer
    // would no longer read LABEL.
    name = "CHANGED";
    EXPECT_STREQ(label.Get_Name(), "LABEL");
}

TEST_F(Key_Holder_Test, TwoHoldersOfOneKeyAreUnequalAndLookUpsFindTheFirst)
{
    Key_Holder first("LABEL", Ov_LABEL);
    Key_Holder second("LABEL", Ov_LABEL);
    EXPECT_EQ(Key_Holder_List().Length(), 2);
    // Holders compare by identity, not by key and name, which is why the look-ups below can show
    // that it is the first one they return.
    EXPECT_FALSE(Ov_Value(first.To_Wrapper()) == Ov_Value(second.To_Wrapper()));
    EXPECT_TRUE(Ov_Value(first.To_Wrapper()) == Ov_Value(first.To_Wrapper()));
    EXPECT_EQ(find_key_holder(Ov_LABEL), first);
    EXPECT_EQ(find_key_holder_by_name("LABEL"), first);
    EXPECT_FALSE(find_key_holder(Ov_VALUE).Is_Valid());
    // Names are matched with regard to case.
    EXPECT_FALSE(find_key_holder_by_name("label").Is_Valid());
}

TEST_F(Key_Holder_Test, SharedHoldersAreMadeOnceInOrder)
{
    std::array<Key_Holder*, 20> shared = {&TEXT_Holder,  &FILENAME_Holder,    &LINE_STYLE_Holder,      &FILL_STYLE_Holder,
                                          &ANGLE1_Holder, &ANGLE2_Holder,      &FONT_Holder,            &VALUE_Holder,
                                          &LABEL_Holder,  &ACTIVE_Holder,      &TITLE_Holder,           &CREATE_RANK_Holder,
                                          &TOP_CARD_Holder, &GRAPHICAL_PARTS_Holder, &PROTOTYPE_Holder, &LEFT_Holder,
                                          &TOP_Holder,    &X1_Holder,          &Y1_Holder,              &Empty_Key_Holder};
    std::vector<std::unique_ptr<ov_test::Scoped_Value<Key_Holder>>> kept;
    // Puts each shared holder aside and leaves an empty one in its place, so that the calls below
    // have to make them all. The saved values live until the end of the test, which then puts them
    // back.
    for (Key_Holder* holder : shared)
        kept.push_back(std::make_unique<ov_test::Scoped_Value<Key_Holder>>(*holder, Key_Holder()));

    Make_Global_Key_Holders();
    // The second call must find the holders made and add nothing; otherwise the names below would
    // appear twice.
    Make_Global_Key_Holders();

    std::string names;
    Ov_Value_List list = Key_Holder_List();
    for (list.Start(); !list.Past_Last(); list.Next())
        names += std::string(Key_Holder(list.Get()).Get_Name()) + " ";
    // There are 19 names for the 20 holders above: Empty_Key_Holder stays empty and never joins
    // the list.
    EXPECT_EQ(names,
              "TEXT FILENAME LINE_STYLE FILL_STYLE ANGLE1 ANGLE2 FONT VALUE LABEL ACTIVE TITLE CREATE_RANK TOP_CARD "
              "GRAPHICAL_PARTS PROTOTYPE LEFT TOP X1 Y1 ");
    EXPECT_TRUE(Is_Place_Holder(Y1_Holder));
    // Name and key are those of LEFT_Holder, but it is another object. Making it also adds it to
    // the list, so the names had to be collected before this point.
    EXPECT_FALSE(Is_Place_Holder(Key_Holder("LEFT", Ov_LEFT)));  // only the shared ones
    EXPECT_FALSE(Is_Place_Holder(Empty_Key_Holder));
    EXPECT_EQ(VALUE_Holder.Get_Key(), Ov_VALUE);
    // The key of this slot is looked up by its name, where the line above compares with a
    // constant.
    EXPECT_EQ(TOP_CARD_Holder.Get_Key(), Ov_Get_Slot_Key("TOP_CARD"));
    EXPECT_EQ(find_key_holder(Ov_GRAPHICAL_PARTS), GRAPHICAL_PARTS_Holder);
    EXPECT_FALSE(Empty_Key_Holder.Is_Valid());
}

TEST_F(Key_Holder_Test, IsSavedByNameOnly)
{
    Key_Holder value("VALUE", Ov_VALUE);
    std::ostringstream out;
    // The four numbers use up D0 to D3, so the holder is seen to take the next free number, D4,
    // and its name D5.
    for (int i = 0; i < 4; ++i)
        context.Save(out, i);
    context.Save(out, Ov_Value(value.To_Wrapper()));
    const std::string items_before = "D0\nOv_INT\n0\nD1\nOv_INT\n1\nD2\nOv_INT\n2\nD3\nOv_INT\n3\n";
    // The name is written as its length, 5, and its characters. The key is not in the text at all,
    // so a saved document does not depend on it.
    EXPECT_EQ(out.str(), items_before + "D4\nKEY_HOLDER\nD5\nOv_STRING\n5\nVALUE\n");
}

TEST_F(Key_Holder_Test, LoadsAsTheHolderOfThatNameInThisRun)
{
    // This key is given out while the program runs, so only the name can identify the slot from
    // one run to the next.
    Ov_Slot_Key key = Ov_Register_Slot_Name("KEY_HOLDER_TEST_SLOT");
    Key_Holder label("LABEL", Ov_LABEL);
    Key_Holder dynamic("KEY_HOLDER_TEST_SLOT", key);
    bool failed = true;

    Key_Holder loaded(Loaded("D0\nKEY_HOLDER\nD1\nOv_STRING\n5\nLABEL\n", failed));
    EXPECT_FALSE(failed);
    // As holders compare by identity, this shows that loading finds the existing holder of that
    // name and does not make a second one.
    EXPECT_EQ(loaded, label);
    EXPECT_EQ(loaded.Get_Key(), Ov_LABEL);

    // A document written in a run where the slot had another key.
    Key_Holder reloaded(Loaded("D0\nKEY_HOLDER\nD1\nOv_STRING\n20\nKEY_HOLDER_TEST_SLOT\n", failed));
    EXPECT_EQ(reloaded, dynamic);
    EXPECT_EQ(reloaded.Get_Key(), key);
}

TEST_F(Key_Holder_Test, AnUnknownNameLoadsAsAnEmptyHolderWithoutAMessage)
{
    bool failed = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Ov_Value value = Loaded("D0\nKEY_HOLDER\nD1\nOv_STRING\n7\nNOTHING\n", failed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(failed);
    // An unknown name gives a null wrapper and leaves the stream good, so loading can go on; the
    // failed load in the next test gives no value at all.
    EXPECT_EQ(value.Get_Tag(), Ov_NULL_WRAPPER_TAG);
    EXPECT_FALSE(Key_Holder(value).Is_Valid());
}

TEST_F(Key_Holder_Test, ANumberInTheNamesPlaceIsAFailedLoad)
{
    Key_Holder label("LABEL", Ov_LABEL);
    bool failed = false;
    // The item after KEY_HOLDER must be a string. A number there fails the stream, even though the
    // number itself is well formed.
    Ov_Value value = Loaded("D0\nKEY_HOLDER\nD1\nOv_INT\n5\n", failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(value.Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Key_Holder_Test, AValueOfAnotherTypeEndsTheProgram)
{
    EXPECT_OV_FATAL(Key_Holder holder(Ov_Value(3)),
                    ov_test::Fatal_Text_After("** Tried to set a Key_Holder with a non Key_Holder wrapper: 3\n"));
}

}  // namespace
