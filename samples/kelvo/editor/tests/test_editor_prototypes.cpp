// The editor's prototypes: ghosts sitting on the object they show, window views picked by
// their border, the application frame's drawing, the flash of an object, the drawing area
// and its drop target.

#include <winapi_testing.h>

#include <climits>

#include "Editor_Parts.h"
#include "Object_Lists.h"
#include "Ov_Test_Support.h"
#include "Recording_Surface.h"
#include "Scoped_Value.h"
#include "Winapi_Test_State.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Background_Drop.h"
#include "editor/Drawing_Area.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Flash_Object.h"
#include "editor/Window_Views.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The fixture keeps the objects a test makes and builds ghosts by hand, so that slots computed
// from the shown object can be read without running the whole editor.
class Editor_Prototypes : public ::testing::Test {
protected:
    ~Editor_Prototypes() override
    {
        // An object may already be gone, as a part can be with an owner destroyed earlier in the
        // loop, so validity is checked first.
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
    }

    Ov_Object Keep(Ov_Object object)
    {
        made.push_back(object);
        return object;
    }

    Ov_Object Rectangle_At(int left, int top, int width = 30, int height = 20)
    {
        Ov_Object rectangle = Keep(Ov_Rectangle.Create());
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        return rectangle;
    }

    // A ghost showing the object, as the ghost generator makes it.
    Ov_Object Ghost_Of(const Ov_Object& shown)
    {
        Ov_Object ghost = Keep(Ghost_Group.Create());
        // The same slot name is used at two levels: the ghost's Ov_OPERATES_ON is its guts, and
        // the guts' Ov_OPERATES_ON is the object shown.
        ghost.Get_Object(Ov_OPERATES_ON).Add(Ov_OPERATES_ON, shown);
        return ghost;
    }

    Scoped_Editor_Parts parts;
    std::vector<Ov_Object> made;
};

using editor_test::Object_List;

TEST_F(Editor_Prototypes, AGhostSitsOnTheObjectItShowsAndItsGutsAtMinusThatPlace)
{
    Ov_Object shown = Rectangle_At(100, 50);
    shown.Add(TOOL_ITEM_VALUE, 2);
    Ov_Object ghost = Ghost_Of(shown);
    Ov_Object guts = ghost.Get_Object(Ov_OPERATES_ON);
    EXPECT_EQ(int(ghost.Get(Ov_LEFT)), 100);
    EXPECT_EQ(int(ghost.Get(Ov_TOP)), 50);
    // The guts are placed at the negative of the object's position, so the two offsets cancel: 100
    // for the ghost and -100 for the guts give 0, and what is drawn at the object's own
    // coordinates lands on the object.
    EXPECT_EQ(int(guts.Get(Ov_LEFT)), -100);
    EXPECT_EQ(int(guts.Get(Ov_TOP)), -50);
    EXPECT_FALSE(bool(ghost.Get(Ov_AS_LINE)));

    // Indenting moves the ghost 20 right and 20 down, from (100, 50) to (120, 70).
    ghost.Set(Ov_INDENT, true);
    EXPECT_EQ(int(ghost.Get(Ov_LEFT)), 120);
    EXPECT_EQ(int(ghost.Get(Ov_TOP)), 70);
    EXPECT_EQ(int(guts.Get(Ov_LEFT)), -100) << "the guts follow the object, not the indentation";

    // The places are recomputed when the object moves: 10 plus the indentation of 20 gives 30,
    // while the guts go to -10.
    shown.Set(Ov_LEFT, 10);
    EXPECT_EQ(int(ghost.Get(Ov_LEFT)), 30);
    EXPECT_EQ(int(guts.Get(Ov_LEFT)), -10);

    // Reading the slot again gives the same guts, and they are not the prototype's, so pointing
    // one ghost at an object leaves the others alone.
    EXPECT_TRUE(ghost.Get_Object(Ov_OPERATES_ON) == guts);
    EXPECT_FALSE(guts == Ghost_Group.Get_Object(Ov_OPERATES_ON)) << "every ghost has guts of its own";
}

