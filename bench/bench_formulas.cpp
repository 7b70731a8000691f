// bench-links: orvane_objects
// Formulas in the shapes by which one-way dataflow systems are compared: a deep chain, a
// broad fan-out, a diamond, a triangle (a chain whose nodes also read its head), a mux (many
// slots combined into one formula read by many), and one formula reading one slot many
// times. Each iteration is one update and the reads that follow it; every node is a slot
// of an object of its own, computed by a formula that finds the objects it reads through
// slots, as the toolkit's layout formulas do. The objects go with their last handles.
//
// The shapes and sizes are those the signal libraries are measured on by
// ../shared/peers (scripts/bench-peers prints the ratios): each iteration sets the source,
// reads every output and checks the value read. Each benchmark also reports the heap and
// pool allocations per update-and-read after warm-up, which should both be zero.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Counting_Allocation.h"

#include "objects/Ov_Fixed_Size_Pool.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace {

const Ov_Slot_Key VALUE = Ov_Register_Slot_Name("BENCH_VALUE");
const Ov_Slot_Key PREVIOUS = Ov_Register_Slot_Name("BENCH_PREVIOUS");
const Ov_Slot_Key HEAD = Ov_Register_Slot_Name("BENCH_HEAD");
const Ov_Slot_Key INDEX = Ov_Register_Slot_Name("BENCH_INDEX");

int Value_Of(const Ov_Object& object, Ov_Slot_Key key)
{
    return static_cast<int>(object.Get_Object(key).Get(VALUE));
}

// The previous node's value plus one.
const Ov_Formula next_formula([](Ov_Object& self) { return Value_Of(self, PREVIOUS) + 1; }, "bench_next");
// The previous node's value plus the head's.
const Ov_Formula triangle_formula([](Ov_Object& self) { return Value_Of(self, PREVIOUS) + Value_Of(self, HEAD); },
                                  "bench_triangle");
// The head's value plus the node's index.
const Ov_Formula offset_formula([](Ov_Object& self) { return Value_Of(self, HEAD) + static_cast<int>(self.Get(INDEX)); },
                                "bench_offset");

// The nodes a joining formula reads, set up by each benchmark before it runs.
std::vector<Ov_Object> joined;

const Ov_Formula sum_formula([](Ov_Object&) {
    int sum = 0;
    for (const Ov_Object& node : joined)
        sum += static_cast<int>(node.Get(VALUE));
    return sum;
}, "bench_sum");

const Ov_Formula repeated_formula([](Ov_Object& self) {
    Ov_Object head = self.Get_Object(HEAD);
    int sum = 0;
    for (int i = 0; i < 1000; ++i)
        sum += static_cast<int>(head.Get(VALUE));
    return sum;
}, "bench_repeated");

Ov_Object New_Head()
{
    Ov_Start_Object_System();
    Ov_Object head = ROOT.Create();
    head.Add(VALUE, 0);
    return head;
}

// A node computing `formula`, reading the head and the node before it.
Ov_Object New_Node(const Ov_Formula& formula, const Ov_Object& head, const Ov_Object& previous, int index)
{
    Ov_Object node = ROOT.Create();
    node.Add(HEAD, head).Add(PREVIOUS, previous).Add(INDEX, index).Add(VALUE, formula);
    return node;
}

// Runs `step` (one update and its reads, given the iteration's number; false when a value
// read was wrong) a few times to warm up, then once per iteration, and reports the heap
// and pool allocations per iteration.
template <typename Step>
void Measure(benchmark::State& state, Step step)
{
    int i = 0;
    for (int warm = 0; warm < 10; ++warm)
        step(++i);
    std::uint64_t heap_before = ov_test::allocations;
    std::uint64_t pool_before = Ov_Fixed_Size_Pool::Allocations_So_Far();
    for (auto _ : state) {
        if (!step(++i)) {
            state.SkipWithError("a formula gave a wrong value");
            break;
        }
    }
    state.counters["heap_allocs"] =
        benchmark::Counter(double(ov_test::allocations - heap_before), benchmark::Counter::kAvgIterations);
    state.counters["pool_allocs"] = benchmark::Counter(
        double(Ov_Fixed_Size_Pool::Allocations_So_Far() - pool_before), benchmark::Counter::kAvgIterations);
}

int Read(const Ov_Object& node)
{
    return static_cast<int>(node.Get(VALUE));
}

void Deep(benchmark::State& state)
{
    Ov_Object head = New_Head();
    std::vector<Ov_Object> chain{head};
    for (int i = 0; i < 1000; ++i)
        chain.push_back(New_Node(next_formula, head, chain.back(), i));
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        return Read(chain.back()) == i + 1000;
    });
}
BENCHMARK(Deep);

void Broad(benchmark::State& state)
{
    Ov_Object head = New_Head();
    std::vector<Ov_Object> nodes;
    for (int i = 0; i < 1000; ++i)
        nodes.push_back(New_Node(offset_formula, head, head, i));
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        long sum = 0;
        for (const Ov_Object& node : nodes)
            sum += Read(node);
        return sum == 1000L * i + 499500;
    });
}
BENCHMARK(Broad);

void Diamond(benchmark::State& state)
{
    Ov_Object head = New_Head();
    joined.clear();
    for (int i = 0; i < 1000; ++i)
        joined.push_back(New_Node(offset_formula, head, head, i));
    Ov_Object sink = New_Node(sum_formula, head, head, 0);
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        return Read(sink) == 1000 * i + 499500;
    });
    joined.clear();
}
BENCHMARK(Diamond);

void Triangle(benchmark::State& state)
{
    Ov_Object head = New_Head();
    std::vector<Ov_Object> chain{head};
    for (int i = 0; i < 100; ++i)
        chain.push_back(New_Node(triangle_formula, head, chain.back(), i));
    // Node k holds (k + 1) times the head's value.
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        return Read(chain.back()) == 101 * i;
    });
}
BENCHMARK(Triangle);

void Mux(benchmark::State& state)
{
    Ov_Object dummy = New_Head();
    joined.clear();
    for (int i = 0; i < 100; ++i)
        joined.push_back(New_Head());
    Ov_Object mux = New_Node(sum_formula, dummy, dummy, 0);
    std::vector<Ov_Object> outputs;
    for (int i = 0; i < 100; ++i)
        outputs.push_back(New_Node(offset_formula, mux, mux, i));
    std::vector<long> inputs(100, 0);
    long total = 0;
    Measure(state, [&](int i) {
        std::size_t changed = static_cast<std::size_t>(i % 100);
        joined[changed].Set(VALUE, i);
        total += i - inputs[changed];
        inputs[changed] = i;
        long sum = 0;
        for (const Ov_Object& output : outputs)
            sum += Read(output);
        return sum == 100 * total + 4950;
    });
    joined.clear();
}
BENCHMARK(Mux);

void Repeated_Reads(benchmark::State& state)
{
    Ov_Object head = New_Head();
    Ov_Object node = New_Node(repeated_formula, head, head, 0);
    Measure(state, [&](int i) {
        head.Set(VALUE, i);
        return Read(node) == 1000 * i;
    });
}
BENCHMARK(Repeated_Reads);

}  // namespace
