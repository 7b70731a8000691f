// The 3-D drawing helpers and the border rectangle's drawing in each look: the calls they
// make on a recording surface, and the reviewed pictures of the border rectangle.

#include <filesystem>

#include "Reference_Picture.h"
#include "Widget_Test.h"
#include "Window_Picture.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "widgets/Ov_3D_Drawing.h"

using namespace widget_test;
using ov_test::Drawing_Call;
using ov_test::Rectangle_Call;
using ov_test::Triangle_Call;

namespace {

// Fixture whose expectations name members of one Computed_Colors_Record instead of literal
// colours. The surface only records calls, so the tests compare operations, styles and coordinates
// rather than pixels.
class Drawing_3D : public Widget_Test {
protected:
    Drawing_3D() : record(Ov_Style(0.2, 0.4, 0.9)) {}

    Computed_Colors_Record record;
    ov_test::Owned_Recording_Surface surface = ov_test::Recording_Surface::Make(200, 150);
};

TEST_F(Drawing_3D, MotifBoxIsLitFromTheTopLeftOrSunk)
{
    // Right and bottom are inclusive: 10 + 30 - 1 = 39 and 20 + 40 - 1 = 59. Each shadow line
    // starts one pixel below the top right corner and stops one pixel short of the bottom left,
    // the second line one pixel further in. The inside lies 2 pixels in on every side, so 30 by 40
    // leaves 26 by 36.
    Ov_Draw_Motif_Box(10, 20, 30, 40, false, *record.Get_Data(), surface.get());
    EXPECT_THAT(surface->Calls(),
                ::testing::ElementsAre(Rectangle_Call(Ov_Null_Style, record->highlight, 10, 20, 30, 40),
                                       Triangle_Call(record->shadow, Ov_Null_Style, 39, 21, 39, 59, 11, 59),
                                       Triangle_Call(record->shadow, Ov_Null_Style, 38, 22, 38, 58, 12, 58),
                                       Rectangle_Call(Ov_Null_Style, record->foreground, 12, 22, 26, 36)));
    // Recorded calls pile up until forgotten, and ElementsAre would count the four of the raised
    // box with those of the sunk one.
    surface->Forget_Calls();
    // A sunk box keeps the geometry; highlight and shadow change places and the inside takes
    // background instead of foreground.
    Ov_Draw_Motif_Box(10, 20, 30, 40, true, *record.Get_Data(), surface.get());
    EXPECT_THAT(surface->Calls(),
                ::testing::ElementsAre(Rectangle_Call(Ov_Null_Style, record->shadow, 10, 20, 30, 40),
                                       Triangle_Call(record->highlight, Ov_Null_Style, 39, 21, 39, 59, 11, 59),
                                       Triangle_Call(record->highlight, Ov_Null_Style, 38, 22, 38, 58, 12, 58),
                                       Rectangle_Call(Ov_Null_Style, record->background, 12, 22, 26, 36)));
}

TEST_F(Drawing_3D, TinyMotifBoxDrawsNoInside)
{
    // The inside is the size less 4, so a 3 by 3 box gives -1 by -1. The helper still makes that
    // fourth call and does not clamp the size, which is what the expectation pins down.
    Ov_Draw_Motif_Box(0, 0, 3, 3, false, *record.Get_Data(), surface.get());
    ASSERT_EQ(surface->Calls().size(), 4u);
    EXPECT_EQ(surface->Calls()[3], Rectangle_Call(Ov_Null_Style, record->foreground, 2, 2, -1, -1));
}

TEST_F(Drawing_3D, FrameHasItsTopLeftAndBottomRightEdgesInTwoStyles)
{
    // The bottom right line owns both shared corners, (10, 59) and (39, 20). The top left line
    // therefore stops one pixel short of each, at y 58 and x 38, and no pixel is drawn in both
    // styles.
    Ov_Draw_3D_Frame(10, 20, 30, 40, Ov_White, Ov_Black, surface.get());
    EXPECT_THAT(surface->Calls(), ::testing::ElementsAre(Triangle_Call(Ov_White, Ov_Null_Style, 10, 58, 10, 20, 38, 20),
                                                         Triangle_Call(Ov_Black, Ov_Null_Style, 10, 59, 39, 59, 39, 20)));
    // An inset of 3 moves left and top by 3 and takes 6 from width and height, since both sides
    // give way.
    Ov_Rect rect{10, 20, 30, 40};
    Ov_Inset_Rect(rect, 3);
    EXPECT_EQ(rect.left, 13);
    EXPECT_EQ(rect.top, 23);
    EXPECT_EQ(rect.width, 24);
    EXPECT_EQ(rect.height, 34);
}

TEST_F(Drawing_3D, BorderRectangleDrawsByItsLook)
{
    Ov_Object frame = Kept(Border_Rectangle.Create());
    frame.Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 20);
    // Filling the frame with the record's own key style must lead it to the same computed record.
    // The assertion below guards this, because the expected calls are written with the styles of
    // that record.
    frame.Set(Ov_FILL_STYLE, record->key.To_Wrapper());
    Computed_Colors_Record colors = frame.Get(Ov_STYLE_RECORD);
    ASSERT_EQ(colors.Get_Data(), record.Get_Data());
    struct Case {
        Ov_Widget_Look look;
        bool selected;
        std::vector<Drawing_Call> calls;  // at the draw offsets (100, 200)
    };
    // Positions are the frame's 5 and 6 plus the draw offsets, giving 105 and 206. The last
    // rectangle is one pixel narrower and lower than the first, so it leaves the right and bottom
    // edges uncovered. One list serves both selected states because the Windows look draws them
    // alike.
    const std::vector<Drawing_Call> windows = {
        Rectangle_Call(record->highlight, Ov_Null_Style, 105, 206, 30, 20),
        Rectangle_Call(record->highlight, record->foreground, 106, 207, 28, 18),
        Rectangle_Call(record->background, Ov_Null_Style, 105, 206, 29, 19),
    };
    const Case cases[] = {
        {Ov_MOTIF_LOOK, false,
         {Rectangle_Call(Ov_Null_Style, record->highlight, 105, 206, 30, 20),
          Triangle_Call(record->shadow, Ov_Null_Style, 134, 207, 134, 225, 106, 225),
          Triangle_Call(record->shadow, Ov_Null_Style, 133, 208, 133, 224, 107, 224),
          Rectangle_Call(Ov_Null_Style, record->foreground, 107, 208, 26, 16)}},
        {Ov_MOTIF_LOOK, true,
         {Rectangle_Call(Ov_Null_Style, record->shadow, 105, 206, 30, 20),
          Triangle_Call(record->highlight, Ov_Null_Style, 134, 207, 134, 225, 106, 225),
          Triangle_Call(record->highlight, Ov_Null_Style, 133, 208, 133, 224, 107, 224),
          Rectangle_Call(Ov_Null_Style, record->background, 107, 208, 26, 16)}},
        {Ov_WINDOWS_LOOK, false, windows},
        {Ov_WINDOWS_LOOK, true, windows},
        {Ov_MACINTOSH_LOOK, false, {Rectangle_Call(Ov_Black, Ov_White, 105, 206, 30, 20)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.look << (c.selected ? ", selected" : ""));
        frame.Set(Ov_WIDGET_LOOK, Ov_Value(c.look)).Set(Ov_SELECTED, c.selected);
        surface->Forget_Calls();
        // Called directly, with no window, so the offsets are exactly the ones the expected calls
        // assume.
        border_rectangle_draw(frame, surface.get(), 100, 200);
        EXPECT_EQ(surface->Calls(), c.calls);
    }
}

TEST_F(Drawing_3D, LookOutsideTheThreeEndsTheDrawing)
{
    Ov_Object frame = Kept(Border_Rectangle.Create());
    // The looks are numbered 0 to 2, so 3 is the first value that the drawing has no case for.
    frame.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_Widget_Look(3)));
    EXPECT_OV_FATAL(border_rectangle_draw(frame, surface.get(), 0, 0),
                    ov_test::Fatal_Text("Unknown Look parameter"));
}