TEST_F(Editor_Prototypes, AGhostOfALineAnswersAsTheLine)
{
    Ov_Object line = Keep(Ov_Line.Create());
    line.Set(Ov_X1, 5).Set(Ov_Y1, 6).Set(Ov_X2, 40).Set(Ov_Y2, 50).Add(TOOL_ITEM_VALUE, 5);
    Ov_Object ghost = Ghost_Of(line);
    EXPECT_TRUE(bool(ghost.Get(Ov_AS_LINE)));
    EXPECT_EQ(int(ghost.Get(TOOL_ITEM_VALUE)), 5);
    EXPECT_EQ(int(ghost.Get(Ov_X1)), 5);
    EXPECT_EQ(int(ghost.Get(Ov_Y2)), 50);
    ghost.Set(Ov_INDENT, true);
    // Indentation shifts the end points too: X2 goes from 40 to 60 and Y1 from 6 to 26.
    EXPECT_EQ(int(ghost.Get(Ov_X2)), 60);
    EXPECT_EQ(int(ghost.Get(Ov_Y1)), 26);
}

TEST_F(Editor_Prototypes, AWindowViewIsPickedByItsBorderOnly)
{
    struct Case {
        int width, height, x, y;
        bool visible, hit;
    };
    // Points are relative to the view. In a view 100 wide, x 99 is the last column, so 100 and -1
    // both miss, and 50 misses as the interior. A view only 15 wide or high has no interior left
    // at 7, so its middle counts as border. A hidden view is never hit.
    const Case cases[] = {
        {100, 80, 5, 40, true, true},     {100, 80, 95, 40, true, true},  {100, 80, 50, 40, true, false},
        {100, 80, 50, 5, true, true},     {100, 80, 50, 75, true, true},  {100, 80, 100, 40, true, false},
        {100, 80, -1, 40, true, false},   {15, 80, 7, 40, true, true},    {100, 15, 50, 7, true, true},
        {100, 80, 5, 40, false, false},
    };
    for (const Case& c : cases) {
        Ov_Object view = Keep(Visible_Region.Create());
        view.Set(Ov_LEFT, 200).Set(Ov_TOP, 300).Set(Ov_WIDTH, c.width).Set(Ov_HEIGHT, c.height).Set(Ov_VISIBLE,
                                                                                                    c.visible);
        Ov_Object owner = Keep(Ov_Group.Create());
        owner.Add_Part(view);
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.height << " at " << c.x << ", " << c.y);
        // With the view itself as the reference, the point is taken in the view's own coordinates.
        EXPECT_EQ(frame_point_in_obj(view, c.x, c.y, view) == view, c.hit);
        // With the owner as the reference, the same point needs the view's place added: (5, 40)
        // becomes (205, 340). Both forms must agree.
        EXPECT_EQ(frame_point_in_obj(view, 200 + c.x, 300 + c.y, owner) == view, c.hit);
    }
}

// A document may place a view at either end of the 32-bit range; a point anywhere is
// measured against it without overflow.
TEST_F(Editor_Prototypes, AWindowViewAtTheEndsOfTheRangeIsPickedByItsBorderOnly)
{
    struct Case {
        int left, top, width, height, x, y;
        bool hit;
    };
    // The distance from a left edge at INT_MIN to x 277 is 2147483925, more than an int holds, and
    // from INT_MAX to -300 it is below INT_MIN. A wrapped result could look like a place on the
    // border. A view from INT_MIN with width INT_MAX ends at -1, so -5 is on its right border and
    // -50 is not. A negative width gives no hit.
    const Case cases[] = {
        {INT_MIN, 0, 100, 80, 277, 40, false},       {INT_MIN, 0, 100, 80, INT_MIN + 5, 40, true},
        {0, INT_MIN, 100, 80, 50, 246, false},       {0, INT_MIN, 100, 80, 50, INT_MIN + 75, true},
        {INT_MAX, 0, 100, 80, -300, 40, false},      {0, INT_MAX, 100, 80, 50, -300, false},
        {INT_MIN, 0, INT_MAX, 80, -5, 40, true},     {INT_MIN, 0, INT_MAX, 80, -50, 40, false},
        {0, 0, INT_MAX, INT_MAX, INT_MAX - 1, 40, true}, {0, 0, INT_MIN, 80, 5, 40, false},
    };
    for (const Case& c : cases) {
        Ov_Object view = Keep(Visible_Region.Create());
        view.Set(Ov_LEFT, c.left).Set(Ov_TOP, c.top).Set(Ov_WIDTH, c.width).Set(Ov_HEIGHT, c.height);
        Ov_Object owner = Keep(Ov_Group.Create());
        owner.Add_Part(view);
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.height << " at " << c.left << ", " << c.top
                                        << ", point " << c.x << ", " << c.y);
        EXPECT_EQ(frame_point_in_obj(view, c.x, c.y, owner) == view, c.hit);
    }
}

