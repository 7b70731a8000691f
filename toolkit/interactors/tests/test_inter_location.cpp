// Interactor locations: their values and flags, comparing, containing and overlapping,
// reversing, re-expressing them in another object's coordinates, installing them into
// objects, and the misuse that ends the program.

#include <string>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "graphics/tests/Group_Test.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Time.h"

namespace {

using ov_test::Printed;

struct Location_Numbers {
    int n1, n2, n3, n4;
    bool operator==(const Location_Numbers&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const Location_Numbers& n)
    {
        return stream << n.n1 << ',' << n.n2 << ',' << n.n3 << ',' << n.n4;
    }
};

Location_Numbers Location_Points_Of(const Ov_Inter_Location& location)
{
    Location_Numbers n{};
    location.Get_Points(n.n1, n.n2, n.n3, n.n4);
    return n;
}

Location_Numbers Location_Box_Of(const Ov_Object& object)
{
    return {object.Get(Ov_LEFT), object.Get(Ov_TOP), object.Get(Ov_WIDTH), object.Get(Ov_HEIGHT)};
}

Location_Numbers Location_Ends_Of(const Ov_Object& object)
{
    return {object.Get(Ov_X1), object.Get(Ov_Y1), object.Get(Ov_X2), object.Get(Ov_Y2)};
}

Ov_Inter_Location Location_Rectangle(int left, int top, int width, int height, const Ov_Object& reference = Ov_Object())
{
    return Ov_Inter_Location(false, reference, left, top, width, height);
}

Ov_Inter_Location Location_Line(int x1, int y1, int x2, int y2, const Ov_Object& reference = Ov_Object())
{
    return Ov_Inter_Location(true, reference, x1, y1, x2, y2);
}

// Two groups side by side in a top group: `left` at (100, 50) and `right` at (10, 20), so a
// point of left's system is (+90, +30) in right's. On the recording surfaces of the graphics
// tests, with the groups and the two line shapes; every prototype goes at the end of the test.
class Location_Test : public graphics_test::Group_Test {
protected:
    Location_Test()
    {
        Ov_Make_Line_Prototype();
        Ov_Make_Arrow_Line_Prototype();
        top.Add_Part(left);
        top.Add_Part(right);
        left.Set(Ov_LEFT, 100).Set(Ov_TOP, 50);
        right.Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
    }
    ~Location_Test() override
    {
        top.Destroy();
        for (Ov_Object* prototype : {&Ov_Arrow_Line, &Ov_Line}) {
            Ov_Object doomed = std::exchange(*prototype, Ov_Object());
            doomed.Destroy();
        }
    }

    // A graphical object in the owner with that box.
    Ov_Object Box_In(const Ov_Object& owner, int l, int t, int w, int h, const char* name = nullptr)
    {
        Ov_Object box = Ov_Graphical_Object.Create(name);
        box.Set(Ov_LEFT, l).Set(Ov_TOP, t).Set(Ov_WIDTH, w).Set(Ov_HEIGHT, h);
        Ov_Object(owner).Add_Part(box);
        return box;
    }
    // A graphical object that counts as a line (AS_LINE) in the owner with those ends.
    Ov_Object Line_In(const Ov_Object& owner, int x1, int y1, int x2, int y2)
    {
        Ov_Object line = Ov_Graphical_Object.Create();
        line.Add(Ov_AS_LINE, true).Add(Ov_X1, x1).Add(Ov_Y1, y1).Add(Ov_X2, x2).Add(Ov_Y2, y2);
        Ov_Object(owner).Add_Part(line);
        return line;
    }
    // An instance of the line prototype (or one of its kind) in the owner with those ends.
    Ov_Object Shape_Line_In(const Ov_Object& owner, int x1, int y1, int x2, int y2,
                            const Ov_Object& prototype = Ov_Line)
    {
        Ov_Object line = prototype.Create();
        line.Set(Ov_X1, x1).Set(Ov_Y1, y1).Set(Ov_X2, x2).Set(Ov_Y2, y2);
        Ov_Object(owner).Add_Part(line);
        return line;
    }

