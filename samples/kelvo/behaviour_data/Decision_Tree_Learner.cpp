#include "behaviour_data/Decision_Tree_Learner.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <numeric>
#include <vector>

#include "behaviour_data/Example.h"
#include "behaviour_data/Node.h"

// Index of sections:
//   [SECTION] The examples as rows
//   [SECTION] Counters
//   [SECTION] Growing the tree
//   [SECTION] Entry points

double Branch_Entropy(const std::int32_t* counters, std::int32_t max)
{
    std::int64_t total = 0;
    for (std::int32_t b = 0; b <= max; ++b)
        total += counters[b];
    double entropy = 0.0;
    if (total == 0)
        return entropy;
    for (std::int32_t b = 0; b <= max; ++b) {
        if (counters[b] == 0)
            continue;
        double p = static_cast<double>(counters[b]) / static_cast<double>(total);
        entropy -= p * std::log(p) / std::log(2.0);
    }
    return entropy;
}

namespace {

// [SECTION] The examples as rows

// The examples read once into flat rows: each example's branch and truth values, in the
// order of the list, so that the counting passes walk arrays instead of value lists.
class Example_Rows {
public:
    // Reads the examples whose branch the learner takes; writes one "** Error **" line when
    // some are left out.
    explicit Example_Rows(const Ov_Value_List& examples)
    {
        std::int32_t strays = 0;
        branches.reserve(static_cast<std::size_t>(examples.Length()));
        starts.reserve(static_cast<std::size_t>(examples.Length()) + 1);
        Ov_Value_List walk = examples;
        for (walk.Start(); !walk.Past_Last(); walk.Next()) {
            Example example(walk.Get());
            if (example.Get_Branch() < 0 || example.Get_Branch() > Largest_Learnt_Branch) {
                ++strays;
                continue;
            }
            branches.push_back(example.Get_Branch());
            starts.push_back(static_cast<std::int32_t>(truths.size()));
            Ov_Value_List values = example.Get_Values();
            for (values.Start(); !values.Past_Last(); values.Next())
                truths.push_back(Predicate_Value_Is_True(values.Get()) ? 1 : 0);
            longest = std::max(longest, values.Length());
        }
        starts.push_back(static_cast<std::int32_t>(truths.size()));
        if (strays > 0)
            std::cout << "** Error ** " << strays << " example(s) with a branch outside 0 to " << Largest_Learnt_Branch
                      << " left out of the decision tree" << std::endl;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(branches.size()); }
    std::int32_t Longest() const { return longest; }
    std::int32_t Branch(std::int32_t row) const { return branches[Index(row)]; }
    std::int32_t Length(std::int32_t row) const { return starts[Index(row) + 1] - starts[Index(row)]; }
    // The row's truth values (Length of them).
    const char* Values(std::int32_t row) const { return truths.data() + starts[Index(row)]; }

    // Whether two rows have equal truth values wherever both have one.
    bool Agree(std::int32_t a, std::int32_t b) const
    {
        std::int32_t common = std::min(Length(a), Length(b));
        return std::equal(Values(a), Values(a) + common, Values(b));
    }

private:
    static std::size_t Index(std::int32_t row) { return static_cast<std::size_t>(row); }

    std::vector<std::int32_t> branches;
    std::vector<std::int32_t> starts;  // one more than the rows: the end of the last
    std::vector<char> truths;
    std::int32_t longest = 0;
};

// [SECTION] Counters

// The counters every level of every tree shares: per branch over all the examples of the
// level, and per (predicate, branch) over those whose value is true and those whose value is
// false. A level fills them before it recurses and never reads them afterwards.
struct Counters {
    // Room for branches 0 to max and `predicates` predicates. Branch room starts at 1 and
    // doubles until it exceeds max; neither room ever shrinks.
    void Make_Room(std::int32_t max, std::int32_t predicates)
    {
        bool grow = false;
        if (branch_room <= max) {
            branch_room = std::max<std::int32_t>(branch_room, 1);
            while (branch_room <= max)
                branch_room *= 2;
            grow = true;
        }
        if (predicate_room < predicates) {
            predicate_room = predicates;
            grow = true;
        }
        if (!grow)
            return;
        all.resize(static_cast<std::size_t>(branch_room));
        std::size_t pairs = static_cast<std::size_t>(branch_room) * static_cast<std::size_t>(predicate_room);
        true_counts.resize(pairs);
        false_counts.resize(pairs);
    }
    std::int32_t* True_Of(std::int32_t predicate) { return true_counts.data() + Offset(predicate); }
    std::int32_t* False_Of(std::int32_t predicate) { return false_counts.data() + Offset(predicate); }

