/*
 * Builds the prototypes of the ready-made editing commands, such as clear, cut, paste, undo and
 * save, and puts each in its global object. Editing_Commands_Initialize registers the method
 * types, makes the clipboard and then calls three builders. Each builder calls Make for a
 * prototype's name, label, accelerator and common slots, then adds the slots special to that
 * command. Set_Methods then fills the method slots from a row in fixed column order, where an
 * entry either writes a value or leaves the slot as inherited. The methods themselves are defined
 * elsewhere; here they are only attached.
 */
#include "commands/editing/Ov_Editing_Commands.h"

#include <optional>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "commands/editing/Ov_Copy_Paste_Commands.h"
#include "commands/editing/Ov_Delete_Commands.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Editing_Method_Types.h"
#include "commands/editing/Ov_File_Commands.h"
#include "commands/editing/Ov_Group_Commands.h"
#include "commands/editing/Ov_Quit_Cycle_Commands.h"
#include "commands/editing/Ov_Set_Property_Command.h"
#include "commands/editing/Ov_Undo_Restack_Commands.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object_System.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// constinit makes these null objects before any dynamic initializer runs, so reading one early
// gives a null object and not an unconstructed one. Make fills in the prototypes later.
constinit Ov_Object Global_Clipboard;
constinit Ov_Object Set_Property_Command;
constinit Ov_Object Delete_Objects_Command;
constinit Ov_Object Delete_All_Objects_Command;
constinit Ov_Object Cut_Objects_Command;
constinit Ov_Object Copy_Objects_Command;
constinit Ov_Object Paste_Objects_Command;
constinit Ov_Object Duplicate_Objects_Command;
constinit Ov_Object Group_Objects_Command;
constinit Ov_Object Ungroup_Objects_Command;
constinit Ov_Object Undo_Command;
constinit Ov_Object Redo_Command;
constinit Ov_Object To_Top_Objects_Command;
constinit Ov_Object To_Bottom_Objects_Command;
constinit Ov_Object Quit_No_Ask_Command;
constinit Ov_Object Cycle_Value_Command;
constinit Ov_Object Open_Command;
constinit Ov_Object Save_Command;
constinit Ov_Object Save_As_Command;

namespace {

// A slot left empty keeps what Ov_Command gives (its standard allowed tests, no methods).
using Slot_Value = std::optional<Ov_Value>;
// An empty optional makes Set_Methods skip the slot, while None holds the value 0 and is written,
// which hides the parent's method. Exchanging the two changes behaviour without a compile error.
const Slot_Value Inherited;
const Slot_Value None = Ov_Value(0);

// The method slots of one prototype, in the order of the columns of the module's table.
struct Method_Slots {
    // Rows are filled by position and all the fields have the same type, so two swapped entries
    // still compile. A row that is too short leaves its last fields empty, which counts as
    // Inherited.
    Slot_Value do_method, undo_method;
    Slot_Value undo_allowed, selective_undo;
    Slot_Value repeat_allowed, repeat_same;
    Slot_Value new_allowed, repeat_new;
};

void Set_Methods(Ov_Object& prototype, const Method_Slots& slots)
{
    // Eight fields feed nine slots: undo_method is written as both the undo and the redo method,
    // so the one method has to serve in both directions. A command that needs a separate redo must
    // set REDO_METHOD after this call.
    const std::pair<Ov_Slot_Key, const Slot_Value*> settings[] = {
        {Ov_DO_METHOD, &slots.do_method},
        {Ov_UNDO_METHOD, &slots.undo_method},
        {Ov_REDO_METHOD, &slots.undo_method},
        {Ov_SELECTIVE_UNDO_ALLOWED, &slots.undo_allowed},
        {Ov_SELECTIVE_UNDO_METHOD, &slots.selective_undo},
        {Ov_SELECTIVE_REPEAT_SAME_ALLOWED, &slots.repeat_allowed},
        {Ov_SELECTIVE_REPEAT_SAME_METHOD, &slots.repeat_same},
        {Ov_SELECTIVE_REPEAT_NEW_ALLOWED, &slots.new_allowed},
        {Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, &slots.repeat_new},
    };
    // The test is whether an entry is present, not whether its value is zero. In the Clear All row
    // the Inherited entry writes nothing, while the None at the end writes 0.
    for (const auto& [key, value] : settings)
        if (value->has_value())
            prototype.Set(key, **value);
}

// The prototype with its label and accelerator (a name, or none); the commands that work on
// a selection widget get SELECTION_WIDGET 0 and, when they honour one, their inactive flag.
Ov_Object Make(Ov_Object& global, const char* name, const Ov_Object& parent, const char* label,
               const char* accelerator, bool on_selection, Ov_Slot_Key inactive = NO_SLOT)
{
    Ov_Object prototype = parent.Create(name);
    if (label)
        prototype.Set(Ov_LABEL, label);
    if (accelerator)
        prototype.Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char(accelerator, true)));
    // The slot is added on the prototype itself, so instances have it to set. Commands made with
    // false here, such as quit and the file commands, do not get it.
    if (on_selection)
        prototype.Add(Ov_SELECTION_WIDGET, 0);
    // The flag is kept as the integer of its slot key. Commands made without one, such as paste,
    // undo and redo, get no SLOT_FOR_THIS_COMMAND_INACTIVE slot from here.
    if (inactive != NO_SLOT)
        prototype.Add(Ov_SLOT_FOR_THIS_COMMAND_INACTIVE, int(inactive));
    // Objects are handles, so slots that the builder sets later through the returned object also
    // show through the global.
    global = prototype;
    return prototype;
}