    Ov_Object top = Ov_Group.Create("Top");
    Ov_Object left = Ov_Group.Create("Left");
    Ov_Object right = Ov_Group.Create("Right");
};

// ----------------------------------------------------------------------------------------
// Values, flags and sharing
// ----------------------------------------------------------------------------------------

TEST_F(Location_Test, ANewLocationIsAGrowingDirectionalRectangleWithEveryModeZero)
{
    Ov_Inter_Location location = Location_Rectangle(1, 2, 3, 4, left);
    bool as_line = true;
    Ov_Object reference;
    Location_Numbers n{};
    location.Get_Location(as_line, reference, n.n1, n.n2, n.n3, n.n4);
    EXPECT_FALSE(as_line);
    EXPECT_EQ(reference, left);
    EXPECT_EQ(n, (Location_Numbers{1, 2, 3, 4}));
    EXPECT_TRUE(location.Get_Growing());
    EXPECT_TRUE(location.Get_Directional());
    EXPECT_FALSE(location.Get_Reversed());
    int m1 = 9, m2 = 9, m3 = 9, m4 = 9;
    location.Get_Modes(m1, m2, m3, m4);
    EXPECT_EQ((Location_Numbers{m1, m2, m3, m4}), (Location_Numbers{0, 0, 0, 0}));
}

TEST_F(Location_Test, SettersChangeSharedDataUnlessAskedToMakeItUnique)
{
    Ov_Inter_Location first = Location_Rectangle(1, 2, 3, 4);
    Ov_Inter_Location shared = first;
    first.Set_Points(5, 6, 7, 8);
    EXPECT_EQ(Location_Points_Of(shared), (Location_Numbers{5, 6, 7, 8}));
    EXPECT_EQ(shared.Get_Data(), first.Get_Data());

    first.Set_Points(9, 9, 9, 9, true);
    EXPECT_NE(shared.Get_Data(), first.Get_Data());
    EXPECT_EQ(Location_Points_Of(shared), (Location_Numbers{5, 6, 7, 8}));
    EXPECT_EQ(shared.Get_Data()->Reference_Count(), 1);

    // Data held by nobody else is changed where it is, even when asked to be unique.
    Ov_Inter_Location_Data* own = first.Get_Data();
    first.Set_Growing(false, true);
    EXPECT_EQ(first.Get_Data(), own);
}

TEST_F(Location_Test, ALocationInASlotIsRecomputedInPlaceWithoutNewData)
{
    // The way an interactor follows the mouse: the location in its slot is changed where it
    // is on every event and announced, so the slot keeps the one data object.
    Ov_Object holder = Ov_Graphical_Object.Create();
    holder.Add(Ov_INTERIM_VALUE, Location_Rectangle(0, 0, 10, 10).To_Wrapper());
    Ov_Inter_Location_Data* kept = Ov_Inter_Location(holder.Get(Ov_INTERIM_VALUE)).Get_Data();
    for (int event = 0; event < 1000; ++event) {
        Ov_Inter_Location interim(holder.Get(Ov_INTERIM_VALUE));
        interim.Set_Points(event, event, 10, 10);
        holder.Note_Changed(Ov_INTERIM_VALUE);
    }
    Ov_Inter_Location interim(holder.Get(Ov_INTERIM_VALUE));
    EXPECT_EQ(interim.Get_Data(), kept);
    EXPECT_EQ(Location_Points_Of(interim), (Location_Numbers{999, 999, 10, 10}));
    holder.Destroy();
}

TEST_F(Location_Test, AnEmptyLocationGetsDefaultDataOnItsFirstSet)
{
    Ov_Inter_Location location;
    location.Set_Ref_Obj(left);
    EXPECT_TRUE(location.Is_Valid());
    EXPECT_EQ(location.Get_Ref_Obj(), left);
    EXPECT_FALSE(location.Is_As_Line());
    EXPECT_TRUE(location.Get_Growing());
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{0, 0, 0, 0}));
}

