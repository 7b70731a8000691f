#include "behaviour_data/Example_Rows.h"

#include <algorithm>
#include <utility>

void Example_Rows::Read(const Ov_Value_List& examples)
{
    rows.clear();
    truths.clear();
    live_truths = 0;
    rows.reserve(static_cast<std::size_t>(examples.Length()));
    // The list is walked through its data, without handles: taking and dropping references
    // would write to every example the walk passes.
    const Ov_Value_List::Node* item = examples.Get_Data() ? examples.Get_Data()->Items().First() : nullptr;
    for (; item; item = item->next) {
        const Example_Data* example = Example_Data::Data_Of(item->item.Payload_Wrapper());
        if (!example && item->item.Get_Payload())
            Example::Report_Wrong_Value(item->item);
        rows.push_back(Appended_Row(example));
    }
}

void Example_Rows::Append(const Example& example)
{
    rows.push_back(Appended_Row(example.Get_Data()));
}

void Example_Rows::Replace(std::int32_t row, const Example& example)
{
    live_truths -= static_cast<std::size_t>(Length(row));
    rows[Index(row)] = Appended_Row(example.Get_Data());
    // Replaced values are dropped once they outnumber the live ones, so the copying is paid
    // for by the replacements since the last time.
    if (truths.size() - live_truths > live_truths)
        Compact();
}

bool Example_Rows::Agree(std::int32_t a, std::int32_t b) const
{
    std::int32_t common = std::min(Length(a), Length(b));
    return std::equal(Values(a), Values(a) + common, Values(b));
}

Example_Rows::Row Example_Rows::Appended_Row(const Example_Data* example)
{
    Row row{-1, 0, static_cast<std::int32_t>(truths.size())};
    if (example) {
        row.branch = example->branch;
        row.length = example->Append_Truths(truths);
    }
    live_truths += static_cast<std::size_t>(row.length);
    return row;
}

void Example_Rows::Compact()
{
    std::vector<char> kept;
    kept.reserve(live_truths);
    for (Row& row : rows) {
        const char* values = truths.data() + row.start;
        row.start = static_cast<std::int32_t>(kept.size());
        kept.insert(kept.end(), values, values + row.length);
    }
    truths = std::move(kept);
}
