// Training sets: recording observations by Update and Add, consistency, renumbering,
// removing and dropping predicates and branches, and decision-tree nodes: printing,
// classifying, the predicates they use, and the misuse that ends the program.

#include <string>

#include "Behaviour_Test.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Node.h"

namespace {

using behaviour_test::Examples_Of;
using behaviour_test::List_Of;
using behaviour_test::Printed;
using behaviour_test::Printed_Examples;
using behaviour_test::Truths;

using Examples_Test = behaviour_test::Behaviour_Test;

TEST_F(Examples_Test, UpdateExtendsAnOlderExampleAndAddPutsTheNewOneInItsPlace)
{
    Examples examples = Examples_Of({{1, {true}}});
    // The stored (1 1) has the same branch and agrees as far as it goes, so it grows to (1 10) and
    // no second example is added.
    EXPECT_TRUE(examples.Update(1, Truths({true, false})));
    EXPECT_EQ(Printed_Examples(examples), "(1 10)");
    EXPECT_EQ(Printed(examples.Get_Superseded()), "(b1 LIST(1) [1])");
    EXPECT_EQ(Printed(examples.Get_Extended()), "(b1 LIST(2) [1, 0])");

    // Add takes the extension back: the superseded (1 1) returns and the new observation stands
    // ahead of it. After that there is no extended example left to ask for.
    examples.Add(0, Truths({false, false}));
    EXPECT_EQ(Printed_Examples(examples), "(0 00)(1 1)");
    EXPECT_FALSE(examples.Get_Extended().Is_Valid());
}

TEST_F(Examples_Test, UpdateTellsADuplicateFromANewObservation)
{
    Examples same = Examples_Of({{1, {true}}});
    EXPECT_FALSE(same.Update(1, Truths({true})));
    EXPECT_TRUE(same.Is_Duplicate());

    Examples other = Examples_Of({{0, {true}}});
    // Update returns false here just as it does for a duplicate, so its result alone does not tell
    // the two cases apart; Is_Duplicate must be asked as well.
    EXPECT_FALSE(other.Update(1, Truths({true})));
    EXPECT_FALSE(other.Is_Duplicate());
    EXPECT_FALSE(other.Consistent(1, Truths({true})));
    EXPECT_TRUE(other.Consistent(0, Truths({true})));
    // The values 1 and 11 agree as far as the shorter list goes, but the lists differ in length,
    // and another branch is then no contradiction. With equal lists, as two lines above, it is.
    EXPECT_TRUE(other.Consistent(1, Truths({true, true})));

    // A duplicate met once does not make the next, new observation look like one.
    EXPECT_FALSE(same.Update(0, Truths({false})));
    EXPECT_FALSE(same.Is_Duplicate());
}

TEST_F(Examples_Test, AgreementComparesTheCommonLength)
{
    EXPECT_TRUE(Example(0, Truths({true})).Agrees(Truths({true, false})));
    EXPECT_FALSE(Example(0, Truths({true, true})).Agrees(Truths({true, false})));
    // An example without values has no position in common with the list and so agrees with it.
    EXPECT_TRUE(Example(0, Truths({})).Agrees(Truths({false, true})));
    // The number is a branch, not a count: the set starts with one example of branch 2 that has no
    // truth values.
    EXPECT_TRUE(Examples(2).Has_Branch(2));
    EXPECT_EQ(Printed_Examples(Examples(2)), "(2 )");
}

TEST_F(Examples_Test, RenumbersBranchesAndMatchingExamples)
{
    Examples examples = Examples_Of({{0, {true}}, {2, {false}}, {0, {false}}});
    testing::internal::CaptureStdout();
    // No example has branch 1, yet the line is printed. The order of the two calls matters: with 2
    // to 1 first, the second call would move that example on to 0 as well.
    examples.Renumber_Branch(1, 0);
    examples.Renumber_Branch(2, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "replace branch: 1 0\nreplace branch: 2 1\n");
    EXPECT_EQ(Printed_Examples(examples), "(0 1)(1 0)(0 0)");

    // Both the branch and the values must match. (0 1) differs in its first value, (1 0) has
    // another branch, and only (0 0) agrees over the one value it has and becomes branch 3.
    examples.Renumber_Matching(0, Truths({false, true}), 3);
    EXPECT_EQ(Printed_Examples(examples), "(0 1)(1 0)(3 0)");
}

TEST_F(Examples_Test, ChangesReachOnlyTheDataMadePrivate)
{
    Examples examples = Examples_Of({{0, {true}}});
    Examples shared = examples;
    Ov_Value_List predicates = List_Of({1});
    // Both variables share their data until one changes. The tree is the leaf 0, which tests
    // nothing, so the change drops the only predicate.
    shared.Drop_Unused_Predicates(Ov_Value(0), predicates);
    EXPECT_EQ(Printed_Examples(examples), "(0 1)");
    EXPECT_EQ(Printed_Examples(shared), "(0 )");
}

TEST_F(Examples_Test, RemovesPredicatesAndMergesExamplesMadeEqual)
{
    Examples examples = Examples_Of({{0, {true, false, true}}, {1, {false, true}}, {0, {true, true, true}}});
    // Index 4 lies beyond every list and is ignored. Without index 1, (0 101) and (0 111) both
    // become (0 11), and one of them is kept.
    examples.Remove_Predicates(List_Of({1, 4}));
    EXPECT_EQ(Printed_Examples(examples), "(0 11)(1 0)");
}

TEST_F(Examples_Test, DropsUnusedPredicates)
{
    // A leaf tree uses none: every predicate goes, and the examples lose their values.
    Examples leaf = Examples_Of({{0, {true, false}}, {1, {false, false}}});
    Ov_Value_List predicates = List_Of({10, 11});
    EXPECT_TRUE(leaf.Drop_Unused_Predicates(Ov_Value(1), predicates));
    EXPECT_EQ(predicates.Length(), 0);
    EXPECT_EQ(Printed_Examples(leaf), "(0 )(1 )");

    // A tree testing predicate 1 keeps it; an older, shorter form of a kept example goes.
    Examples tested = Examples_Of({{1, {false}}, {0, {true, false}}, {1, {false, true}}});
    predicates = List_Of({10, 11});
    EXPECT_TRUE(tested.Drop_Unused_Predicates(Ov_Value(Node(1, 0, 1).To_Wrapper()), predicates));
    EXPECT_EQ(Printed(predicates), "LIST(1) [11]");
    EXPECT_EQ(Printed_Examples(tested), "(0 0)(1 1)");

    Ov_Value_List none;
    // A leaf tree reports a change even when there is no predicate to drop.
    EXPECT_TRUE(tested.Drop_Unused_Predicates(Ov_Value(0), none));
    predicates = List_Of({11});
    EXPECT_FALSE(tested.Drop_Unused_Predicates(Ov_Value(Node(0, 0, 1).To_Wrapper()), predicates));
}

TEST_F(Examples_Test, DropsUnusedBranchesAndRenumbersTheRest)
{
    // Branch 1 is never seen, so 101 goes and 102 moves down to index 1; the two examples of
    // branch 2 must become branch 1 to go on naming it.
    Examples examples = Examples_Of({{0, {true}}, {2, {false}}, {2, {true}}});
    Ov_Value_List alternatives = List_Of({100, 101, 102});
    EXPECT_TRUE(examples.Drop_Unused_Branches(alternatives));
    EXPECT_EQ(Printed(alternatives), "LIST(2) [100, 102]");
    EXPECT_EQ(Printed_Examples(examples), "(0 1)(1 0)(1 1)");
    EXPECT_FALSE(examples.Drop_Unused_Branches(alternatives));
}

TEST_F(Examples_Test, AnExampleOfNoAlternativeIsDroppedWithOneLine)
{
    // With two alternatives the valid branches are 0 and 1, so 5 and -1 are both out of range.
    // They are counted into a single message, and the result is true although both alternatives
    // stay.
    Examples examples = Examples_Of({{0, {true}}, {5, {false}}, {-1, {true}}, {1, {false}}});
    Ov_Value_List alternatives = List_Of({100, 101});
    testing::internal::CaptureStdout();
    EXPECT_TRUE(examples.Drop_Unused_Branches(alternatives));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "** Error ** 2 example(s) whose branch is no alternative of the 2 dropped\n");
    EXPECT_EQ(Printed_Examples(examples), "(0 1)(1 0)");
    EXPECT_EQ(alternatives.Length(), 2);
}

