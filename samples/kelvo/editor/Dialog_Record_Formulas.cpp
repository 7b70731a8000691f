/*
 * Looks up the dialog record for the control's current DIALOG_NAME and derives the dialog's text,
 * buttons, colour and type from it. The four formulas share Current_Record, which searches the
 * list anew at each call, and each handles an empty list or a missing item in its own way.
 */
#include "editor/Dialog_Record_Formulas.h"

#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

namespace {

// The items of the record shown, or found false when DIALOG_LIST is empty.
struct Dialog_Record {
    // These defaults stand for whatever a short record lacks: kind 0, and values that are not
    // valid.
    bool found = false;
    int kind = 0;
    Ov_Value text;
    Ov_Value buttons;
};

Dialog_Record Current_Record(const Ov_Object& self)
{
    Ov_Object control = self.Get_Object(BEHAVIOR_CONTROL);
    int number = int(control.Get(DIALOG_NAME));
    Ov_Value_List records(control.Get(DIALOG_LIST));
    Dialog_Record record;
    if (records.Length() == 0)
        return record;
    // The search compares items of the flat list, not just record numbers, so an equal kind in an
    // earlier record would match first.
    records.Find(number);
    record.found = true;
    records.Next();
    if (!records.Past_Last()) {
        record.kind = int(records.Get());
        records.Next();
    }
    if (!records.Past_Last()) {
        record.text = records.Get();
        records.Next();
    }
    if (!records.Past_Last())
        record.buttons = records.Get();
    return record;
}

bool Has_Text(const Ov_Value& text)
{
    // Only an empty string counts as missing; an empty list is shown as it is.
    return text.Is_Valid() && !(Ov_String::Holds_Type(text) && Ov_String(text).Length() == 0);
}

Ov_Value Chosen_Text(Ov_Object& self)
{
    Dialog_Record record = Current_Record(self);
    if (!record.found)
        return Ov_Value("");
    if (Has_Text(record.text))
        return record.text;
    return self.Get_Object(BEHAVIOR_CONTROL).Get(DIALOG_TEXT);
}

Ov_Value Chosen_Buttons(Ov_Object& self)
{
    Dialog_Record record = Current_Record(self);
    if (!record.found)
        return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
    // Not a valid value when the record ends before its buttons.
    return record.buttons;
}

Ov_Wrapper* Chosen_Color(Ov_Object& self)
{
    Dialog_Record record = Current_Record(self);
    if (!record.found)
        return Ov_Motif_Gray.To_Wrapper();
    switch (record.kind) {
    case 0:
        return Ov_Motif_Gray.To_Wrapper();
    case 1:
        return Ov_Cyan.To_Wrapper();
    case 2:
        return Ov_Purple.To_Wrapper();
    case 3:
        return Ov_Yellow.To_Wrapper();
    default:
        return nullptr;
    }
}

int Chosen_Type(Ov_Object& self)
{
    // Needs no test of found, since kind stays 0 with an empty list.
    return Current_Record(self).kind != 0 ? 1 : 0;
}

}  // namespace

Ov_Formula choose_dialog_text(Chosen_Text, "choose_dialog_text");
Ov_Formula choose_dialog_buttons(Chosen_Buttons, "choose_dialog_buttons");
Ov_Formula choose_dialog_color(Chosen_Color, "choose_dialog_color");
Ov_Formula choose_dialog_type(Chosen_Type, "choose_dialog_type");
