// The file commands. Sections:
//   [SECTION] Shared objects and small helpers
//   [SECTION] Dialogs
//   [SECTION] Editor state
//   [SECTION] Writing
//   [SECTION] New and Open, their undo and redo
//   [SECTION] Save, Save As and Load Image

#include "behaviour_data/Object_Type_Services.h"
#include "shell/Document_Files.h"

#include <optional>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Measuring.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_After_Fatal_Error.h"
#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Disk_Files.h"
#include "platform_windows/Ov_Image_Array.h"
#include "shell/Card_Editor_Hooks.h"
#include "shell/Document_Layout.h"
#include "shell/Shell_Reads_internal.h"
#include "shell/Program_Slot_Keys.h"
#include "widgets/Ov_Dialog_Widgets.h"
#include "widgets/Ov_Standard_Dialogs.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Shared objects and small helpers

// The colour dialogs' and the tool panel's names (their own libraries define variables for
// them; registering a name again gives the same key).
const Ov_Slot_Key toolbar_key = Ov_Register_Slot_Name("TOOLBAR");
const Ov_Slot_Key color_dialog_key = Ov_Register_Slot_Name("COLOR_DIALOG");
const Ov_Slot_Key guide_dialog_key = Ov_Register_Slot_Name("GUIDE_DIALOG");
const Ov_Slot_Key line_slot_key = Ov_Register_Slot_Name("LINE_SLOT");
const Ov_Slot_Key fill_slot_key = Ov_Register_Slot_Name("FILL_SLOT");
const Ov_Slot_Key line_src_key = Ov_Register_Slot_Name("LINE_SRC");
const Ov_Slot_Key fill_src_key = Ov_Register_Slot_Name("FILL_SRC");
const Ov_Slot_Key color_src_key = Ov_Register_Slot_Name("COLOR_SRC");
const Ov_Slot_Key style_src_key = Ov_Register_Slot_Name("STYLE_SRC");

Ov_Value Empty_List()
{
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

void Store(Ov_Object object, Ov_Slot_Key key, const Ov_Value& value)
{
    object.Set(key, value, Ov_SET_MAY_CREATE);
}

// What the file commands work on, found from the command's menu bar.
struct Shell_State {
    Ov_Object menubar;
    Ov_Object drawing_area;
    Ov_Object undo_handler;
    Ov_Object behaviour_control;
    Ov_Object event_holder;
};

Shell_State State_Of(const Ov_Object& command)
{
    Shell_State state;
    state.menubar = command.Get_Object(MENUBAR);
    state.drawing_area = state.menubar.Get_Object(DEFAULT_SELECTION).Get_Object(Ov_OPERATES_ON);
    state.undo_handler = state.menubar.Get_Object(Ov_UNDO_HANDLER);
    state.behaviour_control = state.menubar.Get_Object(BEHAVIOR_CONTROL);
    state.event_holder = state.drawing_area.Get_Object(MOUSE_STATE).Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND);
    return state;
}

// The menu bar's file name; an empty handle while the document has none.
Ov_String File_Name_Of(const Ov_Object& menubar)
{
    const Ov_Value& name = menubar.Get_Without_Error(FILENAME);
    return Ov_String::Holds_Type(name) ? Ov_String(name) : Ov_String();
}

Ov_Value Name_Value(const Ov_String& name)
{
    return name.Is_Valid() ? Ov_Value(name) : Ov_Value_Of(Ov_Object());
}

void Abort(Ov_Object command)
{
    command.Set(Ov_OLD_VALUE, 0, Ov_SET_MAY_CREATE);
    command.Set(Ov_COMMAND_IS_ABORTING, true, Ov_SET_MAY_CREATE);
}

// Takes every part off the drawing area, leaving them to whoever holds them. The last goes
// first: the parts above a removed one are renumbered, so from the top down each removal
// renumbers nothing.
void Detach_Parts(Ov_Object& drawing_area)
{
    std::vector<Ov_Value> parts = Ov_Items_In(Ov_List_In(drawing_area.Get(Ov_GRAPHICAL_PARTS)));
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        drawing_area.Remove_Part(Ov_Object(*part));
}

