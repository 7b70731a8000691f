#include "object_types/types/Property_Editor.h"

#include <iostream>
#include <optional>
#include <vector>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Interactor.h"
#include "object_types/types/Form_Dialog_Parts_internal.h"
#include "object_types/base/Converter_Method_Types.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_String.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

using namespace form_dialog_parts;

constinit Ov_Object Property_Editor;

namespace {

// [SECTION] Reads along the window's parts

// The window of a part of the rows (label or field column): rows, frame, window.
Ov_Object Window_Of_Column(const Ov_Object& column)
{
    return column.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ);
}

// The field column: the window's part PART, its part PART, its part PART.
Ov_Object Field_Column(const Ov_Object& window)
{
    return Ov_Lenient_Object(Ov_Lenient_Object(Ov_Lenient_Object(window, PART), PART), PART);
}

// The edited object, or the null object for an editor that holds none (or a destroyed one).
Ov_Object Edited_Object(const Ov_Object& window)
{
    return Ov_Lenient_Object(window, Ov_OPERATES_ON);
}

Ov_Value_List Entries_Of(const Ov_Object& object)
{
    return object.Is_Valid() ? Ov_Lenient_List(object, PROPERTY_MENU) : Ov_Value_List();
}

Ov_String Text_In(const Ov_Value& value)
{
    return Ov_String::Holds_Type(value) ? Ov_String(value) : Ov_String("");
}

// The value the entry makes of the text: its converter's, or the text itself without one;
// the empty value when the converter refuses the text.
Ov_Value Value_Of_Text(const Ov_Object& entry, const Ov_String& text)
{
    Text_To_Value_Method convert = entry.Get(TEXT_TO_VALUE_METHOD, Ov_LENIENT_READ);
    if (!convert.Is_Valid())
        return Ov_Value(text.To_Wrapper());
    return convert(entry, text);
}

// [SECTION] Formulas

Ov_Value Name_Of_Object(Ov_Object& self)
{
    Ov_Object object = Edited_Object(self.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ));
    const char* name = object.Is_Valid() ? object.Get_Name() : nullptr;
    return Ov_Value(name ? name : "");
}

Ov_Wrapper* Get_Object(Ov_Object& self)
{
    return Edited_Object(Window_Of_Column(self)).To_Wrapper();
}

Ov_Wrapper* Get_Commands(Ov_Object& self)
{
    Ov_Value_List entries = Entries_Of(Ov_Lenient_Object(self, Ov_OPERATES_ON));
    return (entries.Has_Data() ? entries : Ov_Value_List::New_Empty_List()).To_Wrapper();
}

Ov_Wrapper* Get_Label_Names(Ov_Object& self)
{
    Ov_Value_List labels = Ov_Value_List::New_Empty_List();
    Ov_Value_List entries = Entries_Of(Edited_Object(Window_Of_Column(self)));
    for (entries.Start(); !entries.Past_Last(); entries.Next())
        labels.Add(Ov_Object_In(entries.Get()).Get(Ov_LABEL, Ov_LENIENT_READ), true, false);
    return labels.To_Wrapper();
}

Ov_Value Get_Initial_Value(Ov_Object& self)
{
    Ov_Object object = Ov_Lenient_Object(self.Get_Owner(Ov_LENIENT_READ), Ov_OPERATES_ON);
    Ov_Object entry = Ov_Lenient_Object(self, Ov_ITEM);
    if (!object.Is_Valid() || !entry.Is_Valid())
        return Ov_Value("");
    Ov_Value value = object.Get(Ov_Slot_Key(Ov_Lenient_Int(entry, Ov_SLOT_FOR_VALUE)), Ov_LENIENT_READ);
    Value_To_Text_Method write = entry.Get(VALUE_TO_TEXT_METHOD, Ov_LENIENT_READ);
    if (write.Is_Valid())
        return Ov_Value(write(value).To_Wrapper());
    return Ov_Value(Text_In(value).To_Wrapper());
}

int Height_Of_Input_Field(Ov_Object& self)
{
    Ov_Value_List fields = Ov_Lenient_List(Ov_Lenient_Object(self.Get_Owner(Ov_LENIENT_READ), PART), Ov_GRAPHICAL_PARTS);
    Ov_Object first = fields.Is_Valid() ? Ov_Object_In(fields.Get_First()) : Ov_Object();
    return first.Is_Valid() ? Ov_Lenient_Int(first, Ov_HEIGHT) : 10;
}

// [SECTION] Methods