Ov_Value Method(const auto& method)
{
    return Ov_Value(method);
}

void Make_Object_Commands()
{
    // The three value methods added below are defaults in slots, so an instance can replace how a
    // value is read or stored and keep the command's do and undo methods.
    Ov_Object set = Make(Set_Property_Command, "Set_Property_Command", Ov_Command, "Change Property", nullptr, true,
                         Ov_SET_PROPERTY_INACTIVE);
    set.Add(Ov_GET_WIDGET_VALUE_METHOD, Method(default_widget_value_method));
    set.Add(Ov_GET_OBJECT_VALUE_METHOD, Method(default_get_object_value_method));
    set.Add(Ov_SET_OBJECT_VALUE_METHOD, Method(default_set_object_value_method));
    // Like the inactive flag, this is a slot key stored as an integer. FILL_STYLE is only the
    // default; an instance names another slot here to change a different property.
    set.Add(Ov_SLOT_FOR_VALUE, int(Ov_FILL_STYLE));
    Set_Methods(set, {Method(set_property), Method(property_undo), Inherited, Method(property_sel_undo), Inherited,
                      Method(property_sel_repeat), Inherited, Method(property_sel_repeat_new)});

    // ACTIVE is replaced through Set, while OBJECT_MODIFIED_PLACES is a further slot given with
    // Add and starts at 0.
    Ov_Object clear =
        Make(Delete_Objects_Command, "Delete_Objects_Command", Ov_Command, "Clear", "DELETE", true, Ov_CLEAR_INACTIVE);
    clear.Set(Ov_ACTIVE, Ov_Active_If_Selection);
    clear.Add(Ov_OBJECT_MODIFIED_PLACES, 0);
    Set_Methods(clear, {Method(delete_objects), Method(delete_objects_undo), Method(Ov_Delete_Selective_Undo_Allowed),
                        Method(delete_objects_sel_undo), Inherited, Method(delete_objects_sel_repeat),
                        Method(Ov_Selective_New_Allowed_Return_True), Method(delete_objects_sel_repeat_new)});

    // Clear All has the same inactive flag as Clear, so one flag governs both commands.
    Ov_Object clear_all = Make(Delete_All_Objects_Command, "Delete_All_Objects_Command", Ov_Command, "Clear All",
                               "CONTROL_DELETE", true, Ov_CLEAR_INACTIVE);
    clear_all.Set(Ov_ACTIVE, active_if_any);
    clear_all.Add(Ov_OBJECT_MODIFIED_PLACES, 0);
    // Undo, selective undo and repeat are the same methods as in Clear, so delete_all_objects must
    // leave its saved data in the form that delete_objects does. Repeating on a new selection is
    // turned off, and its method is 0 to match.
    Set_Methods(clear_all, {Method(delete_all_objects), Method(delete_objects_undo),
                            Method(Ov_Delete_Selective_Undo_Allowed), Method(delete_objects_sel_undo), Inherited,
                            Method(delete_objects_sel_repeat), Method(Ov_Selective_New_Allowed_Return_False), None});

    Ov_Object cut = Make(Cut_Objects_Command, "Cut_Objects_Command", Ov_Command, "Cut", "CONTROL_x", true,
                         Ov_CUT_INACTIVE);
    cut.Set(Ov_ACTIVE, Ov_Active_If_Selection);
    cut.Add(Ov_CLIPBOARD, 0).Add(Ov_OLD_CLIPBOARD_OBJECTS, 0);
    // Cut is judged by the same selective undo test as the two clear commands, so a change to
    // Ov_Delete_Selective_Undo_Allowed affects all three.
    Set_Methods(cut, {Method(cut_objects), Method(cut_objects_undo), Method(Ov_Delete_Selective_Undo_Allowed),
                      Method(cut_objects_sel_undo), Inherited, Method(cut_objects_sel_repeat), Inherited,
                      Method(cut_objects_sel_repeat_new)});

    Ov_Object copy = Make(Copy_Objects_Command, "Copy_Objects_Command", Ov_Command, "Copy", "CONTROL_c", true,
                          Ov_COPY_INACTIVE);
    copy.Set(Ov_ACTIVE, Ov_Active_If_Selection);
    copy.Add(Ov_CLIPBOARD, 0).Add(Ov_OLD_CLIPBOARD_OBJECTS, 0);
    // Copy has a plain undo but no selective one: the test answers false and the method is 0.
    // Repeating stays possible, on a new selection under the new_sel_valid test.
    Set_Methods(copy, {Method(copy_objects), Method(copy_objects_undo), Method(Ov_Selective_Allowed_Return_False), None,
                       Inherited, Method(copy_objects_sel_repeat), Method(new_sel_valid),
                       Method(copy_objects_sel_repeat_new)});

    // Paste descends from Ov_From_Other_Create_Command, as duplicate and group do, so its
    // Inherited entries take their values through that prototype and not straight from Ov_Command.
    Ov_Object paste =
        Make(Paste_Objects_Command, "Paste_Objects_Command", Ov_From_Other_Create_Command, "Paste", "CONTROL_v", true);
    paste.Set(Ov_ACTIVE, active_if_clipboard);
    paste.Add(Ov_CLIPBOARD, 0);
    Set_Methods(paste, {Method(paste_objects), Method(paste_objects_undo), Inherited, Method(paste_objects_sel_undo),
                        Inherited, Method(paste_objects_sel_repeat), Method(Ov_Selective_New_Allowed_Return_False),
                        None});

    Ov_Object duplicate = Make(Duplicate_Objects_Command, "Duplicate_Objects_Command", Ov_From_Other_Create_Command,
                               "Duplicate", "CONTROL_d", true, Ov_DUPLICATE_INACTIVE);
    duplicate.Set(Ov_ACTIVE, Ov_Active_If_Selection);
    // The flag allows Set to create the slot if the prototype has none yet; ITEM_PROTOTYPE of the
    // group command is set in the same way.
    duplicate.Set(Ov_START_OBJECT, 0, Ov_SET_MAY_CREATE);
    Set_Methods(duplicate, {Method(duplicate_objects), Method(duplicate_objects_undo), Inherited,
                            Method(duplicate_objects_sel_undo), Method(Ov_Selective_Allowed_Return_True),
                            Method(duplicate_objects_sel_repeat), Method(new_sel_valid),
                            Method(duplicate_objects_sel_repeat_new)});
}

