// The layout formulas: rows and columns of a group's parts with their limits, cell sizes and
// alignments; the formulas that fill, size and centre; the formula makers and their stores.

#include <limits>

#include "Group_Test.h"
#include "graphics/Key_Store.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "objects/Ov_String.h"

using namespace graphics_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The margins of 5 and 4 and the gaps of 10 and 2 set here enter the expected positions of the
// layout tests below. A test usually makes its parts, sets further slots of the group, and has
// Laid_Out run the formula and read the parts back.
class Layout_Test : public Group_Test {
protected:
    Layout_Test()
    {
        window = Realized_Window("win", 0, 0, 400, 300);
        group = Group_In(window, 0, 0, 300, 200);
        group.Set(Ov_LEFT_OFFSET, 5).Set(Ov_TOP_OFFSET, 4).Set(Ov_H_SPACING, 10).Set(Ov_V_SPACING, 2);
    }

    // Parts of those sizes in the group, in order.
    std::vector<Ov_Object> Parts(std::initializer_list<std::pair<int, int>> sizes)
    {
        std::vector<Ov_Object> parts;
        // Starts each part at 999,999, a place no layout here gives, so a part that was not placed
        // stands out.
        for (auto [width, height] : sizes)
            parts.push_back(Box_In(group, 999, 999, width, height));
        return parts;
    }

    // Lays the group out with the formula and gives the parts' LEFT and TOP.
    std::vector<std::pair<int, int>> Laid_Out(const std::vector<Ov_Object>& parts, Ov_Formula& layout)
    {
        group.Set(Ov_LAYOUT, layout);
        // Reading the slot brings the formula up to date before the positions are read. The parts
        // are moved as the layout runs; the value it leaves in the slot is just 0.
        EXPECT_EQ(int(group.Get(Ov_LAYOUT)), 0);
        return Positions(parts);
    }

    // Gives the positions in the order of the list passed in, hidden parts included.
    static std::vector<std::pair<int, int>> Positions(const std::vector<Ov_Object>& parts)
    {
        std::vector<std::pair<int, int>> positions;
        for (const Ov_Object& part : parts)
            positions.emplace_back(int(part.Get(Ov_LEFT)), int(part.Get(Ov_TOP)));
        return positions;
    }

    Ov_Object window;
    Ov_Object group;
};

using Positions_List = std::vector<std::pair<int, int>>;

TEST_F(Layout_Test, HorizontalLayoutPutsPartsSideBySideFromTheMargin)
{
    auto parts = Parts({{20, 10}, {30, 10}, {40, 10}});
    // Each part starts after the one before it and a gap: 5, then 5 + 20 + 10 = 35, then 35 + 30 +
    // 10 = 75.
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAre(std::pair(5, 4), std::pair(35, 4), std::pair(75, 4)));
}

// The limits are kept as Ov_Value rather than int, so that a case can give false for no limit, or
// true, which is not an integer and limits nothing either. A limit does not keep a part from being
// placed: the first of a row goes in whatever its width, so limits of 60 and 10 give the same
// rows.
struct Row_Limit_Case {
    const char* name;
    Ov_Value max_rank;
    Ov_Value max_size;
    Positions_List expected;
};

class Row_Limit_Test : public Layout_Test, public ::testing::WithParamInterface<Row_Limit_Case> {};

TEST_P(Row_Limit_Test, RowsEndAtTheirLimits)
{
    const Row_Limit_Case& c = GetParam();
    group.Set(Ov_INDENT, 3).Set(Ov_MAX_RANK, c.max_rank).Set(Ov_MAX_SIZE, c.max_size);
    auto parts = Parts({{20, 10}, {30, 10}, {40, 10}});
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAreArray(c.expected));
}

