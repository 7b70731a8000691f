// The scrolling group as the graphics layer sees it: its clip rectangle and bars in each look
// and arrangement, drawing its parts clipped and shifted by the offsets (and only those in
// sight), finding parts under a point, and passing on only the changed areas that show.

#include <vector>

#include "Recording_Surface.h"
#include "Scroll_Test.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Redraw.h"
#include "widgets/Ov_Scroll_Widgets.h"

using namespace widget_test;
using ov_test::Drawing_Call;
using ov_test::Rectangle_Call;

namespace {

// The areas a plain group's parts report to it, through its invalid method.
struct Reported_Area {
    int left, top, width, height;
    bool operator==(const Reported_Area&) const = default;
};
std::vector<Reported_Area> reported_areas;
void Record_Invalid(Ov_Object, Ov_Object, int left, int top, int width, int height)
{
    reported_areas.push_back({left, top, width, height});
}
Ov_Invalid_Method::Wrapper record_invalid_wrapper(Record_Invalid, "test_record_invalid");

class Scrolling_Groups : public Scroll_Test {
protected:
    Scrolling_Groups() { reported_areas.clear(); }

    // A scrolling group in the window at (10, 10), in the look.
    Ov_Object Group(Ov_Widget_Look look = Ov_WINDOWS_LOOK) { return Kept(Placed(Scrolling_Group, look, 10, 10)); }

    // A rectangle of that box filled with the style, made a part of the group.
    static Ov_Object Box_In(Ov_Object group, int left, int top, int width, int height, const Ov_Style& fill)
    {
        Ov_Object box = Ov_Rectangle.Create();
        box.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        box.Set(Ov_FILL_STYLE, fill.To_Wrapper());
        group.Add_Part(box);
        return box;
    }

    static Box Clip_Of(const Ov_Object& group)
    {
        return {Int(group, Ov_CLIP_LEFT), Int(group, Ov_CLIP_TOP), Int(group, Ov_CLIP_WIDTH),
                Int(group, Ov_CLIP_HEIGHT)};
    }

    // The group drawn by itself on a recording surface at offsets (0, 0).
    std::vector<Drawing_Call> Drawn(const Ov_Object& group)
    {
        surface->Forget_Calls();
        Ov_Draw_Method draw = group.Get(Ov_DRAW_METHOD);
        draw(group, surface.get(), 0, 0);
        return surface->Calls();
    }
    // The calls that fill with the style.
    static std::vector<Drawing_Call> Filled_With(const std::vector<Drawing_Call>& calls, const Ov_Style& fill)
    {
        std::vector<Drawing_Call> chosen;
        for (const Drawing_Call& call : calls)
            if (call.fill_style == fill)
                chosen.push_back(call);
        return chosen;
    }

