// The ID3 learner: the shapes its rules give on small sets, the textbook play-tennis days,
// random consistent sets classified back, examples of branches it cannot count, and the
// trees of examples grown from what their holder kept as they were recorded.

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Behaviour_Test.h"
#include "behaviour_data/Decision_Tree_Learner.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Node.h"

namespace {

using behaviour_test::Examples_Of;
using behaviour_test::List_Of;
using behaviour_test::Observation;
using behaviour_test::Printed;
using behaviour_test::Truths;

using Learner_Test = behaviour_test::Behaviour_Test;

// The branch the tree gives for the truth values.
int Classified(const Ov_Value& tree, const std::vector<bool>& truths)
{
    if (!Node::Holds_Type(tree))
        return tree;
    return Node(tree).Classify(Truths(truths));
}

TEST_F(Learner_Test, GrowsTheTreesItsRulesGive)
{
    struct Case {
        const char* what;
        std::vector<Observation> examples;
        const char* tree;
    };
    const std::vector<Case> cases = {
        {"one branch only", {{1, {true}}, {1, {false}}}, "1"},
        {"a perfect split", {{0, {false}}, {1, {true}}}, "{ decision: test(0) left=0 right=1 }"},
        {"the predicate of gain 1 bit over one of gain 0",
         {{0, {true, false}}, {1, {true, true}}},
         "{ decision: test(1) left=0 right=1 }"},
        {"equal gains test the lower index", {{0, {false, false}}, {1, {true, true}}},
         "{ decision: test(0) left=0 right=1 }"},
        {"an undecided example joins the empty side", {{0, {}}, {1, {true}}}, "{ decision: test(0) left=0 right=1 }"},
        {"gain 0 is still tested, the empty side is -1 and the rest the largest branch",
         {{0, {false}}, {1, {false}}},
         "{ decision: test(0) left=1 right=-1 }"},
        {"with no predicates the leaf is the largest branch", {{0, {}}, {1, {}}, {2, {}}}, "2"},
        {"what nothing separates ends in the largest branch, not the most frequent",
         {{0, {true}}, {1, {true}}, {2, {true}}, {0, {true}}},
         "{ decision: test(0) left=-1 right=2 }"},
        {"an undecided example agreeing with a known false one goes to the true side",
         {{0, {false, false}}, {1, {true, true}}, {1, {false}}, {0, {true}}},
         "{ decision: test(1) left=0 right=1 }"},
        {"no examples", {}, "-1"},
    };
    for (const Case& test_case : cases)
        EXPECT_EQ(Printed(Examples_Of(test_case.examples).Make_Tree()), test_case.tree) << test_case.what;
    EXPECT_EQ(Printed(Examples().Make_Tree()), "0");
    EXPECT_EQ(Printed(Examples(2).Make_Tree()), "2");
}

// The classic fourteen days of play tennis: outlook, temperature, humidity, wind, and
// whether to play (1) or not (0).
struct Day {
    const char* outlook;
    const char* temperature;
    bool humid;
    bool windy;
    int play;
};
const std::vector<Day> play_tennis = {
    {"Sunny", "Hot", true, false, 0},     {"Sunny", "Hot", true, true, 0},     {"Overcast", "Hot", true, false, 1},
    {"Rain", "Mild", true, false, 1},     {"Rain", "Cool", false, false, 1},   {"Rain", "Cool", false, true, 0},
    {"Overcast", "Cool", false, true, 1}, {"Sunny", "Mild", true, false, 0},   {"Sunny", "Cool", false, false, 1},
    {"Rain", "Mild", false, false, 1},    {"Sunny", "Mild", false, true, 1},   {"Overcast", "Mild", true, true, 1},
    {"Overcast", "Hot", false, false, 1}, {"Rain", "Mild", true, true, 0},
};

// Predicates Humidity=High, Temp=Hot, Temp=Mild, Temp=Cool, Wind=Strong.
std::vector<bool> Five_Predicates(const Day& day)
{
    std::string t = day.temperature;
    return {day.humid, t == "Hot", t == "Mild", t == "Cool", day.windy};
}

// Each outlook, each temperature, Humidity=High, Wind=Strong.
std::vector<bool> Eight_Predicates(const Day& day)
{
    std::string o = day.outlook, t = day.temperature;
    return {o == "Sunny", o == "Overcast", o == "Rain", t == "Hot", t == "Mild", t == "Cool", day.humid, day.windy};
}

std::string Tree_Of_Days(const char* outlook)
{
    std::vector<Observation> observations;
    for (const Day& day : play_tennis)
        if (std::string(day.outlook) == outlook)
            observations.push_back({day.play, Five_Predicates(day)});
    return Printed(Examples_Of(observations).Make_Tree());
}

TEST_F(Learner_Test, FindsTheTextbookSubtreesOfPlayTennis)
{
    EXPECT_EQ(Tree_Of_Days("Sunny"), "{ decision: test(0) left=1 right=0 }");
    EXPECT_EQ(Tree_Of_Days("Rain"), "{ decision: test(4) left=1 right=0 }");
    EXPECT_EQ(Tree_Of_Days("Overcast"), "1");

    std::vector<Observation> all;
    for (const Day& day : play_tennis)
        all.push_back({day.play, Eight_Predicates(day)});
    Ov_Value tree = Examples_Of(all).Make_Tree();
    for (const Day& day : play_tennis)
        EXPECT_EQ(Classified(tree, Eight_Predicates(day)), day.play) << day.outlook << " " << day.temperature;
}

TEST_F(Learner_Test, ClassifiesEveryExampleOfAConsistentSetAsItsBranch)
{
    std::mt19937 random(20240611);
    for (int set = 0; set < 40; ++set) {
        int predicates = std::uniform_int_distribution<int>(1, 8)(random);
        int size = std::uniform_int_distribution<int>(1, 60)(random);
        int branches = std::uniform_int_distribution<int>(1, 4)(random);
        std::set<std::vector<bool>> seen;
        std::vector<Observation> observations;
        for (int i = 0; i < size; ++i) {
            std::vector<bool> truths;
            for (int p = 0; p < predicates; ++p)
                truths.push_back(std::bernoulli_distribution(0.5)(random));
            int branch = std::uniform_int_distribution<int>(0, branches - 1)(random);
            if (seen.insert(truths).second)
                observations.push_back({branch, truths});
        }
        Ov_Value tree = Examples_Of(observations).Make_Tree();
        for (const Observation& observation : observations)
            EXPECT_EQ(Classified(tree, observation.truths), observation.branch) << "set " << set;
    }
}

TEST_F(Learner_Test, LeavesOutBranchesItCannotCountWithOneLine)
{
    Examples examples = Examples_Of({{0, {false}}, {-1, {true}}, {1, {true}}, {1000000, {false}}, {65535, {false}}});
    testing::internal::CaptureStdout();
    Ov_Value tree = examples.Make_Tree();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "** Error ** 2 example(s) with a branch outside 0 to 65535 left out of the decision tree\n");
    EXPECT_EQ(Printed(tree), "{ decision: test(0) left=65535 right=1 }");
}