TEST_F(Location_Test, SetLocationResetsTheFlagsAndKeepsTheModes)
{
    Ov_Inter_Location location = Location_Rectangle(1, 2, 3, 4);
    location.Set_Growing(false);
    location.Set_Directional(false);
    location.Set_Reversed(true);
    location.Set_Modes(2, 1, 0, 2);
    location.Set_Location(true, right, 5, 6, 7, 8);
    EXPECT_TRUE(location.Is_As_Line());
    EXPECT_EQ(location.Get_Ref_Obj(), right);
    EXPECT_TRUE(location.Get_Growing());
    EXPECT_TRUE(location.Get_Directional());
    EXPECT_FALSE(location.Get_Reversed());
    int m1, m2, m3, m4;
    location.Get_Modes(m1, m2, m3, m4);
    EXPECT_EQ((Location_Numbers{m1, m2, m3, m4}), (Location_Numbers{2, 1, 0, 2}));

    // With two values only the first two numbers change, and the location stops growing.
    location.Set_Location(false, left, 10, 20);
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{10, 20, 7, 8}));
    EXPECT_FALSE(location.Get_Growing());
    EXPECT_EQ(location.Get_Ref_Obj(), left);
}

TEST_F(Location_Test, ModesAreSetTogetherAllAlikeOrOneAtATime)
{
    Ov_Inter_Location location = Location_Rectangle(0, 0, 1, 1);
    location.Set_Modes(Ov_LOCATION_MODE_LEAVE);
    location.Set_Mode_3(Ov_LOCATION_MODE_ADD);
    location.Set_Mode_1(Ov_LOCATION_MODE_SET);
    int m1, m2, m3, m4;
    location.Get_Modes(m1, m2, m3, m4);
    EXPECT_EQ((Location_Numbers{m1, m2, m3, m4}), (Location_Numbers{0, 2, 1, 2}));
    location.Set_Mode_2(1);
    location.Set_Mode_4(0);
    location.Get_Modes(m1, m2);
    EXPECT_EQ(m2, 1);
    location.Get_Modes(m1, m2, m3, m4);
    EXPECT_EQ(m4, 0);
}

TEST_F(Location_Test, CopyValuesAndSwapExchangeOnlyKindReferenceAndNumbers)
{
    Ov_Inter_Location old_place = Location_Rectangle(1, 2, 3, 4, left);
    Ov_Inter_Location new_place = Location_Line(5, 6, 7, 8, right);
    old_place.Set_Growing(false);
    old_place.Set_Modes(1);
    new_place.Set_Directional(false);
    new_place.Set_Reversed(true);

    old_place.Swap(new_place);
    EXPECT_TRUE(old_place.Is_As_Line());
    EXPECT_EQ(old_place.Get_Ref_Obj(), right);
    EXPECT_EQ(Location_Points_Of(old_place), (Location_Numbers{5, 6, 7, 8}));
    EXPECT_FALSE(old_place.Get_Growing()) << "the flags of the location copied into stay";
    int m1, m2;
    old_place.Get_Modes(m1, m2);
    EXPECT_EQ(m1, 1);
    // The other gets the former values as a fresh Set_Location does.
    EXPECT_FALSE(new_place.Is_As_Line());
    EXPECT_EQ(new_place.Get_Ref_Obj(), left);
    EXPECT_EQ(Location_Points_Of(new_place), (Location_Numbers{1, 2, 3, 4}));
    EXPECT_TRUE(new_place.Get_Directional());
    EXPECT_FALSE(new_place.Get_Reversed());
}

TEST_F(Location_Test, ReversingOrSwappingAnEmptyLocationWorksOnADefaultRectangle)
{
    Ov_Inter_Location reversed;
    EXPECT_TRUE(reversed.Reverse());
    EXPECT_EQ(reversed, Location_Rectangle(0, 0, 0, 0));

    Ov_Inter_Location empty;
    Ov_Inter_Location line = Location_Line(1, 2, 3, 4, left);
    empty.Swap(line);
    EXPECT_EQ(empty, Location_Line(1, 2, 3, 4, left));
    EXPECT_EQ(line, Location_Rectangle(0, 0, 0, 0));
}

TEST_F(Location_Test, CopyMakesNewDataWithEveryField)
{
    Ov_Inter_Location original = Location_Line(1, 2, 3, 4, left);
    original.Set_Modes(2, 2, 1, 1);
    original.Set_Reversed(true);
    Ov_Inter_Location copy = original.Copy();
    EXPECT_NE(copy.Get_Data(), original.Get_Data());
    EXPECT_EQ(copy, original);
    EXPECT_TRUE(copy.Get_Reversed());
    int m1, m2, m3, m4;
    copy.Get_Modes(m1, m2, m3, m4);
    EXPECT_EQ((Location_Numbers{m1, m2, m3, m4}), (Location_Numbers{2, 2, 1, 1}));
    EXPECT_FALSE(Ov_Inter_Location().Copy().Is_Valid());
}

