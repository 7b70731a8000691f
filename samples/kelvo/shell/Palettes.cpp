/*
 * Builds the faces and panels of both palettes and the commands that keep their choice in one
 * place. A tool press leaves its item in the tool palette's VALUE and runs clear_selection. An
 * arrow press runs select_arrow, which writes the arrow into that same VALUE, and the
 * shared_tool_choice formula carries it back to the arrow panel. Links between panels start as
 * null objects and are filled by the caller, so the commands check what they read before using it.
 * The arrows also live in six global handles, filled by make_mouse_event_palette and emptied at
 * shut-down.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "shell/Palettes.h"

#include <initializer_list>
#include <vector>

#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Editor_State_Formulas.h"
#include "editor/Mouse_Events.h"
#include "editor/Mouse_State.h"
#include "editor/System_Image.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/base/Object_Kinds.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Dbl_Click_Arrow_Proto;
Ov_Object Dbl_Down_Arrow_Proto;
Ov_Object Drag_Arrow_Proto;

namespace {

// [SECTION] The commands and the shared choice

void Clear_Selection(Ov_Object command)
{
    // Palette creates SELECTION_WIDGET as a null object, so until the caller sets it this read
    // finds nothing valid and the command does nothing.
    Ov_Object selection_widget = Ov_Lenient_Object(command, Ov_OPERATES_ON);
    if (selection_widget.Is_Valid())
        selection_widget.Set(Ov_VALUE, 0);
}

void Select_Arrow(Ov_Object command)
{
    Clear_Selection(command);
    // The command gets its PALETTE through a formula on the arrow panel's slot, and that slot is
    // null until the caller links the two panels. Until then a press still runs this far, but no
    // choice is passed on.
    Ov_Object palette = Ov_Lenient_Object(command, PALETTE);
    if (palette.Is_Valid())
        palette.Set(Ov_VALUE, command.Get(Ov_VALUE, Ov_LENIENT_READ));
}

// The mouse-event palette shows the tool palette's choice: an arrow when one is chosen,
// otherwise (a tool, or no tool palette yet) a value none of its items matches.
Ov_Value Shared_Tool_Choice(Ov_Object& self)
{
    // Two reads in a row: the panel's PALETTE, then that palette's VALUE. Both are lenient because
    // the panel exists before it is linked. With "Drag" chosen the result is the Drag arrow, one
    // of this panel's items; with "Rect" chosen it is a face that belongs to the other panel.
    return Ov_Value_Of(Ov_Lenient_Object(Ov_Lenient_Object(self, PALETTE), Ov_VALUE));
}

Ov_Object_Method::Wrapper clear_selection_wrapper(Clear_Selection, "clear_selection");
Ov_Object_Method::Wrapper select_arrow_wrapper(Select_Arrow, "select_arrow");
Ov_Formula shared_tool_choice(Shared_Tool_Choice, "shared_tool_choice");

// [SECTION] The faces

Ov_Value Style_Value(const Ov_Style& style)
{
    return Ov_Value(style.To_Wrapper());
}

// A face that makes objects of the kind from the prototype (none for the selection arrow).
Ov_Object Tool(Ov_Object face, int kind, const Ov_Object& prototype)
{
    face.Add(TOOL_ITEM_VALUE, kind);
    // The selection arrow passes a null object and so gets no ITEM_PROTOTYPE slot from here,
    // rather than one holding null.
    if (prototype.Is_Valid())
        face.Add(Ov_ITEM_PROTOTYPE, prototype);
    return face;
}

Ov_Object Picture(const char* name, const char* file_name)
{
    Ov_Object face = Ov_Bitmap.Create(name);
    face.Set(Ov_IMAGE, find_system_image(file_name).To_Wrapper()).Set(Ov_LINE_STYLE, Style_Value(Ov_Black));
    return face;
}

// A shape face at (0, 0) of that size, drawn black and not filled.
Ov_Object Outline(const Ov_Object& prototype, const char* name, int width, int height)
{
    Ov_Object face = prototype.Create(name);
    face.Set(Ov_LEFT, 0)
        .Set(Ov_TOP, 0)
        .Set(Ov_WIDTH, width)
        .Set(Ov_HEIGHT, height)
        .Set(Ov_LINE_STYLE, Style_Value(Ov_Black))
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Style()));
    return face;
}

Ov_Object Text_Face()
{
    Ov_Object face = Ov_Text.Create("Text");
    face.Set(Ov_TEXT, Ov_Value("T")).Set(Ov_LINE_STYLE, Style_Value(Ov_Black));
    return face;
}

Ov_Object Line_Face()
{
    Ov_Object face = Ov_Line.Create("Line");
    face.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 16).Set(Ov_HEIGHT, 8);
    return face;
}

Ov_Object Arrow_Line_Face()
{
    // Set by its two end points, (0, 0) and (16, 8), where Line_Face gives a corner and a size.
    Ov_Object face = Ov_Arrow_Line.Create("Arrow Line");
    face.Set(Ov_X1, 0).Set(Ov_Y1, 0).Set(Ov_X2, 16).Set(Ov_Y2, 8);
    return face;
}

// The button face, a toolkit button labelled "B" that never takes a press itself.
Ov_Object Button_Face()
{
    // The face is shown inside one of the panel's own buttons, and that outer button must get the
    // press for the item to be chosen; hence ACTIVE_2 is false.
    Ov_Object face = Button.Create("Button");
    face.Set(Ov_LEFT, 0)
        .Set(Ov_TOP, 0)
        .Set(Ov_WIDTH, 25)
        .Set(Ov_HEIGHT, 20)
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(Ov_COMMAND, Ov_Value("B"))
        .Set(Ov_LEAVE_ROOM_FOR_FRINGE, false)
        .Set(Ov_ACTIVE_2, false);
    return face;
}

// An event arrow with its picture and gesture; `dbl` 1 or 0 adds DOUBLE_MOUSE, -1 leaves it out.
Ov_Object Event_Arrow(const char* name, const char* file_name, Mouse_State state, int dbl)
{
    Ov_Object arrow = Arrow_Proto.Create(name);
    arrow.Set(Ov_IMAGE, find_system_image(file_name).To_Wrapper()).Add(MOUSE_STATE, Ov_Value(state));
    // Three cases: "Click" passes 0 and gets DOUBLE_MOUSE false, "Dbl Click" passes 1 and gets
    // true, and "Drag" passes -1, so nothing is added for it.
    if (dbl >= 0)
        arrow.Add(DOUBLE_MOUSE, dbl == 1);
    return arrow;
}

// [SECTION] The panels

Ov_Value Items(const std::vector<Ov_Object>& faces)
{
    return Ov_Value_Of(Ov_List_Of_Objects(faces));
}

// A button panel of the faces, two to a row, whose choice takes effect on the press and is
// never recorded; its command operates on the panel's SELECTION_WIDGET.
Ov_Object Palette(const char* name, const std::vector<Ov_Object>& faces, const Ov_Object_Method& choose)
{
    Ov_Object panel = Button_Panel.Create(name);
    // The slot is created here, still null, so that the command's formula below has something to
    // read before the caller supplies the widget.
    panel.Set(Ov_SELECTION_WIDGET, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_MAX_RANK, 2)
        .Set(Ov_FIXED_HEIGHT, true)
        .Set(Ov_FINAL_FEEDBACK_WANTED, true)
        .Set(Ov_ITEMS, Items(faces));
    panel.Get_Object(Ov_INTERACTOR).Set(Ov_CONTINUOUS, false, Ov_SET_MAY_CREATE);
    // OPERATES_ON is a formula on the owner, the panel, so a selection widget set on the panel
    // later reaches the command without touching it. The same command object serves both panels;
    // only the method passed as `choose` differs.
    panel.Get_Object(Ov_COMMAND)
        .Set(Ov_OPERATES_ON, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(choose))
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    return panel;
}

struct Registered_Arrow {
    // The address of the global handle, not its value: the table is set up while the handles are
    // still null, and the makers write through it.
    Ov_Object* handle;
    const char* name;
    const char* file_name;
    Mouse_State state;
    // As in Event_Arrow: 1 double, 0 single, -1 no DOUBLE_MOUSE slot.
    int dbl;
    // Documents refer to the arrow by this name, so changing it would leave the arrows in existing
    // documents without a matching prototype.
    const char* saved_as;
};

// The six arrows in the palette's order.
const Registered_Arrow event_arrows[] = {
    {&Click_Arrow_Proto, "Click", "mouseclick.gif", MOUSE_CLICK, 0, "CLICK_PROTO"},
    {&Dbl_Click_Arrow_Proto, "Dbl Click", "mousedblclick.gif", MOUSE_CLICK, 1, "DBL_CLICK_PROTO"},
    {&Down_Arrow_Proto, "Down", "mousedown.gif", MOUSE_DOWN, 0, "DOWN_PROTO"},
    {&Dbl_Down_Arrow_Proto, "Dbl Down", "mousedbldown.gif", MOUSE_DOWN, 1, "DBL_DOWN_PROTO"},
    {&Drag_Arrow_Proto, "Drag", "mousedrag.gif", MOUSE_DRAG, -1, "DRAG_PROTO"},
    {&Up_Arrow_Proto, "Up", "mouseup.gif", MOUSE_UP, -1, "UP_PROTO"},
};

}  // namespace

// Each method pairs the function with its wrapper. The wrappers are defined earlier in this file
// and are therefore constructed first.
const Ov_Object_Method clear_selection(&clear_selection_wrapper, Clear_Selection);
const Ov_Object_Method select_arrow(&select_arrow_wrapper, Select_Arrow);

Ov_Object make_tool_palette(bool with_cards)
{
    // Kept in a variable because the same object must be the first item, the DEFAULT_VALUE and the
    // starting VALUE; a second face made the same way would not be an item of the panel.
    Ov_Object arrow = Tool(Picture("Arrow", "arrow.gif"), 1, Ov_Object());
    std::vector<Ov_Object> faces = {
        arrow,
        Tool(Text_Face(), 2, Text_Proto),
        Tool(Outline(Ov_Rectangle, "Rect", 18, 15), 2, Rectangle_Proto),
        Tool(Outline(Ov_Arc, "Circle", 16, 16), 2, Arc_Proto),
        Tool(Line_Face(), 5, Line_Proto),
        Tool(Arrow_Line_Face(), 5, Arrow_Line_Proto),
        Tool(Picture("String_Box", "string.gif"), 3, String_Proto),
        Tool(Picture("Number_Box", "number.gif"), 3, Number_Proto),
        Tool(Picture("Checkbox Widget", "check.gif"), 2, Check_Proto),
        Tool(Picture("Radio Button Widget", "radio.gif"), 2, Radio_Proto),
        Tool(Button_Face(), 8, Button_Proto),
        Tool(Picture("Timer Widget", "timer.gif"), 8, Timer_Proto),
    };
    // The card tools go at the end, so the first twelve items keep their places either way: six
    // rows of two without cards, seven with them.
    if (with_cards) {
        faces.push_back(Tool(Picture("Card", "card.gif"), 8, Card_Proto));
        faces.push_back(Tool(Picture("Deck", "deck.gif"), 8, Deck_Proto));
    }
    Ov_Object palette = Palette("tool palette", faces, clear_selection);
    palette.Set(Ov_LEFT, 10)
        .Set(Ov_TOP, 10)
        .Set(DEFAULT_VALUE, Ov_Value_Of(arrow), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Ov_Value_Of(arrow));
    return palette;
}

Ov_Object make_mouse_event_palette()
{
    std::vector<Ov_Object> arrows;
    for (const Registered_Arrow& made : event_arrows) {
        Ov_Object arrow = Event_Arrow(made.name, made.file_name, made.state, made.dbl);
        // A document names an arrow by its prototype alone; without a saver of its own an
        // arrow in a document would stop the program when it is saved.
        arrow.Add(Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object))
            .Add(Ov_SLOTS_TO_SAVE, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
        // Registering comes as each arrow is made, so this function has to run before a document
        // that names an arrow is loaded.
        Ov_Default_Load_Save_Context.Add_Prototype(made.saved_as, arrow.To_Wrapper());
        *made.handle = arrow;
        arrows.push_back(arrow);
    }

    Ov_Object palette = Palette("arrow palette", arrows, select_arrow);
    // Both links start null. The VALUE formula copes with a missing PALETTE, so the panel can be
    // built before or after the tool palette.
    palette.Set(PALETTE, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(MENUBAR, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, shared_tool_choice.Persistent_Constraint())
        .Set(Ov_ACTIVE, Not_Currently_Demonstrating);
    // select_arrow is given the command, not the panel, so the command needs a PALETTE of its own
    // that follows the panel's. The tool palette has no such slot, as clear_selection does not
    // read one.
    palette.Get_Object(Ov_COMMAND).Set(PALETTE, Ov_From_Owner(PALETTE), Ov_SET_MAY_CREATE);
    return palette;
}

void release_event_arrow_prototypes()
{
    // An arrow that went with the palette is no longer valid and only has its handle cleared; one
    // that never became a part is destroyed here. A second call finds null handles and changes
    // nothing.
    for (const Registered_Arrow& made : event_arrows) {
        if (made.handle->Is_Valid())
            made.handle->Destroy();
        *made.handle = Ov_Object();
    }
}
