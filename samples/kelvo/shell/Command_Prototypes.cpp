/*
 * Builds the command objects that the shell offers and takes them down again. Several are stacks
 * linked by Chain: a command of the program at the bottom, often a toolkit command as its
 * IMPLEMENTATION_PARENT, and an event on top that describes the change. Formulas connect the
 * levels, reading downwards through the owner for selections and results and upwards through the
 * part for labels and activity. init_command_prototypes has to make prototypes before their
 * instances, and cleanup_command_prototypes destroys them the other way round. The global handles
 * are null outside that span.
 */
#include "shell/Command_Prototypes.h"

#include <initializer_list>

#include "behaviour_data/Global_Key_Holders.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "editor/Editor_State_Formulas.h"
#include "events/Event_Prototypes.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Object_Visibility.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "shell/Arrange_Commands.h"
#include "shell/Document_Files.h"
#include "shell/Edit_Menu_Prototypes.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Shell_Commands.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// Filled by init_command_prototypes and set back to null by the cleanup, so code that runs before
// or after must expect null handles.
Ov_Object New_Command;
Ov_Object Open_File_Command;
Ov_Object Save_File_Command;
Ov_Object Cut_Command;
Ov_Object Toggle;
Ov_Object Gridding;
Ov_Object Snapping;
Ov_Object Stop_Command;
Ov_Object To_Top_Command;
Ov_Object To_Bottom_Command;
Ov_Object Lower_Selected_Command;
Ov_Object Raise_Selected_Command;
Ov_Object Group_Command;
Ov_Object Ungroup_Command;

namespace {

// Whether the procedure made Contents_Command (a test may have made it bare before).
bool made_contents = false;

Ov_Value Empty_List()
{
    // Makes a new list on each call, so that no two slots start out sharing one.
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

Ov_Object Replacing_Contents(const char* name, const char* label, const Ov_Object_Method& do_method)
{
    // New and Open are instances of Contents_Command, which must exist by now. They differ in
    // name, label and do method, and share the undo and redo that replace the contents.
    Ov_Object command = Contents_Command.Create(name);
    command.Set(Ov_LABEL, Ov_Value(label))
        .Add(MENUBAR, Ov_Object())
        .Add(MOUSE_STATE, Empty_List())
        .Add(OLD_VIEW_LOCATION, Ov_Object())
        .Add(OLD_MOUSE_EVENT, Ov_Object())
        .Add(MOUSE_EVENT, Ov_Object())
        .Add(VIEW_LOCATION, Ov_Object())
        .Add(OLD_MENU_STATE, Ov_Object())
        .Add(OLD_FILENAME, Ov_Value(""))
        .Add(FILENAME, Ov_Value(""))
        .Set(Ov_ACTIVE, Not_Currently_Demonstrating)
        .Set(Ov_DO_METHOD, Ov_Value(do_method))
        .Set(Ov_UNDO_METHOD, Ov_Value(replace_contents_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(replace_contents_redo));
    return command;
}

// Puts the parent on top of the command, as its part, so owner formulas read the command.
void Chain(Ov_Object& command, const Ov_Object& parent)
{
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, parent, Ov_SET_MAY_CREATE);
}

void Make_Cut()
{
    Cut_Command = Cut_Objects_Command.Create("cut");
    // The event on top reads the deleted objects and their old owner from the cut command through
    // formulas, so nothing has to be copied to it when the command runs.
    chain_deletion_event(Cut_Command);
}

Ov_Object& With_Methods(Ov_Object& command, const Ov_Object_Method& do_method, const Ov_Object_Method& undo_method,
                        const Ov_Object_Method& redo_method)
{
    command.Set(Ov_DO_METHOD, Ov_Value(do_method))
        .Set(Ov_UNDO_METHOD, Ov_Value(undo_method))
        .Set(Ov_REDO_METHOD, Ov_Value(redo_method));
    return command;
}

void Make_Toggles()
{
    // Gridding and Snapping are later made as instances of Toggle and inherit its three methods,
    // so this has to run before Setting_Toggle.
    Toggle = Ov_Command.Create("Toggle");
    With_Methods(Toggle, toggle_do, toggle_undo, toggle_redo);
    Stop_Command = Ov_Command.Create("Stop_Command");
    Stop_Command.Set(Ov_LABEL, Ov_Value("Stop All Timers")).Add(MENUBAR, Ov_Object());
    With_Methods(Stop_Command, stop_timer_do, stop_timer_undo, stop_timer_redo);
}

Ov_Object Setting_Toggle(const char* name, Ov_Formula& label, Ov_Slot_Key setting)
{
    Ov_Object toggle = Toggle.Create(name);
    // OPERATES_ON starts out null and has to be given the object that holds the settings; the
    // label formula reads the setting through it. The slot key, stored as an int, tells the
    // inherited methods which setting this toggle stands for.
    toggle.Set(Ov_LABEL, label)
        .Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_SLOT_FOR_VALUE, int{setting}, Ov_SET_MAY_CREATE);
    return toggle;
}

// The command a menu runs below a toolkit editing command: its label, accelerator and
// activity are the toolkit command's, the part above it.
Ov_Object Menu_Command_Below(const char* name, const Ov_Object_Method& do_method)
{
    Ov_Object command = Ov_Command.Create(name);
    // These formulas read the part in IMPLEMENTATION_PARENT, which is not there yet. The caller
    // must chain the toolkit command on top before the label, accelerator and activity have a
    // source.
    command.Set(Ov_SELECTION_WIDGET, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_LABEL, Ov_From_Part(Ov_IMPLEMENTATION_PARENT, Ov_LABEL))
        .Set(Ov_ACCELERATOR, Ov_From_Part(Ov_IMPLEMENTATION_PARENT, Ov_ACCELERATOR), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, Ov_From_Part(Ov_IMPLEMENTATION_PARENT, Ov_ACTIVE))
        .Set(Ov_DO_METHOD, Ov_Value(do_method));
    return command;
}

// To Top or To Bottom: the order before is fetched below the toolkit's command, the order
// after by the event recorded on top.
Ov_Object Restacking(const char* name, const Ov_Object& toolkit_command)
{
    // The bottom level. Its method fills OLD_VALUE, and this must happen before the toolkit
    // command restacks anything, since the old order cannot be read afterwards.
    Ov_Object command = Menu_Command_Below(name, fetch_prior_order_do);
    command.Set(Ov_OLD_VALUE, Empty_List(), Ov_SET_MAY_CREATE);
    Ov_Object middle = toolkit_command.Create();
    // The selection widget is set on the bottom command, and this level reads it from there.
    // OLD_VALUE is passed on in the same way, because the event's owner is this level and not the
    // bottom command.
    middle.Set(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, Ov_From_Owner(Ov_OLD_VALUE), Ov_SET_MAY_CREATE);
    Ov_Object event = Move_Z_Order_Event.Create();
    // VALUE starts as an empty list and is filled by this method once the toolkit command has run.
    // The other slots are formulas on the toolkit command, which knows the moved objects and their
    // owner.
    event.Set(Ov_DO_METHOD, Ov_Value(fetch_current_order_do))
        .Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED), Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, Ov_From_Owner(Ov_OLD_VALUE), Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, Ov_From_Owner(Ov_SAVED_OLD_OBJECT_OWNER), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Empty_List(), Ov_SET_MAY_CREATE);
    // Gives the stack command, toolkit command, event from bottom to top. The Ov_From_Owner
    // formulas above depend on exactly this nesting.
    Chain(middle, event);
    Chain(command, middle);
    return command;
}