TEST_F(Examples_Test, NodesPrintClassifyAndNameTheirPredicates)
{
    Node inner(2, 0, 1);
    // The left side is taken when the predicate is false and the right side when it is true. For
    // false, false, true the root goes left and the inner node, testing predicate 2, goes right to
    // 1.
    Node tree(0, Ov_Value(inner.To_Wrapper()), 3);
    EXPECT_EQ(Printed(tree), "{ decision: test(0) left={ decision: test(2) left=0 right=1 } right=3 }");
    EXPECT_EQ(tree.Max_Predicate(), 2);
    EXPECT_EQ(tree.Classify(Truths({true})), 3) << "a leaf reached reads nothing more";
    EXPECT_EQ(tree.Classify(Truths({false, false, true})), 1);

    // The flags are set in the caller's list, which has one place for each predicate up to the
    // highest tested: 2 + 1 = 3.
    Ov_Value_List flags = Truths({false, false, false});
    tree.Mark_Used_Predicates(flags);
    EXPECT_EQ(Printed(flags), "LIST(3) [1, 0, 1]");
    EXPECT_EQ(Node(0, 0, 1).Max_Predicate(), 0);
}

TEST_F(Examples_Test, AListTooShortToClassifyReadsFalseWithOneLine)
{
    // Both tests read past the empty list. Each is taken as false, so the path goes left twice and
    // ends at 0, but only the first missing value is reported.
    Node tree(0, Ov_Value(Node(3, 0, 1).To_Wrapper()), 2);
    testing::internal::CaptureStdout();
    EXPECT_EQ(tree.Classify(Truths({})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "** Error ** decision tree tests predicate 0 of a list of 0 values: taken as false\n");
}

TEST_F(Examples_Test, MisusePrintsAndEndsTheProgram)
{
    EXPECT_EQ(Printed(Examples()), "(Examples)NULL");
    EXPECT_EQ(Printed(Node()), "(Node)NULL");
    // A valid wrapper of the wrong type; the message names that type and prints its value, one
    // example of branch 0 without truth values.
    Ov_Value examples_value(Examples(0).To_Wrapper());
    EXPECT_OV_FATAL(Node node(examples_value),
                    ov_test::Fatal_Text_After("** Tried to set a Node with a non Node wrapper: <example list> : "
                                              "LIST(1) [(b0 LIST(0) [])]\n"));
}

}  // namespace