TEST_F(Editor_Prototypes, TheFrameIsDrawnAsABevelledWindowFrame)
{
    Ov_Object frame = Rectangle_At(5, 7, 200, 150);
    // The colours are looked up in the style record, so it has to be added before the frame is
    // drawn.
    frame.Set(Ov_FILL_STYLE, Ov_Motif_Blue.To_Wrapper()).Add(Ov_STYLE_RECORD, Computed_Colors_Record(Ov_Motif_Blue).To_Wrapper());
    ov_test::Owned_Recording_Surface surface = ov_test::Recording_Surface::Make(400, 300);
    window_frame_draw(frame, surface.get(), 3, 4);

    Computed_Colors_Record record(Ov_Motif_Blue);
    const Ov_Style& face = record->foreground;
    const Ov_Style& dark = record->shadow;
    const Ov_Style& light = record->highlight;
    const Ov_Style none;
    // The expected corner is the frame's place plus the offset passed to the draw call: 5 + 3 = 8
    // and 7 + 4 = 11.
    const int l = 8, t = 11, w = 200, h = 150;
    using ov_test::Rectangle_Call;
    using ov_test::Triangle_Call;
    // The vectors compare in order, so the sequence of calls matters too. Four face strips come
    // first: 30 high on top, 10 wide at the sides and 10 high below, and 30 + 110 + 10 makes up
    // the height of 150. The outer bevel is light at top left and dark at bottom right; the inner
    // one is reversed, so the middle looks sunken.
    const std::vector<ov_test::Drawing_Call> expected = {
        Rectangle_Call(none, face, l, t, w, 30),
        Rectangle_Call(none, face, l, t + 30, 10, h - 40),
        Rectangle_Call(none, face, l + w - 10, t + 30, 10, h - 40),
        Rectangle_Call(none, face, l, t + h - 10, w, 10),
        Triangle_Call(light, none, l, t + h, l, t, l + w, t),
        Triangle_Call(light, none, l + 1, t + h - 1, l + 1, t + 1, l + w - 1, t + 1),
        Triangle_Call(dark, none, l + w - 1, t + 1, l + w - 1, t + h - 1, l + 1, t + h - 1),
        Triangle_Call(dark, none, l + w - 2, t + 2, l + w - 2, t + h - 2, l + 2, t + h - 2),
        Triangle_Call(dark, none, l + 8, t + h - 9, l + 8, t + 28, l + w - 9, t + 28),
        Triangle_Call(dark, none, l + 9, t + h - 10, l + 9, t + 29, l + w - 10, t + 29),
        Triangle_Call(light, none, l + w - 10, t + 30, l + w - 10, t + h - 10, l + 10, t + h - 10),
        Triangle_Call(light, none, l + w - 9, t + 29, l + w - 9, t + h - 9, l + 9, t + h - 9),
    };
    EXPECT_EQ(surface->Calls(), expected);
}