// Rows are 10 high with gaps of 2, so the second row is at 4 + 12 and the third at 28; rows
// after the first start at 5 + the indent of 3.
INSTANTIATE_TEST_SUITE_P(
    Limits, Row_Limit_Test,
    ::testing::Values(Row_Limit_Case{"NoLimit", false, false, {{5, 4}, {35, 4}, {75, 4}}},
                      Row_Limit_Case{"TwoPerRow", 2, false, {{5, 4}, {35, 4}, {8, 16}}},
                      Row_Limit_Case{"NonIntegerRankIsNoLimit", true, false, {{5, 4}, {35, 4}, {75, 4}}},
                      // The second part ends at 65, below 70; the third would end at 115.
                      Row_Limit_Case{"SizeSeventy", false, 70, {{5, 4}, {35, 4}, {8, 16}}},
                      Row_Limit_Case{"SizeSixtyGivesEachPartARow", false, 60, {{5, 4}, {8, 16}, {8, 28}}},
                      Row_Limit_Case{"PartWiderThanTheLimitStillGetsARow", false, 10, {{5, 4}, {8, 16}, {8, 28}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layout_Test, FixedWidthFlagAndOneBothMakeCellsAsWideAsTheWidestPart)
{
    auto parts = Parts({{20, 10}, {30, 10}, {40, 10}});
    // Cells of 40, centred: 5 + 10, then 55 + 5, then 105.
    Positions_List expected{{15, 4}, {60, 4}, {105, 4}};
    group.Set(Ov_FIXED_WIDTH, true);
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAreArray(expected));
    group.Set(Ov_FIXED_WIDTH, 1);
    // Moves the parts away again; otherwise positions left over from the first run would satisfy
    // the second check.
    for (Ov_Object part : parts)
        part.Set(Ov_LEFT, 999);
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAreArray(expected));
}

TEST_F(Layout_Test, FixedWidthOfTwoMakesCellsTwoPixelsWide)
{
    auto parts = Parts({{20, 10}, {30, 10}, {40, 10}});
    // Any integer above 1 is taken as the width itself here, while 1 acts like true. The cells
    // start at 5, 17 and 29, and the parts are set back by 9, 14 and 19, which gives -4, 3 and 10.
    group.Set(Ov_FIXED_WIDTH, 2);
    // Centring in a cell narrower than the part goes left of the cell: (2 - 20) / 2 = -9.
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAre(std::pair(-4, 4), std::pair(3, 4), std::pair(10, 4)));
}

TEST_F(Layout_Test, PartsAlignInTheirRowByVerticalAlignment)
{
    auto parts = Parts({{20, 10}, {30, 20}});
    group.Set(Ov_V_ALIGN, Ov_TOP_ALIGN);
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAre(std::pair(5, 4), std::pair(35, 4)));
    group.Set(Ov_V_ALIGN, Ov_BOTTOM_ALIGN);
    // The row is as high as its tallest part, 20. The part 10 high has 10 to spare: it sits at 4 +
    // 10 for the bottom and, below, at 4 + 5 for the centre. The tallest part stays at 4
    // throughout.
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAre(std::pair(5, 14), std::pair(35, 4)));
    group.Set(Ov_V_ALIGN, Ov_CENTER_ALIGN);
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAre(std::pair(5, 9), std::pair(35, 4)));
}

TEST_F(Layout_Test, InvisiblePartsAreNeitherPlacedNorCounted)
{
    auto parts = Parts({{20, 10}, {30, 10}, {40, 10}});
    parts[1].Set(Ov_VISIBLE, false);
    group.Set(Ov_MAX_RANK, 2);
    // The hidden part keeps its 999 and the third takes its place at 5 + 20 + 10. Had the hidden
    // one counted towards the limit of two, the third would have gone to a second row.
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAre(std::pair(5, 4), std::pair(999, 999), std::pair(35, 4)));
}

TEST_F(Layout_Test, VerticalLayoutStacksPartsInColumns)
{
    auto parts = Parts({{10, 20}, {30, 30}, {20, 40}});
    // For columns the slots change their axis: the rank limits the parts of a column, and the
    // indent moves later columns down instead of right. The first part is right-aligned at 5 + 30
    // - 10, and the second lies at 4 + 20 + 2.
    group.Set(Ov_MAX_RANK, 2).Set(Ov_INDENT, 1).Set(Ov_H_ALIGN, Ov_RIGHT_ALIGN);
    // Column one holds the first two parts, 30 wide, right-aligned; column two starts at
    // 5 + 30 + 10 and 4 + the indent.
    EXPECT_THAT(Laid_Out(parts, Ov_Vertical_Layout), ElementsAre(std::pair(25, 4), std::pair(5, 26), std::pair(45, 5)));
}

