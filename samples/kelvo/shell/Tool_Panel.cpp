/*
 * Builds the row of icon buttons, the colour selector and the time controls, and supplies the
 * formulas and methods that drive them. make_tool_panel assembles the groups. Data flows through
 * slots: the selection widget comes down from the panel through each group to the commands that
 * need it, and the chosen colours go up from the dialogs through the swatches and the selector to
 * the panel. The parts find each other by keys such as DIALOG, PALETTE and PAUSE, so a part has to
 * be added under the key its formulas use.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "shell/Tool_Panel.h"

#include <vector>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/System_Image.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Dialog_Formulas.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Style_Application.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "object_types/base/Widget_Value_Formulas.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "shell/Command_Prototypes.h"
#include "shell/Edit_Menu_Prototypes.h"
#include "shell/Run_Mode.h"
#include "shell/Shell_Reads_internal.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace shell_reads;

// NORMAL_IMAGE and GRAYED_IMAGE hold the two faces that choose_image picks from. PAUSE is the key
// of the pause button within its group, by which the flashing frame takes its place and size.
const Ov_Slot_Key NORMAL_IMAGE = Ov_Register_Slot_Name("NORMAL_IMAGE");
const Ov_Slot_Key GRAYED_IMAGE = Ov_Register_Slot_Name("GRAYED_IMAGE");
const Ov_Slot_Key PAUSE = Ov_Register_Slot_Name("PAUSE");

namespace {

// [SECTION] Formulas and methods

Ov_Value Choose_Image(Ov_Object& self)
{
    // Evaluated on the command whose label it is. A command without Ov_ACTIVE counts as inactive
    // and shows the grey face.
    return Ov_Value_Of(Ov_Lenient_Object(self, Ov_Lenient_Bool(self, Ov_ACTIVE) ? NORMAL_IMAGE : GRAYED_IMAGE));
}

Ov_Value Viewer_Line_Style(Ov_Object& self)
{
    // Evaluated on a swatch, whose Ov_OPERATES_ON is the dialog. Being a formula, it follows the
    // dialog's LINE_SLOT, so a new choice there repaints the swatch; without a dialog it gives
    // Ov_No_Value.
    Ov_Object dialog = Ov_Lenient_Object(self, Ov_OPERATES_ON);
    return dialog.Is_Valid() ? dialog.Get(LINE_SLOT, Ov_LENIENT_READ) : Ov_No_Value;
}

Ov_Value Viewer_Fill_Style(Ov_Object& self)
{
    // The same path as Viewer_Line_Style, but for FILL_SLOT; only the normal colour item uses it.
    Ov_Object dialog = Ov_Lenient_Object(self, Ov_OPERATES_ON);
    return dialog.Is_Valid() ? dialog.Get(FILL_SLOT, Ov_LENIENT_READ) : Ov_No_Value;
}

void Show_Dialog(Ov_Object command)
{
    Ov_Object dialog = Ov_Lenient_Object(command, Ov_OPERATES_ON);
    if (!dialog.Is_Valid())
        return;
    // Made visible and then raised, so that a dialog that is already open but covered by others
    // also comes to the front.
    dialog.Set(Ov_VISIBLE, true);
    Ov_To_Top(dialog);
}

// The command is the colour selector's: the selector holds the chosen item's styles.
void Apply_Color_Do(Ov_Object command)
{
    // The command's owner is the selector, whose LINE_SLOT, FILL_SLOT and GUIDE_OBJECT follow the
    // chosen item. They are read when the command runs and handed on with the objects selected at
    // that moment; an empty selection gives an empty vector.
    Ov_Object selector = command.Get_Owner(Ov_LENIENT_READ);
    apply_styles_to(command, Selected_Objects(command), selector.Get(LINE_SLOT, Ov_LENIENT_READ), selector.Get(FILL_SLOT, Ov_LENIENT_READ),
                    Ov_Lenient_Bool(selector, GUIDE_OBJECT), false);
}

void Apply_Color_Undo(Ov_Object command)
{
    // Undo and redo share one routine and differ only in the flag: false here, true in
    // Apply_Color_Redo.
    restore_applied_styles(command, false);
}

void Apply_Color_Redo(Ov_Object command)
{
    restore_applied_styles(command, true);
}

void Pause_Do(Ov_Object command)
{
    Ov_Object menubar = Ov_Lenient_Object(command, MENUBAR);
    if (menubar.Is_Valid())
        menubar.Set(PAUSED, Ov_Lenient_Bool(command, Ov_VALUE), Ov_SET_MAY_CREATE);
}

// The SELECTION_WIDGET of the panel a button's command sits in (its SAVED_OLD_OWNER).
Ov_Value Panel_Selection_Widget(Ov_Object& self)
{
    // Two steps: from the command to the panel it sits in, then to that panel's widget. If either
    // is missing the result is the null object, and the command has no selection to work on.
    return Ov_Value_Of(Ov_Lenient_Object(Ov_Lenient_Object(self, Ov_SAVED_OLD_OWNER), Ov_SELECTION_WIDGET));
}

Ov_Object_Method::Wrapper show_dialog_wrapper(Show_Dialog, "show_dialog");
Ov_Object_Method::Wrapper apply_color_do_wrapper(Apply_Color_Do, "apply_color_do");
Ov_Object_Method::Wrapper apply_color_undo_wrapper(Apply_Color_Undo, "apply_color_undo");
Ov_Object_Method::Wrapper apply_color_redo_wrapper(Apply_Color_Redo, "apply_color_redo");
Ov_Object_Method::Wrapper pause_do_wrapper(Pause_Do, "pause_do");
Ov_Formula panel_selection_widget(Panel_Selection_Widget, "panel_selection_widget");

}  // namespace

Ov_Formula choose_image(Choose_Image, "choose_image");
Ov_Formula viewer_line_style(Viewer_Line_Style, "viewer_line_style");
Ov_Formula viewer_fill_style(Viewer_Fill_Style, "viewer_fill_style");
const Ov_Object_Method show_dialog(&show_dialog_wrapper, Show_Dialog);
const Ov_Object_Method apply_color_do(&apply_color_do_wrapper, Apply_Color_Do);
const Ov_Object_Method apply_color_undo(&apply_color_undo_wrapper, Apply_Color_Undo);
const Ov_Object_Method apply_color_redo(&apply_color_redo_wrapper, Apply_Color_Redo);
const Ov_Object_Method pause_do(&pause_do_wrapper, Pause_Do);

namespace {

// [SECTION] Faces and buttons

Ov_Value Style_Value(const Ov_Style& style)
{
    return Ov_Value(style.To_Wrapper());
}

Ov_Object Face(const char* name, const char* file_name)
{
    Ov_Object face = Ov_Bitmap.Create(name);
    // The file name is looked up among the system images, and the bitmap is drawn in black.
    face.Set(Ov_IMAGE, find_system_image(file_name).To_Wrapper()).Set(Ov_LINE_STYLE, Style_Value(Ov_Black));
    return face;
}

// A new instance of the command shown with one face.
Ov_Object With_Face(const Ov_Object& prototype, const char* name, const char* face, const char* file_name)
{
    Ov_Object command = prototype.Create(name);
    // The label is the face itself and not a formula, so this command looks the same whether or
    // not it is active.
    command.Set(Ov_LABEL, Face(face, file_name));
    return command;
}

// A new instance of the command shown with its normal face while active and its grey one
// otherwise. The faces are parts of the panel's hidden holder, so that both go with the panel
// whichever is shown; the button shows a copy, which goes with the face at the latest.
Ov_Object With_Faces(Ov_Object& holder, const Ov_Object& prototype, const char* name, const char* normal,
                     const char* normal_file, const char* grey, const char* grey_file)
{
    Ov_Object normal_face = Face(normal, normal_file);
    Ov_Object grey_face = Face(grey, grey_file);
    // Both faces have an owner from the start, although the label shows only one of them at a
    // time.
    holder.Add_Part(normal_face).Add_Part(grey_face);
    Ov_Object command = prototype.Create(name);
    // The two images are stored before the label formula that reads them. For the save command, an
    // active state shows "Save" and an inactive one "Save_G".
    command.Set(NORMAL_IMAGE, normal_face, Ov_SET_MAY_CREATE)
        .Set(GRAYED_IMAGE, grey_face, Ov_SET_MAY_CREATE)
        .Set(Ov_LABEL, choose_image);
    return command;
}

// A clipboard or edit button's command: it works on its panel's selection, and the menus
// keep the accelerators.
void On_Panel_Selection(Ov_Object command)
{
    // The selection is a formula on the command, so it follows the panel if the panel is given
    // another widget later. The accelerator is set to false so that a key does not trigger both
    // the button and the menu entry.
    command.Set(Ov_SELECTION_WIDGET, panel_selection_widget, Ov_SET_MAY_CREATE)
        .Set(Ov_ACCELERATOR, false, Ov_SET_MAY_CREATE);
}

Ov_Value Items(const std::vector<Ov_Object>& items)
{
    return Ov_Value_Of(Ov_List_Of_Objects(items));
}

Ov_Object Icon_Panel(const char* name, const std::vector<Ov_Object>& items)
{
    // The items may be commands, which appear as buttons, or ready-made objects such as the colour
    // items; their order in the vector is the order in the row.
    Ov_Object panel = Button_Panel.Create(name);
    panel.Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_H_SPACING, 3)
        .Set(Ov_ITEM_OFFSET, shrink_for_windows)
        .Set(Ov_ITEMS, Items(items));
    return panel;
}

// A group laying its parts out in a row, 3 apart, as large as they are.
Ov_Object Row(const char* name)
{
    Ov_Object row = Ov_Group.Create(name);
    row.Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_H_SPACING, 3)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    return row;
}

Ov_Object Selection_From_Owner(Ov_Object group)
{
    // One link of the chain that starts at the tool panel's own SELECTION_WIDGET. A group without
    // this formula would cut its commands off from the selection.
    group.Set(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE);
    return group;
}

// [SECTION] The groups

Ov_Object Load_Save(Ov_Object& faces, const Ov_Object& menubar)
{
    // New and Open have a single face, while Save can be shown grey and so needs the faces holder.
    std::vector<Ov_Object> commands = {
        With_Face(New_Command, nullptr, "New", "new.gif"),
        With_Face(Open_File_Command, nullptr, "Open", "open.gif"),
        With_Faces(faces, Save_File_Command, nullptr, "Save", "save.gif", "Save_G", "save_g.gif"),
    };
    // These commands get the menu bar instead of the panel's selection widget.
    for (Ov_Object& command : commands)
        command.Set(MENUBAR, menubar, Ov_SET_MAY_CREATE);
    return Icon_Panel("Load/Save", commands);
}

Ov_Object Cut_Paste(Ov_Object& faces)
{
    std::vector<Ov_Object> commands = {
        With_Faces(faces, Cut_Command, "cut button", "Cut", "cut.gif", "CutG", "cut_g.gif"),
        With_Faces(faces, Duplicate_Command, "dup button", "Duplicate", "dup.gif", "DuplicateG", "dup_g.gif"),
        With_Faces(faces, Copy_Command, "copy button", "Copy", "copy.gif", "CopyG", "copy_g.gif"),
        With_Faces(faces, Paste_Command, "paste button", "Paste", "paste.gif", "PasteG", "paste_g.gif"),
    };
    // Each command is an instance made for this panel, so these settings do not reach the
    // prototypes.
    for (Ov_Object& command : commands)
        On_Panel_Selection(command);
    return Selection_From_Owner(Icon_Panel("Cut/Paste", commands));
}

Ov_Object Edit_Other(Ov_Object& faces)
{
    std::vector<Ov_Object> commands = {
        With_Faces(faces, Edit_Prop_Command, nullptr, "Properties", "prop.gif", "PropertiesG", "prop_g.gif"),
        With_Faces(faces, Edit_Font_Command, nullptr, "Font", "font.gif", "FontG", "font_g.gif"),
    };
    // As in Cut_Paste, the commands take their selection from this panel, which in turn takes it
    // from its owner.
    for (Ov_Object& command : commands)
        On_Panel_Selection(command);
    return Selection_From_Owner(Icon_Panel("Edit Other", commands));
}

// A colour item: the swatch of its dialog's styles (no fill for the guide colour) and the
// ".." button that opens the dialog.
Ov_Object Color_Item(const Ov_Object& dialog, bool guide)
{
    Ov_Object item = Row(guide ? nullptr : "color label");
    // GUIDE_OBJECT tells the two items apart, and the selector hands it to Apply_Color_Do.
    // LINE_SLOT and FILL_SLOT are read from the part DIALOG, which is the swatch and not the
    // dialog itself, so the item offers exactly the styles it shows.
    item.Set(GUIDE_OBJECT, guide, Ov_SET_MAY_CREATE)
        .Set(LINE_SLOT, Ov_From_Part(DIALOG, Ov_LINE_STYLE), Ov_SET_MAY_CREATE)
        .Set(FILL_SLOT, Ov_From_Part(DIALOG, Ov_FILL_STYLE), Ov_SET_MAY_CREATE);

    Ov_Object swatch = Ov_Rectangle.Create();
    swatch.Set(Ov_WIDTH, 20)
        .Set(Ov_HEIGHT, 16)
        .Set(Ov_OPERATES_ON, dialog, Ov_SET_MAY_CREATE)
        .Set(Ov_LINE_STYLE, viewer_line_style);
    // A default style means no fill, so the guide item also offers an empty fill style through its
    // FILL_SLOT.
    if (guide)
        swatch.Set(Ov_FILL_STYLE, Style_Value(Ov_Style()));
    else
        swatch.Set(Ov_FILL_STYLE, viewer_fill_style);
    // The key DIALOG is needed by the item's two style formulas above.
    item.Add_Part(DIALOG, swatch);

    Ov_Object opener = Button.Create(guide ? "highlight dialog" : "choose normal");
    opener.Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(Ov_LEAVE_ROOM_FOR_FRINGE, false)
        .Set(Ov_FONT, Ov_Font(0, false, false, false, 0).To_Wrapper())
        .Set(Ov_ITEM_OFFSET, -1);
    // The opener's command points at the dialog as the swatch does, and Show_Dialog reads it from
    // there. IMPLEMENTATION_PARENT true keeps the opening of a dialog out of the record of
    // commands.
    opener.Get_Object(Ov_COMMAND)
        .Set(Ov_LABEL, Ov_Value(".."))
        .Set(Ov_OPERATES_ON, dialog, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(show_dialog))
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    item.Add_Part(opener);
    return item;
}

// Choosing a colour is recorded and demonstrated as a change of the two style slots.
Ov_Object Color_Change_Event()
{
    Ov_Value_List slots = Ov_Value_List::New_Empty_List();
    // Slot keys are stored as ints, line style first and fill style second.
    slots.Add(Ov_Value(int(Ov_LINE_STYLE))).Add(Ov_Value(int(Ov_FILL_STYLE)));
    Ov_Object event = Change_Property_Event.Create();
    // The three formulas read from the event's owner, which is the colour command once
    // Color_Select has made the event its part. The event therefore repeats what the command
    // recorded and keeps no values of its own.
    event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED), Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, Ov_From_Owner(Ov_OLD_VALUE), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Ov_From_Owner(Ov_VALUE), Ov_SET_MAY_CREATE)
        .Set(Ov_SLOT_FOR_VALUE, Ov_Value_Of(slots), Ov_SET_MAY_CREATE);
    return event;
}

Ov_Object Color_Select(const Ov_Object& color_dialog, const Ov_Object& guide_dialog)
{
    // Kept in a variable because it is needed twice: as the first item and as the selector's
    // initial VALUE, so that the normal colour is chosen from the start.
    Ov_Object normal = Color_Item(color_dialog, false);
    Ov_Object selector = Selection_From_Owner(Icon_Panel("Color Select", {normal, Color_Item(guide_dialog, true)}));
    // These slots give the styles and the guide flag of the selector's choice. Apply_Color_Do
    // reads them from here, and the tool panel passes them on under the same keys.
    selector.Set(FILL_SLOT, fetch_fill_style, Ov_SET_MAY_CREATE)
        .Set(LINE_SLOT, fetch_line_style, Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, fetch_guide_object, Ov_SET_MAY_CREATE)
        .Set(Ov_FINAL_FEEDBACK_WANTED, true)
        .Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET))
        .Set(Ov_VALUE, Ov_Value_Of(normal));
    Ov_Object command = selector.Get_Object(Ov_COMMAND);
    // The selection widget is read from the selector, which takes it from the tool panel. The
    // change event is set with Set_Part, not Set, because its own formulas need the command as
    // their owner; where other buttons have IMPLEMENTATION_PARENT true, this one has an event, so
    // choosing a colour is recorded.
    command.Set(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(OLD_GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(apply_color_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(apply_color_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(apply_color_redo))
        .Set_Part(Ov_IMPLEMENTATION_PARENT, Color_Change_Event(), Ov_SET_MAY_CREATE);
    return selector;
}

Ov_Object Other(const Ov_Object& menubar)
{
    Ov_Object hider = Ov_Command.Create("Window_Hider");
    // Hide_Main_Window reads only MENUBAR from this command and reaches the drawing and the main
    // window from there. Entering run mode is not recorded.
    hider.Set(Ov_LABEL, Face("Frame Window", "window.gif"))
        .Set(MENUBAR, menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(hide_main_window))
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    return Icon_Panel("Other", {hider});
}

// The pause button, in a purple frame while the menu bar's PAUSE_FLASH is true.
Ov_Object Pause_Group(const Ov_Object& menubar)
{
    Ov_Object pause = Button.Create("Pause");
    // A click gives the command a VALUE, pause_do writes it to the menu bar's PAUSED, and the
    // button's own VALUE reads PAUSED back. The button therefore also shows a pause that began
    // elsewhere, for example when stopping the timers is undone.
    pause.Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(Ov_ITEM_OFFSET, shrink_for_windows)
        .Set(Ov_LEAVE_ROOM_FOR_FRINGE, false)
        .Set(Ov_FINAL_FEEDBACK_WANTED, true)
        .Set(Ov_VALUE, Ov_From_Object(menubar, PAUSED).Persistent_Constraint());
    pause.Get_Object(Ov_COMMAND)
        .Set(Ov_LABEL, Face("Pause", "pause.gif"))
        .Set(MENUBAR, menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(pause_do))
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);

    Ov_Object flash = Ov_Rectangle.Create();
    // The frame takes its place and size from the button. Its fill is empty, so the button stays
    // visible inside the purple line.
    flash.Set(Ov_LEFT, Ov_From_Sibling(PAUSE, Ov_LEFT))
        .Set(Ov_TOP, Ov_From_Sibling(PAUSE, Ov_TOP))
        .Set(Ov_WIDTH, Ov_From_Sibling(PAUSE, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Sibling(PAUSE, Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Style()))
        .Set(Ov_LINE_STYLE, Style_Value(Purple_Line_Style))
        .Set(Ov_VISIBLE, Ov_From_Object(menubar, PAUSE_FLASH));

    Ov_Object group = Ov_Group.Create();
    // The size comes from the button alone, so the group takes the same room in the row whether or
    // not the frame is showing.
    group.Set(Ov_WIDTH, Ov_From_Part(PAUSE, Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Part(PAUSE, Ov_HEIGHT));
    // The button must have the key PAUSE, as the frame and the group's size both look it up by
    // that key.
    group.Add_Part(PAUSE, pause).Add_Part(flash);
    return group;
}

Ov_Object Time_Controls(Ov_Object& faces, const Ov_Object& menubar, const Ov_Object& behavior_control,
                        const Ov_Object& undo_handler)
{
    Ov_Object reverse =
        With_Faces(faces, Back_Up_Command, nullptr, "Reverse", "revse.gif", "ReverseG", "revse_g.gif");
    Ov_Object stop = With_Face(Stop_Command, nullptr, "Stop", "stop.gif");
    Ov_Object forward =
        With_Faces(faces, Advance_Command, nullptr, "Forward", "forwd.gif", "ForwardG", "forwd_g.gif");
    // Only the two stepping commands get the undo handler and the behavior control; the stop
    // command goes without them.
    for (Ov_Object* stepping : {&reverse, &forward})
        stepping->Set(Ov_UNDO_HANDLER, undo_handler, Ov_SET_MAY_CREATE)
            .Set(BEHAVIOR_CONTROL, behavior_control, Ov_SET_MAY_CREATE);
    // Reverse and stop get the menu bar and forward does not, so reverse is the one command that
    // appears in both loops.
    for (Ov_Object* timing : {&reverse, &stop})
        timing->Set(MENUBAR, menubar, Ov_SET_MAY_CREATE);

    Ov_Object group = Row(nullptr);
    // The pause group stands beside the icon panel and not among its items, because it brings its
    // own button and frame.
    group.Add_Part(Icon_Panel("Time Control", {reverse, stop, forward})).Add_Part(Pause_Group(menubar));
    return group;
}

}  // namespace

Ov_Object make_tool_panel(bool full, const Ov_Object& menubar, const Ov_Object& behavior_control,
                          const Ov_Object& undo_handler, const Ov_Object& color_dialog,
                          const Ov_Object& guide_dialog)
{
    Ov_Object panel = Ov_Group.Create("tool panel");
    // Starts as the null object, to be set by whoever uses the panel. Until then the groups'
    // formulas pass on the null object and the commands find nothing selected.
    panel.Set(Ov_SELECTION_WIDGET, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_LEFT, 7)
        .Set(Ov_TOP, 4)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_H_SPACING, 6)
        .Set(Ov_BOTTOM_OFFSET, 2);
    // The faces of the commands shown grey while unavailable, kept out of sight and out of
    // the layout.
    Ov_Object faces = Ov_Group.Create("faces");
    faces.Set(Ov_VISIBLE, false);
    // A full panel has six visible groups, the other has four: it leaves out Load/Save and the run
    // mode button.
    if (full)
        panel.Add_Part(Load_Save(faces, menubar));
    panel.Add_Part(Cut_Paste(faces)).Add_Part(Edit_Other(faces));
    // The key PALETTE lets the three formulas at the end find the selector.
    panel.Add_Part(PALETTE, Color_Select(color_dialog, guide_dialog));
    if (full)
        panel.Add_Part(Other(menubar));
    // The holder is added last, when all groups have put their grey and normal faces into it; from
    // here on it belongs to the panel and goes with it.
    panel.Add_Part(Time_Controls(faces, menubar, behavior_control, undo_handler)).Add_Part(faces);
    // The current colours and the guide flag are offered on the panel itself, so that a reader
    // needs only the panel and not the way its parts are arranged.
    panel.Set(FILL_SLOT, Ov_From_Part(PALETTE, FILL_SLOT), Ov_SET_MAY_CREATE)
        .Set(LINE_SLOT, Ov_From_Part(PALETTE, LINE_SLOT), Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, Ov_From_Part(PALETTE, GUIDE_OBJECT), Ov_SET_MAY_CREATE);
    return panel;
}
