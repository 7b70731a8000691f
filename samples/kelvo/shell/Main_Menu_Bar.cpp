/*
 * Builds the menu bar in dependency order: first the bar with its state slots, because entries
 * store it as their MENUBAR or OPERATES_ON, then the three setting toggles, then the six menus,
 * and last the bar's own ITEMS. Small helpers create a command, add a slot or two and hand it
 * back, so one entry is described by a nest of calls. Menu_Parts carries the bar and the caller's
 * three objects through the builders. What is created here passes through Kept into one list in
 * creation order, and the clean-up walks that list, backwards for everything but the bars.
 */
#include "shell/Main_Menu_Bar.h"

#include <initializer_list>
#include <vector>

#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "editor/Editor_State_Formulas.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Timers.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Timer_Methods.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Input_Char.h"
#include "shell/Behavior_Menu_Commands.h"
#include "shell/Command_Prototypes.h"
#include "shell/Document_Files.h"
#include "shell/Edit_Menu_Prototypes.h"
#include "shell/Help_Commands.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Property_Commands.h"
#include "shell/Run_Mode.h"
#include "shell/Shell_Commands.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Every menu bar made, and every menu, entry and toggle made for one: the clean-up destroys
// them, whatever went before it (the bar may have gone with its window, the entries with
// their prototypes).
std::vector<Ov_Object> made_objects;

// Hands back the handle it has just stored, so a creation can be wrapped in one expression. The
// order of the calls matters: the clean-up relies on later objects being nearer the end.
Ov_Object Kept(const Ov_Object& object)
{
    made_objects.push_back(object);
    return object;
}

// What one menu bar's entries are built over.
struct Menu_Parts {
    Ov_Object menubar;
    Ov_Object selection_widget;
    Ov_Object behavior_control;
    Ov_Object undo_handler;
};

// An entry made from the prototype (an instance), named when a name is given.
Ov_Object Entry(const Ov_Object& prototype, const char* name = nullptr)
{
    return Kept(prototype.Create(name));
}

// A plain command labelled with the text.
Ov_Object Plain(const char* name, const char* label)
{
    Ov_Object command = Entry(Ov_Command, name);
    command.Set(Ov_LABEL, Ov_Value(label));
    return command;
}

// Each call makes a fresh instance, so one menu can hold several separators as distinct entries.
Ov_Object Separator(const char* name = nullptr)
{
    return Entry(Menu_Line_Command, name);
}

// Keeps the command out of the history.
Ov_Object& Unrecorded(Ov_Object& command)
{
    command.Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    return command;
}

// Returns the command it was given, so it can be the outermost call of a nest and further slots
// can still be set on the result, as Save As does with its ACTIVE.
Ov_Object& Doing(Ov_Object& command, const Ov_Object_Method& do_method)
{
    command.Set(Ov_DO_METHOD, Ov_Value(do_method));
    return command;
}

// Copies the bar out of parts at the time of the call, so parts.menubar must already be filled;
// earlier the command would be left with the null object.
Ov_Object& On_Menubar(Ov_Object& command, const Menu_Parts& parts)
{
    command.Set(MENUBAR, parts.menubar, Ov_SET_MAY_CREATE);
    return command;
}

// The command works on the selection widget given.
Ov_Object Selecting(const Ov_Object& prototype, const Menu_Parts& parts, const char* name = nullptr)
{
    Ov_Object command = Entry(prototype, name);
    command.Set(Ov_SELECTION_WIDGET, parts.selection_widget, Ov_SET_MAY_CREATE);
    return command;
}