TEST_F(Layout_Test, LayoutFollowsAChangeOfAPartsSize)
{
    auto parts = Parts({{20, 10}, {30, 10}, {40, 10}});
    Laid_Out(parts, Ov_Horizontal_Layout);
    parts[0].Set(Ov_WIDTH, 50);
    // The layout slot is not read again here, so the update alone must run the layout after the
    // size it depends on has changed. The later parts move by the 30 added: 35 to 65 and 75 to
    // 105.
    Update();
    EXPECT_THAT(Positions(parts), ElementsAre(std::pair(5, 4), std::pair(65, 4), std::pair(105, 4)));
}

TEST_F(Layout_Test, AlignmentOfTheWrongAxisStopsTheProgram)
{
    // The message names the group, so it needs a name known in advance.
    group.Set_Name("Row");
    auto parts = Parts({{20, 10}});
    group.Set(Ov_V_ALIGN, Ov_LEFT_ALIGN);
    EXPECT_OV_FATAL(Laid_Out(parts, Ov_Horizontal_Layout),
                    ov_test::Fatal_Text_After("** Orvane_Error: Bad alignment value Ov_LEFT_ALIGN in Ov_V_ALIGN of <Row>\n"));
}

TEST_F(Layout_Test, HorizontalAlignmentMattersOnlyWithAFixedWidth)
{
    group.Set_Name("Row");
    auto parts = Parts({{20, 10}});
    group.Set(Ov_H_ALIGN, Ov_TOP_ALIGN);
    // Without a fixed width a cell is as wide as its part and leaves nothing to align, so the bad
    // value goes unnoticed until a width is set.
    EXPECT_THAT(Laid_Out(parts, Ov_Horizontal_Layout), ElementsAre(std::pair(5, 4)));
    // Set in the dying process only: the layout must not be run again here.
    EXPECT_OV_FATAL(group.Set(Ov_FIXED_WIDTH, 30); Laid_Out(parts, Ov_Horizontal_Layout),
                    ov_test::Fatal_Text_After("** Orvane_Error: Bad alignment value Ov_TOP_ALIGN in Ov_H_ALIGN of <Row>\n"));
}

// [SECTION] Filling, sizing and centring

TEST_F(Layout_Test, FillToRestOfWidthCountsInvisibleSiblingsAndTheirWidths)
{
    group.Set(Ov_WIDTH, 200).Set(Ov_RIGHT_OFFSET, 5);
    auto parts = Parts({{20, 10}, {30, 10}, {40, 10}});
    // Unlike the layouts, this formula still counts a hidden sibling, both its width and its gap;
    // leaving it out would give 160 instead of 120.
    parts[1].Set(Ov_VISIBLE, false);
    parts[2].Set(Ov_WIDTH, Ov_Fill_To_Rest_Of_Width);
    // 200 - 5 - (20 + 30) - 5 - 10 x 2
    EXPECT_EQ(int(parts[2].Get(Ov_WIDTH)), 120);
}

TEST_F(Layout_Test, FillToRightAndBottomReachTheOwnersFarMargins)
{
    group.Set(Ov_RIGHT_OFFSET, 7).Set(Ov_BOTTOM_OFFSET, 3);
    auto parts = Parts({{20, 10}});
    parts[0].Set(Ov_LEFT, 50).Set(Ov_TOP, 20);
    parts[0].Set(Ov_WIDTH, Ov_Fill_To_Right).Set(Ov_HEIGHT, Ov_Fill_To_Bottom);
    EXPECT_EQ(int(parts[0].Get(Ov_WIDTH)), 300 - 50 - 7);
    EXPECT_EQ(int(parts[0].Get(Ov_HEIGHT)), 200 - 20 - 3);
    // The group's width is read by the formula, so changing it must make the part's width be
    // worked out again, here to 43.
    group.Set(Ov_WIDTH, 100);
    EXPECT_EQ(int(parts[0].Get(Ov_WIDTH)), 100 - 50 - 7);
}

TEST_F(Layout_Test, FormulasOfAnObjectWithoutOwnerGiveZero)
{
    Ov_Object loose = test_box.Create();
    for (Ov_Formula* formula : {&Ov_Fill_To_Bottom, &Ov_Fill_To_Right, &Ov_Center_X_Is_Center_Of_Owner,
                                &Ov_Center_Y_Is_Center_Of_Owner, &Ov_Right_Is_Right_Of_Owner,
                                &Ov_Bottom_Is_Bottom_Of_Owner}) {
        // One slot serves for all of them, the size formulas too: without an owner the answer is 0
        // whichever slot holds the formula.
        loose.Set(Ov_LEFT, *formula);
        EXPECT_EQ(int(loose.Get(Ov_LEFT)), 0) << formula->Get_Name();
    }
}

