/*
 * Copies one property value, taken from a widget such as a palette, into the selected objects, and
 * undoes or repeats that change. Set_Property does it through three methods stored on the command:
 * one reads the widget, one reads an object and one writes an object; the defaults all use the
 * slot key in SLOT_FOR_VALUE. It leaves OBJECT_MODIFIED, VALUE and OLD_VALUE on the command, and
 * the undo and repeat methods work from those slots through Ov_Property_Undo_Core. They therefore
 * need a completed Set_Property before them.
 */
#include "commands/editing/Ov_Set_Property_Command.h"

#include <cstddef>
#include <iostream>
#include <vector>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Helpers.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Slot_Key Property_Key(const Ov_Object& command)
{
    return Ov_Slot_Key(int(command.Get(Ov_SLOT_FOR_VALUE, Ov_QUIET_READ)));
}

void Get_Widget_Value(const Ov_Object& command, Ov_Value& value)
{
    Ov_Get_Widget_Property_Value_Method method = command.Get(Ov_GET_WIDGET_VALUE_METHOD);
    method(command, value);
}

Ov_Value Get_Object_Value(const Ov_Object& command, const Ov_Object& object)
{
    Ov_Value value;
    Ov_Get_Object_Property_Value_Method method = command.Get(Ov_GET_OBJECT_VALUE_METHOD);
    method(command, object, value);
    return value;
}

void Set_Object_Value(const Ov_Object& command, const Ov_Object& object, const Ov_Value& value)
{
    Ov_Set_Object_Property_Value_Method method = command.Get(Ov_SET_OBJECT_VALUE_METHOD);
    method(command, object, value);
}

void Set_Property(Ov_Object command)
{
    // Cleared first, because the flag a previous aborted run left on this command would otherwise
    // stop this run at the test below.
    Ov_Set_Creating(command, Ov_COMMAND_IS_ABORTING, false);
    Ov_Value new_value;
    Get_Widget_Value(command, new_value);
    if (command.Get(Ov_COMMAND_IS_ABORTING, Ov_QUIET_READ).Is_Valid())
        return;
    Ov_Object widget = Ov_Get_Selection_Widget_For_Command(command);
    // A copy, since this list is kept in OBJECT_MODIFIED for undo and must not be shared with the
    // widget's VALUE, which changes with the selection.
    Ov_Value_List objects = Ov_List_In(widget.Get(Ov_VALUE, Ov_QUIET_READ)).Copy();
    if (!objects.Has_Data())
        objects = Ov_Value_List::New_Empty_List();
    Ov_Expand_Created_Groups(objects);
    command.Set(Ov_OBJECT_MODIFIED, Ov_Value(objects.To_Wrapper()));
    // The list has data by now, so this is the test for an empty selection. The -1 keeps a run
    // that changed nothing out of the undo history; the 0 at the end brings a later run with
    // objects back into it.
    if (!objects.Is_Valid()) {
        command.Set(Ov_IMPLEMENTATION_PARENT, -1);
        return;
    }
    Ov_Value_List old_values = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : Ov_Objects_In(objects)) {
        // Old values are read before the write and stay parallel to the objects. With a red and a
        // blue object set to green, OLD_VALUE becomes {red, blue} and VALUE the single value
        // green.
        old_values.Add(Get_Object_Value(command, object));
        Set_Object_Value(command, object, new_value);
    }
    command.Set(Ov_VALUE, new_value);
    command.Set(Ov_OLD_VALUE, Ov_Value(old_values.To_Wrapper()));
    command.Set(Ov_IMPLEMENTATION_PARENT, 0);
}

void Property_Undo(Ov_Object command)
{
    Ov_Property_Undo_Core(command, true, false, false, Ov_No_Value, Ov_No_Value);
}

void Property_Sel_Undo(Ov_Object command)
{
    Ov_Property_Undo_Core(command, true, true, false, Ov_No_Value, Ov_No_Value);
}

void Property_Sel_Repeat(Ov_Object command)
{
    Ov_Property_Undo_Core(command, false, true, false, Ov_No_Value, Ov_No_Value);
}