void Add_Parts(Ov_Object& drawing_area, const std::vector<Ov_Value>& parts)
{
    for (const Ov_Value& part : parts)
        if (Ov_Object::Holds_Type(part) && Ov_Object(part).Is_Valid())
            drawing_area.Add_Part(Ov_Object(part));
}

// The nine behaviours in key order, each event left without one.
Ov_Value Take_Behaviours(const Ov_Object& event_holder)
{
    Ov_Value_List behaviours = Ov_Value_List::New_Empty_List();
    for (Ov_Object event : Mouse_Events_Of(event_holder)) {
        behaviours.Add(event.Is_Valid() ? event.Get(ACTIONS) : Ov_Value_Of(Ov_Object()), true, false);
        if (event.Is_Valid())
            event.Set(ACTIONS, Ov_Object());
    }
    return Ov_Value_Of(behaviours);
}

// Gives the events the behaviours in key order; events past the list's end get none.
void Give_Behaviours(const Ov_Object& event_holder, const std::vector<Ov_Value>& behaviours)
{
    std::size_t i = 0;
    for (Ov_Object event : Mouse_Events_Of(event_holder)) {
        if (event.Is_Valid())
            event.Set(ACTIONS, i < behaviours.size() ? behaviours[i] : Ov_Value_Of(Ov_Object()));
        ++i;
    }
}

// Whether the command holds a mouse state that its DO saved.
bool Mouse_State_Recorded(const Ov_Object& command)
{
    const Ov_Value& state = command.Get_Without_Error(MOUSE_STATE);
    return Ov_Value_List::Holds_Type(state) && Ov_Value_List(state).Length() > 0;
}

bool Editor_State_Recorded(const Ov_Object& command)
{
    return Ov_Lenient_Object(command, OLD_MENU_STATE).Is_Valid();
}

// [SECTION] Dialogs

Ov_Object the_load_save_dialog;

void Standard_Alert(const char* text)
{
    show_document_alert(text);
}

Ov_Value Standard_Ask(const char* title, const Ov_String& default_name)
{
    return run_load_save_dialog(title, default_name);
}

void Write_Whole(std::ostream& file, const std::string& text)
{
    file.write(text.data(), std::streamsize(text.size()));
}

// [SECTION] Editor state

// A chooser of the editor: items and the holder whose VALUE is the chosen one. Choosers the
// editor lacks (a dialog not made) have no holder.
struct Chooser {
    Ov_Value items;
    Ov_Object holder;

    bool Present() const { return holder.Is_Valid() && Ov_Value_List::Holds_Type(items); }
    int Position() const
    {
        if (!Present())
            return -1;
        const Ov_Value& chosen = holder.Get_Without_Error(Ov_VALUE);
        int position = 0;
        for (const Ov_Value& item : Ov_Items_In(Ov_List_In(items))) {
            if (item == chosen)
                return position;
            ++position;
        }
        return -1;
    }
    void Choose(int position) const
    {
        if (!Present() || position < 0)
            return;
        Ov_Value_List list(items);
        if (position >= list.Length())
            return;
        Ov_Object(holder).Set(Ov_VALUE, list.Get_Nth(position));
    }
};

// A button panel: its ITEMS, its VALUE.
Chooser Panel_Chooser(const Ov_Object& panel)
{
    if (!panel.Is_Valid())
        return {};
    return {panel.Get_Without_Error(Ov_ITEMS), panel};
}

// A group of a colour dialog: its parts are the items, its part under the key holds VALUE.
Chooser Group_Chooser(const Ov_Object& group, Ov_Slot_Key holder_key)
{
    if (!group.Is_Valid())
        return {};
    return {group.Get_Without_Error(Ov_GRAPHICAL_PARTS), Ov_Lenient_Object(group, holder_key)};
}

Ov_Object Path(Ov_Object object, std::initializer_list<Ov_Slot_Key> keys)
{
    for (Ov_Slot_Key key : keys)
        object = Ov_Lenient_Object(object, key);
    return object;
}

// The eight choosers, in the order of the record: mode switch, tool panel, line colour, line
// style, fill colour, fill style, guide colour, guide style.
struct Editor_Choosers {
    Chooser mode, tools, line_color, line_style, fill_color, fill_style, guide_color, guide_style;
};

