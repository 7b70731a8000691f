// What the editing commands share: finding the command's selection widget, ordering and
// copying the selected objects, putting removed objects back and the clipboard.

#include "Editing_Test.h"
#include "editing/Ov_Editing_Helpers.h"

using namespace editing_test;

namespace {

using Editing_Helpers = Editing_Test;

TEST_F(Editing_Helpers, ACommandFindsItsWidgetItselfOrThroughWhatRanIt)
{
    Ov_Object command = Command_Of(Ov_Command);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(command), widget);

    Ov_Object plain = Ov_Command.Create();
    EXPECT_FALSE(Ov_Get_Selection_Widget_For_Command(plain).Is_Valid());
    Ov_Object runner_with_widget = Ov_Interactor.Create();
    runner_with_widget.Set(Ov_SELECTION_WIDGET, widget, Ov_SET_MAY_CREATE);
    plain.Set(Ov_SAVED_OLD_OWNER, runner_with_widget, Ov_SET_MAY_CREATE);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(plain), widget);
    plain.Destroy();
    runner_with_widget.Destroy();
    command.Destroy();
}

TEST_F(Editing_Helpers, OfAListOfWidgetsTheCurrentUsersServes)
{
    Ov_Object second = Ov_Selection_Widget.Create("W2");
    widget.Set(Ov_USER_ID, 1, Ov_SET_MAY_CREATE);
    second.Set(Ov_USER_ID, 2, Ov_SET_MAY_CREATE);
    Ov_Object command = Command_Of(Ov_Command);
    command.Set(Ov_SELECTION_WIDGET, Ov_Value(List_Of({widget, second}).To_Wrapper()));

    Ov_Screen.Set(Ov_LAST_USER_ID, 2);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(command), second);
    Ov_Screen.Set(Ov_LAST_USER_ID, 1);
    EXPECT_EQ(Ov_Get_Selection_Widget_For_Command(command), widget);
    Ov_Screen.Set(Ov_LAST_USER_ID, 3);
    EXPECT_FALSE(Ov_Get_Selection_Widget_For_Command(command).Is_Valid());
    command.Destroy();
    second.Destroy();
}

}  // namespace
