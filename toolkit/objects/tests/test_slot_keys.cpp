/*
 * Tests the registry that ties slot names to keys in both directions, and how keys print and how
 * key values parse through their type support. The registry outlives a single test, so the tests
 * use names of their own and compare dynamic keys with one another instead of with fixed numbers.
 * KEYS_NOBODY has to stay unregistered throughout, as it stands for the unknown name. The fatal
 * cases compare the text with which the program stops.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Object_Test.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Type_Handler.h"
#include "objects/Ov_Value.h"

namespace {

std::string Printed(Ov_Slot_Key key)
{
    std::ostringstream out;
    out << key;
    return out.str();
}

std::string Printed_Key(Ov_Slot_Key key)
{
    std::ostringstream out;
    Ov_Print_Key(out, key);
    return out.str();
}

TEST(SlotNames, OneNameGivesOneKeyAndNewNamesCountUp)
{
    // Both names must be new here and nothing may register another in between, or the second key
    // is not first + 1.
    Ov_Slot_Key first = Ov_Register_Slot_Name("KEYS_FIRST");
    Ov_Slot_Key second = Ov_Register_Slot_Name("KEYS_SECOND");
    EXPECT_GE(first, Ov_FIRST_DYNAMIC_KEY);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Ov_Register_Slot_Name("KEYS_FIRST"), first);
    EXPECT_EQ(Ov_Register_Slot_Name("KEYS_THIRD"), second + 1);  // the repeat used no key
    EXPECT_EQ(Ov_Get_Slot_Key("KEYS_SECOND"), second);
    EXPECT_STREQ(Ov_Get_Slot_Name(second), "KEYS_SECOND");
}

TEST(SlotNames, FixedNamePassedToRegisterSlotNameGivesItsFixedKey)
{
    Register_Object_Slot_Keys_For_Test();
    EXPECT_EQ(Ov_Register_Slot_Name("OWNER"), Ov_OWNER);
    EXPECT_EQ(Ov_Register_Slot_Name("SOURCE_OF_COPY"), SOURCE_OF_COPY);
    EXPECT_STREQ(Ov_Get_Slot_Name(NO_INHERIT), "NO_INHERIT");
}

TEST(SlotNames, UnknownNamesAndKeysFindNothing)
{
    EXPECT_EQ(Ov_Get_Slot_Key("KEYS_NOBODY"), 0);
    EXPECT_FALSE(Ov_Slot_Name_Exists("KEYS_NOBODY"));
    EXPECT_EQ(Ov_Get_Slot_Name(12345), nullptr);
    Name_Key_For_Test(4321, "KEYS_FIXED");
    EXPECT_TRUE(Ov_Slot_Name_Exists("KEYS_FIXED"));
    EXPECT_EQ(Ov_Get_Slot_Key("KEYS_FIXED"), 4321);
}

TEST(SlotNames, KeysPrintByNameOrNumber)
{
    Name_Key_For_Test(150, "H_SPACING");
    EXPECT_EQ(Printed(150), "H_SPACING");
    EXPECT_EQ(Printed(151), "[151]");
    EXPECT_EQ(Printed_Key(150), "<H_SPACING[150]>");
    EXPECT_EQ(Printed_Key(151), "<unnamed[151]>");
}

TEST(SlotNames, KeyValuesPrintAndParseThroughTheirTypeSupport)
{
    Register_Object_Slot_Keys_For_Test();
    Ov_Register_Slot_Key_Type();
    Ov_Slot_Key key = Ov_Register_Slot_Name("KEYS_AS_VALUE");
    // The name has to be registered first: From_Text answers an unknown name with no value, and a
    // known one with a value whose payload is the key's number.
    Ov_Value value = Ov_Slot_Key_Type_Support().From_Text("KEYS_AS_VALUE");
    EXPECT_EQ(value.Get_Tag(), Ov_SLOT_KEY_TAG);
    EXPECT_EQ(value.Get_Payload(), key.number);
    std::ostringstream out;
    out << value;
    EXPECT_EQ(out.str(), "KEYS_AS_VALUE");
    EXPECT_STREQ(value.As_Text(), "KEYS_AS_VALUE");
    // NO_SLOT and unregistered names both stand for no key.
    EXPECT_EQ(Ov_Slot_Key_Type_Support().From_Text("NO_SLOT").Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(Ov_Slot_Key_Type_Support().From_Text("KEYS_NOBODY").Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST(SlotNamesDeathTest, ANameOrKeyRegisteredTwiceAsFixedStopsTheProgram)
{
    EXPECT_OV_FATAL(
        {
            Ov_Register_Slot_Key(500, "KEYS_TWICE");
            Ov_Register_Slot_Key(501, "KEYS_TWICE");
        },
        ov_test::Fatal_Text_After("Slot Name, KEYS_TWICE, has been overwritten.\n"));
    // Key 500 is used again, and the message has to name KEYS_ONE as its holder, so nothing
    // registered by the block above may carry over into this one.
    EXPECT_OV_FATAL(
        {
            Ov_Register_Slot_Key(500, "KEYS_ONE");
            Ov_Register_Slot_Key(500, "KEYS_OTHER");
        },
        ov_test::Fatal_Text_After("Slot Key, <KEYS_ONE[500]>, has already been used.\n"));
}

TEST(SlotNamesDeathTest, TheNameAfterKey65535StopsTheProgram)
{
    auto register_all = [] {
        // The names must outlive their registration.
        static std::vector<std::unique_ptr<std::string>> names;
        Ov_Slot_Key last = 0;
        for (int i = 0; last != 65535; ++i) {
            // Each string sits in its own heap object because the vector moves its elements when
            // it grows; a short string moved with it would take its characters along and leave the
            // registered pointer dangling.
            names.push_back(std::make_unique<std::string>("KEYS_MANY_" + std::to_string(i)));
            last = Ov_Register_Slot_Name(names.back()->c_str());
        }
        Ov_Register_Slot_Name("KEYS_ONE_TOO_MANY");
    };
    EXPECT_OV_FATAL(register_all(), ov_test::Fatal_Text("** Ov_Register_Slot_Name: too many slot names registered!\n"));
}

}  // namespace