// Lower or Raise Selected: the program's own command, recorded through the event on top.
Ov_Object Shifting(const char* name, const char* label, const char* accelerator, const Ov_Object_Method& do_method)
{
    Ov_Object command = Ov_Command.Create(name);
    // The slots that Shift_Selected fills are created here with empty values, so the event's
    // formulas have something to read before the first run.
    command.Set(Ov_SELECTION_WIDGET, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_LABEL, Ov_Value(label))
        .Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char(accelerator, true)), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, non_delete_selected)
        .Set(Ov_OBJECT_MODIFIED, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_Object(), Ov_SET_MAY_CREATE);
    With_Methods(command, do_method, shift_selected_undo, shift_selected_redo);
    Ov_Object event = Move_Z_Order_Event.Create();
    // Unlike in Restacking, the event needs no do method to fetch the new order: Shift_Selected
    // has already written both orders to the command, and VALUE is read from there.
    event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED), Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, Ov_From_Owner(Ov_OLD_VALUE), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Ov_From_Owner(Ov_VALUE), Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, Ov_From_Owner(Ov_SAVED_OLD_OBJECT_OWNER), Ov_SET_MAY_CREATE);
    Chain(command, event);
    return command;
}

void Make_Group_Commands()
{
    // The positions are stored by the bottom command, while the selected objects are still in
    // their old owner and their locations still refer to it.
    Group_Command = Menu_Command_Below("Group_Command", store_selected_positions);
    Ov_Object grouping = Group_Objects_Command.Create();
    // New groups are to be made from Resize_Proto. The handle is read at this point, so
    // Make_Resize_Proto must have run before.
    grouping.Set(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(Ov_ITEM_PROTOTYPE, Resize_Proto, Ov_SET_MAY_CREATE);
    Ov_Object created = Create_Object_Event.Create();
    // The slots change their meaning on the way: what grouping leaves in VALUE is what the event
    // reports as created, and the objects grouping worked on become its MOVED_PARTS.
    created.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_VALUE), Ov_SET_MAY_CREATE)
        .Set(MOVED_PARTS, Ov_From_Owner(Ov_OBJECT_MODIFIED), Ov_SET_MAY_CREATE);
    Chain(grouping, created);
    Chain(Group_Command, grouping);

    // The reverse of Group: here it is the parts whose positions are stored, since they are what
    // changes owner.
    Ungroup_Command = Menu_Command_Below("Ungroup_Command", store_parts_positions);
    Ov_Object ungrouping = Ungroup_Objects_Command.Create();
    ungrouping.Set(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE);
    Ov_Object deleted = Delete_Object_Event.Create();
    // The groups are reported as deleted. Their parts cannot be read from one slot of the command
    // below, because each group holds its own list, so a formula on this event gathers them from
    // its OBJECT_MODIFIED.
    deleted.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_From_Owner(Ov_SAVED_OLD_OBJECT_OWNER), Ov_SET_MAY_CREATE)
        .Set(MOVED_PARTS, combine_ungrouped_parts, Ov_SET_MAY_CREATE);
    Chain(ungrouping, deleted);
    Chain(Ungroup_Command, ungrouping);
}

