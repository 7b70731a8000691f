// What init_dialogs builds besides the colour dialogs: the property editor's prototype off
// the screen, and the progress window centred on the screen, invisible, under the
// progress-bar operations.

#include <gtest/gtest.h>

#include "Color_Dialog_Test.h"
#include "behaviour_data/Object_Type_Least_Forms.h"
#include "object_types/Progress_Bar.h"
#include "object_types/Property_Editor.h"

using namespace color_dialog_test;

namespace {

TEST_F(Color_Dialog_Test, StartUpBuildsThePropertyEditorOffTheScreenAndTheProgressWindowCentred)
{
    ASSERT_TRUE(Property_Editor.Is_Valid());
    EXPECT_FALSE(Property_Editor.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid());
    EXPECT_EQ(Property_Editor.Get(Ov_TITLE), "Property Editor");

    ASSERT_TRUE(Progress_Bar.Is_Valid());
    EXPECT_EQ(Progress_Bar.Get_Owner(), Ov_Screen);
    EXPECT_FALSE(bool(Progress_Bar.Get(Ov_VISIBLE)));
    EXPECT_EQ(int(Progress_Bar.Get(Ov_LEFT)), (1024 - int(Progress_Bar.Get(Ov_WIDTH))) / 2);
    EXPECT_EQ(int(Progress_Bar.Get(Ov_TOP)), (768 - int(Progress_Bar.Get(Ov_HEIGHT))) / 2);
    show_progress_bar(3);
    EXPECT_TRUE(bool(Progress_Bar.Get(Ov_VISIBLE)));
    EXPECT_EQ(hide_progress_bar(), 0);
    EXPECT_FALSE(bool(Progress_Bar.Get(Ov_VISIBLE)));
}

}  // namespace
