// Where the main window draws the ghost of an object, as a person sees it: the box of the
// pixels the ghost adds to the picture lies on the place the object had before the step
// shown, or 20 pixels right of and below it where the object itself covers that place (a
// ghost on top of a real object is drawn indented, so that both can be seen and pointed at).
// Each row is a person's steps from a new drawing: a ball (and a card) in the application's
// window "Untitled", the Click arrow dropped on the ball.

#include <gtest/gtest.h>
#include <windows.h>
#include <winapi_testing.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Editor_Program_Harness.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Value_List.h"

namespace {

using ov_editor::Editor_Program_Harness;

// A box of the main window: [left, right) x [top, bottom).
struct Pixel_Box {
    int left, top, right, bottom;
    bool operator==(const Pixel_Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel_Box& box)
{
    return out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ")";
}

// The whole program and what a person does in it.
class Ghost_Scene {
public:
    // [SECTION] The drawing and a person's steps, in the drawing area's coordinates

    static int Left(const Ov_Object& object) { return int(object.Get(Ov_LEFT)); }
    static int Top(const Ov_Object& object) { return int(object.Get(Ov_TOP)); }

    Ov_Object Newest_Drawn() const
    {
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(parts.Get_Nth(parts.Length() - 1));
    }
    // A ball 40 across at (120, 120) with the Click arrow dropped on its middle.
    Ov_Object Ball_With_The_Click_Arrow()
    {
        editor.Choose("Circle");
        editor.Drag({120, 120}, {160, 160});
        Ov_Object ball = Newest_Drawn();
        editor.Choose("Click");
        editor.Click(editor.In_Window({140, 140}));
        return ball;
    }
    // A card (100 by 150) drawn with its top left corner at the point.
    Ov_Object Card_At(POINT at)
    {
        editor.Choose("Card");
        editor.Drag(at, {at.x + 40, at.y + 40});
        Ov_Object card = Newest_Drawn();
        EXPECT_TRUE(card.Is_Instance_Of(Card_Proto));
        EXPECT_EQ(Left(card), at.x);
        EXPECT_EQ(Top(card), at.y);
        return card;
    }
    // In select mode, the object taken near its left side (clear of the arrow on the ball's
    // middle) and dragged so that its top left corner is at the point.
    void Put(const Ov_Object& object, POINT at)
    {
        editor.Click_Mode(false);
        const POINT grip{6, int(object.Get(Ov_HEIGHT)) / 2};
        const POINT from{Left(object) + grip.x, Top(object) + grip.y};
        editor.Click(editor.In_Window(from));
        editor.Drag(from, {at.x + grip.x, at.y + grip.y});
        EXPECT_EQ(Left(object), at.x);
        EXPECT_EQ(Top(object), at.y);
    }
    // A click on empty space of the application's window, which selects nothing.
    void Click_Empty_Space() { editor.Click(editor.In_Window({380, 430})); }
    void Press(const char* button) { ASSERT_TRUE(editor.Click_Button(button)) << button; }

    // [SECTION] What the window shows

