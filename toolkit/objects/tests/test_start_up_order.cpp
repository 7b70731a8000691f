// What static initializers of any file may rely on, whatever order the linker gives them:
// these run before main, in an order relative to the toolkit's own initializers that
// nothing fixes.

#include "Ov_Test_Support.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Type_Handler.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

namespace {

void Start_Up_Procedure() {}

const char* const double_name_at_start_up = Ov_Type_Name_Of(Ov_DOUBLE_TAG);
const char* const method_name_at_start_up = Ov_Type_Name_Of(Ov_METHOD_CLASS);
const char* const no_value_name_at_start_up = Ov_Type_Name_Of(Ov_NO_VALUE_TAG);
const Ov_ID_Tag start_up_method_tag = Ov_Register_Fixed_Tag("Start_Up_Method", 0x3F00);
Ov_Method_Wrapper start_up_method(&start_up_method_tag, Start_Up_Procedure, "start_up_method");
const Ov_Value double_at_start_up(2.5);
const Ov_String text_at_start_up("made before main");
const bool value_type_handler_at_start_up = Ov_Get_Type_Handler(Ov_VALUE_TYPE_TAG) != nullptr;

TEST(StartUpOrder, TagNamesAreFinalWhenStaticInitializersAskForThem)
{
    EXPECT_STREQ(double_name_at_start_up, "Ov_Double");
    EXPECT_STREQ(method_name_at_start_up, "method");
    EXPECT_STREQ(no_value_name_at_start_up, "NO VALUE");
}

TEST(StartUpOrder, RegistryValuesAndHandlersWorkDuringStaticInitialization)
{
    EXPECT_EQ(Ov_Item_With_Debug_Name("start_up_method"), &start_up_method);
    EXPECT_EQ(Ov_Value_From_Text("start_up_method", 0).Get_Tag(), 0x3F00);
    EXPECT_EQ(static_cast<double>(double_at_start_up), 2.5);
    EXPECT_EQ(text_at_start_up, "made before main");
    EXPECT_TRUE(value_type_handler_at_start_up);
}

}  // namespace
