// Restacking: parts of a window raised, lowered and moved next to each other, their ranks,
// what gets queued and redrawn; windows raised and lowered on their surfaces; the misuse
// that ends the program.

#include <algorithm>
#include <random>

#include "Graphics_Test.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "objects/Ov_Value_List.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Three boxes that overlap in a diagonal row, added in the order X, Y, Z, so each test starts from
// ranks 0, 1 and 2 in that order.
class Stacking_Test : public Graphics_Test {
protected:
    Stacking_Test()
    {
        window = Realized_Window("win");
        x = Box_In(window, 10, 10);
        y = Box_In(window, 20, 20);
        z = Box_In(window, 30, 30);
        x.Set_Name("X");
        y.Set_Name("Y");
        z.Set_Name("Z");
        // The first drawing has to happen before the log is cleared. Otherwise the tests that
        // expect an empty demon queue or an empty log would see what building the window left
        // behind.
        Update();
        surface_log.clear();
    }

    // The names of the window's parts in drawing order, each with its rank.
    std::vector<std::string> Order() const
    {
        // The position in the result comes from the parts list and the number from the part's own
        // Ov_RANK slot, so a rank that disagrees with its index shows up as, say, "Y0", "X2",
        // "Z2".
        std::vector<std::string> order;
        Ov_Value_List parts = window.Get(Ov_GRAPHICAL_PARTS);
        for (parts.Start(); !parts.Past_Last(); parts.Next()) {
            Ov_Object part = Ov_Object(parts.Get());
            order.push_back(std::string(part.Get_Name()) + std::to_string(int(part.Get(Ov_RANK))));
        }
        return order;
    }

    Ov_Object window, x, y, z;
};

TEST_F(Stacking_Test, ToTopAndToBottomRenumberTheRanks)
{
    // X leaves rank 0 for rank 2, and Y and Z each move down by one to close the gap.
    Ov_To_Top(x);
    EXPECT_THAT(Order(), ElementsAre("Y0", "Z1", "X2"));
    Ov_To_Bottom(z);
    EXPECT_THAT(Order(), ElementsAre("Z0", "Y1", "X2"));
    Ov_To_Bottom(x);
    EXPECT_THAT(Order(), ElementsAre("X0", "Z1", "Y2"));
}

TEST_F(Stacking_Test, MoveObjectPutsThePartNextToTheReference)
{
    struct Case {
        Ov_Object* moved;
        Ov_Object* reference;
        bool above;
        std::vector<std::string> order;
    };
    // The cases run on the same window, each starting from the order the one before it left: X Y Z
    // becomes Y X Z, then Z Y X, then Y X Z again, then X Z Y. Reordering or dropping a case
    // changes what the later ones must expect.
    const Case cases[] = {
        {&x, &y, true, {"Y0", "X1", "Z2"}},
        {&z, &y, false, {"Z0", "Y1", "X2"}},
        {&z, &x, true, {"Y0", "X1", "Z2"}},
        {&y, &z, true, {"X0", "Z1", "Y2"}},
    };
    for (const Case& c : cases) {
        Ov_Move_Object(*c.moved, *c.reference, c.above);
        EXPECT_EQ(Order(), c.order);
    }
}