TEST_F(Layout_Test, GroupIsAsLargeAsItsVisiblePartsAndItsFarMargin)
{
    auto parts = Parts({{20, 10}, {30, 60}, {40, 10}});
    parts[0].Set(Ov_LEFT, 10).Set(Ov_TOP, 5);
    parts[1].Set(Ov_LEFT, 100).Set(Ov_TOP, 0).Set(Ov_VISIBLE, false);
    parts[2].Set(Ov_LEFT, 30).Set(Ov_TOP, 30);
    group.Set(Ov_RIGHT_OFFSET, 2).Set(Ov_BOTTOM_OFFSET, 1);
    group.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    // The visible parts end at 10 + 20 and 30 + 40 across and at 15 and 40 down; the largest end
    // counts, plus the far margin. The hidden part would end at 130 and 60.
    EXPECT_EQ(int(group.Get(Ov_WIDTH)), 70 + 2);
    EXPECT_EQ(int(group.Get(Ov_HEIGHT)), 40 + 1);
    // Visibility is one of the things the formula depends on, so showing the part is enough to
    // widen the group, without any change of size.
    parts[1].Set(Ov_VISIBLE, true);
    EXPECT_EQ(int(group.Get(Ov_WIDTH)), 130 + 2);
}

// A document may put a part at either end of the int range: the group's size, and an edge
// past that part for a sibling, are summed without overflow and stop at the largest int.
TEST_F(Layout_Test, APartAtTheFarEndOfTheRangeTakesTheGroupAndItsSiblingsToTheLargestInt)
{
    constexpr int Max = std::numeric_limits<int>::max();
    auto parts = Parts({{Max, 10}, {20, 10}});
    const Ov_Slot_Key far_key = 30125;
    Ov_Object far = parts[0], sibling = parts[1];
    // The part is taken out and added again under a key, because the sibling formulas below find
    // it by that key.
    group.Remove_Part(far).Add_Part(far_key, far);
    // Both far edges now lie outside an int: 100 + Max across and Max + 10 down.
    far.Set(Ov_LEFT, 100).Set(Ov_TOP, Max);
    group.Set(Ov_RIGHT_OFFSET, 2).Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    EXPECT_EQ(int(group.Get(Ov_WIDTH)), Max);
    EXPECT_EQ(int(group.Get(Ov_HEIGHT)), Max);
    sibling.Set(Ov_LEFT, Ov_Right_Of_Sibling(far_key, 5, 1.0f)).Set(Ov_TOP, Ov_Bottom_Of_Sibling(far_key, 5, 1.0f));
    EXPECT_EQ(int(sibling.Get(Ov_LEFT)), Max);
    EXPECT_EQ(int(sibling.Get(Ov_TOP)), Max);
}