    // What the behaviour control shows for the object: its ghost group (or a card's ghost,
    // which goes straight into its deck); the null object when none.
    Ov_Object Shown_Ghost_Of(const Ov_Object& object) const
    {
        Ov_Value_List shown(editor.behaviour_control.Get(GHOST_GROUPS));
        for (shown.Start(); !shown.Past_Last(); shown.Next())
            if (Ov_Object ghost(shown.Get()); ghost.Get_Object(ACTUAL_OBJECT) == object)
                return ghost;
        return Ov_Object();
    }
    // The colours of the main window's pixels in the box, row by row.
    std::vector<COLORREF> Pixels_In(Pixel_Box box) const
    {
        std::vector<COLORREF> pixels;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                COLORREF color = 0;
                EXPECT_TRUE(Winapi_Display_Pixel(editor.Handle(), x, y, &color)) << x << ", " << y;
                pixels.push_back(color);
            }
        return pixels;
    }
    // The box, within `around`, of the pixels the ghost shown for the object adds to the main
    // window: those that change while it is hidden for a moment. The empty box when none do.
    Pixel_Box Drawn_Box_Of_Ghost(const Ov_Object& object, Pixel_Box around)
    {
        Ov_Object ghost = Shown_Ghost_Of(object);
        EXPECT_TRUE(ghost.Is_Valid()) << "no ghost is shown";
        if (!ghost.Is_Valid())
            return {};
        const std::vector<COLORREF> shown = Pixels_In(around);
        ghost.Set(Ov_VISIBLE, false);
        Editor_Program_Harness::Settle();
        const std::vector<COLORREF> hidden = Pixels_In(around);
        ghost.Set(Ov_VISIBLE, true);
        Editor_Program_Harness::Settle();
        std::optional<Pixel_Box> drawn;
        std::size_t i = 0;
        for (int y = around.top; y < around.bottom; ++y)
            for (int x = around.left; x < around.right; ++x, ++i) {
                if (shown[i] == hidden[i])
                    continue;
                drawn = drawn ? Pixel_Box{std::min(drawn->left, x), std::min(drawn->top, y), std::max(drawn->right, x + 1),
                                    std::max(drawn->bottom, y + 1)}
                              : Pixel_Box{x, y, x + 1, y + 1};
            }
        return drawn.value_or(Pixel_Box{});
    }
    // The object's box in the main window were it at the place in its owner.
    Pixel_Box Box_At(const Ov_Object& object, POINT at) const
    {
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(object.Get_Owner(), at.x, at.y, editor.window, x, y));
        return {x, y, x + int(object.Get(Ov_WIDTH)), y + int(object.Get(Ov_HEIGHT))};
    }

    Editor_Program_Harness editor;
};

// [SECTION] The rows

// What a row's steps leave: the object whose ghost it looks at, the place (LEFT, TOP in
// its owner) the object had before the step shown, and whether the object now covers that
// place itself.
struct Expected_Ghost {
    Ov_Object object;
    POINT old_place;
    bool covered;
};

// Do Something! and the ball dragged 140 pixels to the right.
Expected_Ghost Moved_In_A_Demonstration(Ghost_Scene& scene)
{
    Ov_Object ball = scene.Ball_With_The_Click_Arrow();
    scene.Press("Do Something!");
    scene.Put(ball, {260, 120});
    return {ball, {120, 120}, false};
}
// The same ball moved again, down: its ghost stays where the demonstration found it.
Expected_Ghost Moved_Twice_In_A_Demonstration(Ghost_Scene& scene)
{
    Expected_Ghost ghost = Moved_In_A_Demonstration(scene);
    scene.Put(ghost.object, {260, 260});
    return ghost;
}
// The same ball dragged back onto its place.
Expected_Ghost Moved_Back_In_A_Demonstration(Ghost_Scene& scene)
{
    Expected_Ghost ghost = Moved_In_A_Demonstration(scene);
    scene.Put(ghost.object, {120, 120});
    return {ghost.object, ghost.old_place, true};
}
// Done, a click on empty space and the ball dragged back: an edit runs no actions, so the
// finished demonstration's ghost stays, now under the ball.
Expected_Ghost Dragged_Back_After_Done(Ghost_Scene& scene)
{
    Expected_Ghost ghost = Moved_In_A_Demonstration(scene);
    scene.Press("Done");
    scene.Click_Empty_Space();
    scene.Put(ghost.object, {120, 120});
    return {ghost.object, ghost.old_place, true};
}
// Done, the ball dragged down, and a click on it in mouse mode: the ghost shows where the
// learnt behaviour took it from.
Expected_Ghost Run_After_Done(Ghost_Scene& scene)
{
    Expected_Ghost ghost = Moved_In_A_Demonstration(scene);
    scene.Press("Done");
    scene.Put(ghost.object, {120, 260});
    scene.editor.Click_Mode(true);
    scene.editor.Click(scene.editor.In_Window({140, 280}));
    EXPECT_NE(Ghost_Scene::Left(ghost.object), 120) << "the click runs the learnt move";
    return {ghost.object, {120, 260}, false};
}
// A card moved in a demonstration, Done, the card dragged elsewhere, and a second
// demonstration cancelled: the card is back where it was dragged, and the ghost shown is
// the finished demonstration's again, where the card was before it.
Expected_Ghost Card_After_Cancel(Ghost_Scene& scene)
{
    Ov_Object card = scene.Card_At({120, 180});
    scene.Ball_With_The_Click_Arrow();
    scene.Press("Do Something!");
    scene.Put(card, {280, 180});
    scene.Press("Done");
    scene.Put(card, {280, 280});
    scene.Press("Do Something!");
    scene.Put(card, {280, 180});
    scene.Press("Cancel");
    EXPECT_EQ(Ghost_Scene::Top(card), 280) << "the cancelled move is taken back";
    return {card, {120, 180}, false};
}
// A card reaching out of the application's window on the right, moved inside it in a
// demonstration: the ghost reaches out as the card did.
Expected_Ghost Card_Hanging_Out_Of_The_Window(Ghost_Scene& scene)
{
    Ov_Object card = scene.Card_At({340, 200});
    scene.Ball_With_The_Click_Arrow();
    scene.Press("Do Something!");
    scene.Put(card, {200, 200});
    return {card, {340, 200}, false};
}