    std::vector<std::int32_t> all;

private:
    std::size_t Offset(std::int32_t predicate) const
    {
        return static_cast<std::size_t>(predicate) * static_cast<std::size_t>(branch_room);
    }

    std::int32_t branch_room = 0;
    std::int32_t predicate_room = 0;
    std::vector<std::int32_t> true_counts;
    std::vector<std::int32_t> false_counts;
};

Counters counters;

// [SECTION] Growing the tree

// One tree grown over the rows. `order` holds row numbers; a level works on a range of it
// and splits that range in place into its false part followed by its true part.
class Tree_Grower {
public:
    Tree_Grower(const Example_Rows& rows, std::vector<char>& mask) : rows(rows), mask(mask)
    {
        order.resize(static_cast<std::size_t>(rows.Count()));
        for (std::int32_t row = 0; row < rows.Count(); ++row)
            order[static_cast<std::size_t>(row)] = row;
    }

    Ov_Value Grow() { return Grow(0, rows.Count()); }

private:
    std::int32_t Row_At(std::int32_t position) const { return order[static_cast<std::size_t>(position)]; }
    std::int32_t Predicates() const { return static_cast<std::int32_t>(mask.size()); }

    Ov_Value Grow(std::int32_t first, std::int32_t last)
    {
        std::int32_t max = -1;
        for (std::int32_t p = first; p < last; ++p)
            max = std::max(max, rows.Branch(Row_At(p)));
        counters.Make_Room(max, Predicates());
        std::fill_n(counters.all.begin(), max + 1, 0);
        for (std::int32_t p = first; p < last; ++p)
            ++counters.all[static_cast<std::size_t>(rows.Branch(Row_At(p)))];

        if (std::find(mask.begin(), mask.end(), 1) == mask.end())
            return Ov_Value(max);
        if (std::all_of(counters.all.begin(), counters.all.begin() + std::max(max, 0),
                        [](std::int32_t count) { return count == 0; }))
            return Ov_Value(max);

        std::int32_t best = Best_Predicate(first, last, max);
        mask[static_cast<std::size_t>(best)] = 0;
        std::int32_t middle = Split(first, last, best);
        Ov_Value left = Grow(first, middle);
        Ov_Value right = Grow(middle, last);
        mask[static_cast<std::size_t>(best)] = 1;
        return Ov_Value(Node(best, left, right).To_Wrapper());
    }

