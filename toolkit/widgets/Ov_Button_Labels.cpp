#include "widgets/Ov_Button_Labels.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

constinit Ov_Object Menu_Line_Command;

namespace {

bool Is_Command(const Ov_Object& object)
{
    return object.Is_Valid() && object.Is_Instance_Of(Ov_Command);
}

// The label a value gives, and the label object among it (the null object for none).
struct Label {
    Ov_Value shown;
    Ov_Object object;
};

Label Label_Of_Command(const Ov_Object& command)
{
    if (Menu_Line_Command.Is_Valid() && command.Is_Instance_Of(Menu_Line_Command))
        return {Ov_Value(true), Ov_Object()};
    const Ov_Value& label = command.Get(Ov_LABEL, Ov_GET_ERROR_VALUE);
    if (label.Get_Tag() == Ov_STRING_TAG)
        return {label, Ov_Object()};
    if (Ov_Object object = Ov_Object_In(label); object.Is_Valid())
        return {label, object};
    return {Ov_Printed_Value_Text(label), Ov_Object()};
}

Label Label_Of(const Ov_Object& widget, const Ov_Value& command_value)
{
    if (command_value.Get_Tag() == Ov_STRING_TAG)
        return {command_value, Ov_Object()};
    if (command_value.Get_Tag() != Ov_OBJECT_TAG)
        return {Ov_Printed_Value_Text(command_value), Ov_Object()};
    Ov_Object object = Ov_Object_In(command_value);
    if (Is_Command(object))
        return Label_Of_Command(object);
    if (!object.Is_Instance_Of(Ov_Graphical_Object)) {
        std::cerr << "** Orvane_Error: " << "Object " << object << " being added as part of widget " << widget
                  << " should be a Command or Graphical Object" << std::endl;
        Ov_Object_Abort(widget, Ov_COMMAND);
    }
    return {command_value, object};
}

// Whether the label object shown is an instance the widget made of a label that belongs
// to another owner. Only the widget refers to such a copy, so it goes when another label
// takes its place; a label object the widget was given is only taken off.
bool Is_Copy_Made_By(const Ov_Object& widget, const Ov_Object& shown)
{
    Ov_Object original = shown.Get_Prototype();
    Ov_Object owner = original.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
    return owner.Is_Valid() && !(owner == widget);
}

// Shows the label object in the widget as its only graphical part, in place of the one
// shown before; gives the object shown (an instance of one that belongs elsewhere).
Ov_Object Attach_Label_Object(Ov_Object& widget, Ov_Object label)
{
    // A widget whose destruction has begun takes no new parts, so it names no new label
    // either: the demons and formulas its destruction wakes may still read its label.
    if (widget.Get_Data()->Is_Doomed())
        return label;
    Ov_Object attached = Ov_Object_In(widget.Get(Ov_ATTACHED_OBJECT, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    // A label whose destruction has begun left the widget as its first step, while the
    // widget still names it; that is no misuse either.
    if (attached.Is_Valid() && !attached.Is_Part_Of(widget) && !attached.Get_Data()->Is_Doomed()) {
        std::cerr << "** Orvane_Error: " << "old part " << attached << " in Ov_ATTACHED_OBJECT not part of me "
                  << widget << std::endl;
        Ov_Object_Abort(widget, Ov_ATTACHED_OBJECT);
    }
    if (label == attached)
        return label;
    // The copy already shown of a label that belongs elsewhere is kept: a new copy each time
    // the label is computed again would pile up in the widget's place.
    if (label.Is_Valid() && attached.Is_Valid() && attached.Get_Prototype() == label &&
        Is_Copy_Made_By(widget, attached))
        return attached;
    Ov_Object dropped_copy;
    if (attached.Is_Valid()) {
        widget.Remove_Part(attached);
        if (Is_Copy_Made_By(widget, attached))
            dropped_copy = attached;
    }
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();
    if (label.Is_Valid()) {
        Ov_Object owner = label.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
        if (owner.Is_Valid() && !(owner == widget))
            label = label.Create();
        if (!label.Is_Part_Of(widget))
            widget.Add_Part(label, false);
        label.Set(Ov_RANK, 0, Ov_SET_MAY_CREATE);
        parts.Add(Ov_Value_Of(label));
    }
    widget.Set(Ov_ATTACHED_OBJECT, label, Ov_SET_MAY_CREATE).Set_Inherit_Rule(Ov_ATTACHED_OBJECT, 0);
    widget.Set(Ov_GRAPHICAL_PARTS, parts.To_Wrapper(), Ov_SET_MAY_CREATE).Set_Inherit_Rule(Ov_GRAPHICAL_PARTS, 0);
    // Destroyed only once no slot of the widget lists it any more.
    if (dropped_copy.Is_Valid())
        dropped_copy.Destroy();
    return label;
}

Ov_Value Get_Real_String_Or_Obj(Ov_Object& widget)
{
    Ov_Value command_value = widget.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE);
    // A destroyed object labels nothing, as no value does.
    bool destroyed = command_value.Get_Tag() == Ov_OBJECT_TAG && !Ov_Object_In(command_value).Is_Valid();
    if (!command_value.Is_Valid() || destroyed)
        return Ov_Value_Of(Ov_Object());
    Label label = Label_Of(widget, command_value);
    Ov_Object shown = Attach_Label_Object(widget, label.object);
    if (label.object.Is_Valid())
        return Ov_Value_Of(shown);
    return label.shown;
}

Ov_Value Get_Label_Or_ID(Ov_Object& widget)
{
    const Ov_Value& command_value = widget.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE);
    Ov_Object command = Ov_Object_In(command_value);
    if (!Is_Command(command))
        return command_value;
    const Ov_Value& id = command.Get(Ov_ID, Ov_GET_ERROR_VALUE);
    if (id.Is_Valid())
        return id;
    return command.Get(Ov_LABEL, Ov_GET_ERROR_VALUE);
}

Ov_Value Copy_Item_To_Command(Ov_Object& item)
{
    Ov_Value value = item.Get(Ov_ITEM, Ov_GET_ERROR_VALUE);
    set_command_from_item(item, value);
    return value;
}

int Panel_Set_Old_Owner_To_Me(Ov_Object& panel)
{
    Ov_Object command = Ov_Object_In(panel.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    if (command.Is_Valid())
        command.Set(Ov_SAVED_OLD_OWNER, panel, Ov_SET_MAY_CREATE);
    const Ov_Value& parts = panel.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE);
    return set_parts_commands_old_owner(Ov_Value_List::Holds_Type(parts) ? Ov_Value_List(parts) : Ov_Value_List(),
                                        panel);
}

// Takes the part the widget holds under COMMAND off it.
void Remove_Command_Part(Ov_Object& widget)
{
    if (widget.Is_Part_Slot(Ov_COMMAND))
        widget.Remove_Part(Ov_COMMAND);
}

}  // namespace

