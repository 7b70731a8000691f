#include "behaviour_data/Object_Type_Services.h"
#include "shell/Property_Commands.h"

#include <vector>

#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Property_Editor.h"
#include "object_types/types/Screen_Centering.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "objects/Ov_Time.h"
#include "shell/Card_Editor_Hooks.h"
#include "shell/Shell_Reads_internal.h"
#include "widgets/Ov_Widget_Run_Methods.h"

using namespace shell_reads;

namespace {

using Objects = std::vector<Ov_Object>;

// The editors made so far, oldest first.
Ov_Value_List property_editors;

bool Is_Card_Or_Deck(const Ov_Object& object)
{
    return object.Is_Instance_Of(Card) || object.Is_Instance_Of(Deck_Proto);
}

bool Has_Properties(const Ov_Object& object)
{
    return Ov_Lenient_List(object, PROPERTY_MENU).Is_Valid();
}

// [SECTION] Edit Properties

bool Selected_Has_Properties(Ov_Object& command)
{
    for (const Ov_Object& object : Selected_Objects(command))
        if (object.Is_Valid() && (Is_Card_Or_Deck(object) || Has_Properties(object)))
            return true;
    return false;
}

void Edit_Properties(Ov_Object command)
{
    for (const Ov_Object& object : Selected_Objects(command))
        if (object.Is_Valid())
            open_property_editor(object);
}

// The editors of the pool that still exist, in order; destroyed ones leave the pool.
Objects Live_Editors()
{
    Objects editors;
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& editor : Ov_Objects_In(property_editors))
        if (editor.Is_Valid()) {
            editors.push_back(editor);
            kept.Add(Ov_Value_Of(editor));
        }
    property_editors = kept;
    return editors;
}

// [SECTION] Move Smoothly

void Animate_Slot(Ov_Object object, Ov_Slot_Key key)
{
    Ov_Object animator = Ov_Animator.Create();
    animator.Set(Ov_DURATION, Ov_Time(1000).To_Wrapper());
    object.Set(key, Ov_Get_Animator_Constraint(animator));
}

void Set_Move_Smooth(Ov_Object command)
{
    for (const Ov_Object& object : Selected_Objects(command)) {
        if (!object.Is_Valid())
            continue;
        Animate_Slot(object, Ov_LEFT);
        Animate_Slot(object, Ov_TOP);
    }
    // The change of how objects move is no edit of the drawing: it stays out of the history.
    command.Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
}

// The first field edits from the start, its text all selected, as the file questions' do:
// what the user types at once replaces the value (an idle field would drop the keys).
void Edit_First_Field(const Ov_Object& editor)
{
    Ov_Object field = first_property_field(editor);
    if (field.Is_Valid())
        Ov_Widget_Run_Start_Method(field, field.Get(Ov_VALUE));
}

Ov_Object_Method::Wrapper edit_properties_wrapper(Edit_Properties, "edit_properties");
Ov_Object_Method::Wrapper set_move_smooth_wrapper(Set_Move_Smooth, "set_move_smooth");

}  // namespace

void open_property_editor(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return;
    if (!Has_Properties(object)) {
        if (object.Is_Instance_Of(Card))
            open_card_editor(object);
        else if (object.Is_Instance_Of(Deck_Proto))
            open_deck_editor(object);
        return;
    }
    const Objects editors = Live_Editors();
    for (const Ov_Object& editor : editors)
        if (Ov_Lenient_Object(editor, Ov_OPERATES_ON) == object) {
            Ov_To_Top(editor);
            return;
        }
    for (Ov_Object editor : editors)
        if (!Ov_Lenient_Object(editor, Ov_OPERATES_ON).Is_Valid()) {
            editor.Set(Ov_VISIBLE, true).Set(Ov_OPERATES_ON, object);
            Ov_To_Top(editor);
            Edit_First_Field(editor);
            return;
        }
    if (!Property_Editor.Is_Valid())
        return;
    Ov_Object editor = Property_Editor.Create();
    editor.Set(Ov_OPERATES_ON, object, Ov_SET_MAY_CREATE);
    Ov_Screen.Add_Part(editor);
    center_on_screen(editor);
    // Over every other window, with the keyboard, as a reused one is.
    Ov_To_Top(editor);
    property_editors.Add(Ov_Value_Of(editor));
    Edit_First_Field(editor);
}

void release_property_editors()
{
    property_editors = Ov_Value_List();
}

Ov_Formula selected_has_properties(Selected_Has_Properties, "selected_has_properties");
const Ov_Object_Method edit_properties(&edit_properties_wrapper, Edit_Properties);
const Ov_Object_Method set_move_smooth(&set_move_smooth_wrapper, Set_Move_Smooth);