Editor_Choosers Choosers_Of(const Ov_Object& menubar)
{
    Editor_Choosers c;
    c.mode = Panel_Chooser(Path(menubar, {VIEWER_OBJECT, PALETTE, PALETTE}));
    c.tools = Panel_Chooser(Path(menubar, {toolbar_key, PALETTE}));
    Ov_Object palette = Path(menubar, {color_dialog_key, PALETTE});
    Ov_Object line_side = Path(palette, {line_src_key, PALETTE});
    Ov_Object fill_side = Path(palette, {fill_src_key, PALETTE});
    c.line_color = Group_Chooser(Path(line_side, {color_src_key, color_src_key}), color_src_key);
    c.line_style = Group_Chooser(Path(line_side, {style_src_key, style_src_key}), style_src_key);
    c.fill_color = Group_Chooser(Path(fill_side, {color_src_key, color_src_key}), color_src_key);
    c.fill_style = Group_Chooser(Path(fill_side, {style_src_key, style_src_key}), style_src_key);
    Ov_Object guide = Path(menubar, {guide_dialog_key, PALETTE, PALETTE});
    c.guide_color = Group_Chooser(Path(guide, {color_src_key, color_src_key, color_src_key, color_src_key}),
                                  color_src_key);
    c.guide_style = Group_Chooser(Path(guide, {style_src_key, style_src_key, style_src_key, style_src_key}),
                                  style_src_key);
    return c;
}

Ov_Value Pair(int first, int second)
{
    Ov_Value_List pair = Ov_Value_List::New_Empty_List();
    pair.Add(Ov_Value(first), true, false).Add(Ov_Value(second), true, false);
    return Ov_Value_Of(pair);
}

int Pair_Item(const Ov_Value& pair, int n)
{
    if (!Ov_Value_List::Holds_Type(pair))
        return -1;
    Ov_Value_List list(pair);
    if (n >= list.Length())
        return -1;
    const Ov_Value& item = list.Get_Nth(n);
    return item.Get_Tag() == Ov_INT_TAG ? int(item) : -1;
}

int Int_In(const Ov_Object& record, Ov_Slot_Key key)
{
    const Ov_Value& value = record.Get_Without_Error(key);
    return value.Get_Tag() == Ov_INT_TAG ? int(value) : -1;
}

const Ov_Slot_Key* Editor_Flags()
{
    static const Ov_Slot_Key flags[] = {PAUSED, GRIDDING, SNAPPING, GUIDE_OBJECT, CREATE_MARK};
    return flags;
}

// [SECTION] Writing

// The name a document written after a fatal error gets: its own with this appended.
constexpr const char* After_Error_Suffix = ".after-error";

// The document's text, or nothing when a value in it cannot be written (its reason is on
// the error stream).
std::optional<std::string> Document_Text(const Shell_State& state)
{
    std::ostringstream text;
    Ov_Checked_Save checked;
    const Ov_Value marked = state.behaviour_control.Is_Valid()
                                ? state.behaviour_control.Get_Without_Error(MARKED_CARD_OBJECTS)
                                : Ov_Value_Of(Ov_Value_List::New_Empty_List());
    Write_Document(text, state.drawing_area, state.event_holder, marked);
    if (!checked.Succeeded())
        return std::nullopt;
    return text.str();
}

// The editor whose document a fatal error saves, and the hook that was there before.
Ov_Object emergency_menubar;
Ov_Emergency_Save_Procedure* replaced_emergency_save = nullptr;

void Save_At_Fatal_Error()
{
    if (!emergency_menubar.Is_Valid())
        return;
    const std::string path = save_document_after_error(emergency_menubar);
    if (path.empty())
        std::cerr << "** The document could not be saved" << std::endl;
    else  // as the disk names it, for the user to find
        std::cerr << "** The document was saved in " << Ov_Disk_Path(path.c_str()).value_or("").string() << std::endl;
}

// [SECTION] New and Open, their undo and redo

// What New and Open do first: nothing of an earlier use of the command stays on it.
void Clear_Recorded_States(Ov_Object& command)
{
    Store(command, OLD_MENU_STATE, Ov_Value_Of(Ov_Object()));
    Store(command, MOUSE_STATE, Empty_List());
    Store(command, Ov_COMMAND_IS_ABORTING, false);
}

