/*
 * Checks both outcomes of Ov_Flash: the explanation and false result for an object that cannot
 * flash, and the changes on the display for one that can. The fixture puts its own procedure in
 * place of the pause between drawings, so the tests do not wait and every pause leaves a trace.
 * The first test expects no pause at all, while the second reads the display's pixels during each
 * one. Both call Ov_Flash through Explained, which catches its text in a string.
 */
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <winapi_testing.h>

#include "Debug_Test.h"
#include "Scoped_Value.h"
#include "debug/Ov_Flash.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Interactor.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

using debug_test::Debug_Test;

class Flash : public Debug_Test {
protected:
    // The list is static and outlives the fixture, so it is emptied before each test.
    Flash() { pauses.clear(); }

    Ov_Object Window(const char* name, int left = 100, int top = 100, int width = 300, int height = 200)
    {
        Ov_Object window = Kept(Ov_Window.Create(name));
        window.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Screen.Add_Part(window);
        Settle();
        return window;
    }

    // The rectangle is returned without an owner. The caller adds it to a window or group, or
    // keeps it alone to test just that case.
    static Ov_Object Rectangle(const char* name, int left, int top, int width, int height)
    {
        Ov_Object rectangle = Ov_Rectangle.Create(name);
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        return rectangle;
    }

    // Returns the printed text. The flash's own result goes to the caller only if a place for it
    // is given.
    static std::string Explained(const Ov_Object& object, bool flash, bool* result = nullptr)
    {
        std::ostringstream stream;
        bool flashed = Ov_Flash(object, stream, flash);
        if (result)
            *result = flashed;
        return stream.str();
    }

    // Static because the pause procedure is a plain function pointer: the lambda stored in it can
    // capture nothing and so cannot reach a fixture object.
    static inline std::vector<DWORD> pauses;
    ov_test::Scoped_Value<Ov_Flash_Pause_Procedure*> counted_pauses{Ov_Flash_Pause,
                                                                     [](DWORD ms) { pauses.push_back(ms); }};
};

TEST_F(Flash, EachReasonAnObjectCannotFlashIsExplained)
{
    Ov_Object window = Window("FlashWin");
    // It covers -500 to -480 across, wholly to the left of the window's edge at 0.
    Ov_Object far_left = Rectangle("FarLeft", -500, 10, 20, 20);
    window.Add_Part(far_left);
    // A document may put an object at an end of the int range.
    Ov_Object at_the_end = Rectangle("AtTheEnd", 2147483646, 10, 10, 20);
    // Its left edge plus its width of 10 passes 2147483647, the largest int, yet the expected
    // answer is the ordinary one for an object outside.
    window.Add_Part(at_the_end);
    Ov_Object outside_group = Kept(Ov_Group.Create("OutsideGroup"));
    outside_group.Set(Ov_LEFT, 1000).Set(Ov_TOP, 10).Set(Ov_WIDTH, 50).Set(Ov_HEIGHT, 50);
    // The rectangle lies inside its own group. It is the group, at 1000 in a window 300 wide, that
    // is out of view, and this has a message of its own.
    Ov_Object in_group = Rectangle("InGroup", 5, 5, 20, 20);
    outside_group.Add_Part(in_group);
    window.Add_Part(outside_group);
    Ov_Object lonely = Kept(Rectangle("Lonely", 0, 0, 20, 20));
    Ov_Object orphan_group = Kept(Ov_Group.Create("OrphanGroup"));
    orphan_group.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    Ov_Object orphan_part = Rectangle("OrphanPart", 0, 0, 20, 20);
    // This part does have an owner, but the chain ends at a group that has none, so the message
    // names the group.
    orphan_group.Add_Part(orphan_part);
    Ov_Object screen_group = Kept(Ov_Group.Create("ScreenGroup"));
    screen_group.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    Ov_Object on_screen_group = Rectangle("OnScreenGroup", 0, 0, 20, 20);
    screen_group.Add_Part(on_screen_group);
    // The group is put straight on the screen with no window between them, which is a different
    // reason from having no owner.
    Ov_Screen.Add_Part(screen_group);
    Ov_Object hidden = Rectangle("Hidden", 0, 0, 20, 20);
    hidden.Set(Ov_VISIBLE, false);
    window.Add_Part(hidden);
    Ov_Object interactor = Kept(Ov_Interactor.Create("SomeInter"));
    Ov_Object invalid = Ov_Rectangle.Create("Gone");
    // The extra reference keeps the data alive through Destroy, so the handle copied next can
    // still be passed on as an object that is no longer valid.
    invalid.Get_Data()->Add_Reference();
    Ov_Object gone = invalid;
    invalid.Destroy();

    const std::pair<Ov_Object, std::string> cases[] = {
        {gone, "The object cannot flash because it is not valid.\n"},
        {interactor,
         "Object <SomeInter> cannot flash because\n  it is not a graphical object\n"
         "  Interactor, command, and undo objects cannot be flashed.\n"},
        {window,
         "Object <FlashWin> cannot flash because\n  it is not a graphical object\n"
         "  Windows and screens cannot be flashed.\n"},
        {hidden, "Object <Hidden> cannot flash because its Ov_VISIBLE slot is false.\n"},
        {far_left,
         "Object <FarLeft> can't flash because\n  it is completely outside the bounding box of its parent.\n"},
        {at_the_end,
         "Object <AtTheEnd> can't flash because\n  it is completely outside the bounding box of its parent.\n"},
        {in_group,
         "Object <InGroup> can't flash because\n"
         "  it is completely outside the bounding box of the groups containing it.\n"},
        {lonely,
         "Object <Lonely> can't flash because it has no owner.\n"
         "  All graphical objects and groups should be added to a window in Ov_Screen.\n"},
        {orphan_part,
         "Object <OrphanPart> can't flash because\n  it is a part-descendant of object <OrphanGroup> which has "
         "no owner.\n  All graphical objects and groups should be added to a window in Ov_Screen.\n"},
        {on_screen_group,
         "Object <OnScreenGroup>can't flash because\n it is a part-descendant of object <ScreenGroup>\n"
         "  which is a non-window part of Ov_Screen.  Don't add non-graphical parts\n  to Ov_Screen."},
    };
    // The result starts as true, so the false expected here has to come from Ov_Flash itself.
    for (const auto& [object, text] : cases) {
        bool result = true;
        EXPECT_EQ(Explained(object, true, &result), text);
        EXPECT_FALSE(result);
    }
    // Gives back the reference added before Destroy.
    gone.Get_Data()->Drop_Reference();
    gone = Ov_Object();
    // A refused flash must stop before the first drawing, so no pause may have been asked for.
    EXPECT_TRUE(pauses.empty());
}