TEST_F(Stacking_Test, MovesAcrossManyPartsLeaveEveryRankItsIndexEvenAfterARankSetByHand)
{
    // With the three of the fixture this makes eight parts, X Y Z A B C D E, at ranks 0 to 7.
    std::vector<Ov_Object> more;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        more.push_back(Box_In(window, 40, 40));
        more.back().Set_Name(name);
    }
    Ov_Object &a = more[0], &b = more[1], &d = more[3], &e = more[4];
    // A move upward: X goes from 0 to 6, the six parts from Y to D each drop by one, and E beyond
    // the reference keeps 7.
    Ov_Move_Object(x, d, true);
    EXPECT_THAT(Order(), ElementsAre("Y0", "Z1", "A2", "B3", "C4", "D5", "X6", "E7"));
    // The opposite direction over the whole list: E goes from 7 to 0 and every other part rises by
    // one.
    Ov_Move_Object(e, y, false);
    EXPECT_THAT(Order(), ElementsAre("E0", "Y1", "Z2", "A3", "B4", "C5", "D6", "X7"));
    // A move in the middle: A goes from 3 to 5, just under D, and only B and C between the two
    // places change rank.
    Ov_Move_Object(a, d, false);
    EXPECT_THAT(Order(), ElementsAre("E0", "Y1", "Z2", "B3", "C4", "A5", "D6", "X7"));
    // A rank that does not lead to the part: the part is searched for, and every rank set.
    b.Set(Ov_RANK, 6);
    // B really stands at index 3 while its slot says 6, which is D's place.
    Ov_Move_Object(b, e, false);
    EXPECT_THAT(Order(), ElementsAre("B0", "E1", "Y2", "Z3", "C4", "A5", "D6", "X7"));

    // Any part next to any other, against a plain list of the names.
    std::vector<Ov_Object> parts{b, e, y, z, more[2], a, d, x};
    // The fixed seed makes each run perform the same 200 moves, so a failure can be repeated.
    std::mt19937 random(7);
    for (int move = 0; move < 200; ++move) {
        // The reference is drawn from one value fewer than there are parts, and the next line
        // steps over the moved part: with moved 3, a draw of 2 stays 2 and a draw of 3 becomes 4.
        // The two are thus never the same object, which would end the program.
        std::size_t moved = random() % parts.size(), reference = random() % (parts.size() - 1);
        reference += reference >= moved;
        bool above = random() % 2;
        Ov_Object object = parts[moved], target = parts[reference];
        Ov_Move_Object(object, target, above);
        // The moved part is taken out before the target is looked up, because the removal shifts
        // the indexes behind it. The target is always still in the list, so inserting after it is
        // valid.
        parts.erase(parts.begin() + std::ptrdiff_t(moved));
        auto at = std::find(parts.begin(), parts.end(), target);
        parts.insert(above ? at + 1 : at, object);
        std::vector<std::string> expected;
        for (std::size_t rank = 0; rank < parts.size(); ++rank)
            expected.push_back(std::string(parts[rank].Get_Name()) + std::to_string(rank));
        // Stops at the first wrong order, since each later move builds on it.
        ASSERT_EQ(Order(), expected) << "move " << move;
    }
}

TEST_F(Stacking_Test, ARaisedPartIsRedrawnOnTopAtTheNextUpdate)
{
    Ov_To_Top(x);
    EXPECT_FALSE(Ov_Graphics_Demon_Queue().Empty());
    // X covers 10 to 30 both ways, so it overlaps Y at 20,20 but only touches Z at 30,30. That is
    // why Z is missing from the rectangles drawn.
    Update();
    // Its own area is redrawn, the boxes it overlaps first and itself last.
    EXPECT_THAT(Lines_Starting("offscreen Rect"),
                ElementsAre("offscreen Rect 20,20,20,20", "offscreen Rect 10,10,20,20"));
}

TEST_F(Stacking_Test, RestackingInPlaceChangesNothingAndQueuesNothing)
{
    Ov_To_Top(z);
    Ov_To_Bottom(x);
    EXPECT_THAT(Order(), ElementsAre("X0", "Y1", "Z2"));
    EXPECT_TRUE(Ov_Graphics_Demon_Queue().Empty());
    Update();
    EXPECT_TRUE(surface_log.empty());
}

TEST_F(Stacking_Test, APartWithoutOwnerStaysAsItIs)
{
    // The box has no owner while x has one, yet the move is ignored rather than reported as a
    // difference of owners.
    Ov_Object loose = test_box.Create();
    Ov_To_Top(loose);
    Ov_To_Bottom(loose);
    Ov_Move_Object(loose, x, true);
    EXPECT_EQ(int(loose.Get(Ov_RANK)), -1);
    EXPECT_TRUE(Ov_Graphics_Demon_Queue().Empty());
}

