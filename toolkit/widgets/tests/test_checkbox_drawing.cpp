// The boxes of check boxes and radio buttons in each look, on the surface and in masks, and
// the label beside them.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "Button_Test.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Styles.h"
#include "widgets/Ov_Checkbox_Drawing.h"

using namespace widget_test;
using ov_test::Drawing_Call;
using ov_test::Triangle_Call;

namespace {

class Box_Drawing : public Button_Test {
protected:
    Box_Drawing() : record(Ov_Style(0.2, 0.4, 0.9)) {}

    // The calls of a box painter for a box of that size at (10, 20), without the clip calls.
    std::vector<Drawing_Call> Painted(void (*painter)(const Ov_Box_State&, Ov_Drawonable*), Ov_Widget_Look look,
                                      int size, bool selected, bool interim_selected, bool mask = false)
    {
        surface->Forget_Calls();
        painter({{10, 20, size, size}, look, selected, interim_selected, record.Get_Data(), mask}, surface.get());
        std::vector<Drawing_Call> calls;
        for (const Drawing_Call& call : surface->Calls())
            if (call.operation != "Push_Clip_Rect" && call.operation != "Pop_Clip")
                calls.push_back(call);
        return calls;
    }

    // The rows of the Windows check mark of a selected box of that size at (left, top).
    std::vector<Drawing_Call> Mark(int left, int top, int size)
    {
        surface->Forget_Calls();
        draw_checkbox_box({{left, top, size, size}, Ov_WINDOWS_LOOK, true, false, record.Get_Data(), false},
                          surface.get());
        std::vector<Drawing_Call> calls = surface->Calls_Of("Draw_Triangle");
        // The two rings are two frames of two triangles each.
        calls.erase(calls.begin(), calls.begin() + std::min<std::size_t>(4, calls.size()));
        return calls;
    }

    Computed_Colors_Record record;
};

TEST_F(Box_Drawing, WindowsCheckMarkIsThreePolylinesInTheInnerSquare)
{
    std::vector<Drawing_Call> calls = Painted(draw_checkbox_box, Ov_WINDOWS_LOOK, 13, true, false);
    // The two rings (two frames of two triangles each), the white face, then the mark.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[4], ov_test::Rectangle_Call(Ov_Null_Style, Ov_White, 12, 22, 9, 9));
    const int l = 12, t = 22;
    for (int row = 0; row < 3; ++row) {
        int y = t + 3 + row;
        EXPECT_EQ(calls[5 + row], Triangle_Call(Ov_Thin_Black_Line(), Ov_Null_Style, l + 1, y, l + 3, y + 2, l + 7, y - 2));
    }
    // Being pressed, the face takes the foreground and there is no mark yet.
    calls = Painted(draw_checkbox_box, Ov_WINDOWS_LOOK, 13, false, true);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[4], ov_test::Rectangle_Call(Ov_Null_Style, record->foreground, 12, 22, 9, 9));
}

// The mark as its formula gives it, in single precision (exact enough near the origin):
// e = w / 9 for the square w inside the rings at (l, t); from y = 4e + t - 1 up to 6e + t - 1
// in steps of 1, a polyline through (2e, 4e, 8e) + l - 1/2 across and y + 1/2, y + 2e + 1/2,
// y - 2e + 1/2 down, each truncated.
std::vector<Drawing_Call> Mark_By_Formula(int l, int t, int w)
{
    std::vector<Drawing_Call> rows;
    const float e = float(w) * (1.0f / 9.0f), d = 2 * e;
    const float x1 = 2 * e + float(l) - 1 + 0.5f, x2 = 4 * e + float(l) - 1 + 0.5f, x3 = 8 * e + float(l) - 1 + 0.5f;
    for (float y = 4 * e + float(t) - 1; y <= 6 * e + float(t) - 1; y += 1)
        rows.push_back(Triangle_Call(Ov_Thin_Black_Line(), Ov_Null_Style, int(x1), int(y + 0.5f), int(x2),
                                     int(y + d + 0.5f), int(x3), int(y - d + 0.5f)));
    return rows;
}

