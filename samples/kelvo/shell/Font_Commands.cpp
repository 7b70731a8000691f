/*
 * Changes the font of the selected texts through a modal dialog and can undo and redo the change.
 * The do method stores the texts, the new font and the old fonts in slots of the command; undo and
 * redo work from those slots alone, so a later change of the selection does not affect them. The
 * texts and their old fonts are two parallel lists, matched by position.
 */
#include "shell/Font_Commands.h"

#include <vector>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "object_types/types/Font_Editor.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Font.h"
#include "shell/Shell_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace shell_reads;

const Ov_Slot_Key EVENT = Ov_Register_Slot_Name("EVENT");

namespace {

using Objects = std::vector<Ov_Object>;

// One text is enough: a text selected together with other objects gives true, while an empty
// selection gives false. Validity is tested before the type, so a handle whose object is gone is
// passed over.
bool Selected_Has_Font(Ov_Object& command)
{
    for (const Ov_Object& object : Selected_Objects(command))
        if (object.Is_Valid() && object.Is_Instance_Of(Text_Proto))
            return true;
    return false;
}

void Change_Font_Do(Ov_Object command)
{
    // Collected before the dialog opens, so the change applies to the texts selected when the
    // command started. Selected objects of other kinds are left out.
    Objects texts;
    for (const Ov_Object& object : Selected_Objects(command))
        if (object.Is_Valid() && object.Is_Instance_Of(Text_Proto))
            texts.push_back(object);
    Font_Editor.Set(Ov_OPERATES_ON, Ov_Value_Of(Ov_List_Of_Objects(texts)), Ov_SET_MAY_CREATE);
    Ov_Value chosen;
    // Returns when the dialog is finished with; the result is a font only if one was confirmed.
    Ov_Pop_Up_Window_And_Wait(Font_Editor, chosen, true);
    // The dialog may have been destroyed during the wait. If it is still there, it lets go of the
    // texts, whether the choice was confirmed or cancelled.
    if (Font_Editor.Is_Valid())
        Font_Editor.Set(Ov_OPERATES_ON, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
    if (!Ov_Font::Holds_Type(chosen)) {
        // Cancelled (or the dialog went away): nothing changed, nothing to record.
        command.Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
        return;
    }
    Ov_Value_List old_fonts = Ov_Value_List::New_Empty_List();
    for (Ov_Object text : texts) {
        // The old font has to be read before the next line overwrites it. One entry is added for
        // each text, which keeps both lists the same length for undo.
        old_fonts.Add(text.Get(Ov_FONT, Ov_LENIENT_READ), true, false);
        text.Set(Ov_FONT, chosen);
    }
    const Ov_Value modified = Ov_Value_Of(Ov_List_Of_Objects(texts));
    const Ov_Value old_values = Ov_Value_Of(old_fonts);
    Ov_Object event = Ov_Lenient_Object(command, EVENT);
    // The command needs the values for its own undo and redo, and the event carries the same ones.
    // Without a valid event the command is still filled in.
    for (Ov_Object recorder : {event, command}) {
        if (!recorder.Is_Valid())
            continue;
        recorder.Set(Ov_OBJECT_MODIFIED, modified, Ov_SET_MAY_CREATE)
            .Set(Ov_VALUE, chosen, Ov_SET_MAY_CREATE)
            .Set(Ov_OLD_VALUE, old_values, Ov_SET_MAY_CREATE);
    }
    command.Set(Ov_IMPLEMENTATION_PARENT, Ov_Value_Of(event), Ov_SET_MAY_CREATE);
}

// Pairs texts and fonts by index and stops at the shorter list. A text that is gone is skipped
// without shifting the rest: if the second of three is gone, the first and third still get fonts 0
// and 2.
void Change_Font_Undo(Ov_Object command)
{
    const Objects texts = Ov_Objects_In(Ov_Lenient_List(command, Ov_OBJECT_MODIFIED));
    const std::vector<Ov_Value> fonts = Ov_Items_In(Ov_Lenient_List(command, Ov_OLD_VALUE));
    for (std::size_t i = 0; i < texts.size() && i < fonts.size(); ++i)
        if (texts[i].Is_Valid())
            Ov_Object(texts[i]).Set(Ov_FONT, fonts[i]);
}

void Change_Font_Redo(Ov_Object command)
{
    // All the texts took the same font, so redo needs one value and no pairing.
    const Ov_Value font = command.Get(Ov_VALUE, Ov_LENIENT_READ);
    for (Ov_Object text : Ov_Objects_In(Ov_Lenient_List(command, Ov_OBJECT_MODIFIED)))
        if (text.Is_Valid())
            text.Set(Ov_FONT, font);
}

Ov_Object_Method::Wrapper change_font_do_wrapper(Change_Font_Do, "change_font_do");
Ov_Object_Method::Wrapper change_font_undo_wrapper(Change_Font_Undo, "change_font_undo");
Ov_Object_Method::Wrapper change_font_redo_wrapper(Change_Font_Redo, "change_font_redo");

}  // namespace

Ov_Formula selected_has_font(Selected_Has_Font, "selected_has_font");
// Each procedure is named twice, in its wrapper and here; the two have to stay the same function.
const Ov_Object_Method change_font_do(&change_font_do_wrapper, Change_Font_Do);
const Ov_Object_Method change_font_undo(&change_font_undo_wrapper, Change_Font_Undo);
const Ov_Object_Method change_font_redo(&change_font_redo_wrapper, Change_Font_Redo);