// An owner or a part sized at an end of the int range by a document: each formula that
// fills, centres or places against the owner's end stops at the end of the range it reaches.
TEST_F(Layout_Test, FormulasOnSizesAtTheEndsOfTheRangeStopAtTheEndsOfTheInt)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    group.Set(Ov_WIDTH, -Max).Set(Ov_HEIGHT, Max).Set(Ov_RIGHT_OFFSET, 63).Set(Ov_BOTTOM_OFFSET, 4);
    // The centring formulas of the last two rows measure against this part. It also counts as a
    // sibling for the two formulas that fill the rest.
    Ov_Object sibling = Box_In(group, Max, Min, Max, -Max);
    struct Row {
        Ov_Formula* formula;
        Ov_Slot_Key key;
        int left, top, width, height;
        int expected;
    };
    // Sums must be formed in a wider type and cut to the int range only at the end. Centring in
    // the owner shows it: (-Max - Max) / 2 is exactly -Max, while cutting the difference to Min
    // before halving would give about half of that. Fill_To_Right needs the cut: -Max - Max - 63
    // becomes Min.
    for (const Row& row : {
             Row{&Ov_Fill_To_Right, Ov_WIDTH, Max, 0, 0, 0, Min},
             Row{&Ov_Fill_To_Bottom, Ov_HEIGHT, 0, -Max, 0, 0, Max},
             Row{&Ov_Fill_To_Rest_Of_Width, Ov_WIDTH, 0, 0, 0, 0, Min},
             Row{&Ov_Fill_To_Rest_Of_Height, Ov_HEIGHT, 0, 0, 0, 0, Max},
             Row{&Ov_Right_Is_Right_Of_Owner, Ov_LEFT, 0, 0, 63, 0, Min},
             Row{&Ov_Bottom_Is_Bottom_Of_Owner, Ov_TOP, 0, 0, 0, -Max, Max},
             Row{&Ov_Center_X_Is_Center_Of_Owner, Ov_LEFT, 0, 0, Max, 0, -Max},
             Row{&Ov_Center_Y_Is_Center_Of_Owner, Ov_TOP, 0, 0, 0, -Max, Max},
             Row{&Ov_Center_X_Is_Center_Of, Ov_LEFT, 0, 0, -Max, 0, Max},
             Row{&Ov_Center_Y_Is_Center_Of, Ov_TOP, 0, 0, 0, Max, Min},
         }) {
        Ov_Object part = Box_In(group, row.left, row.top, row.width, row.height);
        part.Add(Ov_CENTER_X_OBJECT, sibling).Add(Ov_CENTER_Y_OBJECT, sibling);
        part.Set(row.key, *row.formula);
        EXPECT_EQ(int(part.Get(row.key)), row.expected) << row.formula->Get_Name();
        // Taken out again, since the formulas that fill the rest would count it as a sibling in
        // the following rows.
        group.Remove_Part(part);
    }
}

TEST_F(Layout_Test, CentredPartSitsHalfTheSpareWidthIn)
{
    group.Set(Ov_WIDTH, 101);
    auto parts = Parts({{30, 10}});
    parts[0].Set(Ov_LEFT, Ov_Center_X_Is_Center_Of_Owner);
    // (101 - 30) / 2 is 35.5, and the half pixel is dropped.
    EXPECT_EQ(int(parts[0].Get(Ov_LEFT)), 35);
}

TEST_F(Layout_Test, CentredOnAnObjectOfAnotherGroupThroughTheirCommonOwner)
{
    Ov_Object other = Group_In(window, 100, 50, 100, 100);
    group.Set(Ov_LEFT, 10);
    auto parts = Parts({{40, 30}});
    parts[0].Set(Ov_LEFT, 20).Set(Ov_TOP, 5);
    Ov_Object centred = Box_In(other, 0, 0, 10, 10);
    centred.Add(Ov_CENTER_X_OBJECT, parts[0]).Add(Ov_CENTER_Y_OBJECT, parts[0]);
    centred.Set(Ov_LEFT, Ov_Center_X_Is_Center_Of).Set(Ov_TOP, Ov_Center_Y_Is_Center_Of);
    // The reference's corner is at (30, 5) in the window, (-70, -45) in the other group.
    EXPECT_EQ(int(centred.Get(Ov_LEFT)), -70 + 15);
    EXPECT_EQ(int(centred.Get(Ov_TOP)), -45 + 10);
    // Moving the reference's owner, not the reference, must also be noticed: the formula depends
    // on the positions of the groups in between.
    group.Set(Ov_LEFT, 20);
    EXPECT_EQ(int(centred.Get(Ov_LEFT)), -60 + 15);
    // Beside it in the same group, no translation is needed; without a reference, 0.
    Ov_Object sibling = Box_In(group, 0, 0, 20, 20);
    sibling.Add(Ov_CENTER_X_OBJECT, parts[0]);
    sibling.Set(Ov_LEFT, Ov_Center_X_Is_Center_Of).Set(Ov_TOP, Ov_Center_Y_Is_Center_Of);
    EXPECT_EQ(int(sibling.Get(Ov_LEFT)), 20 + 10);
    // Only the object for the horizontal centre was added, so the vertical formula has no
    // reference.
    EXPECT_EQ(int(sibling.Get(Ov_TOP)), 0);
}

