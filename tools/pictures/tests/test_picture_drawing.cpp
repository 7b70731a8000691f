// The pictures as the program shows them: icons drawn opaque on the grey faces of buttons
// and panels, the behaviour display's arrows drawn in one colour, the grey faces of
// unavailable commands; their shapes; and the about picture under its texts.

#include <string>

#include "Picture_Test.h"
#include "graphics/Ov_Measuring.h"
#include "pictures/Picture_Palette.h"
#include "pictures/Picture_Set.h"
#include "platform_windows/Ov_Font.h"

namespace {

using picture_test::Picture_Window;

// Compares the committed GIFs, as a window shows them, with the canvases the picture generator
// draws, pixel by pixel. Committed_Image loads a file from the source tree, Drawn redraws the same
// path in memory, and Wrong_Pixels brings the two together by turning each drawn ink into the
// colour expected on screen. The shape and about-picture tests need no window: they inspect the
// drawn canvases directly.
Ov_Image_Array Committed_Image(const std::string& path)
{
    return Ov_Image_Array((ov_test::Source_Dir() / path).c_str());
}

Picture_Canvas Drawn(const std::string& path)
{
    // A path the set does not know only records a failure here; the 1 x 1 canvas then spares the
    // caller a null picture, so later size checks fail instead of crashing.
    const Program_Picture* picture = Picture_Set::Find(path);
    EXPECT_NE(picture, nullptr) << path;
    return picture ? picture->draw() : Picture_Canvas(1, 1);
}

std::string Image_Path(const std::string& name)
{
    return "samples/kelvo/images/" + name + ".gif";
}

// The pixels of the picture shown in the window that are not the expected colour, as
// "(x, y)" texts; `expected` gives the colour for each pixel's ink.
template <typename Expected>
std::vector<std::string> Wrong_Pixels(const Picture_Window& window, const Picture_Canvas& canvas, Expected expected)
{
    std::vector<std::string> wrong;
    // Canvas pixel (0, 0) is expected at window position (Inset, Inset), so both coordinates are
    // shifted by the same amount. Collecting the positions lets a failed comparison with an empty
    // list print where the picture differs.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (window.At(Picture_Window::Inset + x, Picture_Window::Inset + y) != expected(canvas.At(x, y)))
                wrong.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return wrong;
}

TEST(PicturesOnScreen, IconsOnAGreyFaceShowTheirInksAndLeaveTheBackgroundExactlyTheFacesGrey)
{
    Picture_Window window(110, 160);
    // Sampled before any picture is shown, so it is the bare face and not a picture's pixel.
    const COLORREF face = window.At(0, 0);
    EXPECT_EQ(face, Drawn_Motif_Gray());
    const std::vector<COLORREF> palette = Picture_Palette();
    for (const Program_Picture& picture : Picture_Set::All()) {
        if (!picture.transparent)
            continue;
        SCOPED_TRACE(picture.path);
        const Picture_Canvas canvas = picture.draw();
        window.Show(Committed_Image(picture.path));
        // An ink's numeric value is its index in the palette. Background is compared with the
        // sampled face instead, because those pixels must let the button show through.
        EXPECT_EQ(Wrong_Pixels(window, canvas,
                               [&](Ink ink) { return ink == Ink::Background ? face : palette[std::size_t(ink)]; }),
                  std::vector<std::string>{});
        // The first pixel to the right of the top row must still be face: the image may not paint
        // beyond its width.
        EXPECT_EQ(window.At(Picture_Window::Inset + canvas.Width(), Picture_Window::Inset), face);
    }
}

TEST(PicturesOnScreen, TheBehaviourArrowsDrawnInOrangePaintTheirTriangleAndNothingElse)
{
    Picture_Window window(20, 20);
    const COLORREF face = window.At(0, 0);
    const COLORREF orange = Ov_Orange.Get_Data()->Color();
    for (const char* name : {"play", "down"}) {
        SCOPED_TRACE(name);
        const Picture_Canvas canvas = Drawn(Image_Path(name));
        // Here every ink but the background must come out orange, whatever colour the palette
        // gives it.
        window.Show(Committed_Image(Image_Path(name)), true, Ov_Orange);
        EXPECT_EQ(Wrong_Pixels(window, canvas, [&](Ink ink) { return ink == Ink::Background ? face : orange; }),
                  std::vector<std::string>{});
    }
}

TEST(PicturesOnScreen, GreyFacesHaveTheirFacesSizeAndShowNoBlack)
{
    Picture_Window window(30, 30);
    for (const char* name : {"save", "cut", "dup", "copy", "paste", "prop", "font", "revse", "forwd"}) {
        SCOPED_TRACE(name);
        // For example "save" is compared with samples/kelvo/images/save_g.gif.
        const std::string grey_path = Image_Path(std::string(name) + "_g");
        int face_width = 0, face_height = 0, grey_width = 0, grey_height = 0;
        Committed_Image(Image_Path(name)).Get_Size(face_width, face_height);
        const Ov_Image_Array grey = Committed_Image(grey_path);
        grey.Get_Size(grey_width, grey_height);
        EXPECT_EQ(grey_width, face_width);
        EXPECT_EQ(grey_height, face_height);
        window.Show(grey);
        // Each comparison adds 0 or 1, so this counts the pure black pixels; one black pixel is
        // enough to fail.
        int black = 0;
        for (int y = 0; y < grey_height; ++y)
            for (int x = 0; x < grey_width; ++x)
                black += window.At(Picture_Window::Inset + x, Picture_Window::Inset + y) == RGB(0, 0, 0);
        EXPECT_EQ(black, 0);
    }
}

TEST(PictureShapes, ArrowsPointFromTheirCornerAndPairedPicturesMatch)
{
    for (const char* name : {"mouseclick", "mousedblclick", "mousedown", "mousedbldown", "mousedrag", "mouseup"})
        EXPECT_EQ(Drawn(Image_Path(name)).At(0, 0), Ink::Black) << name << ": the pointer's tip is the event point";
    // Mirroring one arrow must give the other exactly, so a change to either has to be made to
    // both.
    EXPECT_EQ(Drawn(Image_Path("left")).Pixels(), Drawn(Image_Path("right")).Mirrored().Pixels());
    // Naming std::pair in the first element fixes the list's type, which lets the second be
    // written as plain braces.
    for (auto [first, second] : {std::pair{"play", "down"}, {"open_lid", "close_lid"}}) {
        const Picture_Canvas a = Drawn(Image_Path(first)), b = Drawn(Image_Path(second));
        EXPECT_EQ(a.Width(), b.Width()) << first << " and " << second;
        EXPECT_EQ(a.Height(), b.Height()) << first << " and " << second;
    }
    // Every pixel of the behaviour arrows that is not background belongs to the triangle.
    for (const char* name : {"play", "down"}) {
        // The orange test paints any ink that is not background, so a second ink in these pictures
        // would go unnoticed there; it is caught here.
        const Picture_Canvas arrow = Drawn(Image_Path(name));
        for (Ink ink : arrow.Pixels())
            EXPECT_TRUE(ink == Ink::Background || ink == Ink::Black) << name;
    }
}

TEST(PictureShapes, AGreyFaceIsEveryInkInMidGreyOverAWhiteShadowWithPaperLeftOut)
{
    Picture_Canvas face(4, 3);
    face.Paste_Map(0, 0, {"#o..", ".r..", "...."});
    const Picture_Canvas grey = Picture_Set::Grey_Face(face);
    Picture_Canvas expected(4, 3);
    // The '#' at (0, 0) and the 'r' at (1, 1) both turn to '+'. Shadows fall one pixel right and
    // down: that of '#' lands on (1, 1), where the grey covers it, and that of 'r' shows as 'o' at
    // (2, 2). The 'o' of the face at (1, 0) leaves neither grey nor a shadow at (2, 1).
    expected.Paste_Map(0, 0, {"+...", ".+..", "..o."});
    EXPECT_EQ(grey.Pixels(), expected.Pixels());
}

TEST(AboutPicture, TheVersionAndCreditLinesLieOnOnePlainLightColour)
{
    const Picture_Canvas about = Drawn("lib/images/aboutorvane.gif");
    // The sizes are asserted, not just expected, because the fixed coordinates below reach up to
    // (639, 319).
    ASSERT_EQ(about.Width(), 640);
    ASSERT_EQ(about.Height(), 320);
    // The bottom right corner stands for the plain colour that all the later comparisons use.
    const Ink plain = about.At(639, 319);
    const COLORREF color = Picture_Palette()[std::size_t(plain)];
    // The darkest channel decides: (255, 240, 224) would pass and (255, 255, 223) would not.
    EXPECT_GE(std::min({GetRValue(color), GetGValue(color), GetBValue(color)}), 224) << "a light colour";

    // Whatever the picture shows lies above y 100 or left of x 200.
    int drawn = 0;
    // This covers 440 x 220 pixels, and each text below starts inside it, the leftmost at x 210
    // and the highest at y 120.
    for (int y = 100; y < 320; ++y)
        for (int x = 200; x < 640; ++x)
            drawn += about.At(x, y) != plain;
    EXPECT_EQ(drawn, 0);

    // The texts the about window puts over it, measured with the stand-in's fonts.
    struct Text {
        const char* text;
        int left;
        int top;
        int size;  // LARGE 2, VERY_LARGE 3; the fonts are bold serif
    };
    // The five smaller lines stand 20 pixels apart, from y 195 to 275, which leaves the last one
    // 45 rows above the bottom edge.
    const Text texts[] = {
        {"4.0 Development", 419, 120, 3},
        {"A toolkit of objects, constraints and interactors", 210, 195, 2},
        {"Widgets, commands with undo, and animation", 210, 215, 2},
        {"Behaviour taught by demonstration", 210, 235, 2},
        {"Pictures drawn by the project itself", 210, 255, 2},
        {"Thanks to everyone who tried it out", 210, 275, 2},
    };
    for (const Text& text : texts) {
        SCOPED_TRACE(text.text);
        int width = 0, height = 0;
        Ov_Get_String_Extents(Ov_Object(), Ov_Font(1, true, false, false, text.size), text.text, -1, width, height);
        // A zero extent would leave the loop below with no pixels to visit, and the test would
        // pass without checking anything.
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        EXPECT_LE(text.left + width, about.Width());
        EXPECT_LE(text.top + height, about.Height());
        int under = 0;
        // Checks the text's own measured box, so a text moved out of the plain area is caught even
        // though that area is itself unchanged.
        for (int y = text.top; y < text.top + height; ++y)
            for (int x = text.left; x < text.left + width; ++x)
                under += about.At(x, y) != plain;
        EXPECT_EQ(under, 0);
    }
}

}  // namespace
