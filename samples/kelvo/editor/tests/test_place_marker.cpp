// The place-marker values: their names, ZERO as the first, and the refusal of another type.

#include <sstream>

#include "Ov_Test_Support.h"
#include "editor/Place_Marker.h"
#include "objects/Ov_Type_Tags.h"

namespace {

TEST(Place_Marker_Value, PrintsByNameTakesZeroAndRefusesAnotherType)
{
    const char* names[] = {"GHOST_PLACE", "DELETE_PLACE"};
    for (int i = 0; i < 2; ++i) {
        std::ostringstream printed;
        printed << Place_Marker(i);
        EXPECT_EQ(printed.str(), names[i]);
    }
    Place_Marker marker = DELETE_PLACE;
    marker = Ov_Value(0, Ov_ZERO_TAG);
    EXPECT_EQ(marker, GHOST_PLACE);
    marker = Ov_Value(DELETE_PLACE);
    EXPECT_EQ(marker, DELETE_PLACE);
    EXPECT_OV_FATAL_THAT(marker = Ov_Value(1),
                         ::testing::HasSubstr("** Tried to assign a Place_Marker enum with a non Place_Marker wrapper: 1"));
}

}  // namespace
