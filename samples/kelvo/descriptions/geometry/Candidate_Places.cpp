/*
 * Narrows a list of candidates to those whose bounding boxes meet a given location, using a
 * uniform grid when there are enough boxes. The constructor sorts candidates into boxed, unboxed
 * and unplaced ones, and Find_Touching then reads either the grid cells under the question or all
 * the boxes. Both routes apply the same exact box test, so the grid affects speed and not the
 * answer. The function at the end keeps finished indexes and single places in the current memory,
 * keyed by object records and reading marks, and calls `locate` only for places not yet known
 * there.
 */
#include "descriptions/geometry/Candidate_Places.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "descriptions/Outermost_Memory_internal.h"
#include "descriptions/geometry/Location_Points.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

// Numbers beyond this size are kept out of the boxes, so that no difference or sum the
// location tests make of a boxed shape's numbers can wrap.
constexpr std::int64_t Largest_Boxed = std::int64_t{1} << 30;

// Fewer boxes than this are simply scanned.
constexpr std::size_t Boxes_For_A_Grid = 16;
// A box over more cells than this is kept apart, and a question over more cells than this
// scans every box.
constexpr std::int64_t Most_Cells = 16;

bool Boxable(std::int64_t number)
{
    return number >= -Largest_Boxed && number <= Largest_Boxed;
}

// The closed box of the shape, false when it has none (see the header).
bool Box_Of(const Location_Shape& shape, std::int64_t& left, std::int64_t& top, std::int64_t& right,
            std::int64_t& bottom)
{
    // The four numbers are two end points for a line, but left, top, width and height otherwise.
    // So 10, 5, 2, 8 gives the box 2, 5 to 10, 8 as a line and 10, 5 to 12, 13 as a rectangle.
    const auto& [n1, n2, n3, n4] = shape.n;
    if (shape.as_line) {
        left = std::min(n1, n3);
        top = std::min(n2, n4);
        right = std::max(n1, n3);
        bottom = std::max(n2, n4);
    } else {
        if (n3 < 0 || n4 < 0)
            return false;
        left = n1;
        top = n2;
        // Widened before adding, so the check below sees the true sum and not a wrapped one.
        right = std::int64_t{n1} + n3;
        bottom = std::int64_t{n2} + n4;
    }
    // The outputs may already be written when this is false; callers must then ignore them.
    return Boxable(left) && Boxable(top) && Boxable(right) && Boxable(bottom);
}

std::int64_t Floor_Divided(std::int64_t number, std::int64_t by)
{
    // C++ division rounds toward zero, which would put a box just left of the grid into column 0.
    // For -3 by 10 the quotient is 0 with a remainder, so the result is -1; -20 by 10 has no
    // remainder and stays -2. The divisor must be positive.
    std::int64_t quotient = number / by;
    return (number % by != 0 && number < 0) ? quotient - 1 : quotient;
}

}  // namespace

// [SECTION] The index of one list

