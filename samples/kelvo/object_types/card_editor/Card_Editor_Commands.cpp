#include "object_types/card_editor/Card_Editor_Commands.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Editor_State_Formulas.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Deck_Shuffle.h"
#include "object_types/card_editor/Card_Editor_Deck_View.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The items of the first list that the second does not hold, in order, appended to the result.
void Append_Missing_From(Ov_Value_List& result, const Ov_Value_List& from, Ov_Value_List others)
{
    for (const Ov_Object& object : Ov_Objects_In(from))
        if (!others.Has_Data() || !others.Find(Ov_Value_Of(object)))
            result.Add(Ov_Value_Of(object));
}

void Note_Highlighted_Do(Ov_Object command)
{
    Ov_Object control = Ov_Quiet_Object(command, BEHAVIOR_CONTROL);
    Ov_Value_List marked = Ov_Quiet_List(control, MARKED_CARD_OBJECTS);
    if (!marked.Has_Data())
        marked = Ov_Value_List::New_Empty_List();
    Ov_Value_List selected =
        Ov_Quiet_List(Ov_Quiet_Object(command, Ov_SELECTION_WIDGET), Ov_VALUE);
    Ov_Value_List toggled = Ov_Value_List::New_Empty_List();
    Append_Missing_From(toggled, marked, selected);
    Append_Missing_From(toggled, selected, marked);
    command.Set(Ov_OLD_VALUE, Ov_Value_Of(marked), Ov_SET_MAY_CREATE).Set(Ov_VALUE, Ov_Value_Of(toggled), Ov_SET_MAY_CREATE);
    if (control.Is_Valid())
        control.Set(MARKED_CARD_OBJECTS, Ov_Value_Of(toggled), Ov_SET_MAY_CREATE);
}

void Give_Marked(const Ov_Object& command, Ov_Slot_Key kept)
{
    Ov_Object control = Ov_Quiet_Object(command, BEHAVIOR_CONTROL);
    Ov_Value_List marked = Ov_Quiet_List(command, kept);
    if (control.Is_Valid() && marked.Has_Data())
        control.Set(MARKED_CARD_OBJECTS, Ov_Value_Of(marked), Ov_SET_MAY_CREATE);
}

void Note_Highlighted_Undo(Ov_Object command)
{
    Give_Marked(command, Ov_OLD_VALUE);
}

void Note_Highlighted_Redo(Ov_Object command)
{
    Give_Marked(command, Ov_VALUE);
}

bool Editor_Has_Deck(Ov_Object& command)
{
    Ov_Object runner = Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER);
    return Ov_Lenient_Object(runner.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ), Ov_OPERATES_ON).Is_Valid();
}

Ov_Value Fetch_Highlighted_Objects(Ov_Object& self)
{
    Ov_Object window = editor_window_of_strip(self);
    Ov_Value_List marked = Ov_Lenient_List(Ov_Lenient_Object(window, Ov_VALUE), HIGHLIGHTED_OBJECTS);
    return Ov_Value_Of(marked.Has_Data() ? marked : Ov_Value_List::New_Empty_List());
}

Ov_Object_Method::Wrapper note_highlighted_do_wrapper(Note_Highlighted_Do, "note_highlighted_do");
Ov_Object_Method::Wrapper note_highlighted_undo_wrapper(Note_Highlighted_Undo, "note_highlighted_undo");
Ov_Object_Method::Wrapper note_highlighted_redo_wrapper(Note_Highlighted_Redo, "note_highlighted_redo");

}  // namespace

const Ov_Object_Method note_highlighted_do(&note_highlighted_do_wrapper, Note_Highlighted_Do);
const Ov_Object_Method note_highlighted_undo(&note_highlighted_undo_wrapper, Note_Highlighted_Undo);
const Ov_Object_Method note_highlighted_redo(&note_highlighted_redo_wrapper, Note_Highlighted_Redo);
Ov_Formula editor_has_deck(Editor_Has_Deck, "editor_has_deck");
Ov_Formula fetch_highlighted_objects(Fetch_Highlighted_Objects, "fetch_highlighted_objects");

Ov_Object make_highlight_item_command(const Ov_Object& behavior_control)
{
    Ov_Object command = Ov_Command.Create("Highlight Item");
    command.Set(Ov_LABEL, "Highlight Item")
        .Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char("^h", true)), Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(note_highlighted_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(note_highlighted_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(note_highlighted_redo))
        .Set(Ov_SELECTION_WIDGET, Ov_From_Part(Ov_SAVED_OLD_OWNER, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, Object_Is_Selected)
        .Set(BEHAVIOR_CONTROL, behavior_control, Ov_SET_MAY_CREATE);
    return command;
}

Ov_Object make_shuffle_deck_command()
{
    Ov_Object event = Shuffle_Event.Create();
    for (Ov_Slot_Key key : {Ov_OBJECT_MODIFIED, Ov_OLD_VALUE, Ov_VALUE})
        event.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
    Ov_Object command = Ov_Command.Create("shuffle");
    command.Set(Ov_LABEL, "Shuffle Deck")
        .Set(Ov_DO_METHOD, Ov_Value(shuffle_menu_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(shuffle_deck_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(shuffle_deck_redo))
        .Set(Ov_ACTIVE, editor_has_deck);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    return command;
}