void Make_Group_And_Stacking_Commands()
{
    Ov_Object group = Make(Group_Objects_Command, "Group_Objects_Command", Ov_From_Other_Create_Command, "Group",
                           "CONTROL_p", true, Ov_GROUP_INACTIVE);
    group.Set(Ov_ACTIVE, Ov_Active_If_Selection);
    group.Set(Ov_ITEM_PROTOTYPE, Ov_Resize_Parts_Group, Ov_SET_MAY_CREATE);
    group.Add(Ov_OBJECT_MODIFIED_PLACES, 0);
    Set_Methods(group, {Method(group_objects), Method(group_objects_undo), Method(group_selective_undo_allowed),
                        Method(group_objects_sel_undo), Method(group_selective_repeat_allowed),
                        Method(group_objects_sel_repeat), Inherited, Method(group_objects_sel_repeat_new)});

    Ov_Object ungroup = Make(Ungroup_Objects_Command, "Ungroup_Objects_Command", Ov_Command, "Ungroup", "CONTROL_h",
                             true, Ov_UNGROUP_INACTIVE);
    ungroup.Set(Ov_ACTIVE, ungroup_active);
    ungroup.Add(Ov_OBJECT_MODIFIED_PLACES, 0);
    // Ungroup supplies all eight entries, with its own test for each selective operation, so none
    // of its method slots depends on Ov_Command.
    Set_Methods(ungroup, {Method(ungroup_objects), Method(ungroup_objects_undo), Method(ungroup_selective_undo_allowed),
                          Method(ungroup_objects_sel_undo), Method(ungroup_selective_repeat_allowed),
                          Method(ungroup_objects_sel_repeat), Method(ungroup_selective_repeat_new_allowed),
                          Method(ungroup_objects_sel_repeat_new)});

    // Shared by undo and redo. Of the nine slots, eight are written: three tests that answer false
    // and five methods of 0. Only DO_METHOD is left alone, so it can be set separately for each
    // command.
    const Method_Slots never = {Inherited,
                                None,
                                Method(Ov_Selective_Allowed_Return_False),
                                None,
                                Method(Ov_Selective_Allowed_Return_False),
                                None,
                                Method(Ov_Selective_New_Allowed_Return_False),
                                None};
    Ov_Object undo = Make(Undo_Command, "Undo_Command", Ov_Command, "Undo", "CONTROL_z", true);
    undo.Set(Ov_ACTIVE, undo_cmd_active);
    undo.Set(Ov_IMPLEMENTATION_PARENT, true);
    Set_Methods(undo, never);
    // The shared row has Inherited for the do method, so this line supplies it. If that entry
    // became None, this line would have to stay after Set_Methods.
    undo.Set(Ov_DO_METHOD, Method(undo_cmd_do_undo));
    Ov_Object redo = Make(Redo_Command, "Redo_Command", Ov_Command, "Redo", "CONTROL_SHIFT_Z", true);
    redo.Set(Ov_ACTIVE, redo_cmd_active);
    redo.Set(Ov_IMPLEMENTATION_PARENT, true);
    Set_Methods(redo, never);
    redo.Set(Ov_DO_METHOD, Method(redo_cmd_do_redo));

    Ov_Object top = Make(To_Top_Objects_Command, "To_Top_Objects_Command", Ov_Command, "To Top", "CONTROL_>", true,
                         Ov_TO_TOP_INACTIVE);
    top.Set(Ov_ACTIVE, Ov_Active_If_Selection);
    top.Add(Ov_OBJECT_MODIFIED_PLACES, 0);
    // To Top and To Bottom have the same shape: plain undo, no selective undo, and repeats under
    // the inherited tests. A change to one row usually belongs in the other too.
    Set_Methods(top, {Method(to_top_objects), Method(to_top_objects_undo), Method(Ov_Selective_Allowed_Return_False),
                      None, Inherited, Method(to_top_objects_sel_repeat), Inherited,
                      Method(to_top_objects_sel_repeat_new)});
    Ov_Object bottom = Make(To_Bottom_Objects_Command, "To_Bottom_Objects_Command", Ov_Command, "To Bottom",
                            "CONTROL_<", true, Ov_TO_BOTTOM_INACTIVE);
    bottom.Set(Ov_ACTIVE, Ov_Active_If_Selection);
    bottom.Add(Ov_OBJECT_MODIFIED_PLACES, 0);
    Set_Methods(bottom, {Method(to_bottom_objects), Method(to_bottom_objects_undo),
                         Method(Ov_Selective_Allowed_Return_False), None, Inherited,
                         Method(to_bottom_objects_sel_repeat), Inherited, Method(to_bottom_objects_sel_repeat_new)});
}