TEST_F(Learner_Test, BuildsOverTheOpenPredicatesOfAMaskAndGivesItBack)
{
    Ov_Value_List examples = Examples_Of({{0, {true, false}}, {1, {true, true}}}).Get_Examples();
    Ov_Value_List mask = Truths({true, false});
    EXPECT_EQ(Printed(Build_Decision_Tree(examples, mask)), "{ decision: test(0) left=-1 right=1 }");
    EXPECT_EQ(Printed(mask), "LIST(2) [1, 0]");

    const std::int32_t even[] = {2, 2};
    const std::int32_t certain[] = {0, 5};
    EXPECT_DOUBLE_EQ(Branch_Entropy(even, 1), 1.0);
    EXPECT_DOUBLE_EQ(Branch_Entropy(certain, 1), 0.0);
}

TEST_F(Learner_Test, ReadsEveryPredicateOfLongExamplesAgainAndAgain)
{
    // Two examples that differ only at `decisive`, of `length` predicates: lists that fill
    // one word of truths, start the next, fill the last kept and outgrow them all.
    struct Case {
        int decisive;
        int length;
    };
    for (Case test_case : {Case{0, 1}, Case{63, 64}, Case{64, 65}, Case{127, 128}, Case{100, 128}, Case{128, 129},
                           Case{5, 200}, Case{199, 200}}) {
        std::vector<bool> truths(static_cast<std::size_t>(test_case.length), false);
        std::vector<bool> other = truths;
        other[static_cast<std::size_t>(test_case.decisive)] = true;
        Ov_Value_List examples = Examples_Of({{0, truths}, {1, other}}).Get_Examples();
        std::string expected = "{ decision: test(" + std::to_string(test_case.decisive) + ") left=0 right=1 }";
        // The second tree is grown from what the first read of the same examples kept.
        EXPECT_EQ(Printed(Learn_Decision_Tree(examples)), expected) << test_case.length;
        EXPECT_EQ(Printed(Learn_Decision_Tree(examples)), expected) << test_case.length << ", again";
    }
}