void Property_Sel_Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value new_value)
{
    Ov_Property_Undo_Core(command, false, true, true, new_selection, new_value);
}

void Default_Widget_Value(Ov_Object command, Ov_Value& value)
{
    // The command's SAVED_OLD_OWNER is the widget and that widget's VALUE is the chosen item,
    // which must itself carry the property under the same key: with SLOT_FOR_VALUE naming
    // FILL_STYLE, the item's FILL_STYLE is what the objects get.
    Ov_Object widget = Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
    Ov_Object shown = Ov_Quiet_Object(widget, Ov_VALUE);
    if (!shown.Is_Valid()) {
        // A palette with no item chosen: nothing to give the objects.
        Ov_Beep_And_Abort(command);
        value = Ov_No_Value;
        return;
    }
    value = shown.Get(Property_Key(command), Ov_QUIET_READ);
}

void Default_Get_Object_Value(Ov_Object command, Ov_Object object, Ov_Value& value)
{
    value = object.Get(Property_Key(command), Ov_QUIET_READ);
}

void Default_Set_Object_Value(Ov_Object command, Ov_Object object, Ov_Value value)
{
    Ov_Slot_Key key = Property_Key(command);
    if (Ov_Editing_Traced()) {
        std::cout << "++ Ov_Graphics_Set_Property_Command " << command << " setting the ";
        if (const char* name = Ov_Get_Slot_Name(key))
            std::cout << name;
        else
            std::cout << int(key);
        std::cout << " of " << object << " to " << value << std::endl;
    }
    object.Set(key, value, Ov_SET_MAY_CREATE);
}

// Statics of one translation unit are constructed in the order they are defined, so these wrappers
// are ready before the method constants below, which are given their addresses.
Ov_Object_Method::Wrapper set_property_wrapper(Set_Property, "set_property");
Ov_Object_Method::Wrapper property_undo_wrapper(Property_Undo, "property_undo");
Ov_Object_Method::Wrapper property_sel_undo_wrapper(Property_Sel_Undo, "property_sel_undo");
Ov_Object_Method::Wrapper property_sel_repeat_wrapper(Property_Sel_Repeat, "property_sel_repeat");
Ov_Selective_Repeat_New_Method::Wrapper property_sel_repeat_new_wrapper(Property_Sel_Repeat_New,
                                                                        "property_sel_repeat_new");
Ov_Get_Widget_Property_Value_Method::Wrapper default_widget_value_wrapper(Default_Widget_Value,
                                                                          "default_widget_value_method");
Ov_Get_Object_Property_Value_Method::Wrapper default_get_object_value_wrapper(Default_Get_Object_Value,
                                                                              "default_get_object_value_method");
Ov_Set_Object_Property_Value_Method::Wrapper default_set_object_value_wrapper(Default_Set_Object_Value,
                                                                              "default_set_object_value_method");

}  // namespace

const Ov_Object_Method set_property(&set_property_wrapper, Set_Property);
const Ov_Object_Method property_undo(&property_undo_wrapper, Property_Undo);
const Ov_Object_Method property_sel_undo(&property_sel_undo_wrapper, Property_Sel_Undo);
const Ov_Object_Method property_sel_repeat(&property_sel_repeat_wrapper, Property_Sel_Repeat);
const Ov_Selective_Repeat_New_Method property_sel_repeat_new(&property_sel_repeat_new_wrapper, Property_Sel_Repeat_New);
const Ov_Get_Widget_Property_Value_Method default_widget_value_method(&default_widget_value_wrapper,
                                                                      Default_Widget_Value);
const Ov_Get_Object_Property_Value_Method default_get_object_value_method(&default_get_object_value_wrapper,
                                                                          Default_Get_Object_Value);
const Ov_Set_Object_Property_Value_Method default_set_object_value_method(&default_set_object_value_wrapper,
                                                                          Default_Set_Object_Value);