// ----------------------------------------------------------------------------------------
// Comparing and printing
// ----------------------------------------------------------------------------------------

TEST_F(Location_Test, EqualityIgnoresModesDirectionAndReversal)
{
    Ov_Inter_Location a = Location_Rectangle(1, 2, 3, 4, left);
    Ov_Inter_Location b = Location_Rectangle(1, 2, 3, 4, left);
    b.Set_Modes(1, 2, 1, 2);
    b.Set_Directional(false);
    b.Set_Reversed(true);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(*a.Get_Data() == *b.Get_Data()) << "the data's own comparison agrees";

    Ov_Inter_Location not_growing = Location_Rectangle(1, 2, 3, 4, left);
    not_growing.Set_Growing(false);
    EXPECT_NE(a, not_growing);
    EXPECT_NE(a, Location_Rectangle(1, 2, 3, 4, right));
    EXPECT_NE(a, Location_Rectangle(1, 2, 3, 5, left));
    EXPECT_NE(a, Location_Line(1, 2, 3, 4, left));
    EXPECT_NE(a, Ov_No_Location);
    EXPECT_NE(Ov_No_Location, a);
    EXPECT_EQ(Ov_No_Location, Ov_Inter_Location());
    EXPECT_FALSE(*a.Get_Data() == *Ov_Time(5).Get_Data()) << "data of another type is never equal";
}

TEST_F(Location_Test, PrintsTheNumbersItsKindUsesAndItsReference)
{
    EXPECT_EQ(Printed(Ov_No_Location), "(Ov_Inter_Location)NULL");
    EXPECT_EQ(Printed(Location_Line(1, 2, 3, 4, left)), "(1,2).(3,4) w.r.t. <Left>");
    EXPECT_EQ(Printed(Location_Rectangle(-1, 2, 30, 40, right)), "(-1,2,30,40) w.r.t. <Right>");
    Ov_Inter_Location moving = Location_Rectangle(5, 6, 7, 8);
    moving.Set_Growing(false);
    EXPECT_EQ(Printed(moving), "(5,6) w.r.t. NULL Object");
}

TEST_F(Location_Test, AValueOfAnotherTypeIsRefused)
{
    Ov_Value time(Ov_Time(250).To_Wrapper());
    EXPECT_FALSE(Ov_Inter_Location::Holds_Type(time));
    EXPECT_TRUE(Ov_Inter_Location::Holds_Type(Ov_Value(Location_Rectangle(0, 0, 1, 1).To_Wrapper())));
    EXPECT_OV_FATAL(Ov_Inter_Location location(time),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Inter_Location with a non Ov_Inter_Location "
                                              "wrapper: 250 milliseconds\n"));
}

// ----------------------------------------------------------------------------------------
// Reversing, size, containing and overlapping
// ----------------------------------------------------------------------------------------

TEST_F(Location_Test, ReversingARectangleMovesItsCornerAndLeavesItWithoutArea)
{
    Ov_Inter_Location location = Location_Rectangle(10, 20, 30, 40);
    EXPECT_FALSE(location.Is_Zero_Size());
    EXPECT_TRUE(location.Reverse());
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{40, 60, -30, -40}));
    EXPECT_TRUE(location.Is_Zero_Size());
    EXPECT_FALSE(location.Reverse());
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{10, 20, 30, 40}));

    // At the ends of the range the numbers wrap rather than overflow, and come back whole.
    constexpr int most = 2147483647, least = -2147483647 - 1;
    Ov_Inter_Location extreme = Location_Rectangle(most, least, 1, least);
    extreme.Reverse();
    EXPECT_EQ(Location_Points_Of(extreme), (Location_Numbers{least, 0, -1, least}));
    extreme.Reverse();
    EXPECT_EQ(Location_Points_Of(extreme), (Location_Numbers{most, least, 1, least}));
}

TEST_F(Location_Test, ReversingALineExchangesItsEnds)
{
    Ov_Inter_Location location = Location_Line(1, 2, 3, 4);
    Ov_Inter_Location shared = location;
    EXPECT_TRUE(location.Reverse(true));
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{3, 4, 1, 2}));
    EXPECT_EQ(Location_Points_Of(shared), (Location_Numbers{1, 2, 3, 4}));
    EXPECT_FALSE(shared.Get_Reversed());
}

