// The three root prototypes: their slots and defaults, the formulas of WINDOW, IS_COLOR and
// ~OWNER_DEPTH~, the integer check of LEFT and TOP, and the errors of misplaced parts.

#include "Graphics_Test.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Main_Loop.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"

using namespace graphics_test;

namespace {

using Prototype_Test = Graphics_Test;

TEST_F(Prototype_Test, GraphicalObjectHasItsDefaults)
{
    Ov_Object box = Ov_Graphical_Object.Create();
    EXPECT_EQ(int(box.Get(Ov_LEFT)), 0);
    EXPECT_EQ(int(box.Get(Ov_WIDTH)), 10);
    EXPECT_EQ(int(box.Get(Ov_HEIGHT)), 10);
    EXPECT_TRUE(bool(box.Get(Ov_VISIBLE)));
    EXPECT_EQ(int(box.Get(Ov_RANK)), -1);
    EXPECT_EQ(box.Get(Ov_MASK_METHOD), Ov_Value(generic_mask_method));
    // 0xC covers bits 2 and 3, and both must be set; the other bits of the mask are left open.
    // LEFT's bits are compared whole: 9 is 8 + 1, so bit 3 is among those two and bit 0 is not.
    EXPECT_EQ(Ov_Graphical_Object.Get_Demon_Mask() & 0xC, 0xC);
    EXPECT_EQ(Ov_Graphical_Object.Get_Demon_Bits(Ov_LEFT), 9);
    // A new object has its own redraw record, not queued.
    Ov_Prev_State* state = Ov_Prev_State::Of(box);
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->Is_Queued());
    box.Destroy();
}