// Near the origin the mark is what its formula draws, on either side of it and at every
// size; far out, up to the coordinate limit, it is the same mark moved there. (In single
// precision a box past 2^24 lost the step of its rows, and drawing it never ended.)
TEST_F(Box_Drawing, WindowsCheckMarkIsExactWhereverTheBoxLies)
{
    for (int size = 0; size <= 120; ++size)
        for (int place : {-31, -7, 0, 4, 23}) {
            SCOPED_TRACE("size " + std::to_string(size) + " at " + std::to_string(place));
            ASSERT_EQ(Mark(place, 2 * place - 5, size),
                      Mark_By_Formula(place + 2, 2 * place - 5 + 2, size - 4));
        }
    const std::vector<Drawing_Call> near = Mark(10, 20, 13);
    ASSERT_EQ(near.size(), 3u);
    for (int far : {1 << 24, (1 << 24) + 1, (1 << 29) - 13, 1 << 29}) {
        std::vector<Drawing_Call> moved = near;
        for (Drawing_Call& row : moved)
            for (std::size_t i = 0; i < 6; ++i)
                row.numbers[i] += far - (i % 2 == 0 ? 10 : 20);
        EXPECT_EQ(Mark(far, far, 13), moved) << far;
    }
}

// A box far larger than the surface draws only the rows of its mark that can reach the clip:
// every row that crosses it, and a few beside.
TEST_F(Box_Drawing, ALargeCheckMarkDrawsTheRowsThatReachTheClip)
{
    // Whether the polyline's legs, each a line of slope 1 or -1, pass through the clip.
    auto crosses = [](const Drawing_Call& row, int left, int top, int size) {
        const std::vector<int>& n = row.numbers;
        for (int leg = 0; leg < 2; ++leg) {
            const int x1 = n[2 * leg], y1 = n[2 * leg + 1], x2 = n[2 * leg + 2], y2 = n[2 * leg + 3];
            for (int x = std::max(x1, left); x <= std::min(x2, left + size - 1); ++x) {
                const int y = x2 == x1 ? y1 : y1 + int((long long)(y2 - y1) * (x - x1) / (x2 - x1));
                if (y >= top && y < top + size)
                    return true;
            }
        }
        return false;
    };
    const std::vector<Drawing_Call> all = Mark(0, 0, 2000);
    ASSERT_EQ(all.size(), 2 * 1996 / 9 + 1u);
    surface->Tell_Clip_Bounds();
    for (POINT corner : {POINT{880, 1300}, POINT{400, 1000}, POINT{1600, 700}, POINT{20, 20}}) {
        surface->Push_Clip_Rect(corner.x, corner.y, 40, 40);
        const std::vector<Drawing_Call> drawn = Mark(0, 0, 2000);
        surface->Pop_Clip();
        std::size_t crossing = 0;
        for (const Drawing_Call& row : all)
            if (crosses(row, corner.x, corner.y, 40)) {
                ++crossing;
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), row), drawn.end()) << row;
            }
        EXPECT_LE(drawn.size(), crossing + 10) << "at " << corner.x << ", " << corner.y;
    }
    // A box of 2^28 shows a window's worth of its mark, the middle of its band.
    const int size = 1 << 28, e = (size - 4) / 9;
    surface->Push_Clip_Rect(4 * e - 50, 7 * e - 50, 100, 100);
    const std::size_t drawn = Mark(0, 0, size).size();
    surface->Pop_Clip();
    EXPECT_GT(drawn, 50u);
    EXPECT_LE(drawn, 210u);
}

TEST_F(Box_Drawing, MacintoshCheckBoxIsThickWhilePressedAndCrossedWhenSelected)
{
    EXPECT_EQ(Painted(draw_checkbox_box, Ov_MACINTOSH_LOOK, 12, false, true),
              std::vector<Drawing_Call>{ov_test::Rectangle_Call(Ov_Thick_Black_Line(), Ov_White, 10, 20, 12, 12)});
    EXPECT_EQ(Painted(draw_checkbox_box, Ov_MACINTOSH_LOOK, 12, true, false),
              (std::vector<Drawing_Call>{ov_test::Rectangle_Call(Ov_Thin_Black_Line(), Ov_White, 10, 20, 12, 12),
                                         ov_test::Line_Call(Ov_Thin_Black_Line(), 10, 20, 22, 32),
                                         ov_test::Line_Call(Ov_Thin_Black_Line(), 10, 31, 21, 20)}));
}

