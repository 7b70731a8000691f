#pragma once

// The editor harness with the program's drawing tools, as the program's start-up arranges
// them, for tests and benchmarks that draw, select, drop event arrows and demonstrate
// through the window system. Over Editor_Harness it makes the card, deck, page-flip and
// object prototypes (with the window's undo handler) and adds:
//   - the view: a Window_View_Proto instance at its own place and size in the drawing area
//     (in place of the plain region), whose MOUSE_STATE is the drop command, with the frame
//     round it;
//   - "selection" (make_selection_widget) in the drawing window, operating on the drawing
//     area with the menu bar and the tool palette, in place of Editor_Harness's plain
//     selection object;
//   - the rubber-band feedback objects of the drawing window and "create_objects"
//     (make_create_objects_interactor) in it, with the tool palette, the colour selector,
//     the menu bar and the drawing area;
//   - "drop_arrows" (make_mouse_event_prototypes) as the arrow group's ~INTERACTOR~, in place
//     of the inert holder of the mouse events, so that the mouse events are its nine; the
//     arrow group is ACTIVE while the frame is (in mouse mode);
//   - "edit prop" (make_edit_prop_interactor) in the drawing window, whose VIEWER_OBJECT is
//     the drawing area;
//   - at Palette_At in the drawing window, "tool palette" (Arrow, Rect, Circle, Line,
//     String_Box, Button) over "arrow palette" (Click, Dbl Click, Down, Dbl Down, Drag, Up):
//     button panels sharing the tool palette's VALUE, as the shell builds them; a choice
//     empties the selection; the Click, Down and Up arrows fill the arrow handles;
//   - on the menu bar, MULTI_SELECTIONS the list of the selection widget and GUIDE_OBJECT true
//     (guide objects shown, as the program starts);
//   - a manual clock, which the injected input moves (a press a second after a click is no
//     double click);
//   - "colour selector", an object with LINE_SLOT Ov_Black, FILL_SLOT Ov_Red and
//     GUIDE_OBJECT false.
//
// Header only, without the test framework; its users link the object types.

#include <string>
#include <vector>

#include "Editor_Controls.h"
#include "Editor_Harness.h"
#include "editor/Drawing_Selection.h"
#include "editor/Event_Arrows.h"
#include "editor/Object_Creation.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Layout.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Formula_Constraint.h"
#include "widgets/Ov_Button_Widgets.h"

namespace ov_editor {

// Where the palettes are in the drawing window.
inline constexpr POINT Palette_At = {520, 10};
inline constexpr int Arrow_Palette_Top = 140;

// The shell's names, by name.
inline const Ov_Slot_Key Harness_COLOR = Ov_Register_Slot_Name("COLOR");
inline const Ov_Slot_Key Harness_LINE_SLOT = Ov_Register_Slot_Name("LINE_SLOT");
inline const Ov_Slot_Key Harness_FILL_SLOT = Ov_Register_Slot_Name("FILL_SLOT");
inline const Ov_Slot_Key Harness_VIEWER_OBJECT = Ov_Register_Slot_Name("VIEWER_OBJECT");

// The palettes' commands: a choice empties the selection (the command's OPERATES_ON), and an
// event arrow becomes the tool palette's choice (the command's PALETTE).
inline void Harness_Clear_Selection(Ov_Object command)
{
    command.Get_Object(Ov_OPERATES_ON).Set(Ov_VALUE, 0);
}
inline void Harness_Select_Arrow(Ov_Object command)
{
    Harness_Clear_Selection(command);
    command.Get_Object(PALETTE).Set(Ov_VALUE, command.Get(Ov_VALUE));
}
inline Ov_Object_Method::Wrapper harness_clear_selection_wrapper(Harness_Clear_Selection, "harness_clear_selection");
inline Ov_Object_Method::Wrapper harness_select_arrow_wrapper(Harness_Select_Arrow, "harness_select_arrow");

// The arrow palette shows the tool palette's choice.
inline Ov_Wrapper* Harness_Shared_Choice(Ov_Object& self)
{
    const Ov_Value& chosen = self.Get_Object(PALETTE).Get(Ov_VALUE);
    return chosen.Get_Tag() == Ov_OBJECT_TAG ? Ov_Object(chosen).To_Wrapper() : nullptr;
}
inline Ov_Formula harness_shared_choice(Harness_Shared_Choice, "harness_shared_choice");

class Editor_Tools_Harness : public Editor_Harness {
public:
    Editor_Tools_Harness()
    {
        init_card_prototypes(window.Get_Object(Ov_UNDO_HANDLER));
        init_object_prototypes();
        Build_Tools();
        Settle();
    }
    ~Editor_Tools_Harness()
    {
        Release_Buttons();
        window.Destroy();
        Settle();
        for (Ov_Object* doomed : {&tool_palette, &arrow_palette, &colour_selector})
            if (doomed->Is_Valid())
                doomed->Destroy();
        for (Ov_Object& item : items)
            if (item.Is_Valid())
                item.Destroy();
        cleanup_mouse_event_prototypes();
        cleanup_object_prototypes();
        cleanup_card_prototypes();
    }

