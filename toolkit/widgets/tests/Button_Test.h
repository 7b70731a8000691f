#pragma once

// What the tests of button-like widgets share: widgets in a window whose surface records
// the drawing, text measured on that surface, and the recorded calls looked up.

#include <string>
#include <vector>

#include "Widget_Test.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Button_Widgets.h"

namespace widget_test {

class Button_Test : public Widget_Test {
protected:
    Button_Test() { window = Window_On_Recording_Surface("buttons", 24); }

    // An instance of the prototype in the window at (left, top), in the look, its COMMAND
    // the value given.
    Ov_Object Widget(const Ov_Object& prototype, Ov_Widget_Look look, const Ov_Value& command, int left = 10,
                     int top = 20)
    {
        Ov_Object widget = prototype.Create();
        widget.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDGET_LOOK, Ov_Value(look));
        widget.Set(Ov_COMMAND, command);
        window.Add_Part(widget);
        return widget;
    }

    // What the widget's surface measures of a text in the default font.
    struct Extents {
        int width = 0, ascent = 0, descent = 0;
    };
    Extents Measured(const char* text) const
    {
        Extents extents;
        int left_bearing, right_bearing;
        Ov_Window_Surface_Of(window)->Get_String_Extents(Ov_Default_Font, text, int(std::string(text).size()),
                                                                 extents.width, extents.ascent, extents.descent,
                                                                 left_bearing, right_bearing);
        return extents;
    }

    // Draws the widget with its draw method (or its mask method) on the test's surface,
    // forgetting what was drawn before.
    const std::vector<ov_test::Drawing_Call>& Drawn(const Ov_Object& widget, bool mask = false)
    {
        surface->Forget_Calls();
        Ov_Draw_Method draw = widget.Get(mask ? Ov_MASK_METHOD : Ov_DRAW_METHOD);
        draw(widget, surface.get(), 0, 0);
        return surface->Calls();
    }

    // The first recorded call of the operation, or an empty call.
    ov_test::Drawing_Call First(const std::string& operation) const
    {
        std::vector<ov_test::Drawing_Call> calls = surface->Calls_Of(operation);
        return calls.empty() ? ov_test::Drawing_Call{} : calls.front();
    }

    Ov_Object window;
    ov_test::Owned_Recording_Surface surface = ov_test::Recording_Surface::Make(300, 200);
};

}  // namespace widget_test