TEST_F(Box_Drawing, MotifBoxesSinkWhenSelected)
{
    std::vector<Drawing_Call> square = Painted(draw_checkbox_box, Ov_MOTIF_LOOK, 15, true, false);
    ASSERT_FALSE(square.empty());
    EXPECT_EQ(square.front(), ov_test::Rectangle_Call(Ov_Null_Style, record->shadow, 10, 20, 15, 15));
    // The diamond of a selected radio button: shadow above, highlight below, filled with the
    // background.
    const int cx = 17, cy = 27, r = 24, b = 34;
    EXPECT_EQ(Painted(draw_radio_box, Ov_MOTIF_LOOK, 15, true, false),
              (std::vector<Drawing_Call>{Triangle_Call(record->shadow, Ov_Null_Style, 10, cy, cx, 20, r, cy),
                                         Triangle_Call(record->shadow, record->background, 11, cy, cx, 21, r - 1, cy),
                                         Triangle_Call(record->highlight, Ov_Null_Style, 10, cy, cx, b, r, cy),
                                         Triangle_Call(record->highlight, record->background, 11, cy, cx, b - 1,
                                                       r - 1, cy)}));
    std::vector<Drawing_Call> raised = Painted(draw_radio_box, Ov_MOTIF_LOOK, 15, false, false);
    ASSERT_EQ(raised.size(), 4u);
    EXPECT_EQ(raised[1].fill_style, record->foreground);
    EXPECT_EQ(raised[0].line_style, record->highlight);
}

TEST_F(Box_Drawing, RadioMaskDrawsTheCircleInMaskModeAndTheDotInOnBits)
{
    std::vector<Drawing_Call> calls = Painted(draw_radio_box, Ov_WINDOWS_LOOK, 12, true, false, true);
    ASSERT_EQ(calls.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(calls[i].numbers[6], 7) << i;
    EXPECT_EQ(calls[4].operation, "Draw_Arc");
    EXPECT_EQ(calls[4].numbers, (std::vector<int>{14, 24, 4, 4, 0, 360, 0, 1}));
    EXPECT_EQ(calls[4].fill_style, Ov_On_Bits);
    // On the surface the dot is black; the Macintosh circle has one too.
    EXPECT_EQ(Painted(draw_radio_box, Ov_WINDOWS_LOOK, 12, true, false).back().fill_style, Ov_Black);
    calls = Painted(draw_radio_box, Ov_MACINTOSH_LOOK, 12, true, true);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].line_style, Ov_Thick_Black_Line());
    EXPECT_EQ(calls[1].numbers, (std::vector<int>{13, 23, 6, 6, 0, 360, 0, 1}));
}

TEST_F(Box_Drawing, LabelKeepsToTheSideOfTheBox)
{
    Ov_Object check = Widget(Checkbox, Ov_WINDOWS_LOOK, "Check");
    check.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 20);
    Drawn(check);
    // The box at the left, the label area 5 pixels after it.
    std::vector<Drawing_Call> clips = surface->Calls_Of("Push_Clip_Rect");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].numbers, (std::vector<int>{10, 23, 13, 13}));
    EXPECT_EQ(clips[1].numbers, (std::vector<int>{28, 20, 82, 20}));
    EXPECT_EQ(First("Draw_Text").numbers[0], 28);
    check.Set(Ov_BOX_ON_LEFT, false);
    Drawn(check);
    clips = surface->Calls_Of("Push_Clip_Rect");
    EXPECT_EQ(clips[0].numbers, (std::vector<int>{97, 23, 13, 13}));
    EXPECT_EQ(clips[1].numbers, (std::vector<int>{10, 20, 82, 20}));
    EXPECT_EQ(First("Draw_Text").numbers[0] + Measured("Check").width, 10 + 82 - 2);
    // Shown on only with FINAL_FEEDBACK_WANTED, which radio buttons do not set.
    const std::size_t off = Drawn(Widget(Radio_Button, Ov_WINDOWS_LOOK, "Radio")).size();
    Ov_Object radio = Widget(Radio_Button, Ov_WINDOWS_LOOK, "Radio");
    radio.Set(Ov_VALUE, "Radio");
    EXPECT_EQ(Drawn(radio).size(), off);
    radio.Set(Ov_FINAL_FEEDBACK_WANTED, true);
    EXPECT_EQ(Drawn(radio).size(), off + 1);
}

TEST_F(Box_Drawing, OtherLooksEndThePainting)
{
    EXPECT_OV_FATAL(Painted(draw_checkbox_box, Ov_Widget_Look(3), 12, false, false),
                    ov_test::Fatal_Text("Unknown Look parameter"));
    EXPECT_OV_FATAL(Painted(draw_radio_box, Ov_Widget_Look(5), 12, false, false),
                    ov_test::Fatal_Text("Unknown Look parameter"));
}

}  // namespace
