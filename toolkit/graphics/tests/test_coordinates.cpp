// Points between coordinate systems: through common owners, top-level windows' borders,
// windows inside windows, objects not attached, and formulas that translate.

#include "Graphics_Test.h"
#include "graphics/Ov_Coordinates.h"

using namespace graphics_test;

namespace {

class Coordinates_Test : public Graphics_Test {
protected:
    // A top-level window at (100, 100) whose frame has borders of 4 and 23.
    Ov_Object Framed_Window()
    {
        Ov_Object window = Ov_Window.Create();
        window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 200);
        window.Set(Ov_LEFT_BORDER_WIDTH, 4).Set(Ov_TOP_BORDER_WIDTH, 23);
        Ov_Screen.Add_Part(window);
        return window;
    }

    // The point translated, or (-7, -7) when the translation fails.
    static std::pair<int, int> Translated(const Ov_Object& from, int x, int y, const Ov_Object& to)
    {
        int out_x = -7, out_y = -7;
        bool translated = Ov_Translate_Coordinates(from, x, y, to, out_x, out_y);
        EXPECT_EQ(translated, out_x != -7) << "a failed translation must leave the outputs alone";
        return {out_x, out_y};
    }
};

using Point = std::pair<int, int>;

TEST_F(Coordinates_Test, AnObjectToItselfKeepsThePoint)
{
    Ov_Object loose = test_box.Create();
    EXPECT_EQ(Translated(loose, 3, 4, loose), Point(3, 4));
    Ov_Object window = Framed_Window();
    EXPECT_EQ(Translated(window, -5, 9, window), Point(-5, 9));
}

TEST_F(Coordinates_Test, TopLevelWindowsAddTheirBordersOnTheWayToTheScreen)
{
    Ov_Object window = Framed_Window();
    Ov_Object box = Box_In(window, 10, 20);
    EXPECT_EQ(Translated(box, 0, 0, Ov_Screen), Point(114, 143));
    EXPECT_EQ(Translated(Ov_Screen, 114, 143, box), Point(0, 0));
    EXPECT_EQ(Translated(window, 0, 0, Ov_Screen), Point(104, 123));
}

TEST_F(Coordinates_Test, PointsPassBetweenTwoWindowsThroughTheScreen)
{
    Ov_Object first = Framed_Window();
    Ov_Object second = Ov_Window.Create();
    second.Set(Ov_LEFT, 500).Set(Ov_TOP, 50);
    Ov_Screen.Add_Part(second);
    Ov_Object in_first = Box_In(first, 10, 20);
    Ov_Object in_second = Box_In(second, 30, 40);
    // (0, 0) of the first box is (114, 143) on the screen, (-386, 93) in the second window.
    EXPECT_EQ(Translated(in_first, 0, 0, in_second), Point(114 - 500 - 30, 143 - 50 - 40));
    EXPECT_EQ(Translated(in_second, 0, 0, in_first), Point(500 + 30 - 114, 50 + 40 - 143));
}

TEST_F(Coordinates_Test, AWindowInsideAWindowHasNoFrame)
{
    Ov_Object outer = Framed_Window();
    Ov_Object inner = Ov_Window.Create();
    inner.Set(Ov_LEFT, 30).Set(Ov_TOP, 40).Set(Ov_LEFT_BORDER_WIDTH, 2).Set(Ov_TOP_BORDER_WIDTH, 2);
    outer.Add_Part(inner);
    Ov_Object box = Box_In(inner, 5, 6);
    EXPECT_EQ(Translated(box, 0, 0, outer), Point(35, 46));
    EXPECT_EQ(Translated(box, 1, 1, Ov_Screen), Point(1 + 5 + 30 + 104, 1 + 6 + 40 + 123));
}

TEST_F(Coordinates_Test, WithoutACommonOwnerTheTranslationFails)
{
    Ov_Object window = Framed_Window();
    Ov_Object shown = Box_In(window, 10, 20);
    Ov_Object loose = test_box.Create();
    Ov_Object plain = ROOT.Create();
    EXPECT_EQ(Translated(shown, 1, 1, loose), Point(-7, -7));
    EXPECT_EQ(Translated(loose, 1, 1, shown), Point(-7, -7));
    EXPECT_EQ(Translated(shown, 1, 1, plain), Point(-7, -7));
    EXPECT_EQ(Translated(shown, 1, 1, Ov_Object()), Point(-7, -7));
    // A plain object below the common owner cannot say where its points are.
    window.Add_Part(plain);
    EXPECT_EQ(Translated(plain, 1, 1, shown), Point(-7, -7));
    plain.Destroy();
}

