#pragma once

// The colour and highlight dialogs as the program builds them, on a 1024 x 768 screen, for a
// menu bar whose SELECTION_WIDGET is a plain object (VALUE: the selection; TOOLBAR: a plain
// tool panel whose PALETTE is the colour selector, a Button_Panel of two items) and a history
// that records commands as the window's undo handler does.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Scoped_Value.h"
#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Dialogs.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace color_dialog_test {

inline Ov_Value List_Of(std::initializer_list<Ov_Value> values)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& value : values)
        list.Add(value);
    return Ov_Value(list.To_Wrapper());
}

inline Ov_Object Nth_Part(const Ov_Object& group, int n)
{
    return Ov_Object(Ov_Value_List(group.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(n));
}

inline Ov_Object Last_Part(const Ov_Object& group)
{
    Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
    return Ov_Object(parts.Get_Nth(parts.Length() - 1));
}

// The part reached from the object along the keys.
inline Ov_Object Along(Ov_Object object, std::initializer_list<Ov_Slot_Key> keys)
{
    for (Ov_Slot_Key key : keys)
        object = object.Get_Object(key);
    return object;
}

class Color_Dialog_Test : public ::testing::Test {
protected:
    Color_Dialog_Test() : screen_width(Ov_Screen.Get(Ov_WIDTH)), screen_height(Ov_Screen.Get(Ov_HEIGHT))
    {
        Ov_Screen.Set(Ov_WIDTH, 1024).Set(Ov_HEIGHT, 768);
        init_object_prototypes();
        selector = Button_Panel.Create("dialog test colour selector");
        selector.Set(Ov_ITEMS, List_Of({Ov_Value("Color"), Ov_Value("Guide")}));
        tool_panel = ROOT.Create("dialog test tool panel");
        tool_panel.Add(PALETTE, selector);
        selection = ROOT.Create("dialog test selection widget");
        selection.Add(Ov_VALUE, List_Of({})).Add(TOOLBAR, tool_panel);
        menubar = ROOT.Create("dialog test menu bar");
        menubar.Add(Ov_SELECTION_WIDGET, selection);
        history = Ov_Multiple_Undo_Object.Create("dialog test history");
        init_dialogs(menubar, history, color, highlight);
    }
    ~Color_Dialog_Test() override
    {
        cleanup_dialogs();
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        history.Destroy();
        menubar.Destroy();
        selection.Destroy();
        tool_panel.Destroy();
        selector.Destroy();
        cleanup_object_prototypes();
        Ov_Screen.Set(Ov_WIDTH, screen_width).Set(Ov_HEIGHT, screen_height);
    }

    Ov_Object Made(const Ov_Object& prototype)
    {
        made.push_back(prototype.Create());
        return made.back();
    }
    // A rectangle of the program in the two styles, a guide or not.
    Ov_Object Rectangle(const Ov_Style& line, const Ov_Style& fill, bool guide = false)
    {
        Ov_Object rectangle = Made(Rectangle_Proto);
        rectangle.Set(Ov_LINE_STYLE, Ov_Value(line.To_Wrapper()))
            .Set(Ov_FILL_STYLE, Ov_Value(fill.To_Wrapper()))
            .Set(GUIDE_OBJECT, guide);
        return rectangle;
    }

    void Select(std::initializer_list<Ov_Object> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value_Of(object));
        selection.Set(Ov_VALUE, Ov_Value(list.To_Wrapper()));
    }

    // The chooser's map item of that rank becomes its choice.
    static void Choose(Ov_Object chooser, int rank)
    {
        chooser.Set(Ov_VALUE, Nth_Part(chooser.Get_Owner(), rank));
    }

    // The window's Apply and Close commands: the items of the panel at the end of its right
    // column.
    static Ov_Object Command_Of(const Ov_Object& window, int item)
    {
        Ov_Object panel = Last_Part(Last_Part(window.Get_Object(PALETTE)));
        return Ov_Object(Ov_Value_List(panel.Get(Ov_ITEMS)).Get_Nth(item));
    }
    static bool Active(const Ov_Object& window) { return bool(Command_Of(window, 0).Get(Ov_ACTIVE)); }

    // The user presses Apply: the command runs and its chain is recorded.
    void Apply(const Ov_Object& window)
    {
        Ov_Object command = Command_Of(window, 0);
        Ov_Object_Method(command.Get(Ov_DO_METHOD))(command);
        Ov_Register_Command_Method register_command = history.Get(Ov_REGISTER_COMMAND);
        register_command(history, command);
        Ov_Process_All_Parent_Commands(command, history, register_command);
    }
    void Undo() { Ov_Object_Method(history.Get(Ov_PERFORM_UNDO))(history); }
    void Redo() { Ov_Object_Method(history.Get(Ov_PERFORM_REDO))(history); }
    int History_Length() const
    {
        const Ov_Value& entries = history.Get(Ov_COMMAND);
        return Ov_Value_List::Holds_Type(entries) ? Ov_Value_List(entries).Length() : 0;
    }

    bool styles_entered = (enter_color_dialog_styles(), enter_highlight_dialog_styles(), true);
    ov_test::Scoped_Value<Ov_Load_Save_Context> saved_context{Ov_Default_Load_Save_Context};
    ov_test::Scoped_Screen_Size screen{1024, 768};
    Ov_Value screen_width, screen_height;
    Ov_Object selector, tool_panel, selection, menubar, history, color, highlight;
    std::vector<Ov_Object> made;
};

}  // namespace color_dialog_test
