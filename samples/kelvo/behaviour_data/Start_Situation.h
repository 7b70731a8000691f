#pragma once

// The situation a behaviour was first demonstrated in. A decision made from the behaviour
// later starts with one example of the behaviour as it was; judged in that situation, a
// predicate that held then as it holds now tells nothing apart. The revision's layer of the
// first demonstration goes with its Done, so the behaviour keeps the situation itself, in a
// form a document can hold: a list of entries, each a list of an object, the name of one of
// its slots and the value the slot had then.

#include <string>

#include "behaviour_data/Context_Slot_Access.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Records, for each object that lay in the drawing before the demonstration, the slots a
// learnt test may read (its listed properties and its place) as the layer sees them, where
// the layer has nothing recorded yet: what the demonstration left as it was.
void Note_Demonstrated_Objects(Context_Slot_Access& layer, const Ov_Value_List& objects);

// The layer's recorded values as entries, the objects' entries in the order of `objects`
// and each object's by slot key, then any others. Only entries a document keeps: the
// object, and every object in the value, is null or lies in a drawing, and the slot has a
// registered name.
Ov_Value_List Situation_Entries(const Context_Slot_Access& layer, const Ov_Value_List& objects);

// The entries a document being written holds whole: those whose object, and every object in
// whose value (a list's items too), is null or written by reference in the context's
// numbering, an item the document wrote earlier (a part of the drawing) or a registered one.
// An entry naming anything else, a deck's flip book that only the deck's record writes or an
// object gone from the drawing since, would be written in full inside the behaviour: no
// document holds such objects, and many have no saver. The document's parts are written
// before its behaviours, so what lies in the drawing is known by then.
Ov_Value_List Entries_Written_By_Reference(const Ov_Value& entries, const Ov_Load_Save_Context& context);

// A layer over a new table holding the entries; an item that is not such an entry, or names
// no registered slot, is passed over (a damaged document).
Context_Slot_Access Situation_Layer(const Ov_Value& entries);

// Whether the entries' owners go round: an object recorded as lying, through the owners the
// entries record (OWNER), inside itself. No demonstration records such a situation; a
// document holding one is damaged, and walks up those owners would never end.
bool Situation_Owners_Loop(const Ov_Value& entries);

// Why a document's entries may not stand, or the empty text: an entry whose value its
// object's slot would refuse (Ov_Why_Slot_Refuses), such as an object where the slot holds a
// style. A learnt test reads the entry as it would read the slot.
std::string Situation_Value_Refused(const Ov_Value& entries);