TEST_F(Layout_Test, RightAndBottomOfOwnerKeepThePartInsideTheMargins)
{
    group.Set(Ov_RIGHT_OFFSET, 6).Set(Ov_BOTTOM_OFFSET, 4);
    auto parts = Parts({{30, 10}});
    parts[0].Set(Ov_LEFT, Ov_Right_Is_Right_Of_Owner).Set(Ov_TOP, Ov_Bottom_Is_Bottom_Of_Owner);
    EXPECT_EQ(int(parts[0].Get(Ov_LEFT)), 300 - 30 - 6);
    EXPECT_EQ(int(parts[0].Get(Ov_TOP)), 200 - 10 - 4);
}

// [SECTION] Formula makers

TEST_F(Layout_Test, FromOwnerScalesTheOwnersValueAndGivesZeroWithoutOwner)
{
    group.Set(Ov_WIDTH, 200);
    auto parts = Parts({{30, 10}});
    parts[0].Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH, 10, 0.5f));
    // The scale comes before the offset: 200 x 0.5 + 10.
    EXPECT_EQ(int(parts[0].Get(Ov_WIDTH)), 110);
    Ov_Object loose = test_box.Create();
    loose.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH));
    // Compares the tag, because an integer 0 would look the same once converted to int.
    EXPECT_EQ(loose.Get(Ov_WIDTH).Get_Tag(), Ov_ZERO_TAG);
}

TEST_F(Layout_Test, MadeFormulasFollowOwnPartsSiblingsAndOtherObjects)
{
    auto parts = Parts({{30, 10}, {40, 20}});
    Ov_Slot_Key first_key = 30123;
    Ov_Slot_Key second_key = 30124;
    Ov_Object first = parts[0], second = parts[1];
    // Box_In added the parts without these keys, so they are taken out and added again under the
    // keys by which the formulas below look them up.
    group.Remove_Part(first).Remove_Part(second);
    group.Add_Part(first_key, first).Add_Part(second_key, second);
    first.Set(Ov_LEFT, 7).Set(Ov_TOP, 3);
    second.Set(Ov_TOP, 50);

    group.Set(Ov_INDENT, Ov_From_Part(first_key, Ov_WIDTH));
    EXPECT_EQ(int(group.Get(Ov_INDENT)), 30);
    second.Set(Ov_LEFT, Ov_From_Sibling(first_key, Ov_LEFT, 1, 2.0f));
    // 7 x 2 + 1: the offset is not scaled.
    EXPECT_EQ(int(second.Get(Ov_LEFT)), 15);
    second.Set(Ov_WIDTH, Ov_Right_Of_Sibling(first_key, 0, 1.0f));
    // The edge is position plus size, 7 + 30. The next formula does the same downwards, 3 + 10,
    // and then adds its offset of 5.
    EXPECT_EQ(int(second.Get(Ov_WIDTH)), 37);
    second.Set(Ov_HEIGHT, Ov_Bottom_Of_Sibling(first_key, 5, 1.0f));
    EXPECT_EQ(int(second.Get(Ov_HEIGHT)), 18);
    first.Set(Ov_HEIGHT, Ov_Rest_Of_Height_Above(second_key, 2));
    EXPECT_EQ(int(first.Get(Ov_HEIGHT)), 50 - 3 - 2);
    window.Set(Ov_MAX_WIDTH, Ov_From_Object(second, Ov_TOP, 0, 3.0f));
    EXPECT_EQ(int(window.Get(Ov_MAX_WIDTH)), 150);

    // One change must reach both formulas that read this width, the group's and the sibling's: 60
    // itself, and 7 + 60.
    first.Set(Ov_WIDTH, 60);
    EXPECT_EQ(int(group.Get(Ov_INDENT)), 60);
    EXPECT_EQ(int(second.Get(Ov_WIDTH)), 67);
}