    // A clock the input moves, so that presses a second apart are never a double click.
    ov_test::Scoped_Manual_Clock clock{100000};
    Ov_Object tool_palette, arrow_palette, colour_selector, creation, drop_arrows, edit_prop;

    // The drop command, which holds the nine mouse events.
    Ov_Object Drop_Command() const { return drop_arrows.Get_Object(Ov_COMMAND); }

    // Clicks the palette item of that name (tool or event arrow).
    void Choose(const char* name)
    {
        if (Ov_Object button = Palette_Button({tool_palette, arrow_palette}, name); button.Is_Valid())
            Click(Centre_Of(button));
    }

    // Clicks the behaviour control's button that shows the label; false when none does.
    bool Click_Button(const std::string& label)
    {
        Settle();
        Ov_Object button = Control_Button(behaviour_control, label);
        if (button.Is_Valid())
            Click(Centre_Of(button));
        return button.Is_Valid();
    }

    // Clicks "Select" (false) or "Mouse" (true) on the frame's mode toggle.
    void Click_Mode(bool mouse) { Click(Centre_Of(Mode_Button(Toggle(), mouse))); }

    int Dialog() const { return int(behaviour_control.Get(DIALOG_NAME)); }

    // The centre of the object in the window's client coordinates.
    POINT Centre_Of(const Ov_Object& object) const
    {
        int x = 0, y = 0;
        Ov_Translate_Coordinates(object.Get_Owner(), int(object.Get(Ov_LEFT)) + int(object.Get(Ov_WIDTH)) / 2,
                                 int(object.Get(Ov_TOP)) + int(object.Get(Ov_HEIGHT)) / 2, window, x, y);
        return {x, y};
    }

    // A press, drags through the points and a release, in the drawing area's coordinates.
    void Drag(POINT from, POINT to)
    {
        Press(In_Window(from));
        Move(In_Window({(from.x + to.x) / 2, (from.y + to.y) / 2}));
        Move(In_Window(to));
        Release(In_Window(to));
    }

private:
    void Release_Buttons()
    {
        for (int button : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON})
            if (GetKeyState(button) < 0)
                Winapi_Inject_Mouse_Button(button, FALSE, 0, 0);
        Settle();
    }

    Ov_Object Keep(const Ov_Object& item)
    {
        items.push_back(item);
        return item;
    }

    // A palette item: the face, named after the tool, of that kind, making that prototype.
    Ov_Object Tool(Ov_Object face, int kind, const Ov_Object& prototype)
    {
        Keep(face).Add(TOOL_ITEM_VALUE, kind);
        if (prototype.Is_Valid())
            face.Add(Ov_ITEM_PROTOTYPE, prototype);
        return face;
    }

    Ov_Object Picture(const char* name, const char* file)
    {
        Ov_Object face = Ov_Bitmap.Create(name);
        face.Set(Ov_IMAGE, find_system_image(file).To_Wrapper()).Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
        return face;
    }

    Ov_Object Arrow_Item(const char* name, const char* file, Mouse_State state, int dbl)
    {
        Ov_Object arrow = Keep(Arrow_Proto.Create(name));
        arrow.Set(Ov_IMAGE, find_system_image(file).To_Wrapper()).Add(MOUSE_STATE, Ov_Value(state));
        if (dbl >= 0)
            arrow.Add(DOUBLE_MOUSE, dbl == 1);
        return arrow;
    }