TEST_F(Prototype_Test, WindowAndScreenHaveTheirDefaults)
{
    // The window is not added to the screen, so it has no surface and DRAWONABLE holds a null
    // pointer.
    Ov_Object window = Ov_Window.Create();
    EXPECT_EQ(int(window.Get(Ov_WIDTH)), 100);
    EXPECT_EQ(Ov_String(window.Get(Ov_TITLE)), "Orvane");
    EXPECT_EQ(window.Get(Ov_ICON_TITLE).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(int(window.Get(Ov_MIN_WIDTH)), 1);
    EXPECT_EQ(Ov_Style(window.Get(Ov_FILL_STYLE)), white);
    EXPECT_EQ(Ov_Alignment(window.Get(Ov_H_ALIGN)), Ov_CENTER_ALIGN);
    EXPECT_EQ(Ov_Drawonable_Pointer(window.Get(Ov_DRAWONABLE)).Get(), nullptr);
    EXPECT_EQ(window.Get(Ov_DESTROY_WINDOW_METHOD), Ov_Value(Ov_Default_Window_Destroy_Method));
    EXPECT_TRUE(Ov_Value_List(window.Get(Ov_GRAPHICAL_PARTS)).Empty());
    EXPECT_EQ(Ov_Object(window.Get(Ov_WINDOW)), window);
    // A window is in colour until its surface says otherwise.
    EXPECT_TRUE(bool(window.Get(Ov_IS_COLOR)));
    window.Destroy();

    EXPECT_EQ(int(Ov_Screen.Get(Ov_WIDTH)), 1024);
    EXPECT_EQ(int(Ov_Screen.Get(Ov_HEIGHT)), 768);
    EXPECT_EQ(Ov_Drawonable_Pointer(Ov_Screen.Get(Ov_DRAWONABLE)).Get(), root);
    EXPECT_EQ(Ov_Object(Ov_Screen.Get(Ov_SCREEN)), Ov_Screen);
    EXPECT_TRUE(bool(Ov_Screen.Get(Ov_IS_COLOR)));
    EXPECT_TRUE(Ov_Graphics_Demon_Queue() == Ov_Screen.Get_Queue());
}

// OWNER_DEPTH counts the owners up to the screen: 1 for a window on it, 2 for a box in that
// window, 3 for a box in a group in that window. A box without an owner gives -1 and an invalid
// WINDOW.
TEST_F(Prototype_Test, WindowAndDepthFollowTheOwners)
{
    Ov_Object loose = test_box.Create();
    EXPECT_FALSE(Ov_Object(loose.Get(Ov_WINDOW)).Is_Valid());
    EXPECT_EQ(int(loose.Get(Ov_OWNER_DEPTH)), -1);

    Ov_Object window = Realized_Window("w");
    EXPECT_EQ(int(window.Get(Ov_OWNER_DEPTH)), 1);
    window.Add_Part(loose);
    EXPECT_EQ(Ov_Object(loose.Get(Ov_WINDOW)), window);
    EXPECT_EQ(int(loose.Get(Ov_OWNER_DEPTH)), 2);

    // A part of a graphical object sees the window of its owner.
    Ov_Object group = Ov_Graphical_Object.Create();
    // The group takes the window's invalid method so that it can own graphical parts; an owner of
    // the wrong kind is fatal at the flush, as a later test shows.
    group.Set(Ov_INVALID_METHOD, window_invalid_method);
    Ov_Object inner = test_box.Create();
    group.Add_Part(inner);
    EXPECT_FALSE(Ov_Object(inner.Get(Ov_WINDOW)).Is_Valid());
    // Nothing is set on inner, yet its WINDOW must change from the invalid one just read: the
    // formula follows the owner's owner.
    window.Add_Part(group);
    EXPECT_EQ(Ov_Object(inner.Get(Ov_WINDOW)), window);
    EXPECT_EQ(int(inner.Get(Ov_OWNER_DEPTH)), 3);

    window.Remove_Part(loose);
    EXPECT_FALSE(Ov_Object(loose.Get(Ov_WINDOW)).Is_Valid());
    EXPECT_EQ(int(loose.Get(Ov_OWNER_DEPTH)), -1);
    loose.Destroy();
    window.Destroy();
}

TEST_F(Prototype_Test, IsColorFollowsTheSurfaceDepth)
{
    Ov_Object window = Realized_Window("w");
    EXPECT_TRUE(bool(window.Get(Ov_IS_COLOR)));
    EXPECT_TRUE(Ov_Object_Is_Color(window));
    window.Destroy();

    Fake_Surface* mono = new Fake_Surface("mono", 0, 0, 640, 480, 1);
    Ov_Object unplaced = Ov_Window.Create();
    EXPECT_TRUE(bool(unplaced.Get(Ov_IS_COLOR)));
    // IS_COLOR has just been read as true, so setting a surface of depth 1 must make the formula
    // give a new answer, not the earlier one.
    unplaced.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(mono));
    EXPECT_FALSE(bool(unplaced.Get(Ov_IS_COLOR)));
    EXPECT_FALSE(Ov_Object_Is_Color(unplaced));
    // The slot is emptied before the window goes, so that the surface is left for the test to
    // destroy.
    unplaced.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(nullptr));
    unplaced.Destroy();
    mono->Destroy();
}

TEST_F(Prototype_Test, LeftAndTopTakeIntegersAndErrors)
{
    Ov_Object box = test_box.Create();
    box.Set(Ov_LEFT, 5).Set(Ov_TOP, -3);
    // A null result means that the value passes. The missing-slot error value passes as an integer
    // does.
    EXPECT_EQ(Ov_Int_Type_Check(Ov_Value(7)), nullptr);
    EXPECT_EQ(Ov_Int_Type_Check(Ov_Missing_Slot_Error_Value), nullptr);
    box.Destroy();
}

TEST_F(Prototype_Test, LeftSetToATextEndsTheProgram)
{
    Ov_Object box = test_box.Create("Box_1");
    // The expected text holds the object's name, the value, the slot and its number, so the box
    // needs a fixed name and a renumbered slot would change the message.
    EXPECT_OV_FATAL(box.Set(Ov_LEFT, "ten"),
                    ov_test::Fatal_Text_After("** Orvane error, Expected int type in Object but got ten\n"
                                              "** int type check error  Object = <Box_1>, Slot = <LEFT[100]>.\n"));
    box.Destroy();
}