void New_Contents(Ov_Object command)
{
    Clear_Recorded_States(command);
    Shell_State state = State_Of(command);
    Store(command, OLD_FILENAME, Name_Value(File_Name_Of(state.menubar)));
    Store(command, FILENAME, Ov_Value_Of(Ov_Object()));
    Store(state.menubar, FILENAME, Ov_Value_Of(Ov_Object()));
    Store(state.behaviour_control, MARKED_CARD_OBJECTS, Empty_List());

    Ov_Object& area = state.drawing_area;
    Store(command, Ov_OLD_VALUE, Ov_Value_Of(Ov_Value_List(area.Get(Ov_GRAPHICAL_PARTS)).Copy()));
    Store(command, OLD_VIEW_LOCATION, area.Get(VIEW_LOCATION));
    Detach_Parts(area);
    hide_all_card_editors();
    save_editor_state(command, state.menubar);
    Store(command, OLD_MOUSE_EVENT, Take_Behaviours(state.event_holder));
    Store(command, MOUSE_EVENT, Empty_List());

    Ov_Object view = Window_View_Proto.Create();
    view.Set(MOUSE_STATE, state.event_holder);
    Store(command, VIEW_LOCATION, Ov_Value_Of(view));
    area.Set(VIEW_LOCATION, view);
    area.Add_Part(view);
    // The parts after are the new view, so that a redo puts it back among the parts: a view
    // missing from them would be left out of the next saved document.
    Ov_Value_List after = Ov_Value_List::New_Empty_List();
    after.Add(Ov_Value_Of(view));
    Store(command, Ov_VALUE, Ov_Value_Of(after));
    save_and_reset_mouse_state(command, area);
    Store(state.undo_handler, LOAD_COMMAND, Ov_Value_Of(command));
}

void Open_File(Ov_Object command)
{
    Clear_Recorded_States(command);
    Shell_State state = State_Of(command);
    Ov_String old_name = File_Name_Of(state.menubar);
    Ov_String name = ask_file_name("Open File", old_name);
    if (!name.Is_Valid()) {
        Abort(command);
        return;
    }
    std::ifstream file;
    if (!Ov_Open_Regular_File(file, name)) {
        document_dialogs.alert("File could not be opened.");
        Abort(command);
        return;
    }
    std::optional<Document_Contents> contents = Read_Document(file);
    file.close();
    if (!contents) {
        document_dialogs.alert("File does not contain valid data.");
        Abort(command);
        return;
    }

    Store(state.behaviour_control, MARKED_CARD_OBJECTS, Empty_List());
    Ov_Object& area = state.drawing_area;
    Ov_Value_List old_parts = Ov_Value_List(area.Get(Ov_GRAPHICAL_PARTS)).Copy();
    Store(command, Ov_OLD_VALUE, Ov_Value_Of(old_parts));
    Store(command, OLD_VIEW_LOCATION, area.Get(VIEW_LOCATION));
    Ov_Value_List read_parts = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& part : contents->parts)
        read_parts.Add(Ov_Value_Of(part), true, false);
    Ov_Object view;
    if (contents->parts_only) {
        Ov_Value_List all = old_parts.Copy();
        all.Append(read_parts, false);
        Store(command, Ov_VALUE, Ov_Value_Of(all));
        view = Ov_Lenient_Object(area, VIEW_LOCATION);
        Store(command, VIEW_LOCATION, Ov_Value_Of(view));
        Store(command, OLD_FILENAME, Name_Value(old_name));
        Store(command, FILENAME, Name_Value(old_name));
    } else {
        view = contents->view;
        Store(command, Ov_VALUE, Ov_Value_Of(read_parts));
        Store(command, VIEW_LOCATION, Ov_Value_Of(view));
        Detach_Parts(area);
        hide_all_card_editors();
        save_editor_state(command, state.menubar);
        area.Set(VIEW_LOCATION, view);
        save_and_reset_mouse_state(command, area);
        Store(command, OLD_FILENAME, Name_Value(old_name));
        Store(command, FILENAME, Ov_Value(name));
        Store(state.menubar, FILENAME, Ov_Value(name));
    }
    for (const Ov_Object& part : contents->parts)
        area.Add_Part(part);
    if (view.Is_Valid())
        view.Set(MOUSE_STATE, state.event_holder, Ov_SET_MAY_CREATE);
    Store(command, OLD_MOUSE_EVENT, Take_Behaviours(state.event_holder));
    Give_Behaviours(state.event_holder, contents->behaviours);
    Ov_Value_List set = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& behaviour : contents->behaviours)
        set.Add(behaviour, true, false);
    Store(command, MOUSE_EVENT, Ov_Value_Of(set));
    if (contents->marked) {
        Ov_Value_List marked = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : *contents->marked)
            marked.Add(Ov_Value_Of(object), true, false);
        Store(state.behaviour_control, MARKED_CARD_OBJECTS, Ov_Value_Of(marked));
    }
    Store(state.undo_handler, LOAD_COMMAND, Ov_Value_Of(command));
}

