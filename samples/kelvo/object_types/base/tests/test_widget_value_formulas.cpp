// What the program's check boxes, radio buttons and button panels install: the truth
// conversions of their values and the offset that follows the widget look.

#include "Ov_Test_Support.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "object_types/base/Widget_Value_Formulas.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// A check box's command (a part of the box) with the property-change event under it, as the
// check box prototype builds them; all destroyed with the box.
class Check_Box_Test : public ::testing::Test {
protected:
    Check_Box_Test()
    {
        box.Add(Ov_VALUE, false);
        command.Add(Ov_VALUE, Ov_No_Value).Add(Ov_OLD_VALUE, Ov_No_Value);
        box.Add_Part(command, true);
        event.Add(Ov_VALUE, convert_value_to_bool).Add(Ov_OLD_VALUE, convert_old_val_to_bool);
        command.Add_Part(event, true);
    }
    ~Check_Box_Test() override { box.Destroy(); }

    Ov_Object box = ROOT.Create();
    Ov_Object command = ROOT.Create();
    Ov_Object event = ROOT.Create();
};

TEST_F(Check_Box_Test, TheDoMethodGivesTheBoxThePlainTruthOfTheCommandsValue)
{
    Ov_Object some_object = ROOT.Create();
    Ov_Value_List one_item = Ov_Value_List::New_Empty_List();
    one_item.Add(1);
    struct Case {
        const char* what;
        Ov_Value value;
        bool truth;
    };
    for (const Case& tried : {
             Case{"empty", Ov_No_Value, false},
             Case{"0", Ov_Value(0), false},
             Case{"5", Ov_Value(5), true},
             Case{"a list of one", Ov_Value(one_item.To_Wrapper()), true},
             Case{"an object", Ov_Value(some_object.To_Wrapper()), true},
             Case{"the null object", Ov_Value(Ov_Object().To_Wrapper()), false},
         }) {
        command.Set(Ov_VALUE, tried.value);
        convert_to_gbool(command);
        const Ov_Value& held = box.Get(Ov_VALUE);
        EXPECT_EQ(held.Get_Tag(), Ov_BOOL_TAG) << tried.what;
        EXPECT_EQ(bool(held), tried.truth) << tried.what;
    }
    some_object.Destroy();
}

TEST_F(Check_Box_Test, TheEventsValuesFollowTheCommandsAsBools)
{
    command.Set(Ov_VALUE, 3).Set(Ov_OLD_VALUE, 0);
    EXPECT_TRUE(event.Get(Ov_VALUE) == true);
    EXPECT_TRUE(event.Get(Ov_OLD_VALUE) == false);
    command.Set(Ov_VALUE, Ov_No_Value).Set(Ov_OLD_VALUE, "was on");
    EXPECT_TRUE(event.Get(Ov_VALUE) == false);
    EXPECT_TRUE(event.Get(Ov_OLD_VALUE) == true);
    EXPECT_EQ(event.Get(Ov_VALUE).Get_Tag(), Ov_BOOL_TAG);
}

TEST(Shrink_For_Windows, NarrowsByTwoInTheWindowsLookAndFollowsTheLook)
{
    Ov_Widget_Look screen_look = Ov_Screen.Get(Ov_WIDGET_LOOK);
    Ov_Object panel = Widget_Aggregate.Create();
    panel.Set(Ov_ITEM_OFFSET, shrink_for_windows, Ov_SET_MAY_CREATE);
    for (Ov_Widget_Look look : {Ov_WINDOWS_LOOK, Ov_MOTIF_LOOK, Ov_WINDOWS_LOOK, Ov_MACINTOSH_LOOK}) {
        Ov_Set_Default_Widget_Look(look);
        EXPECT_EQ(int(panel.Get(Ov_ITEM_OFFSET)), look == Ov_WINDOWS_LOOK ? -2 : 0) << look;
    }
    panel.Destroy();
    Ov_Set_Default_Widget_Look(screen_look);
}

}  // namespace
