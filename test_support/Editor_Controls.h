#pragma once

// Where the editor's controls are, and how a user works them, for the editor's harnesses: the
// palette button of a tool or event arrow, the behaviour control's button of a label, the
// frame's mode buttons, a right click, Undo and Redo. Header only, without the test framework.

#include <initializer_list>
#include <string>

#include <windows.h>
#include <winapi_testing.h>

#include "Interaction_Scene.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace ov_editor {

// The button of the first palette whose item (tool or event arrow) has that name; null when
// none has.
inline Ov_Object Palette_Button(std::initializer_list<Ov_Object> palettes, const char* name)
{
    for (const Ov_Object& palette : palettes) {
        Ov_Value_List buttons(palette.Get(Ov_GRAPHICAL_PARTS));
        Ov_Value_List faces(palette.Get(Ov_ITEMS));
        for (int index = 0; index < faces.Length(); ++index) {
            Ov_Object face(faces.Get_Nth(index));
            if (std::string(face.Get_Name() ? face.Get_Name() : "") == name)
                return Ov_Object(buttons.Get_Nth(index));
        }
    }
    return Ov_Object();
}

// The behaviour control's button that shows the label; null when none does.
inline Ov_Object Control_Button(const Ov_Object& behaviour_control, const std::string& label)
{
    Ov_Object column = Ov_Value_List(behaviour_control.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1);
    Ov_Value_List buttons(Ov_Object(Ov_Value_List(column.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1)).Get(Ov_GRAPHICAL_PARTS));
    for (buttons.Start(); !buttons.Past_Last(); buttons.Next()) {
        Ov_Object button(buttons.Get());
        if (label == button.Get_Object(Ov_COMMAND).Get(Ov_LABEL).As_Text())
            return button;
    }
    return Ov_Object();
}

// The button of the frame's mode toggle: "Select" (false) or "Mouse" (true).
inline Ov_Object Mode_Button(const Ov_Object& toggle, bool mouse)
{
    return Ov_Object(Ov_Value_List(toggle.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(mouse ? 1 : 0));
}

// A right click at the window point, as the user marks objects; each event delivered.
inline void Right_Click_In(HWND window, POINT at)
{
    Winapi_Advance_Clock(1000);
    Winapi_Inject_Mouse_Button_In(window, VK_RBUTTON, TRUE, at.x, at.y);
    ov_scene::Interaction_Scene::Settle();
    Winapi_Advance_Clock(20);
    Winapi_Inject_Mouse_Button_In(window, VK_RBUTTON, FALSE, at.x, at.y);
    ov_scene::Interaction_Scene::Settle();
}

// Undo (Ov_UNDO_ALLOWED, Ov_PERFORM_UNDO) or Redo in the window's history as the menus do it:
// only when the history offers it. True when done.
inline bool Perform_In_History(const Ov_Object& window, Ov_Slot_Key allowed, Ov_Slot_Key perform)
{
    Ov_Object handler = window.Get_Object(Ov_UNDO_HANDLER);
    if (!handler.Get(allowed, Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Is_Valid())
        return false;
    Ov_Object_Method method = handler.Get(perform);
    method(handler);
    ov_scene::Interaction_Scene::Settle();
    return true;
}

}  // namespace ov_editor