// Puts the drawing as one side of the command left it: parts, view, behaviours, file name.
void Replace_Contents(const Ov_Object& command, const Shell_State& state, Ov_Slot_Key parts, Ov_Slot_Key view,
                      Ov_Slot_Key behaviours, Ov_Slot_Key file_name)
{
    Store(state.menubar, FILENAME, command.Get(file_name));
    Ov_Object area = state.drawing_area;
    Detach_Parts(area);
    Add_Parts(area, Ov_Items_In(Ov_List_In(command.Get(parts))));
    area.Set(VIEW_LOCATION, command.Get(view));
    Give_Behaviours(state.event_holder, Ov_Items_In(Ov_List_In(command.Get(behaviours))));
}

void Replace_Contents_Undo(Ov_Object command)
{
    if (!Ov_Value_List::Holds_Type(command.Get_Without_Error(Ov_OLD_VALUE)))
        return;
    Shell_State state = State_Of(command);
    Replace_Contents(command, state, Ov_OLD_VALUE, OLD_VIEW_LOCATION, OLD_MOUSE_EVENT, OLD_FILENAME);
    if (Mouse_State_Recorded(command))
        restore_mouse_state(command, state.drawing_area);
    if (Editor_State_Recorded(command))
        restore_editor_state(command, state.menubar);
}

void Replace_Contents_Redo(Ov_Object command)
{
    if (!Ov_Value_List::Holds_Type(command.Get_Without_Error(Ov_OLD_VALUE)))
        return;
    Shell_State state = State_Of(command);
    Replace_Contents(command, state, Ov_VALUE, VIEW_LOCATION, MOUSE_EVENT, FILENAME);
    if (Mouse_State_Recorded(command))
        reset_mouse_state(state.drawing_area);
    if (Editor_State_Recorded(command))
        reset_editor_state(state.menubar);
}

// [SECTION] Save, Save As and Load Image

void Save_Under(const Ov_Object& command, const Ov_String& name)
{
    if (write_document(name, command))
        Store(command.Get_Object(MENUBAR), FILENAME, Ov_Value(name));
}

void Save_To_File(Ov_Object command)
{
    Ov_Object menubar = command.Get_Object(MENUBAR);
    Ov_String name = File_Name_Of(menubar);
    if (!name.Is_Valid() || !*static_cast<const char*>(name))
        name = ask_file_name("Save File", name);
    if (name.Is_Valid())
        Save_Under(command, name);
}

void Save_As_To_File(Ov_Object command)
{
    Ov_String name = ask_file_name("Save File As", File_Name_Of(command.Get_Object(MENUBAR)));
    if (name.Is_Valid())
        Save_Under(command, name);
}

Ov_String& Last_Image_Name()
{
    static Ov_String name("");
    return name;
}