TEST_F(Layout_Test, SameAsPassesNonNumbersUnchangedAndScalesNumbersInTheirOwnType)
{
    Ov_Object box = test_box.Create();
    box.Add(Ov_TEXT, "ten");
    box.Add(Ov_ITEM, Ov_Same_As(Ov_TEXT, 10, 2.0f));
    // Text cannot be scaled, so scale and offset are ignored rather than turning it into a number.
    EXPECT_TRUE(box.Get(Ov_ITEM) == "ten");
    box.Set(Ov_TEXT, 1.5f);
    EXPECT_EQ(box.Get(Ov_ITEM).Get_Tag(), Ov_FLOAT_TAG);
    // 1.5 x 2 + 10, kept as a float; the same formula gives a double or a long when the slot holds
    // one.
    EXPECT_EQ(float(box.Get(Ov_ITEM)), 13.0f);
    box.Set(Ov_TEXT, 1.25);
    EXPECT_EQ(box.Get(Ov_ITEM).Get_Tag(), Ov_DOUBLE_TAG);
    EXPECT_EQ(double(box.Get(Ov_ITEM)), 12.5);
    box.Set(Ov_TEXT, long(-7));
    EXPECT_EQ(box.Get(Ov_ITEM).Get_Tag(), Ov_LONG_TAG);
    EXPECT_EQ(int(box.Get(Ov_ITEM)), -4);  // trunc(-14) + 10
    // Chains two formulas: the width passes through this one unchanged and then through the scale
    // and offset of the other, so 30 comes from a width of 10.
    box.Set(Ov_TEXT, Ov_Same_As(Ov_WIDTH));
    EXPECT_TRUE(box.Get(Ov_ITEM) == 30);
}

TEST(Scaled_Value, IntegersTruncateTowardZeroAndSaturate)
{
    EXPECT_EQ(int(Ov_Scaled_Value(Ov_Value(7), 0, 0.5f)), 3);
    // -3.5 becomes -3; rounding down would give -4.
    EXPECT_EQ(int(Ov_Scaled_Value(Ov_Value(-7), 0, 0.5f)), -3);
    // The product, 8000000000, does not fit an int, so the result stops at the largest one instead
    // of wrapping round.
    EXPECT_EQ(int(Ov_Scaled_Value(Ov_Value(2000000000), 5, 4.0f)), 2147483647);
    // Written as a difference because 2147483648 is not an int literal.
    EXPECT_EQ(int(Ov_Scaled_Value(Ov_Value(-2000000000), -5, 4.0f)), -2147483647 - 1);
}

TEST(Key_Stores, EqualWhenOfOneTypeWithEqualFields)
{
    Ov_Wrapper* a = new Key_Offset_Store(Ov_WIDTH, 3, 0.5f);
    Ov_Wrapper* b = new Key_Offset_Store(Ov_WIDTH, 3, 0.5f);
    Ov_Wrapper* c = new Key_Offset_Store(Ov_WIDTH, 3, 0.25f);
    Ov_Wrapper* d = new Key_Store(Ov_WIDTH);
    EXPECT_TRUE(*a == *a);
    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a == *c);
    // The same key is not enough: stores of two types differ, and each type has a tag of its own.
    EXPECT_FALSE(*a == *d);
    EXPECT_NE(a->Get_Tag(), d->Get_Tag());
    // Shared, a store copies itself for a change; alone, it gives itself.
    b->Add_Reference();
    Ov_Wrapper* copy = b->Unshared_Copy();
    EXPECT_NE(copy, b);
    EXPECT_TRUE(*copy == *b);
    EXPECT_EQ(d->Unshared_Copy(), d);
    for (Ov_Wrapper* store : {a, b, c, d, copy})
        store->Drop_Reference();
}

TEST(Key_Stores, ObjectStoresCompareTheirObjectsByIdentity)
{
    // This test has no fixture to start the graphics for it, and the objects below need them.
    Start_Graphics_For_Test();
    Ov_Object one = ROOT.Create("One"), two = ROOT.Copy("Two");
    Object_Key_Store a(one, Ov_LEFT), b(one, Ov_LEFT), c(two, Ov_LEFT);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    one.Destroy();
    two.Destroy();
}

}  // namespace

TEST_F(Layout_Test, GroupSizedByItsPartsBeforeItHadAnyFollowsThePartsAddedLater)
{
    group.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    // This read with no parts matters: the formulas must depend on the list of parts even when it
    // is empty, or parts added afterwards would not make them run again.
    EXPECT_EQ(int(group.Get(Ov_WIDTH)), 0);
    auto parts = Parts({{20, 10}});
    parts[0].Set(Ov_LEFT, 10).Set(Ov_TOP, 5);
    // The part ends at 10 + 20 across and 5 + 10 down.
    EXPECT_EQ(int(group.Get(Ov_WIDTH)), 30);
    EXPECT_EQ(int(group.Get(Ov_HEIGHT)), 15);
}