TEST_F(Flash, AVisibleRectangleIsInvertedAndRestoredSixteenTimes)
{
    Ov_Object window = Window("FlashShown");
    Ov_Object rectangle = Rectangle("Shown", 40, 30, 50, 40);
    window.Add_Part(rectangle);
    Ov_Object small = Rectangle("Small", 150, 30, 4, 4);
    window.Add_Part(small);
    Settle();
    HWND handle = static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
    // Reads a block 70 wide and 60 high, row by row, which leaves 10 pixels around the rectangle
    // on every side. The pixel (x, y) is found at (y - 20) * 70 + (x - 30).
    auto pixels = [&] {
        std::vector<COLORREF> seen;
        for (int y = 20; y < 80; ++y)
            for (int x = 30; x < 100; ++x) {
                COLORREF color = 0;
                Winapi_Display_Pixel(handle, x, y, &color);
                seen.push_back(color);
            }
        return seen;
    };
    // These are static so that the pause lambda below can use them without capturing anything.
    static std::vector<COLORREF> before;
    static std::vector<std::vector<COLORREF>> during;
    static std::function<std::vector<COLORREF>()> read;
    before = pixels();
    during.clear();
    read = pixels;
    pauses.clear();
    {
        // Replaces the fixture's pause procedure inside this block. A pause is the moment to read
        // the display, as it then holds just what a user would see between two drawings.
        ov_test::Scoped_Value<Ov_Flash_Pause_Procedure*> seen_pauses(Ov_Flash_Pause, [](DWORD ms) {
            pauses.push_back(ms);
            during.push_back(read());
        });
        bool result = false;
        EXPECT_EQ(Explained(rectangle, true, &result), "Object <Shown> is flashing.\n");
        EXPECT_TRUE(result);
    }
    // Sixteen drawings, each followed by a pause of 200.
    EXPECT_EQ(pauses, std::vector<DWORD>(16, 200));
    ASSERT_EQ(during.size(), 16u);
    // Drawing the inverted frame a second time restores the pixels. Pauses 0, 2 and so on see the
    // frame, the odd ones the old picture, and an even total leaves the display as it was.
    EXPECT_NE(during[0], before);
    EXPECT_EQ(during[1], before);
    EXPECT_EQ(during[15], before);
    // The frame's top edge, on the object's, was inverted by the first draw.
    std::size_t on_top_edge = (30 - 20) * 70 + (65 - 30);
    // The pixel at (65,30) has index 10 * 70 + 35 = 735. The mask drops the top byte, which
    // inverting sets but which is no part of the colour.
    EXPECT_EQ(during[0][on_top_edge], ~before[on_top_edge] & 0xFFFFFF);

    // An object 4 wide flashes a frame 10 wide: its right edge is inverted 9 to the right.
    read = [&] {
        std::vector<COLORREF> seen;
        // Reads a single row of 20 pixels from the object's left edge, so an index is the distance
        // from that edge. Row 35 lies just below the object, which ends at row 33, but still
        // crosses the larger frame.
        for (int x = 150; x < 170; ++x) {
            COLORREF color = 0;
            Winapi_Display_Pixel(handle, x, 35, &color);
            seen.push_back(color);
        }
        return seen;
    };
    // Taken again because the row now read cannot be compared with the earlier block.
    before = read();
    during.clear();
    {
        ov_test::Scoped_Value<Ov_Flash_Pause_Procedure*> seen_pauses(Ov_Flash_Pause, [](DWORD) {
            during.push_back(read());
        });
        EXPECT_EQ(Explained(small, true),
                  "Object <Small> is very small.\nA larger area near the object will flash.\n"
                  "Object <Small> is flashing.\n");
    }
    ASSERT_EQ(during.size(), 16u);
    // Index 9 is x = 159, the right edge of the frame 10 wide. Index 16, at x = 166, lies beyond
    // it and must not change.
    EXPECT_NE(during[0][9], before[9]);
    EXPECT_EQ(during[0][16], before[16]);
    EXPECT_EQ(during[15], before);
}

}  // namespace
