// F1 and F2 in the main window, as a person uses them on the drawing: what they find inside the
// application's window and outside it, and Help > Inspect Selected, which reaches the objects
// inside; F3 and the names it finds.

#include <gmock/gmock.h>

#include <string>

#include "Printed.h"
#include "Program_Test.h"
#include "Scoped_Input.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Lenient_Reads.h"

using namespace program_test;

namespace {

using ::testing::HasSubstr;
using ov_test::Printed;

class Inspector_Keys : public Program_Test {
protected:
    ~Inspector_Keys() override
    {
        Ov_Kill_Inspector_Windows();
        Settle();
    }

    // A ball drawn with the Circle tool in the drawing's coordinates.
    Ov_Object Ball(POINT from, POINT to)
    {
        program.Choose("Circle");
        program.Drag(from, to);
        Ov_Value_List parts(editor.drawing_area.Get(Ov_GRAPHICAL_PARTS));
        Ov_Object ball(parts.Get_Nth(parts.Length() - 1));
        EXPECT_TRUE(ball.Is_Instance_Of(Arc_Proto));
        return ball;
    }

    // What the key, pressed with the mouse at the main window's point, writes on the console.
    std::string Key_At(BYTE key, POINT at)
    {
        HWND handle = program.Handle();
        SetFocus(handle);
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Move_In(handle, at.x, at.y);
        ::testing::internal::CaptureStdout();
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
        Settle();
        return ::testing::internal::GetCapturedStdout();
    }

    // The object of the inspector window opened last.
    static Ov_Object Inspected_Last()
    {
        const int count = Inspector_Window_List.Length();
        if (count == 0)
            return Ov_Object();
        return Ov_Lenient_Object(Ov_Object_In(Inspector_Window_List.Get_Nth(count - 1)), Ov_INSPECTING_OBJECT);
    }

    enum { Help_Menu = 5, Inspect_Selected = 1 };
};

// The frame's rectangle lies above the drawing and is hit anywhere inside its bounds, so over
// the application's window the keys find the frame; the objects there are reached by
// selecting them and choosing Help > Inspect Selected.
TEST_F(Inspector_Keys, InsideTheApplicationsWindowTheyFindTheFrameAndInspectSelectedReachesTheBall)
{
    const int view_left = editor.view.Get(Ov_LEFT), view_top = editor.view.Get(Ov_TOP);
    const int frame_right = int(editor.frame.Get(Ov_LEFT)) + int(editor.frame.Get(Ov_WIDTH));
    Ov_Object inside = Ball({view_left + 40, view_top + 40}, {view_left + 80, view_top + 80});
    Ov_Object outside = Ball({frame_right + 40, view_top + 40}, {frame_right + 80, view_top + 80});
    Ov_Object frame_rectangle(Ov_Value_List(editor.frame.Get(Ov_GRAPHICAL_PARTS)).Get_First());
    ASSERT_TRUE(frame_rectangle.Is_Instance_Of(Ov_Rectangle));

    EXPECT_THAT(Key_At(VK_F2, program.Centre_Of(inside)), HasSubstr("~~~ Found " + Printed(frame_rectangle) + "\n"));
    EXPECT_THAT(Key_At(VK_F2, program.Centre_Of(outside)), HasSubstr("~~~ Found " + Printed(outside) + "\n"));

    EXPECT_THAT(Key_At(VK_F1, program.Centre_Of(inside)),
                HasSubstr("~~~ Inspecting object " + Printed(frame_rectangle) + "\n"));
    EXPECT_EQ(Inspected_Last(), frame_rectangle);
    EXPECT_THAT(Key_At(VK_F1, program.Centre_Of(outside)), HasSubstr("~~~ Inspecting object " + Printed(outside) + "\n"));
    EXPECT_EQ(Inspected_Last(), outside);

    program.Choose("Select");
    program.Click(program.Centre_Of(inside));
    Ov_Value_List selected(editor.selection_widget.Get(Ov_VALUE));
    ASSERT_EQ(selected.Length(), 1);
    ASSERT_EQ(Ov_Object(selected.Get_First()), inside);
    ::testing::internal::CaptureStdout();
    Choose(Help_Menu, Inspect_Selected);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "~~~ Inspecting object " + Printed(inside) + "\n");
    EXPECT_EQ(Inspected_Last(), inside);
}

// F3 finds the drawing area by the name the inspector shows it under, as it finds the
// application's frame by its own. (The card view prototype, made as a drawing area and then
// renamed, once took the drawing area's name away with it.)
TEST_F(Inspector_Keys, F3FindsTheDrawingAreaByItsName)
{
    ASSERT_EQ(Printed(editor.drawing_area), "<Drawing_Area>");
    for (const Ov_Object& named : {editor.drawing_area, editor.frame}) {
        const std::string name = Printed(named).substr(1, Printed(named).size() - 2);
        ov_test::Scoped_Input typed(name + "\n");
        EXPECT_EQ(Key_At(VK_F3, {300, 300}), "\nInspect which object? ~~~ Inspecting object " + Printed(named) + "\n");
        EXPECT_EQ(Inspected_Last(), named) << name;
    }
}

}  // namespace
