#pragma once

// What the journeys of demonstrating and correcting a behaviour do again and again on the
// whole program: an object dragged to a place in select mode, a click on an object in mouse
// mode (which runs its click behaviour), and whether the behaviour dialog has an object
// marked. Points are given from an object's top left, in the drawing area.

#include "Editor_Program_Harness.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

namespace program_test {

class Behaviour_Steps {
public:
    explicit Behaviour_Steps(ov_editor::Editor_Program_Harness& editor) : editor(editor) {}

    static int Left(const Ov_Object& object) { return int(object.Get(Ov_LEFT)); }
    static int Top(const Ov_Object& object) { return int(object.Get(Ov_TOP)); }

    // In select mode, the object picked at `grip` and dragged so that its left side is at
    // `left`; false when it is not there afterwards.
    bool Put_At(const Ov_Object& object, int left, POINT grip) const
    {
        editor.Click_Mode(false);
        const POINT from{Left(object) + grip.x, Top(object) + grip.y};
        editor.Click(editor.In_Window(from));
        editor.Drag(from, {left + grip.x, from.y});
        return Left(object) == left;
    }
    // In mouse mode, a click on the object at `at`.
    void Click_On(const Ov_Object& object, POINT at) const
    {
        editor.Click_Mode(true);
        editor.Click(editor.In_Window({Left(object) + at.x, Top(object) + at.y}));
    }
    // Whether the behaviour dialog has the object among its highlighted objects.
    bool Marked(const Ov_Object& object) const
    {
        Ov_Value_List marked(editor.behaviour_control.Get(HIGHLIGHTED_OBJECTS));
        for (marked.Start(); !marked.Past_Last(); marked.Next())
            if (marked.Get() == Ov_Value(object.To_Wrapper()))
                return true;
        return false;
    }

private:
    ov_editor::Editor_Program_Harness& editor;
};

}  // namespace program_test