    ov_test::Owned_Recording_Surface surface = ov_test::Recording_Surface::Make(300, 260);
};

TEST_F(Scrolling_Groups, TheClipLeavesRoomForTheBorderAndTheShownBars)
{
    struct Case {
        const char* what;
        Ov_Widget_Look look;
        bool v_on_left, h_on_top, v_shown, h_shown;
        Box clip, v_bar, h_bar;
    };
    const Case cases[] = {
        {"Windows", Ov_WINDOWS_LOOK, false, false, true, true, {1, 1, 130, 130}, {134, 0, 16, 132},
         {0, 134, 132, 16}},
        // A Motif bar's outer ring lies under the border: it takes 20 + 2 - 4.
        {"Motif", Ov_MOTIF_LOOK, false, false, true, true, {1, 1, 130, 130}, {132, -2, 20, 136},
         {-2, 132, 136, 20}},
        {"bars on the left and top", Ov_WINDOWS_LOOK, true, true, true, true, {19, 19, 130, 130}, {0, 18, 16, 132},
         {18, 0, 132, 16}},
        {"no bars", Ov_WINDOWS_LOOK, false, false, false, false, {1, 1, 148, 148}, {134, 0, 16, 150},
         {0, 134, 150, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Object group = Group(c.look);
        group.Set(Ov_V_SCROLL_BAR_ON_LEFT, c.v_on_left).Set(Ov_H_SCROLL_BAR_ON_TOP, c.h_on_top);
        group.Set(Ov_V_SCROLL_BAR, c.v_shown).Set(Ov_H_SCROLL_BAR, c.h_shown);
        Settle();
        EXPECT_EQ(Clip_Of(group), c.clip);
        Ov_Object v_bar = group.Get_Object(Ov_V_SCROLLER);
        Ov_Object h_bar = group.Get_Object(Ov_H_SCROLLER);
        EXPECT_EQ(Box_Of(v_bar), c.v_bar);
        EXPECT_EQ(Box_Of(h_bar), c.h_bar);
        EXPECT_EQ(v_bar.Get(Ov_VISIBLE).Is_Valid(), c.v_shown);
        EXPECT_EQ(h_bar.Get(Ov_VISIBLE).Is_Valid(), c.h_shown);
    }
}

TEST_F(Scrolling_Groups, PartsAreDrawnShiftedByTheOffsetsInsideTheClipAndOnlyWhenInSight)
{
    Ov_Object group = Group();
    Ov_Object shown = Box_In(group, 40, 10, 20, 20, Ov_Red);
    Box_In(group, 20, 50, 10, 10, Ov_Blue);
    group.Set(Ov_X_OFFSET, 30);
    Settle();
    std::vector<Drawing_Call> calls = Drawn(group);
    // The clip's left edge is the group's 10 and the border's 1: the part at 40 shows 10 to its right.
    EXPECT_EQ(Filled_With(calls, Ov_Red),
              (std::vector<Drawing_Call>{Rectangle_Call(Ov_Style(shown.Get(Ov_LINE_STYLE)), Ov_Red, 21, 21, 20, 20)}));
    EXPECT_TRUE(Filled_With(calls, Ov_Blue).empty());
    // The border around the clip, filled with the group's fill style, comes before the parts.
    const Ov_Style fill(group.Get(Ov_FILL_STYLE));
    EXPECT_EQ(Filled_With(calls, fill), (std::vector<Drawing_Call>{Rectangle_Call(Ov_Black, fill, 10, 10, 132, 132)}));
    std::vector<Drawing_Call> clips = surface->Calls_Of("Push_Clip_Rect");
    ASSERT_EQ(clips.size(), 4u);  // the group's box, the two bars' boxes, the clip
    EXPECT_EQ(clips.front().numbers, (std::vector<int>{10, 10, 150, 150}));
    EXPECT_EQ(clips.back().numbers, (std::vector<int>{11, 11, 130, 130}));
    EXPECT_EQ(calls.back().operation, "Pop_Clip");
}

TEST_F(Scrolling_Groups, TheInnerFillStyleAndABorderlessGroup)
{
    Ov_Object group = Group();
    group.Set(Ov_INNER_FILL_STYLE, Ov_Yellow.To_Wrapper()).Set(Ov_LINE_STYLE, 0);
    Settle();
    EXPECT_EQ(Clip_Of(group), (Box{0, 0, 132, 132}));
    EXPECT_EQ(Filled_With(Drawn(group), Ov_Yellow),
              (std::vector<Drawing_Call>{Rectangle_Call(Ov_Null_Style, Ov_Yellow, 10, 10, 132, 132)}));
}

TEST_F(Scrolling_Groups, AGroupWithoutWidthOrHeightDrawsNothingNotEvenItsBars)
{
    Ov_Object group = Group();
    group.Set(Ov_WIDTH, 0);
    Settle();
    EXPECT_TRUE(Drawn(group).empty());
}

TEST_F(Scrolling_Groups, OnlyPointsInsideTheClipFindParts)
{
    Ov_Object group = Group();
    Ov_Object box = Box_In(group, 40, 10, 20, 20, Ov_Red);
    Ov_Object inner_group = Kept(Ov_Group.Create());
    inner_group.Set(Ov_LEFT, 60).Set(Ov_TOP, 60).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 40);
    group.Add_Part(inner_group);
    Ov_Object leaf = Box_In(inner_group, 5, 5, 10, 10, Ov_Blue);
    group.Set(Ov_X_OFFSET, 30);
    Settle();
    struct Case {
        const char* what;
        int x, y;  // in the window
        Ov_Object part, leaf;
    };
    const Case cases[] = {
        {"on the part", 25, 25, box, box},
        // Looking for leaves, a group with parts is no answer.
        {"in the clip beside it", 30, 100, group, Ov_Object()},
        {"in the border", 10, 50, Ov_Object(), Ov_Object()},
        {"on the vertical bar", 150, 50, Ov_Object(), Ov_Object()},
        {"on the horizontal bar", 50, 150, Ov_Object(), Ov_Object()},
        {"into a group part, to its leaf", 11 - 30 + 60 + 7, 11 + 60 + 7, inner_group, leaf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ov_Point_In_Part(group, c.x, c.y, window, true, true), c.part);
        EXPECT_EQ(Ov_Point_In_Leaf(group, c.x, c.y, window, true, false), c.leaf);
    }
    // The group itself is hit over its whole box, bars and border included.
    EXPECT_EQ(Ov_Point_In_Obj(group, 150, 150, window), group);
    EXPECT_FALSE(Ov_Point_In_Obj(group, 165, 50, window).Is_Valid());
}

TEST_F(Scrolling_Groups, OnlyChangedAreasInSightReachTheOwner)
{
    Ov_Object owner = Kept(Ov_Group.Create());
    owner.Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 260);
    owner.Set(Ov_INVALID_METHOD, Ov_Value(&record_invalid_wrapper));
    Ov_Object group = Kept(Scrolling_Group.Create());
    group.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_X_OFFSET, 30);
    owner.Add_Part(group);
    Ov_Object shown = Box_In(group, 40, 10, 20, 20, Ov_Red);
    Ov_Object hidden = Box_In(group, 20, 50, 10, 10, Ov_Blue);
    reported_areas.clear();
    Ov_Invalidate_Part(group, shown, 40, 10, 20, 20);
    Ov_Invalidate_Part(group, hidden, 20, 50, 10, 10);
    // A bar's area is in the group's own coordinates, cut to the group's box.
    Ov_Invalidate_Part(group, group.Get_Object(Ov_V_SCROLLER), 134, 0, 30, 150);
    EXPECT_EQ(reported_areas, (std::vector<Reported_Area>{{21, 21, 20, 20}, {144, 10, 16, 150}}));
}

}  // namespace
