// bench-links: orvane_objects
// Saving and loading a document of N objects with 5 slots each (three ints, a string and a
// reference to the object saved before, written as an R line), for N = 1,000, 10,000 and
// 100,000. Reports the document's bytes per second and objects per second; the time per
// object stays flat as N grows when saving and loading are linear.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "objects/Ov_Basic_Savers.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"

namespace {

struct Document_Setting {
    Ov_Load_Save_Context context;
    Ov_Object prototype;
    std::vector<Ov_Slot_Key> keys;

    Document_Setting()
    {
        Ov_Register_Object_Slot_Keys();
        Ov_Start_Object_System();
        Ov_Add_Basic_Savers_And_Loaders(context);
        for (const char* name : {"BENCH_LEFT", "BENCH_TOP", "BENCH_WIDTH", "BENCH_LABEL", "BENCH_PREVIOUS"})
            keys.push_back(Ov_Register_Slot_Name(name));
        prototype = ROOT.Create("BENCH_BOX");
        Ov_Value_List slots = Ov_Value_List::New_Empty_List();
        for (Ov_Slot_Key key : keys) {
            slots.Add(int{key});
            prototype.Add(key, 0);
        }
        prototype.Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
        prototype.Add(SLOTS_TO_SAVE, slots.To_Wrapper());
        context.Add_Prototype("BENCH_BOX", prototype.To_Wrapper());
    }

    std::vector<Ov_Object> Objects(int count)
    {
        std::vector<Ov_Object> objects;
        for (int i = 0; i < count; ++i) {
            Ov_Object object = prototype.Create();
            object.Set(keys[0], i).Set(keys[1], 2 * i).Set(keys[2], 100);
            object.Set(keys[3], "a label of some length");
            if (i > 0)
                object.Set(keys[4], objects.back());
            objects.push_back(object);
        }
        return objects;
    }

    std::string Saved(const std::vector<Ov_Object>& objects)
    {
        context.Forget_Items();
        std::ostringstream out;
        for (const Ov_Object& object : objects)
            context.Save(out, Ov_Value(object.To_Wrapper()));
        return out.str();
    }
};

Document_Setting& Setting()
{
    static Document_Setting setting;
    return setting;
}

void Destroy_All(std::vector<Ov_Object>& objects)
{
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        it->Destroy();
    objects.clear();
}

void Report(benchmark::State& state, std::size_t document_bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document_bytes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = static_cast<double>(document_bytes);
}

void Save_Document(benchmark::State& state)
{
    Document_Setting& setting = Setting();
    std::vector<Ov_Object> objects = setting.Objects(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = setting.Saved(objects);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    Report(state, bytes);
    setting.context.Forget_Items();
    Destroy_All(objects);
}
BENCHMARK(Save_Document)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void Load_Document(benchmark::State& state)
{
    Document_Setting& setting = Setting();
    std::vector<Ov_Object> originals = setting.Objects(static_cast<int>(state.range(0)));
    const std::string text = setting.Saved(originals);
    setting.context.Forget_Items();
    Destroy_All(originals);
    for (auto _ : state) {
        setting.context.Forget_Items();
        std::istringstream in(text);
        std::vector<Ov_Object> loaded;
        loaded.reserve(static_cast<std::size_t>(state.range(0)));
        for (std::int64_t i = 0; i < state.range(0); ++i)
            loaded.push_back(setting.context.Load(in));
        if (in.fail())
            state.SkipWithError("the document did not load");
        state.PauseTiming();
        setting.context.Forget_Items();
        Destroy_All(loaded);
        state.ResumeTiming();
    }
    Report(state, text.size());
}
BENCHMARK(Load_Document)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
