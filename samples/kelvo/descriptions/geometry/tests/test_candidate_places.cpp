// The places of a list of candidates: which of them may connect to a location, and the
// index kept for a stretch of learning.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Drawing_Test.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "descriptions/geometry/Candidate_Places.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Translated_Location.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

using namespace geometry_test;

using Places_Test = Drawing_Test;

// Tests the candidate index against a slow reference. Random shapes are placed in an index, and
// each answer of Find_Touching is checked against a pairwise walk with find_connection_points: the
// index may offer too much, but must not miss a connected candidate. A fixed row of squares then
// pins how narrow an offer is. The last test counts calls of its locating function to tell a kept
// index from one built again. One result vector is reused from question to question, so
// Find_Touching has to replace what the vector held.
Ov_Inter_Location Rect_In(const Ov_Object& frame, int left, int top, int width, int height)
{
    return Ov_Inter_Location(false, frame, left, top, width, height);
}

// The positions of the candidates a full walk would find connected to the location.
std::vector<std::int32_t> Connected_Positions(const std::vector<Candidate_Places::Placed>& candidates,
                                              const Ov_Inter_Location& location)
{
    std::vector<std::int32_t> positions;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Ov_Inter_Location& at = candidates[i].location;
        // Numbers measured from different reference objects can't be compared, so a candidate of
        // another frame counts as unconnected even when its numbers match.
        if (!at.Is_Valid() || !location.Is_Valid() || at.Get_Ref_Obj() != location.Get_Ref_Obj())
            continue;
        Ov_Value_List names_at = Ov_Value_List::New_Empty_List();
        Ov_Value_List names_location = Ov_Value_List::New_Empty_List();
        find_connection_points(at, location, names_at, names_location);
        if (names_at.Is_Valid())
            positions.push_back(static_cast<std::int32_t>(i));
    }
    return positions;
}

TEST_F(Places_Test, CandidatesNearALocationAreOfferedInListOrderWithEveryOneThatConnects)
{
    // Rect and Line give locations without a reference object, so shapes placed in this frame can
    // connect only with each other.
    const Ov_Object& other_frame = drawing;
    // The fixed seed gives the same shapes on each run, so a failing question can be repeated.
    std::mt19937 random(69);
    auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Shapes of every kind: touching squares, points, lines, rectangles of negative size or
    // beyond any box, another frame, no place at all.
    auto shape = [&]() -> Ov_Inter_Location {
        // Kinds 6 to 9 fall to the default case, which makes about four shapes in ten grid
        // squares.
        int kind = number(0, 9);
        int x = number(-40, 400), y = number(-40, 60);
        switch (kind) {
        case 0: return Line(x, y, x + number(-60, 60), y + number(-60, 60));
        case 1: return Rect(x, y, 0, 0);
        case 2: return Rect(x, y, -number(1, 30), number(0, 30));
        // 2,000,000,000 plus 100,000,000 still fits a 32-bit int, while plus 300,000,000 gives
        // 2,300,000,000, past the largest value 2,147,483,647. Both sides of that limit are asked.
        case 3: return Rect(2'000'000'000, y, number(0, 1) ? 100'000'000 : 300'000'000, 10);
        case 4: return Rect_In(other_frame, x, y, 20, 20);
        case 5: return Ov_Inter_Location();
        // Moves the corner towards zero onto a multiple of 20, so that squares share whole edges:
        // 47 becomes 40, and -33 becomes -20 because -33 % 20 is -13.
        default: return Rect(x - x % 20, y - y % 20, 20, 20);
        }
    };
    for (int size : {5, 16, 60, 200}) {
        std::vector<Candidate_Places::Placed> candidates;
        for (int i = 0; i < size; ++i)
            candidates.push_back({Ov_Object(), shape()});
        // One index answers all 300 questions of this size, so a question that disturbed it would
        // show in later ones.
        Candidate_Places places(candidates);
        std::vector<std::int32_t> found;
        for (int question = 0; question < 300; ++question) {
            Ov_Inter_Location location = shape();
            places.Find_Touching(location, found);
            // The order is checked first because the binary search below relies on it.
            EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
            EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "each candidate once";
            std::vector<std::int32_t> missed;
            // Extra positions in the answer pass; a connected candidate that is absent is the
            // failure.
            for (std::int32_t position : Connected_Positions(candidates, location))
                if (!std::binary_search(found.begin(), found.end(), position))
                    missed.push_back(position);
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty vector.
            EXPECT_TRUE(missed.empty()) << size << " candidates, question " << question << ": "
                                        << Described_Location(location) << " misses "
                                        << Described_Location(candidates[missed.front()].location);
        }
    }
}

TEST_F(Places_Test, OnlyTheCandidatesNearALocationAreOffered)
{
    // A row of forty touching squares: a square's neighbours are offered, not the row.
    std::vector<Candidate_Places::Placed> row;
    for (int i = 0; i < 40; ++i)
        row.push_back({Ov_Object(), Rect(20 * i, 0, 20, 20)});
    Candidate_Places places(row);
    std::vector<std::int32_t> found;
    // Square 10 spans x 200 to 220. Square 9 ends at 200 and square 11 starts at 220, so both
    // share an edge with it; square 8 ends at 180.
    places.Find_Touching(Rect(200, 0, 20, 20), found);
    EXPECT_EQ(found, (std::vector<std::int32_t>{9, 10, 11}));
    // The vector still holds 9, 10 and 11 here, so an empty result also shows that old answers are
    // cleared.
    places.Find_Touching(Rect(-100, 100, 20, 20), found);
    EXPECT_TRUE(found.empty());
    places.Find_Touching(Ov_Inter_Location(), found);
    EXPECT_TRUE(found.empty()) << "no place meets nothing";
}

TEST_F(Places_Test, TheIndexOfAListIsKeptWhileAStretchLivesAndForTheSameReadingOnly)
{
    Ov_Object square = Rectangle_In(drawing, 0, 0, 20, 20);
    Ov_Value_List candidates = Ov_List_Of({Ov_Value_Of(square)});
    Context_Slot_Access layer;
    // Counts locating calls: a rise means that the places were read again.
    int located = 0;
    auto locate = [&](const Ov_Object& object) {
        ++located;
        return Get_Location_If_Placed(object);
    };
    EXPECT_EQ(remembered_candidate_places(candidates, layer, locate), nullptr) << "nothing without a stretch";
    {
        Remembered_Candidate_Places stretch;
        const Candidate_Places* first = remembered_candidate_places(candidates, layer, locate);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(remembered_candidate_places(Ov_List_Of({Ov_Value_Of(square)}), layer, locate), first)
            << "the same objects in another list";
        // One call for one square, so neither the question before the stretch nor the equal list
        // located anything.
        EXPECT_EQ(located, 1);
        layer.Set_Slot(square, Ov_LEFT, 500);
        EXPECT_NE(remembered_candidate_places(candidates, layer, locate), first) << "the layer recorded a value";
        EXPECT_EQ(located, 2);
    }
    EXPECT_EQ(remembered_candidate_places(candidates, layer, locate), nullptr) << "gone with the stretch";
}

}  // namespace
