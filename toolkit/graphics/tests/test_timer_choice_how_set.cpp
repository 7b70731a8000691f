/*
 * Checks that the four Ov_Choice_How_Set constants print their own names, carry the indexes 0 to 3
 * in that order, and can be stored in an Ov_Value, read back from one and found by name. A value
 * of another type, here the integer 2, ends the program instead of being taken as an index.
 */
#include <sstream>
#include <string>

#include "Ov_Test_Support.h"
#include "graphics/Ov_Choice_How_Set.h"

namespace {

TEST(ChoiceHowSet, ValuesCarryTheirNamesAndCompareByIndex)
{
    const char* names[] = {"Ov_CHOICE_SET", "Ov_CHOICE_CLEAR", "Ov_CHOICE_TOGGLE", "Ov_CHOICE_LIST_TOGGLE"};
    const Ov_Choice_How_Set constants[] = {Ov_CHOICE_SET, Ov_CHOICE_CLEAR, Ov_CHOICE_TOGGLE, Ov_CHOICE_LIST_TOGGLE};
    for (int i = 0; i < 4; ++i) {
        std::ostringstream printed;
        printed << constants[i];
        EXPECT_EQ(printed.str(), names[i]);
        EXPECT_EQ(constants[i].Index(), i);
        Ov_Value stored = constants[i];
        EXPECT_EQ(Ov_Value_From_Text(names[i], Ov_Choice_How_Set::Type_Tag()), stored);
    }
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Choice_How_Set::Type_Tag()), "Ov_Choice_How_Set");
    EXPECT_EQ(Ov_Type_Class(Ov_Choice_How_Set::Type_Tag()), Ov_ENUM_CLASS);

    Ov_Choice_How_Set read{Ov_Value(Ov_CHOICE_TOGGLE)};
    EXPECT_TRUE(read == Ov_CHOICE_TOGGLE);
    EXPECT_FALSE(read == Ov_CHOICE_LIST_TOGGLE);
    // The zero constant is accepted and gives the choice with index 0.
    EXPECT_TRUE(Ov_Choice_How_Set(Ov_Zero_Constant) == Ov_CHOICE_SET);
}

TEST(ChoiceHowSet, ValueOfAnotherTypeEndsTheProgram)
{
    EXPECT_OV_FATAL((void)Ov_Choice_How_Set(Ov_Value(2)),
                    ov_test::Fatal_Text_After(
                        "** Tried to set a Ov_Choice_How_Set enum with a non Ov_Choice_How_Set wrapper: 2\n"));
}

}  // namespace