TEST_F(Stacking_Test, WindowsAreRaisedAndLoweredOnTheirSurfaces)
{
    Ov_Object other = Realized_Window("other");
    // Raising or lowering to the end names no other surface, logged as null, while Ov_Move_Object
    // passes the reference window along.
    Ov_To_Top(window);
    Ov_To_Bottom(window);
    Ov_Move_Object(window, other, true);
    Ov_Move_Object(window, other, false);
    EXPECT_THAT(surface_log, ElementsAre("win Raise_Window null", "win Lower_Window null",
                                         "win Raise_Window other", "win Lower_Window other"));
    // A window without a surface has nothing to restack.
    Ov_Object hidden = Ov_Window.Create();
    // No Update follows, so this window never gets a surface and the log stays at its four lines.
    Ov_Screen.Add_Part(hidden);
    Ov_To_Top(hidden);
    EXPECT_EQ(surface_log.size(), 4u);
}

using Stacking_Death_Test = Stacking_Test;

TEST_F(Stacking_Death_Test, NullObjectsEndTheProgram)
{
    EXPECT_OV_FATAL(Ov_To_Top(Ov_Object()), ov_test::Fatal_Text_After("** Ov_To_Top called with NULL object\n"));
    EXPECT_OV_FATAL(Ov_To_Bottom(Ov_Object()),
                    ov_test::Fatal_Text_After("** Ov_To_Bottom called with NULL object\n"));
    EXPECT_OV_FATAL(Ov_Move_Object(x, Ov_Object(), true),
                    ov_test::Fatal_Text_After("** Ov_Move_Object called with NULL object or ref_object\n"));
}

TEST_F(Stacking_Death_Test, MovingAnObjectNextToItselfEndsTheProgram)
{
    EXPECT_OV_FATAL(Ov_Move_Object(x, x, true),
                    ov_test::Fatal_Text_After(
                        "** Ov_Move_Object called same object, <X>, as both moved object and reference object.\n"));
}

TEST_F(Stacking_Death_Test, ObjectsOfDifferentOwnersOrKindsEndTheProgram)
{
    Ov_Object other = Ov_Window.Create("other");
    Ov_Screen.Add_Part(other);
    Ov_Object elsewhere = Box_In(other, 0, 0);
    elsewhere.Set_Name("W");
    EXPECT_OV_FATAL(Ov_Move_Object(x, elsewhere, true),
                    ov_test::Fatal_Text_After("** Ov_Move_Object:  the object <X> has owner <win>"
                                              "and the ref_object <W> has owner <other> they must be the same.\n"));
    // The inner window is made a part of the same owner as X, so the call gets past the owner
    // check and fails on the difference in kind. Both directions are tried because each has its
    // own message.
    Ov_Object inner = Ov_Window.Create("inner");
    window.Add_Part(inner);
    EXPECT_OV_FATAL(Ov_Move_Object(x, inner, true),
                    ov_test::Fatal_Text_After("** Ov_Move_Object called with an object <X> that is a graphical "
                                              "object and a ref_object <inner> that is not.\n"));
    EXPECT_OV_FATAL(Ov_Move_Object(inner, x, true),
                    ov_test::Fatal_Text_After("** Ov_Move_Object called with an object <inner> that is a window "
                                              "and a ref_object <X> that is not.\n"));
}

TEST_F(Stacking_Death_Test, PlainObjectsCannotBeRestacked)
{
    // Both plain objects get the same owner, so what stops the calls is their kind and not a
    // missing or different owner.
    Ov_Object plain = ROOT.Create("plain");
    window.Add_Part(plain);
    const char* tail = " which is not a graphical object or window\n";
    EXPECT_OV_FATAL(Ov_To_Top(plain), ov_test::Fatal_Text_After(std::string("** Ov_To_Top: Attempt to raise <plain>") + tail));
    EXPECT_OV_FATAL(Ov_To_Bottom(plain),
                    ov_test::Fatal_Text_After(std::string("** Ov_To_Bottom: Attempt to lower <plain>") + tail));
    Ov_Object other_plain = ROOT.Create("other_plain");
    window.Add_Part(other_plain);
    EXPECT_OV_FATAL(Ov_Move_Object(plain, other_plain, true),
                    ov_test::Fatal_Text_After(std::string("** Ov_Move_Object: Attempt to move <plain>") + tail));
    plain.Destroy();
    other_plain.Destroy();
}

}  // namespace