void Load_Image_Do(Ov_Object command)
{
    Ov_Object selection = command.Get_Object(Ov_OPERATES_ON);
    Ov_Object area = selection.Get_Object(Ov_OPERATES_ON);
    Ov_String name = ask_file_name("Load Image", Last_Image_Name());
    if (!name.Is_Valid())
        return;
    Last_Image_Name() = name;
    // Only a regular file is read: a device or pipe named by the user could block the editor.
    Ov_Image_Array image;
    if (Ov_Is_Regular_File(name))
        image = Ov_Image_Array(static_cast<const char*>(name));
    if (!Ov_Image_Is_Loaded(Ov_Screen, image)) {
        document_dialogs.alert("Image could not be opened.");
        return;
    }
    Ov_Object picture = Image_Proto.Create("loaded image");
    picture.Set(Ov_IMAGE, Ov_Value(image.To_Wrapper())).Set(FILENAME, Ov_Value(name), Ov_SET_MAY_CREATE);
    area.Add_Part(picture);
    Ov_Value_List selected = Ov_Value_List::New_Empty_List();
    selected.Add(Ov_Value_Of(picture));
    selection.Set(Ov_VALUE, Ov_Value_Of(selected));
}

bool Need_To_Save(Ov_Object& command)
{
    Ov_Object menubar = command.Get_Object(MENUBAR);
    if (int(menubar.Get_Object(BEHAVIOR_CONTROL).Get(DIALOG_NAME)) != 0)
        return false;
    Ov_Object handler = menubar.Get_Object(Ov_UNDO_HANDLER);
    Ov_Object marker = Ov_Lenient_Object(handler, LOAD_COMMAND);
    const Ov_Value& history = handler.Get_Without_Error(Ov_COMMAND);
    bool empty = !Ov_Value_List::Holds_Type(history) || Ov_Value_List(history).Length() == 0;
    if (!marker.Is_Valid() || empty)
        return !empty || marker.Is_Valid();
    Ov_Object newest = Ov_Object::Holds_Type(Ov_Value_List(history).Get_First())
                           ? Ov_Object(Ov_Value_List(history).Get_First())
                           : Ov_Object();
    if (newest == marker)
        return false;
    const Ov_Value& source = newest.Get(SOURCE_OF_COPY, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
    return !(Ov_Object::Holds_Type(source) && Ov_Object(source) == marker);
}

Ov_Object_Method::Wrapper new_contents_wrapper(New_Contents, "new_contents");
Ov_Object_Method::Wrapper open_file_wrapper(Open_File, "open_file");
Ov_Object_Method::Wrapper undo_wrapper(Replace_Contents_Undo, "replace_contents_undo");
Ov_Object_Method::Wrapper redo_wrapper(Replace_Contents_Redo, "replace_contents_redo");
Ov_Object_Method::Wrapper save_wrapper(Save_To_File, "save_to_file");
Ov_Object_Method::Wrapper save_as_wrapper(Save_As_To_File, "save_as_to_file");
Ov_Object_Method::Wrapper load_image_wrapper(Load_Image_Do, "load_image_do");

}  // namespace

Document_Dialogs document_dialogs{Standard_Alert, Standard_Ask};
Document_Write_Filter document_write_filter = Write_Whole;

const Ov_Object_Method new_contents(&new_contents_wrapper, New_Contents);
const Ov_Object_Method open_file(&open_file_wrapper, Open_File);
const Ov_Object_Method replace_contents_undo(&undo_wrapper, Replace_Contents_Undo);
const Ov_Object_Method replace_contents_redo(&redo_wrapper, Replace_Contents_Redo);
const Ov_Object_Method save_to_file(&save_wrapper, Save_To_File);
const Ov_Object_Method save_as_to_file(&save_as_wrapper, Save_As_To_File);
const Ov_Object_Method load_image_do(&load_image_wrapper, Load_Image_Do);
Ov_Formula need_to_save(Need_To_Save, "need_to_save");

std::pair<int, int> center_on_screen(int width, int height)
{
    int screen_width = Ov_Screen.Get(Ov_WIDTH);
    int screen_height = Ov_Screen.Get(Ov_HEIGHT);
    return {(screen_width - width) / 2, (screen_height - height) / 2};
}

void show_document_alert(const char* text)
{
    auto [left, top] = center_on_screen(0, 0);
    Ov_Run_Alert_Dialog(Ov_String(text), left, top, true);
}

Ov_Object load_save_dialog()
{
    return the_load_save_dialog;
}