int Property_Filter(Ov_Object text, Ov_Object interactor)
{
    Ov_Object field = interactor.Get_Owner(Ov_LENIENT_READ);
    Ov_Object entry = Ov_Lenient_Object(field, Ov_ITEM);
    Ov_String typed = Text_In(text.Get(Ov_TEXT, Ov_LENIENT_READ));
    const bool refused = entry.Is_Valid() && !Value_Of_Text(entry, typed).Has_Value();
    // The Return that ends an accepted edit goes on to the window's accelerator, which presses
    // OK with the text just taken; after a refused one it stops here, the editor open. The
    // accelerator is lent RUN_ALSO for this event only: the keys of the field's next edit go
    // to the field alone, as the field's own RUN_ALSO says.
    Ov_Object accelerator = Ov_Lenient_Object(Ov_Lenient_Object(field, Ov_WINDOW), Ov_ACCELERATOR_INTER);
    if (refused || !accelerator.Is_Valid())
        Ov_Text_Restore_Run_Also(interactor);
    else
        Ov_Text_Lend_Run_Also(interactor, Ov_Value_Of(accelerator));
    if (refused)
        return 1;
    // The typed text is the field's value until the editor is given another object.
    field.Set(Ov_VALUE, Ov_Value(typed.To_Wrapper()));
    return 0;
}

// Hides the editor and gives it back to the pool.
void Free_Editor(const Ov_Object& window)
{
    Ov_Object(window).Set(Ov_VISIBLE, false).Set(Ov_OPERATES_ON, Ov_Object());
}

// Forgets what the command last did and keeps it, and whatever runs above it, out of the
// history.
void Abort_Command(Ov_Object& command)
{
    command.Set(Ov_OBJECT_MODIFIED, Ov_Object()).Set(Ov_OLD_VALUE, Ov_No_Value).Set(Ov_VALUE, Ov_No_Value);
    command.Set(Ov_SLOT_FOR_VALUE, 0);
    command.Set(Ov_COMMAND_IS_ABORTING, true, Ov_SET_MAY_CREATE);
}

// The value as the slot takes it: number entries read whole numbers as longs, while the
// shapes' int slots (ANGLE1, ANGLE2) check that they are given ints and end the program
// otherwise; a long goes into a slot holding an int as that int.
Ov_Value Value_For_Slot(const Ov_Value& value, const Ov_Value& current)
{
    if (value.Get_Tag() == Ov_LONG_TAG && current.Get_Tag() == Ov_INT_TAG)
        return Ov_Value(int(long(value)));
    return value;
}

struct Property_Change {
    Ov_Slot_Key key;
    Ov_Value new_value;
};

void Property_Okay_Do(Ov_Object command)
{
    Ov_Object window = Window_Of_Button_Command(command);
    Ov_Object object = Edited_Object(window);
    command.Set(Ov_OBJECT_MODIFIED, object);
    if (!object.Is_Valid()) {
        std::cout << "** Error ** property okay set on invalid object" << std::endl;
        Abort_Command(command);
        Free_Editor(window);
        return;
    }
    // Every text is converted before anything is set: one refused text changes nothing.
    std::vector<Property_Change> changes;
    Ov_Value_List entries = Entries_Of(object);
    Ov_Value_List fields = Ov_Lenient_List(Field_Column(window), Ov_GRAPHICAL_PARTS);
    for (entries.Start(), fields.Start(); !entries.Past_Last(); entries.Next(), fields.Next()) {
        Ov_Object entry = Ov_Object_In(entries.Get());
        Ov_Object field = fields.Past_Last() ? Ov_Object() : Ov_Object_In(fields.Get());
        Ov_Value value = field.Is_Valid() ? Value_Of_Text(entry, Text_In(field.Get(Ov_VALUE, Ov_LENIENT_READ))) : Ov_Value();
        if (!value.Has_Value()) {
            Ov_Beep(window);
            Abort_Command(command);
            return;
        }
        Ov_Slot_Key key(Ov_Lenient_Int(entry, Ov_SLOT_FOR_VALUE));
        changes.push_back({key, Value_For_Slot(value, object.Get(key, Ov_LENIENT_READ))});
    }
    Ov_Value_List keys = Ov_Value_List::New_Empty_List();
    Ov_Value_List old_values = Ov_Value_List::New_Empty_List();
    Ov_Value_List new_values = Ov_Value_List::New_Empty_List();
    for (const Property_Change& change : changes) {
        keys.Add(Ov_Value(int(change.key)), true, false);
        old_values.Add(object.Get(change.key, Ov_LENIENT_READ), true, false);
        new_values.Add(change.new_value, true, false);
        object.Set(change.key, change.new_value, Ov_SET_MAY_CREATE);
    }
    command.Set(Ov_SLOT_FOR_VALUE, Ov_Value_Of(keys)).Set(Ov_OLD_VALUE, Ov_Value_Of(old_values));
    command.Set(Ov_VALUE, Ov_Value_Of(new_values));
    Free_Editor(window);
}