void Make_Application_Commands()
{
    // The label is passed as null because quit_or_exit is put in the slot just below. Only
    // DO_METHOD is set, so the other method slots stay as inherited.
    Ov_Object quit = Make(Quit_No_Ask_Command, "Quit_No_Ask_Command", Ov_Command, nullptr, "CONTROL_q", false);
    quit.Set(Ov_LABEL, quit_or_exit);
    quit.Set(Ov_DO_METHOD, Method(quit_no_ask));

    Ov_Object cycle = Make(Cycle_Value_Command, "Cycle_Value_Command", Ov_Command, nullptr, nullptr, false);
    cycle.Set(Ov_LABEL, cycle_value_get_string);
    cycle.Set(Ov_VALUE, 0);
    cycle.Add(Ov_COMPUTE_INTER_VALUE, 0);
    // The slot starts with an empty list and not 0, so code that reads it as a list finds one
    // before an instance gives its own labels.
    cycle.Add(Ov_LABEL_LIST, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    Set_Methods(cycle, {Method(cycle_value_do), Method(cycle_value_undo), Method(Ov_Selective_Allowed_Return_True),
                        Method(cycle_value_sel_undo), Method(Ov_Selective_Allowed_Return_True),
                        Method(cycle_value_sel_repeat), Method(Ov_Selective_New_Allowed_Return_True),
                        Method(cycle_value_repeat_new)});

    // The table holds the address of each global because Make has to assign to it, and the address
    // of each method so that the row copies none.
    struct File_Command {
        Ov_Object* global;
        const char* name;
        const char* label;
        const char* accelerator;
        const Ov_Object_Method* do_method;
        bool undo_allowed;
    };
    const File_Command files[] = {
        {&Open_Command, "Open_Command", "Open...", "CONTROL_o", &open_do, true},
        {&Save_Command, "Save_Command", "Save", "CONTROL_s", &save_do, false},
        {&Save_As_Command, "Save_As_Command", "Save As...", nullptr, &save_as_do, false},
    };
    // Each pass makes one command, in table order. A null accelerator, as for Save As, leaves the
    // prototype's ACCELERATOR untouched.
    for (const File_Command& file : files) {
        Ov_Object command = Make(*file.global, file.name, Ov_Command, file.label, file.accelerator, false);
        command.Add(Ov_HANDLE_OPEN_SAVE_METHOD, 0);
        Set_Methods(command, {Method(*file.do_method), None,
                              Method(file.undo_allowed ? Ov_Selective_Allowed_Return_True
                                                       : Ov_Selective_Allowed_Return_False),
                              None, Method(Ov_Selective_Allowed_Return_False), None,
                              Method(Ov_Selective_New_Allowed_Return_False), None});
    }
}

}  // namespace

void Editing_Commands_Initialize()
{
    // The method types are registered before any prototype stores a method, and the clipboard
    // exists before the commands that work with it are made.
    Ov_Register_Editing_Method_Types();
    Global_Clipboard = ROOT.Create("Global_Clipboard");
    Global_Clipboard.Add(Ov_VALUE, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    Make_Object_Commands();
    Make_Group_And_Stacking_Commands();
    Make_Application_Commands();
}

// The entry is created while the program's static objects are being set up, and only the pointer
// is const. It carries the initializer, so the prototypes are made when that function is called
// and not when this line runs.
Ov_Module_Init_Entry* const Editing_Commands_Module =
    new Ov_Module_Init_Entry("Editing_Commands", Editing_Commands_Initialize, 5.5f);
