#pragma once

// What the tests of translated locations and searches share: a drawing (a Drawing_Group
// instance) with the prototypes the searches test against, all destroyed at the end of the
// test.

#include "Geometry_Test.h"
#include "Plain_Editor_Prototypes.h"
#include "Plain_Object_Type_Prototypes.h"
#include "Scoped_Value.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "graphics/tests/Group_Test.h"
#include "objects/Ov_Load_Save_Context.h"

namespace geometry_test {

// The graphics prototypes with lines, rectangles and bitmaps, the editor's and the deck's
// prototypes, Reverse_Marker, and `drawing`, an empty Drawing_Group instance. The
// prototypes' handles are null again afterwards, as they were before.
class Drawing_Test : public graphics_test::Group_Test {
protected:
    Drawing_Test()
    {
        Ov_Make_Line_Prototype();
        Ov_Make_Rectangle_Prototype();
        Ov_Make_Bitmap_Prototype();
        Make_Editor_Prototypes();
        Make_Deck_Prototype();
        init_connects();
        drawing = Drawing_Group.Create();
    }
    ~Drawing_Test() override
    {
        drawing.Destroy();
        for (Ov_Object* prototype : {&Reverse_Marker, &Deck_Proto, &Arrow_Proto, &Delete_Marker, &Ghost_Group,
                                     &Drawing_Group, &Ov_Bitmap, &Ov_Rectangle, &Ov_Line}) {
            Ov_Object doomed = *prototype;
            if (doomed.Is_Valid())
                doomed.Destroy();
            *prototype = Ov_Object();
        }
    }

    // A rectangle of that box, a part of the owner.
    static Ov_Object Rectangle_In(const Ov_Object& owner, int left, int top, int width, int height)
    {
        Ov_Object rectangle = Ov_Rectangle.Create();
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object(owner).Add_Part(rectangle);
        return rectangle;
    }
    // A line between the points, a part of the owner.
    static Ov_Object Line_In(const Ov_Object& owner, int x1, int y1, int x2, int y2)
    {
        Ov_Object line = Ov_Line.Create();
        line.Set(Ov_X1, x1).Set(Ov_Y1, y1).Set(Ov_X2, x2).Set(Ov_Y2, y2);
        Ov_Object(owner).Add_Part(line);
        return line;
    }

    // init_connects registers the saved forms of geometric values with the document context.
    ov_test::Scoped_Value<Ov_Load_Save_Context> document_guard{Ov_Default_Load_Save_Context};
    Ov_Object drawing;
};

}  // namespace geometry_test