// Reads as the default context does, except that two objects read as owned by each other:
// what a layer that keeps one owner from before a regrouping and the other from after can
// give. With `quiet_reads_too` false, reads without dependency see the real owners.
class Owners_In_A_Loop final : public Ov_Slot_Access_Context {
public:
    Owners_In_A_Loop(const Ov_Object& first, const Ov_Object& second, bool quiet_reads_too)
        : first(first), second(second), owner_of_first(second.To_Wrapper()), owner_of_second(first.To_Wrapper()),
          quiet_reads_too(quiet_reads_too)
    {
    }
    Ov_ID_Tag Get_Tag() override { return 0; }
    const Ov_Value& Get(const Ov_Object& object, Ov_Slot_Key key, int flags) override
    {
        bool looped = key == Ov_OWNER && (quiet_reads_too || (flags & Ov_GET_NO_DEPENDENCY) == 0);
        if (looped && object == first)
            return owner_of_first;
        if (looped && object == second)
            return owner_of_second;
        return Ov_Default_Context.Get(object, key, flags);
    }
    void Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags) override
    {
        Ov_Default_Context.Set(object, key, value, flags);
    }
    void Note_Changed(const Ov_Object& object, Ov_Slot_Key key) override { Ov_Default_Context.Note_Changed(object, key); }
    void Note_Unchanged(const Ov_Object&, Ov_Slot_Key) override {}
    const Ov_Value& Raise_Get_Error(const Ov_Value& error, const Ov_Object& object, Ov_Slot_Key key, int flags,
                                    const char* message) override
    {
        return Ov_Default_Context.Raise_Get_Error(error, object, key, flags, message);
    }
    Ov_Wrapper* Get_Data() override { return nullptr; }
    void Set_Data(Ov_Wrapper*) override {}

private:
    Ov_Object first, second;
    Ov_Value owner_of_first, owner_of_second;
    bool quiet_reads_too;
};

TEST_F(Coordinates_Test, OwnersThatNameEachOtherEndTheWalkWithoutACommonOwner)
{
    Ov_Object window = Framed_Window();
    Ov_Object first = Box_In(window, 10, 20);
    Ov_Object second = Box_In(window, 30, 40);
    Ov_Object loose = test_box.Create();
    for (bool quiet_reads_too : {true, false}) {
        SCOPED_TRACE(quiet_reads_too ? "every read loops" : "only reads with dependency loop");
        Owners_In_A_Loop loop(first, second, quiet_reads_too);
        Ov_Context_Scope reading(&loop);
        EXPECT_EQ(Translated(first, 1, 1, Ov_Screen), Point(-7, -7));
        EXPECT_EQ(Translated(Ov_Screen, 1, 1, second), Point(-7, -7));
        EXPECT_EQ(Translated(first, 1, 1, loose), Point(-7, -7));
        EXPECT_EQ(Translated(first, 1, 1, first), Point(1, 1));
    }
    // Read as they are, the two are in the window again.
    EXPECT_EQ(Translated(first, 0, 0, second), Point(-20, -20));
}

// However deep, a chain that does not loop is walked whole: a document may hold groups nested
// as deep as it may nest, and the drawing's own owners come on top of them.
TEST_F(Coordinates_Test, AChainDeeperThanAThousandOwnersIsWalkedWhole)
{
    Ov_Object top = Box_In(Framed_Window(), 0, 0);
    Ov_Object deepest = top;
    for (int depth = 0; depth < 1005; ++depth)
        deepest = Box_In(deepest, 1, 0);
    EXPECT_EQ(Translated(deepest, 0, 0, top), Point(1005, 0));
    EXPECT_EQ(Translated(deepest, 0, 0, deepest.Get_Owner()), Point(1, 0));
    EXPECT_EQ(Translated(top, 1005, 0, deepest), Point(0, 0));
}

TEST_F(Coordinates_Test, IntoObjectTakesThePointFromTheReference)
{
    Ov_Object window = Framed_Window();
    Ov_Object box = Box_In(window, 10, 20);
    struct Case {
        Ov_Object reference;
        int x, y;
        Point expected;
    };
    const Case cases[] = {
        {box, 3, 4, {3, 4}},             // itself: unchanged
        {window, 13, 24, {3, 4}},        // the owner: LEFT and TOP taken off
        {Ov_Screen, 117, 147, {3, 4}},   // elsewhere: through the screen
        {test_box.Create(), 3, 4, {3, 4}},  // no common owner: left as it was
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        Ov_Translate_Into_Object(box, c.reference, x, y);
        EXPECT_EQ(Point(x, y), c.expected);
    }
}

// The screen x of the object's LEFT: recomputed whenever anything on the way moves.
int Screen_Left(Ov_Object& self)
{
    int x = 0, y = 0;
    Ov_Translate_Coordinates(self.Get_Owner(), self.Get(Ov_LEFT), 0, Ov_Screen, x, y);
    return x;
}
Ov_Formula screen_left_formula(Screen_Left, "test_screen_left");
constexpr Ov_Slot_Key SCREEN_LEFT{29001};

TEST_F(Coordinates_Test, AFormulaThatTranslatesFollowsTheWindowAndTheHierarchy)
{
    Ov_Object window = Framed_Window();
    Ov_Object box = Box_In(window, 10, 20);
    box.Add(SCREEN_LEFT, screen_left_formula);
    EXPECT_EQ(int(box.Get(SCREEN_LEFT)), 114);
    window.Set(Ov_LEFT, 200);
    EXPECT_EQ(int(box.Get(SCREEN_LEFT)), 214);
    window.Set(Ov_LEFT_BORDER_WIDTH, 8);
    EXPECT_EQ(int(box.Get(SCREEN_LEFT)), 218);
    Ov_Object other = Ov_Window.Create();
    other.Set(Ov_LEFT, 20);
    Ov_Screen.Add_Part(other);
    window.Remove_Part(box);
    other.Add_Part(box);
    EXPECT_EQ(int(box.Get(SCREEN_LEFT)), 30);
}

}  // namespace
