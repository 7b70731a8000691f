// bench-links: kelvo_behaviour
// Growing a decision tree with ID3 (the learner under Examples::Make_Tree, which keeps the
// tree it grew while its examples stay the same) over 1,000 and 10,000 examples of 20
// predicates drawn with a fixed seed, whose branch is a fixed function of four of them, so
// that the tree must find those four. For a fixed number of predicates the learner is linear
// in the examples (n log n at worst), so the 10,000 case should cost about ten times the
// 1,000 case: compare "per_example". "allocations_per_tree" counts every heap allocation of
// one tree (the order of the examples, and the nodes of the tree); the counting passes over
// the examples add none. Learn_10000 records one more example (Update, then Add) and grows
// the tree again, as a decision does after each answer of the user.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "Counting_Allocation.h"
#include "behaviour_data/Decision_Tree_Learner.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Node.h"

namespace {

using ov_test::allocations;

constexpr int Predicates = 20;

// The branch the examples follow: 0 to 3 from predicates 2, 5, 9 and 13.
int Branch_Of(const bool* truths)
{
    return 2 * (truths[2] && truths[5]) + (truths[9] || truths[13]);
}

// A list of the truth values.
Ov_Value_List Values_Of(const bool* truths)
{
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
    for (int p = 0; p < Predicates; ++p)
        values.Add(truths[p]);
    return values;
}

// The examples drawn from the generator.
Examples Drawn_Examples(int count, std::mt19937& random)
{
    Examples examples(Ov_Value_List::New_Empty_List());
    std::bernoulli_distribution coin(0.5);
    for (int i = 0; i < count; ++i) {
        bool truths[Predicates];
        for (bool& truth : truths)
            truth = coin(random);
        examples.Add(Branch_Of(truths), Values_Of(truths));
    }
    return examples;
}

// The number of nodes of a tree.
int Nodes_Of(const Ov_Value& tree)
{
    if (!Node::Holds_Type(tree))
        return 0;
    Node node(tree);
    return 1 + Nodes_Of(node.Get_Left()) + Nodes_Of(node.Get_Right());
}

void Make_Tree(benchmark::State& state)
{
    std::mt19937 random(35);
    int count = static_cast<int>(state.range(0));
    Examples examples = Drawn_Examples(count, random);
    examples.Make_Tree();  // the shared counters grow once
    std::uint64_t before = allocations;
    int nodes = 0;
    for (auto _ : state) {
        // What Make_Tree does for examples it has not grown a tree from (it keeps the tree it
        // grew last and gives it again while the examples stay the same): Grow_Tree grows it
        // from the rows the examples keep in step with their list as they are recorded.
        Ov_Value tree = examples.Grow_Tree();
        nodes = Nodes_Of(tree);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["allocations_per_tree"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = nodes;
    state.counters["per_example"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Make_Tree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A tree grown from the list itself, every example read into rows first: the first tree of
// examples loaded from a document, and the next after a change the rows are not kept through
// (renumbering, dropping predicates or branches).
void Make_Tree_From_List(benchmark::State& state)
{
    std::mt19937 random(35);
    int count = static_cast<int>(state.range(0));
    Examples examples = Drawn_Examples(count, random);
    examples.Make_Tree();
    for (auto _ : state)
        benchmark::DoNotOptimize(Learn_Decision_Tree(examples.Get_Examples()));
    state.counters["per_example"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Make_Tree_From_List)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor under Make_Tree: reading every truth value of every example once, through the
// lists, as any learner over them must. Its "per_example" grows from 1,000 to 10,000 examples
// as much as the memory the lists take outgrows the processor's caches.
void Read_Examples(benchmark::State& state)
{
    std::mt19937 random(35);
    int count = static_cast<int>(state.range(0));
    Examples examples = Drawn_Examples(count, random);
    for (auto _ : state) {
        int trues = 0;
        Ov_Value_List list = examples.Get_Examples();
        for (list.Start(); !list.Past_Last(); list.Next()) {
            Ov_Value_List values = Example(list.Get()).Get_Values();
            for (values.Start(); !values.Past_Last(); values.Next())
                trues += values.Get().Is_Valid();
        }
        benchmark::DoNotOptimize(trues);
    }
    state.counters["per_example"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Read_Examples)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Learn_10000(benchmark::State& state)
{
    std::mt19937 random(35);
    Examples examples = Drawn_Examples(10000, random);
    examples.Make_Tree();
    std::bernoulli_distribution coin(0.5);
    for (auto _ : state) {
        bool truths[Predicates];
        for (bool& truth : truths)
            truth = coin(random);
        Ov_Value_List values = Values_Of(truths);
        int branch = Branch_Of(truths);
        if (!examples.Update(branch, values) && !examples.Is_Duplicate())
            examples.Add(branch, values);
        benchmark::DoNotOptimize(examples.Make_Tree());
    }
}
BENCHMARK(Learn_10000)->Unit(benchmark::kMillisecond);

}  // namespace
