/*
 * Builds the inspector's menus as command objects from tables of entries. Menu turns each row into
 * a command or a separator, gathers them in a list and stores it as the ITEMS of a command for the
 * menu itself; Ov_Build_Inspector_Menus does this for each menu and puts the results in the bar.
 * The commands made on the way are recorded in one list, which Ov_Release_Inspector_Menus empties
 * to destroy them.
 */
#include "debug/Ov_Inspector_Menus.h"

#include <initializer_list>
#include <vector>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "debug/Ov_Aux_Windows.h"
#include "debug/Ov_Break_Trace_Commands.h"
#include "debug/Ov_Inspector_Commands.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Inter_Anim_Commands.h"
#include "debug/Ov_Selection_Tests.h"
#include "debug/Ov_Why_Not_Commands.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// One entry of a menu; a null name stands for a separator line.
struct Entry {
    // The text shown in the menu. It may differ from the name, as "Hide Parts" does from "Show
    // Parts".
    const char* label;
    const char* name;
    // Held by address, like the formula below, so that an entry is plain data and Separator can be
    // constexpr. Menu dereferences it for every named entry, so only a separator may leave it
    // null.
    const Ov_Object_Method* method;
    // The key in the notation Ov_Input_Char reads, such as "^p", or null for an entry without one.
    const char* accelerator = nullptr;
    // Computes whether the entry can be chosen. When it is given, always_active is ignored.
    Ov_Formula* active = nullptr;
    // Sets ACTIVE to a plain true. With neither this nor a formula, the entry keeps the ACTIVE it
    // gets from Ov_Command.
    bool always_active = false;
};

// The null name is what Menu tests; the label and method are not read for it.
constexpr Entry Separator{nullptr, nullptr, nullptr};

// Every command made, to destroy with the module.
std::vector<Ov_Object> made;

// Records the entries before the menu that lists them, an order Ov_Release_Inspector_Menus relies
// on to destroy a menu ahead of its entries.
Ov_Object Menu(const char* title, const char* name, std::initializer_list<Entry> entries)
{
    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    for (const Entry& entry : entries) {
        Ov_Object item = entry.name ? Ov_Command.Create(entry.name) : Menu_Line_Command.Create();
        made.push_back(item);
        if (entry.name) {
            item.Set(Ov_LABEL, entry.label);
            item.Set(Ov_DO_METHOD, Ov_Value(*entry.method));
            // The slot is created only on entries that have a key.
            if (entry.accelerator)
                item.Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char(entry.accelerator, true)), Ov_SET_MAY_CREATE);
            if (entry.active)
                item.Set(Ov_ACTIVE, static_cast<Ov_Constraint*>(*entry.active));
            else if (entry.always_active)
                item.Set(Ov_ACTIVE, true);
        }
        items.Add(item.To_Wrapper(), true);
    }
    Ov_Object menu = Ov_Command.Create(name);
    made.push_back(menu);
    menu.Set(Ov_LABEL, title);
    menu.Set(Ov_ITEMS, Ov_Value(items.To_Wrapper()), Ov_SET_MAY_CREATE);
    return menu;
}

}  // namespace