// A frame a document placed and sized at the high end of the int range is drawn from the
// coordinate range's end.
TEST_F(Editor_Prototypes, AFrameAtTheEndOfTheIntRangeIsDrawnInTheCoordinateRange)
{
    Ov_Object frame = Rectangle_At(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    frame.Add(Ov_STYLE_RECORD, Computed_Colors_Record(Ov_Motif_Blue).To_Wrapper());
    ov_test::Owned_Recording_Surface surface = ov_test::Recording_Surface::Make(400, 300);
    window_frame_draw(frame, surface.get(), 3, 4);
    const Computed_Colors_Record record(Ov_Motif_Blue);
    // Calling front on an empty vector is undefined, so the test stops here if nothing was drawn.
    ASSERT_FALSE(surface->Calls().empty());
    constexpr int limit = Ov_COORDINATE_LIMIT;
    // Place and size are both held to the limit, and the offsets 3 and 4 do not push the corner
    // past it. The top strip keeps its height of 30.
    EXPECT_EQ(surface->Calls().front(),
              ov_test::Rectangle_Call(Ov_Style(), record->foreground, limit, limit, limit, 30));
}

TEST_F(Editor_Prototypes, AFlashLastsThreeHundredMillisecondsAfterTheLastCall)
{
    // Time moves only when the test advances it, so the checks do not depend on the speed of the
    // machine.
    ov_test::Scoped_Manual_Clock clock(100000);
    Ov_Object rectangle = Rectangle_At(0, 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    flash_object(rectangle);
    EXPECT_TRUE(bool(rectangle.Get(FLASH)));
    Winapi_Advance_Clock(200);
    Ov_Fire_Timers();
    EXPECT_TRUE(bool(rectangle.Get(FLASH)));
    // The second flash comes at 200 ms. The first would have ended at 300, but at 400 the object
    // still flashes; the new end is 500, and the clock reaches 501 before the slot is found off.
    flash_object(rectangle);
    Winapi_Advance_Clock(200);
    Ov_Fire_Timers();
    EXPECT_TRUE(bool(rectangle.Get(FLASH))) << "the second flash started the 300 ms again";
    Winapi_Advance_Clock(101);  // a timer due now fires in the next millisecond
    Ov_Fire_Timers();
    EXPECT_FALSE(bool(rectangle.Get(FLASH)));
    // Another second passes before the output is read, so a timer left running would have its
    // messages caught as well.
    Winapi_Advance_Clock(1000);
    Ov_Fire_Timers();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "neither slot is set as missing";
}

TEST_F(Editor_Prototypes, TheDrawingAreaIsAWindowGroupWithItsBookkeepingAndDropTarget)
{
    Ov_Object window = Keep(Ov_Window.Create());
    window.Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
    Ov_Object area = make_drawing_area();
    window.Add_Part(area);
    EXPECT_STREQ(area.Get_Name(), "Drawing_Area");
    EXPECT_TRUE(area.Is_Instance_Of(Drawing_Group));
    // The area was given no size here; it takes the 300 by 200 of the window it was added to.
    EXPECT_EQ(int(area.Get(Ov_WIDTH)), 300);
    EXPECT_EQ(int(area.Get(Ov_HEIGHT)), 200);
    EXPECT_TRUE(bool(area.Get(WINDOW_GROUP)));
    EXPECT_EQ(int(area.Get(TOOL_ITEM_VALUE)), 2);
    EXPECT_EQ(Ov_Value_List(area.Get(SATELLITE_OBJECT)).Length(), 0);
    Ov_Object target = area.Get_Object(Ov_DROP_TARGET);
    EXPECT_TRUE(target.Is_Instance_Of(Background_Drop_Target));
    // The target has to be a part and not a plain slot value, as its owner is what ties it to the
    // area.
    EXPECT_TRUE(area.Is_Part_Slot(Ov_DROP_TARGET));

    // Nothing reads the bookkeeping but the update: a ghost put on a real line is indented.
    Ov_Object real = Keep(Ov_Line.Create());
    real.Set(Ov_X1, 30).Set(Ov_Y1, 40).Set(Ov_X2, 90).Set(Ov_Y2, 45).Add(TOOL_ITEM_VALUE, 5);
    area.Add_Part(real);
    Ov_Object ghost = Ghost_Of(real);
    area.Add_Part(ghost);
    // Unlike the earlier tests, nothing sets Ov_INDENT by hand; the update does it, because the
    // ghost and the real line are both in the area.
    Ov_Update_Windows();
    EXPECT_TRUE(bool(ghost.Get(Ov_INDENT)));
}

// Here background_drop_test is called directly on an area's drop target. The checks look at its
// answer, 1 when it takes the drag over and 0 when the objects simply move on, and at the owner
// and orders it records in the target.
class Background_Drop_Test : public Editor_Prototypes {
protected:
    Background_Drop_Test()
    {
        area = make_drawing_area();
        // Only the area is kept for destruction; its drop target is a part of it.
        Keep(area);
        target = area.Get_Object(Ov_DROP_TARGET);
        elsewhere = Keep(Ov_Group.Create());
    }

    int Test_Drop(const Ov_Value_List& dragged)
    {
        return background_drop_test(target, Ov_Inter_Location(), Ov_Value(dragged.To_Wrapper()));
    }

    Ov_Object area, target, elsewhere;
};

TEST_F(Background_Drop_Test, ObjectsAlreadyInTheAreaMoveOnWithEmptyOrdersAndNoOldOwner)
{
    Ov_Object inside = Rectangle_At(0, 0);
    area.Add_Part(inside);
    EXPECT_EQ(Test_Drop(Object_List({inside})), 0);
    EXPECT_EQ(Ov_Value_List(target.Get(OLD_ORDER)).Length(), 0);
    EXPECT_EQ(Ov_Value_List(target.Get(NEW_ORDER)).Length(), 0);
    EXPECT_FALSE(target.Get_Object(OLD_OWNER).Is_Valid()) << "an object, not a list";

    Ov_Object deeper_group = Keep(Ov_Group.Create());
    Ov_Object deeper = Rectangle_At(0, 0);
    deeper_group.Add_Part(deeper);
    area.Add_Part(deeper_group);
    // The owner is a group inside the area and not the area itself, so it is recorded as the old
    // owner although the drag is not taken over.
    EXPECT_EQ(Test_Drop(Object_List({deeper})), 0);
    EXPECT_TRUE(target.Get_Object(OLD_OWNER) == deeper_group);
}

TEST_F(Background_Drop_Test, AGroupHoldingAWindowViewFromAnotherGroupTakesTheDragOver)
{
    Ov_Object already = Rectangle_At(0, 0);
    area.Add_Part(already);
    Ov_Object plain = Rectangle_At(0, 0);
    Ov_Object holder = Keep(Ov_Group.Create());
    Ov_Object inner = Keep(Ov_Group.Create());
    // The window view sits two levels below the dragged object, so looking only at the direct
    // parts would miss it.
    inner.Add_Part(Visible_Region.Create());
    holder.Add_Part(inner);
    elsewhere.Add_Part(plain).Add_Part(holder);

    EXPECT_EQ(Test_Drop(Object_List({plain})), 0) << "a plain object moves";
    // One object holding a window view is enough to take over the whole drag, even with a plain
    // object first in the list.
    EXPECT_EQ(Test_Drop(Object_List({plain, holder})), 1);
    EXPECT_TRUE(target.Get_Object(OLD_OWNER) == elsewhere);
    // The old order lists the parts of the group being left, and the new order those of the area
    // as they were before anything was dropped.
    EXPECT_EQ(Ov_Value_List(target.Get(OLD_ORDER)), Object_List({plain, holder}));
    EXPECT_EQ(Ov_Value_List(target.Get(NEW_ORDER)), Object_List({already}));
    elsewhere.Remove_Part(plain);
    EXPECT_EQ(Ov_Value_List(target.Get(OLD_ORDER)).Length(), 2) << "the order at the drop is kept";

    // A value that is no list and a list with nothing in it are both answered with 0.
    EXPECT_EQ(background_drop_test(target, Ov_Inter_Location(), Ov_Value(3)), 0);
    EXPECT_EQ(Test_Drop(Ov_Value_List::New_Empty_List()), 0);
}

TEST_F(Background_Drop_Test, InACardEditorACardHoldingTheDrawingTakesTheDragOver)
{
    // Card stands for a prototype made here, so the test needs no real card type; the former value
    // returns at the end of the scope.
    ov_test::Scoped_Value<Ov_Object> card_prototype(Card, Keep(Ov_Group.Create("Card")));
    // A card editor's drawing, with its dialog, shown inside the card it edits.
    Ov_Object drawing = Keep(Ov_Group.Create());
    drawing.Add(DIALOG, Keep(Ov_Group.Create()));
    Ov_Object editor_target = Background_Drop_Target.Create();
    // Added as a part under the drop target slot, so the target's owner is this drawing, the one
    // searched for inside a dragged card.
    drawing.Add_Part(Ov_DROP_TARGET, editor_target);
    Ov_Object card = Keep(Card.Create());
    Ov_Object other_card = Keep(Card.Create());
    Ov_Object view_holder = Keep(Ov_Group.Create());
    view_holder.Add_Part(Visible_Region.Create());
    elsewhere.Add_Part(card).Add_Part(other_card).Add_Part(view_holder);
    Ov_Object card_content = Keep(Ov_Group.Create());
    card.Add_Part(card_content);
    // The drawing lies two levels inside the card, through its content group, so the search has to
    // cover more than direct parts.
    card_content.Add_Part(drawing);

    auto drop = [&](const Ov_Value_List& dragged) {
        return background_drop_test(editor_target, Ov_Inter_Location(), Ov_Value(dragged.To_Wrapper()));
    };
    // Being a card is not enough by itself; only the card that holds the drawing would be dropped
    // into its own contents.
    EXPECT_EQ(drop(Object_List({other_card})), 0) << "a card that does not hold the drawing moves";
    EXPECT_EQ(drop(Object_List({other_card, card})), 1);
    // The rule about window views holds in a card editor as well.
    EXPECT_EQ(drop(Object_List({view_holder})), 1);
}

}  // namespace