TEST_F(Location_Test, ZeroSizeIsALineWithEqualEndsOrARectangleWithoutArea)
{
    EXPECT_TRUE(Location_Line(5, 6, 5, 6).Is_Zero_Size());
    EXPECT_FALSE(Location_Line(5, 6, 5, 7).Is_Zero_Size());
    EXPECT_TRUE(Location_Rectangle(0, 0, 0, 10).Is_Zero_Size());
    EXPECT_TRUE(Location_Rectangle(0, 0, 10, -1).Is_Zero_Size());
    EXPECT_FALSE(Location_Rectangle(0, 0, 1, 1).Is_Zero_Size());
}

TEST_F(Location_Test, ARectangleContainsWhatLiesWithinOnePastItsSize)
{
    Ov_Inter_Location outer = Location_Rectangle(0, 0, 10, 10);
    EXPECT_TRUE(outer.Contains(outer));
    EXPECT_TRUE(outer.Contains(Location_Line(0, 0, 11, 11)));
    EXPECT_TRUE(outer.Contains(Location_Line(11, 11, 0, 0)));
    EXPECT_FALSE(outer.Contains(Location_Line(0, 0, 12, 5)));
    EXPECT_FALSE(outer.Contains(Location_Rectangle(0, 0, 11, 11)));
    EXPECT_FALSE(outer.Contains(Location_Rectangle(-1, 0, 5, 5)));
    EXPECT_FALSE(outer.Contains(Location_Rectangle(0, -1, 5, 5)));
    EXPECT_TRUE(outer.Contains(Location_Rectangle(3, 3, 2, 2)));
}

TEST_F(Location_Test, ContainsTranslatesTheOtherIntoItsOwnReference)
{
    // (0, 0)-(12, 12) of left is (90, 30)-(102, 42) of right.
    Ov_Inter_Location inner = Location_Rectangle(0, 0, 11, 11, left);
    EXPECT_TRUE(Location_Rectangle(90, 30, 12, 12, right).Contains(inner));
    EXPECT_FALSE(Location_Rectangle(0, 0, 12, 12, right).Contains(inner));
    EXPECT_TRUE(Location_Rectangle(0, 0, 11, 11, left).Contains(inner));
    // No common owner: nothing can be said, and the answer is no.
    Ov_Object loose = Ov_Group.Create();
    EXPECT_FALSE(Location_Rectangle(-1000, -1000, 5000, 5000, loose).Contains(inner));
    loose.Destroy();
}

TEST_F(Location_Test, BoxesOverlapOnlyWhenTheyShareAnArea)
{
    Ov_Inter_Location box = Location_Rectangle(0, 0, 10, 10);
    EXPECT_FALSE(box.Overlaps(Location_Rectangle(10, 0, 5, 5)));
    EXPECT_FALSE(Location_Rectangle(10, 0, 5, 5).Overlaps(box));
    EXPECT_TRUE(box.Overlaps(Location_Rectangle(9, 9, 5, 5)));
    EXPECT_TRUE(box.Overlaps(Location_Line(12, 1, 5, 4)));
    EXPECT_TRUE(box.Overlaps(Location_Line(5, 1, 5, 4)));
    EXPECT_FALSE(box.Overlaps(Location_Line(10, 1, 10, 4))) << "touching the right edge is not overlapping";
    EXPECT_FALSE(Location_Line(5, 1, 5, 4).Overlaps(Location_Line(5, 0, 5, 9))) << "two upright lines share no area";
    EXPECT_TRUE(Location_Line(0, 0, 4, 4).Overlaps(Location_Line(4, 0, 0, 4)));
}

// ----------------------------------------------------------------------------------------
// Another reference object
// ----------------------------------------------------------------------------------------

