// The drawing order of a window's graphical parts as parts come and go, and as windows
// are instanced and copied.

#include "Graphics_Test.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "objects/Ov_Value_List.h"

using namespace graphics_test;

namespace {

using Graphical_Parts_Test = Graphics_Test;

std::vector<Ov_Object> Parts_List(const Ov_Object& owner)
{
    std::vector<Ov_Object> parts;
    Ov_Value_List list = owner.Get(Ov_GRAPHICAL_PARTS);
    for (list.Start(); !list.Past_Last(); list.Next())
        parts.push_back(Ov_Object(list.Get()));
    return parts;
}

TEST_F(Graphical_Parts_Test, PartsGoOnTopAndRemovalRenumbersTheRest)
{
    Ov_Object window = Ov_Window.Create();
    Ov_Object a = Box_In(window, 0, 0), b = Box_In(window, 0, 0), c = Box_In(window, 0, 0);
    Ov_Object inner_window = Ov_Window.Create();
    window.Add_Part(inner_window);  // not a graphical object: not listed
    EXPECT_EQ(Parts_List(window), (std::vector<Ov_Object>{a, b, c}));
    window.Remove_Part(b);
    EXPECT_EQ(Parts_List(window), (std::vector<Ov_Object>{a, c}));
    EXPECT_EQ(int(a.Get(Ov_RANK)), 0);
    EXPECT_EQ(int(c.Get(Ov_RANK)), 1);
    // The prototype's list is not touched.
    EXPECT_TRUE(Ov_Value_List(Ov_Window.Get(Ov_GRAPHICAL_PARTS)).Empty());
    b.Destroy();
    window.Destroy();
}

TEST_F(Graphical_Parts_Test, PartsTakenOutFromEitherEndOrTheMiddleLeaveTheRestRankedInOrder)
{
    Ov_Object window = Ov_Window.Create();
    std::vector<Ov_Object> boxes;
    for (int i = 0; i < 7; ++i)
        boxes.push_back(Box_In(window, 0, 0));
    // Each step removes the part at that index of the current list.
    for (int index : {6, 0, 2, 3, 1, 0, 0}) {
        std::vector<Ov_Object> expected = Parts_List(window);
        Ov_Object leaving = expected[std::size_t(index)];
        expected.erase(expected.begin() + index);
        window.Remove_Part(leaving);
        ASSERT_EQ(Parts_List(window), expected);
        for (std::size_t rank = 0; rank < expected.size(); ++rank)
            EXPECT_EQ(int(expected[rank].Get(Ov_RANK)), int(rank));
    }
    for (Ov_Object& box : boxes)
        box.Destroy();
    window.Destroy();
}

TEST_F(Graphical_Parts_Test, APartWhoseRankWasSetByHandIsStillFoundWhereItIsListed)
{
    Ov_Object window = Ov_Window.Create();
    Ov_Object a = Box_In(window, 0, 0), b = Box_In(window, 0, 0), c = Box_In(window, 0, 0);
    a.Set(Ov_RANK, 2);  // c's place
    window.Remove_Part(a);
    EXPECT_EQ(Parts_List(window), (std::vector<Ov_Object>{b, c}));
    b.Set(Ov_RANK, 1);  // c's place again
    Ov_To_Top(c);
    Ov_To_Bottom(b);  // found at the bottom although its rank says otherwise
    EXPECT_EQ(Parts_List(window), (std::vector<Ov_Object>{b, c}));
    EXPECT_EQ(int(b.Get(Ov_RANK)), 0);
    EXPECT_EQ(int(c.Get(Ov_RANK)), 1);
    a.Destroy();
    window.Destroy();
}

TEST_F(Graphical_Parts_Test, InstancesAndCopiesListTheirOwnPartsInOrder)
{
    Ov_Object dialog = Ov_Window.Create("Dialog");
    Ov_Object lower = Box_In(dialog, 0, 0), upper = Box_In(dialog, 5, 5);
    Ov_Object private_part = test_box.Create();
    dialog.Add_Part(private_part, false);  // instances do not get it
    Ov_Object instance = dialog.Create();
    std::vector<Ov_Object> parts = Parts_List(instance);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Get_Prototype(), lower);
    EXPECT_EQ(parts[1].Get_Prototype(), upper);
    EXPECT_TRUE(parts[0].Is_Part_Of(instance));
    EXPECT_EQ(int(parts[1].Get(Ov_RANK)), 1);

    Ov_Object copy = dialog.Copy();
    parts = Parts_List(copy);
    // Parts that instances do not get are left out of the copy's list too.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(Ov_Object(parts[0].Get(SOURCE_OF_COPY)), lower);
    EXPECT_EQ(Ov_Object(parts[1].Get(SOURCE_OF_COPY)), upper);
    EXPECT_NE(Ov_Window_Change::Of(copy), Ov_Window_Change::Of(dialog));
    EXPECT_EQ(Ov_Window_Surface_Of(copy), nullptr);
    copy.Destroy();
    instance.Destroy();
    dialog.Destroy();
}

// A part taken out of its window leaves a demon waiting to redraw where it was, recorded in
// the slot's queued bits like every other entry: a long queue counts a destroyed slot's
// entries from those bits instead of finding them, so the part takes that demon along and
// none runs on its freed slot.
TEST_F(Graphical_Parts_Test, APartTakenOutAndDestroyedWhileManyDemonsWaitLeavesNoneOfItsOwn)
{
    Ov_Object window = Realized_Window("w");
    std::vector<Ov_Object> boxes;
    for (int i = 0; i < 40; ++i)
        boxes.push_back(Box_In(window, i, 0));
    {
        Ov_Object part = Box_In(window, 50, 50);
        Ov_Graphics_Demon_Queue().Invoke();
        for (Ov_Object& box : boxes)
            box.Set(Ov_LEFT, 100);
        window.Remove_Part(part);
        EXPECT_TRUE(part.Get_Slot(Ov_LEFT).Get_Data()->queued_demon_bits & Ov_CHANGED_DEMON_BIT);
        part.Destroy();
    }
    Ov_Graphics_Demon_Queue().Invoke();
    EXPECT_TRUE(Ov_Graphics_Demon_Queue().Empty());
    window.Destroy();
}

TEST_F(Graphical_Parts_Test, DestroyedWindowLeavesTheChangedList)
{
    Ov_Object window = Realized_Window("w");
    window.Set(Ov_TITLE, "changed");
    Ov_Graphics_Demon_Queue().Invoke();
    EXPECT_FALSE(Ov_No_Window_Changed());
    window.Destroy();
    EXPECT_TRUE(Ov_No_Window_Changed());
}

}  // namespace
