#include "shell/Command_Prototypes.h"

#include <initializer_list>

#include "behaviour_data/Global_Key_Holders.h"
#include "commands/Ov_Command_Prototypes.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "editing/Ov_Editing_Commands.h"
#include "editor/Editor_State_Formulas.h"
#include "events/Event_Prototypes.h"
#include "events/Revision_Least_Forms.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/Object_Prototypes.h"
#include "object_types/Object_Visibility.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Value_List.h"
#include "shell/Document_Files.h"
#include "shell/Edit_Menu_Prototypes.h"
#include "shell/Program_Slot_Keys.h"

Ov_Object New_Command;
Ov_Object Open_File_Command;
Ov_Object Save_File_Command;
Ov_Object Cut_Command;

namespace {

// Whether the procedure made Contents_Command (the events' least form may have made it).
bool made_contents = false;

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

Ov_Object Replacing_Contents(const char* name, const char* label, const Ov_Object_Method& do_method)
{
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
    Ov_Object event = Delete_Object_Event.Create();
    event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVED_OLD_OBJECT_OWNER, Ov_From_Owner(Ov_SAVED_OLD_OBJECT_OWNER), Ov_SET_MAY_CREATE);
    Chain(Cut_Command, event);
}

void Make_Resize_Proto()
{
    Resize_Proto = Ov_Resize_Parts_Group.Create("Resize_Proto");
    Resize_Proto.Set(TOOL_ITEM_VALUE, 2, Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, object_is_visible)
        .Set(VALUE_SLOTS, Empty_List(), Ov_SET_MAY_CREATE);
    Ov_Default_Load_Save_Context.Add_Prototype("RESIZE_RECT", Resize_Proto.To_Wrapper());
}

}  // namespace

void init_command_prototypes()
{
    Make_Global_Key_Holders();
    make_property_command_prototypes();
    if (!Contents_Command.Is_Valid()) {
        Contents_Command = Ov_Command.Create("Contents_Command");
        made_contents = true;
    }
    New_Command = Replacing_Contents("new", "New", new_contents);
    Open_File_Command = Replacing_Contents("open", "Open...", open_file);
    Save_File_Command = Ov_Command.Create("save");
    Save_File_Command.Set(Ov_LABEL, Ov_Value("Save"))
        .Add(MENUBAR, Ov_Object())
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, need_to_save)
        .Set(Ov_DO_METHOD, Ov_Value(save_to_file));
    Make_Cut();
    make_copy_command_prototypes();
    Make_Resize_Proto();
}

void cleanup_command_prototypes()
{
    cleanup_edit_menu_prototypes();
    for (Ov_Object* handle : {&New_Command, &Open_File_Command, &Save_File_Command, &Cut_Command, &Resize_Proto}) {
        if (handle->Is_Valid())
            handle->Destroy();
        *handle = Ov_Object();
    }
    if (made_contents && Contents_Command.Is_Valid())
        Contents_Command.Destroy();
    if (made_contents)
        Contents_Command = Ov_Object();
    made_contents = false;
    destroy_load_save_dialog();
}