// The command works on the selection of whatever ran it (the menu bar's, find_selected_widget).
Ov_Object& On_Runners_Selection(Ov_Object& command)
{
    // A formula rather than a fixed object: the selection is looked up through SAVED_OLD_OWNER
    // when it is needed, whereas Selecting settles the widget while the menu is being built.
    command.Set(Ov_SELECTION_WIDGET, Ov_From_Part(Ov_SAVED_OLD_OWNER, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE);
    return command;
}

// For lists that mix commands with plain strings. One string is enough to need this form, so the
// Help menu wraps its three commands with Ov_Value_Of to put them beside its strings.
Ov_Value Entries(std::initializer_list<Ov_Value> entries)
{
    return Ov_Value_Of(Ov_List_Of(std::vector<Ov_Value>(entries)));
}

// For lists of commands alone, which the callers can then write without wrapping anything.
Ov_Value Entries(std::initializer_list<Ov_Object> entries)
{
    return Ov_Value_Of(Ov_List_Of_Objects(std::vector<Ov_Object>(entries)));
}

// The entries are built before this body runs, being an argument, so a menu follows its own
// entries in made_objects and the backward clean-up destroys it ahead of them.
Ov_Object Menu(const char* name, const char* label, const Ov_Value& entries)
{
    Ov_Object menu = Plain(name, label);
    Unrecorded(menu).Set(Ov_ITEMS, entries, Ov_SET_MAY_CREATE);
    return menu;
}

// A toggle of the menu bar's boolean setting, labelled by the formula.
Ov_Object Setting_Toggle(const char* name, Ov_Formula& label, Ov_Slot_Key setting, const Menu_Parts& parts)
{
    Ov_Object toggle = Entry(Toggle, name);
    // The toggle finds its setting by two slots, the object and the key within it: for
    // "Pause_Timers" these are the bar and PAUSED. The key is stored as an int, and the braces
    // make the compiler reject a key type that would not fit one.
    toggle.Set(Ov_LABEL, label)
        .Set(Ov_OPERATES_ON, parts.menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_SLOT_FOR_VALUE, int{setting}, Ov_SET_MAY_CREATE);
    return toggle;
}

// [SECTION] The menu bar and its state

Ov_Object Make_Menubar(const Menu_Parts& parts)
{
    // parts.menubar is still null at this point, so nothing in this function may read it; the
    // other three members must be set.
    Ov_Object menubar = Kept(Menu_Bar.Create("menu bar"));
    menubar.Set(FILENAME, Ov_Value(Ov_String()), Ov_SET_MAY_CREATE)
        .Set(GRIDDING, true, Ov_SET_MAY_CREATE)
        .Set(SNAPPING, false, Ov_SET_MAY_CREATE)
        .Set(PAUSED, false, Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, true, Ov_SET_MAY_CREATE)
        .Set(CREATE_MARK, true, Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_HANDLER, parts.undo_handler, Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(TOOLBAR, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(COLOR_DIALOG, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(GUIDE_DIALOG, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(VIEWER_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_SELECTION_WIDGET, find_selected_widget, Ov_SET_MAY_CREATE)
        .Set(Ov_MULTI_SELECTIONS, Ov_Value_Of(Ov_List_Of_Objects(std::vector<Ov_Object>{parts.selection_widget})),
             Ov_SET_MAY_CREATE)
        .Set(DEFAULT_SELECTION, parts.selection_widget, Ov_SET_MAY_CREATE)
        .Set(BEHAVIOR_CONTROL, parts.behavior_control, Ov_SET_MAY_CREATE)
        .Set(TIMER_LIST, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE)
        .Set(PAUSE_FLASH, false, Ov_SET_MAY_CREATE)
        .Set(Ov_ANIMATION_METHOD, Ov_Value(menubar_blink_method), Ov_SET_MAY_CREATE);
    return menubar;
}

// [SECTION] The menus, last to first

struct Toggles {
    // Made ahead of the menus because they are shared out between two of them: guide_hiding and
    // create_mark_hiding go to View, pause_timers to Behavior.
    Ov_Object guide_hiding, create_mark_hiding, pause_timers;
};

Ov_Object Help_Menu(const Menu_Parts& parts)
{
    Ov_Object inspect = Plain("Inspect", "Inspect Selected");
    // The helpers run from the inside out on the same local object: first the selection, then the
    // mark that keeps it unrecorded, then the method.
    Doing(Unrecorded(On_Runners_Selection(inspect)), inspect_selected);
    Ov_Object count = Plain("Count", "Count Objects");
    Doing(Unrecorded(count), count_objects);
    Ov_Object smash = Plain("Smash", "Smash History");
    // smash_history takes the handler from the command it runs on, so the slot is set on this
    // entry; counting and inspecting need no handler.
    smash.Set(Ov_UNDO_HANDLER, parts.undo_handler, Ov_SET_MAY_CREATE);
    Doing(Unrecorded(smash), smash_history);
    return Menu("Help Menu", "Help",
                Entries({Ov_Value("Contents..."), Ov_Value_Of(inspect), Ov_Value_Of(count), Ov_Value_Of(smash),
                         Ov_Value("About Kelvo..."), Ov_Value("About Orvane...")}));
}

Ov_Object View_Menu(const Menu_Parts& parts, const Toggles& toggles)
{
    Ov_Object hider = Plain("Window_Hider", "Hide Windows");
    Doing(Unrecorded(On_Menubar(hider, parts)), hide_main_window);
    return Menu("View Menu", "View", Entries({toggles.guide_hiding, hider, toggles.create_mark_hiding}));
}

// A command on the behaviours of the selected objects.
Ov_Object Behaviour_Change(const char* name, const char* label, const Ov_Object_Method& do_method)
{
    // Leaves the command recorded. Callers either add undo and redo methods, as for Simplify and
    // Delete, or pass the result to Unrecorded, as for Move Smoothly and Print.
    Ov_Object command = Plain(name, label);
    On_Runners_Selection(command).Set(Ov_ACTIVE, Object_Is_Selected);
    return Doing(command, do_method);
}

Ov_Object Behavior_Menu(const Menu_Parts& parts, const Toggles& toggles)
{
    Ov_Object do_something = Entry(Do_Something_Command);
    Ov_Object stop_that = Entry(Stop_That_Command);
    // Both slots are needed together: control_is_waiting reads the DIALOG_NAME of OPERATES_ON, so
    // with 0 there both entries are offered and with 2 neither is. The loop goes over pointers so
    // that the two locals themselves are changed.
    for (Ov_Object* response : {&do_something, &stop_that})
        response->Set(Ov_OPERATES_ON, parts.behavior_control, Ov_SET_MAY_CREATE).Set(Ov_ACTIVE, control_is_waiting);
    Ov_Object back_up = Entry(Back_Up_Command);
    Ov_Object advance = Entry(Advance_Command);
    // Stepping through the history also concerns the behaviour control, so both commands carry the
    // control as well as the handler.
    for (Ov_Object* step : {&back_up, &advance})
        step->Set(BEHAVIOR_CONTROL, parts.behavior_control, Ov_SET_MAY_CREATE)
            .Set(Ov_UNDO_HANDLER, parts.undo_handler, Ov_SET_MAY_CREATE);
    On_Menubar(back_up, parts);
    Ov_Object stop_timers = Entry(Stop_Command);
    On_Menubar(stop_timers, parts);

    // Move Smoothly changes nothing that undo could give back, so it is not recorded.
    Ov_Object move_smooth = Behaviour_Change("Move_Smooth_Command", "Move Smoothly", set_move_smooth);
    Unrecorded(move_smooth);
    Ov_Object simplify = Behaviour_Change("Simplify_Behavior_Command", "Simplify Behavior", simplify_behavior_do);
    Ov_Object remove = Behaviour_Change("Delete_Behavior_Command", "Delete Behavior", delete_behavior_do);
    // The two commands differ in their do method but share one undo and redo pair, so a change to
    // either shared method affects both.
    for (Ov_Object* change : {&simplify, &remove})
        change->Set(Ov_UNDO_METHOD, Ov_Value(modify_behavior_undo))
            .Set(Ov_REDO_METHOD, Ov_Value(modify_behavior_redo));
    Ov_Object print = Behaviour_Change("Print_Behavior_Command", "Print Behavior", print_behavior_do);
    Unrecorded(print);

    return Menu("Behavior Menu", "Behavior",
                Entries({do_something, stop_that, Separator(), back_up, advance, stop_timers, toggles.pause_timers,
                         Separator(), move_smooth, simplify, remove, print}));
}

Ov_Object Arrange_Menu(const Menu_Parts& parts)
{
    Ov_Object gridding = Entry(Gridding);
    // The bar holds GRIDDING, so the command is pointed at the bar and not at a selection.
    gridding.Set(Ov_OPERATES_ON, parts.menubar, Ov_SET_MAY_CREATE);
    return Menu("Arrange Menu", "Arrange",
                Entries({Selecting(Raise_Selected_Command, parts), Selecting(Lower_Selected_Command, parts),
                         Selecting(To_Top_Command, parts), Selecting(To_Bottom_Command, parts), Separator(),
                         Selecting(Group_Command, parts), Selecting(Ungroup_Command, parts), Separator(),
                         gridding}));
}

Ov_Object Edit_Menu(const Menu_Parts& parts)
{
    // Clear is recorded as a demonstrable deletion, as Cut is.
    Ov_Object clear = Selecting(Delete_Objects_Command, parts, "clear");
    chain_deletion_event(clear);
    return Menu("Edit Menu", "Edit",
                Entries({Entry(Undo_Command, "undo"), Entry(Redo_Command, "redo"), Separator("line 1"),
                         Selecting(Cut_Command, parts, "cut"), Selecting(Copy_Command, parts, "copy"),
                         Selecting(Paste_Command, parts, "paste"), clear, Separator("line 2"),
                         Selecting(Duplicate_Command, parts), Separator(), Selecting(Edit_Prop_Command, parts),
                         Selecting(Edit_Font_Command, parts)}));
}

Ov_Object File_Menu(const Menu_Parts& parts)
{
    // These three bring their label and method from their prototypes and lack just the bar, while
    // Save As below is assembled from a plain command.
    Ov_Object open_file = Entry(Open_File_Command);
    Ov_Object new_file = Entry(New_Command);
    Ov_Object save = Entry(Save_File_Command);
    for (Ov_Object* file_command : {&new_file, &open_file, &save})
        On_Menubar(*file_command, parts);
    Ov_Object save_as = Plain("save as", "Save As...");
    Doing(Unrecorded(On_Menubar(save_as, parts)), save_as_to_file).Set(Ov_ACTIVE, Not_Currently_Demonstrating);

    Ov_Object load_image = Plain("load image", "Load Image");
    // The same lookup as in On_Runners_Selection, but stored under OPERATES_ON, which is why that
    // helper is not used here.
    load_image.Set(Ov_OPERATES_ON, Ov_From_Part(Ov_SAVED_OLD_OWNER, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE);
    Doing(Unrecorded(load_image), load_image_do);
    // Compile does nothing; recorded, it would only make Save active.
    Ov_Object compile = Plain("compile", "Compile");
    Unrecorded(compile);
    Ov_Object quit = Plain("quit", "Quit");
    // Plain supplies a name and a label and nothing more, so the keyboard shortcut has to be added
    // by hand.
    quit.Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char("CONTROL_q", true)), Ov_SET_MAY_CREATE);
    Doing(On_Menubar(quit, parts), menu_quit);

    return Menu("File Menu", "File",
                Entries({new_file, open_file, save_as, save, Separator("line 1"), load_image, compile,
                         Separator("line 1"), quit}));
}

}  // namespace

Ov_Object make_main_menu_bar(const Ov_Object& selection_widget, const Ov_Object& behavior_control,
                             const Ov_Object& undo_handler)
{
    Menu_Parts parts{Ov_Object(), selection_widget, behavior_control, undo_handler};
    // The bar is made from parts and then stored in it; everything below copies it from there, so
    // this line must come before the toggles and menus.
    parts.menubar = Make_Menubar(parts);
    // The initialisers go by position into guide_hiding, create_mark_hiding and pause_timers. All
    // three have the same type, so swapping two would still compile and put the toggles in each
    // other's places.
    Toggles toggles{Setting_Toggle("Guide_Hiding", guide_hiding_label, GUIDE_OBJECT, parts),
                    Setting_Toggle("Create_Mark_Hiding", create_mark_hiding_label, CREATE_MARK, parts),
                    Setting_Toggle("Pause_Timers", pause_timer_label, PAUSED, parts)};
    Ov_Object help = Help_Menu(parts);
    Ov_Object view = View_Menu(parts, toggles);
    Ov_Object behavior = Behavior_Menu(parts, toggles);
    Ov_Object arrange = Arrange_Menu(parts);
    Ov_Object edit = Edit_Menu(parts);
    Ov_Object file = File_Menu(parts);
    // The list gives the order on the screen, which is independent of the order in which the menus
    // were built. It can be set only now, since the menus needed the bar first.
    parts.menubar.Set(Ov_ITEMS, Entries({file, edit, arrange, behavior, view, help}))
        .Set(Ov_FILL_STYLE, Ov_Value(Ov_Motif_Gray.To_Wrapper()), Ov_SET_MAY_CREATE);
    return parts.menubar;
}

// The list may hold handles whose objects are already gone, so validity is tested before anything
// else is asked of them.
void cleanup_main_menu_bars()
{
    // The bars first, each with its pop-ups, so that nothing shown still names an entry; then
    // the menus and entries.
    for (Ov_Object& made : made_objects)
        if (made.Is_Valid() && made.Is_Instance_Of(Menu_Bar)) {
            // The timer runs a method of the bar, so it is stopped while the bar still exists;
            // otherwise it could come due for a destroyed object.
            Ov_Stop_Timer(made, Ov_ANIMATION_METHOD);
            made.Destroy();
        }
    // Newest first, so menus go before the entries they list. Bars destroyed in the first pass are
    // no longer valid and are skipped.
    for (auto made = made_objects.rbegin(); made != made_objects.rend(); ++made)
        if (made->Is_Valid())
            made->Destroy();
    // Drops the dead handles, so a second call has nothing to do and bars made later start a new
    // list.
    made_objects.clear();
}