Candidate_Places::Candidate_Places(std::vector<Placed> candidates) : placed(std::move(candidates))
{
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Ov_Inter_Location& location = placed[i].location;
        // A candidate without a place enters neither list, so it is never offered, yet it stays in
        // `placed` and the later positions still match the list order.
        if (!location.Is_Valid())
            continue;
        Box box{};
        box.frame = location.Get_Ref_Obj().Get_Data();
        // The index of a box and the position of its candidate differ once a candidate is left
        // out: if candidate 0 has no place, candidate 1 becomes box 0 with position 1.
        box.position = static_cast<std::int32_t>(i);
        if (Box_Of(Location_Shape::Of(location), box.left, box.top, box.right, box.bottom))
            boxes.push_back(box);
        else
            without_box.push_back(box.position);
    }
    // The cells stay empty, which tells Find_Touching to scan. It also ensures that boxes[0]
    // exists below.
    if (boxes.size() < Boxes_For_A_Grid)
        return;
    // Cells about the size of a typical candidate, made larger until they are not many more
    // than the boxes.
    std::vector<std::int64_t> sides;
    std::int64_t left = boxes[0].left, top = boxes[0].top, right = boxes[0].right, bottom = boxes[0].bottom;
    for (const Box& box : boxes) {
        sides.push_back(std::max(box.right - box.left, box.bottom - box.top));
        left = std::min(left, box.left);
        top = std::min(top, box.top);
        right = std::max(right, box.right);
        bottom = std::max(bottom, box.bottom);
    }
    // Finds the median side without a full sort; a few huge candidates hardly move it, as they
    // would an average.
    std::nth_element(sides.begin(), sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2), sides.end());
    // Points have side 0, and the cell size is a divisor, so it is at least 1.
    cell = std::max<std::int64_t>(1, sides[sides.size() / 2]);
    origin_x = left;
    origin_y = top;
    std::int64_t most = 4 * static_cast<std::int64_t>(boxes.size()) + 16;
    // Ends at the latest when one cell covers everything. With 16 boxes the limit is 80 cells: for
    // an extent of 1000 by 1000 and a side of 10, the grid shrinks from 101 by 101 until cells of
    // 160 give 7 by 7, or 49. The bound on boxed numbers keeps the product within 64 bits.
    while (true) {
        columns = (right - left) / cell + 1;
        rows = (bottom - top) / cell + 1;
        if (columns * rows <= most)
            break;
        cell *= 2;
    }
    cells.resize(static_cast<std::size_t>(columns * rows));
    for (std::size_t box = 0; box < boxes.size(); ++box)
        Add_Box_To_Cells(static_cast<std::int32_t>(box));
}

// Clamps the box's cell range to the grid and returns false when nothing is left. With 5 columns
// of size 10 from origin 0, a box from 42 to 77 gets column 4 alone, while one from 60 to 77 gets
// first 6 and last 4, an empty range.
bool Candidate_Places::Cells_Of(const Box& box, std::int64_t& first_column, std::int64_t& first_row,
                                std::int64_t& last_column, std::int64_t& last_row) const
{
    first_column = std::max<std::int64_t>(0, Floor_Divided(box.left - origin_x, cell));
    first_row = std::max<std::int64_t>(0, Floor_Divided(box.top - origin_y, cell));
    last_column = std::min(columns - 1, Floor_Divided(box.right - origin_x, cell));
    last_row = std::min(rows - 1, Floor_Divided(box.bottom - origin_y, cell));
    return first_column <= last_column && first_row <= last_row;
}

void Candidate_Places::Add_Box_To_Cells(std::int32_t box)
{
    std::int64_t first_column, first_row, last_column, last_row;
    // The result can be ignored: the grid was sized to enclose these boxes, so the range is never
    // empty.
    Cells_Of(boxes[static_cast<std::size_t>(box)], first_column, first_row, last_column, last_row);
    // A box over 4 by 4 cells still goes into the cells; one over 5 by 4 is kept in `spread`,
    // which is looked through for each question answered from the grid.
    if ((last_column - first_column + 1) * (last_row - first_row + 1) > Most_Cells) {
        spread.push_back(box);
        return;
    }
    for (std::int64_t row = first_row; row <= last_row; ++row)
        for (std::int64_t column = first_column; column <= last_column; ++column)
            cells[static_cast<std::size_t>(row * columns + column)].push_back(box);
}