    static Ov_Value List_Of(std::initializer_list<Ov_Object> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value(object.To_Wrapper()));
        return Ov_Value(list.To_Wrapper());
    }

    Ov_Object Panel(const char* name, const Ov_Value& faces)
    {
        Ov_Object panel = Button_Panel.Create(name);
        panel.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
            .Set(Ov_LAYOUT, Ov_Horizontal_Layout)
            .Set(Ov_MAX_RANK, 2)
            .Set(Ov_FIXED_HEIGHT, true)
            .Set(Ov_FINAL_FEEDBACK_WANTED, true)
            .Set(Ov_ITEMS, faces);
        panel.Get_Object(Ov_INTERACTOR).Set(Ov_CONTINUOUS, false, Ov_SET_MAY_CREATE);
        Ov_Object command = panel.Get_Object(Ov_COMMAND);
        command.Set(Ov_OPERATES_ON, selection_widget, Ov_SET_MAY_CREATE)
            .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
        return panel;
    }

    void Build_Palettes()
    {
        Ov_Object rect_face = Ov_Rectangle.Create("Rect");
        rect_face.Set(Ov_WIDTH, 18).Set(Ov_HEIGHT, 15);
        Ov_Object circle_face = Ov_Arc.Create("Circle");
        circle_face.Set(Ov_WIDTH, 16).Set(Ov_HEIGHT, 16);
        Ov_Object line_face = Ov_Line.Create("Line");
        line_face.Set(Ov_X1, 0).Set(Ov_Y1, 0).Set(Ov_X2, 16).Set(Ov_Y2, 8);
        Ov_Object button_face = Button.Create("Button");
        button_face.Set(Ov_WIDTH, 25).Set(Ov_HEIGHT, 20).Set(Ov_ACTIVE_2, false);
        button_face.Get_Object(Ov_COMMAND).Set(Ov_LABEL, "B");
        Ov_Object select = Tool(Picture("Arrow", "arrow.gif"), 1, Ov_Object());
        Ov_Object tools[] = {
            select,
            Tool(rect_face, 2, Rectangle_Proto),
            Tool(circle_face, 2, Arc_Proto),
            Tool(line_face, 5, Line_Proto),
            Tool(Picture("String_Box", "string.gif"), 3, String_Proto),
            Tool(button_face, 8, Button_Proto),
        };
        tool_palette = Panel("tool palette", List_Of({tools[0], tools[1], tools[2], tools[3], tools[4], tools[5]}));
        tool_palette.Set(Ov_LEFT, Palette_At.x)
            .Set(Ov_TOP, Palette_At.y)
            .Add(DEFAULT_VALUE, Ov_Value(select.To_Wrapper()))
            .Set(Ov_VALUE, Ov_Value(select.To_Wrapper()));
        tool_palette.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(&harness_clear_selection_wrapper));
        drawing_window.Add_Part(tool_palette);

        Ov_Object arrows[] = {
            Arrow_Item("Click", "mouseclick.gif", MOUSE_CLICK, 0),
            Arrow_Item("Dbl Click", "mousedblclick.gif", MOUSE_CLICK, 1),
            Arrow_Item("Down", "mousedown.gif", MOUSE_DOWN, 0),
            Arrow_Item("Dbl Down", "mousedbldown.gif", MOUSE_DOWN, 1),
            Arrow_Item("Drag", "mousedrag.gif", MOUSE_DRAG, -1),
            Arrow_Item("Up", "mouseup.gif", MOUSE_UP, -1),
        };
        // The gestures of mouse mode are shown with the palette's own arrows.
        Click_Arrow_Proto = arrows[0];
        Down_Arrow_Proto = arrows[2];
        Up_Arrow_Proto = arrows[5];
        arrow_palette = Panel("arrow palette",
                              List_Of({arrows[0], arrows[1], arrows[2], arrows[3], arrows[4], arrows[5]}));
        arrow_palette.Add(PALETTE, tool_palette)
            .Add(MENUBAR, menubar)
            .Set(Ov_LEFT, Palette_At.x)
            .Set(Ov_TOP, Arrow_Palette_Top)
            .Set(Ov_VALUE, harness_shared_choice.Persistent_Constraint());
        Ov_Object command = arrow_palette.Get_Object(Ov_COMMAND);
        command.Set(PALETTE, tool_palette, Ov_SET_MAY_CREATE).Set(Ov_DO_METHOD, Ov_Value(&harness_select_arrow_wrapper));
        drawing_window.Add_Part(arrow_palette);
    }

    void Build_Tools()
    {
        // The selection widget in place of Editor_Harness's plain selection object.
        Ov_Object stand_in = selection_widget;
        selection_widget = make_selection_widget();
        selection_widget.Set(MENUBAR, menubar).Set(Ov_OPERATES_ON, drawing_area);
        drawing_window.Add_Part(selection_widget);
        for (Ov_Object holder : {drawing_area, menubar, frame})
            holder.Set(Ov_SELECTION_WIDGET, selection_widget);
        menubar.Set(Ov_MULTI_SELECTIONS, List_Of({selection_widget}), Ov_SET_MAY_CREATE)
            .Set(GUIDE_OBJECT, true, Ov_SET_MAY_CREATE);
        stand_in.Destroy();

        colour_selector = ROOT.Create("colour selector");
        colour_selector.Add(Harness_LINE_SLOT, Ov_Value(Ov_Black.To_Wrapper()))
            .Add(Harness_FILL_SLOT, Ov_Value(Ov_Red.To_Wrapper()))
            .Add(GUIDE_OBJECT, false);
        Build_Palettes();
        selection_widget.Add(PALETTE, tool_palette);

        // The window view of the application, its mouse events the drop command's.
        drop_arrows = make_mouse_event_prototypes();
        drop_arrows.Add(Ov_OPERATES_ON, drawing_area).Add(PALETTE, tool_palette).Add(MENUBAR, menubar);
        Ov_Object inert = arrow_group.Get_Object(Ov_INTERACTOR);
        arrow_group.Remove_Part(Ov_INTERACTOR);
        inert.Destroy();
        arrow_group.Add_Part(Ov_INTERACTOR, drop_arrows);
        // In mouse mode the arrow group takes the presses, not the selection.
        arrow_group.Set(Ov_ACTIVE, Ov_From_Object(frame, Ov_ACTIVE), Ov_SET_MAY_CREATE);
        mouse_events = Drop_Command();
        view.Destroy();
        view = Window_View_Proto.Create("application window");
        view.Set(MOUSE_STATE, mouse_events, Ov_SET_MAY_CREATE);
        drawing_area.Add_Part(view);
        Frame_View();

        Ov_Object rect_feedback = Ov_Rectangle.Create("rect feedback");
        rect_feedback.Set(Ov_VISIBLE, false).Set(Ov_LINE_STYLE, Ov_Dashed_Line.To_Wrapper());
        Ov_Object line_feedback = Ov_Line.Create("line feedback");
        line_feedback.Set(Ov_VISIBLE, false).Set(Ov_LINE_STYLE, Ov_Dashed_Line.To_Wrapper());
        drawing_window.Add_Part(Ov_RECT_FEEDBACK_OBJECT, rect_feedback).Add_Part(Ov_LINE_FEEDBACK_OBJECT, line_feedback);
        creation = make_create_objects_interactor();
        creation.Add(PALETTE, tool_palette).Add(Harness_COLOR, colour_selector).Add(MENUBAR, menubar).Add(
            Ov_OPERATES_ON, drawing_area);
        drawing_window.Add_Part(creation);

        edit_prop = make_edit_prop_interactor();
        edit_prop.Set(Ov_SELECTION_WIDGET, selection_widget);
        drawing_window.Add(Harness_VIEWER_OBJECT, drawing_area).Add_Part(edit_prop);
    }

    // The frame round the view: 10 wider on each side, 30 above.
    void Frame_View()
    {
        frame.Set(Ov_LEFT, Holder_Left + int(view.Get(Ov_LEFT)) - 10)
            .Set(Ov_TOP, Holder_Top + int(view.Get(Ov_TOP)) - 30)
            .Set(Ov_WIDTH, int(view.Get(Ov_WIDTH)) + 20)
            .Set(Ov_HEIGHT, int(view.Get(Ov_HEIGHT)) + 40);
    }

    std::vector<Ov_Object> items;
};

}  // namespace ov_editor
