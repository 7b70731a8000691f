#include "shell/Edit_Menu_Prototypes.h"

#include <initializer_list>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "editor/Drawing_Selection.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "shell/Behavior_Menu_Commands.h"
#include "shell/Font_Commands.h"
#include "shell/Property_Commands.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Edit_Prop_Command;
Ov_Object Edit_Font_Command;
Ov_Object Copy_Command;
Ov_Object Paste_Command;
Ov_Object Duplicate_Command;

namespace {

// The opener the editor had before the shell installed its own.
Open_Property_Editor_Procedure* former_opener = nullptr;

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// Puts the parent on top of the command, as its part, so owner formulas read the command.
void Chain(Ov_Object& command, const Ov_Object& parent)
{
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, parent, Ov_SET_MAY_CREATE);
}

// A command that copies the behaviours of the originals onto the copies in its OBJECT_MODIFIED.
Ov_Object Behaviour_Copier()
{
    Ov_Object copier = Ov_Command.Create();
    copier.Set(Ov_DO_METHOD, Ov_Value(duplicate_behavior_do));
    return copier;
}

// A creation event of the objects in the owner's VALUE, which moved no parts.
Ov_Object Creation_Of_Owners_Value()
{
    Ov_Object event = Create_Object_Event.Create();
    event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_VALUE), Ov_SET_MAY_CREATE)
        .Set(MOVED_PARTS, Empty_List(), Ov_SET_MAY_CREATE);
    return event;
}

}  // namespace

void make_property_command_prototypes()
{
    Edit_Prop_Command = Ov_Command.Create("Edit_Prop_Command");
    Edit_Prop_Command.Set(Ov_LABEL, Ov_Value("Edit Properties..."))
        .Set(Ov_SELECTION_WIDGET, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, selected_has_properties)
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(edit_properties));

    Ov_Object font_event = Change_Property_Event.Create("font property");
    font_event.Set(Ov_SLOT_FOR_VALUE, int(Ov_FONT), Ov_SET_MAY_CREATE);
    Edit_Font_Command = Ov_Command.Create("Edit_Font_Command");
    Edit_Font_Command.Set(Ov_LABEL, Ov_Value("Change Font..."))
        .Set(Ov_SELECTION_WIDGET, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, selected_has_font)
        .Set(EVENT, font_event, Ov_SET_MAY_CREATE)
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(change_font_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(change_font_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(change_font_redo));

    if (open_property_editor_procedure != open_property_editor) {
        former_opener = open_property_editor_procedure;
        open_property_editor_procedure = open_property_editor;
    }
}

void make_copy_command_prototypes()
{
    Copy_Command = Copy_Objects_Command.Create("copy");
    Ov_Object copier = Behaviour_Copier();
    copier.Set(Ov_OBJECT_MODIFIED, Ov_From_Object(Global_Clipboard, Ov_VALUE), Ov_SET_MAY_CREATE);
    Chain(Copy_Command, copier);

    Paste_Command = Paste_Objects_Command.Create("paste");
    Ov_Object pasted = Behaviour_Copier();
    // The pasted objects: the copier's own for its work, and its VALUE for the event above,
    // which reads its owner's VALUE.
    pasted.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_VALUE), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Ov_From_Owner(Ov_VALUE), Ov_SET_MAY_CREATE);
    Chain(pasted, Creation_Of_Owners_Value());
    Chain(Paste_Command, pasted);

    Duplicate_Command = Duplicate_Objects_Command.Create("duplicate");
    Ov_Object duplicated = Creation_Of_Owners_Value();
    duplicated.Set(Ov_DO_METHOD, Ov_Value(duplicate_behavior_do));
    Chain(Duplicate_Command, duplicated);
}

void cleanup_edit_menu_prototypes()
{
    // The font command's event is no part of it: it goes with it.
    Ov_Object font_event =
        Edit_Font_Command.Is_Valid() ? Edit_Font_Command.Get_Object(EVENT, Ov_GET_ERROR_VALUE) : Ov_Object();
    if (font_event.Is_Valid())
        font_event.Destroy();
    for (Ov_Object* handle :
         {&Edit_Prop_Command, &Edit_Font_Command, &Copy_Command, &Paste_Command, &Duplicate_Command}) {
        if (handle->Is_Valid())
            handle->Destroy();
        *handle = Ov_Object();
    }
    if (former_opener) {
        open_property_editor_procedure = former_opener;
        former_opener = nullptr;
    }
    release_property_editors();
}
