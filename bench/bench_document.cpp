// bench-links: orvane_objects
// Saving and loading a document of N objects with 5 slots each (three ints, a string and a
// reference to the object saved before, written as an R line), for N = 1,000, 10,000 and
// 100,000 (and loading up to 300,000). Reports the document's bytes per second and objects
// per second; the time per object stays flat as N grows when saving and loading are linear.
//
// Beside them, a plain reader and writer of the same text, written here without the object
// system as a program would write them for this one kind of record (lines read from the
// same kind of stream, numbers converted with std::from_chars, records in a vector): the
// speed the document text allows.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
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

// A stream reading the document's text where it lies, as a file stream reads its buffer.
// An istringstream would copy the text for every load (46 MB at 300,000 objects), and where
// the C library finds room for that copy decided how many new pages each load took from the
// system, which cost more than the load itself.
class Text_Reader {
public:
    explicit Text_Reader(const std::string& text) : buffer(text), stream(&buffer) {}
    std::istream& Stream() { return stream; }

private:
    struct Buffer : std::streambuf {
        explicit Buffer(const std::string& text)
        {
            char* begin = const_cast<char*>(text.data());  // only read: no put area is set
            setg(begin, begin, begin + text.size());
        }
    };
    Buffer buffer;
    std::istream stream;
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
        Text_Reader reader(text);
        std::istream& in = reader.Stream();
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
BENCHMARK(Load_Document)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

// [SECTION] The plain reader and writer

// One saved object: its five slots, the previous object as an index (-1 for none).
struct Plain_Box {
    long left = 0, top = 0, width = 0;
    std::string label;
    std::int64_t previous = -1;
};

// Reads the document into records. Every item numbered by a D line goes into a table, so
// that an R line finds it: an int's value, a string's or an object's index.
class Plain_Reader {
public:
    explicit Plain_Reader(std::istream& in) : in(in) {}

    // Reads one item; false at the end or on anything this reader does not know.
    bool Read_Item(std::int64_t& item)
    {
        if (!std::getline(in, line) || line.empty())
            return false;
        referred = line[0] == 'R';
        switch (line[0]) {
        case 'N': item = -1; return true;
        case 'P': item = -1; return line == "PBENCH_BOX";
        case 'R': {
            std::size_t index = 0;
            if (!Number(std::string_view(line).substr(1), index) || index >= items.size())
                return false;
            item = items[index];
            return true;
        }
        case 'D': break;
        default: return false;
        }
        std::size_t index = 0;
        if (!Number(std::string_view(line).substr(1), index) || index != items.size())
            return false;
        items.push_back(-1);
        if (!std::getline(in, line))
            return false;
        if (line == "Ov_INT") {
            long number = 0;
            if (!std::getline(in, line) || !Number(line, number))
                return false;
            item = number;
        } else if (line == "Ov_STRING") {
            std::size_t length = 0;
            if (!std::getline(in, line) || !Number(line, length))
                return false;
            std::string text(length, '\0');
            if (!in.read(text.data(), std::streamsize(length)) || in.get() != '\n')
                return false;
            item = std::int64_t(strings.size());
            strings.push_back(std::move(text));
        } else if (line == "Ov_STANDARD_SAVE") {
            Plain_Box box;
            std::int64_t prototype = 0, label = 0;
            if (!Read_Item(prototype) || !Read_Item(box.left) || !Read_Item(box.top) || !Read_Item(box.width) ||
                !Read_Item(label) || !Read_Item(box.previous))
                return false;
            if (!referred)
                box.previous = -1;  // the prototype's 0: no previous object
            box.label = strings[std::size_t(label)];
            item = std::int64_t(boxes.size());
            boxes.push_back(std::move(box));
        } else {
            return false;
        }
        items[index] = item;
        return true;
    }

    std::vector<Plain_Box> boxes;

private:
    template <typename Number_Type>
    static bool Number(std::string_view text, Number_Type& number)
    {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size();
    }

    std::istream& in;
    std::string line;
    bool referred = false;  // the item just read was an R line
    std::vector<std::int64_t> items;
    std::vector<std::string> strings;
};

// Writes the records as the document's saver does: the same lines, byte for byte.
void Plain_Write(std::ostream& out, const std::vector<Plain_Box>& boxes)
{
    std::vector<std::int64_t> object_items;
    object_items.reserve(boxes.size());
    std::int64_t next = 0;
    for (const Plain_Box& box : boxes) {
        object_items.push_back(next);
        out << 'D' << next++ << "\nOv_STANDARD_SAVE\nPBENCH_BOX\n";
        for (long number : {box.left, box.top, box.width})
            out << 'D' << next++ << "\nOv_INT\n" << number << '\n';
        out << 'D' << next++ << "\nOv_STRING\n" << box.label.size() << '\n' << box.label << '\n';
        if (box.previous < 0)
            out << 'D' << next++ << "\nOv_INT\n0\n";
        else
            out << 'R' << object_items[std::size_t(box.previous)] << '\n';
    }
}

// The text the object system saves for that many objects.
std::string Saved_Text(int count)
{
    Document_Setting& setting = Setting();
    std::vector<Ov_Object> objects = setting.Objects(count);
    std::string text = setting.Saved(objects);
    setting.context.Forget_Items();
    Destroy_All(objects);
    return text;
}

void Plain_Load_Document(benchmark::State& state)
{
    const std::string text = Saved_Text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Text_Reader text_reader(text);
        Plain_Reader reader(text_reader.Stream());
        reader.boxes.reserve(static_cast<std::size_t>(state.range(0)));
        std::int64_t item = 0;
        for (std::int64_t i = 0; i < state.range(0); ++i)
            if (!reader.Read_Item(item))
                break;
        if (reader.boxes.size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the plain reader failed");
            break;
        }
        benchmark::DoNotOptimize(reader.boxes.data());
    }
    Report(state, text.size());
}
BENCHMARK(Plain_Load_Document)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

void Plain_Save_Document(benchmark::State& state)
{
    const std::string saved = Saved_Text(static_cast<int>(state.range(0)));
    std::istringstream in(saved);
    Plain_Reader reader(in);
    std::int64_t item = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        reader.Read_Item(item);
    std::string text;
    for (auto _ : state) {
        std::ostringstream out;
        Plain_Write(out, reader.boxes);
        text = out.str();
        benchmark::DoNotOptimize(text.data());
    }
    if (text != saved)
        state.SkipWithError("the plain writer wrote another text");
    Report(state, text.size());
}
BENCHMARK(Plain_Save_Document)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
