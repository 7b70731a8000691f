// Label objects of buttons, check boxes and menu items are reported changed, translated and
// hit where the widget draws them, not at their own LEFT and TOP.

#include <vector>

#include "Button_Test.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Point_In.h"
#include "widgets/Ov_Label_Placement.h"

using namespace widget_test;

namespace {

// The changed areas reported to the test's owner: part, left, top, width, height.
struct Reported {
    Ov_Object part;
    std::vector<int> area;
};
std::vector<Reported> reported;

void Recording_Invalid(Ov_Object, Ov_Object part, int left, int top, int width, int height)
{
    reported.push_back({part, {left, top, width, height}});
}
Ov_Invalid_Method::Wrapper recording_invalid_wrapper(Recording_Invalid, "test_recording_invalid");

class Label_Placement : public Button_Test {
protected:
    Label_Placement()
    {
        reported.clear();
        owner = Ov_Aggregate.Create("label_owner");
        owner.Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
        owner.Set(Ov_INVALID_METHOD, Ov_Value(Ov_Invalid_Method(&recording_invalid_wrapper, Recording_Invalid)));
        window.Add_Part(owner);
    }

    // A widget of the prototype at (50, 10), 100 x 30, labelled by a 40 x 10 rectangle whose
    // own LEFT and TOP are 0; gives the label shown.
    Ov_Object Labelled(const Ov_Object& prototype, Ov_Object& label)
    {
        Ov_Object widget = prototype.Create();
        widget.Set(Ov_LEFT, 50).Set(Ov_TOP, 10).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 30);
        widget.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK));
        Ov_Object rectangle = Ov_Rectangle.Create("label");
        rectangle.Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 10);
        widget.Set(Ov_COMMAND, rectangle);
        owner.Add_Part(widget);
        label = Ov_Object(widget.Get(Ov_REAL_STRING_OR_OBJ));
        reported.clear();
        return widget;
    }

    static std::vector<int> Translated(const Ov_Translate_Coordinates_Method& translate, const Ov_Object& widget,
                                       const Ov_Object& part, int x, int y)
    {
        int out_x = 0, out_y = 0;
        translate(widget, part, x, y, out_x, out_y);
        return {out_x, out_y};
    }

    Ov_Object owner;
};

TEST_F(Label_Placement, ButtonLabelIsCentred)
{
    Ov_Object label;
    Ov_Object button = Labelled(Button, label);
    ASSERT_EQ(label.Get_Owner(), button);
    button_invalid(button, label, 0, 0, 40, 10);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].part, button);
    EXPECT_EQ(reported[0].area, (std::vector<int>{50 + 30, 10 + 10, 40, 10}));
    // Beyond the button it is cut off.
    button_invalid(button, label, -50, 0, 200, 10);
    EXPECT_EQ(reported.back().area, (std::vector<int>{50, 20, 100, 10}));
    EXPECT_EQ(Translated(button_translate_coordinates, button, label, 0, 0), (std::vector<int>{80, 20}));
    EXPECT_EQ(Translated(button_translate_coordinates, button, Ov_Object(), 3, 4), (std::vector<int>{53, 14}));
    // The coordinate translation goes through it.
    int x = 0, y = 0;
    ASSERT_TRUE(Ov_Translate_Coordinates(label, 5, 5, owner, x, y));
    EXPECT_EQ(std::vector<int>({x, y}), std::vector<int>({85, 25}));
}

TEST_F(Label_Placement, CheckBoxLabelSitsBesideTheBoxAndIsClippedToItsArea)
{
    Ov_Object label;
    Ov_Object check = Labelled(Checkbox, label);
    ASSERT_EQ(int(check.Get(Ov_BOX_WIDTH)), 13);
    EXPECT_EQ(Translated(radio_check_translate_coordinates, check, label, 0, 0), (std::vector<int>{50 + 39, 20}));
    radio_check_invalid(check, label, -100, 0, 300, 10);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].area, (std::vector<int>{50 + 18, 20, 82, 10}));
    check.Set(Ov_BOX_ON_LEFT, false);
    EXPECT_EQ(Translated(radio_check_translate_coordinates, check, label, 0, 0), (std::vector<int>{50 + 21, 20}));
    radio_check_invalid(check, label, -100, 0, 300, 10);
    EXPECT_EQ(reported.back().area, (std::vector<int>{50, 20, 82, 10}));
}

TEST_F(Label_Placement, MenuItemLabelSitsAtTheItemsOffsets)
{
    Ov_Object label;
    Ov_Object item = Labelled(Menu_Item, label);
    EXPECT_EQ(Translated(menu_item_translate_coordinates, item, label, 0, 0), (std::vector<int>{50 + 22, 10 + 3}));
    menu_item_invalid(item, label, 0, 0, 40, 10);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].area, (std::vector<int>{72, 13, 40, 10}));
    EXPECT_EQ(Ov_Point_In_Part(item, 75, 15, owner, false, false), label);
}

TEST_F(Label_Placement, HitsFindTheLabelWhereItIsDrawn)
{
    Ov_Object label;
    Ov_Object button = Labelled(Button, label);
    // On the label (drawn at 80..120 x 20..30 of the owner), off it, and off the button.
    EXPECT_EQ(Ov_Point_In_Part(button, 85, 25, owner, false, false), label);
    EXPECT_FALSE(Ov_Point_In_Part(button, 55, 15, owner, false, false).Is_Valid());
    EXPECT_EQ(Ov_Point_In_Part(button, 55, 15, owner, true, false), button);
    EXPECT_FALSE(Ov_Point_In_Part(button, 5, 15, owner, true, true).Is_Valid());
    // The label's own place hits nothing of it.
    EXPECT_FALSE(Ov_Point_In_Part(button, 52, 12, owner, false, false).Is_Valid());
    // The widget pretends to be a leaf, so it is its own leaf even over its label.
    ASSERT_TRUE(button.Get(Ov_PRETEND_TO_BE_LEAF).Is_Valid());
    EXPECT_EQ(Ov_Point_In_Leaf(button, 85, 25, owner, false, false), button);
    button.Set(Ov_PRETEND_TO_BE_LEAF, false);
    EXPECT_EQ(Ov_Point_In_Leaf(button, 85, 25, owner, false, false), label);
    EXPECT_FALSE(Ov_Point_In_Leaf(button, 55, 15, owner, false, false).Is_Valid());
    EXPECT_EQ(Ov_Point_In_Leaf(button, 55, 15, owner, true, true), button);
}

TEST_F(Label_Placement, WidgetWithoutOwnerIgnoresItsLabel)
{
    Ov_Object label;
    Ov_Object button = Labelled(Button, label);
    button.Detach_From_Owner();
    Kept(button);
    button_invalid(button, label, 0, 0, 40, 10);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