TEST_F(Prototype_Test, WindowAddedToAPlainObjectEndsTheProgram)
{
    Ov_Object plain = ROOT.Create("Plain");
    Ov_Object window = Ov_Window.Create();
    EXPECT_OV_FATAL(plain.Add_Part(window),
                    ov_test::Fatal_Text_After("Must add a window to either a Screen, Group, or another Window.\n"));
    Ov_Object inner = Ov_Window.Create();
    window.Add_Part(inner);
    // The owner is a window this time, but one that already lies inside the window being added;
    // the loop is refused with the same message.
    EXPECT_OV_FATAL(inner.Add_Part(window),
                    ov_test::Fatal_Text_After("Must add a window to either a Screen, Group, or another Window.\n"));
    inner.Destroy();
    window.Destroy();
    plain.Destroy();
}

TEST_F(Prototype_Test, GraphicalPartOfANonGroupEndsTheProgramAtTheFlush)
{
    Ov_Object plain = ROOT.Create("Plain");
    Ov_Object box = test_box.Create("Box_1");
    // Adding the part raises nothing; the error comes when Update handles the change.
    plain.Add_Part(box);
    EXPECT_OV_FATAL(Update(), ov_test::Fatal_Text_After("** Orvane_Error: Apparently added a part <Box_1> to a "
                                                        "non-group-type object <Plain>\n"));
    plain.Remove_Part(box);
    box.Destroy();
    plain.Destroy();
}

TEST_F(Prototype_Test, ClosingTheLastVisibleWindowStopsTheMainLoop)
{
    Ov_Object shown = Realized_Window("shown");
    Ov_Object iconified = Realized_Window("iconified");
    // This window has VISIBLE false but still counts as open because it is iconified: closing the
    // other one leaves the loop running, and closing this one stops it.
    iconified.Set(Ov_ICONIFIED, true).Set(Ov_VISIBLE, false);
    Ov_Default_Window_Destroy_Method(shown);
    EXPECT_FALSE(shown.Is_Valid());
    EXPECT_TRUE(Ov_Main_Loop_Is_Running());
    Ov_Default_Window_Destroy_Method(iconified);
    EXPECT_FALSE(Ov_Main_Loop_Is_Running());
}

TEST_F(Prototype_Test, HideMethodKeepsTheWindow)
{
    Ov_Object window = Realized_Window("w");
    // Hiding clears VISIBLE but leaves the object and the loop alone, whereas the exit method
    // below ends both, even for a window already hidden.
    Ov_Window_Hide_Method(window);
    EXPECT_TRUE(window.Is_Valid());
    EXPECT_FALSE(bool(window.Get(Ov_VISIBLE)));
    EXPECT_TRUE(Ov_Main_Loop_Is_Running());
    Ov_Window_Destroy_And_Exit_Method(window);
    EXPECT_FALSE(window.Is_Valid());
    EXPECT_FALSE(Ov_Main_Loop_Is_Running());
}

}  // namespace

namespace {

TEST_F(Prototype_Test, DestroyedScreenDestroysTheSurfacesItHolds)
{
    Ov_Object window = Realized_Window("w");
    // Something has to be drawn for the update to need the buffer; without the box the log would
    // have no line for offscreen.
    Box_In(window, 0, 0);
    Update();  // makes the shared buffer
    window.Destroy();
    Ov_Value_List draw_buffers = Ov_Value_List::New_Empty_List();
    // The test does not destroy these surfaces itself: the screen does, for the list in
    // DRAW_BUFFER and for the single pointer in MASK_BUFFER.
    draw_buffers.Add(Ov_Drawonable_Pointer(new Fake_Surface("draw_1", 0, 0, 1, 1)));
    draw_buffers.Add(Ov_Drawonable_Pointer(new Fake_Surface("draw_2", 0, 0, 1, 1)));
    Ov_Screen.Set(Ov_DRAW_BUFFER, draw_buffers.To_Wrapper());
    Ov_Screen.Set(Ov_MASK_BUFFER, Ov_Drawonable_Pointer(new Fake_Surface("mask", 0, 0, 1, 1)));
    // Cleared once the window is gone, so that the log holds just what the screen's destruction
    // does. Its order is checked too, with the list taken from front to back.
    surface_log.clear();
    Ov_Object screen = Ov_Screen;
    screen.Destroy();
    EXPECT_THAT(surface_log, testing::ElementsAre("root Destroy", "offscreen Destroy", "draw_1 Destroy",
                                                  "draw_2 Destroy", "mask Destroy"));
}

}  // namespace