void Ov_Build_Inspector_Menus(Ov_Object bar)
{
    Ov_Object objects = Menu("Objects", "Objects", {
        {"Inspect Object", "Inspect_Obj_This_Win", &inspect_obj_this_win, "^i", &object_selected},
        {"Inspect in New Window", "Inspect_Obj_New_Win", &inspect_obj_new_win, "^I", &object_selected},
        {"Inspect Object Named...", "Inspect_Obj_Named", &inspect_obj_named},
        {"Inspect Previous", "Inspect_previous", &inspect_previous, "^p", &is_there_previous},
        Separator,
        {"Refresh display", "Refresh", &refresh_display},
        {"Flash Object", "flash_object", &flash_object, "^f"},
        {"Remove Slot", "Remove Slot", &remove_slot, nullptr, &slot_selected},
        Separator,
        {"Done", "Done", &done_this, "^q"},
        {"Done All", "Done_All", &done_all},
        Separator,
        {"Quit Application", "quit", &quit_all},
    });
    // Several labels name the change a click would make, while the names stay fixed, so an entry
    // is better looked up by name. The refresh label is chosen once, when the menus are built:
    // "Manual Refresh" if Automatic_Refresh is set at that moment, otherwise "Automatic Refresh".
    Ov_Object view = Menu("View", "View_Command", {
        {"Hide Inherited Slots", "Hide Inherited Slots", &hide_inherited_slots},
        {"Hide Internal Slots", "Hide Internal Slots", &hide_internal_slots},
        {"Hide Parts", "Show Parts", &show_parts},
        {"Show Instances", "Show Instances", &show_instances},
        {Automatic_Refresh ? "Manual Refresh" : "Automatic Refresh", "Automatic Refresh", &update_when_values_change},
        Separator,
        {"Show Old Slot Values", "Show Old Slot Values", &show_old_slot_values, nullptr, &slot_selected},
        Separator,
        {"Stop sorting by Name", "Sort by Name", &sort_by_name},
    });
    Ov_Object windows = Menu("Windows", "Windows_Command", {
        {"Show Prototypes and Owners", "Inspect_Protos and Owners", &inspect_protos_and_owners},
        {"Show Constraint Dependencies", "Inspect_constraints", &inspect_constraints, nullptr, &constraint_selected},
        {"Show Slot Properties", "Show Slot Properties", &show_slot_properties, nullptr, &slot_selected},
        {"Show Slot Uses", "Show Uses of This Slot", &show_slot_uses, nullptr, &slot_selected},
    });
    // Removing all breaks and traces is the one entry with always_active set; the null before it
    // stands for the missing formula.
    Ov_Object break_trace = Menu("Break/Trace", "Break_Command", {
        {"Break Now", "Break Now", &break_now},
        Separator,
        {"Remove All Breaks & Traces", "Remove All Breaks & Traces", &remove_all_breaks_traces, nullptr, nullptr, true},
        Separator,
        {"Trace When This Slot Set", "Trace When This Slot Set", &trace_when_this_slot_set, nullptr, &slot_selected},
        {"Break When This Slot Set", "Break When This Slot Set", &break_when_this_slot_set, nullptr, &slot_selected},
        Separator,
        {"Trace When This Object Copied", "object copied", &trace_when_object_copied},
        {"Trace When Instance Created of this Object", "object create", &trace_when_object_instanced},
        {"Trace When this Object Destroyed", "object destroy", &trace_when_object_destroyed},
        Separator,
        {"Break When This Object Copied", "break object copied", &break_when_object_copied},
        {"Break When Instance Created of this Object", "break object create", &break_when_object_instanced},
        {"Break When this Object Destroyed", "break object destroy", &break_when_object_destroyed},
        Separator,
        {"Trace When Get Method in this Slot", "Trace When Get Method in this Slot", &trace_when_get_method, nullptr,
         &method_slot_selected},
        {"Break When Get Method in this Slot", "Break When Get Method in this Slot", &break_when_get_method, nullptr,
         &method_slot_selected},
    });
    // The first entry runs the same method as Flash Object in the Objects menu. The label of the
    // second is only a starting value, replaced by a formula below.
    Ov_Object why_not = Menu("Why-Not", "Why_Not_Command", {
        {"Why Not Object Visible", "why_not_visible", &flash_object},
        {"Start Checking Why Something Not Run", "why_inter_not_run", &why_not_inter_widget_cmd, nullptr,
         &inter_widget_cmd_object_selected},
        {"Start Checking Why Not Slot Set", "why_slot_not_set", &start_why_not_set, nullptr, &slot_selected_whynot},
        {"Start Checking Why Not Slot Added", "why_slot_not_created", &start_why_not_add, nullptr, &slot_added_whynot},
        {"Start Checking Why Not Method Called", "why_method_not_called", &start_why_not_method_called, nullptr,
         &method_slot_selected_whynot},
        {"Explain Why Not Now", "Explain_Now", &explain_why_not, nullptr, &whynot_waiting},
        {"Cancel Why Not Tracing", "Cancel_Explain_Now", &cancel_why_not, nullptr, &whynot_waiting},
    });
    // The entry's label names the kind of object selected.
    Ov_Value_List why_not_items(why_not.Get(Ov_ITEMS));
    // Positions count from 0, so 1 is the second entry. An entry or separator added above it in
    // the table would need this number changed too, or the formula would relabel the wrong
    // command.
    Ov_Object(why_not_items.Get_Nth(1)).Set(Ov_LABEL, static_cast<Ov_Constraint*>(calc_inter_widget_cmd_label));
    // Here too case matters: ^t traces all interactors and ^T turns the tracing off.
    Ov_Object interactors = Menu("Interactors", "Interactors_Command", {
        {"Turn off Interactor Tracing", "Trace No Interactors", &trace_no_interactors, "^T"},
        {"Trace This Interactor", "Trace This Interactor", &trace_this_interactor, nullptr, &inter_object_selected},
        {"Trace Interactor Named...", "Trace Interactor Named...", &trace_inter_named},
        {"Trace All Interactors", "Trace All Interactor", &trace_all_interactors, "^t"},
        {"Trace Next Interactor To Run", "Trace Next Interactor", &trace_next_interactor},
        {"Trace Input Events", "Trace Input Events", &trace_input_events},
        {"Trace Interactor Set Slots", "Trace Interactor Set Slots", &trace_interactor_set_slots},
        {"Trace Interactor Priorities", "Trace Interactor Priorities", &trace_interactor_priorities},
        {"Short Trace Interactors", "Short Trace Interactors", &short_trace_interactors},
    });
    Ov_Object animations = Menu("Animations", "Animations_Command", {
        {"Pause", "Pause Animations", &pause_animations, "^a"},
        {"Resume", "Resume Animations", &resume_animations, "^A"},
        {"Single-step", "Single Step Animations", &single_step_animations, "^s"},
    });
    Ov_Value_List menus = Ov_Value_List::New_Empty_List();
    // The order of this list is the order of the menus in the bar's ITEMS, whatever order they
    // were built in.
    for (const Ov_Object& menu : {objects, view, windows, break_trace, why_not, interactors, animations})
        menus.Add(menu.To_Wrapper(), true);
    bar.Set(Ov_ITEMS, Ov_Value(menus.To_Wrapper()));
}

void Ov_Release_Inspector_Menus()
{
    std::vector<Ov_Object> doomed;
    // Swapping leaves the shared list empty before anything is destroyed, so a second call finds
    // nothing to do.
    doomed.swap(made);
    // Going backwards reaches each menu before its entries. The validity test skips commands that
    // were already destroyed some other way.
    for (auto command = doomed.rbegin(); command != doomed.rend(); ++command)
        if (command->Is_Valid())
            command->Destroy();
}