// One case of the picture test; the file name is looked up in the data directory beside the tests.
struct Look_Picture {
    Ov_Widget_Look look;
    const char* picture;
};

class Border_Rectangle_Pictures : public Widget_Test, public ::testing::WithParamInterface<Look_Picture> {};

// A window holding two border rectangles, the right one selected, in each look.
TEST_P(Border_Rectangle_Pictures, ShowTheReviewedPicture)
{
    Ov_Object window = Shown_Window("frames", 130, 70);
    for (int i = 0; i < 2; ++i) {
        Ov_Object frame = Border_Rectangle.Create();
        // The frames start at x 10 and 70 and keep their default size and look.
        frame.Set(Ov_LEFT, 10 + 60 * i).Set(Ov_TOP, 10).Set(Ov_SELECTED, i == 1);
        window.Add_Part(frame);
    }
    // Set after the frames are in the window and never on the frames themselves, so the pictures
    // also depend on existing widgets following a change of the default look. Settle has to come
    // before the picture is taken, so that the change is on screen.
    Ov_Set_Default_Widget_Look(GetParam().look);
    Settle();
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(window), 130, 70),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(EachLook, Border_Rectangle_Pictures,
                         ::testing::Values(Look_Picture{Ov_MOTIF_LOOK, "border_rectangle_motif.bmp"},
                                           Look_Picture{Ov_WINDOWS_LOOK, "border_rectangle_windows.bmp"},
                                           Look_Picture{Ov_MACINTOSH_LOOK, "border_rectangle_macintosh.bmp"}),
                         [](const ::testing::TestParamInfo<Look_Picture>& info) {
                             // The case name is the look's text without its first three
                             // characters, the length of the Ov_ prefix. Googletest wants such
                             // names unique and made of letters, digits and underscores.
                             return std::string(Ov_Value(info.param.look).As_Text() + 3);
                         });

}  // namespace