struct Ghost_Row {
    const char* name;
    Expected_Ghost (*steps)(Ghost_Scene&);
};

class Ghost_Places : public ::testing::TestWithParam<Ghost_Row> {
protected:
    Ghost_Scene scene;
};

// How far a ghost on top of a real object is drawn right and down.
constexpr int indent = 20;

TEST_P(Ghost_Places, TheGhostIsDrawnOnItsObjectsOldPlace)
{
    const Expected_Ghost expected = GetParam().steps(scene);
    ASSERT_FALSE(HasFailure());
    const POINT at = expected.covered ? POINT{expected.old_place.x + indent, expected.old_place.y + indent}
                                      : expected.old_place;
    const Pixel_Box place = scene.Box_At(expected.object, at);
    const Pixel_Box around{place.left - 40, place.top - 40, place.right + 40, place.bottom + 40};
    const Pixel_Box drawn = scene.Drawn_Box_Of_Ghost(expected.object, around);
    if (!expected.covered) {
        EXPECT_EQ(drawn, place);
        return;
    }
    // The object's own outline passes through the leftmost and topmost points of a circle
    // indented by its radius, and hides them.
    EXPECT_EQ(drawn.right, place.right) << drawn;
    EXPECT_EQ(drawn.bottom, place.bottom) << drawn;
    EXPECT_NEAR(drawn.left, place.left, 1) << drawn;
    EXPECT_NEAR(drawn.top, place.top, 1) << drawn;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Ghost_Places,
    ::testing::Values(Ghost_Row{"MovedInADemonstration", Moved_In_A_Demonstration},
                      Ghost_Row{"MovedTwiceInADemonstration", Moved_Twice_In_A_Demonstration},
                      Ghost_Row{"MovedBackInADemonstration", Moved_Back_In_A_Demonstration},
                      Ghost_Row{"DraggedBackAfterDone", Dragged_Back_After_Done},
                      Ghost_Row{"RunAfterDone", Run_After_Done},
                      Ghost_Row{"CardAfterCancel", Card_After_Cancel},
                      Ghost_Row{"CardHangingOutOfTheWindow", Card_Hanging_Out_Of_The_Window}),
    [](const ::testing::TestParamInfo<Ghost_Row>& info) { return std::string(info.param.name); });

}  // namespace