    // The predicate of largest gain, the lowest index of equal gains; the first one still
    // open when none has a gain (no example has a value for any).
    std::int32_t Best_Predicate(std::int32_t first, std::int32_t last, std::int32_t max)
    {
        for (std::int32_t i = 0; i < Predicates(); ++i) {
            if (mask[Index(i)]) {
                std::fill_n(counters.True_Of(i), max + 1, 0);
                std::fill_n(counters.False_Of(i), max + 1, 0);
            }
        }
        // One pass over the examples counts every open predicate at once; an example too
        // short to have a value for a predicate is left out of that predicate's counts.
        for (std::int32_t p = first; p < last; ++p) {
            std::int32_t row = Row_At(p);
            std::int32_t branch = rows.Branch(row);
            const char* values = rows.Values(row);
            std::int32_t known = std::min(rows.Length(row), Predicates());
            for (std::int32_t i = 0; i < known; ++i)
                if (mask[Index(i)])
                    ++(values[i] ? counters.True_Of(i) : counters.False_Of(i))[branch];
        }

        // The entropy of all the examples of the level, those too short included.
        double entropy = Branch_Entropy(counters.all.data(), max);
        double best_gain = -1.0;
        std::int32_t best = -1;
        for (std::int32_t i = 0; i < Predicates(); ++i) {
            if (!mask[Index(i)])
                continue;
            const std::int32_t* trues = counters.True_Of(i);
            const std::int32_t* falses = counters.False_Of(i);
            std::int64_t true_total = std::accumulate(trues, trues + max + 1, std::int64_t{0});
            std::int64_t false_total = std::accumulate(falses, falses + max + 1, std::int64_t{0});
            std::int64_t total = true_total + false_total;
            if (total == 0)
                continue;  // no example has a value: no gain to speak of
            double gain = entropy -
                          static_cast<double>(true_total) / static_cast<double>(total) * Branch_Entropy(trues, max) -
                          static_cast<double>(false_total) / static_cast<double>(total) * Branch_Entropy(falses, max);
            if (gain > best_gain) {
                best_gain = gain;
                best = i;
            }
        }
        if (best < 0)
            best = static_cast<std::int32_t>(std::find(mask.begin(), mask.end(), 1) - mask.begin());
        return best;
    }

    // Splits the range by the predicate into its false part followed by its true part, each
    // in the examples' order, and gives where the true part starts. Undecided examples go to
    // an empty side; with both sides taken, each goes to the true side when it agrees with a
    // known false example, else to the false side.
    std::int32_t Split(std::int32_t first, std::int32_t last, std::int32_t best)
    {
        false_side.clear();
        true_side.clear();
        undecided.clear();
        for (std::int32_t p = first; p < last; ++p) {
            std::int32_t row = Row_At(p);
            if (rows.Length(row) <= best)
                undecided.push_back(row);
            else
                (rows.Values(row)[best] ? true_side : false_side).push_back(row);
        }
        if (true_side.empty()) {
            true_side.swap(undecided);
        } else if (false_side.empty()) {
            false_side.swap(undecided);
        } else {
            std::size_t known_false = false_side.size();
            for (std::int32_t row : undecided) {
                bool agrees = std::any_of(false_side.begin(), false_side.begin() + static_cast<std::ptrdiff_t>(known_false),
                                          [&](std::int32_t other) { return rows.Agree(row, other); });
                (agrees ? true_side : false_side).push_back(row);
            }
        }
        auto out = order.begin() + first;
        out = std::copy(false_side.begin(), false_side.end(), out);
        std::copy(true_side.begin(), true_side.end(), out);
        return first + static_cast<std::int32_t>(false_side.size());
    }

    static std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }

    const Example_Rows& rows;
    std::vector<char>& mask;
    std::vector<std::int32_t> order;
    // The sides of the level being split; only used within Split, so one set serves the
    // whole recursion, and it keeps its room from tree to tree.
    static inline std::vector<std::int32_t> false_side;
    static inline std::vector<std::int32_t> true_side;
    static inline std::vector<std::int32_t> undecided;
};

// [SECTION] Entry points

Ov_Value Grown_Tree(const Example_Rows& rows, std::vector<char>& mask)
{
    return Tree_Grower(rows, mask).Grow();
}

}  // namespace

Ov_Value Build_Decision_Tree(const Ov_Value_List& examples, const Ov_Value_List& mask)
{
    Example_Rows rows(examples);
    std::vector<char> open;
    Ov_Value_List walk = mask;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        open.push_back(walk.Get().Is_Valid() ? 1 : 0);
    return Grown_Tree(rows, open);
}

Ov_Value Learn_Decision_Tree(const Ov_Value_List& examples)
{
    Example_Rows rows(examples);
    std::vector<char> open(static_cast<std::size_t>(rows.Longest()), 1);
    return Grown_Tree(rows, open);
}
