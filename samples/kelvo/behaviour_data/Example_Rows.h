#pragma once

// Example_Rows: examples laid out for the learner, one row per example in the order of their
// list: the example's branch and its truth values, one char (0 or 1) each. The learner counts
// every example at every level of a tree; read through the list, each example costs a list
// node, its record and its values, far apart in memory and reached one after the other, where
// rows cost a few lines that lie together.
//
// The Examples of a decision keep rows beside their list and change them with it, so that the
// tree grown after each answer reads the examples from here; rows can also be read from any
// list in one pass.

#include <cstdint>
#include <vector>

#include "behaviour_data/Example.h"
#include "objects/Ov_Value_List.h"

class Example_Rows {
public:
    // Reads every item of the list, in place of what the rows held: an example's row has its
    // branch, in the learner's range or not; an item without data is a row of branch -1 and
    // no values. An item that is no example ends the program (misuse by the program's code).
    void Read(const Ov_Value_List& examples);
    // Appends the example's row (branch -1 and no values for an empty example).
    void Append(const Example& example);
    // Makes the row (0 to Count() - 1) the example's.
    void Replace(std::int32_t row, const Example& example);

    std::int32_t Count() const { return static_cast<std::int32_t>(rows.size()); }
    std::int32_t Branch(std::int32_t row) const { return rows[Index(row)].branch; }
    std::int32_t Length(std::int32_t row) const { return rows[Index(row)].length; }
    // The row's truth values (Length of them).
    const char* Values(std::int32_t row) const { return truths.data() + rows[Index(row)].start; }

    // Whether two rows have equal truth values wherever both have one.
    bool Agree(std::int32_t a, std::int32_t b) const;

private:
    struct Row {
        std::int32_t branch;
        std::int32_t length;
        std::int32_t start;  // of the values in `truths`
    };

    static std::size_t Index(std::int32_t row) { return static_cast<std::size_t>(row); }
    // The row of the example's data (none: an empty example), its values appended to `truths`.
    Row Appended_Row(const Example_Data* example);
    // Drops the values no row points at any more, keeping the rows' order.
    void Compact();

    std::vector<Row> rows;
    // The values of the rows; a replaced row's old values stay until Compact.
    std::vector<char> truths;
    std::size_t live_truths = 0;  // how many of `truths` some row points at
};