Ov_Value run_load_save_dialog(const char* title, const Ov_String& default_name)
{
    if (!the_load_save_dialog.Is_Valid()) {
        the_load_save_dialog = Ov_New_Dialog(text_input_dialog);
        the_load_save_dialog.Set_Name("load_save_dialog");
        Ov_Value_List lines = Ov_Value_List::New_Empty_List();
        lines.Add(Ov_Value("Filename:"));
        the_load_save_dialog.Set(Ov_ITEMS, Ov_Value_Of(lines))
            .Set(Ov_WIDTH, 200)
            .Set(Ov_HEIGHT, 89)
            .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
            .Set(Ov_VISIBLE, false);
        Ov_Screen.Add_Part(the_load_save_dialog);
    }
    Ov_Object& dialog = the_load_save_dialog;
    Ov_Value initial(default_name.Is_Valid() ? static_cast<const char*>(default_name) : "");
    // The window's VALUE follows its command's, so the text starts there; the field is given
    // it as well, since a reused window's field does not follow a new value by itself.
    dialog.Get_Object(Ov_COMMAND).Set(Ov_VALUE, initial);
    Ov_Object field = dialog.Get_Object(Ov_DIALOG_GROUP).Get_Object(Ov_TEXT_WIDGET);
    field.Set(Ov_VALUE, initial, Ov_SET_MAY_CREATE);
    field.Get_Object(Ov_TEXT_WIDGET_TEXT_OBJ).Set(Ov_TEXT, initial);
    dialog.Set(Ov_TITLE, Ov_Value(title)).Set(Ov_ICON_TITLE, Ov_Value(title), Ov_SET_MAY_CREATE);
    auto [left, top] = center_on_screen(int(dialog.Get(Ov_WIDTH)), int(dialog.Get(Ov_HEIGHT)));
    dialog.Set(Ov_LEFT, left).Set(Ov_TOP, top);
    // The field edits from the start, its text all selected: the name typed replaces it and
    // Return answers with it. An idle field would drop the keys, and Return would answer
    // with the default name, so that Save As wrote over the old file.
    Ov_Widget_Run_Start_Method(field, initial);
    return Ov_Run_Dialog_Window(dialog, true);
}

void destroy_load_save_dialog()
{
    if (the_load_save_dialog.Is_Valid())
        the_load_save_dialog.Destroy();
    the_load_save_dialog = Ov_Object();
}

Ov_String ask_file_name(const char* title, const Ov_String& default_name)
{
    Ov_Value answer = document_dialogs.ask(title, default_name);
    if (!Ov_String::Holds_Type(answer))
        return Ov_String();
    Ov_String name(answer);
    return *static_cast<const char*>(name) ? name : Ov_String();
}

bool write_document(const Ov_String& file_name, const Ov_Object& command)
{
    Shell_State state = State_Of(command);
    std::string target = static_cast<const char*>(file_name);
    // After a fatal error the user chose to go on from, the objects may be inconsistent:
    // what they hold goes beside the file, never over it.
    const bool after_error = Ov_Running_After_Fatal_Error;
    if (after_error)
        target += After_Error_Suffix;
    std::optional<std::string> text = Document_Text(state);
    if (!text || !Ov_Replace_File(target.c_str(), *text, document_write_filter)) {
        document_dialogs.alert("File could not be saved.");
        return false;
    }
    if (after_error) {
        // The file itself is as old as before: Save stays offered.
        document_dialogs.alert(("The document was saved in " + target).c_str());
        return true;
    }
    const Ov_Value& history = state.undo_handler.Get_Without_Error(Ov_COMMAND);
    Ov_Value newest = Ov_Value_Of(Ov_Object());
    if (Ov_Value_List::Holds_Type(history) && Ov_Value_List(history).Length() > 0)
        newest = Ov_Value_List(history).Get_First();
    Store(state.undo_handler, LOAD_COMMAND, newest);
    return true;
}