TEST_F(Learner_Test, LearnsTheValuesAnExampleWasGivenAfterATree)
{
    Example changed(1, Truths({true, false}));
    Example kept(0, Truths({false, false}));
    auto learnt = [&] {
        Ov_Value_List examples = Ov_Value_List::New_Empty_List();
        examples.Add(Ov_Value(kept.To_Wrapper()));
        examples.Add(Ov_Value(changed.To_Wrapper()));
        return Printed(Learn_Decision_Tree(examples));
    };
    EXPECT_EQ(learnt(), "{ decision: test(0) left=0 right=1 }");
    // The list of the tree is gone, so the example is changed in its own record.
    changed.Set_Values(Truths({false, true}));
    EXPECT_EQ(learnt(), "{ decision: test(1) left=0 right=1 }");
}

// The tree one growth gives and the lines it writes.
struct Growth {
    std::string tree;
    std::string lines;
};

Growth Grown(const std::function<Ov_Value()>& grow)
{
    testing::internal::CaptureStdout();
    std::string tree = Printed(grow());
    return {tree, testing::internal::GetCapturedStdout()};
}

TEST_F(Learner_Test, GrowsOverRecordedExamplesTheTreeTheirListGives)
{
    // Random sessions of changes to two holders of examples, the second now and then made a
    // private copy of the first's; after every change, the tree each grows from what it kept
    // must be the tree of its list read afresh. Short lists of few predicates make extended,
    // duplicate and equal examples common; branch 70,000 is one the learner leaves out.
    std::mt19937 random(7070);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int session = 0; session < 40; ++session) {
        Examples holders[2] = {Examples(0), Examples(1)};
        int predicates = 1;
        for (int step = 0; step < 40; ++step) {
            Examples& examples = holders[pick(0, 1)];
            std::vector<bool> truths;
            for (int p = pick(std::max(predicates - 1, 0), predicates); p > 0; --p)
                truths.push_back(pick(0, 1) == 1);
            int branch = pick(0, 9) == 0 ? 70000 : pick(0, 2);
            switch (pick(0, 9)) {
            case 0:
                predicates = std::min(predicates + 1, 5);
                break;
            case 1:
                examples.Update(branch, Truths(truths));
                break;
            case 2:
                examples.Add(branch, Truths(truths));
                break;
            case 3:
                examples.Renumber_Matching(pick(0, 2), Truths(truths), pick(0, 2));
                break;
            case 4:
                examples.Remove_Predicates(List_Of({pick(0, predicates)}));
                break;
            case 5:
                holders[1] = holders[0];
                holders[1].Unshared_Data();
                break;
            default:
                if (!examples.Update(branch, Truths(truths)) && !examples.Is_Duplicate())
                    examples.Add(branch, Truths(truths));
            }
            for (const Examples& holder : holders) {
                Growth expected = Grown([&] { return Learn_Decision_Tree(holder.Get_Examples()); });
                Growth grown = Grown([&] { return holder.Grow_Tree(); });
                ASSERT_EQ(grown.tree, expected.tree) << session << ", " << step;
                ASSERT_EQ(grown.lines, expected.lines) << session << ", " << step;
                // Now and then the tree is kept, which keeps the list from being changed in place.
                if (pick(0, 3) == 0) {
                    ASSERT_EQ(Grown([&] { return holder.Make_Tree(); }).tree, expected.tree) << session << ", " << step;
                }
            }
        }
    }
}

}  // namespace