// Sets the command's slots of its object to the values of the list in `values`, in key
// order; nothing for an object destroyed since.
void Set_Slots_From(const Ov_Object& command, Ov_Slot_Key values)
{
    Ov_Object object = Ov_Lenient_Object(command, Ov_OBJECT_MODIFIED);
    if (!object.Is_Valid())
        return;
    Ov_Value_List keys = Ov_Lenient_List(command, Ov_SLOT_FOR_VALUE);
    Ov_Value_List list = Ov_Lenient_List(command, values);
    for (keys.Start(), list.Start(); !keys.Past_Last() && !list.Past_Last(); keys.Next(), list.Next())
        object.Set(Ov_Slot_Key(int(keys.Get())), list.Get(), Ov_SET_MAY_CREATE);
}

void Property_Okay_Undo(Ov_Object command)
{
    Set_Slots_From(command, Ov_OLD_VALUE);
}

void Property_Okay_Redo(Ov_Object command)
{
    Set_Slots_From(command, Ov_VALUE);
}

void Property_Cancel_Do(Ov_Object command)
{
    Free_Editor(Window_Of_Button_Command(command));
}

void Property_Destroy_Do(Ov_Object window)
{
    Free_Editor(window);
}

Ov_Text_Check_Legal_Method::Wrapper property_filter_wrapper(Property_Filter, "property_filter_method");
Ov_Object_Method::Wrapper property_okay_do_wrapper(Property_Okay_Do, "property_okay_do");
Ov_Object_Method::Wrapper property_okay_undo_wrapper(Property_Okay_Undo, "property_okay_undo");
Ov_Object_Method::Wrapper property_okay_redo_wrapper(Property_Okay_Redo, "property_okay_redo");
Ov_Object_Method::Wrapper property_cancel_do_wrapper(Property_Cancel_Do, "property_cancel_do");
Ov_Object_Method::Wrapper property_destroy_do_wrapper(Property_Destroy_Do, "property_destroy_do");

}  // namespace

Ov_Formula name_of_object(Name_Of_Object, "name_of_object");
Ov_Formula get_object(Get_Object, "get_object");
Ov_Formula get_commands(Get_Commands, "get_commands");
Ov_Formula get_label_names(Get_Label_Names, "get_label_names");
Ov_Formula get_initial_value(Get_Initial_Value, "get_initial_value");
Ov_Formula height_of_input_field(Height_Of_Input_Field, "height_of_input_field");

const Ov_Text_Check_Legal_Method property_filter_method(&property_filter_wrapper, Property_Filter);
const Ov_Object_Method property_okay_do(&property_okay_do_wrapper, Property_Okay_Do);
const Ov_Object_Method property_okay_undo(&property_okay_undo_wrapper, Property_Okay_Undo);
const Ov_Object_Method property_okay_redo(&property_okay_redo_wrapper, Property_Okay_Redo);
const Ov_Object_Method property_cancel_do(&property_cancel_do_wrapper, Property_Cancel_Do);
const Ov_Object_Method property_destroy_do(&property_destroy_do_wrapper, Property_Destroy_Do);