void Make_Resize_Proto()
{
    // The prototype for the groups that Group makes; what is set here is inherited by them,
    // including the method that saves a group.
    Resize_Proto = Ov_Resize_Parts_Group.Create("Resize_Proto");
    Resize_Proto.Set(TOOL_ITEM_VALUE, 2, Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, object_is_visible)
        .Set(VALUE_SLOTS, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(save_group), Ov_SET_MAY_CREATE);
    // Registers the prototype for loading and saving under this string. It must stay as it is for
    // drawings that were saved with it.
    Ov_Default_Load_Save_Context.Add_Prototype("RESIZE_RECT", Resize_Proto.To_Wrapper());
}

}  // namespace

void chain_deletion_event(Ov_Object& command)
{
    // Expects a command that keeps the objects it removed in OBJECT_MODIFIED and their owner in
    // SAVED_OLD_OBJECT_OWNER. No MOVED_PARTS are set, unlike in the event on top of Ungroup.
    Ov_Object event = Delete_Object_Event.Create();
    event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_From_Owner(Ov_SAVED_OLD_OBJECT_OWNER), Ov_SET_MAY_CREATE);
    Chain(command, event);
}

void init_command_prototypes()
{
    Make_Global_Key_Holders();
    make_property_command_prototypes();
    // A Contents_Command that already exists is used as it is. The flag remembers who made it, so
    // that the cleanup does not destroy an object that belongs to someone else.
    if (!Contents_Command.Is_Valid()) {
        Contents_Command = Ov_Command.Create("Contents_Command");
        made_contents = true;
    }
    New_Command = Replacing_Contents("new", "New", new_contents);
    Open_File_Command = Replacing_Contents("open", "Open...", open_file);
    Save_File_Command = Ov_Command.Create("save");
    // IMPLEMENTATION_PARENT holds true and not an object, so no command is chained above Save. It
    // is given no undo or redo method either.
    Save_File_Command.Set(Ov_LABEL, Ov_Value("Save"))
        .Add(MENUBAR, Ov_Object())
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, need_to_save)
        .Set(Ov_DO_METHOD, Ov_Value(save_to_file));
    Make_Cut();
    make_copy_command_prototypes();
    // From here on the order matters: Toggle comes before its two instances, and Resize_Proto
    // before Make_Group_Commands, which stores its handle.
    Make_Toggles();
    Make_Resize_Proto();
    Gridding = Setting_Toggle("Gridding", gridding_label, GRIDDING);
    Snapping = Setting_Toggle("Snapping", snapping_label, SNAPPING);
    To_Top_Command = Restacking("To_Top_Command", To_Top_Objects_Command);
    To_Bottom_Command = Restacking("To_Bottom_Command", To_Bottom_Objects_Command);
    Lower_Selected_Command = Shifting("Lower_Selected_Command", "Lower Selected", "^l", lower_selected_do);
    Raise_Selected_Command = Shifting("Raise_Selected_Command", "Raise Selected", "^r", raise_selected_do);
    Make_Group_Commands();
}

void cleanup_command_prototypes()
{
    cleanup_edit_menu_prototypes();
    // Instances before their prototypes: Gridding and Snapping before Toggle, the groups made
    // from Resize_Proto before it.
    for (Ov_Object* handle : {&Ungroup_Command, &Group_Command, &Raise_Selected_Command, &Lower_Selected_Command,
                              &To_Bottom_Command, &To_Top_Command, &Snapping, &Gridding, &Resize_Proto,
                              &Stop_Command, &Toggle, &Cut_Command, &Save_File_Command, &Open_File_Command,
                              &New_Command}) {
        // The test lets the cleanup run after an unfinished start or a second time. Clearing the
        // handle means that no destroyed object stays reachable through it, and
        // init_command_prototypes can fill it again.
        if (handle->Is_Valid())
            handle->Destroy();
        *handle = Ov_Object();
    }
    // Comes after the loop because New_Command and Open_File_Command are instances of
    // Contents_Command and have to go first.
    if (made_contents && Contents_Command.Is_Valid())
        Contents_Command.Destroy();
    if (made_contents)
        Contents_Command = Ov_Object();
    // Reset so that the next start decides afresh whether Contents_Command is its own to destroy.
    made_contents = false;
    destroy_load_save_dialog();
}
