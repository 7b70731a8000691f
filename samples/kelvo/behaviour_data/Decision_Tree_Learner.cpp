#include "behaviour_data/Decision_Tree_Learner.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <numeric>
#include <utility>
#include <vector>

#include "behaviour_data/Example_Rows.h"
#include "behaviour_data/Node.h"

// Index of sections:
//   [SECTION] The rows a tree takes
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

// [SECTION] The rows a tree takes

// The rows of the last list read, to be taken by the next (a learner within a learner would
// find none and make its own). They keep their room from tree to tree: at 10,000 examples of
// 20 predicates they outgrow what the allocator hands out from its heap, and the fresh pages
// each tree then took cost four times the reading of the examples.
Example_Rows spare_rows;

// The rows of a list, read into the spare rows while it lives.
class Read_Rows {
public:
    explicit Read_Rows(const Ov_Value_List& examples) : rows(std::move(spare_rows))
    {
        spare_rows = Example_Rows{};
        rows.Read(examples);
    }
    ~Read_Rows() { spare_rows = std::move(rows); }
    Read_Rows(const Read_Rows&) = delete;
    Read_Rows& operator=(const Read_Rows&) = delete;

    const Example_Rows& Get() const { return rows; }

private:
    Example_Rows rows;
};

// The rows the learner takes, in order: those whose branch is from 0 to the largest it takes.
// Writes one "** Error **" line when some are left out.
struct Taken_Rows {
    explicit Taken_Rows(const Example_Rows& rows)
    {
        std::int32_t strays = 0;
        order.reserve(static_cast<std::size_t>(rows.Count()));
        for (std::int32_t row = 0; row < rows.Count(); ++row) {
            std::int32_t branch = rows.Branch(row);
            if (branch < 0 || branch > Largest_Learnt_Branch) {
                ++strays;
                continue;
            }
            order.push_back(row);
            longest = std::max(longest, rows.Length(row));
        }
        if (strays > 0)
            std::cout << "** Error ** " << strays << " example(s) with a branch outside 0 to " << Largest_Learnt_Branch
                      << " left out of the decision tree" << std::endl;
    }

    std::vector<std::int32_t> order;  // row numbers
    std::int32_t longest = 0;         // the most truth values of a taken row
};

// [SECTION] Counters

// The counters every level of every tree shares: per branch over all the examples of the
// level, and per (predicate, branch, truth) over those that have a value for the predicate.
// A level fills them before it recurses and never reads them afterwards.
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
        trues.resize(static_cast<std::size_t>(branch_room));
        falses.resize(static_cast<std::size_t>(branch_room));
        by_truth.resize(static_cast<std::size_t>(predicate_room) * static_cast<std::size_t>(Stride()));
    }

    // The counters of one predicate: entry 2 b + 1 counts the examples of branch b whose
    // value is true, entry 2 b those whose value is false. Interleaved, so that counting an
    // example is one add at an index its value gives, with no branch on the value.
    std::int32_t* By_Truth_Of(std::int32_t predicate)
    {
        return by_truth.data() + static_cast<std::size_t>(predicate) * static_cast<std::size_t>(Stride());
    }

    // Copies one predicate's counters for branches 0 to max into trues and falses.
    void Separate(std::int32_t predicate, std::int32_t max)
    {
        const std::int32_t* counts = By_Truth_Of(predicate);
        for (std::int32_t b = 0; b <= max; ++b) {
            falses[static_cast<std::size_t>(b)] = counts[2 * b];
            trues[static_cast<std::size_t>(b)] = counts[2 * b + 1];
        }
    }

    std::vector<std::int32_t> all;
    std::vector<std::int32_t> trues;
    std::vector<std::int32_t> falses;

private:
    std::int32_t Stride() const { return 2 * branch_room; }

    std::int32_t branch_room = 0;
    std::int32_t predicate_room = 0;
    std::vector<std::int32_t> by_truth;
};

Counters counters;

// [SECTION] Growing the tree

// One tree grown over the rows. `order` holds row numbers; a level works on a range of it
// and splits that range in place into its false part followed by its true part.
class Tree_Grower {
public:
    Tree_Grower(const Example_Rows& rows, std::vector<std::int32_t> order, std::vector<char>& mask)
        : rows(rows), mask(mask), order(std::move(order))
    {
    }

    Ov_Value Grow() { return Grow(0, static_cast<std::int32_t>(order.size())); }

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
        // Every predicate is counted, open or not, which keeps the pass free of tests; only
        // the open ones are read.
        for (std::int32_t i = 0; i < Predicates(); ++i)
            std::fill_n(counters.By_Truth_Of(i), 2 * (max + 1), 0);
        // One pass over the examples counts every predicate at once; an example too short to
        // have a value for a predicate is left out of that predicate's counts.
        for (std::int32_t p = first; p < last; ++p) {
            std::int32_t row = Row_At(p);
            std::int32_t slot = 2 * rows.Branch(row);
            const char* values = rows.Values(row);
            std::int32_t known = std::min(rows.Length(row), Predicates());
            for (std::int32_t i = 0; i < known; ++i)
                ++counters.By_Truth_Of(i)[slot + values[i]];
        }

        // The entropy of all the examples of the level, those too short included.
        double entropy = Branch_Entropy(counters.all.data(), max);
        double best_gain = -1.0;
        std::int32_t best = -1;
        for (std::int32_t i = 0; i < Predicates(); ++i) {
            if (!mask[Index(i)])
                continue;
            counters.Separate(i, max);
            const std::int32_t* trues = counters.trues.data();
            const std::int32_t* falses = counters.falses.data();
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

Ov_Value Grown_Tree(const Example_Rows& rows, std::vector<std::int32_t> order, std::vector<char>& mask)
{
    return Tree_Grower(rows, std::move(order), mask).Grow();
}

}  // namespace

Ov_Value Build_Decision_Tree(const Ov_Value_List& examples, const Ov_Value_List& mask)
{
    Read_Rows rows(examples);
    Taken_Rows taken(rows.Get());
    std::vector<char> open;
    Ov_Value_List walk = mask;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        open.push_back(walk.Get().Is_Valid() ? 1 : 0);
    return Grown_Tree(rows.Get(), std::move(taken.order), open);
}

Ov_Value Learn_Decision_Tree(const Example_Rows& rows)
{
    Taken_Rows taken(rows);
    std::vector<char> open(static_cast<std::size_t>(taken.longest), 1);
    return Grown_Tree(rows, std::move(taken.order), open);
}

Ov_Value Learn_Decision_Tree(const Ov_Value_List& examples)
{
    Read_Rows rows(examples);
    return Learn_Decision_Tree(rows.Get());
}