// Replaces each created group by its parts, nested created groups included. The parts go to the
// end, not to the group's place: {a, G, b} with G holding c and d becomes {a, b, c, d}. A group
// without parts disappears, and a null list is left as it is.
void Ov_Expand_Created_Groups(Ov_Value_List& list)
{
    if (!list.Has_Data())
        return;
    // A walk of a growing queue: the parts of a created group join at its tail and are
    // visited in turn, and the items kept stay in the order the walk meets them.
    std::vector<Ov_Value> queue;
    for (list.Start(); !list.Past_Last(); list.Next())
        queue.push_back(list.Get());
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    // An index and a fresh size() each round, because push_back below lengthens the vector and may
    // move its storage, which would break an iterator.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Ov_Object item = Ov_Object_In(queue[i]);
        if (!item.Is_Valid() || !item.Get(Ov_CREATED_GROUP, Ov_QUIET_READ).Is_Valid()) {
            kept.Add(queue[i]);
            continue;
        }
        Ov_Value_List parts = Ov_List_In(item.Get(Ov_GRAPHICAL_PARTS, Ov_QUIET_READ));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            queue.push_back(parts.Get());
    }
    list = kept;
}

void Ov_Fetch_Property_Values(const Ov_Object& command, const Ov_Value_List& objects, Ov_Value_List& values)
{
    values = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : Ov_Objects_In(objects))
        values.Add(Get_Object_Value(command, object));
}

// The tag of the value decides: a list is dealt out one element per object by position, {red,
// blue} to the first and second, and anything else goes to each object. When the list is shorter,
// the remaining objects keep what they have.
void Ov_Apply_Property_Values(const Ov_Object& command, const Ov_Value_List& objects, const Ov_Value& value)
{
    Ov_Objects targets = Ov_Objects_In(objects);
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG) {
        for (const Ov_Object& object : targets)
            Set_Object_Value(command, object, value);
        return;
    }
    Ov_Value_List values(value);
    values.Start();
    for (const Ov_Object& object : targets) {
        if (values.Past_Last())
            break;
        Set_Object_Value(command, object, values.Get());
        values.Next();
    }
}

// | method                  | undo | fetch | new |
// | property_undo           | yes  | no    | no  |
// | property_sel_undo       | yes  | yes   | no  |
// | property_sel_repeat     | no   | yes   | no  |
// | property_sel_repeat_new | no   | yes   | yes |
// Plain undo swaps VALUE and OLD_VALUE each time, so it redoes too; the selective forms
// read the objects' present values first, so that a later undo restores exactly those.
void Ov_Property_Undo_Core(const Ov_Object& command, bool undo, bool fetch, bool use_new, const Ov_Value& new_selection,
                           const Ov_Value& new_value)
{
    Ov_Object target = command;
    // Stored before the read below, so this run works on the new selection and a later undo finds
    // it too.
    if (use_new && Ov_Tests_True(new_selection))
        target.Set(Ov_OBJECT_MODIFIED, new_selection);
    Ov_Value objects_value = command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ);
    if (!Ov_Tests_True(objects_value))
        return;
    Ov_Value_List objects = objects_value.Get_Tag() == Ov_VALUE_LIST_TAG
                                ? Ov_Value_List(objects_value)
                                : Ov_Value_List(Ov_Value_Of(Ov_List_Of_Objects({Ov_Object_In(objects_value)})));
    // Traced on the red and blue example: the first plain undo applies {red, blue} and leaves
    // VALUE as that list and OLD_VALUE as green; the second applies green to both objects again.
    Ov_Value previous = command.Get(Ov_VALUE, Ov_QUIET_READ);
    if (fetch) {
        Ov_Value_List fetched;
        Ov_Fetch_Property_Values(command, objects, fetched);
        previous = Ov_Value(fetched.To_Wrapper());
    }
    // Only undo goes back to OLD_VALUE. A repeat applies new_value when use_new is set and the
    // value tests true, and otherwise the command's own VALUE again.
    Ov_Value next = undo ? command.Get(Ov_OLD_VALUE, Ov_QUIET_READ)
                         : (use_new && Ov_Tests_True(new_value) ? new_value : command.Get(Ov_VALUE, Ov_QUIET_READ));
    Ov_Apply_Property_Values(command, objects, next);
    target.Set(Ov_OLD_VALUE, previous);
    target.Set(Ov_VALUE, next);
}