TEST_F(Location_Test, TranslateToMovesThePointsButNotTheSize)
{
    Ov_Inter_Location rectangle = Location_Rectangle(1, 2, 30, 40, left);
    Ov_Inter_Location shared = rectangle;
    EXPECT_TRUE(rectangle.Translate_To(right));
    EXPECT_EQ(Location_Points_Of(rectangle), (Location_Numbers{91, 32, 30, 40}));
    EXPECT_EQ(rectangle.Get_Ref_Obj(), right);
    EXPECT_EQ(shared.Get_Ref_Obj(), left) << "translating works on a private copy";

    Ov_Inter_Location line = Location_Line(1, 2, 3, 4, left);
    EXPECT_TRUE(line.Translate_To(right));
    EXPECT_EQ(Location_Points_Of(line), (Location_Numbers{91, 32, 93, 34}));
    EXPECT_TRUE(line.Translate_To(right));
    EXPECT_EQ(Location_Points_Of(line), (Location_Numbers{91, 32, 93, 34}));
}

TEST_F(Location_Test, AFailedTranslationSaysSoAndStillTakesTheNewReference)
{
    Ov_Object loose = Ov_Group.Create();
    Ov_Inter_Location location = Location_Rectangle(1, 2, 3, 4, left);
    EXPECT_FALSE(location.Translate_To(loose));
    EXPECT_EQ(location.Get_Ref_Obj(), loose);
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{1, 2, 3, 4}));
    loose.Destroy();
}

// ----------------------------------------------------------------------------------------
// Installing into objects and reading them back
// ----------------------------------------------------------------------------------------

TEST_F(Location_Test, InstallSetsTheBoxAndOnlyTheCornerWhenNotGrowing)
{
    Ov_Object box = Box_In(left, 0, 0, 5, 5);
    EXPECT_TRUE(Location_Rectangle(10, 20, 30, 40, left).Install(box));
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{10, 20, 30, 40}));

    Ov_Inter_Location moving = Location_Rectangle(1, 2, 99, 99, left);
    moving.Set_Growing(false);
    moving.Install(box);
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{1, 2, 30, 40}));
    Location_Rectangle(3, 4, 99, 99, left).Install(box, false);
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{3, 4, 30, 40}));
}

TEST_F(Location_Test, SetModeOneAddsTheNumberAndSetModeTwoLeavesTheSlot)
{
    Ov_Object box = Box_In(left, 100, 100, 20, 20);
    Ov_Inter_Location change = Location_Rectangle(5, 7, -3, 8, left);
    change.Set_Modes(Ov_LOCATION_MODE_ADD, Ov_LOCATION_MODE_LEAVE, Ov_LOCATION_MODE_ADD, Ov_LOCATION_MODE_SET);
    change.Install(box);
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{105, 100, 17, 8}));
    change.Install(box);
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{110, 100, 14, 8}));
}

TEST_F(Location_Test, InstallTranslatesTheCornerIntoTheObjectsOwner)
{
    Ov_Object box = Box_In(right, 0, 0, 5, 5);
    Location_Rectangle(5, 5, 30, 40, left).Install(box);
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{95, 35, 30, 40}));

    // A change is a distance: it is added untranslated.
    Ov_Inter_Location change = Location_Rectangle(1, 1, 0, 0, left);
    change.Set_Modes(Ov_LOCATION_MODE_ADD);
    change.Install(box);
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{96, 36, 30, 40}));

    Ov_Object loose = Ov_Group.Create();
    EXPECT_FALSE(Location_Rectangle(7, 8, 30, 40, loose).Install(box)) << "no common owner";
    EXPECT_EQ(Location_Box_Of(box), (Location_Numbers{7, 8, 30, 40}));
    loose.Destroy();
}

TEST_F(Location_Test, InstallTracesTheTranslationAndTheSlotsItSets)
{
    struct Trace_Guard {
        ~Trace_Guard() { Ov_Stop_Inter_Trace(); }
    } guard;
    Ov_Object box = Box_In(right, 0, 0, 5, 5, "box");
    Ov_Inter_Location place = Location_Rectangle(5, 5, 30, 40, left);
    place.Set_Mode_3(Ov_LOCATION_MODE_LEAVE);
    ::testing::internal::CaptureStdout();
    place.Install(box);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "not traced";
    Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_SLOTS);
    ::testing::internal::CaptureStdout();
    place.Install(box);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Translating set coordinates from <Left> to <Right>\n"
              "++Object setting obj position=<box> left=95 top=35 height=40\n");
}

TEST_F(Location_Test, ALineInstallsBothTranslatedEndsEvenWhenNotGrowing)
{
    Ov_Object line = Line_In(right, 0, 0, 0, 0);
    Ov_Inter_Location ends = Location_Line(1, 2, 3, 4, left);
    ends.Set_Growing(false);
    ends.Install(line);
    EXPECT_EQ(Location_Ends_Of(line), (Location_Numbers{91, 32, 93, 34}));
}