Ov_Formula Ov_Get_Real_String_Or_Obj(Get_Real_String_Or_Obj, "Ov_Get_Real_String_Or_Obj");
Ov_Formula Ov_Get_Label_Or_ID(Get_Label_Or_ID, "Ov_Get_Label_Or_ID");
Ov_Formula Ov_Copy_Item_To_Command(Copy_Item_To_Command, "Ov_Copy_Item_To_Command");
Ov_Formula Ov_Panel_Set_Old_Owner_To_Me(Panel_Set_Old_Owner_To_Me, "Ov_Panel_Set_Old_Owner_To_Me");

void set_command_from_item(const Ov_Object& item_widget, const Ov_Value& item)
{
    Ov_Object widget = item_widget;
    Ov_Object command = Ov_Object_In(item);
    if (!Is_Command(command)) {
        Remove_Command_Part(widget);
        widget.Set(Ov_COMMAND, item, Ov_SET_MAY_CREATE);
        return;
    }
    Ov_Object owner = command.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (owner == widget) {
        if (Ov_Object_In(widget.Get(Ov_COMMAND, Ov_WIDGET_QUIET_KEEPING_ERRORS)) == command)
            return;
        widget.Remove_Part(command);
    } else if (owner.Is_Valid()) {
        Ov_Object panel = widget.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
        if (panel.Is_Valid() && owner.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS) == panel)
            command.Detach_From_Owner();
        else
            command = command.Create();
    }
    Remove_Command_Part(widget);
    widget.Set_Part(Ov_COMMAND, command, Ov_SET_MAY_CREATE);
    widget.Set(Ov_ATTACHED_COMMAND, command, Ov_SET_MAY_CREATE);
}

bool label_object_is_copy(const Ov_Object& widget, const Ov_Object& label_object)
{
    Ov_Object label = Ov_Object_In(widget.Get(Ov_COMMAND, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    if (Is_Command(label))
        label = Ov_Object_In(label.Get(Ov_LABEL, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    return label.Is_Valid() && label_object.Is_Valid() && !(label_object == label) &&
           label_object.Get_Prototype() == label;
}

int set_parts_commands_old_owner(const Ov_Value_List& parts, const Ov_Object& owner)
{
    int count = 0;
    Ov_Value_List walk = parts;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object part = Ov_Object_In(walk.Get());
        if (!part.Is_Valid())
            continue;
        Ov_Object command = Ov_Object_In(part.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
        if (!Is_Command(command))
            continue;
        command.Set(Ov_SAVED_OLD_OWNER, owner, Ov_SET_MAY_CREATE);
        ++count;
    }
    return count;
}
