#pragma once

// The description tests' start-up over a drawing: graphical prototypes, the editor's and the
// deck's prototypes and an empty Drawing_Group instance, `drawing`, for descriptions that
// locate, show or test graphical objects.

#include "Description_Test.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "descriptions/geometry/tests/Geometry_Test.h"

namespace description_test {

using Drawn_Description_Test = Description_Test_Of<geometry_test::Drawing_Test>;

}  // namespace description_test