TEST_F(Location_Test, ALocationReadFromAnObjectIsItsPlaceInItsOwner)
{
    Ov_Object box = Box_In(left, 1, 2, 3, 4);
    Ov_Inter_Location location(box);
    EXPECT_EQ(location, Location_Rectangle(1, 2, 3, 4, left));
    EXPECT_TRUE(location.Get_Directional());
    EXPECT_FALSE(location.Get_Reversed());

    // Lines are read by their ends, whether they are lines by kind or by AS_LINE.
    Ov_Object line = Shape_Line_In(right, 1, 2, 3, 4);
    Ov_Inter_Location ends(line);
    EXPECT_EQ(ends, Location_Line(1, 2, 3, 4, right));
    EXPECT_FALSE(ends.Get_Directional());
    EXPECT_TRUE(Ov_Inter_Location(Shape_Line_In(right, 1, 2, 3, 4, Ov_Arrow_Line)).Get_Directional());

    Ov_Object like_a_line = Line_In(right, 5, 6, 7, 8);
    EXPECT_EQ(Ov_Inter_Location(like_a_line), Location_Line(5, 6, 7, 8, right));
    EXPECT_FALSE(Ov_Inter_Location(like_a_line).Get_Directional()) << "it has no DIRECTIONAL";
}

TEST_F(Location_Test, AReversedLineIsReadEndsExchangedAndReversingGivesTheStoredOrder)
{
    Ov_Object line = Shape_Line_In(left, 1, 2, 3, 4, Ov_Arrow_Line);
    line.Add(Ov_REVERSED, true);
    Ov_Inter_Location location(line);
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{3, 4, 1, 2}));
    EXPECT_TRUE(location.Get_Reversed());
    EXPECT_FALSE(location.Reverse());
    EXPECT_EQ(Location_Points_Of(location), (Location_Numbers{1, 2, 3, 4}));
}

TEST_F(Location_Test, ALineInstalledIntoALineShapeMovesItsEndsAndItsBoxFollows)
{
    Ov_Object line = Shape_Line_In(right, 0, 0, 1, 1);
    Location_Line(10, 20, 50, 5, left).Install(line);
    EXPECT_EQ(Location_Ends_Of(line), (Location_Numbers{100, 50, 140, 35}));
    // The default black line is one pixel wide: its box reaches one past the right end.
    EXPECT_EQ(Location_Box_Of(line), (Location_Numbers{100, 35, 41, 16}));
}

// ----------------------------------------------------------------------------------------
// Misuse
// ----------------------------------------------------------------------------------------

TEST_F(Location_Test, AnEmptyLocationCannotBeReadOrUsed)
{
    const std::string not_initialized = ov_test::Fatal_Text("Ov_Inter_Location not initialized");
    Ov_Inter_Location empty;
    EXPECT_OV_FATAL(empty.Get_Growing(), not_initialized);
    EXPECT_OV_FATAL(empty.Is_Zero_Size(), not_initialized);
    EXPECT_OV_FATAL(empty.Translate_To(left), not_initialized);
    EXPECT_OV_FATAL(empty.Install(left), not_initialized);
    EXPECT_OV_FATAL(empty.Contains(Location_Rectangle(0, 0, 1, 1)), not_initialized);
    EXPECT_OV_FATAL(Location_Rectangle(0, 0, 1, 1).Contains(empty), ov_test::Fatal_Text("Other Ov_Inter_Location not initialized"));
    EXPECT_OV_FATAL(Location_Rectangle(0, 0, 1, 1).Overlaps(empty), ov_test::Fatal_Text("Other Ov_Inter_Location not initialized"));
    EXPECT_OV_FATAL(empty.Set_Location(false, left, 1, 2),
                    ov_test::Fatal_Text("Set Location with only 2 values, but no existing width and height"));
}

TEST_F(Location_Test, ALineCannotContain)
{
    EXPECT_OV_FATAL(Location_Line(0, 0, 10, 10).Contains(Location_Line(1, 1, 2, 2)),
                    ov_test::Fatal_Text("Can't test contain inside an Ov_Inter_Location that is a Line"));
}

}  // namespace