std::string save_document_after_error(const Ov_Object& menubar)
{
    // An error inside a formula leaves the formula's context current: the reads of the save
    // would become its dependencies.
    Ov_Context_Scope default_context(&Ov_Default_Context);
    const Ov_String name = File_Name_Of(menubar);
    const bool named = name.Is_Valid() && *static_cast<const char*>(name);
    const std::string target = (named ? std::string(static_cast<const char*>(name)) : "Untitled") + After_Error_Suffix;
    Shell_State state;
    state.menubar = menubar;
    state.drawing_area = Ov_Lenient_Object(Ov_Lenient_Object(menubar, DEFAULT_SELECTION), Ov_OPERATES_ON);
    state.behaviour_control = Ov_Lenient_Object(menubar, BEHAVIOR_CONTROL);
    state.event_holder =
        Ov_Lenient_Object(Ov_Lenient_Object(Ov_Lenient_Object(state.drawing_area, MOUSE_STATE), Ov_INTERACTOR), Ov_COMMAND);
    if (!state.drawing_area.Is_Valid())
        return "";
    std::optional<std::string> text = Document_Text(state);
    return text && Ov_Replace_File(target.c_str(), *text, document_write_filter) ? target : "";
}

void install_emergency_save(const Ov_Object& menubar)
{
    if (Ov_Emergency_Save_Hook != Save_At_Fatal_Error)
        replaced_emergency_save = Ov_Emergency_Save_Hook;
    emergency_menubar = menubar;
    Ov_Emergency_Save_Hook = Save_At_Fatal_Error;
}

void remove_emergency_save()
{
    if (Ov_Emergency_Save_Hook == Save_At_Fatal_Error)
        Ov_Emergency_Save_Hook = replaced_emergency_save;
    replaced_emergency_save = nullptr;
    emergency_menubar = Ov_Object();
}

void save_editor_state(const Ov_Object& command, const Ov_Object& menubar)
{
    Ov_Object record = Ov_Command.Create();
    for (int i = 0; i < 5; ++i) {
        Ov_Slot_Key flag = Editor_Flags()[i];
        const Ov_Value& value = menubar.Get_Without_Error(flag);
        record.Add(flag, value.Not_Error() ? value : Ov_Value(false));
    }
    Editor_Choosers c = Choosers_Of(menubar);
    record.Add(MOUSE_EVENT, c.mode.Position())
        .Add(color_src_key, c.tools.Position())
        .Add(fill_slot_key, Pair(c.line_color.Position(), c.line_style.Position()))
        .Add(line_slot_key, Pair(c.fill_color.Position(), c.fill_style.Position()))
        .Add(COLOR_SLOT, Pair(c.guide_color.Position(), c.guide_style.Position()));
    Store(command, OLD_MENU_STATE, Ov_Value_Of(record));
    reset_editor_state(menubar);
}

void reset_editor_state(const Ov_Object& menubar)
{
    const bool defaults[] = {false, true, false, true, true};
    for (int i = 0; i < 5; ++i)
        Store(menubar, Editor_Flags()[i], Ov_Value(defaults[i]));
    Ov_Object selection = Ov_Lenient_Object(menubar, DEFAULT_SELECTION);
    if (selection.Is_Valid())
        selection.Set(Ov_VALUE, Empty_List());
    Editor_Choosers c = Choosers_Of(menubar);
    c.mode.Choose(0);
    c.tools.Choose(0);
    c.line_color.Choose(0);
    c.line_style.Choose(1);
    c.fill_style.Choose(4);
    c.fill_color.Choose(63);
    c.guide_style.Choose(1);
    c.guide_color.Choose(0);
}

void restore_editor_state(const Ov_Object& command, const Ov_Object& menubar)
{
    Ov_Object record = Ov_Lenient_Object(command, OLD_MENU_STATE);
    if (!record.Is_Valid())
        return;
    for (int i = 0; i < 5; ++i)
        Store(menubar, Editor_Flags()[i], record.Get(Editor_Flags()[i]));
    Editor_Choosers c = Choosers_Of(menubar);
    c.mode.Choose(Int_In(record, MOUSE_EVENT));
    c.tools.Choose(Int_In(record, color_src_key));
    const Ov_Value& line = record.Get(fill_slot_key);
    const Ov_Value& fill = record.Get(line_slot_key);
    const Ov_Value& guide = record.Get(COLOR_SLOT);
    c.line_color.Choose(Pair_Item(line, 0));
    c.line_style.Choose(Pair_Item(line, 1));
    c.fill_color.Choose(Pair_Item(fill, 0));
    c.fill_style.Choose(Pair_Item(fill, 1));
    c.guide_color.Choose(Pair_Item(guide, 0));
    c.guide_style.Choose(Pair_Item(guide, 1));
}