namespace {

// [SECTION] The window's parts

Ov_Object Title_Row()
{
    Ov_Object row = Group_Of_Parts_Size(Ov_Horizontal_Layout);
    Ov_Object prefix = Ov_Text.Create();
    prefix.Set(Ov_TEXT, "Properties of ");
    row.Add_Part(prefix);
    Ov_Object name = Ov_Text.Create();
    name.Set(Ov_TEXT, name_of_object);
    row.Add_Part(name);
    return row;
}

Ov_Object Column_Map(const Ov_Object& item_prototype, const Ov_Formula& items)
{
    Ov_Object column = Ov_Map.Create();
    column.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    column.Set(Ov_LAYOUT, Ov_Vertical_Layout, Ov_SET_MAY_CREATE).Set(Ov_V_SPACING, 2);
    column.Set(Ov_ITEM_PROTOTYPE, item_prototype).Set(Ov_ITEMS, items);
    return column;
}

Ov_Object Label_Column()
{
    Ov_Object label = Ov_Text.Create();
    label.Set(Ov_ITEM, "", Ov_SET_MAY_CREATE).Set(Ov_TEXT, Ov_Same_As(Ov_ITEM));
    Ov_Object column = Column_Map(label, get_label_names);
    column.Set(Ov_H_ALIGN, Ov_Value(Ov_RIGHT_ALIGN)).Set(Ov_FIXED_HEIGHT, height_of_input_field);
    return column;
}

Ov_Object Field_Prototype()
{
    Ov_Object field = Text_Input_Widget.Create();
    field.Set(Ov_ITEM, "test value", Ov_SET_MAY_CREATE);
    field.Set(Ov_VALUE, get_initial_value.Persistent_Constraint());
    field.Set(Ov_TEXT_CHECK_LEGAL_METHOD, Ov_Value(property_filter_method));
    field.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    Ov_Object command = field.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, "");
    // An edit only prepares the change that OK makes: it is never recorded by itself.
    command.Set(Ov_IMPLEMENTATION_PARENT, true);
    return field;
}

Ov_Object Field_Column_Map()
{
    Ov_Object column = Column_Map(Field_Prototype(), get_commands);
    column.Set(Ov_OPERATES_ON, get_object, Ov_SET_MAY_CREATE);
    return column;
}

Ov_Object Rows()
{
    Ov_Object rows = Group_Of_Parts_Size(Ov_Horizontal_Layout);
    rows.Set(Ov_LEFT, 5).Set(Ov_TOP, 5).Set(Ov_H_SPACING, 5);
    rows.Add_Part(Label_Column());
    rows.Add_Part(PART, Field_Column_Map());
    return rows;
}

// The rows in a frame 5 pixels wider on each side.
Ov_Object Framed_Rows()
{
    Ov_Object frame = Framed(Rows());
    frame.Set(Ov_WIDTH, Ov_From_Part(PART, Ov_WIDTH, 10, 1)).Set(Ov_HEIGHT, Ov_From_Part(PART, Ov_HEIGHT, 10, 1));
    return frame;
}

Ov_Object Okay_Button()
{
    Ov_Object button = Dialog_Button("  OK  ", property_okay_do);
    Ov_Object command = button.Get_Object(Ov_COMMAND);
    Make_Default(command);
    command.Set(Ov_UNDO_METHOD, Ov_Value(property_okay_undo), Ov_SET_MAY_CREATE);
    command.Set(Ov_REDO_METHOD, Ov_Value(property_okay_redo), Ov_SET_MAY_CREATE);
    Give_Property_Command_Slots(command);
    Ov_Object event = Change_Property_Event.Create();
    for (Ov_Slot_Key key : {Ov_OBJECT_MODIFIED, Ov_OLD_VALUE, Ov_VALUE, Ov_SLOT_FOR_VALUE})
        event.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    return button;
}

}  // namespace

Ov_Object first_property_field(const Ov_Object& editor)
{
    Ov_Value_List parts = Ov_Lenient_List(Field_Column(editor), Ov_GRAPHICAL_PARTS);
    if (!parts.Is_Valid() || parts.Length() == 0)
        return Ov_Object();
    return Ov_Object(parts.Get_Nth(0));
}

void make_property_editor(const Ov_Object& undo_handler)
{
    Ov_Object window = Ov_Window.Create("Property_Editor");
    window.Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE);
    window.Set(Ov_TITLE, "Property Editor").Set(Ov_QUERY_POSITION, true);
    window.Set(Ov_UNDO_HANDLER, undo_handler, Ov_SET_MAY_CREATE);
    Give_Size_Of_Parts(window);
    window.Set(Ov_LAYOUT, Ov_Vertical_Layout, Ov_SET_MAY_CREATE);
    window.Set(Ov_LEFT_OFFSET, 10).Set(Ov_TOP_OFFSET, 10).Set(Ov_RIGHT_OFFSET, 10).Set(Ov_BOTTOM_OFFSET, 10);
    window.Set(Ov_V_SPACING, 10).Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(property_destroy_do));
    window.Add_Part(Title_Row());
    window.Add_Part(PART, Framed_Rows());
    window.Add_Part(Button_Row(Okay_Button(), Dialog_Button("Cancel", property_cancel_do, true)));
    Property_Editor = window;
}

void cleanup_property_editor()
{
    if (Property_Editor.Is_Valid())
        Property_Editor.Destroy();
    Property_Editor = Ov_Object();
}
