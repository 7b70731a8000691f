// What init_dialogs builds besides the colour dialogs: the property editor's prototype and
// the event selection window off the screen, the font editor and the progress window centred
// on the screen, invisible, the progress window under the progress-bar operations.

#include <gtest/gtest.h>

#include "Color_Dialog_Test.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "object_types/types/Event_Select.h"
#include "object_types/types/Font_Editor.h"
#include "object_types/types/Progress_Bar.h"
#include "object_types/types/Property_Editor.h"

using namespace color_dialog_test;

namespace {

TEST_F(Color_Dialog_Test, StartUpBuildsTheFormDialogsCentredOrOffTheScreen)
{
    for (const Ov_Object& window : {Property_Editor, Event_Select}) {
        ASSERT_TRUE(window.Is_Valid());
        EXPECT_FALSE(window.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid()) << window;
    }
    EXPECT_EQ(Property_Editor.Get(Ov_TITLE), "Property Editor");
    EXPECT_EQ(Event_Select.Get(Ov_TITLE), "Choose Events");
    for (const Ov_Object& window : {Font_Editor, Progress_Bar}) {
        ASSERT_TRUE(window.Is_Valid());
        EXPECT_EQ(window.Get_Owner(), Ov_Screen) << window;
        EXPECT_FALSE(bool(window.Get(Ov_VISIBLE))) << window;
        EXPECT_EQ(int(window.Get(Ov_LEFT)), (1024 - int(window.Get(Ov_WIDTH))) / 2) << window;
        EXPECT_EQ(int(window.Get(Ov_TOP)), (768 - int(window.Get(Ov_HEIGHT))) / 2) << window;
    }
    show_progress_bar(3);
    EXPECT_TRUE(bool(Progress_Bar.Get(Ov_VISIBLE)));
    EXPECT_EQ(hide_progress_bar(), 0);
    EXPECT_FALSE(bool(Progress_Bar.Get(Ov_VISIBLE)));
}

}  // namespace
