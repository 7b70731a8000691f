#pragma once

// The next question put to the user while differences between a demonstration and the old
// behaviour remain: the first difference of the ordered tree is shown by marking objects in
// the drawing (the new side, the old side, what the action in question acts on, and the
// places the description compared) and by a text asking for the objects that explain it.
// Everything is written on both the behaviour dialog object and its command object.

#include <cstdint>

#include "behaviour_data/Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The dialog pages choose_next_dialog answers.
inline constexpr int Question_Dialog = 4;    // DIALOG_TEXT with Learn, Replace and Wrong
inline constexpr int No_Question_Dialog = 6;  // the difference has no question yet

// What a difference is about, from the node chain of its Context: the action whose slot
// leads to it and that slot, the description it lies in (the nearest description that words
// questions) with its slot, and the value that description compared. Missing parts are the
// null object, slot 0 and no value. A move's own description is left out: the move's
// question says enough.
struct Question_Subject {
    Ov_Object action;
    Ov_Slot_Key slot = Ov_Slot_Key{};
    Ov_Object description;
    Ov_Slot_Key description_slot = Ov_Slot_Key{};
    Ov_Value compared_value;
};
Question_Subject question_subject(const Context& context);

// Appends what the value of actions acts on: the items of a list in turn; for an action what
// its OBJECT_MODIFIED computes to in the Context (the ghosts of what a deletion deletes); an
// object that is no description, or a location, itself; nothing for anything else.
void objects_of_actions(const Context& context, const Ov_Value& value, Ov_Value_List& result);

// The value with each object, or each object of a list, replaced by its ghost
// (ghost_or_object); a list is changed as its own copy, never behind other holders.
void ghosts_of(Ov_Value& value);

// Prints "Dialog Chosen" and the first record of the tree (the first item taken while the
// value is a list), each on its own line, and composes its question on the dialog and
// command objects: PRIMARY_OBJECTS the new side, SECONDARY_OBJECTS the old side,
// CONTEXT_OBJECTS what the description compared, NOTICED_OBJECTS and DIALOG_TEXT from the
// action's DIALOG_METHOD; a Branch without an action says in English what its old and new
// alternatives do. Answers Question_Dialog. A Replace, an empty list on the way to the
// record, a decision that is not there or a branch number outside its alternatives write
// nothing and answer No_Question_Dialog.
int choose_next_dialog(const Ov_Value& tree, const Ov_Object& dialog, const Ov_Object& command);
