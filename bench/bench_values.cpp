// bench-links: orvane_objects
// The costs the whole toolkit pays on every slot read and write: copying values, comparing
// them strictly, and finding things by their debugging names among thousands that share
// their endings.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Registered_Type.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value.h"

namespace {

void Copy_Number_Value(benchmark::State& state)
{
    Ov_Value value(42);
    for (auto _ : state) {
        Ov_Value copy = value;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(Copy_Number_Value);

void Copy_String_Value(benchmark::State& state)
{
    Ov_Value value("shared text");
    for (auto _ : state) {
        Ov_Value copy = value;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(Copy_String_Value);

void Strict_Inequality_Of_Numbers(benchmark::State& state)
{
    Ov_Value left(42), right(43);
    for (auto _ : state)
        benchmark::DoNotOptimize(left != right);
}
BENCHMARK(Strict_Inequality_Of_Numbers);

class Named : public Ov_Registered_Type {
public:
    Ov_ID_Tag Get_Tag() const override { return Ov_METHOD_CLASS; }
};

// As many names as the program registers at start-up, most ending alike.
void Find_Among_Many_Method_Names(benchmark::State& state)
{
    static std::vector<std::string> names;
    static std::vector<Named> items(4000);
    if (names.empty()) {
        for (std::size_t i = 0; i < items.size(); ++i)
            names.push_back("procedure_" + std::to_string(i) + "_Method");
        for (std::size_t i = 0; i < items.size(); ++i)
            Ov_Set_Debug_Name(&items[i], names[i].c_str());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ov_Item_With_Debug_Name(names[next].c_str()));
        next = (next + 1) % names.size();
    }
}
BENCHMARK(Find_Among_Many_Method_Names);

}  // namespace