void Candidate_Places::Find_Touching(const Ov_Inter_Location& location, std::vector<std::int32_t>& positions) const
{
    positions.clear();
    if (!location.Is_Valid())
        return;
    Box query{};
    query.frame = location.Get_Ref_Obj().Get_Data();
    // Without a box the query's sides mean nothing, and `offer` then compares only the frame.
    bool boxed = Box_Of(Location_Shape::Of(location), query.left, query.top, query.right, query.bottom);
    auto offer = [&](std::int32_t index) {
        const Box& box = boxes[static_cast<std::size_t>(index)];
        // The grid mixes candidates of different reference objects, so the frame must match as
        // well. The comparisons include equality: boxes from 0 to 10 and from 10 to 20 meet.
        if (box.frame == query.frame && (!boxed || (box.left <= query.right && box.right >= query.left &&
                                                    box.top <= query.bottom && box.bottom >= query.top)))
            positions.push_back(box.position);
    };
    std::int64_t first_column = 0, first_row = 0, last_column = -1, last_row = -1;
    bool in_cells = boxed && !cells.empty();
    // When the query lies outside the grid, Cells_Of is false and in_cells stays true; the empty
    // range then visits no cell.
    if (in_cells && Cells_Of(query, first_column, first_row, last_column, last_row) &&
        (last_column - first_column + 1) * (last_row - first_row + 1) > Most_Cells)
        in_cells = false;
    if (in_cells) {
        for (std::int64_t row = first_row; row <= last_row; ++row)
            for (std::int64_t column = first_column; column <= last_column; ++column)
                for (std::int32_t index : cells[static_cast<std::size_t>(row * columns + column)])
                    offer(index);
        for (std::int32_t index : spread)
            offer(index);
    } else {
        for (std::size_t index = 0; index < boxes.size(); ++index)
            offer(static_cast<std::int32_t>(index));
    }
    for (std::int32_t position : without_box)
        if (At(position).location.Get_Ref_Obj().Get_Data() == query.frame)
            positions.push_back(position);
    // A box in several cells may be offered more than once. Sorting brings equal positions
    // together for `unique`, as 7, 2, 7 becomes 2, 7, and restores list order.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}

// [SECTION] Remembered indexes

namespace {

// What an index depends on: the candidates' records in order and the two readings.
struct Places_Key {
    Context_Slot_Access::Reading_Mark current, layer;
    std::vector<const void*> records;
    bool operator==(const Places_Key&) const = default;
};

// Mixes the records in one after another, so the same objects in another order normally hash
// differently. A collision costs only time, since equality compares the whole key.
struct Places_Key_Hash {
    std::size_t operator()(const Places_Key& key) const
    {
        std::uint64_t hash = key.current.table * 0x9E3779B97F4A7C15ull ^ key.current.later;
        hash = hash * 0xC2B2AE3D27D4EB4Full ^ key.layer.table;
        hash = hash * 0x9E3779B97F4A7C15ull ^ key.layer.later;
        for (const void* record : key.records)
            hash = (hash ^ reinterpret_cast<std::uintptr_t>(record)) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

}  // namespace

// What a Remembered_Candidate_Places keeps.
struct Candidate_Place_Memory {
    // Held by pointer, so an index already handed out keeps its address when the map grows.
    std::unordered_map<Places_Key, std::unique_ptr<Candidate_Places>, Places_Key_Hash> indexes;
    // Each candidate's place by record and readings (a candidate is in many lists).
    std::map<std::tuple<const void*, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t>, Ov_Inter_Location>
        places;
};

// Instantiated here, where Candidate_Place_Memory is a complete type; the header only declares it.
template class Outermost_Memory<Candidate_Place_Memory>;

const Candidate_Places* remembered_candidate_places(const Ov_Value_List& candidates, const Context_Slot_Access& layer,
                                                    const std::function<Ov_Inter_Location(const Ov_Object&)>& locate)
{
    Candidate_Place_Memory* place_memory = Remembered_Candidate_Places::Current();
    if (!place_memory)
        return nullptr;
    Places_Key key;
    if (!Context_Slot_Access::Mark_Of(Ov_Current_Context, key.current))
        return nullptr;
    key.layer = layer.Mark();
    Ov_Value_List walk = candidates;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        key.records.push_back(Ov_Object_In(walk.Get()).Get_Data());
    // Finds the entry or reserves it in one lookup; a new entry holds a null pointer until the
    // index is built below.
    auto [entry, made] = place_memory->indexes.try_emplace(key);
    if (!made)
        return entry->second.get();
    std::vector<Candidate_Places::Placed> placed;
    placed.reserve(key.records.size());
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object object = Ov_Object_In(walk.Get());
        Ov_Inter_Location location;
        if (object.Is_Valid()) {
            auto [place, new_place] = place_memory->places.try_emplace(
                {object.Get_Data(), key.current.table, key.current.later, key.layer.table, key.layer.later});
            // An empty location is remembered like any other, so a candidate without a place is
            // not located again for this reading.
            if (new_place)
                place->second = locate(object);
            location = place->second;
        }
        // Added even for an invalid object, so that positions in the index equal positions in the
        // list.
        placed.push_back({object, location});
    }
    entry->second = std::make_unique<Candidate_Places>(std::move(placed));
    // The memory keeps ownership; the pointer must not be used after the outermost
    // Remembered_Candidate_Places has gone.
    return entry->second.get();
}
